// SPDX-License-Identifier: GPL-3.0-or-later
// The session as the builder makes it: the match file and the help line there
// exactly when the options ask for them, and a session without a seed rolling
// from the clock's, drawn once when the title screen is left, the same game
// as with that seed given, its explanations naming it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game_harness.h"
#include "session/session.h"

namespace vemo {
namespace {

using testing::Harness;

TEST(Session, TheMatchFileAndTheHelpLineFollowTheOptions) {
    for (bool matchFiles : {false, true})
        for (bool helpLine : {false, true}) {
            SCOPED_TRACE(std::string(matchFiles ? "mat" : "") + (helpLine ? " help line" : ""));
            Harness h({.seed = 1, .matchFiles = matchFiles, .helpLine = helpLine});
            testing::humanWinsAndSavesAsMax(h);
            ASSERT_EQ(h.flow.runFrom(FlowState::HumanTurnStart), GameFlow::Ending::Exit);
            EXPECT_EQ(h.files.files.count("VEMO.001"), 1u);
            EXPECT_EQ(h.files.files.count("VEMO.001.mat"), matchFiles ? 1u : 0u);
            EXPECT_EQ(h.session.matchExport().log().result,
                      matchFiles ? MatchLog::Result::HumanWon : MatchLog::Result::None);
            EXPECT_EQ(h.console.helpLines().empty(), !helpLine);
            EXPECT_EQ(h.session.helpLine() != nullptr, helpLine);
        }
}

// What a session shows at every wait, and its explanations.
struct Played {
    std::vector<std::string> screens;
    std::string explanations;
};

class ScreenAtWaits final : public GameEvents {
public:
    ScreenAtWaits(const Console& console, std::vector<std::string>& screens) : console_(console), screens_(screens) {}
    void waiting(const GameState&, WaitFor) override {
        std::string all;
        for (int r = 1; r <= kScreenRows; ++r) all += console_.screen().text(r) + "\n";
        screens_.push_back(all);
    }

private:
    const Console& console_;
    std::vector<std::string>& screens_;
};

Played play(SessionOptions options, std::function<std::uint64_t()> clockSeed) {
    MemoryConsole console;
    SilentSound silence;
    MemoryRecordFiles files;
    GameState g;
    std::ostringstream out;
    options.explain = explainInto(out);
    options.runStarted = "2027-01-02 10:00:00 +0000";
    options.runOptions = "--explain why.txt";
    Played played;
    Session session(g, {console, silence, files, std::move(clockSeed)}, std::move(options));
    ScreenAtWaits screens(console, played.screens);
    session.addListener(screens);
    for (int i = 0; i < 8; ++i) console.press(" ");  // the title, the new game, the opening, Vemo's moves
    EXPECT_EQ(session.run(), GameFlow::Ending::InputEnded);
    played.explanations = out.str();
    return played;
}

TEST(Session, WithoutASeedTheClocksIsDrawnWhenTheTitleIsLeft) {
    int draws = 0;
    const auto clock = [&draws] {
        ++draws;
        return std::uint64_t{2};
    };
    const Played fromClock = play({.helpLine = false}, clock);
    EXPECT_EQ(draws, 1);
    const Played seeded = play({.seed = 2, .helpLine = false}, clock);
    EXPECT_EQ(draws, 1);  // a session with its own seed never asks the clock
    ASSERT_GE(fromClock.screens.size(), 5u);
    EXPECT_EQ(fromClock.screens, seeded.screens);
    const Played otherSeed = play({.seed = 3, .helpLine = false}, clock);
    EXPECT_NE(otherSeed.screens, seeded.screens);

    EXPECT_EQ(
        fromClock.explanations.rfind("===== Vemo, run started 2027-01-02 10:00:00 +0000, seed 2 (from the clock), "
                                     "options: --explain why.txt =====\n",
                                     0),
        0u)
        << fromClock.explanations;
    EXPECT_EQ(seeded.explanations.rfind("===== Vemo, run started 2027-01-02 10:00:00 +0000, seed 2, "
                                        "options: --explain why.txt =====\n",
                                        0),
              0u)
        << seeded.explanations;
    EXPECT_NE(fromClock.explanations.find("\nGame 1, Vemo's turn 1, partial move 1 of 2"), std::string::npos)
        << fromClock.explanations;
}

}  // namespace
}  // namespace vemo
