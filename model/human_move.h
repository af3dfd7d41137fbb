// SPDX-License-Identifier: GPL-3.0-or-later
// The human's partial move as rules of the position, without the screen: the
// checks of the typed from and to fields and the dice bookkeeping after a move.
#pragma once

#include <string>

#include "model/board.h"
#include "model/entry_fault.h"
#include "model/game_state.h"
#include "model/move_text.h"

namespace vemo {

// The checks of the two fields (entries already cut to 3 and 2 characters).
// fromPoint is the accepted from field's point, 0 for "bar".
EntryFault fromFieldFault(const GameState& g, const std::string& entry);
EntryFault toFieldFault(const GameState& g, const std::string& entry, Point fromPoint);
inline bool fromFieldAccepted(const GameState& g, const std::string& entry) {
    return fromFieldFault(g, entry) == EntryFault::None;
}
inline bool toFieldAccepted(const GameState& g, const std::string& entry, Point fromPoint) {
    return toFieldFault(g, entry, fromPoint) == EntryFault::None;
}

// "1" .. "24" exactly as typed (no leading zero or blank); 0 otherwise.
Point pointNumber(const std::string& entry);

// After a partial move that is not a pass (moveFrom, moveTo): on the first
// partial move of a normal roll and the third of a double, the die that was
// used gives way to the other one. Returns that die, or None when nothing
// changes. A bearing-off move leaves moveTo at 25.
UsedDie humanDiceBookkeeping(GameState& g);

// The partial move typed as a player types it ("bar" and "ab" for the bar
// and bearing off), through the checks of both fields, and played: the
// checkers, the dice bookkeeping, the count of partial moves and the pips.
// False, with g as it was, when a field would refuse it; move.hit tells
// whether it hit.
bool playTypedMove(GameState& g, PlayedMove& move);

}  // namespace vemo
