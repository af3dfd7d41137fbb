// SPDX-License-Identifier: GPL-3.0-or-later
// The first-move book: the computer's opening move for each opening roll, the
// draw INT(100 x) + 1 and the boundaries between its options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/book.h"
#include "book_play.h"
#include "model/board.h"

namespace vemo {
namespace {

using Moves = std::vector<std::string>;

// r is the draw from 1 to 100, and expected lists the moves in the order the book returns them. A
// roll with a single option, such as 6-5 or 3-1, needs no draw, so its r is arbitrary.
struct FirstMoveCase {
    int high, low, r;
    Moves expected;
};

// Every roll, and for every drawn roll both sides of each boundary.
const FirstMoveCase kFirstMoveCases[] = {
    {6, 5, 1, {"2418", "1813"}},   {6, 4, 90, {"2418", "1814"}},  {6, 4, 91, {"2418", "1309"}},
    {6, 3, 50, {"2418", "1310"}},  {6, 3, 51, {"2418", "1815"}},  {6, 2, 65, {"2418", "1311"}},
    {6, 2, 66, {"1307", "0705"}},  {6, 1, 100, {"1307", "0807"}}, {5, 4, 70, {"1308", "1309"}},
    {5, 4, 71, {"1308", "2420"}},  {5, 3, 55, {"1308", "1310"}},  {5, 3, 56, {"0803", "0603"}},
    {5, 2, 1, {"1308", "1311"}},   {5, 1, 1, {"1308", "2423"}},   {5, 1, 45, {"1308", "2423"}},
    {5, 1, 46, {"1308", "0605"}},  {5, 1, 95, {"1308", "0605"}},  {5, 1, 96, {"2423", "2318"}},
    {5, 1, 100, {"2423", "2318"}}, {4, 3, 40, {"1309", "1310"}},  {4, 3, 41, {"2420", "1310"}},
    {4, 2, 50, {"0804", "0604"}},  {4, 1, 85, {"2423", "1309"}},  {4, 1, 86, {"1309", "0605"}},
    {3, 2, 85, {"1310", "1311"}},  {3, 2, 86, {"2421", "1311"}},  {3, 1, 50, {"0805", "0605"}},
    {2, 1, 60, {"1311", "0605"}},  {2, 1, 61, {"1311", "2423"}},
};

TEST(FirstMoveBook, EachRollAndDrawBoundary) {
    for (const auto& c : kFirstMoveCases) {
        SCOPED_TRACE(std::to_string(c.high) + "-" + std::to_string(c.low) + " r=" + std::to_string(c.r));
        // The vectors are compared in order as well as content: for 5-1 with r = 96, 24 to 23 has
        // to come before 23 to 18, because the same checker makes both moves.
        EXPECT_EQ(firstMoveFor(c.high, c.low, c.r), c.expected);
        EXPECT_EQ(firstMoveFor(c.low, c.high, c.r), c.expected) << "the order of the dice does not matter";
    }
}

TEST(FirstMoveBook, OnlyTheRollsWithAChoiceDraw) {
    // Pairs are written higher die first, matching the loops below. Those visit all 15 rolls with
    // unequal dice, so the five missing here (6-5, 6-1, 5-2, 4-2, 3-1) are checked to need no
    // draw.
    const std::vector<std::pair<int, int>> drawn = {{6, 4}, {6, 3}, {6, 2}, {5, 4}, {5, 3},
                                                    {5, 1}, {4, 3}, {4, 1}, {3, 2}, {2, 1}};
    for (int high = 2; high <= 6; ++high)
        for (int low = 1; low < high; ++low) {
            bool expected = false;
            for (auto [h, l] : drawn) expected = expected || (h == high && l == low);
            EXPECT_EQ(firstMoveDraws(high, low), expected) << high << "-" << low;
        }
    EXPECT_FALSE(firstMoveDraws(3, 3)) << "a double is not in the book";
}

// x is the number the random source delivers. For example 0.449 gives INT(44.9) + 1 = 45, the last
// draw for the first 5-1 option, and 0.451 gives 46, the first for the second.
struct DrawCase {
    int die1, die2;
    double x;
    int expectedDraw;
    Moves expected;
};

// r = INT(100 x) + 1 with x in [0, 1): 1..100.
const DrawCase kDrawCases[] = {
    {5, 1, 0.0, 1, {"1308", "2423"}},    {5, 1, 0.449, 45, {"1308", "2423"}},
    {5, 1, 0.451, 46, {"1308", "0605"}}, {1, 5, 0.949, 95, {"1308", "0605"}},
    {5, 1, 0.951, 96, {"2423", "2318"}}, {5, 1, 0.9999999, 100, {"2423", "2318"}},
    {4, 6, 0.899, 90, {"2418", "1814"}}, {6, 4, 0.9, 91, {"2418", "1309"}},
};

TEST(FirstMoveBook, DrawsIntoBookDrawAndFillsTwoEntries) {
    for (const auto& c : kDrawCases) {
        SCOPED_TRACE("x=" + std::to_string(c.x));
        GameState g;
        g.die1 = c.die1;
        g.die2 = c.die2;
        g.bookMoves[3] = "keep";
        g.bookMoves[4] = "keep";
        // The second value is a spare, so the check for one used number is not met merely because
        // the script ran out.
        ScriptedRandom random({c.x, 0.5});
        firstMoveBook(g, random);
        EXPECT_EQ(random.used(), 1u);
        EXPECT_EQ(g.bookDraw, c.expectedDraw);
        EXPECT_EQ(g.bookMoves[1], c.expected[0]);
        EXPECT_EQ(g.bookMoves[2], c.expected[1]);
        EXPECT_EQ(g.bookMoves[3], "keep") << "only entries 1 and 2 are written";
        EXPECT_EQ(g.bookMoves[4], "keep");
    }
}

TEST(FirstMoveBook, ARollWithoutChoiceDrawsNothing) {
    GameState g;
    g.die1 = 1;
    g.die2 = 6;
    // x = 0.0 would produce draw 1, so finding 77 afterwards shows that bookDraw was left
    // untouched.
    g.bookDraw = 77;
    ScriptedRandom random({0.0});
    firstMoveBook(g, random);
    EXPECT_EQ(random.used(), 0u);
    EXPECT_EQ(g.bookDraw, 77);
    EXPECT_EQ(g.bookMoves[1], "1307");
    EXPECT_EQ(g.bookMoves[2], "0807");
}

TEST(FirstMoveBook, NoOpeningRollLeavesTheEntriesAlone) {
    // A double, a die of 0 and a die above 6: none is an opening roll, and no random number may be
    // spent on them.
    for (auto [d1, d2] : std::vector<std::pair<int, int>>{{4, 4}, {0, 3}, {7, 1}}) {
        GameState g;
        ScriptedRandom random({0.3});
        g.die1 = d1;
        g.die2 = d2;
        firstMoveBook(g, random);
        EXPECT_EQ(g.bookMoves[1], "");
        EXPECT_EQ(g.bookMoves[2], "");
        EXPECT_EQ(random.used(), 0u);
    }
}

// Every option of the book plays both dice legally from the start position.
TEST(FirstMoveBook, EveryOptionIsLegalFromTheStart) {
    for (const auto& row : firstMoveRows()) {
        int high = row.roll[0] - '0', low = row.roll[2] - '0';
        for (const auto& option : row.options) {
            // A slot without moves holds a null pointer and has to be skipped before a string is
            // built from it.
            if (option.moves == nullptr) continue;
            Board b{};
            setStartPosition(b);
            std::string text = option.moves;
            // The option text holds two four-digit moves with one separator at index 4, so "2423
            // 2318" splits into 24 to 23 and 23 to 18. An empty result means both dice were used.
            EXPECT_EQ(booktest::playBookMoves(b, {text.substr(0, 4), text.substr(5)}, high, low), "")
                << row.roll << ": " << text;
        }
    }
}

}  // namespace
}  // namespace vemo
