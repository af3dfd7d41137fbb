// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's cube decisions in contact positions: the measure
// doubleStrength (full version for offering, take version for answering),
// which features it recomputes and which stale values it reads.
#include <gtest/gtest.h>

#include <string>

#include "cube_position.h"
#include "model/cube.h"

namespace vemo {
namespace {

using cubetest::makeGame;
using cubetest::Position;

void expectSound(const GameState& g) {
    auto [computer, human] = cubetest::checkerTotals(g);
    ASSERT_EQ(computer, 15);
    ASSERT_EQ(human, 15);
}

const Position kStart{{{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}}};
// The human opened with 6-3 or 5-4 played 1/10: a blot the computer's 13 point hits.
const Position kBlotOnTen{{{1, 1}, {10, 1}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}}};
// A computer six-prime 3..8 with a human checker on the bar.
const Position kPrimeBar{
    {{3, -2}, {4, -2}, {5, -2}, {6, -2}, {7, -2}, {8, -2}, {13, -3}, {19, 4}, {20, 4}, {21, 3}, {22, 3}}, 0, 0, 0, 1};
// The same prime with the human checker behind it on point 2 and a human blot on 24.
const Position kPrimeBehind{{{3, -2},
                             {4, -2},
                             {5, -2},
                             {6, -2},
                             {7, -2},
                             {8, -2},
                             {13, -3},
                             {2, 1},
                             {19, 4},
                             {20, 4},
                             {21, 3},
                             {22, 2},
                             {24, 1}}};
// The prime with two human checkers on the bar.
const Position kPrimeTwoOnBar{
    {{3, -2}, {4, -2}, {5, -2}, {6, -2}, {7, -2}, {8, -2}, {13, -3}, {19, 4}, {20, 4}, {21, 3}, {22, 2}}, 0, 0, 0, 2};
// The computer on the bar against a far-advanced human, 142 pips.
const Position kBarred142{{{1, 2}, {17, 8}, {19, 5}, {24, -2}, {8, -8}, {6, -4}}, 0, 0, 1, 0};
const Position kBarred143{{{1, 2}, {16, 1}, {17, 7}, {19, 5}, {24, -2}, {8, -8}, {6, -4}}, 0, 0, 1, 0};
// Three computer checkers held on 24 behind a human five-prime 19..23.
const Position kHeldBack{{{24, -3}, {1, -3}, {2, -3}, {3, -3}, {4, -3}, {19, 3}, {20, 3}, {21, 3}, {22, 3}, {23, 3}}};
const Position kHeldBackOneUp{
    {{24, -3}, {1, -3}, {2, -3}, {3, -3}, {4, -2}, {7, -1}, {19, 3}, {20, 3}, {21, 3}, {22, 3}, {23, 3}}};

struct StrengthCase {
    const char* name;
    const Position* position;
    int homeBoardStrength;  // left by the move evaluation
    std::int64_t cubeValue;
    int full, take;
};

const StrengthCase kStrengthCases[] = {
    {"start position", &kStart, 0, 1, 3, 3},
    {"blot on ten: only the full version counts the shot", &kBlotOnTen, 0, 1, 3, 5},
    {"six-prime, human on the bar", &kPrimeBar, 0, 1, -7, -7},
    {"six-prime, human behind it", &kPrimeBehind, 0, 1, -4, -4},
    {"six-prime, human behind it, strong home board", &kPrimeBehind, 3, 1, -5, -5},
    {"six-prime, two on the bar", &kPrimeTwoOnBar, 0, 1, -12, -12},
    {"six-prime, two on the bar, home board of 2", &kPrimeTwoOnBar, 2, 1, -14, -14},
    {"six-prime, two on the bar, home board of 2, cube 2", &kPrimeTwoOnBar, 2, 2, -13, -13},
    {"computer on the bar, human 142 pips", &kBarred142, 3, 1, 7, 7},
    {"computer on the bar, human 143 pips", &kBarred143, 3, 1, 7, 7},
    {"computer on the bar, weaker home board", &kBarred142, 0, 1, 8, 8},
    {"computer on the bar, cube 2", &kBarred143, 0, 2, 9, 9},
    // base 12 = INT(60 / 5): the behind-in-the-race rule reads the base measure
    // (12, no bonus), not the running value (18 by then)
    {"held back, base measure at the race threshold", &kHeldBack, 0, 1, 23, 23},
    {"held back, base measure one past it", &kHeldBackOneUp, 0, 1, 28, 28},
};

GameState setUp(const StrengthCase& c) {
    GameState g = makeGame(*c.position);
    g.homeBoardStrength = c.homeBoardStrength;
    g.cubeValue = c.cubeValue;
    return g;
}

TEST(CubeDoubleStrength, FullAndTakeVersions) {
    for (const auto& c : kStrengthCases) {
        SCOPED_TRACE(c.name);
        GameState full = setUp(c);
        expectSound(full);
        computeDoubleStrength(full, StrengthVersion::Full);
        EXPECT_EQ(full.doubleStrength, c.full);
        GameState take = setUp(c);
        computeDoubleStrength(take, StrengthVersion::Take);
        EXPECT_EQ(take.doubleStrength, c.take);
    }
}

// The offer window is -13..-5; the take refuses above 8, or above 6 against
// a human under 143 pips. Each decision computes the measure itself.
TEST(CubeDoubleStrength, OfferAndTakeDecisions) {
    for (const auto& c : kStrengthCases) {
        SCOPED_TRACE(c.name);
        GameState offer = setUp(c);
        bool offers = computerOffersDouble(offer);
        EXPECT_EQ(offer.doubleStrength, c.full);
        EXPECT_EQ(offers, c.full >= -13 && c.full <= -5);
        GameState take = setUp(c);
        bool takes = computerTakesDouble(take);
        EXPECT_EQ(take.doubleStrength, c.take);
        EXPECT_EQ(takes, !(c.take > 8 || (c.take > 6 && take.humanPips < 143)));
    }
}

TEST(CubeDoubleStrength, DecisionsAtTheWindowEdges) {
    struct Case {
        const char* name;
        const Position* position;
        int homeBoardStrength;
        std::int64_t cubeValue;
        bool offers, takes;
    };
    const Case cases[] = {
        {"-4: too weak to offer", &kPrimeBehind, 0, 1, false, true},
        {"-5: offer", &kPrimeBehind, 3, 1, true, true},
        {"-13: offer", &kPrimeTwoOnBar, 2, 2, true, true},
        {"-14: too strong, play on", &kPrimeTwoOnBar, 2, 1, false, true},
        {"7 against 142 pips: drop", &kBarred142, 3, 1, false, false},
        {"7 against 143 pips: take", &kBarred143, 3, 1, false, true},
        {"8 against 142 pips: drop", &kBarred142, 0, 1, false, false},
        {"9: drop", &kBarred143, 0, 2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState offer = makeGame(*c.position);
        offer.homeBoardStrength = c.homeBoardStrength;
        offer.cubeValue = c.cubeValue;
        GameState take = offer;
        EXPECT_EQ(computerOffersDouble(offer), c.offers);
        EXPECT_EQ(computerTakesDouble(take), c.takes);
    }
}

// The position rules read the prime flags of the previous computation; the
// prime rules that follow use the flags just recomputed.
TEST(CubeDoubleStrength, PositionRulesReadStalePrimeFlags) {
    // Nine human checkers off, no computer prime on the board: a six-prime
    // flag left from earlier adds 4 and is then cleared.
    const Position ninesOff{{{6, -5}, {5, -4}, {8, -3}, {13, -3}, {1, 1}, {20, 2}, {21, 2}, {22, 1}}, 0, 9};
    GameState fresh = makeGame(ninesOff);
    expectSound(fresh);
    GameState stale = fresh;
    stale.computerSixPrime = 1;
    computeDoubleStrength(fresh, StrengthVersion::Full);
    computeDoubleStrength(stale, StrengthVersion::Full);
    EXPECT_EQ(stale.doubleStrength - fresh.doubleStrength, 4);
    EXPECT_EQ(stale.computerSixPrime, 0);

    // The computer on the bar against a five-point board with one blot, with
    // 7 and 8 made and two human checkers on the ace: a five-prime flag left
    // from earlier gives -6 and -3, though the board holds only a three-prime.
    const Position barredBehindPrime{
        {{7, -2}, {8, -2}, {6, -3}, {13, -4}, {10, -3}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 1}, {1, 2}},
        0,
        2,
        1,
        0};
    GameState fresh5 = makeGame(barredBehindPrime);
    expectSound(fresh5);
    GameState stale5 = fresh5;
    stale5.computerFivePrime = 1;
    computeDoubleStrength(fresh5, StrengthVersion::Take);
    computeDoubleStrength(stale5, StrengthVersion::Take);
    EXPECT_EQ(stale5.doubleStrength - fresh5.doubleStrength, -9);
    EXPECT_EQ(stale5.computerFivePrime, 0);
    EXPECT_EQ(stale5.computerThreePrime, 1);
}

// The measure recomputes the counters and the prime features, and leaves its
// base measure in the scratch sums.
TEST(CubeDoubleStrength, RecomputesFeaturesAndScratchSums) {
    GameState g = makeGame(kPrimeBar);
    g.humanHomePoints = 0;
    g.computerOutside = 0;
    g.computerSixPrime = 0;
    g.primeBonus = 0;
    computeDoubleStrength(g, StrengthVersion::Full);
    EXPECT_EQ(g.humanHomePoints, 4);
    EXPECT_EQ(g.computerOutside, 7);
    EXPECT_EQ(g.computerSixPrime, 1);
    EXPECT_EQ(g.primeBonus, 120);
    EXPECT_EQ(g.computerBoardPips, 25);  // 8 at home, 4 on 7..8, 3 on 13
    EXPECT_EQ(g.humanBoardPips, 20);     // 6 for the bar, 14 at home
    EXPECT_EQ(g.pipGap, 5);
}

// A contact position where the computer may not double: no offer, and the
// turn start still brings the rearmost checkers and the features up to date.
TEST(CubeDoubleStrength, NoOfferAtTheLimitStillRecomputesFeatures) {
    for (CubeOwner owner : {CubeOwner::Centred, CubeOwner::Human}) {
        GameState g = makeGame(kPrimeBar);
        g.cubeOwner = owner;
        g.cubeValue = owner == CubeOwner::Centred ? 512 : 2;
        g.doubleStrength = 0;
        g.computerRearmost = 0;
        g.humanRearmost = 0;
        EXPECT_FALSE(computerOffersDouble(g));
        EXPECT_EQ(g.computerRearmost, 13);
        EXPECT_EQ(g.humanRearmost, 19);
        EXPECT_EQ(g.computerSixPrime, 1);
        EXPECT_EQ(g.primeBonus, 120);
        EXPECT_EQ(g.computerOutside, 7);
        EXPECT_EQ(g.humanFourPrime, 0);  // 19..22 traps nothing
        EXPECT_EQ(g.doubleStrength, -12) << "the prime routines' effects, six-prime -9 and -3 for the bar";
    }
}

}  // namespace
}  // namespace vemo
