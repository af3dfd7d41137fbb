// SPDX-License-Identifier: GPL-3.0-or-later
// FEIN through evaluateFein on small hand-built positions: the overwrite by
// rule 33, the recount of points 13..18, the other-die rows, the computed
// amounts, the counts the module makes itself, and rows that add up.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "eval/modules.h"
#include "model/board.h"
#include "rule_module_harness.h"

namespace vemo {
namespace {

using ruletest::CollectRules;
using ruletest::Rules;

struct Result {
    int score = 0;
    std::vector<int> fired;

    std::vector<int> firedIn(int lo, int hi) const {
        std::vector<int> out;
        for (int r : fired)
            if (lo <= r && r <= hi) out.push_back(r);
        return out;
    }
};

// A fresh game state with an empty board; callers place checkers (computer
// negative), choose the move and the dice. Rearmost checkers follow the board.
struct Position {
    GameState g;

    Position() {
        g.board.fill(0);
        g.candidateIndex = 2;
        g.candidates[1] = "1310w1";
        g.pipDifference = 0;
        g.pipGap = 0;
        g.primeBonus = 0;
    }
    Position& at(int p, int n) {
        g.board[p] = n;
        return *this;
    }
    Position& move(int from, int to) {
        g.fromPoint = from;
        g.toPoint = to;
        return *this;
    }
    // Dice as the driver holds them: after the first partial move of a
    // non-double both dice hold the die still to play.
    Position& dice(int d1, int d2, int m, int M) {
        g.die1 = d1;
        g.die2 = d2;
        g.moveNumber = m;
        g.movesInTurn = M;
        return *this;
    }
    Result run(int startScore = 0) {
        computeRearmost(g);
        g.scores[g.candidateIndex] = startScore;
        CollectRules trace;
        EvaluationContext ctx{g, &trace};
        evaluateFein(ctx);
        return {g.scores[g.candidateIndex], trace.rules};
    }
};

// --- rule 33 overwrites what came before -----------------------------------------

TEST(FeinOverwrite, Rule33DiscardsEarlierPointsAndLaterRulesAddToIt) {
    // The lone checker on 9 goes to an open 5 on the last partial move with
    // nothing left back; two human checkers behind it on 1 and 2 (rule 132),
    // and 5 lies four points in front of the rearmost one (rule 333).
    Position pos;
    pos.at(9, -1).at(13, -2).at(1, 1).at(2, 1).move(9, 5).dice(4, 4, 2, 2);
    pos.g.computerFarBack = 0;
    const Result r = pos.run(/*startScore=*/25);
    EXPECT_EQ(r.fired, (Rules{33, 132, 333}));
    EXPECT_EQ(r.score, -999 - 20 - 13);
}

TEST(FeinOverwrite, Rule33NeedsNothingLeftBack) {
    Position pos;
    pos.at(9, -1).at(13, -2).at(1, 1).at(2, 1).move(9, 5).dice(4, 4, 2, 2);
    pos.g.computerFarBack = 1;
    const Result r = pos.run(25);
    EXPECT_EQ(r.fired, (Rules{132, 333}));
    EXPECT_EQ(r.score, 25 - 20 - 13);
}

// --- the recount of points 13..18 between rules 119 and 120 ----------------------

TEST(FeinRecount, RulesFrom120AndLaterModulesSeeTheFreshCount) {
    struct Case {
        int staleCount;
        std::vector<int> humanPoints;  // two human checkers on each
        int freshCount;
        Rules fired;
        int score;
    };
    // Rule 131 (the rearmost checker runs from 20 to 15) needs fewer than three
    // human points on 13..18 - counted on the board, not taken from the context.
    const Case cases[] = {
        {0, {13, 14, 17}, 3, {3}, 1},
        {0, {13, 14, 16, 17, 18}, 5, {3}, 1},
        {5, {13, 14}, 2, {3, 131}, 5},
        {2, {13, 14, 12}, 2, {3, 131}, 5},
    };
    for (const Case& c : cases) {
        Position pos;
        pos.at(20, -1).move(20, 15).dice(5, 3, 1, 2);
        for (int p : c.humanPoints) pos.at(p, 2);
        pos.g.humanOccupied13to18 = c.staleCount;
        const Result r = pos.run();
        EXPECT_EQ(pos.g.humanOccupied13to18, c.freshCount) << "stale " << c.staleCount;
        EXPECT_EQ(r.fired, c.fired) << "stale " << c.staleCount;
        EXPECT_EQ(r.score, c.score) << "stale " << c.staleCount;
    }
}

// --- other-die rows ----------------------------------------------------------------

TEST(FeinOtherDie, TriedWithTheDieTheMoveDoesNotUseAndCountedOnce) {
    struct Case {
        const char* what;
        int d1, d2, m, M;
        int on11, on13;
        Rules fired;
        int score;
    };
    // A checker comes from 12 to an open 7 while the human's rearmost checkers
    // sit on 1; point 10 holds two computer checkers. With the other die 3 the
    // rows 169, 280 and 314 find their cover on 10; with the other die 4 point
    // 11 is empty and row 298 (no cover) applies instead.
    const Case cases[] = {
        {"5 played, other die 3 = d2", 5, 3, 1, 2, 0, 0, {169, 280, 314}, 13},
        {"5 played as d2, other die 3 = d1", 3, 5, 1, 2, 0, 0, {169, 280, 314}, 13},
        {"5 played, other die 4 finds no cover", 5, 4, 1, 2, 0, 0, {298}, -10},
        {"a double has no other die", 5, 5, 1, 4, 0, 0, {168, 281}, 12},
        {"both dice would do: each row once", 6, 4, 1, 2, -2, -2, {169, 280, 314}, 13},
        // Equal dice never give another die, whatever the move's length.
        {"equal dice, move of another length", 3, 3, 1, 4, 0, 0, {168, 281}, 12},
    };
    for (const Case& c : cases) {
        Position pos;
        pos.at(12, -3).at(10, -2).at(1, 2).at(11, c.on11).at(13, c.on13).move(12, 7).dice(c.d1, c.d2, c.m, c.M);
        const Result r = pos.run();
        EXPECT_EQ(r.fired, c.fired) << c.what;
        EXPECT_EQ(r.score, c.score) << c.what;
    }
}

TEST(FeinOtherDie, NeverOnTheSecondPartialMoveOfANonDouble) {
    // 23 to 21 with a 2 and a checker on 24: with the first partial move still
    // to choose, rule 110 finds the other die 3 covering from 24.
    Position first;
    first.at(23, -1).at(24, -1).move(23, 21).dice(3, 2, 1, 2);
    EXPECT_EQ(first.run().firedIn(110, 110), (Rules{110}));

    // The second partial move: both dice hold the 2, so there is no other die
    // (and no partial move left to come).
    Position later;
    later.at(23, -1).at(24, -1).move(23, 21).dice(2, 2, 2, 2);
    EXPECT_EQ(later.run().firedIn(110, 110), Rules{});
}

// --- computed amounts ------------------------------------------------------------

TEST(FeinComputedAmounts, Rule4SubtractsATenthOfThePipsAbove100) {
    struct Case {
        int cp;
        Rules fired;
        int score;
    };
    // 4 to 2 onto a made point; rule 246 also applies above 135 pips.
    const Case cases[] = {
        {109, {}, 0},   {110, {4}, -1},      {119, {4}, -1},       {120, {4}, -2},
        {135, {4}, -3}, {136, {4, 246}, -9}, {167, {4, 246}, -12},
    };
    for (const Case& c : cases) {
        Position pos;
        pos.at(4, -3).at(2, -2).move(4, 2).dice(2, 1, 1, 2);
        pos.g.computerPips = c.cp;
        const Result r = pos.run();
        EXPECT_EQ(r.fired, c.fired) << "cp " << c.cp;
        EXPECT_EQ(r.score, c.score) << "cp " << c.cp;
    }
}

TEST(FeinComputedAmounts, Rule83RoundsTowardsMinusInfinity) {
    struct Case {
        int hp;
        int rule83;
    };
    // - INT((167 - hp) / 15), with an exact division.
    const Case cases[] = {{167, 0}, {153, 0}, {152, -1}, {137, -2}, {168, 1}, {180, 1}, {182, 1}, {183, 2}, {200, 3}};
    for (const Case& c : cases) {
        Position pos;
        pos.at(10, -2).at(6, -3).move(10, 6).dice(4, 4, 2, 2);
        pos.g.humanPips = c.hp;
        const Result r = pos.run();
        EXPECT_EQ(r.fired, (Rules{8, 83})) << "hp " << c.hp;
        EXPECT_EQ(r.score, -5 + c.rule83) << "hp " << c.hp;
    }
}

// The last partial move lands alone on 16 within reach of two human points.
Position landingOn16() {
    Position pos;
    pos.at(20, -3).at(24, -2).at(11, 2).at(13, 2).move(20, 16).dice(4, 4, 2, 2);
    pos.g.pipDifference = 25;
    return pos;
}

TEST(FeinComputedAmounts, Rule44GrowsWithTheSquareOfTheCheckersBack) {
    struct Case {
        int farBack;
        int rule44;
    };
    const Case cases[] = {{0, -22}, {1, -12}, {2, -22}, {3, -52}, {4, -102}};
    for (const Case& c : cases) {
        Position pos = landingOn16();
        pos.g.computerFarBack = c.farBack;
        const Result r = pos.run();
        EXPECT_EQ(r.fired, (Rules{3, 44})) << "farBack " << c.farBack;
        EXPECT_EQ(r.score, 1 + c.rule44) << "farBack " << c.farBack;
    }
}

TEST(FeinComputedAmounts, Rules44To49OnlyForTheLastPartialMoveOnto14To18) {
    Position notLast = landingOn16();
    notLast.dice(4, 2, 1, 2);
    EXPECT_EQ(notLast.run().fired, (Rules{3}));

    struct Case {
        int cp;
        bool fires;
    };
    // From 19 (below 20) the group needs cp <= 134.
    for (const Case c : {Case{134, true}, Case{135, false}}) {
        Position pos;
        pos.at(19, -3).at(24, -2).at(11, 2).at(13, 2).move(19, 15).dice(4, 4, 2, 2);
        pos.g.pipDifference = 25;
        pos.g.computerPips = c.cp;
        EXPECT_EQ(pos.run().firedIn(44, 49), c.fires ? Rules{44} : Rules{}) << "cp " << c.cp;
    }
}

// --- counts made on the spot ---------------------------------------------------------

TEST(FeinOwnCounts, Rule69WantsNoHumanCheckerOn1To12AndNoneOnTheBar) {
    struct Case {
        const char* what;
        int humanPoint;
        int humanBar;
        Rules fired;
        int score;
    };
    // The last two checkers on 13; 13 to 9.
    const Case cases[] = {
        {"human only on 20", 20, 0, {5, 8, 69, 105}, 9},
        {"a human checker on 12", 12, 0, {5, 8, 105}, -6},
        {"a human checker on 1", 1, 0, {5, 8, 105}, -6},
        {"a human checker on the bar", 20, 1, {5, 8, 105}, -6},
    };
    for (const Case& c : cases) {
        Position pos;
        pos.at(13, -2).at(c.humanPoint, 1).move(13, 9).dice(4, 2, 1, 2);
        pos.g.humanBar = c.humanBar;
        const Result r = pos.run();
        EXPECT_EQ(r.fired, c.fired) << c.what;
        EXPECT_EQ(r.score, c.score) << c.what;
    }
}

TEST(FeinOwnCounts, Rule93CountsTheComputerCheckersOn20To24) {
    // 21 to 16 with 5-3: the two dice together reach 13 (rules 65 and 93).
    Position alone;
    alone.at(21, -1).at(13, -2).move(21, 16).dice(5, 3, 1, 2);
    Result r = alone.run();
    EXPECT_EQ(r.fired, (Rules{3, 65, 93, 131}));
    EXPECT_EQ(r.score, 1 + 7 + 2 + 4);

    Position withSecond;
    withSecond.at(21, -1).at(20, -1).at(13, -2).move(21, 16).dice(5, 3, 1, 2);
    r = withSecond.run();
    EXPECT_EQ(r.fired, (Rules{3, 65, 131}));
    EXPECT_EQ(r.score, 1 + 7 + 4);
}

TEST(FeinOwnCounts, Rule161LooksAtTheFirstCandidateOfTheList) {
    struct Case {
        const char* first;
        Rules fired;
    };
    for (const Case& c : {Case{"1310w1", {161}}, Case{"0603w1", {}}, Case{"0605w2", {}}, Case{"6020w1", {161}}}) {
        Position pos;
        pos.at(6, -2).move(6, 3).dice(3, 1, 1, 2);
        pos.g.candidates[1] = c.first;
        const Result r = pos.run();
        EXPECT_EQ(r.fired, c.fired) << c.first;
        EXPECT_EQ(r.score, c.fired.empty() ? 0 : -30) << c.first;
    }
}

// --- rows that add up or name their die ----------------------------------------------

TEST(FeinRowsThatAddUp, LeavingPoint18WithADouble) {
    struct Case {
        int die;
        int pd;
        Rules rows;
    };
    // Two checkers leave 18 early in a double with no computer checker on 19..24.
    const Case cases[] = {{5, 0, {85, 86}}, {4, 0, {86}}, {2, 20, {87}}, {2, 21, {}}};
    for (const Case& c : cases) {
        Position pos;
        pos.at(18, -2).at(6, -2).move(18, 18 - c.die).dice(c.die, c.die, 1, 4);
        pos.g.pipDifference = c.pd;
        EXPECT_EQ(pos.run().firedIn(84, 87), c.rows) << "die " << c.die << " pd " << c.pd;
    }
}

TEST(FeinRowsThatAddUp, FromPoint8IntoTheHomeBoardByPipCount) {
    struct Case {
        int cp;
        Rules rows;
    };
    for (const Case& c :
         {Case{170, {}}, Case{164, {112}}, Case{120, {112}}, Case{90, {112, 113}}, Case{70, {112, 113, 114}}}) {
        Position pos;
        pos.at(8, -3).at(5, -2).move(8, 5).dice(3, 1, 1, 2);
        pos.g.computerPips = c.cp;
        EXPECT_EQ(pos.run().firedIn(112, 114), c.rows) << "cp " << c.cp;
    }
}

TEST(FeinRowsThatAddUp, StackingOnPoint6) {
    struct Case {
        int on6;
        Rules rows;
    };
    for (const Case& c : {Case{-6, {227, 228}}, Case{-5, {228}}, Case{-4, {}}}) {
        Position pos;
        pos.at(8, -3).at(6, c.on6).move(8, 6).dice(2, 1, 1, 2);
        EXPECT_EQ(pos.run().firedIn(227, 228), c.rows) << "on 6: " << c.on6;
    }
}

TEST(FeinRowsThatAddUp, Rules138And139NameTheirDie) {
    struct Case {
        int d1, d2;
        Rules rows;
    };
    // 9 to an open 5 with a builder on 8 (three away) and one on 7 (two away).
    const Case cases[] = {{4, 3, {138}}, {3, 4, {139}}, {4, 2, {138}}, {2, 4, {139}}, {4, 1, {}}};
    for (const Case& c : cases) {
        Position pos;
        pos.at(9, -2).at(8, -1).at(7, -3).move(9, 5).dice(c.d1, c.d2, 1, 2);
        EXPECT_EQ(pos.run().firedIn(138, 139), c.rows) << c.d1 << "-" << c.d2;
    }
}

TEST(FeinRowsThatAddUp, TheLastTwoCheckersOn13AgainstTheHumansOn12) {
    // Rule 277 takes 99 when a 1 is among the dice, rule 278 20 more with the
    // other partial move still to come and the race close, rule 279 on the
    // last partial move; without a 1 rule 274 rewards leaving 13.
    struct Case {
        int d1, d2, m, M, to;
        Rules rows;
    };
    const Case cases[] = {
        {3, 1, 1, 2, 10, {277, 278}},
        {1, 3, 1, 2, 10, {277, 278}},
        {3, 3, 2, 2, 10, {279}},
        {3, 2, 1, 2, 10, {274}},  // no 1 to play: leaving 13 together is wanted
    };
    for (const Case& c : cases) {
        Position pos;
        pos.at(13, -2).at(12, 2).at(6, -5).move(13, c.to).dice(c.d1, c.d2, c.m, c.M);
        pos.g.computerPips = 110;
        pos.g.pipDifference = -5;
        EXPECT_EQ(pos.run().firedIn(274, 279), c.rows) << c.d1 << "-" << c.d2 << " m " << c.m;
    }
}

TEST(FeinRowsThatAddUp, MakingPoint18FromAPointItClears) {
    struct Case {
        int humanBar;
        Rules rows;
    };
    for (const Case& c : {Case{0, {310, 311}}, Case{1, {310}}}) {
        Position pos;
        pos.at(21, -1).at(18, -1).at(5, 2).move(21, 18).dice(3, 2, 1, 2);
        pos.g.humanBar = c.humanBar;
        EXPECT_EQ(pos.run().firedIn(310, 311), c.rows) << "humanBar " << c.humanBar;
    }
}

TEST(FeinRowsThatAddUp, ClosingTheBoardWithTheOtherDieToCover) {
    // Points 1, 2, 3, 4 and 6 made; 9 to an open 5 with the 4, the other die 3
    // reaches 5 from the lone checker on 8. Rule 172 needs only the cover,
    // rule 171 also a hit or a human checker on the bar: together +40.
    struct Case {
        const char* what;
        int on5, humanBar, d1, d2;
        Rules rows;
    };
    const Case cases[] = {
        {"cover only", 0, 0, 4, 3, {172}},
        {"cover and the human on the bar", 0, 1, 4, 3, {171, 172}},
        {"cover and a hit", 1, 0, 4, 3, {171, 172}},
        {"other die 2 reaches 5 from 7, which is empty", 0, 1, 4, 2, {}},
    };
    for (const Case& c : cases) {
        Position pos;
        for (int p : {1, 2, 3, 4, 6}) pos.at(p, -2);
        pos.at(9, -2).at(8, -1).at(5, c.on5).at(20, 2).move(9, 5).dice(c.d1, c.d2, 1, 2);
        pos.g.computerHomePoints = 5;
        pos.g.humanBar = c.humanBar;
        EXPECT_EQ(pos.run().firedIn(171, 172), c.rows) << c.what;
    }
}

TEST(FeinRowsThatAddUp, HitBonusGrowsWithTheHomeBoard) {
    // A hit on 15 from 18 while point 20 is made.
    struct Case {
        int homePoints, humanBar, cp;
        Rules rows;
    };
    const Case cases[] = {
        {5, 0, 140, {239, 240, 241, 242}},
        {5, 1, 151, {239, 240, 241, 242, 243, 244}},
        {5, 1, 150, {239, 240, 241, 242, 244}},
        {3, 1, 121, {239, 240, 244}},
        {1, 1, 151, {243}},
    };
    for (const Case& c : cases) {
        Position pos;
        pos.at(18, -2).at(20, -2).at(15, 1).at(6, -3).move(18, 15).dice(3, 1, 1, 2);
        pos.g.computerHomePoints = c.homePoints;
        pos.g.humanBar = c.humanBar;
        pos.g.computerPips = c.cp;
        EXPECT_EQ(pos.run().firedIn(239, 244), c.rows)
            << "home " << c.homePoints << " bar " << c.humanBar << " cp " << c.cp;
    }
}

TEST(FeinSetPlays, OneOneFarBehindMovesDownFromPoint6) {
    // 1-1 with the computer more than 40 pips behind: 6 to 5 twice, then 5 to 4.
    struct Case {
        int m, from, on6, on5, pd;
        Rules rows;
    };
    const Case cases[] = {
        {1, 6, -4, -2, 41, {322}}, {2, 6, -3, -3, 41, {323}},
        {3, 5, -2, -4, 41, {324}}, {2, 6, -4, -2, 41, {}},  // each row names its partial move
        {3, 6, -3, -3, 41, {}},    {1, 6, -4, -2, 40, {}},
    };
    for (const Case& c : cases) {
        Position pos;
        pos.at(6, c.on6).at(5, c.on5).at(20, 2).move(c.from, c.from - 1).dice(1, 1, c.m, 4);
        pos.g.pipDifference = c.pd;
        pos.g.humanPips = 61;
        EXPECT_EQ(pos.run().firedIn(322, 324), c.rows) << "m " << c.m << " pd " << c.pd;
    }
}

// --- the ladder in front of the human's rearmost checker -----------------------------

TEST(FeinLadder, SixPointsInFrontOfTheRearmostHumanChecker) {
    struct Case {
        const char* what;
        int rear;  // the human's rearmost point
        int from, to, onFrom, onTo;
        Rules rows;
    };
    const Case cases[] = {
        {"k=6 lone checker onto a made point", 10, 16, 12, -1, -2, {325}},
        {"k=6 lone checker onto an open point: alone on k=2", 10, 16, 12, -1, 0, {339}},
        {"k=6 leaves one behind, lands alone on k=2", 10, 16, 12, -2, 0, {326, 339}},
        {"k=6 lands alone", 10, 20, 16, -2, 0, {327}},
        {"k=5 lone checker past the rearmost", 10, 15, 9, -1, 0, {328}},
        {"k=3 lands alone", 10, 18, 13, -3, 0, {336}},
        {"k=1 lone checker past the rearmost", 10, 11, 8, -1, 0, {340}},
        {"k=1 lone checker hits on the rearmost", 10, 11, 10, -1, 1, {}},
        {"k=2 and k=4 at once", 10, 14, 12, -2, 0, {332, 339}},
        {"rearmost on 21: only k up to 3", 21, 24, 22, -2, 0, {335, 342}},
        {"no human checker: nothing", 24, 20, 16, -2, 0, {}},
    };
    for (const Case& c : cases) {
        Position pos;
        if (c.rear < 24) pos.at(c.rear, c.onTo == 1 && c.to == c.rear ? 1 : 2);
        pos.at(c.from, c.onFrom).at(c.to, c.onTo).move(c.from, c.to).dice(c.from - c.to, c.from - c.to, 2, 2);
        EXPECT_EQ(pos.run().firedIn(325, 342), c.rows) << c.what;
    }
}

TEST(FeinLadder, OnlyOnTheLastPartialMoveWithoutABarCheckerAndACloseRace) {
    struct Case {
        int m, humanBar, pd;
        Rules rows;
    };
    for (const Case& c : {Case{2, 0, 19, {327}}, Case{1, 0, 0, {}}, Case{2, 1, 0, {}}, Case{2, 0, 20, {}}}) {
        Position pos;
        pos.at(10, 2).at(20, -2).move(20, 16).dice(4, 4, c.m, 2);
        pos.g.humanBar = c.humanBar;
        pos.g.pipDifference = c.pd;
        EXPECT_EQ(pos.run().firedIn(325, 342), c.rows) << "m " << c.m << " bar " << c.humanBar << " pd " << c.pd;
    }
}

// --- what the module leaves alone ------------------------------------------------------

TEST(FeinIsolation, ChangesOnlyItsScoreCellAndThePointCount) {
    Position pos;
    pos.at(9, -1).at(13, -2).at(1, 1).at(2, 1).at(15, 3).move(9, 5).dice(4, 4, 2, 2);
    for (int i = 0; i <= kMaxCandidates; ++i) pos.g.scores[i] = 100 + i;
    pos.g.humanOccupied13to18 = 4;
    const GameState before = pos.g;
    CollectRules trace;
    EvaluationContext ctx{pos.g, &trace};
    evaluateFein(ctx);
    for (int i = 0; i <= kMaxCandidates; ++i) {
        if (i != pos.g.candidateIndex) {
            EXPECT_EQ(pos.g.scores[i], before.scores[i]) << "cell " << i;
        }
    }
    EXPECT_NE(pos.g.scores[pos.g.candidateIndex], before.scores[pos.g.candidateIndex]);
    EXPECT_EQ(pos.g.board, before.board);
    EXPECT_EQ(pos.g.humanOccupied13to18, 1);
    EXPECT_EQ(pos.g.humanOccupied1to6, before.humanOccupied1to6);
    EXPECT_EQ(pos.g.computerRearmost, before.computerRearmost);
    EXPECT_EQ(pos.g.workFromMinusDice, before.workFromMinusDice);
    EXPECT_EQ(pos.g.homeCount, before.homeCount);
}

TEST(FeinIsolation, WithoutATraceTheScoreIsTheSame) {
    Position traced;
    traced.at(9, -1).at(13, -2).at(1, 1).at(2, 1).move(9, 5).dice(4, 4, 2, 2);
    Position quiet = traced;
    const int withTrace = traced.run(7).score;
    computeRearmost(quiet.g);
    quiet.g.scores[quiet.g.candidateIndex] = 7;
    EvaluationContext ctx{quiet.g, nullptr};
    evaluateFein(ctx);
    EXPECT_EQ(quiet.g.scores[quiet.g.candidateIndex], withTrace);
}

}  // namespace
}  // namespace vemo
