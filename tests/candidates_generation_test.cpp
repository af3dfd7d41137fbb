// SPDX-License-Identifier: GPL-3.0-or-later
// Candidate generation and the two-candidate rule, as a table of positions with
// the expected list in order (bar entries, then points 24 down to 1, "w1"
// before "w2") and the homeCount the generation leaves.
#include <gtest/gtest.h>

#include "ai/candidates.h"
#include "computer_position.h"

namespace vemo {
namespace {

using aitest::Position;

constexpr int kUntouched = -1;  // homeCount before generation; stays when no step writes it

struct GenerationCase {
    const char* name;
    Position position;
    std::vector<std::string> expected;
    int homeCount;
};

const Position kStart65{{{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}}, 6, 5};
const Position kStart56{{{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}}, 5, 6};
const Position kStart44{{{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}}, 4, 4};

const GenerationCase kGenerationCases[] = {
    // The opening position: 24/19 and 6/1 land on human points; 6 cannot bear off yet.
    {"start 6-5", kStart65, {"2418w1", "1307w1", "1308w2", "0802w1", "0803w2"}, 5},
    {"start 5-6 keeps the tags of the dice", kStart56, {"2418w2", "1308w1", "1307w2", "0803w1", "0802w2"}, 5},
    {"double uses only w1", kStart44, {"2420w1", "1309w1", "0804w1", "0602w1"}, kUntouched},
    // Bar entries only while a checker is on the bar.
    {"bar, both entry points closed", {{{19, 2}, {20, 2}, {6, -14}}, 6, 5, 1}, {}, kUntouched},
    {"two on the bar, both enter", {{{6, -13}}, 6, 5, 2}, {"2519w1", "2520w2"}, kUntouched},
    {"bar, one entry closed", {{{19, 2}, {6, -14}}, 6, 5, 1}, {"2520w2"}, kUntouched},
    {"bar with a double", {{{6, -14}}, 3, 3, 1}, {"2522w1"}, kUntouched},
    // A single human checker is hit like any open point; two block.
    {"hit on a blot", {{{13, -2}, {9, 1}, {6, -13}}, 4, 3}, {"1309w1", "1310w2", "0602w1", "0603w2"}, kUntouched},
    {"two human checkers block", {{{13, -2}, {9, 2}, {6, -13}}, 4, 3}, {"1310w2", "0602w1", "0603w2"}, kUntouched},
    // Bearing off: exact die, or a larger die from the highest point only.
    {"bear off 6-4 from 5 and 2", {{{5, -8}, {2, -7}}, 6, 4}, {"0530w1", "0501w2"}, 15},
    {"larger dice both bear off the highest", {{{4, -2}, {3, -13}}, 6, 5}, {"0430w1", "0430w2"}, 15},
    {"no bearing off with a checker outside", {{{7, -1}, {3, -14}}, 6, 5}, {"0701w1", "0702w2"}, 15},
    // Two candidates of one checker: keep the larger die when the checker
    // cannot go on with the other.
    {"same checker blocked, larger kept", {{{20, -1}, {1, -14}, {11, 2}}, 6, 3}, {"2014w1"}, 14},
    {"same checker blocked, larger is die2", {{{20, -1}, {1, -14}, {11, 2}}, 3, 6}, {"2014w2"}, 14},
    {"same checker free, both stay", {{{20, -1}, {1, -14}, {11, 1}}, 6, 3}, {"2014w1", "2017w2"}, 14},
    {"last outside checker, one short of home",
     {{{20, -1}, {14, 2}, {18, 2}, {7, -1}, {1, -13}}, 6, 2},
     {"0701w1"},
     14},
    // The rearmost checker on 9 with 5-3: the smaller die first keeps the 5 for point 5.
    {"rearmost plays the smaller die first", {{{9, -1}, {5, -14}, {1, 2}, {2, 2}}, 5, 3}, {"0906w2"}, 14},
    {"rearmost, dice exchanged", {{{9, -1}, {5, -14}, {1, 2}, {2, 2}}, 3, 5}, {"0906w1"}, 14},
    {"rearmost, point 3 taken: larger kept", {{{9, -1}, {5, -13}, {3, -1}, {1, 2}, {2, 2}}, 5, 3}, {"0904w1"}, 14},
    // Two bar entries with one checker on the bar, point 14 (25 - 11) closed:
    // which die can the board play after entering?
    {"bar pair, neither die plays on", {{{8, -14}, {14, 2}, {2, 2}, {3, 2}}, 6, 5, 1}, {"2519w1"}, kUntouched},
    {"bar pair, neither, larger is die2", {{{8, -14}, {14, 2}, {2, 2}, {3, 2}}, 5, 6, 1}, {"2519w2"}, kUntouched},
    {"bar pair, only die1 plays on", {{{8, -14}, {14, 2}, {3, 2}}, 6, 5, 1}, {"2520w2"}, kUntouched},
    {"bar pair, only die2 plays on", {{{8, -14}, {14, 2}, {2, 2}}, 6, 5, 1}, {"2519w1"}, kUntouched},
    {"bar pair, both play on", {{{8, -14}, {14, 2}}, 6, 5, 1}, {"2519w1", "2520w2"}, kUntouched},
    {"bar pair, point 14 open", {{{8, -14}, {14, 1}, {2, 2}, {3, 2}}, 6, 5, 1}, {"2519w1", "2520w2"}, kUntouched},
};

class Generation : public testing::TestWithParam<GenerationCase> {};

TEST_P(Generation, ListsTheMovesInOrder) {
    const GenerationCase& c = GetParam();
    GameState g = aitest::makeTurn(c.position);
    g.homeCount = kUntouched;
    generateCandidates(g);
    EXPECT_EQ(aitest::candidateList(g), c.expected);
    EXPECT_TRUE(aitest::entriesPastCountEmpty(g));
    EXPECT_EQ(g.homeCount, c.homeCount);
}

INSTANTIATE_TEST_SUITE_P(Positions, Generation, testing::ValuesIn(kGenerationCases), [](const auto& test) {
    std::string name;
    for (char ch : std::string(test.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

TEST(Generation, SecondPartialMoveUsesTheDieLeft) {
    // After 6 of a 6-2 was played with "w1" both dice and both tags hold 2.
    GameState g = aitest::makeTurn({{{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}}, 2, 2});
    g.candidateDice = {0, 2, 2};
    g.movesInTurn = 2;
    g.moveNumber = 2;
    generateCandidates(g);
    EXPECT_EQ(aitest::candidateList(g), (std::vector<std::string>{"2422w1", "1311w1", "0806w1", "0604w1"}));
}

TEST(Generation, NoDieNoMove) {
    // At the end of a turn the dice are 0: nothing may be listed from a point to itself.
    GameState g = aitest::makeTurn({{{13, -15}}, 0, 0});
    generateCandidates(g);
    EXPECT_EQ(g.candidateCount, 0);
}

TEST(ClearCandidates, EmptiesEveryEntry) {
    GameState g = aitest::makeTurn(kStart65);
    generateCandidates(g);
    ASSERT_EQ(g.candidateCount, 5);
    clearCandidates(g);
    EXPECT_EQ(g.candidateCount, 0);
    for (const auto& c : g.candidates) EXPECT_TRUE(c.empty());
}

}  // namespace
}  // namespace vemo
