// SPDX-License-Identifier: GPL-3.0-or-later
// The checks a self-play game runs after every partial move of either side:
// the checkers of each side, the pip counts, the screen's checker cells and
// the game record replayed against the board.
#pragma once

#include <string>
#include <vector>

#include "model/game_state.h"
#include "platform/cell_screen.h"

namespace vemo::selfplay {

// What a position looks like from the outside: the board, the bars and the
// borne-off checkers.
struct Position {
    Board board{};
    int humanBar = 0, computerBar = 0;
    int humanOff = 0, computerOff = 0;
    bool operator==(const Position&) const = default;
};

Position positionOf(const GameState& g);
Position startPosition();
std::string describe(const Position& p);

// Each check returns the violations it found (empty when all holds).

// 15 checkers per side over board, bar and borne off; no count outside its
// range; slot 0 empty; the cube value a power of two and its owner 1..3.
std::vector<std::string> checkCheckers(const GameState& g);

// humanPips, computerPips and pipDifference against their definition: a
// checker on point p needs 25 - p pips (human) or p pips (computer), one on
// the bar 25, one borne off none.
std::vector<std::string> checkPipCounts(const GameState& g);

// Every checker cell of points 1..24 and both bars shows an "O" in the
// owner's colour exactly where the board has a checker; the borne-off counts
// and pip counts on the screen match the state.
std::vector<std::string> checkScreen(const CellScreen& s, const GameState& g);

// One record line read back: a move of either side, or a cube line.
struct RecordMove {
    bool human = false;
    Point from = 0;  // 1..24, kComputerBar or kHumanBar
    Point to = 0;    // 1..24, kOff when borne off
    bool hit = false;
};
// A move line ("  6 x  3", or the same behind 10 blanks for the human), or
// false for anything else.
bool parseRecordMove(const std::string& line, RecordMove& move);
// A cube line: "Annahme   Dopp   2" or "Dopp   2   Annahme".
bool isCubeLine(const std::string& line);

// Replays the record lines of a game on a shadow position and compares it
// with the real one after every partial move: every move line must be a move
// that the position allowed (own checker on the from point, at most six pips,
// a hit exactly when one opposing checker stood there, bearing off only from
// the home board) and the lines together must give the board.
class RecordReplay {
public:
    // A new game: the start position, no lines read.
    void beginGame();
    std::vector<std::string> check(const GameState& g);

private:
    std::string apply(const RecordMove& m);
    Position shadow_ = startPosition();
    int lineNo_ = 2;
    bool overflowed_ = false;
};

}  // namespace vemo::selfplay
