// SPDX-License-Identifier: GPL-3.0-or-later
// Board model: start position, pip counts, rearmost checkers, race detection and
// what setting up a new game resets.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/game_state.h"
#include "platform/random.h"

namespace vemo {

// Board count at p, with every point outside 1..24 read as empty.
inline int boardAt(const Board& board, Point p) { return (p >= 1 && p <= 24) ? board[p] : 0; }

// INT(x / y) with an exact division: rounds towards minus infinity.
constexpr int floorDiv(int x, int y) {
    int q = x / y;
    if (x % y != 0 && (x < 0) != (y < 0)) --q;
    return q;
}
static_assert(floorDiv(-7, 5) == -2 && floorDiv(7, 5) == 1 && floorDiv(-10, 5) == -2 && floorDiv(7, -5) == -2);

// The range scan every rule shares: how many of the points lo..hi (an empty
// range holds none; points outside 1..24 read as empty) hold a count n with
// holds(n), and whether any does.
template <class Holds>
int countPoints(const Board& board, int lo, int hi, Holds holds) {
    int n = 0;
    for (int p = lo; p <= hi; ++p) n += holds(boardAt(board, p)) ? 1 : 0;
    return n;
}
template <class Holds>
bool anyPoint(const Board& board, int lo, int hi, Holds holds) {
    for (int p = lo; p <= hi; ++p)
        if (holds(boardAt(board, p))) return true;
    return false;
}
template <class Holds>
bool allPoints(const Board& board, int lo, int hi, Holds holds) {
    return !anyPoint(board, lo, hi, [&](int n) { return !holds(n); });
}

// How many of one side's checkers stand on lo..hi.
inline int computerCheckersOn(const Board& board, int lo, int hi) {
    int n = 0;
    for (int p = lo < 1 ? 1 : lo; p <= hi && p <= 24; ++p)
        n += board[static_cast<std::size_t>(p)] < 0 ? -board[static_cast<std::size_t>(p)] : 0;
    return n;
}
inline int humanCheckersOn(const Board& board, int lo, int hi) {
    int n = 0;
    for (int p = lo < 1 ? 1 : lo; p <= hi && p <= 24; ++p)
        n += board[static_cast<std::size_t>(p)] > 0 ? board[static_cast<std::size_t>(p)] : 0;
    return n;
}

// The points of the board that hold one kind of count, as a set: bit p for
// point p (1..24), every other bit clear.
using PointSet = std::uint32_t;

// The points lo..hi as a set; points outside 1..24 and an empty range add none.
constexpr PointSet pointRange(int lo, int hi) {
    lo = lo < 1 ? 1 : lo;
    hi = hi > 24 ? 24 : hi;
    if (lo > hi) return 0;
    return ((PointSet{2} << hi) - 1) & ~((PointSet{1} << lo) - 1);
}
// How many points a set holds (counted in place: the baseline x86-64 has no
// popcount instruction, and its library call costs more than these steps).
constexpr int pointCount(PointSet points) {
    points = points - ((points >> 1) & 0x55555555u);
    points = (points & 0x33333333u) + ((points >> 2) & 0x33333333u);
    points = (points + (points >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((points * 0x01010101u) >> 24);
}
static_assert(pointCount(pointRange(1, 24)) == 24 && pointCount(pointRange(7, 6)) == 0 &&
              pointCount(pointRange(-3, 2)) == 2 && pointCount(pointRange(23, 30)) == 2);

// The board's points by what they hold, taken once for a board that does not
// change while they are read (the candidates of one partial move): each kind
// of count the rules test a point for, as a set.
struct BoardPoints {
    PointSet human = 0, humanBlot = 0, humanMade = 0;
    PointSet computer = 0, computerBlot = 0, computerMade = 0;

    static constexpr BoardPoints of(const Board& board) {
        BoardPoints s;
        for (int p = 1; p <= 24; ++p) s.add(p, board[static_cast<std::size_t>(p)]);
        return s;
    }

    // Point p (1..24) now holds n.
    constexpr void set(int p, int n) {
        const PointSet bit = PointSet{1} << p;
        human &= ~bit;
        humanBlot &= ~bit;
        humanMade &= ~bit;
        computer &= ~bit;
        computerBlot &= ~bit;
        computerMade &= ~bit;
        add(p, n);
    }

private:
    constexpr void add(int p, int n) {
        const PointSet bit = PointSet{1} << p;
        human |= n > 0 ? bit : 0;
        humanBlot |= n == 1 ? bit : 0;
        humanMade |= n >= 2 ? bit : 0;
        computer |= n < 0 ? bit : 0;
        computerBlot |= n == -1 ? bit : 0;
        computerMade |= n <= -2 ? bit : 0;
    }
};

// The counts the rules test a point for: the human's checkers are positive,
// the computer's negative. Each test also names the set of BoardPoints that
// holds the points passing it, so a scan over a range can read that set.
struct HumanCheckerTest {
    static constexpr PointSet BoardPoints::*points = &BoardPoints::human;
    constexpr bool operator()(int n) const { return n > 0; }
};
struct ComputerCheckerTest {
    static constexpr PointSet BoardPoints::*points = &BoardPoints::computer;
    constexpr bool operator()(int n) const { return n < 0; }
};
struct HumanBlotTest {
    static constexpr PointSet BoardPoints::*points = &BoardPoints::humanBlot;
    constexpr bool operator()(int n) const { return n == 1; }
};
struct ComputerBlotTest {
    static constexpr PointSet BoardPoints::*points = &BoardPoints::computerBlot;
    constexpr bool operator()(int n) const { return n == -1; }
};
struct ComputerMadePointTest {
    static constexpr PointSet BoardPoints::*points = &BoardPoints::computerMade;
    constexpr bool operator()(int n) const { return n <= -2; }
};
struct HumanMadePointTest {
    static constexpr PointSet BoardPoints::*points = &BoardPoints::humanMade;
    constexpr bool operator()(int n) const { return n >= 2; }
};
inline constexpr HumanCheckerTest humanChecker{};
inline constexpr ComputerCheckerTest computerChecker{};
inline constexpr HumanBlotTest humanBlot{};
inline constexpr ComputerBlotTest computerBlot{};
inline constexpr ComputerMadePointTest computerMadePoint{};
inline constexpr HumanMadePointTest humanMadePoint{};

// A test that names its set of BoardPoints.
template <class Holds>
concept PointSetTest = requires {
    Holds::points;
};

// Every point of the computer's home board 1..6 holds two or more of its checkers.
inline bool computerHomeBoardClosed(const GameState& g) { return allPoints(g.board, 1, 6, computerMadePoint); }

void setStartPosition(Board& board);

// humanPips, computerPips and pipDifference from the board, bars and borne-off counts.
void computePipCounts(GameState& g);

// computerRearmost (highest computer point, 0 if none) and humanRearmost
// (lowest human point, 24 if none).
void computeRearmost(GameState& g);

// Sets raceMode once every computer checker has passed every human checker;
// never clears it.
void detectRace(GameState& g);

// computerBoardPips, humanBoardPips and pipGap (bar checkers not counted).
void computeBoardPipSums(GameState& g);

// The race test: INT(humanPips / 5) < pipGap - primeBonus, the computer trails
// the race by more than a fifth of the human's pip count plus its prime allowance.
inline bool raceBehind(const GameState& g) { return floorDiv(g.humanPips, 5) < g.pipGap - g.primeBonus; }

// A side on the bar whose entry zone is closed: every point of it holds two or
// more of the opponent's checkers.
bool humanClosedOut(const GameState& g);
bool computerClosedOut(const GameState& g);

enum class Result { Single, Gammon, Backgammon };

// What the win is worth, from the loser's checkers; a refused double is
// always a single game.
Result computerWinResult(const GameState& g, bool refused);
Result humanWinResult(const GameState& g, bool refused);

// Which of the two dice a partial move used (None: no dice bookkeeping).
enum class UsedDie { None, First, Second };

// The dice bookkeeping of both sides happens after the first partial move of
// a normal roll and the third of a double: the die used gives way to the other.
inline bool usedDieGivesWay(const GameState& g) {
    return (g.movesInTurn == 2 && g.moveNumber == 1) || (g.movesInTurn == 4 && g.moveNumber == 3);
}

// The rule for both sides: a move of `distance` points used the second die when
// the distance is the second die. A bearing-off move (distance: to the edge of
// the board) used the die equal to its distance, else the larger one (the
// second when they are equal).
inline bool usesSecondDie(int distance, bool bearingOff, int first, int second) {
    if (distance == second) return true;
    return bearingOff && distance != first && second >= first;
}

// The computer moving from `from` (the bar: kComputerBar) to `to` (kOff: bearing off).
inline bool computerMoveUsesSecondDie(Point from, Point to, int first, int second) {
    return to == kOff ? usesSecondDie(from, true, first, second) : usesSecondDie(from - to, false, first, second);
}

// INT(r * 6) + 1 for one uniform r in [0, 1).
int rollDie(RandomSource& random);

// Computer checkers on points 1..6 plus those borne off.
int computerHomeAndOff(const GameState& g);

// The same plus the checker about to move from `from` when it still stands
// outside the home board.
inline int homeCountFor(const GameState& g, Point from) { return computerHomeAndOff(g) + (from >= 7 ? 1 : 0); }

// The game-state part of setting up a game (the screen and opening roll are the
// flow's): start position, empty record, bars, cube, race flag, counters.
void setUpNewGame(GameState& g);

// Empties candidates 1..30 and sets the count to 0 (after every partial move).
void clearCandidates(GameState& g);

// What a finished game clears before the next one.
void clearAfterGame(GameState& g);

}  // namespace vemo
