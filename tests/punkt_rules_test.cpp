// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "eval/modules.h"
#include "model/board.h"
#include "rule_module_harness.h"

namespace vemo {
namespace {

using namespace ruletest;

// Runs PUNKT on candidate 1 (score starting at 0) and checks that the board is
// left as it was.
Outcome runPunkt(GameState& g) {
    g.candidateIndex = 1;
    return runModule(g, evaluatePunkt);
}

void setMove(GameState& g, int from, int to, int die1, int die2, int moveNumber, int movesInTurn) {
    g.fromPoint = from;
    g.toPoint = to;
    g.die1 = die1;
    g.die2 = die2;
    g.moveNumber = moveNumber;
    g.movesInTurn = movesInTurn;
}

// An empty board, nothing on the bar or off; the caller places checkers and sets
// the context values the case needs.
GameState emptyGame() {
    GameState g = quietGame();
    g.computerPips = g.humanPips = 100;
    g.homeCount = 5;  // as a new game leaves it
    return g;
}

// The start position on the first partial move, as a new game leaves the context.
GameState startPosition() {
    GameState g;
    setUpNewGame(g);
    computeRearmost(g);
    return g;
}

// --- the start position ------------------------------------------------------------

struct StartCase {
    int d1, d2, from, to;
    int change;
    std::vector<int> rules;
};

TEST(PunktStartPosition, FirstPartialMoveOfTheOpeningRolls) {
    const std::vector<StartCase> cases = {
        {6, 5, 24, 18, 0, {}},
        {6, 5, 13, 8, 0, {}},
        {6, 5, 13, 7, 0, {}},
        {6, 5, 8, 3, -11, {225, 226}},
        {3, 1, 8, 5, 12, {234, 235, 264, 265}},
        {3, 1, 6, 5, 12, {236, 237, 264, 265}},
        {3, 1, 6, 3, -11, {227, 228}},
        {6, 4, 8, 2, 4, {264, 265}},
        {4, 4, 8, 4, -2, {2}},
    };
    for (const StartCase& c : cases) {
        // The order of the two dice must not matter: the other die follows the move.
        for (bool swapped : {false, true}) {
            GameState g = startPosition();
            const int d1 = swapped ? c.d2 : c.d1, d2 = swapped ? c.d1 : c.d2;
            setMove(g, c.from, c.to, d1, d2, 1, d1 == d2 ? 4 : 2);
            const Outcome out = runPunkt(g);
            SCOPED_TRACE(std::to_string(d1) + "-" + std::to_string(d2) + " " + std::to_string(c.from) + "->" +
                         std::to_string(c.to));
            EXPECT_EQ(out.score, c.change);
            EXPECT_EQ(out.rules, c.rules);
        }
    }
}

TEST(PunktStartPosition, AddsToTheScoreTheEarlierModulesLeft) {
    GameState g = startPosition();
    setMove(g, 8, 3, 6, 5, 1, 2);
    g.candidateIndex = 4;
    g.scores[4] = 17;
    EvaluationContext ctx{g};
    evaluatePunkt(ctx);
    EXPECT_EQ(g.scores[4], 6);
    EXPECT_EQ(g.scores[1], 0);
}

// --- bearing off -------------------------------------------------------------------

struct BearOffCase {
    std::string name;
    std::function<void(GameState&)> setUp;
    int change;
    std::vector<int> rules;
};

// All fifteen computer checkers home or off, the human still in contact.
GameState bearOffGame() {
    GameState g = emptyGame();
    g.homeCount = 15;
    g.computerOff = 10;
    return g;
}

TEST(PunktBearOff, RulesThatNameBearingOff) {
    const std::vector<BearOffCase> cases = {
        {"168 last checker just above the human's rearmost",
         [](GameState& g) {
             place(g, {{3, -1}, {2, 2}, {1, -4}, {20, 13}});
             setMove(g, 3, 30, 5, 4, 1, 2);
         },
         999,
         {168}},
        {"168 and 167 on the last partial move",
         [](GameState& g) {
             place(g, {{3, -1}, {2, 2}, {1, -4}, {20, 13}});
             setMove(g, 3, 30, 4, 4, 2, 2);
         },
         1007,
         {167, 168}},
        {"169 two points apart, nothing of ours just below",
         [](GameState& g) {
             place(g, {{4, -1}, {2, 2}, {1, -4}, {20, 13}});
             setMove(g, 4, 30, 5, 6, 1, 2);
         },
         999,
         {169}},
        {"169 not with an own checker just below",
         [](GameState& g) {
             place(g, {{4, -1}, {3, -1}, {2, 2}, {1, -3}, {20, 13}});
             setMove(g, 4, 30, 5, 6, 1, 2);
         },
         0,
         {}},
        {"168 not with a human checker on the bar",
         [](GameState& g) {
             place(g, {{3, -1}, {2, 2}, {1, -4}, {20, 12}});
             g.humanBar = 1;
             setMove(g, 3, 30, 5, 4, 1, 2);
         },
         0,
         {}},
        {"164-165 pairs on the top two points, last partial move",
         [](GameState& g) {
             place(g, {{5, -2}, {4, -2}, {1, -1}, {20, 15}});
             setMove(g, 5, 30, 5, 5, 2, 2);
         },
         10,
         {164, 165}},
        {"166 odd stacks on 6 and 5",
         [](GameState& g) {
             g.computerOff = 7;
             place(g, {{6, -5}, {5, -3}, {20, 15}});
             setMove(g, 6, 30, 6, 6, 2, 2);
         },
         10,
         {166}},
        {"261 breaking a pair with one own blot and the human on the bar",
         [](GameState& g) {
             place(g, {{6, -2}, {2, -1}, {1, -2}, {20, 14}});
             g.humanBar = 1;
             g.computerSinglesInHome = 5;  // stale: recounted to 1 before use
             setMove(g, 6, 30, 6, 3, 1, 2);
         },
         -20,
         {261}},
    };
    for (const BearOffCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState g = bearOffGame();
        c.setUp(g);
        const Outcome out = runPunkt(g);
        EXPECT_EQ(out.score, c.change);
        EXPECT_EQ(out.rules, c.rules);
    }
}

// Rule 107-108: bearing one checker off the rearmost pair, the one left behind
// can move to safety with either die; the change counts once.
TEST(PunktBearOff, RearmostPairCountsOnceForBothDice) {
    struct Case {
        std::vector<std::pair<int, int>> extra;
        int d1, d2, change;
        std::vector<int> rules;
    };
    const std::vector<Case> cases = {
        {{{2, -2}, {3, -2}}, 3, 2, 15, {107, 108}},  // both dice reach an own point
        {{{2, -2}}, 3, 1, 15, {107, 108}},           // only d1 (to point 2)
        {{{2, -2}}, 1, 3, 15, {107, 108}},           // only d2
        {{{2, 1}}, 3, 4, 15, {107, 108}},            // 5-3 hits the human blot on 2
        {{}, 4, 1, 0, {}},                           // the human's point 1, an empty point 4
        {{}, 6, 5, 0, {}},                           // no die leaves the checker on the board
    };
    for (const Case& c : cases) {
        GameState g = bearOffGame();
        g.homeCount = 14;
        place(g, {{5, -2}, {1, 2}, {20, 13}});
        for (auto [point, count] : c.extra) g.board[point] = count;
        computeRearmost(g);
        g.computerPips = 90;
        g.pipDifference = -5;
        setMove(g, 5, 30, c.d1, c.d2, 1, 2);
        SCOPED_TRACE(std::to_string(c.d1) + "-" + std::to_string(c.d2));
        const Outcome out = runPunkt(g);
        EXPECT_EQ(out.score, c.change);
        EXPECT_EQ(out.rules, c.rules);
    }
}

// A bear-off candidate has no landing point: the rules that inspect b[t] must not
// read point 30 as an empty point.
TEST(PunktBearOff, RulesOnTheLandingPointIgnoreBearingOff) {
    GameState g = bearOffGame();
    g.homeCount = 14;
    // Rules 18, 41 and 259 would fire for b[t] = 0 on the last partial move
    // after breaking a home pair with a human checker behind.
    place(g, {{4, -2}, {3, -3}, {2, 1}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {19, 2}, {20, 2}});
    g.humanHomePoints = 6;
    setMove(g, 4, 30, 4, 4, 2, 2);
    Outcome out = runPunkt(g);
    EXPECT_EQ(out.rules, std::vector<int>{});
    EXPECT_EQ(out.score, 0);

    // The same pair moved inside the board does score them.
    setMove(g, 4, 1, 3, 3, 2, 2);
    out = runPunkt(g);
    EXPECT_EQ(out.rules, (std::vector<int>{18, 41, 259}));
    EXPECT_EQ(out.score, -20);
}

// --- the other die -------------------------------------------------------------------

// Rule 149-151: a home-board slot that the other die can cover from a home point
// with spares. The other die follows the move, whichever order the dice are in,
// and rows written with it never fire for equal dice.
TEST(PunktOtherDie, FollowsTheMoveAndNeedsTwoDifferentDice) {
    struct Case {
        int d1, d2, m, M;
        std::vector<int> rules;
    };
    const std::vector<Case> cases = {
        {5, 2, 1, 2, {149, 151}},
        {2, 5, 1, 2, {149, 151}},
        {5, 5, 1, 4, {}},  // a double: point 8 has no spares anyway, t + 5 is no home point
        {5, 5, 2, 2, {}},  // second partial move of a 5-x: both dice hold 5
    };
    for (const Case& c : cases) {
        GameState g = emptyGame();
        place(g, {{8, -1}, {5, -3}, {24, 1}});
        g.humanBar = 1;
        g.computerHomePoints = 3;
        setMove(g, 8, 3, c.d1, c.d2, c.m, c.M);
        SCOPED_TRACE(std::to_string(c.d1) + "-" + std::to_string(c.d2) + " m=" + std::to_string(c.m));
        const Outcome out = runPunkt(g);
        EXPECT_EQ(out.rules, c.rules);
        EXPECT_EQ(out.score, c.rules.empty() ? 0 : 14);
    }
}

// Rule 148-150 has no term on the partial move: only d1 != d2 keeps it from
// firing on equal dice, where "the other die" would be the moving die itself.
TEST(PunktOtherDie, EqualDiceNeverUseTheOtherDie) {
    struct Case {
        int d1, d2, m, M;
        std::vector<int> rules;
    };
    const std::vector<Case> cases = {
        {3, 2, 1, 2, {148, 150}},  // e = 2: point 8 holds own checkers
        {3, 3, 1, 4, {}},          // e would be 3: point 9 (the from point) is own
        {3, 3, 2, 2, {}},
    };
    for (const Case& c : cases) {
        GameState g = emptyGame();
        place(g, {{9, -1}, {8, -1}, {4, -2}, {2, -2}, {1, -2}, {24, 1}});
        g.humanBar = 1;
        g.computerHomePoints = 3;
        setMove(g, 9, 6, c.d1, c.d2, c.m, c.M);
        SCOPED_TRACE(std::to_string(c.d1) + "-" + std::to_string(c.d2) + " m=" + std::to_string(c.m));
        const Outcome out = runPunkt(g);
        EXPECT_EQ(out.rules, c.rules);
    }
}

// --- recounts written back ---------------------------------------------------------

TEST(PunktRecounts, HomeSinglesAreRecountedBeforeRule10AndKept) {
    GameState g = emptyGame();
    place(g, {{13, -2}, {5, 1}, {2, -1}, {4, -1}, {19, 1}, {21, 1}, {23, 1}, {24, 2}});
    g.computerPips = 130;
    g.humanSinglesInHome = 0;  // stale values from an earlier count
    g.computerSinglesInHome = 0;
    g.computerTopHomeSingle = 6;
    setMove(g, 13, 5, 6, 2, 1, 2);
    const Outcome out = runPunkt(g);
    EXPECT_EQ(out.rules, std::vector<int>{10});
    EXPECT_EQ(out.score, 17);
    EXPECT_EQ(g.humanSinglesInHome, 3);
    EXPECT_EQ(g.computerSinglesInHome, 2);
    EXPECT_EQ(g.computerTopHomeSingle, 4);
}

TEST(PunktRecounts, TopHomeSingleUnchangedWithoutAnOwnBlot) {
    GameState g = emptyGame();
    place(g, {{13, -2}, {6, -2}, {20, 2}});
    g.computerSinglesInHome = 1;
    g.computerTopHomeSingle = 5;
    setMove(g, 13, 11, 2, 1, 1, 2);
    runPunkt(g);
    EXPECT_EQ(g.computerSinglesInHome, 0);
    EXPECT_EQ(g.computerTopHomeSingle, 5);
}

TEST(PunktRecounts, HumanOutfieldRecountedBeforeRule142) {
    GameState g = emptyGame();
    place(g, {{13, -2}, {6, -2}, {4, -2}, {14, 2}});
    g.humanOccupied7to12 = 2;  // stale
    g.computerHomePoints = 2;
    setMove(g, 13, 11, 2, 1, 2, 2);
    const Outcome out = runPunkt(g);
    EXPECT_EQ(out.rules, std::vector<int>{142});
    EXPECT_EQ(out.score, 5);
    EXPECT_EQ(g.humanOccupied7to12, 0);
}

TEST(PunktRecounts, AnchorsRecountedBeforeRule230) {
    GameState g = emptyGame();
    // Two computer anchors on 23 and 21; the human has points 3 and 4.
    place(g, {{23, -2}, {21, -2}, {3, 2}, {4, 3}, {16, 1}});
    g.computerAnchors = 0;  // stale
    g.humanAnchors = 0;
    g.pipDifference = 45;
    g.humanPips = 60;
    setMove(g, 23, 20, 3, 1, 1, 2);
    const Outcome out = runPunkt(g);
    EXPECT_EQ(out.rules, std::vector<int>{230});
    EXPECT_EQ(out.score, -30);
    EXPECT_EQ(g.computerAnchors, 2);
    EXPECT_EQ(g.humanAnchors, 2);
}

// Each recount covers its whole range, first and last point included, and
// nothing next to it.
TEST(PunktRecounts, RecountsReachBothEndsOfTheirRanges) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> points;
        int humanSinglesInHome, humanOccupied7to12, computerAnchors, humanAnchors;
    };
    const Case cases[] = {
        {"anchors on 19 and 24, human points 1 and 6, outfield 7 and 12",
         {{18, -2}, {19, -2}, {24, -2}, {1, 2}, {6, 2}, {7, 2}, {12, 1}, {13, 1}},
         0,
         2,
         2,
         2},
        {"human blots on 19 and 24", {{13, -2}, {18, 1}, {19, 1}, {24, 1}, {6, 1}}, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState g = emptyGame();
        place(g, c.points);
        g.humanSinglesInHome = g.humanOccupied7to12 = g.computerAnchors = g.humanAnchors = 9;  // stale
        const int from = g.board[18] < 0 ? 18 : 13;
        setMove(g, from, from - 3, 3, 1, 1, 2);
        runPunkt(g);
        EXPECT_EQ(g.humanSinglesInHome, c.humanSinglesInHome);
        EXPECT_EQ(g.humanOccupied7to12, c.humanOccupied7to12);
        EXPECT_EQ(g.computerAnchors, c.computerAnchors);
        EXPECT_EQ(g.humanAnchors, c.humanAnchors);
    }
}

// --- building the prime ------------------------------------------------------------

struct PrimeCase {
    std::string name;
    std::vector<std::pair<int, int>> points;
    int from, to, d1, d2, m, M;
    std::vector<int> rules;
    int change;
};

void runPrimeCases(const std::vector<PrimeCase>& cases, int primeStart,
                   const std::function<void(GameState&)>& flags) {
    for (const PrimeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState g = emptyGame();
        for (auto [point, count] : c.points) g.board[point] = count;
        computeRearmost(g);
        g.computerPrimeStart = primeStart;
        flags(g);
        setMove(g, c.from, c.to, c.d1, c.d2, c.m, c.M);
        const Outcome out = runPunkt(g);
        EXPECT_EQ(out.rules, c.rules);
        EXPECT_EQ(out.score, c.change);
    }
}

// A five-point prime on 5..9 with an own blot on 4 and a human checker behind it.
TEST(PunktPrime, FivePrimeExtendedDownwards) {
    const std::vector<std::pair<int, int>> prime = {{5, -2}, {6, -2}, {7, -2}, {8, -2},
                                                    {9, -2}, {4, -1}, {2, 1},  {20, 5}};
    auto with = [&](std::vector<std::pair<int, int>> more) {
        auto all = prime;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const std::vector<PrimeCase> cases = {
        {"43 a spare from point 7", with({{7, -3}}), 7, 4, 3, 1, 2, 2, {43}, 60},
        {"44 from point 10", with({{10, -2}}), 10, 4, 6, 1, 2, 2, {44}, 60},
        {"43 and 44 from a spare on 10", with({{10, -3}}), 10, 4, 6, 1, 2, 2, {43, 44}, 120},
        {"neither from a pair inside the prime", prime, 8, 4, 4, 1, 2, 2, {}, 0},
    };
    runPrimeCases(cases, 5, [](GameState& g) {
        g.computerFivePrime = 1;
        g.computerHomePoints = 2;
    });
}

// A four-point prime on 5..8; point 4 empty; spares ready to cover it.
TEST(PunktPrime, FourPrimeSlotCoveredByTheOtherDie) {
    const std::vector<std::pair<int, int>> base = {{5, -2}, {6, -3}, {7, -2}, {8, -2}, {3, -2}, {1, 2}, {20, 5}};
    auto with = [&](std::vector<std::pair<int, int>> more) {
        auto all = base;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const std::vector<PrimeCase> cases = {
        // 59-60: slot 4 from the spare on 7 with the 3; the other die 2 covers from
        // point 6 (s + e - 1), which must hold three.
        {"59-60 other die 2 with spares on 6", with({{7, -3}}), 7, 4, 3, 2, 1, 2, {59, 60}, 60},
        {"59-60 other die below 5 without spares", with({{6, -2}, {7, -3}}), 7, 4, 3, 2, 1, 2, {}, 0},
        // 61-62: other die 5 or 6, one own checker on s + e - 1 = 9 or 10 is enough.
        {"61-62 other die 6", with({{7, -3}, {10, -1}}), 7, 4, 3, 6, 1, 2, {61, 62}, 60},
        {"no cover from the other die 5", with({{7, -3}}), 7, 4, 3, 5, 1, 2, {}, 0},
    };
    runPrimeCases(cases, 5, [](GameState& g) {
        g.computerFourPrime = 1;
        g.computerHomePoints = 3;
    });
}

// Rules 92 and 93: a three-point prime 4..6 extended upwards onto 7, each variant
// with its own die and guard.
TEST(PunktPrime, ThreePrimeUpwardsEachDieItsOwnRule) {
    const std::vector<std::pair<int, int>> base = {{4, -2}, {5, -2}, {6, -2}, {8, -2}, {9, -2}, {1, 2}, {20, 5}};
    auto with = [&](std::vector<std::pair<int, int>> more) {
        auto all = base;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const std::vector<PrimeCase> cases = {
        // From 13 with the 6 onto 7; the other die 3 covers from 10.
        {"92 move uses d1", with({{13, -2}, {10, -1}}), 13, 7, 6, 3, 1, 2, {92}, 60},
        {"93 move uses d2", with({{13, -2}, {10, -1}}), 13, 7, 3, 6, 1, 2, {93}, 60},
        {"92 other die 2 needs spares", with({{13, -2}, {9, -2}}), 13, 7, 6, 2, 1, 2, {}, 0},
        {"93 other die 2 with spares on 9", with({{13, -2}, {9, -3}}), 13, 7, 2, 6, 1, 2, {93}, 60},
    };
    runPrimeCases(cases, 4, [](GameState& g) { g.computerThreePrime = 1; });
}

// --- home board, hits and set plays --------------------------------------------------

struct RuleCase {
    std::string name;
    std::function<void(GameState&)> setUp;
    std::vector<int> rules;
    int change;
};

void runCases(const std::vector<RuleCase>& cases) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState g = emptyGame();
        c.setUp(g);
        const Outcome out = runPunkt(g);
        EXPECT_EQ(out.rules, c.rules);
        EXPECT_EQ(out.score, c.change);
    }
}

TEST(PunktHomeBoard, CoveringHomeBlotsWithTheHumanOnTheBar) {
    auto board = [](GameState& g) {
        // Two own blots in the home board keep rule 260 out of these cases.
        place(g, {{6, -3}, {5, -2}, {4, -2}, {3, -2}, {2, -1}, {1, -1}, {9, -1}, {20, 8}});
        g.humanBar = 1;
        g.computerHomePoints = 4;
    };
    runCases({
        {"28 from outside",
         [&](GameState& g) {
             board(g);
             setMove(g, 9, 2, 6, 7, 2, 2);
         },
         {28},
         12},
        {"29 a spare from a home point",
         [&](GameState& g) {
             board(g);
             setMove(g, 6, 2, 4, 4, 2, 2);
         },
         {29},
         12},
        {"29 not from a pair",
         [&](GameState& g) {
             board(g);
             setMove(g, 5, 2, 3, 3, 2, 2);
         },
         {},
         0},
    });
}

TEST(PunktHits, HumanBlotBelowAnOwnBlotOnPoint20) {
    auto board = [](GameState& g, int blot) {
        place(g, {{20, -1}, {24, -1}, {blot, 1}, {6, -5}, {13, -4}, {12, 5}});
        g.computerPips = 130;
    };
    runCases({
        {"188-189 blot d1 below",
         [&](GameState& g) {
             board(g, 17);
             setMove(g, 24, 20, 3, 4, 1, 2);
         },
         {188, 189},
         -10},
        {"188-189 blot d2 below",
         [&](GameState& g) {
             board(g, 16);
             setMove(g, 24, 20, 3, 4, 1, 2);
         },
         {188, 189},
         -10},
        {"no blot within reach",
         [&](GameState& g) {
             board(g, 15);
             setMove(g, 24, 20, 3, 4, 1, 2);
         },
         {},
         0},
        {"187 on the last partial move",
         [&](GameState& g) {
             board(g, 17);
             setMove(g, 24, 20, 3, 4, 2, 2);
         },
         {187},
         -10},
    });
}

TEST(PunktHomeBoard, SlottingPointFiveWithAOne) {
    auto board = [](GameState& g, int on9) {
        place(g, {{6, -3}, {9, on9}, {13, -4}, {1, 1}, {3, 1}, {20, 13}});
        g.humanOccupied1to6 = 2;
        g.computerHomePoints = 1;
    };
    runCases({
        {"243-244 other die 4, pair on 9",
         [&](GameState& g) {
             board(g, -2);
             setMove(g, 6, 5, 1, 4, 1, 2);
         },
         {243, 244},
         -8},
        // Spares on 9 cover the slot instead (rule 264-265).
        {"other die 4, three on 9",
         [&](GameState& g) {
             board(g, -3);
             setMove(g, 6, 5, 4, 1, 1, 2);
         },
         {264, 265},
         4},
        {"other die 5 never",
         [&](GameState& g) {
             board(g, -2);
             g.board[10] = -2;
             setMove(g, 6, 5, 1, 5, 1, 2);
         },
         {},
         0},
    });
}

// Rules 225-226 and 227-228: a new home-board blot with a human checker below it
// on the first partial move. 225-226 when the other die's point above it lies
// outside the home board without own checkers, 227-228 when it is one of the
// points up to 5 with at most two own checkers; point 6 above the blot is neither.
TEST(PunktHomeBoard, BlotWithoutCoverOnTheFirstPartialMove) {
    auto board = [](GameState& g) {
        place(g, {{13, -5}, {8, -2}, {7, -2}, {6, -2}, {5, -2}, {24, -2}, {1, 2}, {12, 5}, {19, 8}});
        g.computerHomePoints = 2;
        g.computerPips = 150;
    };
    runCases({
        {"225-226 cover point 9 empty",
         [&](GameState& g) {
             board(g);
             setMove(g, 7, 3, 4, 6, 1, 2);
         },
         {225, 226},
         -11},
        {"227-228 cover point 5 holds two",
         [&](GameState& g) {
             board(g);
             setMove(g, 7, 4, 3, 1, 1, 2);
         },
         {227, 228},
         -11},
        {"cover point 6 holds two",
         [&](GameState& g) {
             board(g);
             g.board[5] = 0;
             g.computerHomePoints = 1;
             setMove(g, 8, 5, 3, 1, 1, 2);
         },
         {},
         0},
    });
}

TEST(PunktSetPlays, FourFourNeedsAHumanCheckerBackOrOnTheBar) {
    auto board = [](GameState& g) {
        place(g, {{13, -3}, {9, -1}, {7, -2}, {6, -2}, {19, 2}, {12, 3}});
        g.computerPips = 150;
        g.computerHomePoints = 1;
    };
    runCases({
        {"207 with a human checker on point 1",
         [&](GameState& g) {
             board(g);
             g.board[1] = 2;
             computeRearmost(g);
             setMove(g, 13, 9, 4, 4, 1, 4);
         },
         {207},
         15},
        {"none without it",
         [&](GameState& g) {
             board(g);
             setMove(g, 13, 9, 4, 4, 1, 4);
         },
         {},
         0},
    });
}

TEST(PunktContact, RearmostPairWithHumanCheckersInFront) {
    // Rule 17 needs a human checker on one of the six points below the rearmost pair.
    auto board = [](GameState& g, int human) {
        place(g, {{14, -2}, {6, -5}, {human, 2}, {20, 13}});
        g.computerPips = 100;
    };
    runCases({
        {"17 human checker 6 points below",
         [&](GameState& g) {
             board(g, 8);
             setMove(g, 14, 11, 3, 3, 4, 4);
         },
         {17},
         -7},
        {"17 human checker 7 points below",
         [&](GameState& g) {
             board(g, 7);
             setMove(g, 14, 11, 3, 3, 4, 4);
         },
         {},
         0},
    });
}

TEST(PunktContact, DoublesMovingTheRearmostCheckersInAClosingRace) {
    auto board = [](GameState& g, int count) {
        place(g, {{10, count}, {6, -3}, {7, 3}, {20, 12}});
        g.computerPips = 90;
        g.pipDifference = 0;
    };
    runCases({
        {"194 from three, second partial move",
         [&](GameState& g) {
             board(g, -3);
             setMove(g, 10, 8, 2, 2, 2, 4);
         },
         {194},
         40},
        {"195 from four, first partial move",
         [&](GameState& g) {
             board(g, -4);
             setMove(g, 10, 8, 2, 2, 1, 4);
         },
         {195},
         25},
        {"196 from two",
         [&](GameState& g) {
             board(g, -2);
             setMove(g, 10, 8, 2, 2, 3, 4);
         },
         {196},
         35},
    });
}

}  // namespace
}  // namespace vemo
