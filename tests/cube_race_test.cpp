// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's cube decisions in races and near-races: the pip-count rule
// lists for offering and taking, with the boundaries of each rule.
#include <gtest/gtest.h>

#include <string>

#include "cube_position.h"
#include "model/cube.h"

namespace vemo {
namespace {

using cubetest::makeGame;
using cubetest::Position;

struct CubeCase {
    const char* name;
    Position position;
    bool expected;
};

void expectSound(const GameState& g) {
    auto [computer, human] = cubetest::checkerTotals(g);
    ASSERT_EQ(computer, 15);
    ASSERT_EQ(human, 15);
}

// The computer at its turn start with the cube centred.
const CubeCase kOfferCases[] = {
    // rule 1: five on the ace against 11 off and under 17 pips
    {"five on the ace, human 16 pips", {{{1, -5}, {19, 2}, {22, 1}, {24, 1}}, 10, 11}, false},
    {"five on the ace, human 17 pips", {{{1, -5}, {19, 2}, {21, 1}, {24, 1}}, 10, 11}, true},
    {"not five on the ace", {{{1, -4}, {2, -1}, {22, 2}, {23, 2}}, 10, 11}, true},
    // rule 2: 11 off, under 9 pips, a checker on the ace, the human under 13 off
    {"11 off and 8 pips with the ace", {{{1, -1}, {2, -2}, {3, -1}, {24, 3}}, 11, 12}, true},
    {"11 off and 8 pips without the ace", {{{2, -4}, {24, 3}}, 11, 12}, false},
    // rule 3: 13 off and under 13 pips, the human under 13 off
    {"13 off, 12 pips, human 12 off", {{{6, -2}, {24, 3}}, 13, 12}, true},
    {"13 off, 12 pips, human 13 off", {{{6, -2}, {24, 2}}, 13, 13}, false},
    // rule 4: 13 off and under 7 pips unless two on the 3 point, or 7 pips as 5 and 2
    {"6 pips as 4 and 2", {{{4, -1}, {2, -1}, {24, 2}}, 13, 13}, true},
    {"6 pips as two on the 3 point", {{{3, -2}, {24, 2}}, 13, 13}, false},
    {"7 pips as 5 and 2", {{{5, -1}, {2, -1}, {24, 2}}, 13, 13}, true},
    {"7 pips as 4 and 3", {{{4, -1}, {3, -1}, {24, 2}}, 13, 13}, false},
    // rule 5 (near-race: the computer's rearmost checker two points past the human's):
    // the human's way home is more than 43 pips longer
    {"human way home 44 longer",
     {{{14, -1}, {6, -4}, {5, -4}, {4, -3}, {3, -3}, {12, 4}, {13, 4}, {19, 2}, {20, 2}, {21, 3}}},
     false},
    {"human way home 43 longer",
     {{{14, -1}, {6, -4}, {5, -4}, {4, -3}, {3, -3}, {12, 5}, {13, 2}, {15, 1}, {19, 2}, {20, 2}, {21, 3}}},
     true},
    // rule 6: offer while pipGap < 4 - computerAdj / 10
    {"pipGap 0 against threshold 0", {{{4, -5}, {21, 5}}, 10, 10}, false},
    {"pipGap -1 against threshold 0", {{{4, -5}, {21, 4}, {20, 1}}, 10, 10}, true},
    {"pipGap 0 against threshold -0.5", {{{5, -5}, {20, 5}}, 10, 10}, false},
    {"pipGap -1 against threshold -0.5", {{{5, -5}, {20, 4}, {19, 1}}, 10, 10}, true},
    // the race itself: no offer while playing for a gammon against no human checker off
    {"5 off against none", {{{1, -10}, {19, 15}}, 5, 0}, false},
    {"5 off against one", {{{1, -10}, {19, 14}}, 5, 1}, true},
    {"30 pips ahead beyond 30, none off", {{{1, -5}, {2, -5}, {3, -5}, {19, 15}}}, false},
    {"exactly 30 pips ahead, none off", {{{1, -5}, {2, -5}, {3, -5}, {21, 15}}}, true},
};

TEST(CubeRaceOffer, RuleBoundaries) {
    for (const auto& c : kOfferCases) {
        SCOPED_TRACE(c.name);
        GameState g = makeGame(c.position);
        expectSound(g);
        EXPECT_EQ(computerOffersDouble(g), c.expected);
    }
}

// The computer answers the human's double.
const CubeCase kTakeCases[] = {
    // rule 1: the human has 11 off and under 12 pips, the computer not nearly done
    {"human 4 pips, computer 12 off", {{{1, -3}, {24, 4}}, 12, 11}, false},
    {"human 12 pips, computer 12 off", {{{1, -3}, {22, 4}}, 12, 11}, true},
    {"human 4 pips, computer 13 off with 2 pips", {{{1, -2}, {24, 4}}, 13, 11}, true},
    // rule 2: the human has 13 off and under 4 pips, or 4..5 with the 23 point empty
    {"human 2 pips", {{{1, -2}, {24, 2}}, 13, 13}, false},
    {"human 4 pips, 23 point empty", {{{1, -2}, {22, 1}, {24, 1}}, 13, 13}, false},
    {"human 4 pips on the 23 point", {{{1, -2}, {23, 2}}, 13, 13}, true},
    // rule 3: the computer has 13 off and at most 4 pips with one on the ace
    {"human 14 off", {{{1, -2}, {19, 1}}, 13, 14}, false},
    {"human 13 off, 19 and 24", {{{1, -2}, {19, 1}, {24, 1}}, 13, 13}, true},
    // rule 4: the human has 13 off, both on the 19 point
    {"computer 13 off", {{{6, -2}, {19, 2}}, 13, 13}, true},
    {"computer 11 off, four on 1..2", {{{1, -2}, {2, -2}, {19, 2}}, 11, 13}, true},
    {"computer 11 off, three on 1..2", {{{1, -1}, {2, -2}, {3, -1}, {19, 2}}, 11, 13}, false},
    {"computer 12 off, two of three on 1..2", {{{1, -1}, {2, -1}, {4, -1}, {19, 2}}, 12, 13}, true},
    {"computer 12 off, one of three on 1..2", {{{1, -1}, {3, -1}, {4, -1}, {19, 2}}, 12, 13}, false},
    {"computer 12 off, one on the 5 point", {{{1, -2}, {5, -1}, {19, 2}}, 12, 13}, false},
    {"computer 10 off", {{{1, -5}, {19, 2}}, 10, 13}, false},
    // rule 5: take while pipGap <= computerAdj / 10 - 4
    {"pipGap 6 against threshold 6", {{{1, -5}, {2, -5}, {5, -5}, {24, 4}, {23, 5}, {22, 5}, {20, 1}}}, true},
    {"pipGap 7 against threshold 6", {{{1, -5}, {2, -5}, {5, -5}, {24, 5}, {23, 4}, {22, 5}, {20, 1}}}, false},
    // the computer nearly off against no human checker off takes at once
    {"10 off, 31 pips, one on the bar", {{{1, -2}, {2, -2}, {19, 5}, {20, 5}, {21, 3}, {22, 2}}, 10, 0, 1, 0}, true},
};

TEST(CubeRaceTake, RuleBoundaries) {
    for (const auto& c : kTakeCases) {
        SCOPED_TRACE(c.name);
        GameState g = makeGame(c.position);
        expectSound(g);
        EXPECT_EQ(computerTakesDouble(g), c.expected);
    }
}

// Race branches recompute nothing: features and doubleStrength keep their
// values; only the race measures and the rearmost checkers are written.
TEST(CubeRace, RaceBranchesLeaveFeaturesAndStrengthAlone) {
    GameState g = makeGame({{{4, -5}, {21, 4}, {20, 1}}, 10, 10});
    g.doubleStrength = 77;
    g.humanHomePoints = 9;
    g.computerSixPrime = 1;
    g.primeBonus = 33;
    EXPECT_TRUE(computerOffersDouble(g));
    EXPECT_EQ(g.doubleStrength, 77);
    EXPECT_EQ(g.humanHomePoints, 9);
    EXPECT_EQ(g.computerSixPrime, 1);
    EXPECT_EQ(g.primeBonus, 33);
    EXPECT_EQ(g.raceMode, 1);
    EXPECT_EQ(g.computerBoardPips, 40);  // 20 on the board + 4 for each of 5 not off
    EXPECT_EQ(g.humanBoardPips, 41);
    EXPECT_EQ(g.pipGap, -1);

    GameState t = makeGame({{{1, -3}, {22, 4}}, 12, 11});
    t.doubleStrength = -5;
    t.humanBackCount = 7;
    EXPECT_TRUE(computerTakesDouble(t));
    EXPECT_EQ(t.doubleStrength, -5);
    EXPECT_EQ(t.humanBackCount, 7);
    EXPECT_EQ(t.pipGap, (3 + 12) - (12 + 16));
}

// Which rules decide: the race rules while the computer's rearmost checker is
// at most 2 points (offer: 1 or 2) past the human's and nobody is on the bar,
// otherwise the contact measure.
TEST(CubeRace, NearRaceOrContact) {
    struct Case {
        const char* name;
        int computerBack;  // the computer's rearmost checker
        int humanBar;
        bool offerByMeasure, takeByMeasure;
    };
    const Case cases[] = {
        {"one point past", 13, 0, false, false},
        {"two points past", 14, 0, false, false},
        {"three points past", 15, 0, true, true},
        {"two points past, human on the bar", 14, 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Position p{{{c.computerBack, -1},
                          {6, -4},
                          {5, -4},
                          {4, -3},
                          {3, -3},
                          {12, 8 - c.humanBar},
                          {19, 2},
                          {20, 2},
                          {21, 3}},
                         0,
                         0,
                         0,
                         c.humanBar};
        GameState offer = makeGame(p);
        expectSound(offer);
        offer.doubleStrength = 999;
        GameState take = offer;
        computerOffersDouble(offer);
        computerTakesDouble(take);
        EXPECT_EQ(offer.doubleStrength != 999, c.offerByMeasure);
        EXPECT_EQ(take.doubleStrength != 999, c.takeByMeasure);
    }
}

TEST(CubeRace, WaysHome) {
    GameState g = makeGame({{{14, -1}, {7, -2}, {6, -12}, {12, 5}, {13, 3}, {19, 7}}, 0, 0});
    EXPECT_EQ(humanWayHome(g), 5 * 7 + 3 * 6);
    EXPECT_EQ(computerWayHome(g), 8 + 2);
    g.computerOff = 3;  // borne-off checkers shorten the computer's way by 4 each
    EXPECT_EQ(computerWayHome(g), 10 - 12);
}

TEST(CubeOwnership, WhoMayDouble) {
    constexpr CubeOwner centred = CubeOwner::Centred, byVemo = CubeOwner::Computer, byHuman = CubeOwner::Human;
    struct Case {
        CubeOwner owner;
        std::int64_t value;
        bool computer, human;
    };
    const Case cases[] = {
        {centred, 1, true, true},     {byVemo, 4, true, false},    {byHuman, 2, false, true},
        {centred, 256, true, true},   {centred, 512, false, true}, {byVemo, 512, false, false},
        {byHuman, 1024, false, true},
    };
    for (const auto& c : cases) {
        GameState g;
        g.cubeOwner = c.owner;
        g.cubeValue = c.value;
        EXPECT_EQ(computerMayDouble(g), c.computer) << cubeOwnerCode(c.owner) << " at " << c.value;
        EXPECT_EQ(humanMayDouble(g), c.human) << cubeOwnerCode(c.owner) << " at " << c.value;
    }
}

// A race the computer would double: with the cube at 512, or the human owning
// it, it does not, and the turn start recomputes the rearmost checkers.
TEST(CubeOwnership, NoOfferWhenTheComputerMayNotDouble) {
    const Position doubling{{{4, -5}, {21, 4}, {20, 1}}, 10, 10};
    constexpr CubeOwner centred = CubeOwner::Centred, byVemo = CubeOwner::Computer, byHuman = CubeOwner::Human;
    struct Case {
        CubeOwner owner;
        std::int64_t value;
        bool expected;
    };
    for (const Case c : {Case{centred, 256, true}, Case{byVemo, 256, true}, Case{centred, 512, false},
                         Case{byVemo, 512, false}, Case{byHuman, 2, false}}) {
        GameState g = makeGame(doubling);
        g.cubeOwner = c.owner;
        g.cubeValue = c.value;
        g.computerRearmost = 17;
        g.humanRearmost = 3;
        EXPECT_EQ(computerOffersDouble(g), c.expected) << cubeOwnerCode(c.owner) << " at " << c.value;
        if (!c.expected) {
            EXPECT_EQ(g.computerRearmost, 4);
            EXPECT_EQ(g.humanRearmost, 20);
        }
    }
}

}  // namespace
}  // namespace vemo
