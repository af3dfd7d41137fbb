// SPDX-License-Identifier: GPL-3.0-or-later
// The explanations of the computer's moves: the position and the candidate
// table as text, and whole robot games where every partial move of the
// computer gets its block, naming the move the game then played.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ai/driver.h"
#include "cube_position.h"
#include "game_harness.h"
#include "model/board.h"
#include "robot_session.h"
#include "session/explain.h"

namespace vemo {
namespace {

TEST(Explain, ThePositionOfANewGame) {
    GameState g;
    setUpNewGame(g);
    computePipCounts(g);
    EXPECT_EQ(positionText(g),
              "  Vemo    (moves 24 -> 1):  6:5 8:3 13:5 24:2   bar 0  off 0  pips 167\n"
              "  Spieler (moves 1 -> 24):  1:2 12:5 17:3 19:5   bar 0  off 0  pips 167\n"
              "  cube 1 in the middle\n");
    g.board.fill(0);
    g.computerBar = 2;
    g.cubeOwner = CubeOwner::Human;
    g.cubeValue = 4;
    g.raceMode = 1;
    EXPECT_NE(positionText(g).find("(moves 24 -> 1):  -   bar 2"), std::string::npos);
    EXPECT_NE(positionText(g).find("cube 4 owned by Spieler, race"), std::string::npos);
}

// Three candidates: the first and the third share the best score, the third
// was drawn; a stage that changed nothing and applied no rule is left out, a
// stage whose rules left the score as it was is listed with +0, as the
// heading says; a rule that overwrote the score shows as the stage's change.
TEST(Explain, TheCandidateTable) {
    GameState g;
    g.candidateCount = 3;
    g.candidates[1] = "2418w1";
    g.candidates[2] = "1307w2";
    g.candidates[3] = "2530w2";
    g.scores[1] = 60;
    g.scores[2] = 12;
    g.scores[3] = 60;
    g.chosenMove = "2530";
    DriverTrace trace;
    trace.raw = {0, 999, 12, 60};
    trace.candidates.resize(4);
    trace.candidates[1] = {{"BEWERT", 5, {"12", "40"}}, {"FEIN", 5, {}}, {"PUNKT", 999, {"7"}}};
    trace.candidates[2] = {{"race", 12, {"R3"}}};
    trace.candidates[3] = {{"barEntry", 60, {"E19", "E4"}}, {"C", 60, {"C7"}}};
    EXPECT_EQ(candidatesText(g, trace),
              "  Candidates: score after the limit to -60..60 (raw score before it); per stage its change,\n"
              "  the score after it and the rules that applied (a stage that applied no rule and left the\n"
              "  score as it was is left out; +0: the stage's rules left the score as it was)\n"
              "    1. 24-18 (w1)  score 60 (raw 999)  best\n"
              "        BEWERT +5 = 5   rules 12 40\n"
              "        PUNKT +994 = 999   rules 7\n"
              "    2. 13-7 (w2)  score 12 (raw 12)\n"
              "        race +12 = 12   rules R3\n"
              "  * 3. bar-ab (w2)  score 60 (raw 60)  best\n"
              "        barEntry +60 = 60   rules E19 E4\n"
              "        C +0 = 60   rules C7\n"
              "  Chosen: bar-ab (drawn at random among the 2 best)\n");
}

// The computer's moves of a record, "24-18", in order: its lines have the
// from text in their first three characters (the human's start with blanks).
std::vector<std::string> computerMoves(const GameState& g) {
    auto trimmed = [](std::string t) {
        t.erase(0, t.find_first_not_of(' '));
        return t;
    };
    std::vector<std::string> moves;
    for (int i = 3; i <= std::min(g.recordLineNo, 502); ++i) {
        const std::string& l = g.gameRecord[i];
        if (l.size() == 8 && l.substr(0, 3) != "   " && (l.substr(3, 3) == " - " || l.substr(3, 3) == " x "))
            moves.push_back(trimmed(l.substr(0, 3)) + "-" + trimmed(l.substr(6, 2)));
    }
    return moves;
}

// The computer's moves of every game, from the record at the game's end.
class RecordedMoves final : public GameEvents {
public:
    explicit RecordedMoves(const GameState& g) : g_(g) {}
    void won(bool, std::int64_t) override {
        for (const auto& m : computerMoves(g_)) moves.push_back(m);
    }
    std::vector<std::string> moves;

private:
    const GameState& g_;
};

TEST(Explain, EveryPartialMoveOfTheComputerInRobotGames) {
    std::ostringstream out;
    testing::RobotSession session(31, 3, {.helpLine = false, .explain = explainInto(out)});
    RecordedMoves recorded(session.g);
    session.flow.addListener(recorded);
    ASSERT_EQ(session.flow.run(), GameFlow::Ending::Exit);
    const std::string text = out.str();

    // One block per partial move: a heading, and the move chosen or none.
    const std::regex heading(
        R"(^Game (\d+), Vemo's turn (\d+), partial move ([1-4]) of ([24]), (dice to play [1-6] and [1-6]|die to play [1-6])$)");
    const std::regex chosen(R"(^  Chosen: ((bar|\d+)-(ab|\d+)))");
    // Each of Vemo's turns that moved, once played: what it did in words.
    const std::regex words(R"(^  Vemo's turn in words: (bar|\d+)/(off|\d+)\S*( \S+)*: [a-z].*\.$)");
    std::vector<std::string> explained;
    std::set<std::string> turnsThatMoved;
    std::string turn;
    int headings = 0, noMove = 0, book = 0, only = 0, scored = 0, ruleLines = 0, wordLines = 0;
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (std::regex_match(l, m, heading)) {
            ++headings;
            turn = m[1].str() + "/" + m[2].str();
        }
        if (std::regex_search(l, m, chosen)) {
            explained.push_back(m[1].str());
            turnsThatMoved.insert(turn);
        }
        if (l.rfind("  Vemo's turn in words: ", 0) == 0) {
            ++wordLines;
            EXPECT_TRUE(std::regex_match(l, words)) << l;
        }
        noMove += l == "  No move is possible." ? 1 : 0;
        book += l.find(", from the opening book") != std::string::npos ? 1 : 0;
        only += l.find(", the only move") != std::string::npos ? 1 : 0;
        scored += l.rfind("  Candidates:", 0) == 0 ? 1 : 0;
        ruleLines += l.find("   rules ") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(headings, static_cast<int>(explained.size()) + noMove);
    EXPECT_EQ(explained, recorded.moves);
    EXPECT_EQ(book + only + scored, static_cast<int>(explained.size()));
    EXPECT_GT(book, 0);
    EXPECT_GT(scored, 10);
    EXPECT_GT(ruleLines, scored);  // the scored choices name the rules that applied
    EXPECT_EQ(wordLines, static_cast<int>(turnsThatMoved.size()));
}

// ---------------------------------------------------------------------------
// Writing: the run's separator and legend, and a file that fails for a while.

// Two partial moves of the computer told to the explainer, each the only move.
void explainTwoMoves(MoveExplainer& explainer) {
    GameState g;
    setUpNewGame(g);
    explainer.gameStarted(g);
    explainer.rolled(false, 6, 5);
    for (int i = 0; i < 2; ++i) {
        explainer.computerChoosing(g);
        explainer.computerChose(g, nullptr, std::string("2418"));
    }
}

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ExplainFile, EachRunOpensWithItsSeparatorAndTheLegend) {
    std::ostringstream file;  // two runs appending to one file
    MoveExplainer first(file);
    first.describeRun("2026-12-25 01:00:00 +0000", "--seed 7 --explain why.txt");
    first.seeded(7, false);
    explainTwoMoves(first);
    MoveExplainer second(file);
    second.describeRun("2026-12-25 02:00:00 +0000", "--explain why.txt");
    second.seeded(123456789, true);
    explainTwoMoves(second);
    const std::string text = file.str();

    const std::string firstRun =
        "===== Vemo, run started 2026-12-25 01:00:00 +0000, seed 7, options: --seed 7 --explain why.txt "
        "=====\nLegend\n";
    const std::string secondRun =
        "===== Vemo, run started 2026-12-25 02:00:00 +0000, seed 123456789 (from the clock), options: --explain "
        "why.txt =====\nLegend\n";
    EXPECT_EQ(text.rfind(firstRun, 0), 0u) << text;
    const std::size_t second_at = text.find(secondRun);
    ASSERT_NE(second_at, std::string::npos) << text;
    EXPECT_EQ(occurrences(text, "Legend\n"), 2);
    // each run's blocks follow its own separator
    EXPECT_EQ(occurrences(text.substr(0, second_at), "Game 1, Vemo's turn 1, partial move"), 2);
    EXPECT_EQ(occurrences(text.substr(second_at), "Game 1, Vemo's turn 1, partial move"), 2);
}

// Every stage name the driver gives, in robot games of races, bar entries and
// contact, has its line in the legend.
TEST(ExplainFile, TheLegendNamesEveryStageTheExplanationsShow) {
    std::set<std::string> stages;
    for (std::uint64_t seed : {31u, 32u, 33u}) {
        std::ostringstream out;
        testing::RobotSession session(seed, 3, {.helpLine = false, .explain = explainInto(out)});
        ASSERT_EQ(session.flow.run(), GameFlow::Ending::Exit);
        const std::regex stage(R"(^        (\S+) [+-]\d+ = -?\d+)");
        std::istringstream lines(out.str());
        for (std::string l; std::getline(lines, l);) {
            std::smatch m;
            if (std::regex_search(l, m, stage)) stages.insert(m[1].str());
        }
    }
    EXPECT_GE(stages.size(), 12u);  // the games show nearly every stage
    const std::string legend = legendText();
    for (const std::string& name : stages) EXPECT_NE(legend.find("\n    " + name + " "), std::string::npos) << name;
}

// A writer that fails while the disk is "full" and keeps what it wrote.
struct FullDisk {
    std::string written;
    std::vector<bool> fails;  // one entry per call; later calls succeed
    std::size_t calls = 0;
    ExplainWriter writer() {
        return [this](const std::string& block, std::string& error) {
            if (calls < fails.size() && fails[calls++]) {
                error = "No space left on device";
                return false;
            }
            written += block;
            return true;
        };
    }
};

TEST(ExplainFile, AfterAFailedWriteTheNextBlockIsTriedAgainAndTheGapNoted) {
    FullDisk disk;
    disk.fails = {false, true, true, false};
    MoveExplainer explainer(disk.writer());
    explainer.describeRun("2026-12-25 01:00:00 +0000", "");
    explainTwoMoves(explainer);  // blocks 1 and 2
    explainTwoMoves(explainer);  // blocks 3 and 4
    EXPECT_EQ(occurrences(disk.written, "Vemo's turn 1, partial move"), 2);
    EXPECT_EQ(occurrences(disk.written, "[2 explanations missing here: the file could not be written]\n\n"), 1);
    EXPECT_LT(disk.written.find("Game 1,"), disk.written.find("[2 explanations missing"));
    EXPECT_NE(
        disk.written.find(
            "[2 explanations missing here: the file could not be written]\n\nGame 2, Vemo's turn 1, partial move"),
        std::string::npos);
    EXPECT_EQ(explainer.problem(), "2 of 4 explanations not written (No space left on device)");
}

TEST(ExplainFile, TheRunSeparatorWaitsForTheFirstBlockThatIsWritten) {
    FullDisk disk;
    disk.fails = {true};
    MoveExplainer explainer(disk.writer());
    explainer.describeRun("2026-12-25 01:00:00 +0000", "--explain x");
    explainTwoMoves(explainer);
    EXPECT_EQ(
        disk.written.rfind(
            "===== Vemo, run started 2026-12-25 01:00:00 +0000, seed 0, options: --explain x =====\nLegend\n", 0),
        0u);
    EXPECT_NE(disk.written.find("[1 explanation missing here"), std::string::npos);
    EXPECT_EQ(explainer.problem(), "1 of 2 explanations not written (No space left on device)");
}

// A stream that fails while full and takes bytes again once there is room:
// the explanations go on after the disk had been full.
class FillingBuffer final : public std::streambuf {
public:
    bool full = false;
    std::string kept;

protected:
    int_type overflow(int_type c) override {
        if (full || traits_type::eq_int_type(c, traits_type::eof())) return full ? traits_type::eof() : 0;
        kept += traits_type::to_char_type(c);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (full) return 0;
        kept.append(s, static_cast<std::size_t>(n));
        return n;
    }
};

TEST(ExplainFile, AStreamThatWasFullTakesTheNextBlocks) {
    FillingBuffer buffer;
    std::ostream out(&buffer);
    MoveExplainer explainer(out);
    GameState g;
    setUpNewGame(g);
    explainer.gameStarted(g);
    explainer.rolled(false, 6, 5);
    const char* moves[] = {"2418", "1308", "0802", "0601"};
    for (int i = 0; i < 4; ++i) {
        buffer.full = i == 1;
        explainer.computerChoosing(g);
        explainer.computerChose(g, nullptr, std::string(moves[i]));
    }
    EXPECT_NE(buffer.kept.find("Chosen: 24-18"), std::string::npos);
    EXPECT_EQ(buffer.kept.find("Chosen: 13-8"), std::string::npos);
    EXPECT_NE(buffer.kept.find("Chosen: 8-2"), std::string::npos);
    EXPECT_NE(buffer.kept.find("Chosen: 6-1"), std::string::npos);
}

// ---------------------------------------------------------------------------
// The computer's cube decisions.

using cubetest::makeGame;
using cubetest::Position;

// A computer six-prime 3..8 with a human checker on the bar: Vemo doubles.
const Position kPrimeBar{
    {{3, -2}, {4, -2}, {5, -2}, {6, -2}, {7, -2}, {8, -2}, {13, -3}, {19, 4}, {20, 4}, {21, 3}, {22, 3}}, 0, 0, 0, 1};
// Vemo on the bar against a far-advanced human of 142 pips: it refuses.
const Position kBarred142{{{1, 2}, {17, 8}, {19, 5}, {24, -2}, {8, -8}, {6, -4}}, 0, 0, 1, 0};
// Vemo with 13 off and 3 pips left, the human with 2 off: it doubles by the
// race rules.
const Position kNearlyOff{{{1, -1}, {2, -1}, {19, 5}, {20, 4}, {21, 4}}, 13, 2};

TEST(CubeTraceOfTheComputer, NamesTheDecidingStepsAndMakesUpDoubleStrength) {
    struct Case {
        const char* name;
        const Position* position;
        bool offer;
        bool expected;
        std::vector<std::string> steps;
        bool usesStrength;
    } cases[] = {
        {"six-prime, human on the bar: doubles",
         &kPrimeBar,
         true,
         true,
         {"offer 4: contact, doubleStrength within -13..-5: double"},
         true},
        {"on the bar, human 142 pips: refuses",
         &kBarred142,
         false,
         false,
         {"take 4: doubleStrength above 6 and Spieler below 143 pips: refuse"},
         true},
        {"nearly off: doubles in the race",
         &kNearlyOff,
         true,
         true,
         {"offer 5: race: the race rules",
          "race offer 2: Vemo more than 10 off, below 9 pips, Spieler below 13 off: double"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState plain = makeGame(*c.position), traced = plain;
        CubeTrace trace;
        const bool without = c.offer ? computerOffersDouble(plain) : computerTakesDouble(plain);
        const bool with = c.offer ? computerOffersDouble(traced, &trace) : computerTakesDouble(traced, &trace);
        EXPECT_EQ(with, c.expected);
        EXPECT_EQ(without, with);  // the trace changes nothing
        EXPECT_EQ(traced.doubleStrength, plain.doubleStrength);
        EXPECT_EQ(trace.steps, c.steps);
        ASSERT_EQ(!trace.strength.empty(), c.usesStrength);
        if (!c.usesStrength) continue;
        EXPECT_EQ(trace.strength.front().rule, "base");
        int sum = 0;
        for (const auto& change : trace.strength) sum += change.amount;
        EXPECT_EQ(sum, traced.doubleStrength);
        const std::string text = cubeDecisionText(trace);
        EXPECT_NE(text.find("  doubleStrength " + std::to_string(sum) + " (larger is worse for Vemo):\n    base "),
                  std::string::npos)
            << text;
    }
}

TEST(CubeTraceOfTheComputer, TheSixPrimeAddsUpRuleByRule) {
    GameState g = makeGame(kPrimeBar);
    CubeTrace trace;
    ASSERT_TRUE(computerOffersDouble(g, &trace));
    std::string text;
    int running = 0;
    for (const auto& change : trace.strength) {
        running += change.amount;
        text += change.rule + "=" + std::to_string(running) + " ";
    }
    // the six-prime's -9 and the human on the bar's -3 are among the rules
    EXPECT_NE(text.find("4 computer six-prime="), std::string::npos) << text;
    EXPECT_NE(text.find("4 human on the bar="), std::string::npos) << text;
    EXPECT_EQ(running, -7);
    EXPECT_EQ(
        cubeDecisionText(trace).rfind("  Decided by:\n    offer 4: contact, doubleStrength within -13..-5: double\n"
                                      "  doubleStrength -7 (larger is worse for Vemo):\n",
                                      0),
        0u);
}

// In the game: Vemo's double and its answer to the human's, each a block.
TEST(CubeTraceOfTheComputer, TheExplanationsShowVemosDoubleAndItsAnswer) {
    {
        std::ostringstream out;
        testing::Harness h({.seed = 1, .helpLine = false, .explain = explainInto(out)});
        h.position({{1, -1}, {2, -1}, {19, 5}, {20, 4}, {21, 4}});
        h.g.computerOff = 13;
        h.g.humanOff = 2;
        computePipCounts(h.g);
        h.lines({"j"});  // the human takes; then the roll of Vemo's dice ends the input
        h.flow.runFrom(FlowState::ComputerTurnStart);
        const std::string text = out.str();
        EXPECT_NE(text.find("Game 0, Vemo's turn 1, before the roll: Vemo doubles to 2, Spieler takes\n"
                            "  Vemo    (moves 24 -> 1):  1:1 2:1"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("    race offer 2: Vemo more than 10 off, below 9 pips, Spieler below 13 off: double\n"),
                  std::string::npos)
            << text;
    }
    {
        std::ostringstream out;
        testing::Harness h({.seed = 1, .helpLine = false, .explain = explainInto(out)});
        h.position({{1, 2}, {17, 8}, {19, 5}, {24, -2}, {8, -8}, {6, -4}});
        h.g.computerBar = 1;
        computePipCounts(h.g);
        h.keys({"v", " "});  // the human doubles; Vemo refuses, a key, and the game ends
        h.flow.runFrom(FlowState::HumanTurnStart);
        const std::string text = out.str();
        // (no game was started here: game 0)
        EXPECT_NE(text.find("Game 0, Spieler's turn 1, before the roll: Spieler doubles to 2, Vemo refuses\n"
                            "  Vemo    (moves 24 -> 1):  6:4 8:8 24:2   bar 1  off 0  pips 161\n"
                            "  Spieler (moves 1 -> 24):  1:2 17:8 19:5   bar 0  off 0  pips 142\n"
                            "  cube 1 in the middle\n"
                            "  Decided by:\n"
                            "    take 4: doubleStrength above 6 and Spieler below 143 pips: refuse\n"
                            "  doubleStrength 8 (larger is worse for Vemo):\n"
                            "    base 5\n"
                            "    3b -1 = 4\n"
                            "    3d +1 = 5\n"
                            "    3g +3 = 8\n"
                            "    3k -1 = 7\n"
                            "    5b +1 = 8\n"
                            "\n"),
                  std::string::npos)
            << text;
    }
}

}  // namespace
}  // namespace vemo
