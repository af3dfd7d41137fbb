// SPDX-License-Identifier: GPL-3.0-or-later
// The position seen from the other side of the board: the human's checkers
// become the computer's and the other way round, so that the computer's move
// choice can play the human's turn. Point p becomes point 25 - p.
#pragma once

#include "model/game_state.h"

namespace vemo {

// A move code of one side as the other side's code: points 1..24 turn round,
// the two bars change places, pass (0) and bearing off (30) stay.
constexpr Point mirroredPoint(Point p) {
    if (p >= 1 && p <= 24) return 25 - p;
    if (p == kComputerBar) return kHumanBar;
    if (p == kHumanBar) return kComputerBar;
    return p;
}

// The game with the sides changed: board, bars, borne-off checkers, dice,
// pips, the cube's owner, the refusal flags and the running scores change
// sides; the cube's value, the race flag and the partial-move counters stay.
// Everything a side builds up over its own turns starts as at the start of a
// game, and the position features are recomputed from the mirrored board.
// Mirroring twice gives the mirrored parts back.
GameState mirroredSides(const GameState& g);

}  // namespace vemo
