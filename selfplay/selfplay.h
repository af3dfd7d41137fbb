// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games, the robot against the computer, on the in-memory screen; the
// summary and the bench signature.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/game_events.h"
#include "selfplay/robot.h"
#include "selfplay/rule_ledger.h"

namespace vemo::selfplay {

struct Options {
    int games = 100;
    std::uint64_t seed = 1;
    // None: the styles take turns, one per session.
    std::optional<Style> style;
    // When set, hears the events of every session's game flow.
    GameEvents* listener = nullptr;
};

// Games are played in sessions of up to this many games on one GameState, as
// the program plays them one after the other (the running score and the prime
// flags carry over). Session j runs on seed + j, so the session of a failure
// is reproduced by its own seed and the number of its failing game.
inline constexpr int kGamesPerSession = 4;

struct Failure {
    std::uint64_t seed = 0;  // the session's seed
    Style style = Style::Legal;
    int game = 0;  // the failing game within the session, from 1
    std::string what;
    // The command that plays the failing session up to the failure.
    std::string reproduce() const;
};

struct Summary {
    int games = 0;
    int sessions = 0;
    long partialMoves = 0;
    std::map<std::string, int> results;  // by kind of result
    double seconds = 0;
    std::uint64_t signature = 0;
    std::optional<Failure> failure;
};

// Plays the games and stops at the first failure. onSession (when set) hears
// the seed and style of every session before it starts.
Summary runSelfPlay(const Options& options, const std::function<void(std::uint64_t, Style)>& onSession = {});

// The summary as text lines: games, results, partial moves, time, signature,
// and the failure with the command that reproduces it.
std::string formatSummary(const Summary& s);

// The fixed set of games of the bench: every decision of the computer in
// them goes into the signature.
Options benchOptions();

// The bench's games with every choice of the computer traced: the summary's
// signature folds the games and every rule application in them with the
// score it left; the ledger holds the rules that fired.
struct BenchGames {
    Summary summary;
    RuleLedger rules;
};
BenchGames playBenchGames();

}  // namespace vemo::selfplay
