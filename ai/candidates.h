// SPDX-License-Identifier: GPL-3.0-or-later
// Candidate moves of one partial move of the computer and their legality filters.
#pragma once

#include "model/board.h"
#include "model/game_state.h"

namespace vemo {

// Lists every legal single-checker move for the dice still to play into
// candidates 1..candidateCount (the list must be empty on entry: clearCandidates), then applies
// the two-candidate rule when exactly two were found.
void generateCandidates(GameState& g);

// Filters the driver runs before scoring, in this order.
void applySamePointRule(GameState& g);
void applySingleDieRule(GameState& g);

}  // namespace vemo
