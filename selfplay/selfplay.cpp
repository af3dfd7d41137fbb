// SPDX-License-Identifier: GPL-3.0-or-later
#include "selfplay/selfplay.h"

#include <chrono>
#include <cstdio>
#include <sstream>

#include "selfplay/session.h"

namespace vemo::selfplay {

namespace {

// The robot's own random numbers, apart from the dice.
std::uint64_t robotSeed(std::uint64_t seed) { return seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL; }

// The FNV-1a step over the eight bytes of value, continuing from h. The result depends on the
// order of the calls, so the same sessions in another order give another signature.
std::uint64_t combine(std::uint64_t h, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        h ^= (value >> (8 * i)) & 0xFF;
        h *= 1099511628211ULL;
    }
    return h;
}

// The outcomes and counts are filled in for a failed session too; an empty failure means it ran to
// its proper end.
struct SessionResult {
    std::vector<GameOutcome> outcomes;
    long partialMoves = 0;
    std::uint64_t signature = 0;
    std::optional<std::string> failure;
};

SessionResult playSession(std::uint64_t seed, Style style, int games, GameEvents* listener) {
    RobotSession session(seed, robotSeed(seed), style, games);
    const RobotConsole& robot = session.robot;
    // The listener joins before run(), so it hears the session from its first game.
    if (listener) session.flow.addListener(*listener);

    SessionResult r;
    try {
        // A proper exit is not enough: the number of finished games must also match the number
        // asked for.
        if (session.flow.run() != GameFlow::Ending::Exit)
            r.failure = "the input ended before the program did";
        else if (static_cast<int>(robot.outcomes().size()) != games)
            r.failure = "the program ended after " + std::to_string(robot.outcomes().size()) + " of " +
                        std::to_string(games) + " games";
    } catch (const SelfPlayFailure& e) {
        // This handler has to stand before the one for std::exception, from which SelfPlayFailure
        // derives; otherwise its text would get the "the game threw" prefix.
        r.failure = e.what();
    } catch (const std::exception& e) {
        // Only finished games have an outcome, so with 2 outcomes the game that threw is game 3.
        r.failure = "game " + std::to_string(robot.outcomes().size() + 1) + ": the game threw: " + e.what();
    }
    // Copied after the try block, so games finished before a failure still count. The robot itself
    // ends with the session on return.
    r.outcomes = robot.outcomes();
    r.partialMoves = robot.partialMoves();
    r.signature = robot.signature();
    return r;
}

}  // namespace

std::string Failure::reproduce() const {
    // The failing session's seed makes it session 0 of the new run, and naming the style switches
    // off the rotation. A failure in game 3 gives "--games 3".
    return "vemo-engine selfplay --seed " + std::to_string(seed) + " --games " + std::to_string(game) + " --style " +
           std::string(styleName(style));
}

Summary runSelfPlay(const Options& options, const std::function<void(std::uint64_t, Style)>& onSession) {
    Summary s;
    s.signature = 14695981039346656037ULL;
    const auto start = std::chrono::steady_clock::now();
    // The loop advances by finished games. A session without a failure has finished as many as it
    // was given, at least one, so the loop ends; with no games asked for, no session is played.
    for (int j = 0; s.games < options.games; ++j) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(j);
        // Without a fixed style, sessions 0, 1, 2 play Legal, RandomKeys, TypedDice, and session 3
        // starts again with Legal.
        const Style style = options.style ? *options.style : kStyles[j % std::size(kStyles)];
        // The last session takes the rest: 10 games are split 4, 4, 2.
        const int games = std::min(kGamesPerSession, options.games - s.games);
        if (onSession) onSession(seed, style);
        SessionResult r = playSession(seed, style, games, options.listener);
        ++s.sessions;
        s.games += static_cast<int>(r.outcomes.size());
        s.partialMoves += r.partialMoves;
        for (const GameOutcome& o : r.outcomes) ++s.results[o.kind];
        // Folded before the failure is looked at, so a failing session is part of the signature as
        // well.
        s.signature = combine(s.signature, r.signature);
        if (r.failure) {
            s.failure = Failure{seed, style, static_cast<int>(r.outcomes.size()) + 1, *r.failure};
            break;
        }
    }
    s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return s;
}

std::string formatSummary(const Summary& s) {
    std::ostringstream out;
    char rate[64];
    // With no measurable time the rate is given as 0.0 instead of dividing by zero.
    std::snprintf(rate, sizeof rate, "%.3f s, %.1f games/s", s.seconds, s.seconds > 0 ? s.games / s.seconds : 0.0);
    out << "games: " << s.games << " in " << s.sessions << " sessions\n";
    for (const auto& [kind, n] : s.results) out << "  " << kind << ": " << n << "\n";
    out << "partial moves: " << s.partialMoves << "\n";
    out << "time: " << rate << "\n";
    out << "signature: " << s.signature << "\n";
    if (s.failure) {
        out << "FAILED in session seed " << s.failure->seed << " (style " << styleName(s.failure->style) << "), "
            << s.failure->what << "\n";
        out << "reproduce: " << s.failure->reproduce() << "\n";
    }
    return out.str();
}

Options benchOptions() {
    Options o;
    // 120 games make 30 sessions, ten of each style, as no style is set. Changing the number or
    // the seed changes the bench signature.
    o.games = 120;
    o.seed = 1984;
    return o;
}

namespace {

// Hears every choice of the computer in the games, with its trace.
class ChoiceLedger final : public GameEvents {
public:
    explicit ChoiceLedger(RuleLedger& ledger) : ledger_(ledger) {}
    bool wantsTrace() const override { return true; }
    void computerChose(const GameState&, const DriverTrace* trace, const std::optional<std::string>& move) override {
        // The trace may be null; the move is folded either way.
        if (trace) ledger_.add(*trace);
        // "-" stands for no possible move, so such a choice leaves its mark in the signature too.
        ledger_.fold(move.value_or("-"));
    }

private:
    RuleLedger& ledger_;
};

}  // namespace

BenchGames playBenchGames() {
    BenchGames bench;
    // The listener writes into bench.rules by reference, so bench must exist before it and stay in
    // place until the games are over.
    ChoiceLedger listener(bench.rules);
    Options options = benchOptions();
    options.listener = &listener;
    bench.summary = runSelfPlay(options);
    // Adds the rule applications to the hash of the games, so an altered score shows even when the
    // same moves are played.
    bench.summary.signature = combine(bench.summary.signature, bench.rules.signature());
    return bench;
}

}  // namespace vemo::selfplay
