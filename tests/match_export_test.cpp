// SPDX-License-Identifier: GPL-3.0-or-later
// The match file of a game: a scripted game against a hand-checked file, the
// points of each side in its own numbering, where the result stands, the
// human opening, closed-out turns, names; and, when GNU Backgammon is
// installed, its import of the file read back move by move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gnubg_reader.h"
#include "session/match_export.h"

namespace vemo {
namespace {

constexpr bool kHuman = true, kComputer = false;

// A short game: Vemo opens with 5-3, doubles and is taken, hits, the human
// enters and later redoubles, and Vemo gives up at 2 points.
MatchLog scriptedGame() {
    MatchLog log;
    log.startGame(1, 0, 0);
    log.roll(kComputer, 5, 3);
    log.move(kComputer, 8, 3, false);
    log.move(kComputer, 6, 3, false);
    log.roll(kHuman, 6, 4);
    log.move(kHuman, 1, 7, false);
    log.move(kHuman, 7, 11, false);
    log.offerDouble(kComputer, 2);
    log.answerDouble(kHuman, true);
    log.roll(kComputer, 6, 2);
    log.move(kComputer, 24, 18, false);
    log.move(kComputer, 13, 11, true);
    log.roll(kHuman, 3, 1);
    log.move(kHuman, 26, 1, false);
    log.move(kHuman, 1, 4, false);
    log.roll(kComputer, 5, 5);
    for (int i = 0; i < 2; ++i) log.move(kComputer, 13, 8, false);
    for (int i = 0; i < 2; ++i) log.move(kComputer, 8, 3, false);
    log.roll(kHuman, 6, 5);
    log.move(kHuman, 1, 7, false);
    log.move(kHuman, 7, 12, false);
    log.roll(kComputer, 4, 3);
    log.move(kComputer, 18, 15, false);
    log.move(kComputer, 13, 9, false);
    log.offerDouble(kHuman, 4);
    log.answerDouble(kComputer, false);
    log.win(kHuman, 2);
    return log;
}

// Checked by hand: each side counts from its own side (the human's board
// point 1 is its 24), the human's column starts at character 34, a hit is
// marked with "*", the human wins beside Vemo's drop.
constexpr const char* kScriptedFile =
    "; [Jacoby \"Off\"]\n"
    "\n"
    " 0 point match\n"
    "\n"
    " Game 1\n"
    " Vemo : 0                       Spieler : 0\n"
    "  1) 53: 8/3 6/3                 64: 24/18 18/14\n"
    "  2)  Doubles => 2                Takes\n"
    "  3) 62: 24/18 13/11*            31: 25/24 24/21\n"
    "  4) 55: 13/8 13/8 8/3 8/3       65: 24/18 18/13\n"
    "  5) 43: 18/15 13/9               Doubles => 4\n"
    "  6)  Drops                       Wins 2 points\n";

TEST(MatchFile, ScriptedGameGivesTheHandCheckedFile) { EXPECT_EQ(matchFileText(scriptedGame(), ""), kScriptedFile); }

// The moves of one side as the file shows them.
std::string movesOf(bool human, std::initializer_list<MatchLog::Move> moves, int d1 = 6, int d2 = 5) {
    MatchLog log;
    log.roll(human, d1, d2);
    for (const auto& m : moves) log.move(human, m.from, m.to, m.hit);
    log.win(human, 1);  // a finished game: its last turn is written
    std::string text = matchFileText(log, "");
    const std::size_t start = text.find("  1) ");
    std::string line = text.substr(start, text.find('\n', start) - start);
    return human ? line.substr(33) : line.substr(5);
}

TEST(MatchFile, EachSideCountsFromItsOwnSide) {
    struct Case {
        bool human;
        MatchLog::Move move;
        const char* expected;
    } cases[] = {
        {kComputer, {25, 20, false}, "65: 25/20"},  // the computer enters from its bar
        {kComputer, {3, 30, false}, "65: 3/0"},     // and bears off from its 3-point
        {kComputer, {24, 19, true}, "65: 24/19*"},
        {kHuman, {26, 5, false}, "65: 25/20"},  // the human enters on board point 5, its 20
        {kHuman, {22, 30, false}, "65: 3/0"},   // board point 22 is the human's 3-point
        {kHuman, {12, 18, true}, "65: 13/7*"},
    };
    for (const Case& c : cases) EXPECT_EQ(movesOf(c.human, {c.move}), c.expected) << c.expected;
}

TEST(MatchFile, ARollWithoutAMoveAndAClosedOutTurn) {
    MatchLog log;
    log.roll(kComputer, 4, 2);
    log.move(kComputer, 6, 2, false);
    log.closedOut(kHuman);      // no roll in the game: written as 1-1 without a move
    log.roll(kComputer, 6, 6);  // no move possible
    log.roll(kHuman, 2, 1);
    log.move(kHuman, 26, 2, false);  // a move of the human only ever joins the human's roll
    log.win(kComputer, 1);
    std::string text = matchFileText(log, "");
    EXPECT_NE(text.find("  1) 42: 6/2                     11:\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  2) 66:                         21: 25/23\n"), std::string::npos) << text;
}

TEST(MatchFile, TheHumanOpeningLeavesVemosFirstSlotEmpty) {
    MatchLog log;
    log.roll(kHuman, 3, 1);
    log.move(kHuman, 17, 20, false);
    log.move(kHuman, 19, 20, false);
    log.roll(kComputer, 2, 1);
    std::string text = matchFileText(log, "");
    EXPECT_NE(text.find("\n  1)                             31: 8/5 6/5\n  2) 21:\n"), std::string::npos) << text;
}

// Where "Wins" stands after the last entry, for each way a game ends.
TEST(MatchFile, TheResultStandsInTheWinnersColumn) {
    struct Case {
        const char* what;
        std::vector<MatchLog::Action> tail;  // after Vemo's opening roll 2-1 and the human's 4-3
        bool humanWins;
        const char* expectedEnd;
    };
    auto act = [](MatchLog::Action::Kind kind, bool human, std::int64_t cube = 0) {
        MatchLog::Action a;
        a.kind = kind;
        a.human = human;
        a.cubeValue = cube;
        return a;
    };
    using K = MatchLog::Action::Kind;
    const Case cases[] = {
        {"Vemo doubles, the human drops",
         {act(K::Double, kComputer, 2), act(K::Drop, kHuman)},
         false,
         "  2)  Doubles => 2                Drops\n      Wins 1 point\n"},
        {"the human doubles, Vemo drops",
         {act(K::Roll, kComputer), act(K::Double, kHuman, 2), act(K::Drop, kComputer)},
         true,
         "  2) 11:                          Doubles => 2\n  3)  Drops                       Wins 1 point\n"},
        {"Vemo bears off its last checker", {act(K::Roll, kComputer)}, false, "  2) 11:\n      Wins 1 point\n"},
        {"the human bears off its last checker",
         {},
         true,
         "  1) 21:                         43:\n                                  Wins 1 point\n"},
    };
    for (const Case& c : cases) {
        MatchLog log;
        log.roll(kComputer, 2, 1);
        log.roll(kHuman, 4, 3);
        log.actions.insert(log.actions.end(), c.tail.begin(), c.tail.end());
        log.win(c.humanWins, 1);
        std::string text = matchFileText(log, "");
        ASSERT_GE(text.size(), std::string(c.expectedEnd).size()) << c.what;
        EXPECT_EQ(text.substr(text.size() - std::string(c.expectedEnd).size()), c.expectedEnd) << c.what << "\n"
                                                                                               << text;
    }
}

TEST(MatchFile, AnAbandonedGameHasNoResultAndNoUnfinishedTurn) {
    MatchLog log = scriptedGame();
    log.result = MatchLog::Result::None;
    EXPECT_EQ(matchFileText(log, "").find("Wins"), std::string::npos);
    EXPECT_NE(matchFileText(log, "").find("  6)  Drops\n"), std::string::npos);
    // "end" typed in the middle of the human's turn: its roll goes too.
    MatchLog ended;
    ended.roll(kComputer, 3, 1);
    ended.move(kComputer, 8, 5, false);
    ended.move(kComputer, 6, 5, false);
    ended.roll(kHuman, 6, 2);
    ended.move(kHuman, 1, 7, false);
    EXPECT_EQ(matchFileText(ended, "").substr(matchFileText(ended, "").find("  1)")), "  1) 31: 8/5 6/5\n");
    ended.win(kHuman, 1);  // a finished game keeps every turn
    EXPECT_NE(matchFileText(ended, "").find("62: 24/18"), std::string::npos);
}

TEST(MatchFile, GameNumberScoresAndNames) {
    MatchLog log;
    log.startGame(3, 12, 4);
    EXPECT_NE(matchFileText(log, "Jürgen").find(" Game 3\n Vemo : 12                      Jürgen : 4\n"),
              std::string::npos);
    // A colon would end the name early for a reader; blanks around it go.
    EXPECT_NE(matchFileText(log, " a:b ").find("                      a b : 4\n"), std::string::npos);
    // The human's name keeps its column behind a long score.
    log.computerScore = 123456789012345678;
    EXPECT_NE(matchFileText(log, "").find(" Vemo : 123456789012345678      Spieler : 4\n"), std::string::npos);
    // A new game forgets the old one.
    log.roll(kComputer, 3, 1);
    log.win(kComputer, 1);
    log.startGame(4, 13, 4);
    EXPECT_TRUE(log.actions.empty());
    EXPECT_EQ(log.result, MatchLog::Result::None);
}

TEST(MatchFile, NameBesideTheRecord) {
    EXPECT_EQ(matchFileName(1), "VEMO.001.mat");
    EXPECT_EQ(matchFileName(42), "VEMO.042.mat");
}

// ---------------------------------------------------------------------------
// GNU Backgammon reads the file: it imports it and writes it out again, and
// every roll, every move (in any order within a roll), every cube action and
// the result must come back unchanged. It corrects an impossible move
// silently, so an error shows only in this comparison.

TEST(MatchFileInGnubg, TheScriptedGameComesBackUnchanged) {
    const std::string gnubg = testing::gnubgProgram();
    if (gnubg.empty()) GTEST_SKIP() << "GNU Backgammon is not installed";
    const std::string back = testing::throughGnubg(gnubg, kScriptedFile);
    ASSERT_FALSE(back.empty()) << "gnubg did not import or export the file";
    EXPECT_EQ(testing::matchEntries(back), testing::matchEntries(kScriptedFile)) << back;
    EXPECT_NE(back.find("Vemo : 0"), std::string::npos);
    EXPECT_NE(back.find("Wins 2 points"), std::string::npos);
}

TEST(MatchFileInGnubg, TheComparisonSeesAChangedMove) {
    const std::string gnubg = testing::gnubgProgram();
    if (gnubg.empty()) GTEST_SKIP() << "GNU Backgammon is not installed";
    // 13/11* with a 6-2 is impossible from Vemo's 14-point: gnubg plays
    // something else, and the comparison must notice.
    std::string wrong = kScriptedFile;
    wrong.replace(wrong.find("13/11*"), 6, "14/11 ");
    EXPECT_NE(testing::matchEntries(testing::throughGnubg(gnubg, wrong)), testing::matchEntries(wrong));
}

}  // namespace
}  // namespace vemo
