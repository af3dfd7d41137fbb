// SPDX-License-Identifier: GPL-3.0-or-later
// A session of the game as every front end starts it: the platform's parts
// (the console with the keyboard the game reads, the sound, the record files,
// the clock for a seed) and the session's options (seed, language, glyphs,
// match files, help line, explanations) made into the game flow with its
// listeners, wired here once. The terminal, the page, the web expectation
// tool and the tests only choose the parts and the options.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/display.h"
#include "game/flow.h"
#include "game/io.h"
#include "game/texts.h"
#include "platform/console.h"
#include "platform/file_store.h"
#include "platform/random.h"
#include "session/explain.h"
#include "session/help_line.h"
#include "session/match_export.h"
#include "session/narrator.h"

namespace vemo {

// What the platform gives a session.
struct SessionPlatform {
    Console& console;  // the screen, and the keyboard the game reads
    Sound& sound;
    RecordFiles& files;
    // A seed from the clock, drawn when the title screen is left in a session
    // without a seed of its own.
    std::function<std::uint64_t()> clockSeed = {};
};

// How the session plays, the same on every platform.
struct SessionOptions {
    // The seed of the dice; without one, the clock's, drawn when the title
    // screen is left (until then the seed is 0).
    std::optional<std::uint64_t> seed = std::nullopt;
    const Texts* texts = &Texts::german();
    CheckerGlyphs glyphs = CheckerGlyphs::AllO;
    bool matchFiles = false;  // a match file beside every saved record
    bool helpLine = true;     // the line of help below the screen; with it "?" asks for advice
    bool tutor = false;       // Vemo's verdict on every turn of the player, on the help line
    // "?" asks for advice (and the tutor may speak) on the help line; the page
    // keeps its help line under ?classic, hidden, and turns the advice off.
    bool advice = true;
    bool narration = false;  // the game in words for a screen reader (Narrator)
    // A tap or click on the board enters a point (the page): the help line
    // says "tippen" where it does.
    bool taps = false;
    // Where the explanations of Vemo's choices go; none when empty. The run's
    // separator in them names when the run started and its options as typed.
    ExplainWriter explain = {};
    std::string runStarted = {}, runOptions = {};
    // The legend at the head of the explanations (a resumed session's file
    // has it already).
    bool explainLegend = true;
    // Asked before each block: whether it is in the file already (a session
    // replayed from its journal), then it is not written again.
    std::function<bool()> explainedBefore = {};
};

class Session {
public:
    // Plays on g as it is (a test's prepared position stays).
    Session(GameState& g, const SessionPlatform& platform, SessionOptions options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The whole program: the title screen, the games, the farewell.
    GameFlow::Ending run() { return flow_.run(); }

    GameIo& io() { return io_; }
    // The seed the dice play with: the session's own, or the clock's once
    // it is drawn (none until then).
    std::optional<std::uint64_t> seed() const { return seed_; }
    // The session's one source of random numbers (the dice, the book, the driver).
    RandomSource& random() { return random_; }
    GameFlow& flow() { return flow_; }

    // Another listener of the game's events (a test's probe, a journal),
    // told after the session's own; it must outlive the session.
    void addListener(GameEvents& listener) { flow_.addListener(listener); }

    const MatchExport& matchExport() const { return matchExport_; }
    // The help line shown now; nullptr without one.
    const HelpLine* helpLine() const { return helpLine_ ? &*helpLine_ : nullptr; }
    // The match files that could not be written, each with the reason.
    const std::vector<std::string>& matchProblems() const { return matchExport_.problems(); }
    // "" when every explanation was written.
    std::string explainProblem() const { return explainer_.problem(); }

private:
    void seedFromClock(const std::function<std::uint64_t()>& clockSeed);

    SeededRandom random_;
    std::optional<std::uint64_t> seed_;
    GameIo io_;
    GameFlow flow_;
    MatchExport matchExport_;
    MoveExplainer explainer_;
    std::optional<HelpLine> helpLine_;
    std::optional<Narrator> narrator_;
};

}  // namespace vemo
