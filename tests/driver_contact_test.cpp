// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's contact groups called directly on hand-built positions: landing
// (C with H, T and Y), clearing points (X), the P rules, the race-behind rules
// (W) and the look-ahead (L).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ai/driver.h"
#include "ai/driver_rules.h"
#include "model/board.h"

namespace vemo {
namespace {

using Checkers = std::vector<std::pair<int, int>>;
using Group = void (*)(EvaluationContext&);

// One candidate (entry 1, or the entry given) on an empty board holding the given checkers.
struct Scoring {
    // The tests change fields of g between construction and run to set up what the constructor
    // does not take, such as the bar, the home point count or the race gap.
    GameState g;
    DriverTrace trace;

    // A checker pair is a point and a signed count, negative for the computer. A candidate is
    // written as two digits for the from point, two for the landing point, then w and the number
    // of the die used: "2015w1" moves 20 to 15 with die1. A landing point of 30 means bearing off.
    // The other candidates follow as entries 2 and up.
    Scoring(const Checkers& checkers, int die1, int die2, const std::string& candidate, int moveNumber = 1,
            std::vector<std::string> others = {}) {
        g.board.fill(0);
        // Counts are assigned, not added, so a point listed twice would keep the last count.
        for (auto [p, n] : checkers) g.board[p] = n;
        g.die1 = die1;
        g.die2 = die2;
        // A double has four partial moves. Together with moveNumber this tells the groups whether
        // a partial move is still to come.
        g.movesInTurn = die1 == die2 ? 4 : 2;
        g.moveNumber = moveNumber;
        // The count is raised before it is used as the index, so the candidate under test lands in
        // entry 1, the entry that selectCandidate, run and fired work with.
        g.candidates[++g.candidateCount] = candidate;
        for (const auto& c : others) g.candidates[++g.candidateCount] = c;
        // The counts come from the board as it stands now, so the checkers must be placed first. A
        // test that sets humanBar afterwards does not get them recomputed here.
        computePipCounts(g);
        computeRearmost(g);
        g.pipGap = 0;  // not behind unless a case says so
        selectCandidate(g, 1);
        // The stage must be open before fired is called, because fired reads the last stage of
        // candidate 1.
        trace.beginCandidate(1);
        trace.beginStage("test");
    }

    // Runs the groups in order and returns the score.
    int run(std::initializer_list<Group> groups) {
        // The context is new for each call, but g and the trace are kept. A second run therefore
        // goes on from the score, exposure and labels the first one left, which the look-ahead
        // tests rely on.
        EvaluationContext ctx{g, &trace};
        for (Group group : groups) group(ctx);
        return g.scores[1];
    }
    // Gives the rule labels in firing order, repeats included. The reference points into trace, so
    // it must not outlive the Scoring.
    const std::vector<std::string>& fired() const { return trace.candidates[1].back().fired; }
};

using Labels = std::vector<std::string>;

// --- group C ---------------------------------------------------------------------------------------

TEST(DriverGroupC, HittingASingleOnFifteenFromTwenty) {
    Scoring s({{20, -2}, {15, 1}, {6, -5}, {8, -3}}, 5, 6, "2015w1");
    // hit +10, point 13..17 +20, alone outside the home board -3
    EXPECT_EQ(s.run({applyGroupC}), 27);
    // The exposure is the landing-alone amount with its sign turned: -3 in the score, 3 here.
    EXPECT_EQ(s.g.exposure, 3);
    EXPECT_EQ(s.fired(), Labels{"C7"});
    // On 1..6 the computer has just the five checkers on 6, so one home point is counted.
    EXPECT_EQ(s.g.homeBoardStrength, 1);  // recounted by the hit rules
}

TEST(DriverGroupC, MakingAPointAndStackingAndLandingAlone) {
    // Exposure mirrors the landing amounts but not those of each rule. In the C5, C7, C8 case the
    // score is -9 and the exposure 3: standing alone on 10 accounts for 3, and the other 6 leave
    // no trace in exposure. The 3 for C6 is likewise absent from it.
    struct Case {
        Checkers checkers;
        int die1, die2;
        const char* candidate;
        int score, exposure;
        Labels fired;
    };
    const std::vector<Case> cases{
        // making the 5-point
        {{{8, -3}, {5, -1}, {6, -2}, {13, -5}}, 3, 1, "0805w1", 25, -25, {"C7"}},
        // making a point in the human's home board, and in the outfield
        {{{24, -2}, {20, -1}, {6, -5}}, 4, 1, "2420w1", 3, -3, {"C7"}},
        {{{13, -5}, {10, -1}, {6, -5}}, 3, 1, "1310w1", 10, -10, {"C7"}},
        // onto a point of two: no amount, no exposure
        {{{13, -5}, {10, -2}, {6, -5}}, 3, 1, "1310w1", 0, 0, {"C7"}},
        // onto a heavy stack: C4 alone
        {{{13, -5}, {9, -4}, {6, -5}}, 4, 1, "1309w1", -2, 2, {"C4"}},
        // a builder next to an outfield single while the human holds two low points: C5, C7, C8
        {{{13, -5}, {11, -1}, {1, 2}, {2, 2}}, 3, 4, "1310w1", -9, 3, {"C5", "C7", "C8"}},
        // the larger die of 6-2 played: C6
        {{{13, -5}, {7, -2}}, 6, 2, "1307w1", 3, 0, {"C6", "C7"}},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        Scoring s(c.checkers, c.die1, c.die2, c.candidate);
        EXPECT_EQ(s.run({applyGroupC}), c.score) << "case " << n;
        EXPECT_EQ(s.g.exposure, c.exposure) << "case " << n;
        EXPECT_EQ(s.fired(), c.fired) << "case " << n;
    }
}

TEST(DriverGroupC, ClosingOutTheHumanOnTheBar) {
    // Five home points made, the human on the bar: filling the sixth from outside.
    Scoring s({{1, -1}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {7, -2}}, 6, 2, "0701w1");
    // Set by hand, since the constructor takes no bar and does not assign the home point count;
    // the points made are 2 to 6.
    s.g.humanBar = 1;
    s.g.computerHomePoints = 5;
    EXPECT_EQ(s.run({applyGroupC}), 3 + 25 + 10 + 999);
    EXPECT_EQ(s.fired(), (Labels{"C6", "C7", "C9", "Y.2"}));
    // The 35 from landing is mirrored here; the 3 and the 999 are not.
    EXPECT_EQ(s.g.exposure, -35);
    EXPECT_EQ(s.g.closeoutPoint, 1);
}

TEST(DriverGroupC, LoneCheckerOnAnEmptyLowPoint) {
    // The loop puts these checkers next to a fixed position in which 6 to 3 lands alone. The score
    // starts from -19 and, where the +22 applies, loses 2 on the last partial move or 8 with a
    // move left. A cover then adds 5: with a 5 to play, the checkers on 8 reach 3, giving -19 + 22
    // - 8 + 5 = 0.
    struct Case {
        const char* what;
        Checkers extra;
        int humanBar, humanPips, die2, moveNumber, score;
    };
    const std::vector<Case> cases{
        {"no partial move left: +22 -19 -2", {}, 0, 0, 3, 2, 1},
        {"a computer single below while the human has 141 pips or more", {{1, -1}}, 0, 0, 3, 2, -19},
        {"a computer single below late in the game", {{1, -1}}, 0, 120, 3, 2, 1},
        {"a human checker below", {{2, 1}}, 0, 0, 3, 2, -19},
        {"the human on the bar", {}, 1, 0, 3, 2, -19},
        {"a move left, the other die can cover from 8", {{8, -2}}, 0, 0, 5, 1, -19 + 22 - 8 + 5},
        {"a move left, nothing covers", {}, 0, 0, 5, 1, -19 + 22 - 8},
    };
    for (const Case& c : cases) {
        Checkers checkers{{6, -3}, {13, -5}, {20, 5}};
        checkers.insert(checkers.end(), c.extra.begin(), c.extra.end());
        Scoring s(checkers, 3, c.die2, "0603w1", c.moveNumber);
        // Needed because a die2 of 3 equals die1, so the constructor has taken the roll for a
        // double and set four partial moves; move 2 would then not be the last.
        s.g.movesInTurn = 2;  // after the first partial move both dice hold the die still to play
        s.g.humanBar = c.humanBar;
        // A humanPips of 0 in the case keeps the count the constructor computed.
        if (c.humanPips) s.g.humanPips = c.humanPips;
        EXPECT_EQ(s.run({applyGroupC}), c.score) << c.what;
        // The same in each case, because just the 19 for standing alone enters the exposure,
        // whatever the other amounts do.
        EXPECT_EQ(s.g.exposure, 19) << c.what;
    }
}

// --- groups H, Y, X, M --------------------------------------------------------------------------------

TEST(DriverGroupH, HomeBoardStrengthAndBehindInTheRace) {
    // The strength expected is the number of home points the computer holds: 6 with the board
    // closed, 5 when a human checker stands on 6, and 0 with no computer checker at home.
    struct Case {
        const char* what;
        Checkers checkers;
        int die1, die2;
        const char* candidate;
        int pipGap, humanBar, score, strength;
    };
    const std::vector<Case> cases{
        {"board closed: +20 and nothing more",
         {{1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {13, -3}, {9, 1}},
         4,
         1,
         "1309w1",
         0,
         1,
         20,
         6},
        {"five points, human on the bar: H8 H9 H11 H12",
         {{1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, 1}, {10, -2}},
         4,
         2,
         "1006w1",
         0,
         1,
         3 + 19 + 6 + 12,
         5},
        {"behind, hitting from the human's home board: H1 H2 H4 H5 H6",
         {{20, -2}, {14, 1}, {22, 1}},
         6,
         3,
         "2014w1",
         200,
         0,
         29 + 2 + 7 - 3 - 2,
         0},
    };
    for (const Case& c : cases) {
        Scoring s(c.checkers, c.die1, c.die2, c.candidate);
        // Must follow construction, which sets the gap to 0.
        s.g.pipGap = c.pipGap;
        s.g.humanBar = c.humanBar;
        // An impossible count, so the check below passes only if the group writes the field
        // itself.
        s.g.homeBoardStrength = 99;
        EXPECT_EQ(s.run({applyGroupH}), c.score) << c.what;
        EXPECT_EQ(s.g.homeBoardStrength, c.strength) << c.what;
    }
}

TEST(DriverGroupY, OnlyWithFiveHomePointsAndAwayFromTheCandidateItCostsExposure) {
    // The candidate lands on 1. With five home points, a closeoutPoint of 1 brings the score 999,
    // while a closeoutPoint of 4 leaves the score alone and takes 999 off the exposure. With four
    // home points neither happens.
    struct Case {
        int homePoints, closeoutPoint, score, exposure;
    };
    for (const Case& c : {Case{5, 4, 0, -999}, Case{5, 1, 999, 0}, Case{4, 4, 0, 0}, Case{4, 1, 0, 0}}) {
        Scoring s({{1, -1}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {7, -2}}, 6, 3, "0701w1");
        s.g.humanBar = 1;
        s.g.computerHomePoints = c.homePoints;
        s.g.closeoutPoint = c.closeoutPoint;
        s.g.exposure = 0;
        EXPECT_EQ(s.run({applyGroupY}), c.score) << c.homePoints << " " << c.closeoutPoint;
        EXPECT_EQ(s.g.exposure, c.exposure) << c.homePoints << " " << c.closeoutPoint;
    }
}

TEST(DriverGroupX, ClearingAPointOfTwo) {
    struct Case {
        const char* what;
        Checkers checkers;
        int die1, die2, moveNumber;
        const char* candidate;
        // The partner is looked for among these entries: "0603w2" takes the second checker off 6
        // with the other die. The doubles list none, yet the third partial move still earns 3,
        // while on the fourth nothing is left to play and the amount is 0.
        std::vector<std::string> others;
        int score;
    };
    const std::vector<Case> cases{
        {"partner follows onto a made point", {{6, -2}, {4, -2}, {3, -2}}, 2, 3, 1, "0604w1", {"0603w2"}, 17},
        {"partner follows by bearing off", {{6, -2}, {4, -2}}, 2, 6, 1, "0604w1", {"0630w2"}, 17},
        {"partner would stand alone", {{6, -2}, {4, -2}}, 2, 3, 1, "0604w1", {"0603w2"}, 0},
        {"no partner from the same point", {{6, -2}, {4, -2}, {5, -2}}, 2, 3, 1, "0604w1", {"0502w2"}, 0},
        {"lands on an empty point", {{6, -2}, {3, -2}}, 2, 3, 1, "0604w1", {"0603w2"}, 0},
        {"outfield point", {{10, -2}, {7, -3}, {5, -2}}, 3, 5, 1, "1007w1", {"1005w2"}, 3},
        {"last partial move of a double", {{10, -2}, {7, -3}}, 3, 3, 4, "1007w1", {}, 0},
        {"third partial move of a double", {{10, -2}, {7, -3}}, 3, 3, 3, "1007w1", {}, 3},
    };
    for (const Case& c : cases) {
        Scoring s(c.checkers, c.die1, c.die2, c.candidate, c.moveNumber, c.others);
        EXPECT_EQ(s.run({applyGroupX}), c.score) << c.what;
    }
}

TEST(DriverGroupM, SpareFromTheMidpointOnTheLastPartialMove) {
    // The 3 depends on two things. It is the last partial move of 4-1, and no human checker stands
    // on 5, from where a 4 would reach the checker landing on 9. The other two cases change one of
    // these each and get 0.
    struct Case {
        Checkers extra;
        int moveNumber, score;
    };
    for (const Case& c : {Case{{}, 2, 3}, Case{{{5, 1}}, 2, 0}, Case{{}, 1, 0}}) {
        Checkers checkers{{13, -3}, {6, -5}};
        checkers.insert(checkers.end(), c.extra.begin(), c.extra.end());
        Scoring s(checkers, 4, 1, "1309w1", c.moveNumber);
        EXPECT_EQ(s.run({applyGroupM}), c.score);
    }
}

// --- group P ----------------------------------------------------------------------------------------

TEST(DriverGroupP, StacksPointsOfTwoAndSingles) {
    // The labels are compared as well as the score, so a case also fails when the right total
    // comes from the wrong rules. Breaking the 7-point, for example, must be P4 with -20 and P13
    // with -5.
    struct Case {
        const char* what;
        Checkers checkers;
        int die1, die2, moveNumber;
        const char* candidate;
        int score;
        Labels fired;
    };
    const std::vector<Case> cases{
        {"from a stack of five: P2 ends the group", {{13, -5}, {6, -5}}, 3, 1, 1, "1310w1", 2, {"P2"}},
        {"breaking a point of two in the outfield", {{13, -2}, {6, -5}}, 3, 1, 1, "1310w1", -5, {"P13"}},
        {"breaking the 7-point", {{7, -2}, {6, -5}}, 3, 1, 1, "0704w1", -25, {"P4", "P13"}},
        {"moving a home single", {{6, -1}, {8, -5}}, 3, 1, 1, "0603w1", 19, {"P15", "P16"}},
        {"moving a back single", {{20, -1}, {8, -5}}, 3, 1, 1, "2017w1", 1, {"P14", "P16"}},
        {"bearing off from three before the last move", {{6, -3}, {5, -5}}, 6, 1, 1, "0630w1", -20, {"P19"}},
        {"a double again from the previous point", {{13, -3}, {6, -5}}, 3, 3, 2, "1310w1", 3, {"P5"}},
        {"1-1 from a stack of four on the 8-point", {{8, -4}, {6, -5}}, 1, 1, 1, "0807w1", 15, {"P18"}},
        {"1-1 from three on the 8-point with a human checker on 3",
         {{8, -3}, {5, -2}, {3, 1}},
         1,
         1,
         2,
         "0807w1",
         0,
         {}},
    };
    for (const Case& c : cases) {
        Scoring s(c.checkers, c.die1, c.die2, c.candidate, c.moveNumber);
        // Matters for the case that moves from 13 again on the second move of 3-3. The first two
        // cases also leave 13, but are not doubles, and P5 must stay out of them.
        s.g.previousFromPoint = 13;
        EXPECT_EQ(s.run({applyGroupP}), c.score) << c.what;
        EXPECT_EQ(s.fired(), c.fired) << c.what;
    }
}

TEST(DriverGroupP, P1RunsTheRaceBehindRulesWhenBehind) {
    Scoring s({{5, -2}, {6, -3}, {4, -2}, {20, 5}}, 2, 4, "0503w1");
    EXPECT_EQ(s.run({applyGroupP}), -20 - 5);  // P4, P13
    // The same position again with only the gap changed, so the further -30 comes from being
    // behind.
    Scoring behind({{5, -2}, {6, -3}, {4, -2}, {20, 5}}, 2, 4, "0503w1");
    behind.g.pipGap = 200;
    EXPECT_EQ(behind.run({applyGroupP}), -30 - 20 - 5);  // W9 as well
    // W9 stands between P1 and P4 because the race-behind rules run inside P1, before the rest of
    // the group.
    EXPECT_EQ(behind.fired(), (Labels{"P1", "W9", "P4", "P13"}));
}

TEST(DriverGroupP, P20BreaksAnAnchorInTheHumanHomeBoard) {
    // Rule P20 is run by itself, so the score is its amount alone: 2 is lost for leaving the pair
    // on 20, nothing for leaving 24.
    for (auto [candidate, score] : {std::pair{"2016w1", -2}, std::pair{"2418w1", 0}}) {
        Scoring s({{20, -2}, {24, -2}}, 4, 6, candidate);
        EXPECT_EQ(s.run({applyRuleP20}), score) << candidate;
    }
}

// --- group W -------------------------------------------------------------------------------------------

TEST(DriverGroupW, RaceBehindRules) {
    // Several cases differ from a neighbour by one condition. Without the two human checkers on
    // 10, the run from 22 to 17 fires nothing instead of W15 twice; with a human checker on 3, the
    // 6-5 run from 24 scores 0 instead of -43.
    struct Case {
        const char* what;
        Checkers checkers;
        int die1, die2;
        const char* candidate;
        int humanOff, score;
        Labels fired;
    };
    const std::vector<Case> cases{
        {"running a back single past a human checker",
         {{22, -1}, {8, -3}, {10, 2}, {6, -5}},
         5,
         3,
         "2217w1",
         0,
         -43,
         {"W15", "W15"}},
        {"making a point in the human's home board",
         {{24, -1}, {21, -1}, {18, 1}, {10, 2}},
         3,
         5,
         "2421w1",
         0,
         12,
         {"W14"}},
        {"no human checker between 9 and the back checker", {{22, -1}, {8, -3}, {6, -5}}, 5, 3, "2217w1", 0, 0, {}},
        {"the last back checker with twelve human checkers off",
         {{24, -1}, {23, 3}},
         6,
         2,
         "2418w1",
         12,
         -999,
         {"W.999"}},
        {"breaking the 5-point", {{5, -2}, {6, -3}, {4, -2}}, 2, 4, "0503w1", 0, -30, {"W9"}},
        {"breaking the 4-point", {{4, -2}, {6, -3}}, 3, 5, "0401w1", 0, -12, {"W10"}},
        // 6-5 with the last back checker while the human holds a low point: hold it back
        {"6-5 keeps the back checker", {{24, -1}, {13, -3}, {10, 2}, {3, 1}}, 6, 5, "2418w1", 0, 0, {}},
        {"6-5 runs the back checker with nothing low",
         {{24, -1}, {13, -3}, {10, 2}},
         6,
         5,
         "2418w1",
         0,
         -43,
         {"W15", "W15"}},
    };
    for (const Case& c : cases) {
        Scoring s(c.checkers, c.die1, c.die2, c.candidate);
        // Replaces the count after construction; the case with twelve off needs it to reach W.999.
        s.g.humanOff = c.humanOff;
        s.g.pipDifference = 0;
        EXPECT_EQ(s.run({applyGroupW}), c.score) << c.what;
        EXPECT_EQ(s.fired(), c.fired) << c.what;
    }
}

// --- group L ------------------------------------------------------------------------------------------

TEST(DriverLookAhead, MadePointIsNotCountedAgainForTheContinuation) {
    // 8 to 5 makes the 5-point; the 1 can go on to hit on 4, but without the +25.
    Scoring s({{8, -3}, {5, -1}, {6, -2}, {13, -5}, {4, 1}}, 3, 1, "0805w1");
    EXPECT_EQ(s.run({applyGroupC, applyLookAhead}), 25);
    // The continuation sums to 30 with the 25 for the made point inside it, yet the score and
    // lookAheadBest stay at 25.
    EXPECT_EQ(s.g.continuationScore, 25 + 10 + 11 - 10 - 6);
    EXPECT_EQ(s.g.lookAheadBest, 25);
}

TEST(DriverLookAhead, AHittingContinuationRaisesTheScore) {
    // 13 to 10 stands alone (-3); the 5 then hits the single on 5.
    Scoring s({{13, -5}, {6, -2}, {4, -2}, {5, 1}}, 3, 5, "1310w1");
    // Group C must run first: the look-ahead starts from the score and the exposure it leaves
    // behind.
    EXPECT_EQ(s.run({applyGroupC}), -3);
    // The continuation comes to 14. Taking 19 for the checker now alone on 5 and giving back the 3
    // of exposure from 10, where nothing stays, makes -2, which beats -3.
    EXPECT_EQ(s.run({applyLookAhead}), -3 + 10 + 11 - 6 + 2 - 19 + 3);
    EXPECT_EQ(s.g.continuationScore, -3 + 10 + 11 - 6 + 2);
    // Points 6 and 4 are the two held at home; the hit on 5 leaves a single there, which does not
    // count.
    EXPECT_EQ(s.g.homeBoardStrength, 2);
}

TEST(DriverLookAhead, WithFiveHomePointsAContinuationOntoAnOwnPointCostsTheCloseoutExposure) {
    // 13 to 10 alone (-3, exposure 3); the 4 goes on to the computer's point of two on 6.
    for (auto [homePoints, score, exposure] : {std::tuple{5, -3, 3 - 999}, std::tuple{4, 0, 3}}) {
        Scoring s({{13, -5}, {6, -2}, {1, 2}}, 3, 4, "1310w1");
        // Set by hand and not matched by the board, where 6 is the one home point held, so the two
        // runs differ in this number alone.
        s.g.computerHomePoints = homePoints;
        EXPECT_EQ(s.run({applyGroupC, applyLookAhead}), score) << homePoints;
        EXPECT_EQ(s.g.exposure, exposure) << homePoints;
        // The continuation's landing point, 10 - 4 = 6, is recorded with four home points too;
        // just the 999 depends on having five.
        EXPECT_EQ(s.g.closeoutPoint, 6) << homePoints;
    }
}

TEST(DriverLookAhead, NoLookAheadOnTheLastPartialMove) {
    // On 5-5 the fourth partial move is the last, so there is no die left to continue with.
    Scoring s({{13, -5}, {6, -2}, {4, -2}, {5, 1}}, 5, 5, "1308w1", 4);
    // A mark that is not 0, to show that the score is left as it was and not reset.
    s.g.scores[1] = 7;
    EXPECT_EQ(s.run({applyLookAhead}), 7);
}

TEST(DriverLookAhead, CoveringTheLandedCheckerWithTheOtherDie) {
    // 13 to 10 alone (-3, exposure 3); the 4 can cover from 14; the continuation to 6 scores -2.
    struct Case {
        int cover, score;
    };
    // A single on 14 is the best cover, giving 5. With two there, covering would break a point,
    // and the score stays at the -2 reached with nobody on 14. Three or five checkers can spare
    // one and give 2 and 4.
    for (const Case& c : {Case{-1, 5}, Case{-2, -2}, Case{-3, 2}, Case{-5, 4}, Case{0, -2}}) {
        Scoring s({{13, -5}, {14, c.cover}, {6, -5}, {1, 2}}, 3, 4, "1310w1");
        EXPECT_EQ(s.run({applyGroupC, applyLookAhead}), c.score) << "b[14] = " << c.cover;
    }
}

TEST(DriverLookAhead, CoveringFromTheEightPointGivesUpThatPoint) {
    // 9 to 5 alone with a human checker on 2 below it; the 3 covers from the 8-point
    // (two there, the human on 2 aims at it): -4, -8, then +1 for covering a low point.
    Scoring s({{9, -2}, {8, -2}, {2, 1}}, 4, 3, "0905w1");
    EXPECT_EQ(s.run({applyGroupC}), -19);
    // The leading 19 gives back the exposure of the single on 5. The sum is 19 - 30 + 2 = -9, so
    // covering still beats leaving the checker alone at -19.
    EXPECT_EQ(s.run({applyLookAhead}), 19 + (-19 - 4 - 8 + 1) + 2);
}

TEST(DriverLookAhead, CoveringTheLastOpenHomePointWhileTheHumanIsOnTheBar) {
    // The 5 brings a checker from 9 to 4, the one open home point, and the 2 can cover it from 6,
    // where three stand and two remain.
    Scoring s({{1, -2}, {2, -2}, {3, -2}, {5, -2}, {6, -3}, {9, -2}}, 5, 2, "0904w1");
    s.g.humanBar = 1;
    s.g.computerHomePoints = 5;
    EXPECT_EQ(s.run({applyGroupC}), 3 - 19);
    // The total is 1020: 19 of exposure returned, 999 for the closed board and 2 more. The -16
    // from group C is no longer part of it.
    EXPECT_EQ(s.run({applyLookAhead}), 19 + 999 + 2);
    // Searched for, not compared as a whole list, because the labels of the group C run are still
    // in the same stage.
    EXPECT_NE(std::find(s.fired().begin(), s.fired().end(), "L.closed"), s.fired().end());
}

TEST(DriverLookAhead, DoubleCoverCost) {
    // 2-2, first partial move: 12 to 10 alone; another checker from 12 (three there) covers.
    Scoring s({{12, -3}, {6, -5}, {1, 2}}, 2, 2, "1210w1");
    EXPECT_EQ(s.run({applyGroupC}), -3);
    // The first 3 is the exposure returned and the -2 the price of covering from 12, so the score
    // rises from -3 to 0.
    EXPECT_EQ(s.run({applyLookAhead}), 3 + (-3 - 2) + 2);
}

TEST(DriverLookAhead, TheCheckerCanBearOffWithTheNextDie) {
    // 3-3, third partial move, all fifteen home: 6 to 3, then 3 bears off exactly.
    Scoring s({{6, -3}, {5, -4}, {4, -4}, {2, -4}}, 3, 3, "0603w1", 3);
    EXPECT_EQ(s.run({applyGroupC}), -19 + 22 - 8 + 5);
    // Group C ends at 0, as another checker from 6 could cover 3. Bearing off removes the single
    // instead, so its 19 of exposure comes back and 1 is added.
    EXPECT_EQ(s.run({applyLookAhead}), 0 + 19 + 1);
    EXPECT_EQ(s.g.homeCount, 15);
}

}  // namespace
}  // namespace vemo
