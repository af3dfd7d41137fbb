// SPDX-License-Identifier: GPL-3.0-or-later
// The search that finds the bench's stored positions: starting from the
// computer's turns in self-play games, it changes checkers, dice and state
// flags at random and keeps every position whose turn makes a rule fire that
// neither the bench's games nor the positions kept so far reach. Run once
// (vemo-engine bench-positions); its output is engine/bench_positions.cpp.
#pragma once

#include <cstdint>
#include <string>

namespace vemo::engine {

struct SearchOptions {
    std::uint64_t seed = 1;
    long tries = 200000;
    int poolGames = 400;  // self-play games whose computer turns start the search
};

// The source file of the positions found, with the stored positions first
// (those that still reach a rule nothing else does).
std::string searchBenchPositions(const SearchOptions& options);

}  // namespace vemo::engine
