// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's operations of the doubling cube and the opening book.
#pragma once

#include <nlohmann/json.hpp>

#include "model/game_state.h"

namespace vemo::engine {

// {"double": bool, "state"}: the computer's decision at its turn start.
nlohmann::json runOffer(const nlohmann::json& request, GameState& state);
// {"take": bool, "state"}: the computer's answer to the human's double.
nlohmann::json runTake(const nlohmann::json& request, GameState& state);
// {"bookMoves", "bookDraw", "state"}: the first-move book for die1-die2, the
// draw taken from "random" (one number in [0, 1)) where the roll needs one.
nlohmann::json runFirstMove(const nlohmann::json& request, GameState& state);
// {"bookMoves", "opening", "state"}: the reply book on the board for die1-die2;
// "opening" is the recognised opening 1..33, 0 for none.
nlohmann::json runReply(const nlohmann::json& request, GameState& state);

}  // namespace vemo::engine
