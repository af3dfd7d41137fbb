// SPDX-License-Identifier: GPL-3.0-or-later
// The bench: the fixed self-play games, then the fixed positions, every
// choice of the computer traced. Its signature folds the games, the moves
// chosen and every rule application with the score it left; its ledger says
// which rules the bench reaches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_state.h"
#include "selfplay/selfplay.h"

namespace vemo::engine {

using selfplay::RuleLedger;

struct BenchResult {
    selfplay::BenchGames games;  // with the signature of the games alone
    RuleLedger positionRules;    // the turns played from the positions
    int positions = 0;
    double seconds = 0;
    std::uint64_t signature = 0;  // the games' and the positions'
};

// The stored positions: each a state as the engine reads it (absent keys at
// their new-game values), the computer to play a turn on its dice.
const std::vector<std::string_view>& benchPositions();

// The state of a stored position.
GameState positionState(std::string_view position);

// Plays the computer's turn from the state through the game's own choice,
// every choice traced into the ledger with the moves played.
void playPosition(GameState g, RuleLedger& ledger);

BenchResult runBench();

// The summary of the games (with their signature, as the browser's bench
// prints it too), the positions, the time and the bench signature; with
// rules, also the rules fired and those that never did, per group.
std::string formatBench(const BenchResult& r, bool rules);

// Both ledgers' fired rules in one.
RuleLedger allRules(const BenchResult& r);

}  // namespace vemo::engine
