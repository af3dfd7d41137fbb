// SPDX-License-Identifier: GPL-3.0-or-later
// The help line fed by the game flow: the line at the waits of a real game,
// the reason for every kind of refused entry as the player types it, Vemo's
// turn kept through the human's, a closed-out turn, the cube and the result;
// and whole games of the robot, whose 40 x 25 screen is the same at every wait
// with the help line and without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ai/hint.h"
#include "game_harness.h"
#include "selfplay/session.h"
#include "session/help_line.h"

namespace vemo {
namespace {

using testing::Harness;

// At every wait: a fingerprint of the 40 x 25 cells and the cursor, and the
// help line shown then (when there is one).
class WaitProbe final : public GameEvents {
public:
    WaitProbe(const Console& console, const HelpLine* help) : console_(console), help_(help) {}

    void waiting(const GameState&, WaitFor) override {
        const CellScreen& s = console_.screen();
        std::uint64_t h = 1469598103934665603ull;
        auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
        for (int r = 1; r <= kScreenRows; ++r)
            for (int c = 1; c <= kScreenCols; ++c) {
                const Cell& cell = s.cell(r, c);
                mix(cell.ch);
                mix(static_cast<std::uint64_t>(cell.fg * 16 + cell.bg));
            }
        mix(static_cast<std::uint64_t>(s.row() * 64 + s.col()));
        mix(s.cursorVisible() ? 1 : 0);
        screens.push_back(h);
        if (help_) lines.push_back(help_->text());
    }

    std::vector<std::uint64_t> screens;
    std::vector<std::string> lines;

private:
    const Console& console_;
    const HelpLine* help_;
};

// A harness whose flow tells a help line on its in-memory console.
struct HelpHarness : Harness {
    HelpHarness() : Harness(SessionOptions{.seed = 1, .helpLine = true}) {}
    // Whether some help line so far was exactly this one.
    bool showed(const std::string& line) const {
        const auto& all = console.helpLines();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
};

TEST(HelpLineInTheGame, TheFirstWaitsOfARunFromTheTitleToTheHumansRoll) {
    HelpHarness h;
    WaitProbe probe(h.console, nullptr);
    h.flow.addListener(probe);
    h.keys({"m", " "}).lines({"2", "5"});                   // typed dice: Vemo's 5 beats the human's 2
    h.keys({" ", " ", " "});                                // the opening dice; Vemo's two partial moves
    EXPECT_EQ(h.flow.run(), GameFlow::Ending::InputEnded);  // at the human's roll
    const std::vector<std::string>& lines = h.console.helpLines();
    ASSERT_EQ(lines.size(), 7u);  // the two typed dice share theirs
    EXPECT_EQ(lines[0], "m: Würfel selbst eingeben, jede andere Taste: Würfel rollen");
    EXPECT_EQ(lines[1], "Neues Spiel. Taste: Eröffnungswurf");
    EXPECT_EQ(lines[2], "Eröffnung von Hand: Würfel 1-6 + Enter, beide verschieden");
    EXPECT_EQ(lines[3], "Eröffnung: Spieler 2, Vemo 5, Vemo beginnt. Taste: weiter");
    // Vemo's opening move one partial move at a time, then the whole of it
    // beside the human's roll key
    const std::string seen = ". Taste: weiter";
    ASSERT_GT(lines[5].size(), seen.size());
    const std::string firstMove = lines[4].substr(0, lines[4].size() - seen.size());
    const std::string wholeTurn = lines[5].substr(0, lines[5].size() - seen.size());
    EXPECT_EQ(firstMove.rfind("Vemo 5-2: ", 0), 0u) << lines[4];
    EXPECT_EQ(lines[4], firstMove + seen);
    EXPECT_EQ(wholeTurn.rfind(firstMove + " ", 0), 0u) << lines[5];
    EXPECT_EQ(lines[5], wholeTurn + seen);
    EXPECT_EQ(lines.back(), wholeTurn + ". Taste: würfeln, v: verdoppeln auf 2");
    // every wait was told: title, new game, two typed dice, opening, two moves, the roll key
    EXPECT_EQ(probe.screens.size(), 8u);
}

TEST(HelpLineInTheGame, VemosForcedTurnInNotationStaysForTheHumansTurn) {
    HelpHarness h;
    h.computerLastCheckerOnTheBar();  // a forced bar/20*, then 20/17
    h.lines({"5", "3"}).keys({" ", " "});
    h.flow.runFrom(FlowState::ComputerTurnStart);  // ends at the human's roll key
    EXPECT_TRUE(h.showed("Vemo 5-3: bar/20*. Taste: weiter"));
    EXPECT_TRUE(h.showed("Vemo 5-3: bar/20* 20/17. Taste: weiter"));
    EXPECT_EQ(h.console.helpLine(), "Vemo 5-3: bar/20* 20/17. Taste: würfeln, v: verdoppeln auf 2");
}

// One partial move of the human: the position and the dice prepared, the
// entries typed, then the key after the message; why, as the help line says it.
struct WrongCase {
    const char* what;
    std::function<void(Harness&)> prepare;
    std::vector<const char*> typed;
    const char* reason;
    const char* then = nullptr;  // the line when the field is asked again; else its usual start
};

TEST(HelpLineInTheGame, EachRefusedEntryTellsWhy) {
    auto dice = [](int d1, int d2, std::function<void(Harness&)> more = {}) {
        return [=](Harness& h) {
            setUpNewGame(h.g);
            if (more) more(h);
            h.g.humanDie1 = d1;
            h.g.humanDie2 = d2;
            computePipCounts(h.g);
        };
    };
    auto onBar = [](Harness& h) {
        h.g.board[1] = 1;
        h.g.humanBar = 1;
    };
    auto bearingOff = [](std::initializer_list<std::pair<int, int>> human) {
        return [=](Harness& h) {
            h.g.board.fill(0);
            h.g.board[3] = -15;
            for (auto [p, n] : human) h.g.board[p] = n;
        };
    };
    const WrongCase cases[] = {
        {"not an entry", dice(5, 3), {"30"}, "bei von nur 1-24, bar, 0 oder end"},
        {"upper-case keyword", dice(5, 3), {"END"}, "bei von nur 1-24, bar, 0 oder end"},
        {"an empty point", dice(5, 3), {"2"}, "dort steht kein eigener Stein"},
        {"a point while on the bar", dice(5, 3, onBar), {"12"}, "erst den Stein auf der Bar einsetzen (bar)"},
        {"bar with nothing on it", dice(5, 3), {"bar"}, "kein Stein auf der Bar"},
        {"bar against both entry points blocked",
         dice(6, 6, onBar),
         {"bar"},
         "beide Einstiegspunkte besetzt, 0 eingeben",
         "Kein Zug möglich: bei von 0 + Enter"},
        {"a pass with a move", dice(5, 3), {"0"}, "passen geht nicht, ein Zug ist möglich"},
        {"a point whose targets are blocked", dice(5, 5), {"1"}, "von dort ist jedes Ziel besetzt"},
        {"a to field that is no point", dice(5, 3), {"12", "x"}, "bei nach nur 1-24 oder ab"},
        {"a blocked target", dice(6, 1), {"12", "13"}, "der Punkt ist besetzt (2 Steine von Vemo)"},
        {"a target behind", dice(5, 3), {"12", "10"}, "Spieler zieht von 1 nach 24"},
        {"a distance no die has", dice(5, 3), {"12", "14"}, "kein Würfel passt"},
        {"bearing off from outside home", dice(5, 3), {"12", "ab"}, "abtragen nur von 19-24"},
        {"from 24 anywhere but off", dice(1, 2, bearingOff({{24, 2}, {23, 13}})), {"24", "23"}, "von 24 nur noch ab"},
        {"bearing off with checkers outside",
         dice(5, 3, bearingOff({{20, 2}, {10, 13}})),
         {"20", "ab"},
         "abtragen erst, wenn alle Steine auf 19-24 stehen"},
        {"a larger die with a checker behind",
         dice(6, 6, bearingOff({{22, 2}, {20, 13}})),
         {"22"},
         "erst die hinteren Steine ziehen"},
    };
    for (const WrongCase& c : cases) {
        SCOPED_TRACE(c.what);
        HelpHarness h;
        c.prepare(h);
        for (const char* entry : c.typed) h.lines({entry});
        h.keys({" "});                              // after "Falsche Eingabe !"
        h.flow.runFrom(FlowState::HumanTurnSetUp);  // ends when the field is asked again
        EXPECT_EQ(h.text(3, 1, 17), std::string(17, ' '));
        EXPECT_TRUE(h.showed(std::string("Falsch: ") + c.reason + ". Taste: weiter")) << h.console.helpLine();
        // then the field's own help again
        if (c.then)
            EXPECT_EQ(h.console.helpLine(), c.then);
        else
            EXPECT_EQ(h.console.helpLine().rfind(c.typed.size() == 1 ? "von: " : "nach: ", 0), 0u)
                << h.console.helpLine();
    }
}

TEST(HelpLineInTheGame, TypedDiceThatAreRefusedTellWhy) {
    {
        HelpHarness h;
        h.keys({"m", " "}).lines({"3", "3"}).keys({" "});  // the same opening die for both
        h.flow.run();
        EXPECT_TRUE(h.showed("Falsch: die beiden Würfel müssen verschieden sein. Taste: weiter"));
        EXPECT_EQ(h.console.helpLine(), "Eröffnung von Hand: Würfel 1-6 + Enter, beide verschieden");
    }
    {
        HelpHarness h;
        setUpNewGame(h.g);
        h.g.manualDice = true;
        h.keys({" "}).lines({"7"}).keys({" "});
        h.flow.runFrom(FlowState::HumanTurnStart);
        EXPECT_TRUE(h.showed("Falsch: ein Würfel zeigt 1 bis 6. Taste: weiter"));
    }
}

TEST(HelpLineInTheGame, AClosedOutHumanAndAHumanWithoutAMove) {
    {
        HelpHarness h;
        h.position({{1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {13, -3}, {12, 14}});
        h.g.humanBar = 1;
        h.g.cubeOwner = CubeOwner::Human;
        h.g.manualDice = true;
        h.keys({" "}).lines({"6", "5"}).keys({" "});
        h.flow.runFrom(FlowState::HumanTurnStart);  // ends after Vemo's second partial move
        EXPECT_TRUE(h.showed("Bar, 1-6 besetzt: Taste, dann zieht Vemo. v: verdoppeln auf 2"));
        EXPECT_EQ(h.console.helpLine().rfind("Spieler kommt nicht herein (1-6 besetzt). Vemo 6-5: ", 0), 0u)
            << h.console.helpLine();
    }
    {
        HelpHarness h;
        // both dice land on Vemo's points: only "0" is accepted
        h.position({{1, 1}, {12, 14}, {7, -2}, {13, -2}, {17, -2}, {18, -2}, {6, -7}});
        h.g.humanDie1 = 6;
        h.g.humanDie2 = 5;
        h.lines({"0"});
        h.flow.runFrom(FlowState::HumanTurnSetUp);  // ends in Vemo's turn
        EXPECT_TRUE(h.showed("Kein Zug möglich: bei von 0 + Enter"));
    }
}

TEST(HelpLineInTheGame, TheCubeAndTheResultWithWhoWonHowMuch) {
    {  // Vemo doubles, the human gives up
        HelpHarness h;
        h.position({{1, -2}, {20, 7}, {22, 7}});
        h.g.computerOff = 13;
        h.g.humanOff = 1;
        computePipCounts(h.g);
        h.lines({"n"}).keys({" ", " ", " "}).lines({"n", "n"}).keys({" "});
        EXPECT_EQ(h.flow.runFrom(FlowState::ComputerTurnStart), GameFlow::Ending::Exit);
        EXPECT_TRUE(h.showed("Vemo verdoppelt auf 2: n + Enter gibt auf (1 Punkt für Vemo), sonst Enter"));
        EXPECT_TRUE(h.showed("Vemo gewinnt, Spieler gab auf: 1 Punkt. Taste: weiter"));
        EXPECT_TRUE(h.showed("Vemo gewinnt 1 Punkt. j + Enter: Spiel speichern (VEMO.nnn), sonst Enter"));
        EXPECT_TRUE(h.showed("Vemo gewinnt 1 Punkt. j + Enter: neues Spiel, sonst Enter: Ende"));
        EXPECT_EQ(h.console.helpLine(), "Taste: Programm beenden");
    }
    {  // the human doubles and Vemo takes
        HelpHarness h;
        h.position({{1, -3}, {2, -2}, {12, 5}, {17, 5}, {19, 5}});
        h.g.computerOff = 10;
        computePipCounts(h.g);
        h.keys({"v", " "});
        h.flow.runFrom(FlowState::HumanTurnStart);
        EXPECT_TRUE(h.showed("Vemo nimmt an, Doppler bei Vemo auf 2. Taste: weiter"));
    }
    {  // the human bears off the last checker: a gammon
        HelpHarness h;
        WaitProbe probe(h.console, nullptr);
        h.flow.addListener(probe);
        h.position({{24, 1}, {6, -5}, {5, -5}, {4, -5}});
        h.g.humanOff = 14;
        computePipCounts(h.g);
        h.g.manualDice = true;
        h.keys({" "}).lines({"6", "5", "24", "ab"}).keys({" ", " ", " ", " "});
        h.lines({"j", "Max", "n"}).keys({" "});
        EXPECT_EQ(h.flow.runFrom(FlowState::HumanTurnStart), GameFlow::Ending::Exit);
        EXPECT_TRUE(h.showed("Alle 15 Steine sind ab. Taste: weiter"));
        EXPECT_TRUE(h.showed("Spieler gewinnt Gammon: 2 Punkte. Taste: weiter"));
        EXPECT_TRUE(h.showed("Spieler gewinnt 2 Punkte. Dateiname (bis 9 Zeichen) + Enter, leer: Spieler"));
        // every wait was told: 6 waits for a key and 7 typed lines
        EXPECT_EQ(probe.screens.size(), 13u);
        EXPECT_EQ(h.console.waits(), 6);
    }
}

// The robot's games twice, with the help line and without: the same screen
// at every wait, the same records, the same play; and every help line fits.
TEST(HelpLineInTheGame, RobotGamesShowTheSameScreenWithAndWithoutIt) {
    for (selfplay::Style style : selfplay::kStyles) {
        SCOPED_TRACE(std::string(selfplay::styleName(style)));
        selfplay::RobotSession plain(23, 23 * 7919 + 1, style, 3),
            helped(23, 23 * 7919 + 1, style, 3, true, nullptr, {.helpLine = true});
        ASSERT_EQ(plain.session.helpLine(), nullptr);
        WaitProbe plainProbe(plain.robot, nullptr), helpedProbe(helped.robot, helped.session.helpLine());
        plain.flow.addListener(plainProbe);
        helped.flow.addListener(helpedProbe);
        plain.flow.run();
        helped.flow.run();
        EXPECT_GT(plainProbe.screens.size(), 200u);
        EXPECT_EQ(plainProbe.screens, helpedProbe.screens);
        EXPECT_EQ(plain.files.files, helped.files.files);
        EXPECT_EQ(plain.robot.signature(), helped.robot.signature());
        for (const std::string& line : helpedProbe.lines) {
            EXPECT_FALSE(line.empty());
            EXPECT_LE(testing::longestRow(line), HelpLine::kMaxChars) << line;
        }
    }
}

// Counts the advice given, and the ways that the fields would not take as
// shown, typed left to right from where the game stands.
struct HintCount final : GameEvents {
    void hintGiven(const GameState& g, const Hint& hint) override {
        ++hints;
        const HumanTurnSoFar now{g, {}, false};
        for (const HintLine& line : hint.lines)
            if (!typesInOrder(now, line.moves)) untyped.push_back(turnNotation(line.moves));
        if (hint.nextBest && !typesInOrder(now, hint.nextBest->moves))
            untyped.push_back(turnNotation(hint.nextBest->moves));
    }
    int hints = 0;
    std::vector<std::string> untyped;
};

// The robot's games with Vemo's advice asked at every "von :" and without:
// the same screen at every wait, the same records, the same play and the
// same dice after them; only the help line tells the advice.
TEST(HelpLineInTheGame, AdviceAskedAtEveryFromFieldChangesNothingElse) {
    for (selfplay::Style style : {selfplay::Style::Legal, selfplay::Style::TypedDice}) {
        SCOPED_TRACE(std::string(selfplay::styleName(style)));
        selfplay::RobotSession plain(29, 29 * 7919 + 1, style, 3), asking(29, 29 * 7919 + 1, style, 3);
        HelpLine plainHelp(plain.robot, Texts::german()), askingHelp(asking.robot, Texts::german());
        WaitProbe plainProbe(plain.robot, &plainHelp), askingProbe(asking.robot, &askingHelp);
        HintCount count;
        plain.flow.addListener(plainHelp);
        plain.flow.addListener(plainProbe);
        asking.flow.addListener(askingHelp);
        asking.flow.addListener(askingProbe);
        asking.flow.addListener(count);
        plain.io.hints = asking.io.hints = true;
        asking.robot.askHints(true);
        plain.flow.run();
        asking.flow.run();
        EXPECT_GT(count.hints, 50);
        EXPECT_EQ(count.untyped, std::vector<std::string>{});
        // every "?" adds one wait at "von :", with the screen as it was
        std::vector<std::uint64_t> askingScreens;
        for (std::size_t k = 0; k < askingProbe.screens.size(); ++k)
            if (askingProbe.lines[k].rfind("Vemo würde ", 0) != 0 &&
                askingProbe.lines[k].rfind("Vemo: kein Zug", 0) != 0)
                askingScreens.push_back(askingProbe.screens[k]);
        EXPECT_EQ(plainProbe.screens, askingScreens);
        EXPECT_EQ(plain.files.files, asking.files.files);
        EXPECT_EQ(plain.robot.signature(), asking.robot.signature());
        EXPECT_EQ(plain.session.random().next(), asking.session.random().next());
        for (const std::string& line : askingProbe.lines)
            EXPECT_LE(testing::longestRow(line), HelpLine::kMaxChars) << line;
    }
}

}  // namespace
}  // namespace vemo
