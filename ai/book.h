// The opening book: the computer's first move when it wins the opening roll,
// and its reply to the human's opening move. Tables of data, read row by row.
#pragma once

#include <array>
#include <string>

#include "game/game_state.h"
#include "platform/random.h"

namespace vemo {

// Fills bookMoves entries 1 and 2 for the opening roll die1-die2 (never a double);
// where the book has a choice it draws bookDraw (1..100) from the random source.
void firstMoveBook(GameState& g, RandomSource& random);

// The reply books: fill bookMoves (entries 1..2, or 1..4 for a double) when they
// recognise the human's opening on the board; otherwise leave it untouched.
void replyBook(GameState& g);

}  // namespace vemo
