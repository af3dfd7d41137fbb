// SPDX-License-Identifier: GPL-3.0-or-later
// The human's partial move on the screen: a from field and a to field, each
// checked against the position and the dice (model/human_move) as soon as it is
// typed.
#pragma once

#include <functional>
#include <string>

#include "game/io.h"
#include "model/game_state.h"

namespace vemo {

enum class HumanMove { Moved, Passed, Abandoned, TakenBack };

// Asks for the fields until a move is accepted; records, applies and draws it
// (a hit with its sound). "0" passes the rest of the turn, "end" abandons the
// game. The click and the end-of-move steps are the caller's. "?" in the from
// field calls askHint and asks for the field again, when there is one. "<" in
// either field takes the turn back (GameIo::takeBack): nothing is recorded or
// moved, and the fields are blanked.
HumanMove enterHumanPartialMove(GameIo& io, GameState& g, const std::function<void()>& askHint = {});

}  // namespace vemo
