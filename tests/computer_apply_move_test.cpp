// SPDX-License-Identifier: GPL-3.0-or-later
// Applying the computer's partial moves: record lines, board, bar and off
// counts, previousFromPoint for doubles, the dice bookkeeping and what is
// recomputed between partial moves and at the end of the turn.
#include <gtest/gtest.h>

#include "ai/apply_computer_move.h"
#include "ai/candidates.h"
#include "computer_position.h"
#include "model/move_text.h"

namespace vemo {
namespace {

using aitest::Position;

const Position kStart62{{{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}}, 6, 2};

struct ApplyCase {
    const char* move;
    Position position;
    const char* recordLine;
    const char* fromEntry;
    const char* toEntry;
    bool hit;
    int from, to;            // the points touched (0: none on the board)
    int fromAfter, toAfter;  // their counts afterwards
    int computerBar, computerOff, humanBar;
};

const ApplyCase kApplyCases[] = {
    {"1309", {{{13, -2}, {9, 1}}, 4, 3}, " 13 x  9", "13", "9", true, 13, 9, -1, -1, 0, 0, 1},
    {"0806", {{{8, -3}, {6, -5}}, 2, 1}, "  8 -  6", "8", "6", false, 8, 6, -2, -6, 0, 0, 0},
    {"2520", {{{6, -14}}, 5, 3, 1}, "bar - 20", "bar", "20", false, 0, 20, 0, -1, 0, 0, 0},
    {"2519", {{{6, -13}, {19, 1}}, 6, 3, 2}, "bar x 19", "bar", "19", true, 0, 19, 0, -1, 1, 0, 1},
    {"0330", {{{3, -2}}, 3, 1, 0, 13}, "  3 - ab", "3", "ab", false, 3, 0, -1, 0, 0, 14, 0},
};

TEST(ApplyComputerMove, RecordBoardAndEntries) {
    for (const ApplyCase& c : kApplyCases) {
        SCOPED_TRACE(c.move);
        GameState g = aitest::makeTurn(c.position);
        const AppliedComputerMove applied = applyComputerMove(g, c.move);
        EXPECT_EQ(g.recordLineNo, 3);
        EXPECT_EQ(g.gameRecord[3], c.recordLine);
        EXPECT_EQ(applied.fromText, c.fromEntry);
        EXPECT_EQ(applied.toText, c.toEntry);
        EXPECT_EQ(applied.hit, c.hit);
        EXPECT_EQ(g.fromEntry, c.fromEntry);
        EXPECT_EQ(g.toEntry, c.toEntry);
        EXPECT_EQ(g.moveFrom, candidateFromPoint(c.move));
        EXPECT_EQ(g.moveTo, candidateToPoint(c.move));
        if (c.from != 0) {
            EXPECT_EQ(g.board[c.from], c.fromAfter);
        }
        if (c.to != 0) {
            EXPECT_EQ(g.board[c.to], c.toAfter);
        }
        EXPECT_EQ(g.computerBar, c.computerBar);
        EXPECT_EQ(g.computerOff, c.computerOff);
        EXPECT_EQ(g.humanBar, c.humanBar);
    }
}

TEST(ApplyComputerMove, EmptiesTheCandidateList) {
    GameState g = aitest::makeTurn(kStart62);
    generateCandidates(g);
    ASSERT_GT(g.candidateCount, 0);
    applyComputerMove(g, "1307");
    EXPECT_EQ(g.candidateCount, 0);
    EXPECT_TRUE(aitest::entriesPastCountEmpty(g));
}

TEST(ApplyComputerMove, FullRecordDropsTheLine) {
    GameState g = aitest::makeTurn(kStart62);
    g.recordLineNo = 502;
    applyComputerMove(g, "1307");
    EXPECT_TRUE(g.recordFull);
    EXPECT_EQ(g.board[7], -1);  // the move is still played
}

struct PreviousFromCase {
    int previous, moveNumber, barEntryCount;
    const char* move;
    int expected;
};

// Partial moves of a double keep the point the previous one came from.
const PreviousFromCase kPreviousFromCases[] = {
    {0, 1, 0, "1309", 13}, {13, 2, 1, "1309", 0},  // the same point again
    {13, 2, 0, "0905", 0},                         // partial move 2 not after a single bar entry
    {13, 2, 2, "0905", 0}, {25, 2, 1, "0905", 9}, {9, 3, 0, "0601", 6},
    {6, 4, 3, "0601", 0},  {0, 1, 1, "2521", 25},  // the bar counts as 25
};

TEST(ApplyComputerMove, PreviousFromPointForDoubles) {
    for (const PreviousFromCase& c : kPreviousFromCases) {
        SCOPED_TRACE(testing::Message() << c.move << " at " << c.moveNumber << " after " << c.previous);
        GameState g = aitest::makeTurn({{{13, -4}, {9, -2}, {6, -5}}, 4, 4, 1});
        g.previousFromPoint = c.previous;
        g.moveNumber = c.moveNumber;
        g.barEntryCount = c.barEntryCount;
        applyComputerMove(g, c.move);
        EXPECT_EQ(g.previousFromPoint, c.expected);
    }
    GameState normal = aitest::makeTurn(kStart62);
    normal.previousFromPoint = 13;
    applyComputerMove(normal, "2422");
    EXPECT_EQ(normal.previousFromPoint, 13);  // only doubles keep it
}

struct DiceCase {
    int die1, die2;
    const char* move;
    int moveNumber, movesInTurn;
    UsedDie used;  // the die that gave way (None: no bookkeeping)
    int die1After, die2After;
};

constexpr UsedDie None = UsedDie::None, First = UsedDie::First, Second = UsedDie::Second;

const DiceCase kDiceCases[] = {
    {6, 2, "1311", 1, 2, Second, 6, 6},                                      // the 2 played: die2 takes die1
    {6, 2, "1307", 1, 2, First, 2, 2},                                       // the 6 played: die1 takes die2
    {6, 2, "2521", 1, 2, First, 2, 2},                                       // the bar counts as point 25
    {6, 4, "2521", 1, 2, Second, 6, 6}, {6, 4, "0430", 1, 2, Second, 6, 6},  // bearing off with the exact die2
    {6, 4, "0630", 1, 2, First, 4, 4},                                       // with the exact die1
    {6, 4, "0330", 1, 2, First, 4, 4},   // a smaller point: the larger die, here die1
    {4, 6, "0330", 1, 2, Second, 4, 4},  // a smaller point: the larger die, here die2
    {2, 2, "1311", 3, 4, Second, 2, 2},  // the third partial move of a double
    {2, 2, "1311", 2, 4, None, 2, 2},   {6, 6, "1307", 2, 2, None, 0, 0},  // the turn's last move: the dice go to 0
};

TEST(FinishComputerPartialMove, DiceBookkeeping) {
    for (const DiceCase& c : kDiceCases) {
        SCOPED_TRACE(testing::Message() << c.die1 << "-" << c.die2 << " " << c.move << " at " << c.moveNumber);
        GameState g = aitest::makeTurn({{{13, -5}, {6, -5}, {4, -2}, {3, -3}}, c.die1, c.die2, 1});
        g.movesInTurn = c.movesInTurn;
        g.moveNumber = c.moveNumber;
        applyComputerMove(g, c.move);
        const ComputerMoveEnd end = finishComputerPartialMove(g);
        EXPECT_EQ(end.usedDie, c.used);
        EXPECT_EQ(g.die1, c.die1After);
        EXPECT_EQ(g.die2, c.die2After);
        EXPECT_EQ(g.moveNumber, c.moveNumber + 1);
    }
}

TEST(FinishComputerPartialMove, BetweenPartialMovesRecomputes) {
    GameState g = aitest::makeTurn(kStart62);
    g.barEntryCount = 1;
    applyComputerMove(g, "2418");
    const ComputerMoveEnd end = finishComputerPartialMove(g);
    EXPECT_TRUE(end.turnGoesOn);
    EXPECT_EQ(g.moveNumber, 2);
    EXPECT_EQ(g.computerPips, 161);
    EXPECT_EQ(g.pipDifference, -6);
    EXPECT_EQ(g.computerRearmost, 24);
    EXPECT_EQ(g.computerAnchors, 0);  // the counters run with the computer's primes
    EXPECT_EQ(g.computerFarBack, 2);
    EXPECT_EQ(g.barEntryCount, 1);  // kept until the turn ends
    EXPECT_EQ(g.die1, 2);

    applyComputerMove(g, "2422");
    const ComputerMoveEnd last = finishComputerPartialMove(g);
    EXPECT_FALSE(last.turnGoesOn);
    EXPECT_EQ(g.moveNumber, 3);
    EXPECT_EQ(g.die1, 0);
    EXPECT_EQ(g.die2, 0);
    EXPECT_EQ(g.barEntryCount, 0);
    EXPECT_EQ(g.computerPips, 159);
    EXPECT_EQ(g.computerRearmost, 24);  // not recomputed after the last partial move
    EXPECT_EQ(g.computerAnchors, 0);
}

TEST(FinishComputerPartialMove, LastCheckerOffEndsTheTurn) {
    GameState g = aitest::makeTurn({{{2, -1}}, 3, 3, 0, 14});
    applyComputerMove(g, "0230");
    const ComputerMoveEnd end = finishComputerPartialMove(g);
    EXPECT_FALSE(end.turnGoesOn);
    EXPECT_EQ(g.computerOff, 15);
    EXPECT_EQ(g.moveNumber, 5);
    EXPECT_EQ(g.computerPips, 0);
}

TEST(PassComputerMove, PassesTheRestOfTheTurn) {
    GameState g = aitest::makeTurn({{{19, 2}, {20, 2}, {6, -14}}, 6, 5, 1});
    generateCandidates(g);
    ASSERT_EQ(g.candidateCount, 0);
    const int line = g.recordLineNo;
    passComputerMove(g);
    EXPECT_EQ(g.fromEntry, "0");
    EXPECT_EQ(g.toEntry, "");
    EXPECT_EQ(g.moveNumber, 2);
    EXPECT_EQ(g.recordLineNo, line);  // a pass leaves no record line
    const ComputerMoveEnd end = finishComputerPartialMove(g);
    EXPECT_FALSE(end.turnGoesOn);
    EXPECT_EQ(end.usedDie, UsedDie::None);
    EXPECT_EQ(g.die1, 0);
    EXPECT_EQ(g.die2, 0);
}

}  // namespace
}  // namespace vemo
