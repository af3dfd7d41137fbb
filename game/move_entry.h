// The human's partial move: a from field and a to field, each checked against
// the position and the dice as soon as it is typed.
#pragma once

#include <string>

#include "game/game_state.h"
#include "game/io.h"

namespace vemo {

// The checks of the two fields (entries already cut to 3 and 2 characters).
// fromPoint is the accepted from field's point, 0 for "bar".
bool fromFieldAccepted(const GameState& g, const std::string& entry);
bool toFieldAccepted(const GameState& g, const std::string& entry, int fromPoint);

enum class HumanMove { Moved, Passed, Abandoned };

// Asks for the fields until a move is accepted; records, applies and draws it
// (a hit with its sound). "0" passes the rest of the turn, "end" abandons the
// game. The click and the end-of-move steps are the caller's.
HumanMove humanPartialMove(GameIo& io, GameState& g);

// After a partial move that is not a pass: on the first partial move of a
// normal roll and the third of a double, the die that was used gives way to
// the other one. Returns the human's dice row that is then cleared (23 or
// 24), or 0 when nothing changes.
int humanDiceBookkeeping(GameState& g);

}  // namespace vemo
