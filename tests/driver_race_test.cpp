// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's groups for the race (R), bar entries (E, F) and bearing off
// (B, O), called directly on hand-built positions, and the race test itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ai/driver.h"
#include "ai/driver_rules.h"
#include "model/board.h"

namespace vemo {
namespace {

using Checkers = std::vector<std::pair<int, int>>;
using Group = void (*)(EvaluationContext&);

// One hand-built position and the move to score. Checkers are (point, signed count) pairs:
// negative counts are the computer's, positive the human's. The candidate reads from-point,
// to-point and die used, so "1408w1" goes from 14 to 8 with die1; 25 as origin is the bar and 30
// as target is bearing off. The tables fill this by position, so the order of the fields matters.
struct Spot {
    Checkers checkers;
    int die1, die2;
    const char* candidate;
    // A move number equal to movesInTurn makes this the last partial move, which is how rows
    // ending in 2, 2 get one even from a double.
    int moveNumber = 1;
    int movesInTurn = 0;  // 0: from the dice
};

// Builds the state in dependency order: board, dice and candidate first, then the counts derived
// from the board, and last the selection of candidate 1. Bar, borne-off and race fields are left
// to the tests, which set them on the returned state.
GameState stateFor(const Spot& s) {
    GameState g;
    g.board.fill(0);
    // Assigns rather than adds, so a point listed twice would keep only its last count.
    for (auto [p, n] : s.checkers) g.board[p] = n;
    g.die1 = s.die1;
    g.die2 = s.die2;
    // With movesInTurn 0, a 6-2 gives 2 and a 4-4 gives 4; a nonzero value wins over the dice.
    g.movesInTurn = s.movesInTurn ? s.movesInTurn : (s.die1 == s.die2 ? 4 : 2);
    g.moveNumber = s.moveNumber;
    g.candidates[1] = s.candidate;
    g.candidateCount = 1;
    computePipCounts(g);
    computeRearmost(g);
    // Starts every position level in the race, whatever its few checkers add up to; tests about
    // being behind raise the gap afterwards.
    g.pipGap = 0;
    selectCandidate(g, 1);
    return g;
}

// Runs one group by itself and returns the score of candidate 1. The score is not cleared here, so
// a second run on the same state needs scores[1] set back to 0 first.
int run(GameState& g, Group group) {
    EvaluationContext ctx{g, nullptr};
    group(ctx);
    return g.scores[1];
}

TEST(DriverRaceTest, ExactDivisionThenFloor) {
    struct Case {
        int humanPips, pipGap, primeBonus;
        bool behind;
    };
    // The cases fit pipGap > floor(humanPips / 5) + primeBonus. 99 / 5 = 19.8 floors to 19, so a
    // gap of 20 is behind and 19 is not; 100 gives exactly 20, and an equal gap is not behind. A
    // bonus of 4 lifts that limit to 24, which 25 passes, and a bonus of -20 turns 50 / 5 into
    // -10, which even a gap of -5 passes.
    for (const Case& c :
         {Case{99, 20, 0, true}, Case{99, 19, 0, false}, Case{100, 20, 0, false}, Case{100, 25, 4, true},
          Case{0, 1, 0, true}, Case{4, 0, 0, false}, Case{50, -5, -20, true}}) {
        GameState g;
        g.humanPips = c.humanPips;
        g.pipGap = c.pipGap;
        g.primeBonus = c.primeBonus;
        EXPECT_EQ(raceBehind(g), c.behind) << c.humanPips << " " << c.pipGap << " " << c.primeBonus;
    }
}

// --- group R ---------------------------------------------------------------------------------------------

TEST(DriverGroupR, RaceScores) {
    struct Case {
        const char* what;
        Spot setup;
        // Written as a sum in the table where several amounts meet, so a failure can be traced to
        // one of them.
        int humanOff, computerOff, score;
    };
    const std::vector<Case> cases{
        {"bearing off", {{{6, -3}}, 6, 2, "0630w1"}, 0, 0, 60},
        {"6-2 from 14 = 6 + 2 + 6", {{{14, -1}, {6, -4}}, 6, 2, "1408w1"}, 0, 0, 19},
        {"4-4 from 22 = 4 x 4 + 6", {{{22, -1}, {6, -4}}, 4, 4, "2218w1"}, 0, 0, 19},
        {"from the far side, human has borne off up to 10", {{{20, -1}, {6, -4}}, 4, 1, "2016w1"}, 0, 0, 18 + 3},
        {"from the far side, human has borne off 11", {{{20, -1}, {6, -4}}, 4, 1, "2016w1"}, 11, 0, 21 + 3},
        {"from 13..18 to 11", {{{15, -1}, {6, -4}}, 4, 1, "1511w1"}, 0, 0, 6 + 4},
        {"to the 12-point", {{{16, -1}, {6, -4}}, 4, 1, "1612w1"}, 0, 0, 6 + 5},
        {"to the 6-point", {{{9, -1}, {10, -1}, {6, -2}}, 3, 1, "0906w1"}, 0, 0, 20},
        {"an empty low point early", {{{9, -1}, {10, -1}, {6, -2}}, 6, 1, "0903w1"}, 0, 0, 2 + 2},
        {"last checker home, the other die bears off from a point of two",
         {{{8, -1}, {3, -3}, {2, -2}}, 5, 2, "0803w1"},
         0,
         0,
         20 + 3 - 3},
        {"last checker home, the other die finds no checker",
         {{{8, -1}, {3, -3}, {5, -5}}, 5, 2, "0803w1"},
         0,
         0,
         10 - 3},
        {"inside home: both dice would bear the checker off", {{{5, -3}, {6, -3}}, 4, 1, "0501w1"}, 0, 0, -1},
        {"inside home: the human is far ahead in bearing off", {{{5, -3}, {6, -3}}, 3, 1, "0502w1"}, 11, 5, 5 - 17},
        {"inside home: last move leaves the 6-point single",
         {{{6, -1}, {3, -1}, {1, -1}}, 1, 1, "0302w1", 2, 2},
         0,
         13,
         -999},
        {"inside home: 3 to 2 with a 4 still to play and the 6-point single",
         {{{6, -1}, {3, -1}, {1, -1}}, 4, 1, "0302w2"},
         0,
         13,
         -999},
        {"inside home: single onto a point", {{{5, -1}, {3, -2}, {6, -3}}, 2, 2, "0503w1", 2, 2}, 0, 0, -40 - 3 - 2},
        {"inside home: stack onto an empty point", {{{6, -4}, {5, -2}}, 2, 2, "0604w1", 2, 2}, 0, 0, -15 - 4},
        // The +15 of the 6-2 clearance stays: a single onto an empty point adds -20 rather than setting it.
        {"inside home: clearing the 6-point onto 2",
         {{{6, -1}, {5, -1}, {1, -2}}, 4, 4, "0602w1", 2, 2},
         0,
         0,
         15 - 20 - 2 - 2},
    };
    for (const Case& c : cases) {
        GameState g = stateFor(c.setup);
        // Set by hand because the group is called directly, without the driver step that detects a
        // race.
        g.raceMode = 1;
        g.humanOff = c.humanOff;
        g.computerOff = c.computerOff;
        // Below 15, so the bonus for having all checkers home stays out of these scores.
        g.homeCount = 10;
        // The row is recognised by the word "clearing" in its description, so rewording that text
        // would drop the second candidate. Candidates count from 1, and number 1 stays the
        // selected one.
        if (std::string(c.what).find("clearing") != std::string::npos) g.candidates[++g.candidateCount] = "0501w1";
        EXPECT_EQ(run(g, applyGroupR), c.score) << c.what;
    }
}

TEST(DriverGroupR, AllHomeStacksEarnTheirBonus) {
    // homeCount 15 (all home), a stack of six on the 6-point, last partial move.
    GameState g = stateFor({{{6, -6}, {4, -9}}, 2, 2, "0604w1", 2, 2});
    g.raceMode = 1;
    g.homeCount = 15;
    // +15, then onto a point and not one checker apart: -35, -4, +10 for a stack above 4 onto a point
    EXPECT_EQ(run(g, applyGroupR), -35 - 4 + 10);
    // The second run reuses the state, so the score is cleared. Emptying point 4 turns the same
    // move from landing on nine checkers into landing on none, and the expected sum goes from -29
    // to -14.
    g.scores[1] = 0;
    g.board[4] = 0;
    EXPECT_EQ(run(g, applyGroupR), -15 - 4 + 5);
}

// --- groups E and F ------------------------------------------------------------------------------------------

TEST(DriverGroupE, BarEntryRules) {
    struct Case {
        const char* what;
        Spot setup;
        int computerBar, pipGap, score;
    };
    // With 5-3 the 5 enters on 25 - 5 = 20, and the 3 then reaches the single on 10 from 13. In
    // the last row the 3 would likewise reach the single on 3 from 6, yet only the 1 is scored.
    const std::vector<Case> cases{
        {"a human single the other die can hit", {{{10, 1}, {13, -2}}, 5, 3, "2520w1"}, 2, 0, 1 + 27},
        {"the same while behind", {{{10, 1}, {13, -2}}, 5, 3, "2520w1"}, 2, 200, 27 + 3},
        {"onto the own 24-point", {{{24, -2}, {13, -2}}, 1, 3, "2524w1"}, 2, 0, -2 - 5},
        {"a human single below point 4 is not looked at", {{{3, 1}, {6, -2}}, 5, 3, "2520w1"}, 2, 0, 1},
    };
    for (const Case& c : cases) {
        GameState g = stateFor(c.setup);
        g.computerBar = c.computerBar;
        g.pipGap = c.pipGap;
        // Starts at 4 rather than 0 to show that the group adds one to the count instead of
        // setting it.
        g.barEntryCount = 4;
        EXPECT_EQ(run(g, applyGroupE), c.score) << c.what;
        EXPECT_EQ(g.barEntryCount, 5) << c.what;
    }
}

TEST(DriverGroupE, OneCheckerOnTheBarBehindInTheRace) {
    // E8 and E10: one checker on the bar, entering with the smaller die 2.
    GameState g = stateFor({{{5, -1}, {6, -3}, {9, -2}, {1, 2}, {17, 2}}, 4, 2, "2523w2"});
    // These race figures are set by hand: the six checkers on the board and the one on the bar
    // come to only 66 pips.
    g.computerBar = 1;
    g.computerPips = 160;
    g.pipDifference = 20;
    EXPECT_EQ(run(g, applyGroupE), 40 + 1);
    g.scores[1] = 0;
    g.pipDifference = 50;  // now E12 too, but E8 still holds
    EXPECT_EQ(run(g, applyGroupE), 40 + 1 + 4);
}

TEST(DriverGroupF, BarEntryRulesAfterE) {
    struct Case {
        const char* what;
        Spot setup;
        int pipGap, humanPips, homePoints, score;
    };
    // With 5-3 the entry lands on 20 and the 3 is left: 11 to 8 covers a single, 8 to 5 joins a
    // point, 23 to 20 covers the entered checker. In the closed-board rows the 5 is left: 19 - 5 =
    // 14 is held by two human checkers, while a checker on 13 can go to 8.
    const std::vector<Case> cases{
        {"hitting into a six-prime", {{{19, 1}}, 6, 5, "2519w1"}, 0, 0, 0, -999},
        {"a single the other die can cover", {{{8, -1}, {11, -2}}, 5, 3, "2520w1"}, 0, 0, 0, 10},
        {"a single that can move onto a point", {{{8, -1}, {5, -2}}, 5, 3, "2520w1"}, 0, 0, 0, 5},
        {"singles that qualify for neither are passed over",
         {{{3, -1}, {6, -2}, {8, -1}, {11, -1}}, 5, 3, "2520w1"},
         0,
         0,
         0,
         10},
        {"the other die covers the entered checker", {{{23, -2}}, 5, 3, "2520w1"}, 0, 0, 0, 11},
        {"the same, behind late in the game", {{{23, -2}}, 5, 3, "2520w1"}, 200, 130, 0, 11 - 6},
        {"behind, entering deep", {{{13, -2}}, 3, 4, "2522w1"}, 200, 200, 0, 2 * 22 - 39},
        {"board closed, the other die cannot play",
         {{{1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {14, 2}}, 6, 5, "2519w1"},
         0,
         0,
         6,
         -13},
        {"board closed, the other die plays from 13",
         {{{1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {13, -3}, {14, 2}}, 6, 5, "2519w1"},
         0,
         0,
         6,
         0},
    };
    for (const Case& c : cases) {
        GameState g = stateFor(c.setup);
        g.computerBar = 1;
        // Holds for every row, but only the first one enters onto a human single, so the prime
        // alone does not bring the -999.
        g.humanSixPrime = 1;
        g.pipGap = c.pipGap;
        // Zero in the table keeps the count taken from the board.
        if (c.humanPips) g.humanPips = c.humanPips;
        g.computerHomePoints = c.homePoints;
        EXPECT_EQ(run(g, applyGroupF), c.score) << c.what;
    }
}

// --- groups B and O --------------------------------------------------------------------------------------------

TEST(DriverGroupB, BearingOffFromTheHighestPointUnlessSingle) {
    struct Case {
        Checkers checkers;
        const char* candidate;
        int score;
    };
    // The dice are 6-5 throughout, so "0230w1" shows that a highest point below the die still
    // earns the 60.
    const std::vector<Case> cases{
        {{{6, -3}, {2, -2}}, "0630w1", 60}, {{{5, -2}, {2, -2}}, "0530w1", 60},
        {{{2, -2}}, "0230w1", 60},          {{{6, -1}, {2, -2}}, "0630w1", 0},  // a single
        {{{6, -2}, {5, -2}}, "0530w1", 0},                                      // not the highest
    };
    for (const Case& c : cases) {
        GameState g = stateFor({c.checkers, 6, 5, c.candidate});
        EXPECT_EQ(run(g, applyGroupB), c.score) << c.candidate;
    }
}

TEST(DriverGroupB, HomeSafetyCheckForTheOtherDie) {
    struct Case {
        const char* what;
        Checkers checkers;
        int die2, score;
    };
    // The 2 is played from 6 to 4. In the first row that leaves two checkers each on 6 and 5, so a
    // 3 from either point leaves a single; with four on 6 at the start, three remain and the 3 can
    // be played from there without one.
    const std::vector<Case> cases{
        {"the 3 would leave singles from 6 and 5", {{6, -3}, {5, -2}, {1, 2}}, 3, -20},
        {"the 6-point keeps three", {{6, -4}, {5, -2}, {3, -2}, {1, 2}}, 3, 0},
        {"a double is not checked", {{6, -3}, {5, -2}, {1, 2}}, 2, 0},
        {"a checker still outside", {{6, -3}, {5, -2}, {8, -1}, {1, 2}}, 3, 0},
    };
    for (const Case& c : cases) {
        GameState g = stateFor({c.checkers, 2, c.die2, "0604w1"});
        EXPECT_EQ(run(g, applyGroupB), c.score) << c.what;
    }
}

TEST(DriverGroupO, BearingOffInContact) {
    struct Case {
        const char* what;
        Checkers checkers;
        const char* candidate;
        int moveNumber, humanBar, score;
    };
    // The first three rows bear off from the same point of two: a human checker on a lower point
    // or on the bar removes the 27 and leaves the 1.
    const std::vector<Case> cases{
        {"from a point of two, nothing behind", {{5, -2}, {3, -2}}, "0530w1", 1, 0, 1 + 27},
        {"a human checker below", {{5, -2}, {2, 1}}, "0530w1", 1, 0, 1},
        {"the human on the bar", {{5, -2}}, "0530w1", 1, 1, 1},
        {"a single", {{5, -1}, {3, -2}}, "0530w1", 1, 0, 1 - 14},
        {"a stack, last partial move", {{3, -4}}, "0330w1", 2, 0, 8 + 3},
    };
    for (const Case& c : cases) {
        // With two moves in the turn, moveNumber 2 in the stack row makes it the last partial
        // move.
        GameState g = stateFor({c.checkers, 5, 3, c.candidate, c.moveNumber, 2});
        g.humanBar = c.humanBar;
        EXPECT_EQ(run(g, applyGroupO), c.score) << c.what;
    }
}

}  // namespace
}  // namespace vemo
