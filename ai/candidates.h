// Candidate moves of one partial move of the computer and their legality filters.
#pragma once

#include "game/game_state.h"

namespace vemo {

// Lists every legal single-checker move for the dice still to play into
// candidates 1..candidateCount (the list must be empty on entry), then applies
// the two-candidate rule when exactly two were found.
void generateCandidates(GameState& g);

// Filters the driver runs before scoring, in this order.
void applySamePointRule(GameState& g);
void applySingleDieRule(GameState& g);

// Empties entries 1..30 and sets the count to 0 (after every partial move).
void clearCandidates(GameState& g);

}  // namespace vemo
