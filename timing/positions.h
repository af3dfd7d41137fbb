// SPDX-License-Identifier: GPL-3.0-or-later
// Positions for the benchmarks, taken from self-play: in every category the
// computer's partial move with the most candidates found in a fixed set of
// games (the worst case of the set).
#pragma once

#include <string>
#include <vector>

#include "model/game_state.h"

namespace vemo::timing {

struct TimedPosition {
    std::string name;  // contact, race, barEntry, bearOff, doubles
    GameState state;   // right before the computer chooses (game record emptied)
    int candidates = 0;
};

// The state with the computer's candidates generated and the driver's two
// filters (same point, single die) applied: the list the choice scores.
GameState withFilteredCandidates(GameState g);

// Played once, on first use.
const std::vector<TimedPosition>& timedPositions();

}  // namespace vemo::timing
