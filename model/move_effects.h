// SPDX-License-Identifier: GPL-3.0-or-later
// What a turn did to the position, as a backgammon teacher names it: points
// made or given up, checkers hit, blots left with the rolls that hit them,
// back checkers escaped, checkers brought home and borne off, a prime built,
// the race. Read from the position before the turn and the one after it,
// whoever played it and however it was chosen.
#pragma once

#include <array>
#include <vector>

#include "model/game_state.h"
#include "model/move_text.h"

namespace vemo {

enum class Side { Human, Computer };

// Where the checkers stand: what the effects of a turn are read from.
struct Position {
    Board board{};
    int humanBar = 0, computerBar = 0, humanOff = 0, computerOff = 0;
    bool operator==(const Position&) const = default;
};
Position positionOf(const GameState& g);

// A partial move of `side` in the game's codes (from 1..24 or its bar, to
// 1..24 or 30 bearing off) played on p; a lone checker of the other side
// where it lands goes to the bar.
void playMove(Position& p, Side side, const PlayedMove& move);

// The position from the seat of one side, numbered as that side counts its
// points: it moves from 24 towards 1, its home board is 1..6, and the other
// side enters on its points 1..6 (die d on point d) and moves upwards.
struct SideView {
    std::array<int, 25> own{}, other{};  // checkers on points 1..24 (slot 0 unused)
    int ownBar = 0, otherBar = 0, ownOff = 0, otherOff = 0;
};
SideView viewOf(const Position& p, Side side);

// The board's number of a side's own point 1..24 (the human's 5-point is the
// board's 20).
constexpr Point boardPoint(Side side, int ownPoint) { return side == Side::Computer ? ownPoint : 25 - ownPoint; }

// A side's pip count: a checker on its own point p needs p pips, one on the bar 25.
int ownPips(const SideView& v);
int otherPips(const SideView& v);

// Whether a checker of either side can still meet one of the other.
bool inContact(const SideView& v);

// The side's single checkers that a checker of the other side (on the board
// or on the bar) still has to pass, highest first.
std::vector<int> exposedBlots(const SideView& v);

// How many of the other side's 36 rolls hit at least one of the side's
// checkers on `blots` (own points), counted the usual way: a direct shot with
// either die, a combination with both only over a landing point the side has
// not made (a double: every step), and with checkers on the bar the entries
// first (two or more on the bar take both dice of a normal roll).
int shotsOn(const SideView& v, const std::vector<int>& blots);

// Own points in a row that each hold two or more checkers: the longest, and
// the highest point of it (0 when there is none).
struct Prime {
    int length = 0, top = 0;
};
Prime longestPrime(const SideView& v);

struct MoveEffects {
    std::vector<int> pointsMade;     // own points, highest first
    std::vector<int> pointsGivenUp;  // own points, highest first
    int hits = 0;                    // the other side's checkers sent to the bar
    std::vector<int> blots;          // exposed own blots after the turn, highest first
    int shots = 0;                   // rolls of 36 that hit one of them
    int blotsBefore = 0, shotsBefore = 0;
    int escaped = 0;            // checkers that left the bar and the other side's home board (points 19..24) behind
    int backCheckersAfter = 0;  // on the bar and on points 19..24 after the turn
    int broughtHome = 0;        // checkers that came into the home board (1..6) from outside it
    int borneOff = 0;
    Prime primeBefore, primeAfter;
    int pipsBefore = 0, pipsAfter = 0, otherPipsBefore = 0, otherPipsAfter = 0;
    bool contactBefore = false, contactAfter = false;
};

// The effects of the turn of `side` that led from before to after.
MoveEffects moveEffects(const Position& before, const Position& after, Side side);

}  // namespace vemo
