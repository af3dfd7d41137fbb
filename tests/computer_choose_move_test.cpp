// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn: its start, the book moves taken in order, and whole
// turns played through the driver.
#include <gtest/gtest.h>

#include "ai/apply_computer_move.h"
#include "ai/choose_computer_move.h"
#include "computer_position.h"
#include "model/move_text.h"

namespace vemo {
namespace {

// Unlike aitest::makeTurn, this leaves the turn counters and candidateDice alone, so a test has to
// begin the turn itself or play it through the driver.
GameState startWith(int die1, int die2) {
    GameState g;
    setUpNewGame(g);
    g.die1 = die1;
    g.die2 = die2;
    computeRearmost(g);
    return g;
}

// The moves of a whole turn: "0" for a pass.
std::vector<std::string> playTurn(GameState& g, RandomSource& random) {
    std::vector<std::string> moves;
    for (const TurnMove& played : playComputerTurn(g, random)) moves.push_back(played.move);
    return moves;
}

TEST(BeginComputerTurn, SetsTheTurnCounters) {
    GameState g = startWith(6, 2);
    // Values as an earlier turn could leave them, so that the resets to 1 and 0 below are visible.
    g.moveNumber = 3;
    g.previousFromPoint = 13;
    beginComputerTurn(g);
    EXPECT_EQ(g.movesInTurn, 2);
    EXPECT_EQ(g.moveNumber, 1);
    EXPECT_EQ(g.previousFromPoint, 0);
    EXPECT_EQ(g.candidateDice[1], 6);
    EXPECT_EQ(g.candidateDice[2], 2);

    GameState d = startWith(3, 3);
    beginComputerTurn(d);
    EXPECT_EQ(d.movesInTurn, 4);
}

TEST(BeginComputerTurn, ReplyBookAfterTheHumansOpening) {
    // The human opened 6-1 with 12/18 and 17/18; the computer rolls 6-6.
    GameState g = startWith(6, 6);
    // One checker has left 12 (5 to 4) and one has left 17 (3 to 2); both now stand on 18.
    g.board[12] = 4;
    g.board[17] = 2;
    g.board[18] = 2;
    g.openingReplyPending = true;
    beginComputerTurn(g);
    EXPECT_FALSE(g.openingReplyPending);
    // The book is indexed from 1 by partial move, so a double fills four entries.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(g.bookMoves[k], "1307");

    // A second state is needed because beginning the turn has already cleared the pending flag in
    // g. Here the driver begins the turn, and the random source has no values scripted.
    ScriptedRandom random({});
    GameState played = startWith(6, 6);
    played.board[12] = 4;
    played.board[17] = 2;
    played.board[18] = 2;
    played.openingReplyPending = true;
    EXPECT_EQ(playTurn(played, random), (std::vector<std::string>{"1307", "1307", "1307", "1307"}));
    EXPECT_EQ(played.board[13], -1);
    EXPECT_EQ(played.board[7], -4);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(played.bookMoves[k].empty());
    EXPECT_EQ(played.gameRecord[3], " 13 -  7");
    EXPECT_EQ(played.gameRecord[6], " 13 -  7");
}

TEST(BeginComputerTurn, ReplyBookOnlyWhenPending) {
    GameState g = startWith(6, 6);
    g.board[12] = 4;
    g.board[17] = 2;
    g.board[18] = 2;
    // Same board and roll as in the test above; only openingReplyPending was not set.
    beginComputerTurn(g);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(g.bookMoves[k].empty());
}

TEST(NextComputerMove, TakesTheBookEntryAndEmptiesIt) {
    GameState g = startWith(6, 5);
    beginComputerTurn(g);
    g.bookMoves[1] = "2418";
    g.bookMoves[2] = "1813";
    ScriptedRandom random({});
    EXPECT_EQ(nextComputerMove(g, random), "2418");
    EXPECT_TRUE(g.bookMoves[1].empty());
    EXPECT_EQ(g.bookMoves[2], "1813");
    EXPECT_EQ(g.candidateCount, 0);  // nothing generated
    EXPECT_EQ(random.used(), 0u);
}

TEST(NextComputerMove, DriverPlaysTheDieTheBookLeft) {
    // A book that gives only the first partial move: the 2 of 6-2 played, the
    // driver must then choose a 6.
    GameState g = startWith(6, 2);
    beginComputerTurn(g);
    g.bookMoves[1] = "1311";
    ScriptedRandom random({});
    ASSERT_EQ(nextComputerMove(g, random), "1311");
    applyComputerMove(g, "1311");
    // This step hands over the die: 13 - 11 = 2 matches die2, so die2 takes the 6 and moveNumber
    // becomes 2, where the book has no entry.
    finishComputerPartialMove(g);
    ASSERT_EQ(g.die1, 6);
    ASSERT_EQ(g.die2, 6);
    std::optional<std::string> second = nextComputerMove(g, random);
    ASSERT_TRUE(second);
    const int from = candidateFromPoint(*second), to = candidateToPoint(*second);
    // Several sixes are legal here, such as 24/18 and 13/7, so only the distance is checked and
    // not the choice.
    EXPECT_EQ(from - to, 6) << *second;
}

TEST(ComputerTurn, DoubleFoursPlaysFourFours) {
    GameState g = startWith(4, 4);
    ScriptedRandom random({0.0, 0.5, 0.9, 0.3});
    const std::vector<std::string> moves = playTurn(g, random);
    ASSERT_EQ(moves.size(), 4u);
    for (const std::string& m : moves) {
        SCOPED_TRACE(m);
        EXPECT_EQ(candidateFromPoint(m) - candidateToPoint(m), 4);
    }
    // The new game starts at 167 pips, and four moves of 4 take off 16.
    EXPECT_EQ(g.computerPips, 167 - 16);
    EXPECT_EQ(g.moveNumber, 5);
    EXPECT_EQ(g.die1, 0);
    EXPECT_EQ(g.recordLineNo, 6);
}

TEST(ComputerTurn, ClosedOutPasses) {
    GameState g = aitest::makeTurn({{{19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {6, -14}}, 6, 5, 1});
    ScriptedRandom random({});
    // A single pass ends the whole turn; there is no second "0" for the other die.
    EXPECT_EQ(playTurn(g, random), (std::vector<std::string>{"0"}));
    EXPECT_EQ(g.recordLineNo, 2);
    EXPECT_EQ(g.computerBar, 1);
}

TEST(ComputerTurn, EnteringThenNoMoveLeft) {
    // 6-5 with one checker on the bar: only 5 enters (on 20); every 6 is blocked afterwards.
    GameState g =
        aitest::makeTurn({{{19, 2}, {14, 2}, {13, 2}, {12, 2}, {11, 2}, {10, 2}, {9, 2}, {6, -14}}, 6, 5, 1});
    ScriptedRandom random({});
    // Entering on 20 uses the 5 (25 - 20), so both dice become 6. From 20 the 6 lands on the
    // closed 14, and the checkers on 6 cannot bear off while one stands outside.
    EXPECT_EQ(playTurn(g, random), (std::vector<std::string>{"2520", "0"}));
    EXPECT_EQ(g.board[20], -1);
    EXPECT_EQ(g.gameRecord[3], "bar - 20");
    EXPECT_EQ(g.recordLineNo, 3);
}

}  // namespace
}  // namespace vemo
