// SPDX-License-Identifier: GPL-3.0-or-later
// The doubling cube on the screen: the human's "v" offer with the computer's
// answer, and the computer's offer with the human's answer. The decisions
// themselves are the computer's (model/cube.h).
#pragma once

#include "game/io.h"
#include "model/game_state.h"

namespace vemo {

class CubeTrace;

enum class CubeOutcome { PlayOn, Refused };

// "v" at the human's turn start. While the computer owns the cube only the
// tone sounds. Refused: the computer gave up the game (a single game for the
// human at the current cube value). The trace, if any, is told why the
// computer answered as it did.
CubeOutcome humanOffersDouble(GameIo& io, GameState& g, CubeTrace* trace = nullptr);

// The computer's turn start: its decision and, for an offer, the prompt and
// the human's answer. Refused: the human gave up the game. The trace, if
// any, is told why the computer doubled.
CubeOutcome computerCubeDecision(GameIo& io, GameState& g, CubeTrace* trace = nullptr);

}  // namespace vemo
