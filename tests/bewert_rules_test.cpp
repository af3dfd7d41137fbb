// SPDX-License-Identifier: GPL-3.0-or-later
// BEWERT through evaluateBewert on hand-built positions: the score, which rules
// applied, and what each of them changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "eval/context.h"
#include "eval/modules.h"
#include "model/board.h"
#include "rule_module_harness.h"

namespace vemo {
namespace {

using Result = ruletest::Changes;

class Bewert : public ::testing::Test {
protected:
    GameState g;

    Bewert() {
        g.board.fill(0);
        g.candidateIndex = 3;
        g.humanPips = g.computerPips = 167;
    }

    void startPosition() {
        setStartPosition(g.board);
        g.computerBoardPips = 167;
    }
    // Places n checkers on p: n > 0 human, n < 0 computer.
    void put(int p, int n) { g.board[p] = n; }
    // The dice as the context holds them for partial move m.
    void roll(int d1, int d2, int m = 1) {
        g.die1 = d1;
        g.die2 = d2;
        g.movesInTurn = d1 == d2 ? 4 : 2;
        g.moveNumber = m;
    }
    // The die left for the last partial move of a non-double (both dice hold it).
    void lastMove(int die) {
        roll(die, die, 2);
        g.movesInTurn = 2;
    }

    Result play(int from, int to, int before = 0) {
        g.fromPoint = from;
        g.toPoint = to;
        return ruletest::runWithChanges(g, evaluateBewert, before);
    }
};

// --- the start position, the whole sequence ----------------------------------

struct WorkedCase {
    int d1, d2, from, to;
    std::vector<int> rules;
    int score;
};

TEST_F(Bewert, StartPositionFirstPartialMove) {
    const std::vector<WorkedCase> cases = {
        {6, 5, 24, 18, {2, 97, 99}, 6},
        {6, 5, 13, 8, {29, 144}, 0},
        {6, 5, 13, 7, {2, 13, 14, 24, 25, 35, 52, 60, 80}, 6},
        {6, 5, 8, 3, {60, 159, 201}, -5},
        {3, 1, 8, 7, {14, 25, 52, 55, 60, 201}, -6},
        {3, 1, 8, 5, {13, 24, 51, 135, 201}, 6},
        {3, 1, 6, 5, {20, 51, 135, 322}, 16},
        {6, 4, 8, 2, {2, 201}, 2},
        {4, 4, 24, 20, {22, 97, 100, 325}, 7},
        {4, 4, 13, 9, {25, 52}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d1 << "-" << c.d2 << " " << c.from << "->" << c.to);
        g = GameState{};
        g.candidateIndex = 3;
        startPosition();
        roll(c.d1, c.d2);
        const Result r = play(c.from, c.to);
        EXPECT_EQ(r.rules, c.rules);
        EXPECT_EQ(r.score, c.score);
    }
}

TEST_F(Bewert, LeavesTheBoardAndOtherScoresAlone) {
    startPosition();
    roll(6, 5);
    const Board before = g.board;
    g.scores[2] = 11;
    g.scores[4] = -7;
    play(13, 7);
    EXPECT_EQ(g.board, before);
    EXPECT_EQ(g.scores[2], 11);
    EXPECT_EQ(g.scores[4], -7);
}

TEST_F(Bewert, NoTraceSinkGivesTheSameScore) {
    startPosition();
    roll(3, 1);
    const int traced = play(6, 5).score;
    g.scores[g.candidateIndex] = 0;
    EvaluationContext ctx{g, nullptr};
    evaluateBewert(ctx);
    EXPECT_EQ(g.scores[g.candidateIndex], traced);
}

// --- combination: set-to rules and plain additions -------------------------------

TEST_F(Bewert, Rule7SetsEighteenWhateverCameBefore) {
    // The human has borne off ten; the computer runs its last checker from 19.
    put(19, -1);
    put(13, -2);
    put(6, -5);
    put(5, -4);
    put(4, -3);
    put(22, 3);
    put(23, 2);
    g.humanOff = 10;
    roll(6, 3);
    for (int driver : {0, 21}) {
        SCOPED_TRACE(driver);
        const Result r = play(19, 13, driver);
        EXPECT_TRUE(r.fired(2));  // f - t = 6 added first, then discarded
        EXPECT_EQ(r.after.at(7), 18);
        EXPECT_EQ(r.score, 18 + r.changesAfter(7));
    }
    EXPECT_EQ(play(19, 13, 0).score, play(19, 13, 21).score);

    g.humanOff = 9;
    const Result r = play(19, 13, 21);
    EXPECT_FALSE(r.fired(7));
    EXPECT_EQ(r.score, 21 + r.changesAfter(0));
}

TEST_F(Bewert, Rule323SetsMinusNine) {
    // A 6 left from the midpoint to an empty bar point while a lone checker sits on 11.
    put(13, -3);
    put(11, -1);
    put(6, -5);
    put(8, -3);
    put(24, -3);
    put(3, 2);  // the only human point among 1..6
    put(19, 5);
    put(12, 6);
    lastMove(6);
    const Result r = play(13, 7, 21);
    EXPECT_EQ(r.after.at(323), -9);
    EXPECT_EQ(r.score, -9 + r.changesAfter(323));
    EXPECT_EQ(g.humanOccupied1to6, 1);

    put(4, 1);  // a second human point in the computer's home board
    EXPECT_FALSE(play(13, 7).fired(323));
}

TEST_F(Bewert, SetToRulesDiscardEverythingBefore) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> board;
        int d1, d2, m, from, to;
        std::vector<std::pair<int, int>> sets;  // rule, value, in order
    };
    const std::vector<Case> cases = {
        {"230: 6-6 from 24 on the third step",
         {{24, -1}, {13, -6}, {6, -8}, {12, 2}, {19, 5}},
         6,
         6,
         3,
         24,
         18,
         {{230, -999}}},
        {"302 (and 123): 6-6 into the home board, two on the midpoint",
         {{13, -2}, {11, -1}, {6, -6}, {5, -6}, {20, 5}},
         6,
         6,
         3,
         11,
         5,
         {{123, -999}, {302, -999}}},
        {"309: behind in the race, 4 to play, 5-point made",
         {{5, -2}, {4, -2}, {6, -5}, {13, -6}, {20, 5}},
         3,
         4,
         1,
         4,
         1,
         {{309, -999}}},
        {"318: the last two outside, 6-1 from 7",
         {{7, -2}, {6, -5}, {5, -4}, {4, -4}, {20, 5}},
         6,
         1,
         1,
         7,
         1,
         {{318, 999}}},
        {"329: 2-2 on the third step, nothing outside",
         {{6, -2}, {2, -4}, {5, -3}, {4, -3}, {3, -3}, {20, 5}},
         2,
         2,
         3,
         6,
         4,
         {{329, -999}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g = GameState{};
        g.candidateIndex = 3;
        g.board.fill(0);
        for (auto [p, n] : c.board) put(p, n);
        roll(c.d1, c.d2, c.m);
        if (c.sets.front().first == 309) {
            g.pipGap = 60;  // floor(100 / 5) < 60: the computer trails
            g.humanPips = 100;
        }
        const Result r = play(c.from, c.to, 37);
        for (auto [rule, value] : c.sets) EXPECT_EQ(r.after.at(rule), value) << rule;
        const int last = c.sets.back().first;
        EXPECT_EQ(r.score, c.sets.back().second + r.changesAfter(last));
        EXPECT_EQ(play(c.from, c.to, 0).score, r.score);
    }
}

TEST_F(Bewert, Rule312AndRule229AddInsteadOfSetting) {
    // 312: the 5-point blot moves down to 4 on the last partial move.
    put(6, -3);
    put(5, -1);
    put(13, -4);
    put(20, 2);
    lastMove(1);
    Result r = play(5, 4, 10);
    EXPECT_EQ(r.changeOf(312), -940);
    EXPECT_NE(r.after.at(312) + 940, 0);

    // 229: the human has borne off twelve and has three on 23; two computer checkers on 24.
    g.board.fill(0);
    put(24, -2);
    put(23, 3);
    put(6, -13);
    g.humanOff = 12;
    roll(5, 2);
    r = play(24, 19, 10);
    EXPECT_EQ(r.changeOf(229), 999);
    EXPECT_NE(r.after.at(229) - 999, 0);  // what came before is kept, not overwritten
}

TEST_F(Bewert, SeveralRulesAddUp) {
    // A lone checker dropped on an empty home point on the last partial move while
    // the human is on the bar: rules 15 and 17 both punish it.
    put(13, -5);
    put(6, -5);
    put(8, -3);
    put(24, -2);
    put(19, 5);
    g.humanBar = 1;
    lastMove(5);
    const Result r = play(8, 3);
    EXPECT_EQ(r.changeOf(15), -27);
    EXPECT_EQ(r.changeOf(17), -20);
}

// --- recounts written back into the context ------------------------------------------

TEST_F(Bewert, RecountsTheSixFeaturesFromTheBoard) {
    put(24, -1);  // far back and outside
    put(9, -2);   // outside
    put(6, -3);
    put(4, -2);
    put(2, -1);
    put(1, 1);
    put(3, 2);
    put(10, 3);
    put(20, 2);
    put(22, 2);
    put(23, 1);
    // stale values the board does not support
    g.computerOutside = 10;
    g.computerFarBack = 2;
    g.humanHomePoints = 0;
    g.computerHomePoints = 0;
    g.humanOccupied1to6 = 5;
    g.humanBackCount = 9;
    roll(5, 2);
    play(9, 4);
    EXPECT_EQ(g.computerOutside, 3);
    EXPECT_EQ(g.computerFarBack, 1);
    EXPECT_EQ(g.humanHomePoints, 2);
    EXPECT_EQ(g.computerHomePoints, 2);
    EXPECT_EQ(g.humanOccupied1to6, 2);
    EXPECT_EQ(g.humanBackCount, 6);  // 1 + 2 + 3 human checkers on 1..11

    g.humanBar = 1;
    play(9, 4);
    EXPECT_EQ(g.humanBackCount, 2);
}

TEST_F(Bewert, RulesSeeTheRecountedValues) {
    // One computer checker outside (stale count says 10): rule 62 rewards bringing it
    // onto an own point.
    put(9, -1);
    put(6, -6);
    put(5, -4);
    put(4, -4);
    put(20, 5);
    g.computerOutside = 10;
    roll(3, 2);
    EXPECT_EQ(play(9, 6).changeOf(62), 5);

    // One far-back checker (stale count says 2): rule 117.
    g.board.fill(0);
    put(20, -1);
    put(6, -14);
    put(12, 5);
    g.computerFarBack = 2;
    g.humanPips = 140;
    roll(4, 2);
    EXPECT_EQ(play(20, 16).changeOf(117), 7);

    // Four own home points against one of the human's (stale counts say 1 and 5):
    // rule 207, hitting on 2 while the human is on the bar.
    g.board.fill(0);
    for (int p : {6, 5, 4, 3}) put(p, -2);
    put(8, -3);
    put(13, -4);
    put(2, 1);
    put(19, 3);
    g.humanBar = 1;
    g.computerHomePoints = 1;
    g.humanHomePoints = 5;
    roll(6, 3);
    EXPECT_EQ(play(8, 2).changeOf(207), 50);
    g.humanBar = 0;

    // Two human points in the computer's home board (stale count says 1): rule 239
    // does not punish running from 24 with the 6; with one point it does.
    g.board.fill(0);
    put(24, -1);
    put(13, -5);
    put(6, -5);
    put(8, -4);
    put(17, 2);
    put(12, 3);
    put(15, 2);
    put(3, 2);
    put(2, 2);
    g.humanOccupied1to6 = 1;
    lastMove(6);
    EXPECT_FALSE(play(24, 18).fired(239));
    put(2, 0);
    g.humanOccupied1to6 = 5;
    EXPECT_EQ(play(24, 18).changeOf(239), -30);

    // No human checker left on 1..11 (stale count says 2): rule 269.
    g.board.fill(0);
    put(9, -2);
    put(6, -5);
    put(14, 5);
    g.humanBackCount = 2;
    roll(2, 1);
    EXPECT_EQ(play(9, 7).changeOf(269), -2);
}

// --- workFromMinusDice --------------------------------------------------------------

struct WorkCase {
    int d1, d2, m, from, outsidePoint;
    int expected;  // -100: untouched
};

TEST_F(Bewert, WorkFromMinusDiceIsLeftOnlyWhenTheCheckerCanPlayOn) {
    const std::vector<WorkCase> cases = {
        {5, 3, 1, 13, 13, 5},     // first partial move of 5-3: 13 - 8
        {5, 3, 1, 9, 13, 1},      // home-board landing, r = 1
        {6, 3, 1, 9, 13, -100},   // r = 0: nothing
        {5, 3, 2, 13, 13, -100},  // last partial move
        {3, 3, 1, 13, 13, -100},  // doubles
        {2, 1, 1, 6, 0, -100},    // no own checker on 7..24
        {2, 1, 1, 6, 20, 3},      // a checker outside, the candidate in the home board
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d1 << "-" << c.d2 << " m" << c.m << " f" << c.from);
        g.board.fill(0);
        put(6, -5);
        put(5, -2);
        if (c.outsidePoint) put(c.outsidePoint, -2);
        if (c.from != 6 && c.from != c.outsidePoint) put(c.from, -2);
        put(18, 3);
        roll(c.d1, c.d2, c.m);
        if (c.d1 == c.d2) g.movesInTurn = 4;
        g.workFromMinusDice = -100;
        play(c.from, c.from - c.d1);
        EXPECT_EQ(g.workFromMinusDice, c.expected);
    }
}

TEST_F(Bewert, Rule109HitsAndCoversTheOnlyHomeBlot) {
    // 4-3 from 11: hit on 7 with the 4, then cover the blot on 4 with the 3.
    put(11, -2);
    put(13, -4);
    put(7, 1);
    put(4, -1);
    put(6, -5);
    put(8, -3);
    put(19, 5);
    roll(4, 3);
    Result r = play(11, 7);
    EXPECT_EQ(r.changeOf(109), 48);
    EXPECT_EQ(g.workFromMinusDice, 4);

    put(2, -1);  // a second home blot: no longer the only one
    r = play(11, 7);
    EXPECT_FALSE(r.fired(109));
    EXPECT_EQ(g.workFromMinusDice, 4);
}

// --- home board -----------------------------------------------------------------------

TEST_F(Bewert, HitsOnFiveAndFourGainATenthOfTheHumanPips) {
    struct Case {
        int to, die, hp, rule, change;
    };
    for (const Case c : {Case{5, 3, 167, 32, 16}, Case{5, 3, 159, 32, 15}, Case{4, 4, 149, 36, 14}}) {
        SCOPED_TRACE(c.hp);
        g.board.fill(0);
        put(8, -3);
        put(6, -5);
        put(13, -5);
        put(c.to, 1);
        g.humanPips = c.hp;
        roll(c.die, 1);
        EXPECT_EQ(play(8, c.to).changeOf(c.rule), c.change);
    }
}

TEST_F(Bewert, Rule42FloorsThePipExcess) {
    struct Case {
        int cp;
        int change;
    };  // 0: the rule does not apply
    for (const Case c : {Case{125, -2}, Case{121, -1}, Case{134, -2}, Case{135, -3}, Case{120, 0}}) {
        SCOPED_TRACE(c.cp);
        g.board.fill(0);
        put(7, -2);
        put(6, -4);
        put(13, -5);
        g.computerPips = c.cp;
        roll(6, 2);
        const Result r = play(7, 1);
        if (c.change == 0) {
            EXPECT_FALSE(r.fired(42));
        } else {
            EXPECT_EQ(r.changeOf(42), c.change);
        }
    }
}

TEST_F(Bewert, Rule46FloorsTowardsMinusInfinity) {
    struct Case {
        int hp;
        int change;
    };
    for (const Case c : {Case{167, 2}, Case{175, 1}, Case{182, 1}, Case{183, 0}, Case{137, 4}, Case{153, 2}}) {
        SCOPED_TRACE(c.hp);
        g.board.fill(0);
        put(13, -4);
        put(10, -1);
        put(5, 1);
        put(6, -5);
        g.humanPips = c.hp;
        roll(3, 1);
        EXPECT_EQ(play(13, 10).changeOf(46), c.change);
    }
}

TEST_F(Bewert, Rule57CountsTheMadePointsOtherThanT) {
    struct Case {
        int landing;
        int madeOthers;
        bool fires;
    };
    for (const Case c : {Case{0, 5, true}, Case{-1, 5, true}, Case{0, 4, false}, Case{-2, 5, false}}) {
        SCOPED_TRACE(testing::Message() << c.landing << " " << c.madeOthers);
        g.board.fill(0);
        // made points on 1, 2, 4, 5, 6 (or four of them), candidate 9 -> 3
        const int made[] = {6, 5, 4, 2, 1};
        for (int i = 0; i < c.madeOthers; ++i) put(made[i], -2);
        put(3, c.landing);
        put(9, -2);
        put(20, 4);
        roll(6, 2);
        const Result r = play(9, 3);
        EXPECT_EQ(r.fired(57), c.fires);
        if (c.fires) {
            EXPECT_EQ(r.changeOf(57), 2);
        }
    }
}

TEST_F(Bewert, Rule59MovesFromTheHighestOddPoint) {
    struct Case {
        int b6, b5, b4, from;
        bool fires;
    };
    const Case cases[] = {
        {-3, -4, -4, 6, true}, {-5, -3, -3, 5, false}, {-2, -3, -4, 5, true},
        {-4, -2, -5, 4, true}, {-4, -5, -5, 4, false}, {-2, -2, -2, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b6 << " " << c.b5 << " " << c.b4 << " from " << c.from);
        g.board.fill(0);
        put(6, c.b6);
        put(5, c.b5);
        put(4, c.b4);
        put(1, -1);
        put(20, 5);
        lastMove(1);
        EXPECT_EQ(play(c.from, c.from - 1).fired(59), c.fires);
    }
    // Not while an own checker is still outside, nor before the last partial move.
    put(6, -3);
    put(9, -1);
    EXPECT_FALSE(play(6, 5).fired(59));
    put(9, 0);
    roll(1, 2);
    EXPECT_FALSE(play(6, 5).fired(59));
}

TEST_F(Bewert, MakingALowPointOnAnOwnBlotIsPunished) {
    struct Case {
        int point;
        int rule;
        int change;
    };
    for (const Case c : {Case{1, 94, -20}, Case{2, 95, -18}, Case{3, 110, -14}, Case{4, 111, -12}}) {
        SCOPED_TRACE(c.point);
        g.board.fill(0);
        put(c.point, -1);
        put(8, -4);
        put(6, -4);
        put(13, -6);
        put(12, 4);
        g.humanBar = 0;
        roll(6 - c.point, 1);
        EXPECT_EQ(play(6, c.point).changeOf(c.rule), c.change);

        g.humanBar = 1;
        EXPECT_FALSE(play(6, c.point).fired(c.rule));
        g.humanBar = 0;
        if (c.point > 1) {
            put(1, 1);  // a human checker on a lower home point
            EXPECT_FALSE(play(6, c.point).fired(c.rule));
        }
    }
}

// --- procedures ----------------------------------------------------------------------

TEST_F(Bewert, ProcedureP1LeavingALoneOutfieldChecker) {
    struct Case {
        int humanOn;
        int alsoOn;
        int onEight;
        int hp;
        int rule;
        int change;
        bool alsoRule41;
    };
    const Case cases[] = {
        {5, 0, 0, 167, 39, 2, false},  // the human checker stays behind t = 8
        {5, 0, 0, 180, 39, 1, false},  // floor((167 - 180) / 15) = -1
        {9, 0, 0, 167, 40, 11, true},  // passed: 11, and 2 more for t = 8 from below 11
        {9, 0, 0, 182, 40, 10, true}, {5, 0, -2, 167, 40, 11, true},  // landing on an own point
        {5, 9, 0, 167, 40, 11, true},  // one behind, one passed: the scan ends with rule 40
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "human on " << c.humanOn << " hp " << c.hp);
        g.board.fill(0);
        put(10, -1);
        put(8, c.onEight);
        put(c.humanOn, 1);
        if (c.alsoOn) put(c.alsoOn, 1);
        put(6, -5);
        put(13, -5);
        g.humanPips = c.hp;
        roll(2, 1);
        const Result r = play(10, 8);
        EXPECT_EQ(r.changeOf(c.rule), c.change);
        EXPECT_EQ(r.fired(41), c.alsoRule41);
        if (c.alsoRule41) {
            EXPECT_EQ(r.changeOf(41), 2);
        }
        EXPECT_EQ(r.fired(39) + r.fired(40), 1);
    }
    // From 11 rule 41 does not add; a checker of two on f is not a lone checker.
    g.board.fill(0);
    put(11, -1);
    put(9, 1);
    g.humanPips = 167;
    roll(3, 1);
    Result r = play(11, 8);
    EXPECT_EQ(r.changeOf(40), 11);
    EXPECT_FALSE(r.fired(41));
    put(11, -2);
    r = play(11, 8);
    EXPECT_FALSE(r.fired(39) || r.fired(40));
}

TEST_F(Bewert, ProcedureP2ExceptWhenTheOtherDieCovers) {
    struct Case {
        int coverPoint;
        bool fires;
    };  // b[t + e] with t = 10, e = 2
    for (const Case c : {Case{0, true}, Case{-1, false}, Case{-2, true}, Case{-3, false}}) {
        SCOPED_TRACE(c.coverPoint);
        g.board.fill(0);
        put(13, -3);
        put(12, c.coverPoint);
        put(6, 1);
        put(20, 4);
        roll(3, 2);
        const Result r = play(13, 10);
        EXPECT_EQ(r.fired(48), c.fires);
        if (c.fires) {
            EXPECT_EQ(r.changeOf(48), -10);
        }
    }
    // hp = 187: -(floor(-20 / 10) + 10) = -8; no human checker within six: nothing.
    g.board.fill(0);
    put(13, -3);
    put(6, 1);
    g.humanPips = 187;
    roll(3, 2);
    EXPECT_EQ(play(13, 10).changeOf(48), -8);
    put(6, 0);
    put(2, 1);
    EXPECT_FALSE(play(13, 10).fired(48));
}

TEST_F(Bewert, ProcedureP9PassingAHumanChecker) {
    // passed: a human checker between t and f; below: one up to six points below t.
    struct Case {
        int from, to, passed, below, bar;
        int change;
    };  // change 0: nothing
    const Case cases[] = {
        {11, 5, 8, 0, 0, 2},   {11, 5, 8, 0, 1, 0},  // the human's bar reaches point 5 (p = 0)
        {11, 5, 8, 3, 0, 0},                         // the checker on 3 can hit on 5
        {11, 5, 0, 3, 0, 0},                         // nothing passed
        {20, 14, 16, 0, 0, 4},                       // from 18 or above to 17 or below
        {20, 14, 16, 0, 1, 4},                       // the bar is out of reach of point 14
        {20, 14, 16, 7, 0, 4},                       // seven points below t
        {20, 14, 16, 8, 0, 0},                       // six points below t
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "->" << c.to << " passed " << c.passed << " below " << c.below
                                        << " bar " << c.bar);
        g.board.fill(0);
        put(c.from, -1);
        put(6, -6);
        put(4, -4);
        if (c.passed) put(c.passed, 2);
        if (c.below) put(c.below, 1);
        g.humanBar = c.bar;
        lastMove(6);
        const Result r = play(c.from, c.to);
        EXPECT_EQ(r.fired(343), c.change != 0);
        if (c.change) {
            EXPECT_EQ(r.changeOf(343), c.change);
        }
        if (c.change) {
            EXPECT_EQ(r.rules.back(), 343);
        }
    }
}

TEST_F(Bewert, ProcedureP7RunningALoneChecker) {
    // 5-4 from 20: 5 to 15, then 4 to the own point on 11.
    put(20, -1);
    put(11, -2);
    put(6, -5);
    put(17, 2);
    roll(5, 4);
    EXPECT_EQ(play(20, 15).changeOf(197), 2);
    put(17, 0);  // no human checker within six points below f
    put(10, 2);
    EXPECT_FALSE(play(20, 15).fired(197));

    // 3-3 from 20: 17 and 14 empty, the third step reaches 11.
    g.board.fill(0);
    put(20, -1);
    put(11, -2);
    put(6, -5);
    put(16, 2);
    roll(3, 3);
    const Result r = play(20, 17);
    EXPECT_EQ(r.changeOf(198), 2);
    EXPECT_FALSE(r.fired(197));  // rule 197 needs r < 12: 20 - 6 = 14
}

TEST_F(Bewert, ProcedureP8SlotsTheHumanFivePoint) {
    put(24, -1);
    put(22, -2);
    put(13, -5);
    put(12, 3);
    roll(4, 2);
    EXPECT_EQ(play(24, 20).changeOf(220), 6);
    lastMove(4);
    EXPECT_FALSE(play(24, 20).fired(220));
    roll(4, 4);
    EXPECT_FALSE(play(24, 20).fired(220));
}

TEST_F(Bewert, ProcedureP3BringingTheLastCheckersHome) {
    // Two on the midpoint and no contact on the near side.
    put(13, -2);
    put(6, -6);
    put(5, -4);
    put(4, -3);
    put(14, 5);
    put(20, 5);
    struct Case {
        int d1, d2, pipDifference, rule, change;
    };
    for (const Case c : {Case{5, 3, 4, 120, -60}, Case{5, 3, 3, 121, 60}, Case{3, 1, 3, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.d1 << "-" << c.d2 << " pd " << c.pipDifference);
        g.pipDifference = c.pipDifference;
        roll(c.d1, c.d2);
        const Result r = play(13, 13 - c.d1);
        EXPECT_EQ(r.fired(120), c.rule == 120);
        EXPECT_EQ(r.fired(121), c.rule == 121);
        if (c.rule) {
            EXPECT_EQ(r.changeOf(c.rule), c.change);
        }
        EXPECT_FALSE(r.fired(124) || r.fired(125));
    }

    // Not from 13: rule 124 for landing on 6, else rule 125 when the roll ends on 6.
    g.pipDifference = 0;
    g.board.fill(0);
    put(10, -1);
    put(12, -1);
    put(6, -6);
    put(5, -7);
    put(20, 15);
    roll(4, 2);
    Result r = play(10, 6);
    EXPECT_EQ(r.changeOf(124), 25);
    EXPECT_FALSE(r.fired(125));
    roll(4, 2);
    r = play(12, 8);
    EXPECT_EQ(r.changeOf(125), 17);

    // A human checker on 1..11 switches the procedure off.
    put(11, 1);
    EXPECT_FALSE(play(12, 8).fired(125));
}

TEST_F(Bewert, Rules122And301StopASixPlayedInsideWithTwoOnTheMidpoint) {
    put(13, -2);
    put(9, -1);
    put(6, -6);
    put(5, -6);
    put(20, 15);
    roll(6, 5);
    Result r = play(9, 4, 30);
    EXPECT_EQ(r.after.at(122), -999);
    EXPECT_EQ(r.after.at(301), -999);
    EXPECT_EQ(r.score, -999 + r.changesAfter(301));

    put(20, 14);
    put(3, 1);  // contact on the near side: only rule 301 remains
    r = play(9, 4, 30);
    EXPECT_FALSE(r.fired(122));
    EXPECT_EQ(r.after.at(301), -999);
}

TEST_F(Bewert, ProcedureP4WaitingOnPoint24) {
    struct Case {
        int d1, d2, m, M, value;
    };
    const Case cases[] = {
        {6, 6, 2, 2, 999},   // last partial move of a non-double, a 6 left
        {3, 3, 2, 2, -999},  // any other die left
        {4, 2, 1, 2, 999},   // first partial move, sum above 5
        {3, 1, 1, 2, -999},  // sum 5 or less
        {2, 2, 1, 4, 999},   // 2-2 on the first two steps
        {2, 2, 3, 4, -999},  // and on the later ones
        {1, 1, 4, 4, -999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d1 << "-" << c.d2 << " m" << c.m << " M" << c.M);
        g.board.fill(0);
        put(24, -1);
        put(23, 2);
        put(6, -14);
        g.humanOff = 13;
        roll(c.d1, c.d2, c.m);
        g.movesInTurn = c.M;
        const Result r = play(24, 24 - c.d1, 5);
        EXPECT_EQ(r.after.at(253), c.value);
        EXPECT_EQ(std::count(r.rules.begin(), r.rules.end(), 253), 1);
    }
}

TEST_F(Bewert, ProcedureP5LeavesNoStragglerToA6) {
    put(20, -1);
    put(6, -6);
    put(4, -8);
    put(22, 10);
    put(18, 5);
    roll(6, 2);
    Result r = play(6, 4);
    EXPECT_EQ(r.after.at(276), -999);

    // The straggler on 24 is safe from a 6 while the human holds 18.
    put(20, 0);
    put(24, -1);
    r = play(6, 4);
    EXPECT_FALSE(r.fired(276));
}

TEST_F(Bewert, ProcedureP6LastCheckerHomeWithBothDice) {
    put(9, -1);
    put(6, -7);
    put(3, -7);
    put(20, 10);
    put(14, 5);
    roll(3, 2);
    EXPECT_EQ(play(9, 6).changeOf(338), 90);  // r = 4, no human checker on 1..4
    put(4, 1);
    EXPECT_FALSE(play(9, 6).fired(338));
}

// --- rules for particular rolls -------------------------------------------------------

TEST_F(Bewert, Rule10OnlyOnTheRightPartialMoves) {
    struct Case {
        int from, m;
        bool fires;
    };
    const Case cases[] = {{6, 1, true}, {6, 2, true}, {6, 3, false}, {8, 3, true}, {8, 4, true}, {8, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "f" << c.from << " m" << c.m);
        g = GameState{};
        g.candidateIndex = 3;
        startPosition();
        g.humanPips = 160;
        roll(1, 1, c.m);
        const Result r = play(c.from, c.from - 1, -4);
        EXPECT_EQ(r.fired(10), c.fires);
        if (c.fires) {
            EXPECT_EQ(r.after.at(10), 999);
        }
    }
}

TEST_F(Bewert, Rule193And194SplitOnThePipDifference) {
    put(18, -2);
    put(6, -5);
    put(13, -8);
    put(12, 5);
    g.computerPips = 80;
    roll(5, 2);
    g.pipDifference = 11;
    Result r = play(18, 13);
    EXPECT_EQ(r.changeOf(193), -14);
    EXPECT_FALSE(r.fired(194));
    g.pipDifference = 10;
    r = play(18, 13);
    EXPECT_EQ(r.changeOf(194), -9);
    EXPECT_FALSE(r.fired(193));
}

TEST_F(Bewert, Rule88SubtractsAFifthOfTheHumanShortfall) {
    struct Case {
        int hp;
        int change;
    };
    for (const Case c : {Case{119, -1}, Case{100, -4}, Case{120, 0}}) {
        SCOPED_TRACE(c.hp);
        g.board.fill(0);
        put(20, -2);
        put(12, 2);
        put(6, -5);
        g.humanPips = c.hp;
        lastMove(4);
        const Result r = play(20, 16);
        if (c.change == 0) {
            EXPECT_FALSE(r.fired(88));
        } else {
            EXPECT_EQ(r.changeOf(88), c.change);
        }
    }
}

TEST_F(Bewert, Rule266MatchesOnlySixFour) {
    put(6, -4);
    put(8, -2);
    put(4, -2);
    put(2, 1);
    put(13, -5);
    roll(6, 4);
    EXPECT_EQ(play(6, 2).changeOf(266), 4);
    roll(5, 5);
    g.movesInTurn = 2;  // even were it played as two moves, the product is 25
    EXPECT_FALSE(play(6, 1).fired(266));
}

TEST_F(Bewert, Rules280To287PairOnTheHumanBar) {
    struct Case {
        int die, from, withBar, withoutBar;
    };
    for (const Case c : {Case{1, 5, 280, 283}, Case{2, 6, 284, 285}, Case{3, 6, 286, 287}}) {
        for (int bar : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "die " << c.die << " bar " << bar);
            g.board.fill(0);
            put(c.from + c.die, -4);
            put(c.from, -2);
            put(13, -5);
            put(20, 3);
            g.humanBar = bar;
            roll(c.die, c.die, 1);
            const Result r = play(c.from, c.from - c.die);
            EXPECT_EQ(r.changeOf(bar ? c.withBar : c.withoutBar), bar ? 55 : 48);
            EXPECT_FALSE(r.fired(bar ? c.withoutBar : c.withBar));
        }
    }
}

// --- the whole sequence on many positions -------------------------------------------

TEST_F(Bewert, RandomPositionsReportEachRuleOnceInAscendingOrder) {
    std::mt19937 rng(20240611);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int rulesSeen = 0;
    for (int n = 0; n < 4000; ++n) {
        g = GameState{};
        g.candidateIndex = uniform(1, 30);
        g.board.fill(0);
        // 15 checkers each, spread over random points; a human point never holds computer checkers.
        for (int k = 0; k < 15; ++k) {
            int p = uniform(1, 24);
            while (g.board[p] > 0) p = uniform(1, 24);
            g.board[p] -= 1;
        }
        for (int k = 0; k < 15; ++k) {
            int p = uniform(1, 24);
            while (g.board[p] < 0) p = uniform(1, 24);
            g.board[p] += 1;
        }
        computePipCounts(g);
        computeBoardPipSums(g);
        g.humanBar = uniform(0, 3) == 0 ? 1 : 0;
        g.humanOff = uniform(0, 13);
        g.computerSixPrime = uniform(0, 5) == 0;
        g.computerFivePrime = uniform(0, 5) == 0;
        g.computerPrimeStart = uniform(0, 7);
        g.humanSixPrime = uniform(0, 5) == 0;
        g.humanFivePrime = uniform(0, 5) == 0;
        const int d1 = uniform(1, 6), d2 = uniform(1, 6);
        roll(d1, d2, uniform(1, d1 == d2 ? 4 : 2));
        if (d1 != d2 && g.moveNumber == 2) g.die2 = g.die1;
        // a computer checker that can move with die1
        std::vector<int> froms;
        for (int p = 1; p <= 24; ++p)
            if (g.board[p] < 0 && p - g.die1 >= 1 && g.board[p - g.die1] <= 1) froms.push_back(p);
        if (froms.empty()) continue;
        const int from = froms[uniform(0, static_cast<int>(froms.size()) - 1)];
        const Board before = g.board;
        const Result r = play(from, from - g.die1, uniform(-5, 21));
        EXPECT_TRUE(std::is_sorted(r.rules.begin(), r.rules.end()));
        EXPECT_EQ(std::adjacent_find(r.rules.begin(), r.rules.end()), r.rules.end());
        for (int rule : r.rules) {
            EXPECT_GE(rule, 1);
            EXPECT_LE(rule, 343);
            EXPECT_NE(rule, 328);
        }
        EXPECT_EQ(g.board, before);
        rulesSeen += static_cast<int>(r.rules.size());
    }
    EXPECT_GT(rulesSeen, 4000);
}

}  // namespace
}  // namespace vemo
