// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's two filters on the generated list: the same-point rule (a lone
// move of one die and a move of the other die from the same point) and the
// single-die rule (only one die playable now: keep the moves after which the
// same checker can also play the other die).
#include <gtest/gtest.h>

#include "ai/candidates.h"
#include "computer_position.h"
#include "model/features.h"

namespace vemo {
namespace {

using aitest::Position;
using List = std::vector<std::string>;

constexpr int kNewGameHomeCount = 5;

struct FilterCase {
    const char* name;
    Position position;
    List generated;  // after generation and the two-candidate rule
    List filtered;
    int homeCount;
};

std::string testName(const char* name) {
    std::string out;
    for (char ch : std::string(name)) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return out;
}

// Generation as the turn runs it, with the counters of the position computed.
GameState generated(const Position& p) {
    GameState g = aitest::makeTurn(p);
    computeCounters(g);
    generateCandidates(g);
    return g;
}

const FilterCase kSamePointCases[] = {
    // 13/7 is the only 6; 13/10 would leave 13/4 blocked: removed, and the last
    // entry takes its place.
    {"blocked continuation removed, last fills the gap",
     {{{13, -1}, {11, -1}, {10, -1}, {1, -12}, {5, 2}, {4, 2}}, 6, 3},
     {"1307w1", "1310w2", "1108w2", "1007w2"},
     {"1307w1", "1007w2", "1108w2"},
     12},
    {"two checkers on the point: kept",
     {{{13, -2}, {11, -1}, {10, -1}, {1, -11}, {5, 2}, {4, 2}}, 6, 3},
     {"1307w1", "1310w2", "1108w2", "1007w2"},
     {"1307w1", "1310w2", "1108w2", "1007w2"},
     11},
    // The last outside checker on 8 with one home checker short: the rule keeps all.
    {"last checker outside with homeCount 14: nothing",
     {{{8, -1}, {6, -14}}, 6, 3},
     {"0802w1", "0805w2", "0603w2"},
     {"0802w1", "0805w2", "0603w2"},
     14},
    {"checker goes home with both dice: kept",
     {{{8, -1}, {4, -14}}, 6, 3},
     {"0802w1", "0805w2", "0401w2"},
     {"0802w1", "0805w2", "0401w2"},
     15},
    {"not everyone home afterwards: removed",
     {{{24, -1}, {18, 2}, {21, 2}, {8, -1}, {4, -13}}, 6, 3},
     {"0802w1", "0805w2", "0401w2"},
     {"0802w1", "0401w2"},
     14},
    // Bearing off 2-5: the single on 5 bears off with the 5; 5/3 with the 2
    // would leave it while the 1-point is blocked: removed.
    {"top home single bears off, small die removed",
     {{{6, -14}, {5, -1}, {1, 2}}, 2, 5},
     {"0604w1", "0503w1", "0530w2"},
     {"0604w1", "0530w2"},
     15},
    {"same with the dice exchanged",
     {{{6, -14}, {5, -1}, {1, 2}}, 5, 2},
     {"0604w2", "0530w1", "0503w2"},
     {"0604w2", "0530w1"},
     15},
    {"a double has one tag only",
     {{{13, -2}, {8, -1}, {6, -12}}, 3, 3},
     {"1310w1", "0805w1", "0603w1"},
     {"1310w1", "0805w1", "0603w1"},
     kNewGameHomeCount},
};

class SamePointRule : public testing::TestWithParam<FilterCase> {};

TEST_P(SamePointRule, FiltersTheList) {
    const FilterCase& c = GetParam();
    GameState g = generated(c.position);
    ASSERT_EQ(aitest::candidateList(g), c.generated);
    applySamePointRule(g);
    EXPECT_EQ(aitest::candidateList(g), c.filtered);
    EXPECT_TRUE(aitest::entriesPastCountEmpty(g));
    EXPECT_EQ(g.homeCount, c.homeCount);
}

INSTANTIATE_TEST_SUITE_P(Positions, SamePointRule, testing::ValuesIn(kSamePointCases),
                         [](const auto& test) { return testName(test.param.name); });

TEST(SamePointRule, ReadsTheFeaturesAsTheyStand) {
    // The bear-off case above with a stale top home single: the first branch
    // does not apply, everyone is home, so nothing is removed.
    GameState g = generated({{{6, -14}, {5, -1}, {1, 2}}, 2, 5});
    g.computerTopHomeSingle = 4;
    applySamePointRule(g);
    EXPECT_EQ(aitest::candidateList(g), (List{"0604w1", "0503w1", "0530w2"}));
}

TEST(SamePointRule, NeedsThreeCandidates) {
    // The first case cut down to its first two entries: the lone 6 and the 3 of
    // the same checker stay together.
    GameState g = generated({{{13, -1}, {11, -1}, {10, -1}, {1, -12}, {5, 2}, {4, 2}}, 6, 3});
    g.candidates[3].clear();
    g.candidates[4].clear();
    g.candidateCount = 2;
    applySamePointRule(g);
    EXPECT_EQ(aitest::candidateList(g), (List{"1307w1", "1310w2"}));
}

const FilterCase kSingleDieCases[] = {
    // 6-1 with every 1 blocked: 17/11 could not go on to 10.
    {"only the 6 plays now",
     {{{24, -1}, {17, -1}, {11, -1}, {4, -12}, {23, 2}, {16, 2}, {10, 2}, {3, 2}}, 6, 1},
     {"2418w1", "1711w1", "1105w1"},
     {"2418w1", "1105w1"},
     12},
    {"every move goes on: all kept",
     {{{24, -1}, {11, -1}, {4, -13}, {23, 2}, {10, 2}, {3, 2}}, 6, 1},
     {"2418w1", "1105w1"},
     {"2418w1", "1105w1"},
     13},
    // 4-2 all home: 6/2 then bears off with the 2 (U = 0); 5/1 cannot, checkers stay above.
    {"bears off exactly with both dice",
     {{{6, -8}, {5, -7}, {4, 2}, {3, 2}}, 4, 2},
     {"0602w1", "0501w1"},
     {"0602w1"},
     kNewGameHomeCount},
    // A bearing-off move is never marked; with no mark at all nothing is deleted.
    {"no mark, nothing deleted",
     {{{6, -1}, {3, -14}, {4, 2}, {1, 2}}, 3, 2},
     {"0603w1", "0330w1"},
     {"0603w1", "0330w1"},
     15},
    {"both dice playable: rule off",
     {{{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}}, 6, 5},
     {"2418w1", "1307w1", "1308w2", "0802w1", "0803w2"},
     {"2418w1", "1307w1", "1308w2", "0802w1", "0803w2"},
     5},
};

class SingleDieRule : public testing::TestWithParam<FilterCase> {};

TEST_P(SingleDieRule, KeepsTheMovesThatLetTheOtherDiePlay) {
    const FilterCase& c = GetParam();
    GameState g = generated(c.position);
    ASSERT_EQ(aitest::candidateList(g), c.generated);
    applySingleDieRule(g);
    EXPECT_EQ(aitest::candidateList(g), c.filtered);
    EXPECT_TRUE(aitest::entriesPastCountEmpty(g));
    EXPECT_EQ(g.homeCount, c.homeCount);  // the rule counts for itself, homeCount stays
    for (bool mark : g.keepMarks) EXPECT_FALSE(mark);
}

INSTANTIATE_TEST_SUITE_P(Positions, SingleDieRule, testing::ValuesIn(kSingleDieCases),
                         [](const auto& test) { return testName(test.param.name); });

TEST(SingleDieRule, OnlyOnTheFirstPartialMoveOfANormalRoll) {
    const Position only6{{{24, -1}, {17, -1}, {11, -1}, {4, -12}, {23, 2}, {16, 2}, {10, 2}, {3, 2}}, 6, 1};
    GameState second = generated(only6);
    second.moveNumber = 2;
    applySingleDieRule(second);
    EXPECT_EQ(second.candidateCount, 3);

    GameState double6 = generated(only6);
    double6.movesInTurn = 4;
    applySingleDieRule(double6);
    EXPECT_EQ(double6.candidateCount, 3);
}

}  // namespace
}  // namespace vemo
