// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/board.h"
#include "model/record_lines.h"

namespace vemo {
namespace {

// Gives the tests a GameState in the start position. They cover what is derived from the board
// (pip counts, rearmost checkers, the race flag), the layout and capacity of the record lines, and
// the helpers that scan a range of points. Derived fields are not kept up to date by themselves:
// after changing the board a test calls the compute or detect function again before it reads them.
GameState newGame() {
    GameState g;
    setUpNewGame(g);
    return g;
}

TEST(BoardModel, StartPositionGives167PipsEach) {
    GameState g = newGame();
    computePipCounts(g);
    EXPECT_EQ(g.humanPips, 167);
    EXPECT_EQ(g.computerPips, 167);
    EXPECT_EQ(g.pipDifference, 0);
    int human = 0, computer = 0;
    // Empty points fall to the computer's side but add 0.
    for (int p = 1; p <= 24; ++p) (g.board[p] > 0 ? human : computer) += std::abs(g.board[p]);
    EXPECT_EQ(human, 15);
    EXPECT_EQ(computer, 15);
    EXPECT_EQ(g.board[0], 0);
}

TEST(BoardModel, HitCheckerCountsTwentyFivePipsOnTheBar) {
    GameState g = newGame();
    // The bar counts 25 pips: a human checker hit on point 1 (24 to go) adds 1,
    // a computer checker hit on point 6 (6 to go) adds 19.
    g.board[1] = 1;
    g.humanBar = 1;
    computePipCounts(g);
    EXPECT_EQ(g.humanPips, 168);
    g.board[6] = -4;
    g.computerBar = 1;
    computePipCounts(g);
    EXPECT_EQ(g.computerPips, 186);
}

TEST(BoardModel, RearmostWithEmptySides) {
    GameState g;
    g.board.fill(0);
    computeRearmost(g);
    // With no checkers at all each side gets the far end of its own way: 0 for the computer, which
    // moves down, and 24 for the human.
    EXPECT_EQ(g.computerRearmost, 0);
    EXPECT_EQ(g.humanRearmost, 24);
    g.board[3] = -1;
    g.board[20] = 2;
    computeRearmost(g);
    EXPECT_EQ(g.computerRearmost, 3);
    EXPECT_EQ(g.humanRearmost, 20);
}

TEST(RaceDetection, SetOnceNoContactAndNeverCleared) {
    GameState g;
    g.board.fill(0);
    g.board[2] = -15;
    // The human is on 10, already past the computer's checkers on 2, so the two sides can no
    // longer meet.
    g.board[10] = 15;
    g.humanBar = 1;
    detectRace(g);
    EXPECT_EQ(g.raceMode, 0) << "a bar checker keeps contact";
    // Off the bar without being put back on a point; only the contact matters here.
    g.humanBar = 0;
    detectRace(g);
    EXPECT_EQ(g.raceMode, 1);
    g.board[2] = -14;
    g.board[20] = -1;  // contact again, but the flag stays
    detectRace(g);
    EXPECT_EQ(g.raceMode, 1);
}

TEST(RaceDetection, HumanCheckerBelowAComputerCheckerKeepsContact) {
    GameState g;
    setUpNewGame(g);
    detectRace(g);
    EXPECT_EQ(g.raceMode, 0);
}

TEST(RecordLines, Formats) {
    struct Case {
        int from, to;
        bool hit;
        bool computer;
        const char* line;
    };
    const Case cases[] = {
        {24, 18, false, true, " 24 - 18"},
        {25, 21, true, true, "bar x 21"},
        {6, 30, false, true, "  6 - ab"},
        {26, 3, false, false, "          bar -  3"},
        {12, 17, true, false, "           12 x 17"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.computer ? computerMoveLine(c.from, c.to, c.hit) : humanMoveLine(c.from, c.to, c.hit), c.line);
    }
    EXPECT_EQ(cubeText(2), "   2");
    EXPECT_EQ(cubeText(64), "  64");
    EXPECT_EQ(cubeText(1024), " 1024");
}

TEST(RecordLines, FullRecordDropsLinesAndSetsFlag) {
    GameState g = newGame();
    // The 500 lines end at index 502, the last place. A record that is just full does not set the
    // flag yet; the first line that finds no room does.
    for (int i = 0; i < 500; ++i) addRecordLine(g, "x");
    EXPECT_FALSE(g.recordFull);
    EXPECT_EQ(g.gameRecord[502], "x");
    addRecordLine(g, "y");
    EXPECT_TRUE(g.recordFull);
    EXPECT_EQ(g.gameRecord[502], "x");
}

TEST(BoardScans, PointsOffTheBoardReadAsEmptyAndAnEmptyRangeHoldsNone) {
    Board b{};
    b[1] = 2;
    b[6] = -3;
    b[24] = -1;
    EXPECT_EQ(boardAt(b, 0), 0);
    EXPECT_EQ(boardAt(b, 25), 0);
    EXPECT_EQ(boardAt(b, -4), 0);
    EXPECT_EQ(boardAt(b, 30), 0);
    // Points 6 and 24 count, whatever number of checkers they hold; computerCheckersOn below adds
    // up the checkers, 3 + 1 = 4.
    EXPECT_EQ(countPoints(b, -5, 30, computerChecker), 2);
    EXPECT_EQ(countPoints(b, -5, 30, [](int n) { return n == 0; }), 33);  // 36 points read, 3 of them occupied
    EXPECT_TRUE(anyPoint(b, 20, 30, computerBlot));
    EXPECT_FALSE(anyPoint(b, 7, 6, computerChecker));
    // From 7 to 6 there are no points, so "all" holds and "any" does not; callers must expect this
    // when a range shrinks to nothing.
    EXPECT_TRUE(allPoints(b, 7, 6, computerMadePoint));
    // Point 5 is empty, which is enough to fail.
    EXPECT_FALSE(allPoints(b, 5, 6, computerMadePoint));
    EXPECT_TRUE(allPoints(b, 6, 6, computerMadePoint));
    EXPECT_EQ(computerCheckersOn(b, 1, 24), 4);
    EXPECT_EQ(humanCheckersOn(b, -3, 24), 2);
}

TEST(BoardScans, FloorDivisionRoundsTowardsMinusInfinity) {
    const struct {
        int x, y, q;
    } cases[] = {{7, 5, 1},    {-7, 5, -2}, {-10, 5, -2}, {0, 5, 0},
                 {-1, 10, -1}, {7, -5, -2}, {-7, -5, 1},  {-15, 15, -1}};
    // The built-in division cuts towards zero, so -7 / 5 would give -1 where floorDiv gives -2;
    // exact quotients such as -10 / 5 are the same in both.
    for (const auto& c : cases) EXPECT_EQ(floorDiv(c.x, c.y), c.q) << c.x << " / " << c.y;
}

}  // namespace
}  // namespace vemo
