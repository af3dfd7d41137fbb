// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book: the computer's first move when it wins the opening roll,
// and its reply to the human's opening move. Tables of data, read row by row
// (ai/book_tables.cpp); this file holds the lookups.
//
// Book moves are the computer's four-character move texts: two digits of the
// from-point, two of the to-point ("2418": from 24 to 18). Entry k of
// bookMoves is the move for partial move k of the turn.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "platform/random.h"

namespace vemo {

// Fills bookMoves entries 1 and 2 for the opening roll die1-die2 (never a double);
// where the book has a choice it draws bookDraw (1..100) from the random source.
void firstMoveBook(GameState& g, RandomSource& random);

// The reply books: fill bookMoves (entries 1..2, or 1..4 for a double) when they
// recognise the human's opening on the board; otherwise leave it untouched.
void replyBook(GameState& g);

// --- the tables -----------------------------------------------------------------

// How a first-move option depends on the draw r (1..100). The options of a
// roll are tried in order; the first whose test holds is played.
enum class DrawTest { NoDraw, AtMost, Below, AtLeast, Above, Otherwise };

struct FirstMoveOption {
    DrawTest test = DrawTest::NoDraw;
    int bound = 0;
    const char* moves = nullptr;  // "2418 1814"
};

struct FirstMoveRow {
    const char* roll;  // "6-4", higher die first
    std::array<FirstMoveOption, 3> options;
};

// One opening of the human that the reply books recognise: the start position
// with the human's checkers moved from the listed points to the listed points
// (human numbering, 0 = unused), and the replies that differ from the
// standard ones, as "roll: moves; roll: moves".
struct ReplyOpening {
    int number;
    const char* openingRolls;  // the human's rolls that reach the position
    std::array<int, 2> from;
    std::array<int, 2> to;
    int module;  // 1 or 2: BIBL1 or BIBL2
    const char* replies;
};

std::span<const FirstMoveRow> firstMoveRows();
const char* standardReplies();  // "6-6: 1307 1307 2418 2418; 6-5: ...": every roll
std::span<const ReplyOpening> replyOpenings();

// --- lookups ----------------------------------------------------------------------

// Does the opening roll need a draw? (false for a roll not in the book)
bool firstMoveDraws(int die1, int die2);

// The first move for the opening roll and the draw r; empty when the roll is
// not in the book.
std::vector<std::string> firstMoveFor(int die1, int die2, int r);

// The board after the human's opening of that row, from the start position.
Board openingPosition(const ReplyOpening& opening);

// The number (1..33) of the opening on the board, 0 when none matches.
int recognizeOpening(const Board& board);

// The reply of opening 1..33 for the computer's roll: four moves for a double,
// two otherwise; empty for an unknown opening or roll.
std::vector<std::string> replyFor(int opening, int die1, int die2);

// Parses "roll: moves; roll: moves" into (roll, moves) pairs. Returns false
// and stops at the first malformed entry (a roll not written "a-b" with
// 6 >= a >= b >= 1, or a move count other than 4 for a double and 2 otherwise).
struct RollReply {
    int high = 0, low = 0;
    std::vector<std::string> moves;
};
bool parseReplies(const char* text, std::vector<RollReply>& out);

}  // namespace vemo
