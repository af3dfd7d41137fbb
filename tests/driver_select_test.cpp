// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's choice of one partial move: no move, a single move, race scoring
// through the whole driver, position values, clamp, floors, the best set, the
// pick and the trace.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ai/driver.h"
#include "model/board.h"

namespace vemo {
namespace {

// An empty board with the given checkers (point, signed count), the dice, and
// the candidate list in the given order.
GameState position(std::vector<std::pair<int, int>> checkers, int die1, int die2, std::vector<std::string> candidates,
                   int moveNumber = 1) {
    GameState g;
    g.board.fill(0);
    for (auto [p, n] : checkers) g.board[p] = n;
    g.die1 = die1;
    g.die2 = die2;
    g.movesInTurn = die1 == die2 ? 4 : 2;
    g.moveNumber = moveNumber;
    g.candidateDice = {0, die1, die2};
    for (const auto& c : candidates) g.candidates[++g.candidateCount] = c;
    computePipCounts(g);
    computeRearmost(g);
    return g;
}

std::vector<std::string> stageNames(const DriverTrace& trace, int i) {
    std::vector<std::string> names;
    for (const auto& s : trace.candidates[i]) names.push_back(s.name);
    return names;
}

// Every computer checker has passed every human one; 6-2 to play, the first partial move.
GameState raceSixTwo() {
    return position({{14, -1}, {9, -1}, {6, -4}, {5, -4}, {3, -3}, {2, -2}, {20, 5}, {22, 5}, {24, 5}}, 6, 2,
                    {"1408w1", "1412w2", "0903w1", "0907w2", "0604w2", "0503w2", "0301w2"});
}

TEST(DriverChoice, NoCandidateIsNoMoveAndNoDraw) {
    GameState g = position({{6, -2}}, 6, 5, {});
    g.chosenMove = "2418";
    ScriptedRandom random({0.5});
    EXPECT_FALSE(choosePartialMove(g, random));
    EXPECT_EQ(g.chosenMove, "");
    EXPECT_EQ(random.used(), 0u);
}

TEST(DriverChoice, SingleCandidateIsPlayedWithoutScoringOrDraw) {
    GameState g = position({{24, -1}, {6, -5}, {1, 2}}, 6, 2, {"2418w1"});
    g.scores[1] = 77;
    ScriptedRandom random({0.9});
    DriverTrace trace;
    ASSERT_TRUE(choosePartialMove(g, random, &trace));
    EXPECT_EQ(g.chosenMove, "2418");
    EXPECT_EQ(g.bestCandidates[1], "2418w1");
    EXPECT_EQ(g.scores[1], 77);  // untouched
    EXPECT_EQ(random.used(), 0u);
    EXPECT_TRUE(trace.candidates.empty());
    // A "w1" move of 6-2 leaves the 2 in both entries.
    EXPECT_EQ(g.candidateDice[1], 2);
    EXPECT_EQ(g.candidateDice[2], 2);
}

TEST(DriverChoice, RaceIsDetectedAndScoredByTheRaceRulesAlone) {
    GameState g = raceSixTwo();
    ASSERT_EQ(g.raceMode, 0);
    DriverTrace trace;
    ScriptedRandom random({0.25});
    ASSERT_TRUE(choosePartialMove(g, random, &trace));
    EXPECT_EQ(g.raceMode, 1);
    // 14 = 6 + 2 + 6: both moves from 14 score exactly 19; home moves lose.
    const std::vector<int> raw{0, 19, 19, 2, 0, -19, -33, -16};
    EXPECT_EQ(trace.raw, raw);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(stageNames(trace, i), std::vector<std::string>{"race"}) << i;
    EXPECT_EQ(trace.candidates[1][0].fired, std::vector<std::string>{"R3"});
    EXPECT_EQ(g.bestCandidates[1], "1408w1");
    EXPECT_EQ(g.bestCandidates[2], "1412w2");
    EXPECT_EQ(g.bestCandidates[3], "");
    EXPECT_EQ(random.used(), 1u);
}

TEST(DriverChoice, PickAmongTheBestTakesEntryIntOfNTimesRPlusOne) {
    struct Case {
        double r;
        const char* move;
        int dice1, dice2;
    };
    for (const Case& c :
         {Case{0.0, "1408", 2, 2}, Case{0.49, "1408", 2, 2}, Case{0.5, "1412", 6, 6}, Case{0.99, "1412", 6, 6}}) {
        GameState g = raceSixTwo();
        ScriptedRandom random({c.r});
        ASSERT_TRUE(choosePartialMove(g, random));
        EXPECT_EQ(g.chosenMove, c.move) << c.r;
        EXPECT_EQ(g.candidateDice[1], c.dice1) << c.r;
        EXPECT_EQ(g.candidateDice[2], c.dice2) << c.r;
    }
}

TEST(DriverChoice, RaceBearOffBeatsEveryHomeMove) {
    GameState g = position({{6, -3}, {4, -4}, {2, -3}, {20, 5}, {22, 5}}, 6, 4, {"0630w1", "0602w2", "0430w2"});
    g.computerOff = 5;
    DriverTrace trace;
    ScriptedRandom random({0.99});
    ASSERT_TRUE(choosePartialMove(g, random, &trace));
    EXPECT_EQ(trace.raw[1], 60);
    EXPECT_EQ(trace.raw[3], 60);
    EXPECT_LT(trace.raw[2], 60);
    EXPECT_EQ(g.chosenMove, "0430");
}

TEST(DriverChoice, BarEntryIntoASixPrimeWithAHitEndsAtMinus60) {
    // Bar entries are scored by the driver alone: E, F, then C and the look-ahead.
    GameState g =
        position({{19, 1}, {20, 0}, {13, -5}, {6, -5}, {8, -3}, {12, 2}, {1, 2}}, 6, 5, {"2519w1", "2520w2"});
    g.computerBar = 2;
    g.humanSixPrime = 1;
    DriverTrace trace;
    ScriptedRandom random({0.0});
    ASSERT_TRUE(choosePartialMove(g, random, &trace));
    EXPECT_LT(trace.raw[1], -900);
    EXPECT_EQ(g.scores[1], -60);
    EXPECT_EQ(g.chosenMove, "2520");
    EXPECT_EQ(g.barEntryCount, 2);  // once per scored bar entry
    const std::vector<std::string> stages{"barEntry", "C", "L"};
    EXPECT_EQ(stageNames(trace, 1), stages);
    EXPECT_EQ(stageNames(trace, 2), stages);
    EXPECT_EQ(trace.candidates[1][0].fired.front(), "F1");
}

TEST(DriverChoice, TraceListsTheStagesThatRanInOrder) {
    // Human on the bar, home board closed: a move from outside scores the closed-board rule.
    GameState g = position({{1, -2}, {2, -2}, {3, -2}, {4, -3}, {5, -2}, {6, -2}, {13, -2}, {24, 2}, {18, 2}}, 5, 2,
                           {"1308w1", "1311w2", "0601w1", "0402w2"});
    g.humanBar = 1;
    DriverTrace trace;
    SeededRandom random(7);
    ASSERT_TRUE(choosePartialMove(g, random, &trace));
    ASSERT_EQ(trace.candidates.size(), 5u);
    ASSERT_EQ(trace.raw.size(), 5u);
    const std::vector<std::string> normal{"closedBoard", "BEWERT", "FEIN", "ABSPIEL", "M", "PUNKT",
                                          "FELD",        "P",      "P20",  "C",       "L"};
    EXPECT_EQ(stageNames(trace, 1), normal);
    EXPECT_EQ(stageNames(trace, 3), normal);
    // From a stack of three onto a made home point: the home safety check runs.
    EXPECT_EQ(stageNames(trace, 4), (std::vector<std::string>{"closedBoard", "BEWERT", "FEIN", "ABSPIEL", "M",
                                                              "homeSafety", "PUNKT", "FELD", "P", "P20", "C", "L"}));
    const auto& closed = trace.candidates[1][0];
    EXPECT_EQ(closed.score, 21);
    EXPECT_EQ(closed.fired, std::vector<std::string>{"closedBoard"});
    EXPECT_EQ(trace.candidates[3][0].score, 0);  // from inside the home board
    EXPECT_TRUE(trace.candidates[3][0].fired.empty());
    // Each stage records the score after it; the last is the raw score.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(trace.candidates[i].back().score, trace.raw[i]) << i;
}

TEST(DriverChoice, BearingOffInContactSkipsTheFirstModulesAndTheLaterGroups) {
    // The human's anchor on point 1 keeps contact.
    GameState g =
        position({{6, -4}, {5, -3}, {4, -3}, {3, -3}, {2, -2}, {1, 2}, {20, 13}}, 6, 5, {"0630w1", "0530w2"});
    DriverTrace trace;
    SeededRandom random(3);
    ASSERT_TRUE(choosePartialMove(g, random, &trace));
    EXPECT_EQ(g.raceMode, 0);
    const std::vector<std::string> bearOff{"closedBoard", "PUNKT", "FELD", "P", "bearOff"};
    EXPECT_EQ(stageNames(trace, 1), bearOff);
    EXPECT_EQ(stageNames(trace, 2), bearOff);
    // From the highest home point, not a single: 60 whatever the modules said.
    EXPECT_GE(trace.raw[1], 60);
    EXPECT_EQ(g.scores[1], 60);
}

TEST(DriverChoice, LastPartialMoveHasNoLookAhead) {
    GameState g = position({{13, -5}, {6, -5}, {8, -3}, {24, -2}, {1, 2}, {12, 5}, {17, 3}, {19, 5}}, 3, 3,
                           {"1310w1", "0805w1", "0603w1", "2421w1"}, 4);
    DriverTrace trace;
    SeededRandom random(1);
    ASSERT_TRUE(choosePartialMove(g, random, &trace));
    for (int i = 1; i <= 4; ++i) EXPECT_NE(stageNames(trace, i).back(), "L") << i;
}

TEST(DriverChoice, TracingDoesNotChangeTheChoice) {
    const GameState start = position({{13, -5}, {6, -5}, {8, -3}, {24, -2}, {1, 2}, {12, 5}, {17, 3}, {19, 5}}, 6, 3,
                                     {"2418w1", "2421w2", "1307w1", "1310w2", "0802w1", "0805w2", "0603w2"});
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        GameState plain = start, traced = start;
        SeededRandom r1(seed), r2(seed);
        DriverTrace trace;
        ASSERT_TRUE(choosePartialMove(plain, r1));
        ASSERT_TRUE(choosePartialMove(traced, r2, &trace));
        EXPECT_EQ(plain.chosenMove, traced.chosenMove);
        EXPECT_EQ(plain.scores, traced.scores);
        EXPECT_EQ(plain.candidateDice, traced.candidateDice);
    }
}

// --- position values ------------------------------------------------------------------------------

TEST(DriverPositionValues, PipGapCountsBarCheckersTwentyFiveAndPipsToHome) {
    GameState g = position({{20, -2}, {8, -1}, {3, -2}, {2, 3}, {15, 1}}, 4, 1, {});
    g.computerBar = 1;
    g.humanBar = 2;
    computePositionValues(g);
    EXPECT_EQ(g.computerBoardPips, 40 + 8 + 6);
    EXPECT_EQ(g.humanBoardPips, 3 * 23 + 10);
    EXPECT_EQ(g.pipGap, 54 - 79 + 25 * (1 - 2));
    EXPECT_EQ(g.computerPipsToHome, 19 + 2 * 14 + 2);
    EXPECT_EQ(g.humanPipsToHome, 2 * 19 + 3 * 17 + 4);
    EXPECT_EQ(g.raceMode, 0);  // checkers on the bar
}

TEST(DriverPositionValues, HitTargetIsTheLowestSingleForDie2ElseForDie1) {
    struct Case {
        std::vector<std::pair<int, int>> checkers;
        int die1, die2, before, expected;
    };
    const std::vector<Case> cases{
        // die1 = 5 reaches the singles on 10 and 8, die2 = 3 those on 12 and 10: die2's lowest wins
        {{{15, -2}, {13, -1}, {12, 1}, {10, 1}, {8, 1}}, 5, 3, 17, 10},
        // only die1 reaches a single: its lowest
        {{{15, -2}, {14, -1}, {10, 1}, {9, 1}}, 5, 1, 17, 9},
        // a single with no computer checker behind it at a die's distance: 0
        {{{15, -2}, {10, 1}}, 4, 3, 17, 0},
        // rearmost checker on 7: hitTarget keeps its old value
        {{{7, -2}, {3, -2}, {5, 1}}, 2, 4, 17, 17},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        GameState g = position(cases[n].checkers, cases[n].die1, cases[n].die2, {});
        g.hitTarget = cases[n].before;
        computePositionValues(g);
        EXPECT_EQ(g.hitTarget, cases[n].expected) << "case " << n;
    }
}

// --- clamp, floors, best set, pick --------------------------------------------------------------------

TEST(DriverClampAndFloors, FloorsPreferBreakingTheSevenPointOutsideARace) {
    struct Case {
        int raceMode;
        std::vector<int> expected;
        std::vector<std::string> best;
    };
    for (const Case& c :
         {Case{0, {-53, -52, -51, -50, -60, -40}, {"0700w1"}}, Case{1, {-60, -60, -60, -60, -60, -40}, {"0800w1"}}}) {
        GameState g = position({}, 6, 1, {"0600w1", "0500w1", "0400w1", "0700w1", "2400w1", "0800w1"});
        g.raceMode = c.raceMode;
        const std::vector<int> raw{-999, -70, -61, -100, -300, -40};
        for (int i = 1; i <= 6; ++i) g.scores[i] = raw[i - 1];
        clampScores(g);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(g.scores[i], c.expected[i - 1]) << i;
        if (c.raceMode == 0) {
            g.scores[6] = -60;
            ASSERT_EQ(collectBestCandidates(g), 1);
            EXPECT_EQ(g.bestCandidates[1], "0700w1");
        }
    }
}

TEST(DriverClampAndFloors, TwoForcedMovesTieAtSixtyAndShareTheDraw) {
    for (auto [r, move] :
         {std::pair{0.0, "1308"}, std::pair{0.4999, "1308"}, std::pair{0.5, "0802"}, std::pair{0.9999, "0802"}}) {
        GameState g = position({}, 5, 6, {"1308w1", "0802w2", "2418w2"});
        g.scores[1] = 999;
        g.scores[2] = 1500;
        g.scores[3] = 59;
        clampScores(g);
        EXPECT_EQ(g.scores[1], 60);
        EXPECT_EQ(g.scores[2], 60);
        const int n = collectBestCandidates(g);
        ASSERT_EQ(n, 2);
        ScriptedRandom random({r});
        pickAmongBest(g, n, random);
        EXPECT_EQ(g.chosenMove, move) << r;
        EXPECT_EQ(random.used(), 1u);
    }
}

TEST(DriverClampAndFloors, APickOutsideTheUnitIntervalStaysInTheSet) {
    GameState g = position({}, 5, 6, {"1308w1", "0802w2", "2418w2"});
    const int n = collectBestCandidates(g);
    ASSERT_EQ(n, 3);
    ScriptedRandom random({1.0});
    pickAmongBest(g, n, random);
    EXPECT_EQ(g.chosenMove, "2418");
    EXPECT_EQ(g.candidateDice[2], g.candidateDice[1]);  // a "w2" move copies entry 1
}

}  // namespace
}  // namespace vemo
