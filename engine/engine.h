// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool: JSON Lines requests on the engine API. Each request is one
// object {"op": OP, "state": {...}, ...}; each answer is one object, the
// operation's result or {"error": "..."}.
//
// Operations live in a table from name to handler; a new one is a handler and
// one row in operations() (engine/engine.cpp).
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/state_json.h"
#include "model/game_state.h"

namespace vemo::engine {

// Gets the request and the state read from its "state" (absent keys at their
// new-game values) and answers the result object; throws RequestError for a
// request it cannot carry out.
using OpHandler = nlohmann::json (*)(const nlohmann::json& request, GameState& state);

struct Operation {
    OpHandler run;
    std::vector<std::string> keys;  // request keys the operation reads besides "op" and "state"
};

const std::map<std::string, Operation, std::less<>>& operations();

// The operations of the move selection.
nlohmann::json runFeatures(const nlohmann::json& request, GameState& state);
nlohmann::json runPosition(const nlohmann::json& request, GameState& state);
nlohmann::json runChoose(const nlohmann::json& request, GameState& state);
nlohmann::json runTurn(const nlohmann::json& request, GameState& state);

// Longest request line read; a longer one is answered with an error and skipped.
inline constexpr std::size_t kMaxLineLength = 1 << 20;
// Deepest nesting of lists and objects accepted in a request.
inline constexpr int kMaxDepth = 32;

nlohmann::json handleRequest(const nlohmann::json& request);
// One request line to one answer line (without the line end).
std::string handleLine(std::string_view line);
// Answers every line of `in` on `out`, in order, until the end of the input.
void serve(std::istream& in, std::ostream& out);

}  // namespace vemo::engine
