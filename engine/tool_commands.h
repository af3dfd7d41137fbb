// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's commands: the "selfplay" and "bench" command lines (with
// the crash notes and the watchdog that name a failing session's seed) and
// the "selfplay" request.
#pragma once

#include <nlohmann/json.hpp>

#include "model/game_state.h"

namespace vemo::engine {

// vemo-engine selfplay --games N --seed S [--style legal|random-keys|typed-dice]
// vemo-engine bench
// Prints the summary; 0 when every game held its invariants, 1 on a failure,
// 2 for a wrong command line.
int runCommand(int argc, char** argv);

// {"op": "selfplay", "games": N, "seed": S, "style": "legal"}: the summary as
// an object.
nlohmann::json runSelfPlayRequest(const nlohmann::json& request, GameState& state);

}  // namespace vemo::engine
