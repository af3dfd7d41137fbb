#include "ai/book.h"

namespace vemo {

// Not yet written: the book leaves bookMoves empty.
void firstMoveBook(GameState&, RandomSource&) {}
void replyBook(GameState&) {}

}  // namespace vemo
