// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/bench.h"

#include <chrono>
#include <cstdio>
#include <sstream>

#include "ai/choose_computer_move.h"
#include "engine/state_json.h"
#include "platform/random.h"

namespace vemo::engine {

namespace {

// Every position plays on the same fixed draws, so that its turn is the same
// wherever it stands in the list.
constexpr std::uint64_t kPositionSeed = 1984;

}  // namespace

GameState positionState(std::string_view position) {
    GameState g = newGameState();
    // The text is laid over a fresh game, so a stored position needs to name just the values that
    // differ. Malformed JSON throws out of parse.
    readState(nlohmann::json::parse(position.begin(), position.end()), g);
    return g;
}

void playPosition(GameState g, RuleLedger& ledger) {
    SeededRandom random(kPositionSeed);
    // The turn is played out before the loop body first runs: the ledger takes the traces of the
    // choices first, then the moves.
    for (const TurnMove& played : playComputerTurn(g, random, [&](const DriverTrace& trace) { ledger.add(trace); }))
        ledger.fold(played.move);
}

BenchResult runBench() {
    BenchResult r;
    const auto start = std::chrono::steady_clock::now();
    r.games = selfplay::playBenchGames();
    for (std::string_view position : benchPositions()) {
        // All positions share one ledger, so its signature covers the whole list.
        playPosition(positionState(position), r.positionRules);
        ++r.positions;
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A separate ledger joins the two signatures into one number. The seconds stay out of it, as
    // they differ from run to run.
    RuleLedger signature;
    signature.fold(r.games.summary.signature);
    signature.fold(r.positionRules.signature());
    r.signature = signature.signature();
    return r;
}

RuleLedger allRules(const BenchResult& r) {
    // Merges into a copy, so that formatBench can still count the games' rules alone.
    RuleLedger all = r.games.rules;
    all.merge(r.positionRules);
    return all;
}

std::string formatBench(const BenchResult& r, bool rules) {
    std::ostringstream out;
    out << selfplay::formatSummary(r.games.summary);
    out << "positions: " << r.positions << "\n";
    char time[64];
    // Three decimals: 1.23456 prints as 1.235 s.
    std::snprintf(time, sizeof time, "%.3f s", r.seconds);
    out << "bench time: " << time << "\n";
    out << "bench signature: " << r.signature << "\n";
    if (rules) {
        out << "rules fired in the games: " << r.games.rules.firedCount()
            << ", with the positions: " << allRules(r).firedCount() << "\n";
        out << allRules(r).report();
    }
    return out.str();
}

}  // namespace vemo::engine
