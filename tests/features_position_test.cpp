// SPDX-License-Identifier: GPL-3.0-or-later
// Position features: the counter routine, the computer's and the human's
// primes and the broken five-primes, on hand-built positions.
#include <gtest/gtest.h>

#include "computer_position.h"
#include "model/features.h"

namespace vemo {
namespace {

using Points = std::vector<std::pair<int, int>>;

// Made points from `low` to `high` with `count` checkers each (negative: computer).
Points run(int low, int high, int count) {
    // Points come out in ascending order, one entry each, and low above high gives an empty list.
    // run(2, 7, -2) is six entries of two computer checkers.
    Points points;
    for (int p = low; p <= high; ++p) points.emplace_back(p, count);
    return points;
}

// Takes the left list by value, so chains of temporaries work and kHuman19 stays unchanged. The
// lists are joined without merging: a point named in both appears twice.
Points operator+(Points a, const Points& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Counters keep the new-game values that setUpNewGame wrote until a compute routine runs, so they
// do not describe the board returned here.
GameState positionOf(const Points& points, int humanBar = 0, int computerBar = 0) {
    GameState g;
    setUpNewGame(g);
    // Has to follow setUpNewGame, or the starting checkers would stay on the points the case does
    // not name.
    g.board.fill(0);
    // Assigns instead of adding, so the last entry for a point wins: {19, 2} listed twice leaves
    // two checkers there, not four.
    for (auto [point, count] : points) g.board[point] = count;
    g.humanBar = humanBar;
    g.computerBar = computerBar;
    return g;
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, and names must be
// unique in a suite. "2..7" becomes "2__7", so two case names must differ in more than
// punctuation. The cast is needed because isalnum is undefined for negative char values.
std::string testName(const char* name) {
    std::string out;
    for (char ch : std::string(name)) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return out;
}

// A human point on 19 keeps the allowance for the human's open board at 0.
const Points kHuman19{{19, 2}};

// Points and humanBar are the input, the rest is expected output. start is the lowest point of the
// run that counts, and it is set even when no flag is.
struct ComputerPrimeCase {
    const char* name;
    Points points;
    int humanBar;
    int three, four, five, six, start, bonus;
};

// A run scores as a prime only with a human checker below it or on the bar: 2..7 gives 120 with a
// checker on 1, but 5 and no flag with nothing behind. Below point 1 there is only the bar, so
// 1..5 gives 21 or 0 depending on humanBar. The rows are built during static initialisation, so
// kHuman19 must stay defined above them.
const ComputerPrimeCase kComputerPrimeCases[] = {
    {"six prime 2..7 traps a checker on 1", run(2, 7, -2) + Points{{1, 1}} + kHuman19, 0, 0, 0, 0, 1, 2, 120},
    {"six prime with nothing behind it", run(2, 7, -2) + Points{{23, 1}, {24, 2}}, 0, 0, 0, 0, 0, 2, 5},
    {"six prime trapping a bar checker", run(2, 7, -2) + kHuman19, 1, 0, 0, 0, 1, 2, 120},
    {"four prime, checkers dumped on 1 and 2", Points{{1, -2}, {2, -1}, {3, 1}} + run(7, 10, -2) + kHuman19, 0, 0, 1,
     0, 0, 7, 3},
    {"five from point 1 traps nothing without a bar checker", run(1, 5, -2) + kHuman19, 0, 0, 0, 0, 0, 1, 0},
    {"five from point 1 with a bar checker", run(1, 5, -2) + kHuman19, 1, 0, 0, 1, 0, 1, 21},
    {"equal runs: the lower one counts", run(2, 4, -2) + run(8, 10, -2) + Points{{1, 1}} + kHuman19, 0, 1, 0, 0, 0, 2,
     0},
    {"run ending on 11", run(8, 11, -2) + Points{{5, 1}} + kHuman19, 0, 0, 1, 0, 0, 8, 8},
};

// Used only by the TEST_P below. The plain tests with the same suite name do not clash, because
// the instantiated ones are registered under Positions/ComputerPrimes.
class ComputerPrimes : public testing::TestWithParam<ComputerPrimeCase> {};

TEST_P(ComputerPrimes, FlagsStartAndBonus) {
    const ComputerPrimeCase& c = GetParam();
    GameState g = positionOf(c.points, c.humanBar);
    g.computerBrokenFivePrime = 1;  // cleared by the routine
    computeComputerPrimes(g);
    EXPECT_EQ(g.computerThreePrime, c.three);
    EXPECT_EQ(g.computerFourPrime, c.four);
    EXPECT_EQ(g.computerFivePrime, c.five);
    EXPECT_EQ(g.computerSixPrime, c.six);
    // Shows a real reset, since the field was set to 1 before the call.
    EXPECT_EQ(g.computerBrokenFivePrime, 0);
    EXPECT_EQ(g.computerPrimeStart, c.start);
    EXPECT_EQ(g.primeBonus, c.bonus);
}

INSTANTIATE_TEST_SUITE_P(Positions, ComputerPrimes, testing::ValuesIn(kComputerPrimeCases),
                         [](const auto& test) { return testName(test.param.name); });

// Single checkers make no point, so there is no run to report and the 7 stored beforehand must
// survive.
TEST(ComputerPrimes, NoMadePointKeepsTheStart) {
    GameState g = positionOf(Points{{3, -1}, {9, -1}});
    g.computerPrimeStart = 7;
    computeComputerPrimes(g);
    EXPECT_EQ(g.computerPrimeStart, 7);
}

// Points 2..6 are the five home points, the two checkers on 7 are the ones outside, and the lone
// human on 1 is a back checker but no anchor.
TEST(ComputerPrimes, RunsTheCounterRoutineFirst) {
    GameState g = positionOf(run(2, 7, -2) + Points{{1, 1}});
    computeComputerPrimes(g);
    EXPECT_EQ(g.computerHomePoints, 5);
    EXPECT_EQ(g.computerOutside, 2);
    EXPECT_EQ(g.humanAnchors, 0);
    EXPECT_EQ(g.humanBackCount, 1);
}

// Mirror of the computer's cases: top is the highest point of the run, and idle marks a closed
// home board that traps nothing.
struct HumanPrimeCase {
    const char* name;
    Points points;
    int computerBar;
    int four, five, six, idle, top;
};

// There is no flag for three points, yet top is still set, as in 16..18 with top 18. Between equal
// runs the higher wins, where the computer's routine takes the lower.
const HumanPrimeCase kHumanPrimeCases[] = {
    // Nothing lies above 24: the full home board traps only a bar checker.
    {"home board closed, nothing to trap", run(19, 24, 2) + Points{{10, -2}}, 0, 0, 0, 0, 1, 24},
    {"home board closed, computer on the bar", run(19, 24, 2) + Points{{10, -2}}, 1, 0, 0, 1, 0, 24},
    {"five prime 15..19 with a checker on 21", run(15, 19, 2) + Points{{21, -1}}, 0, 0, 1, 0, 0, 19},
    {"four prime with a checker above", run(17, 20, 2) + Points{{23, -2}}, 0, 1, 0, 0, 0, 20},
    {"three points set nothing", run(16, 18, 2) + Points{{20, -1}}, 0, 0, 0, 0, 0, 18},
    {"equal runs: the higher one counts", run(15, 17, 2) + run(22, 24, 2), 1, 0, 0, 0, 0, 24},
    {"run ending on 14", run(14, 17, 2) + Points{{20, -1}}, 0, 1, 0, 0, 0, 17},
};

class HumanPrimes : public testing::TestWithParam<HumanPrimeCase> {};

TEST_P(HumanPrimes, FlagsAndTop) {
    const HumanPrimeCase& c = GetParam();
    // The bar counts are adjacent ints, human first, so swapping them would still compile.
    GameState g = positionOf(c.points, 0, c.computerBar);
    computeHumanPrimes(g);
    EXPECT_EQ(g.humanFourPrime, c.four);
    EXPECT_EQ(g.humanFivePrime, c.five);
    EXPECT_EQ(g.humanSixPrime, c.six);
    EXPECT_EQ(g.humanIdlePrime, c.idle);
    EXPECT_EQ(g.humanPrimeTop, c.top);
}

INSTANTIATE_TEST_SUITE_P(Positions, HumanPrimes, testing::ValuesIn(kHumanPrimeCases),
                         [](const auto& test) { return testName(test.param.name); });

// Only the computer's side has a separate broken flag; a human gap window shows up in humanFive
// alone.
struct BrokenCase {
    const char* name;
    Points points;
    int humanBar, computerBar;
    int humanFive, computerFive, computerBroken, bonus;
};

// A window is six points with five made and one gap inside: 15, 16, 17, 19, 20 lacks 18, and 1, 2,
// 3, 5, 6 lacks 4. It counts only with an opposing checker in front or on the bar.
const BrokenCase kBrokenCases[] = {
    // Five human points among 15..20 in front of the computer's checker on 21.
    {"human 15-17, 19, 20 before a checker on 21", Points{{15, 2}, {16, 2}, {17, 2}, {19, 2}, {20, 2}, {21, -1}}, 0,
     0, 1, 0, 0, 0},
    {"human gap window behind the computer's checkers",
     Points{{15, 2}, {16, 2}, {17, 2}, {19, 2}, {20, 2}, {12, -1}} + kHuman19, 0, 0, 0, 0, 0, 0},
    {"human window 14..19 with a computer bar checker", Points{{14, 2}, {15, 2}, {16, 2}, {18, 2}, {19, 2}}, 0, 1, 1,
     0, 0, 0},
    // Computer 2-4, 6, 7 in front of the human's checker on 1; the three-prime
    // stays and the allowance becomes 21.
    {"computer 2-4, 6, 7 before a checker on 1", run(2, 4, -2) + run(6, 7, -2) + Points{{1, 1}} + kHuman19, 0, 0, 0,
     1, 1, 21},
    {"computer window 1..6 with a human bar checker", run(1, 3, -2) + run(5, 6, -2) + kHuman19, 1, 0, 0, 1, 1, 21},
    {"computer window beyond point 11 is not tried", Points{{5, 1}} + run(7, 9, -2) + run(11, 12, -2) + kHuman19, 0,
     0, 0, 0, 0, 0},
    // A real five-prime is no broken one.
    {"plain computer five prime", run(2, 6, -2) + Points{{1, 1}} + kHuman19, 0, 0, 0, 1, 0, 21},
};

class BrokenFivePrimes : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFivePrimes, FoundAfterThePlainRuns) {
    const BrokenCase& c = GetParam();
    GameState g = positionOf(c.points, c.humanBar, c.computerBar);
    computeComputerPrimes(g);
    computeHumanPrimes(g);
    // Has to run after computeComputerPrimes, which sets computerBrokenFivePrime back to 0 and
    // would wipe out the result.
    computeBrokenFivePrimes(g);
    EXPECT_EQ(g.humanFivePrime, c.humanFive);
    EXPECT_EQ(g.computerFivePrime, c.computerFive);
    EXPECT_EQ(g.computerBrokenFivePrime, c.computerBroken);
    EXPECT_EQ(g.primeBonus, c.bonus);
}

INSTANTIATE_TEST_SUITE_P(Positions, BrokenFivePrimes, testing::ValuesIn(kBrokenCases),
                         [](const auto& test) { return testName(test.param.name); });

TEST(BrokenFivePrimes, ComputerWindowSetsTheThreePrimeToo) {
    GameState g = positionOf(run(2, 4, -2) + run(6, 7, -2) + Points{{1, 1}} + kHuman19);
    computeComputerPrimes(g);
    // The flag already comes from the plain run 2..4; the gap step then adds the five-prime and
    // must not clear it.
    EXPECT_EQ(g.computerThreePrime, 1);
    computeBrokenFivePrimes(g);
    EXPECT_EQ(g.computerThreePrime, 1);
    EXPECT_EQ(g.computerFivePrime, 1);
}

// setUpNewGame writes its counters itself, so this ties those values to what computeCounters works
// out from the starting board.
TEST(Counters, StartPositionGivesTheNewGameValues) {
    GameState fresh;
    setUpNewGame(fresh);
    GameState g = fresh;
    computeCounters(g);
    EXPECT_EQ(g.humanBackCount, fresh.humanBackCount);
    EXPECT_EQ(g.humanOccupied1to6, fresh.humanOccupied1to6);
    EXPECT_EQ(g.humanOccupied7to12, fresh.humanOccupied7to12);
    EXPECT_EQ(g.humanOccupied13to18, fresh.humanOccupied13to18);
    EXPECT_EQ(g.humanSinglesInHome, fresh.humanSinglesInHome);
    EXPECT_EQ(g.computerSinglesInHome, fresh.computerSinglesInHome);
    EXPECT_EQ(g.computerAnchors, fresh.computerAnchors);
    EXPECT_EQ(g.humanAnchors, fresh.humanAnchors);
    EXPECT_EQ(g.computerSinglesInHumanHome, fresh.computerSinglesInHumanHome);
    EXPECT_EQ(g.humanHomePoints, fresh.humanHomePoints);
    EXPECT_EQ(g.computerHomePoints, fresh.computerHomePoints);
    EXPECT_EQ(g.computerOutside, fresh.computerOutside);
    EXPECT_EQ(g.computerFarBack, fresh.computerFarBack);
    EXPECT_EQ(g.computerSingles, 0);
}

TEST(Counters, MixedPosition) {
    GameState g = positionOf(Points{{2, 1},
                                    {5, 2},
                                    {9, 1},
                                    {14, 3},
                                    {20, 1},
                                    {22, 2},
                                    {3, -1},
                                    {4, -1},
                                    {6, -2},
                                    {10, -1},
                                    {15, -2},
                                    {19, -2},
                                    {23, -1}});
    computeCounters(g);
    // One checker on 2, two on 5 and one on 9 make 4; those on 14 and above are not back checkers.
    EXPECT_EQ(g.humanBackCount, 4);
    EXPECT_EQ(g.humanOccupied1to6, 2);
    EXPECT_EQ(g.humanOccupied7to12, 1);
    EXPECT_EQ(g.humanOccupied13to18, 1);
    EXPECT_EQ(g.humanSinglesInHome, 1);
    EXPECT_EQ(g.computerSinglesInHome, 2);
    // The singles at home stand on 3 and 4, and the higher one is reported.
    EXPECT_EQ(g.computerTopHomeSingle, 4);
    EXPECT_EQ(g.computerAnchors, 1);
    EXPECT_EQ(g.humanAnchors, 1);
    EXPECT_EQ(g.computerSinglesInHumanHome, 1);
    EXPECT_EQ(g.humanHomePoints, 1);
    EXPECT_EQ(g.computerHomePoints, 1);
    // Checkers, not points: 1 on 10, 2 on 15, 2 on 19 and 1 on 23.
    EXPECT_EQ(g.computerOutside, 6);
    // The same checkers without the one on 10, hence 5.
    EXPECT_EQ(g.computerFarBack, 5);
    // Counts the whole board: 3, 4, 10 and 23.
    EXPECT_EQ(g.computerSingles, 4);

    g.humanBar = 1;  // a checker on the bar counts as two back checkers, whatever stands on 1..11
    computeCounters(g);
    EXPECT_EQ(g.humanBackCount, 2);
}

// The start position has no computer single at home, so the field may hold an old value; check
// computerSinglesInHome before relying on it.
TEST(Counters, TopHomeSingleKeptWhenThereIsNone) {
    GameState g;
    setUpNewGame(g);
    g.computerTopHomeSingle = 5;
    computeCounters(g);
    EXPECT_EQ(g.computerTopHomeSingle, 5);
}

// Prime features outlive setUpNewGame until their routines run again, while counters do not:
// computerHomePoints falls from 5, for points 2..6, to 1.
TEST(NewGame, KeepsThePrimeFeatures) {
    GameState g = positionOf(run(2, 7, -2) + Points{{1, 1}} + kHuman19);
    computeComputerPrimes(g);
    g.humanIdlePrime = 1;
    g.humanPrimeTop = 24;
    setUpNewGame(g);
    EXPECT_EQ(g.computerSixPrime, 1);
    EXPECT_EQ(g.computerPrimeStart, 2);
    EXPECT_EQ(g.primeBonus, 120);
    EXPECT_EQ(g.humanIdlePrime, 1);
    EXPECT_EQ(g.humanPrimeTop, 24);
    EXPECT_EQ(g.computerHomePoints, 1);  // the counters are reset
    EXPECT_EQ(g.homeCount, 5);
    EXPECT_EQ(g.topOpenHomePoint, 5);
}

}  // namespace
}  // namespace vemo
