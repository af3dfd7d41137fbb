// SPDX-License-Identifier: GPL-3.0-or-later
// The reply book: recognising the human's opening and the computer's reply for
// each of its 21 rolls, standard or from the opening's own row.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ai/book.h"
#include "book_play.h"
#include "model/board.h"

namespace vemo {
namespace {

using Moves = std::vector<std::string>;

// Yields the 21 rolls higher die first: 15 with unequal dice plus 6 doubles.
std::vector<std::pair<int, int>> allRolls() {
    std::vector<std::pair<int, int>> rolls;
    for (int high = 1; high <= 6; ++high)
        for (int low = 1; low <= high; ++low) rolls.push_back({high, low});
    return rolls;
}

TEST(ReplyBookTables, EveryRowIsWellFormed) {
    std::vector<RollReply> parsed;
    ASSERT_TRUE(parseReplies(standardReplies(), parsed));
    std::set<std::pair<int, int>> standardRolls;
    for (const auto& r : parsed) standardRolls.insert({r.high, r.low});
    EXPECT_EQ(parsed.size(), 21u);
    EXPECT_EQ(standardRolls.size(), 21u) << "every roll has exactly one standard reply";

    auto openings = replyOpenings();
    ASSERT_EQ(openings.size(), 33u);
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const auto& o = openings[i];
        SCOPED_TRACE("opening " + std::to_string(o.number));
        // Row i holds opening i + 1. Other tests rely on this when they take replyOpenings()[6]
        // for opening 7.
        EXPECT_EQ(o.number, static_cast<int>(i) + 1);
        EXPECT_TRUE(o.module == 1 || o.module == 2);
        // parsed is reused for each row, so this counts on parseReplies dropping the previous
        // contents; leftovers would show up below as rolls listed twice.
        ASSERT_TRUE(parseReplies(o.replies, parsed));
        std::set<std::pair<int, int>> rolls;
        for (const auto& r : parsed) EXPECT_TRUE(rolls.insert({r.high, r.low}).second) << "roll listed twice";
    }
}

// The human's opening rolls listed for a row reach its position: one checker
// moved by the sum, or two checkers by one die each.
TEST(ReplyBookTables, OpeningRollsReachThePosition) {
    for (const auto& o : replyOpenings()) {
        SCOPED_TRACE("opening " + std::to_string(o.number));
        std::string rolls = o.openingRolls;
        // Each roll takes three characters and two more separate it from the next, so the dice
        // digits sit at pos and pos + 2.
        for (std::size_t pos = 0; pos < rolls.size(); pos += 5) {
            int high = rolls[pos] - '0', low = rolls[pos + 2] - '0';
            ASSERT_NE(high, low);
            // A zero second from-point marks an opening made with one checker, which moves by both
            // dice: 12 to 19 is 7 points and so fits only rolls that add up to 7.
            if (o.from[1] == 0) {
                EXPECT_EQ(o.to[0] - o.from[0], high + low);
            } else {
                // A multiset ignores which checker used which die. For 12/18 17/18 the distances
                // are 6 and 1, which match a roll of 6-1.
                std::multiset<int> moved = {o.to[0] - o.from[0], o.to[1] - o.from[1]};
                EXPECT_EQ(moved, (std::multiset<int>{high, low}));
            }
        }
    }
}

TEST(ReplyBookRecognition, EachOpeningIsRecognisedAsItsRow) {
    std::set<Board> seen;
    for (const auto& o : replyOpenings()) {
        Board b = openingPosition(o);
        // Recognition sees only the board, so two rows with the same position could not be told
        // apart.
        EXPECT_TRUE(seen.insert(b).second) << "opening " << o.number << " repeats another position";
        EXPECT_EQ(recognizeOpening(b), o.number);
        int humanCheckers = 0;
        // Human checkers count as positive numbers and the computer's as negative. Taking a
        // checker from an empty point would leave -1 there, which is not summed, while the target
        // still gains one, making 16.
        for (int p = 1; p <= 24; ++p) humanCheckers += b[p] > 0 ? b[p] : 0;
        EXPECT_EQ(humanCheckers, 15) << "opening " << o.number << " moves a checker that is not there";
    }
}

TEST(ReplyBookRecognition, OtherBoardsAreNotRecognised) {
    Board start{};
    setStartPosition(start);
    EXPECT_EQ(recognizeOpening(start), 0);

    Board sixFiveSplit = start;  // 6-5 played 12/18, 12/17
    sixFiveSplit[12] -= 2;
    sixFiveSplit[18] += 1;
    sixFiveSplit[17] += 1;
    EXPECT_EQ(recognizeOpening(sixFiveSplit), 0);

    Board computerMoved = openingPosition(replyOpenings()[6]);  // the computer's checkers differ
    // Adding 1 takes a computer checker off 13 and subtracting 1 puts one on 7. The human's
    // checkers still fit opening 7, so the match must cover both sides.
    computerMoved[13] += 1;
    computerMoved[7] -= 1;
    EXPECT_EQ(recognizeOpening(computerMoved), 0);
}

// Every reply of every opening is a legal play of the whole roll.
TEST(ReplyBookReplies, EveryReplyIsLegalInItsPosition) {
    for (const auto& o : replyOpenings())
        for (auto [high, low] : allRolls()) {
            Board b = openingPosition(o);
            Moves reply = replyFor(o.number, high, low);
            ASSERT_EQ(reply.size(), high == low ? 4u : 2u) << "opening " << o.number;
            EXPECT_EQ(booktest::playBookMoves(b, reply, high, low), "")
                << "opening " << o.number << ", roll " << high << "-" << low;
        }
}

// The check above has teeth: the standard 6-6 runs into the 18 point that the
// human's 6-1 made, which is why that opening's row replaces it.
TEST(ReplyBookReplies, TheStandardSixSixIsBlockedAfterTheHumansSixOne) {
    Board b = openingPosition(replyOpenings()[6]);
    // The first two moves use two sixes legally; the third stops at 18, which holds two human
    // checkers, and returns a reason instead of an empty text.
    EXPECT_NE(booktest::playBookMoves(b, {"1307", "1307", "2418", "2418"}, 6, 6), "");
}

struct ReplyCase {
    int opening, die1, die2;
    Moves expected;
};

// Standard replies, each row's own replies, and dice in either order.
const ReplyCase kReplyCases[] = {
    {7, 6, 6, {"1307", "1307", "1307", "1307"}},  // 6-1 made the 18 point: no 24/18
    {7, 5, 6, {"1308", "1307"}},
    {7, 2, 1, {"1311", "2423"}},                  // standard
    {1, 3, 3, {"0805", "0805", "0603", "0603"}},  // standard double
    {1, 5, 5, {"0601", "0601", "0803", "0803"}},
    {1, 3, 6, {"2418", "1310"}},
    {4, 1, 4, {"1309", "0908"}},  // the 23 point is made: no 24/23
    {8, 1, 2, {"1311", "1110"}},
    {12, 2, 2, {"2422", "2220", "2422", "2220"}},
    {16, 1, 1, {"0807", "0706", "0605", "0605"}},
    {18, 1, 1, {"0605", "0605", "0605", "0504"}},
    {24, 2, 2, {"2422", "2422", "2220", "2220"}},
    {24, 6, 6, {"1307", "1307", "2418", "2418"}},  // standard
    {26, 2, 2, {"2422", "2220", "2018", "1816"}},
    {26, 4, 4, {"2420", "2016", "0804", "0804"}},
    {33, 2, 1, {"0605", "1311"}},
    {33, 5, 2, {"1308", "1311"}},  // standard
    {30, 2, 6, {"2418", "1816"}},
};

TEST(ReplyBookReplies, StandardAndOwnReplies) {
    // The order of the moves counts: in opening 26, a 2-2 takes one checker from 24 over 22, 20
    // and 18 to 16, each move starting where the last one ended.
    for (const auto& c : kReplyCases)
        EXPECT_EQ(replyFor(c.opening, c.die1, c.die2), c.expected)
            << "opening " << c.opening << ", roll " << c.die1 << "-" << c.die2;
}

TEST(ReplyBookReplies, UnknownOpeningOrRollHasNoReply) {
    // 0 is what recognizeOpening gives for an unknown board, and 34 is one past the last row.
    EXPECT_TRUE(replyFor(0, 6, 5).empty());
    EXPECT_TRUE(replyFor(34, 6, 5).empty());
    EXPECT_TRUE(replyFor(5, 0, 0).empty());
    EXPECT_TRUE(replyFor(5, 7, 1).empty());
}

TEST(ReplyBook, FillsTheEntriesForTheRoll) {
    GameState g;
    g.board = openingPosition(replyOpenings()[6]);  // 6-1: 12/18 17/18
    g.die1 = 6;
    g.die2 = 6;
    replyBook(g);
    EXPECT_EQ(g.bookMoves, (std::array<std::string, 5>{"", "1307", "1307", "1307", "1307"}));

    GameState h;
    h.board = openingPosition(replyOpenings()[20]);  // 12/19
    h.die1 = 1;
    h.die2 = 2;
    h.bookMoves[3] = "keep";
    replyBook(h);
    // A roll with unequal dice writes entries 1 and 2 and does not clear entry 3, so whatever
    // stood there before remains.
    EXPECT_EQ(h.bookMoves, (std::array<std::string, 5>{"", "0605", "1311", "keep", ""}));
}

TEST(ReplyBook, AnUnrecognisedOpeningLeavesTheEntriesAlone) {
    GameState g;
    setStartPosition(g.board);
    g.board[12] -= 2;  // 6-5 played 12/18, 12/17
    g.board[18] += 1;
    g.board[17] += 1;
    // 6-6 has a standard reply, so leaving the entries alone must come from the board and not from
    // the roll.
    g.die1 = 6;
    g.die2 = 6;
    g.bookMoves[1] = "old";
    replyBook(g);
    EXPECT_EQ(g.bookMoves, (std::array<std::string, 5>{"", "old", "", "", ""}));
}

TEST(ReplyBookTables, MalformedRepliesAreRejected) {
    std::vector<RollReply> out;
    // A reply text is a list of rolls parted by semicolons, each with a colon and then its
    // four-digit moves: two for unequal dice, four for a double.
    EXPECT_TRUE(parseReplies("6-5: 2418 1813; 1-1: 0807 0807 0605 0605", out));
    EXPECT_EQ(out.size(), 2u);
    EXPECT_FALSE(parseReplies("6-6: 1307 1307", out)) << "a double needs four moves";
    EXPECT_FALSE(parseReplies("6-5: 2418", out));
    EXPECT_FALSE(parseReplies("5-6: 2418 1813", out)) << "higher die first";
    EXPECT_FALSE(parseReplies("6-5: 2418 18a3", out));
    EXPECT_FALSE(parseReplies("6-5 2418 1813", out));
}

}  // namespace
}  // namespace vemo
