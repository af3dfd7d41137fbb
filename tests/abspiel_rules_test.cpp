// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "eval/modules.h"
#include "model/board.h"
#include "rule_module_harness.h"

namespace vemo {
namespace {

using namespace ruletest;

// The analysis steps (A4, A5, A7) that changed the score come as steps.
GameState position(std::initializer_list<std::pair<int, int>> points) {
    GameState g = quietGame();
    place(g, points);
    return g;
}

Outcome run(GameState& g) { return runModule(g, evaluateAbspiel); }

// --- the rearmost-checker analysis -------------------------------------------------

TEST(AbspielAnalysis, ExposedLoneSingleOnThree) {
    // Three on 6, two on 5, one on 3, a human checker on 2; a 3-2 to play.
    struct Case {
        int f, t;
        int score;
    } cases[] = {
        {3, 1, 6},   // moving the single itself
        {6, 3, 45},  // covering it: +5 (home point) and +40
        {5, 3, 45},
        {6, 4, 0},  // neither
    };
    for (const Case& c : cases) {
        GameState g = position({{6, -3}, {5, -2}, {3, -1}, {2, 1}, {20, 14}});
        candidate(g, c.f, c.t, 3, 2);
        Outcome out = run(g);
        EXPECT_EQ(out.score, c.score) << c.f << "->" << c.t;
        EXPECT_EQ(out.steps, c.score ? Steps{"A4"} : Steps{}) << c.f << "->" << c.t;
        EXPECT_EQ(out.rules, Rules{}) << c.f << "->" << c.t;
    }
}

TEST(AbspielAnalysis, ExposedSingleMovingItself) {
    // The lone single on 6, a human checker on 2.
    struct Case {
        int b5, f, t, d1, d2;
        int score;
    } cases[] = {
        {-2, 6, 1, 5, 3, 11},  // +6, and +5 for a move of more than 3 within the home board
        {-2, 6, 3, 3, 5, 6},
        {-3, 6, 5, 1, 3, 0},  // onto a stack of three on 5: nothing
        {-4, 6, 5, 1, 3, 6},
    };
    for (const Case& c : cases) {
        GameState g = position({{6, -1}, {5, c.b5}, {4, -2}, {2, 1}, {20, 14}});
        candidate(g, c.f, c.t, c.d1, c.d2);
        Outcome out = run(g);
        EXPECT_EQ(out.score, c.score) << c.b5 << " " << c.f << "->" << c.t;
        EXPECT_EQ(out.steps, c.score ? Steps{"A4"} : Steps{}) << c.b5 << " " << c.f << "->" << c.t;
    }
}

TEST(AbspielAnalysis, NothingOnTheLastPartialMove) {
    GameState g = position({{6, -3}, {5, -2}, {3, -1}, {2, 1}, {20, 14}});
    candidate(g, 6, 3, 3, 3, 4);
    EXPECT_EQ(run(g).steps, Steps{});
    candidate(g, 6, 3, 3, 2, 2);
    g.movesInTurn = 2;
    EXPECT_EQ(run(g).steps, Steps{});
}

TEST(AbspielAnalysis, OneOneWithACheckerStillBackHasNoAnalysis) {
    // Moving the exposed single from 3 would get +6 from the analysis.
    GameState g = position({{13, -1}, {6, -3}, {5, -2}, {3, -1}, {2, 1}, {20, 14}});
    candidate(g, 3, 2, 1, 1);
    EXPECT_EQ(run(g).steps, Steps{});
    candidate(g, 3, 1, 2, 2);  // another double: 13 is analysed, which lies above 12
    EXPECT_EQ(run(g).steps, Steps{});
    g.board[11] = 2;  // 13 - 2 is a human point: the walk goes on below 13 and finds 6
    Outcome out = run(g);
    EXPECT_EQ(out.steps, (Steps{"A4"}));
    EXPECT_EQ(out.score, 6);
}

TEST(AbspielAnalysis, TwoSinglesEndTheAnalysis) {
    GameState g = position({{6, -3}, {5, -1}, {3, -1}, {2, 1}, {20, 14}});
    candidate(g, 6, 3, 3, 2);
    EXPECT_EQ(run(g).steps, Steps{});
}

// Nine with two checkers, six with three, a human point on 2 and one on 8;
// 9 -> 6 with a 3-5 leaves a single on 9 and a 5 to play.
GameState secondDie(int b4) {
    GameState g = position({{9, -2}, {6, -3}, {4, b4}, {2, 2}, {8, 2}, {20, 11}});
    candidate(g, 9, 6, 3, 5);
    return g;
}

TEST(AbspielAnalysis, SecondDieSafety) {
    GameState g = secondDie(-2);  // the single on 9 can go on to the computer's point on 4
    Outcome out = run(g);
    EXPECT_EQ(out.steps, Steps{});
    EXPECT_EQ(out.rules, (Rules{31}));  // rule 31 sees the same safe 5
    EXPECT_EQ(out.score, 5);

    g = secondDie(0);  // no safe 5 is left
    out = run(g);
    EXPECT_EQ(out.steps, (Steps{"A5"}));
    EXPECT_EQ(out.rules, Rules{});
    EXPECT_EQ(out.score, -40);

    g = secondDie(0);
    g.homeCount = 14;  // the check is made only while fewer than 14 are home
    EXPECT_EQ(run(g).steps, Steps{});

    g = secondDie(0);
    g.board[8] = 1;  // a human single within the range 1..9 switches the check off
    EXPECT_EQ(run(g).steps, Steps{});
}

TEST(AbspielAnalysis, PointScanAndClearing) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> board;
        int f, t, d1, d2, m;
        int score;
    } cases[] = {
        // 10 with three, 10 - 6 = 4 held: a good point above 7, 31 - 9.
        {"good point above 7", {{10, -3}, {4, -2}, {8, 2}, {20, 13}}, 10, 6, 4, 2, 1, 22},
        // 4 open and no human checker below it: good as well
        {"good point, open and unreachable", {{10, -3}, {8, 2}, {20, 13}}, 10, 6, 4, 2, 1, 22},
        // a human checker on 2 could hit there: not good, and a non-double passes every point
        {"not good, non-double", {{10, -3}, {8, 2}, {2, 2}, {20, 11}}, 10, 6, 4, 2, 1, 0},
        // 2-2: 10 with two, 10 - 2 = 8 open: the scan stops there, +31
        {"double stops", {{10, -2}, {9, 2}, {6, -4}, {20, 13}}, 10, 8, 2, 2, 1, 31},
        // 2-2 with a human point on 8 passes 10 and stops on 6 (6 - 2 = 4 open), not this candidate
        {"double passes a blocked point", {{10, -2}, {8, 2}, {6, -4}, {20, 13}}, 10, 8, 2, 2, 1, 0},
        // 3-3, second partial move: 8 with two is passed, 6 with three stops (6 - 3 = 3 open):
        // 48 + 20 x 6 - 85 because v = 8 > 6
        {"six cleared behind eight", {{8, -2}, {6, -3}, {2, 2}, {20, 13}}, 6, 3, 3, 3, 2, 83},
    };
    for (const Case& c : cases) {
        GameState g = position(c.board);
        candidate(g, c.f, c.t, c.d1, c.d2, c.m);
        Outcome out = run(g);
        EXPECT_EQ(out.score, c.score) << c.what;
        EXPECT_EQ(out.steps, c.score ? Steps{"A7"} : Steps{}) << c.what;
    }
}

// --- rules 1 to 80 --------------------------------------------------------------------

TEST(AbspielRules, OtherDieRowsUseTheDieNotPlayedAndNeverADouble) {
    // Rule 40: slot a home point that the other die can cover from above 6,
    // with the human on the bar and a strong home board.
    struct Case {
        int f, t, d1, d2;
        bool fires;
    } cases[] = {
        {10, 4, 6, 3, true},   // plays the 6; the 3 covers from 7
        {10, 7, 3, 6, false},  // plays the 3: t = 7 is not a home point
        {10, 4, 6, 2, false},  // the 2 would come from 6, not from above 6
        {10, 4, 6, 6, false},  // a double has no other die
    };
    for (const Case& c : cases) {
        GameState g = position({{10, -2}, {7, -2}, {6, -2}, {3, -2}, {2, -2}, {1, -2}, {20, 2}});
        candidate(g, c.f, c.t, c.d1, c.d2);
        g.humanBar = 1;
        g.computerHomePoints = 4;
        Outcome out = run(g);
        EXPECT_EQ(fires(out, 40), c.fires) << c.f << "->" << c.t << " " << c.d1 << "-" << c.d2;
    }
}

TEST(AbspielRules, GeneralRules) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> board;
        int f, t, d1, d2, m;
        int humanSinglesInHome, humanHomePoints, hitTarget;
        int score;
        Rules rules;
    } cases[] = {
        // a back checker on 21 past every human checker leaves the human's home board
        {"rule 67", {{21, -2}, {6, -13}, {22, 5}}, 21, 16, 5, 2, 1, 0, 2, 0, 60, {67}},
        // it stays on 19..24: rule 68 in place of 67
        {"rule 68", {{23, -2}, {6, -13}, {24, 5}}, 23, 20, 3, 2, 1, 0, 2, 0, 40, {68}},
        {"rule 67 not while a hit is on offer", {{21, -2}, {6, -13}, {22, 5}}, 21, 16, 5, 2, 1, 0, 2, 9, 0, {}},
        // two human singles at home and fewer than four points made: any move from above 10
        {"rule 34", {{13, -5}, {6, -10}, {20, 1}, {21, 1}, {1, 2}}, 13, 9, 4, 2, 1, 2, 0, 0, 2, {34}},
        {"rule 34 needs f above 10", {{9, -5}, {6, -10}, {20, 1}, {21, 1}, {1, 2}}, 9, 5, 4, 2, 1, 2, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        GameState g = position(c.board);
        candidate(g, c.f, c.t, c.d1, c.d2, c.m);
        g.hitTarget = c.hitTarget;
        g.humanSinglesInHome = c.humanSinglesInHome;
        g.humanHomePoints = c.humanHomePoints;
        Outcome out = run(g);
        EXPECT_EQ(out.score, c.score) << c.what;
        EXPECT_EQ(out.rules, c.rules) << c.what;
    }
}

}  // namespace
}  // namespace vemo
