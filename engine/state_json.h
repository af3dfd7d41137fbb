// SPDX-License-Identifier: GPL-3.0-or-later
// The GameState as a JSON object: every variable under its own name. Reading
// starts from a new game, so an absent key keeps its new-game value.
#pragma once

#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/game_state.h"

namespace vemo::engine {

// A request the tool cannot carry out: unknown key, wrong type, value out of range.
class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The state of a new game: the start position and the new-game values.
GameState newGameState();

// Sets the variables named in `object` (throws RequestError on an unknown key,
// a wrong type or a value out of range; `state` is then partly set).
void readState(const nlohmann::json& object, GameState& state);

// Every variable of the state. Lists with entries from 1 (gameRecord,
// candidates, bestCandidates, scores, keepMarks) leave out their trailing empty
// entries; board, candidateDice and bookMoves are written in full.
nlohmann::json writeState(const GameState& state);

// An int from a JSON integer that fits the range; RequestError otherwise.
int readInt(const nlohmann::json& value, const char* name, int low, int high);

// The request's "random": one number in [0, 1) (absent: none), or a list of them.
std::vector<double> readRandomList(const nlohmann::json& request);
std::vector<double> readRandomNumber(const nlohmann::json& request);

}  // namespace vemo::engine
