// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "eval/modules.h"
#include "model/board.h"
#include "rule_module_harness.h"

namespace vemo {
namespace {

using namespace ruletest;

// A quiet position: empty board, no counters set, pips far from every threshold
// that rules test by default. Each test sets what its rows read.
GameState quiet() { return quietGame(); }

Outcome run(GameState& g) { return runModule(g, evaluateFeld); }

// --- the gate of rules 1 to 3 and the shooter counts ---------------------------

// A runner from the human's bar point: 20 -> 16 with a 4-2, the human's last
// checker on point 1 and one more human checker at `shooter` (0: none).
GameState backRun(int shooter) {
    GameState g = quiet();
    place(g, {{20, -2}, {6, -5}, {1, 2}});
    if (shooter) g.board[shooter] = 1;
    computeRearmost(g);
    candidate(g, 20, 16, 4, 2);
    g.computerPips = 130;
    g.pipDifference = 10;
    g.humanBackCount = 2;
    g.computerSinglesInHome = 1;
    return g;
}

TEST(FeldGate, ShooterCountsDecideRulesOneAndTwo) {
    struct Case {
        int shooter, expectD1, expectD2, score;
        Rules rules;
    } cases[] = {
        {0, 0, 0, 17, {1, 2}},  // nothing in front of either landing point
        {9, 1, 0, 0, {}},       // 9 lies in 8..15 (after the 4) but not in 10..17 (after the 2)
        {17, 0, 1, 0, {}},      // 17 lies only in 10..17
        {15, 1, 1, 0, {}},      // both ranges
    };
    for (const Case& c : cases) {
        GameState g = backRun(c.shooter);
        Outcome out = run(g);
        EXPECT_EQ(g.shooterPointsD1, c.expectD1) << "shooter on " << c.shooter;
        EXPECT_EQ(g.shooterPointsD2, c.expectD2) << "shooter on " << c.shooter;
        EXPECT_EQ(out.score, c.score) << "shooter on " << c.shooter;
        EXPECT_EQ(out.rules, c.rules) << "shooter on " << c.shooter;
    }
}

TEST(FeldGate, HumanOnTheBarWithoutHomeSinglesClearsTheCounts) {
    GameState g = backRun(15);
    g.humanBar = 1;
    g.computerSinglesInHome = 0;
    Outcome out = run(g);
    EXPECT_EQ(g.shooterPointsD1, 0);
    EXPECT_EQ(g.shooterPointsD2, 0);
    EXPECT_EQ(out.rules, (Rules{1, 2}));
    EXPECT_EQ(out.score, 17);
}

TEST(FeldGate, CandidatesOutsideTheGateKeepEarlierCountsAndScoreNothingHere) {
    struct Case {
        const char* what;
        int f, t, d1, d2;
    } cases[] = {
        {"bearing off", 6, 30, 6, 5},
        {"f - d1 below 9", 12, 10, 4, 2},  // 12 - 4 = 8
        {"no opening run", 20, 14, 6, 2},  // t = 14 <= 16 but f - d1 = 14: the run is taken below
    };
    for (const Case& c : cases) {
        GameState g = quiet();
        place(g, {{c.f, -2}, {1, 2}});
        candidate(g, c.f, c.t, c.d1, c.d2);
        g.shooterPointsD1 = 7;
        g.shooterPointsD2 = 8;
        g.computerPips = 200;  // outside both pip windows of the gate
        Outcome out = run(g);
        EXPECT_EQ(g.shooterPointsD1, 7) << c.what;
        EXPECT_EQ(g.shooterPointsD2, 8) << c.what;
        for (int r : out.rules) EXPECT_GT(r, 3) << c.what;
    }
}

TEST(FeldGate, CountsSkipPointsBelowOne) {
    // 12 -> 11 with a 1-6: the range after the 6 is -2..5, of which only 1..5 count.
    GameState g = quiet();
    place(g, {{12, -2}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    candidate(g, 12, 11, 1, 6);
    g.computerPips = 110;
    run(g);
    EXPECT_EQ(g.shooterPointsD1, 3);  // 3..10 holds 3, 4 and 5
    EXPECT_EQ(g.shooterPointsD2, 5);
}

TEST(FeldGate, MidpointRuleThreeFollowsTheOccupiedLandingPoint) {
    // 13 with two checkers behind a five-prime, 4-2 to play, the human on the bar:
    // 13 - 4 = 9 is held by the computer and 13 - 2 = 11 is open.
    GameState g = quiet();
    place(g, {{13, -2}, {9, -2}, {20, 2}});
    candidate(g, 13, 9, 4, 2);
    g.computerFivePrime = 1;
    g.computerPips = 120;
    g.humanBar = 1;
    g.computerSinglesInHome = 1;
    Outcome out = run(g);
    EXPECT_EQ(out.rules, (Rules{1, 3}));
    EXPECT_EQ(out.score, 30);

    g.board[10] = 1;  // in front of the 2 (3..10) but not of the 4 (1..8)
    out = run(g);
    EXPECT_EQ(g.shooterPointsD1, 0);
    EXPECT_EQ(g.shooterPointsD2, 1);
    EXPECT_EQ(out.rules, Rules{});  // with 9 held, rule 3 wants no shooter for the 2

    g.board[10] = 0;
    g.board[9] = 0;
    g.board[11] = -2;  // now 11 is held and 9 open: the gate's either-or still holds
    out = run(g);
    EXPECT_EQ(out.rules, (Rules{1, 3}));
}

// --- recount, topOpenHomePoint ----------------------------------------------------

TEST(FeldRecount, SinglesInTheHumansHomeAreCountedBeforeRule85) {
    // 23 -> 21 makes rule 89 depend on exactly one computer single on 19..24.
    GameState g = quiet();
    place(g, {{23, -2}, {21, -1}, {6, -5}, {1, 2}});
    candidate(g, 23, 21, 2, 5);
    g.computerAnchors = 1;
    g.humanPips = 130;
    g.computerSinglesInHumanHome = 4;  // stale value of an earlier candidate
    Outcome out = run(g);
    EXPECT_EQ(g.computerSinglesInHumanHome, 1);
    EXPECT_EQ(out.rules, (Rules{89}));
    EXPECT_EQ(out.score, 20);

    GameState none = quiet();
    place(none, {{6, -5}, {1, 2}});
    candidate(none, 6, 4, 2, 5);
    none.computerSinglesInHumanHome = 3;
    run(none);
    EXPECT_EQ(none.computerSinglesInHumanHome, 0);
}

TEST(FeldRecount, TopOpenHomePoint) {
    struct Case {
        std::initializer_list<std::pair<int, int>> home;
        int top;
    } cases[] = {
        {{{1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -2}}, 5},  // all made: 5
        {{{1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -1}}, 6},  // a single is open
        {{{1, -2}, {2, -2}, {3, 0}, {4, -3}, {5, -2}, {6, -4}}, 3},
        {{{1, 0}, {2, -2}, {3, -2}, {4, -3}, {5, -2}, {6, -4}}, 1},
        {{{6, 2}}, 6},  // a human point is open
    };
    for (const Case& c : cases) {
        GameState g = quiet();
        place(g, c.home);
        g.board[13] = -2;
        candidate(g, 13, 11, 2, 5);
        g.topOpenHomePoint = 0;
        run(g);
        EXPECT_EQ(g.topOpenHomePoint, c.top);
    }
}

// --- rows of particular shape ------------------------------------------------------

TEST(FeldRows, OtherDieRowUsesOnlyTheDieNotPlayed) {
    // Rule 29: 6 -> 3 with a 3-5 on a closed-off board, the 5 would land on 1.
    auto position = [](int b1) {
        GameState g = quiet();
        place(g, {{6, -2}, {5, -2}, {4, -2}, {3, -2}, {2, -2}, {1, b1}, {24, 1}});
        candidate(g, 6, 3, 3, 5);
        g.homeCount = 15;
        g.humanBar = 1;
        return g;
    };
    GameState g = position(-1);
    EXPECT_EQ(run(g).rules, (Rules{29}));
    g = position(0);  // the 5 has no computer point to land on, and the 3 is the die played
    EXPECT_EQ(run(g).rules, Rules{});
    // Playing the 5 (6 -> 1) leaves the 3 for 6 - 3 = 3, which is held.
    g = position(-1);
    candidate(g, 6, 1, 3, 5);
    EXPECT_EQ(run(g).rules, (Rules{29}));
}

TEST(FeldRows, Rule38ComparesTheOtherDieWithTheLandingPoint) {
    struct Case {
        int f, t, d1, d2;
        bool fires;
    } cases[] = {
        {5, 3, 2, 4, true},   // plays the 2, x = 4 >= 3
        {5, 3, 2, 1, false},  // plays the 2, x = 1 < 3
        {5, 2, 1, 3, false},  // plays the 3, x = 1 < 2
        {4, 2, 2, 2, true},   // a double: x is the die itself, 2 >= 2
        {5, 2, 3, 3, true},   // x = 3 >= 2
    };
    for (const Case& c : cases) {
        GameState g = quiet();
        place(g, {{c.f, -1}, {c.t, -1}, {1, 2}, {6, -3}});
        candidate(g, c.f, c.t, c.d1, c.d2);
        g.computerSinglesInHome = 2;
        g.homeCount = 15;
        g.humanBar = 1;
        Outcome out = run(g);
        EXPECT_EQ(fires(out, 38), c.fires) << c.f << "->" << c.t << " with " << c.d1 << "-" << c.d2;
    }
}

TEST(FeldRows, Rule38NeedsNoMadePointBetween) {
    GameState g = quiet();
    place(g, {{5, -1}, {4, -2}, {2, -1}, {1, 2}, {6, -3}});
    candidate(g, 5, 2, 3, 4);
    g.computerSinglesInHome = 2;
    g.homeCount = 15;
    g.humanBar = 1;
    for (int r : run(g).rules) EXPECT_NE(r, 38);
}

TEST(FeldRows, FirstCandidateOfTheListDecidesRules72To75) {
    struct Case {
        const char* first;
        int f, t;
        int rule;
    } cases[] = {
        {"0601w1", 6, 1, 72}, {"0604w2", 6, 1, 72},  // any candidate from 6 at the head of the list
        {"0501w1", 6, 1, 0},  {"0602w1", 6, 2, 73}, {"0703w1", 7, 1, 75},
    };
    for (const Case& c : cases) {
        GameState g = quiet();
        place(g, {{7, -2}, {6, -3}, {1, 2}, {20, 2}});
        candidate(g, c.f, c.t, c.f - c.t, 2);
        g.candidates[1] = c.first;
        g.homeCount = 10;
        Outcome out = run(g);
        if (c.rule) {
            EXPECT_EQ(out.rules, (Rules{c.rule})) << c.first;
            EXPECT_EQ(out.score, 999) << c.first;
        } else {
            EXPECT_EQ(out.rules, Rules{}) << c.first;
        }
    }
}

TEST(FeldRows, Rule56AppliesUnlessAn8To2IsPartOfA32Or61) {
    struct Case {
        int d1, d2, m, b1, b7;
        bool fires;
    } cases[] = {
        {6, 1, 1, 0, 0, false},                         // 6-1 before the last partial move
        {3, 2, 1, 0, 0, false}, {6, 1, 2, 0, 0, true},  // the last partial move
        {5, 1, 1, 0, 0, true},                          // another roll
        {6, 1, 1, 2, 0, true},                          // a human point on 1
        {6, 1, 1, 0, 2, true},                          // a human point on 7 (then b[7] >= 0 also holds)
    };
    for (const Case& c : cases) {
        GameState g = quiet();
        place(g, {{8, -2}, {6, -3}, {1, c.b1}, {7, c.b7}, {20, 2}});
        candidate(g, 8, 2, c.d1, c.d2, c.m);
        Outcome out = run(g);
        EXPECT_EQ(fires(out, 56), c.fires) << c.d1 << "-" << c.d2 << " m=" << c.m;
    }
}

TEST(FeldRows, NineNineNineRulesAddWhateverCameBefore) {
    GameState g = quiet();
    place(g, {{7, -2}, {6, -3}, {1, 1}, {20, 2}});
    candidate(g, 7, 1, 6, 2);
    g.candidates[1] = "1311w1";
    CollectRules trace;
    EvaluationContext ctx{g, &trace};
    g.scores[1] = -40;
    evaluateFeld(ctx);
    EXPECT_EQ(trace.rules, (Rules{50}));
    EXPECT_EQ(g.scores[1], 959);
}

TEST(FeldRows, Rule85SubtractsOnceHoweverManyShots) {
    GameState g = quiet();
    place(g, {{6, -3}, {5, -1}, {8, -2}, {9, 1}, {10, -1}, {14, 1}, {15, -2}, {20, 2}});
    candidate(g, 6, 5, 1, 3);
    Outcome out = run(g);
    EXPECT_EQ(out.rules, (Rules{85}));
    EXPECT_EQ(out.score, -50);
}

TEST(FeldRows, Rule86LooksOneDieAboveAHumanSingle) {
    // 9 -> 6 with a 3: a computer checker on 10 stands three above the human single on 7.
    auto position = [](int b10) {
        GameState g = quiet();
        place(g, {{9, -1}, {6, -1}, {10, b10}, {7, 1}, {20, 2}});
        candidate(g, 9, 6, 3, 5);
        g.computerHomePoints = 5;
        return g;
    };
    GameState g = position(-2);
    EXPECT_TRUE(fires(run(g), 86));
    g = position(0);
    EXPECT_FALSE(fires(run(g), 86));
}

TEST(FeldRows, Rules160And161TestTheSumOfSixAndFive) {
    struct Case {
        int b6, b5;
        Rules rules;
    } cases[] = {
        {-2, -3, {160}}, {-3, -2, {160}}, {-5, 0, {160}}, {-4, -3, {161}}, {-3, -3, {}},
    };
    for (const Case& c : cases) {
        GameState g = quiet();
        place(g, {{6, c.b6}, {5, c.b5}, {3, -1}, {24, 2}});
        candidate(g, 3, 30, 4, 4, 4);
        EXPECT_EQ(run(g).rules, c.rules) << c.b6 << " " << c.b5;
    }
}

TEST(FeldRows, Rules167To170FromEighteenAgainstTwelve) {
    struct Case {
        int f, d1, d2, human13to18;
        int score;
        Rules rules;
    } cases[] = {
        {13, 6, 3, 1, 20, {169, 170}},
        {13, 6, 1, 1, 10, {169}},
        {13, 6, 3, 0, 22, {168}},
        {18, 6, 3, 0, -30, {167}},
    };
    for (const Case& c : cases) {
        GameState g = quiet();
        place(g, {{18, -2}, {13, -3}, {6, -10}, {12, 2}, {20, 3}});
        candidate(g, c.f, c.f - c.d1, c.d1, c.d2);
        g.humanOccupied13to18 = c.human13to18;
        g.pipDifference = 5;
        Outcome out = run(g);
        EXPECT_EQ(out.score, c.score) << c.f << " " << c.d1 << "-" << c.d2;
        EXPECT_EQ(out.rules, c.rules) << c.f << " " << c.d1 << "-" << c.d2;
    }
}

TEST(FeldRows, Rules142And143AddUpForOneOneInTheMiddlePipRange) {
    struct Case {
        int cp, score;
        Rules rules;
    } cases[] = {{100, 18, {142, 143}}, {130, 10, {142}}, {90, 0, {}}};
    for (const Case& c : cases) {
        GameState g = quiet();
        place(g, {{4, -2}, {6, -3}, {8, 2}});
        candidate(g, 4, 3, 1, 1, 1);
        g.computerPips = c.cp;
        Outcome out = run(g);
        EXPECT_EQ(out.score, c.score) << c.cp;
        EXPECT_EQ(out.rules, c.rules) << c.cp;
    }
}

TEST(FeldRows, PrimeExtensionsNeedADoubleWithFourPartialMoves) {
    // A four-prime on 5..8 with a slot on 4 and a point on 3; 1-1 moves 7 -> 6.
    GameState g = quiet();
    place(g, {{8, -2}, {7, -3}, {6, -2}, {5, -2}, {4, -1}, {3, -2}, {20, 2}});
    candidate(g, 7, 6, 1, 1, 1);
    g.computerFourPrime = 1;
    g.computerPrimeStart = 5;
    Outcome out = run(g);
    EXPECT_EQ(out.rules, (Rules{204}));
    EXPECT_EQ(out.score, 60);
    // The same move from a 4-1 roll (d1 x d2 = 4, but no double) meets none of them.
    candidate(g, 7, 6, 4, 1);
    for (int r : run(g).rules) EXPECT_TRUE(r < 204 || r > 219) << r;
}

// --- the bear-off look-ahead of rule 191 -----------------------------------------------

struct LookAhead {
    const char* what;
    std::initializer_list<std::pair<int, int>> home;
    int f, t, d1, d2;
    int score;
    Rules rules;
};

TEST(FeldLookAhead, ScoresAndAlwaysRestoresTheBoard) {
    const LookAhead cases[] = {
        {"bear off the 6, a 6 then clears point 2", {{6, -1}, {4, -2}, {2, -3}}, 6, 30, 6, 3, 30, {191}},
        {"a four-stack within reach of x", {{6, -1}, {4, -4}, {2, -3}}, 6, 30, 6, 3, 20, {191}},
        {"no point qualifies", {{6, -1}, {5, -2}, {3, -2}}, 6, 30, 6, 3, 0, {}},
        {"landing on an empty point ends the rule at once", {{6, -1}, {5, -3}, {2, -3}}, 6, 3, 3, 1, 0, {}},
        {"bearing off with the 6 of a 3-6 looks ahead with x = 6, as the rule picks it",
         {{6, -1}, {5, -3}, {4, -2}},
         6,
         30,
         3,
         6,
         30,
         {191}},
        {"a human point x below the top stack", {{6, -1}, {5, -3}, {4, 2}, {3, -2}, {2, -2}}, 6, 3, 3, 1, 20, {191}},
    };
    for (const LookAhead& c : cases) {
        GameState g = quiet();
        place(g, c.home);
        g.board[24] = 2;
        candidate(g, c.f, c.t, c.d1, c.d2);
        g.homeCount = 15;
        g.computerSinglesInHome = 1;
        g.humanBar = 1;
        computeRearmost(g);
        const Board before = g.board;
        Outcome out = run(g);
        EXPECT_EQ(g.board, before) << c.what;
        EXPECT_EQ(out.score, c.score) << c.what;
        EXPECT_EQ(out.rules, c.rules) << c.what;
    }
}

}  // namespace
}  // namespace vemo
