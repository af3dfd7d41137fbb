// SPDX-License-Identifier: GPL-3.0-or-later
// The game-state steps of one partial move of the computer, without the screen:
// the flow shows the move between applying it and finishing it.
#pragma once

#include <string>

#include "model/board.h"
#include "model/game_state.h"

namespace vemo {

struct AppliedComputerMove {
    std::string fromText;  // "bar" for the bar, otherwise the point without a leading zero
    std::string toText;    // "ab" for bearing off
    bool hit = false;
};

// A chosen move: record line, moveFrom/moveTo, fromEntry/toEntry, the board
// (a hit sends the human checker to the bar), previousFromPoint for a double.
AppliedComputerMove applyComputerMove(GameState& g, const std::string& move);

// No move possible: the rest of the turn is passed.
void passComputerMove(GameState& g);

struct ComputerMoveEnd {
    UsedDie usedDie = UsedDie::None;  // the die that gave way to the other one, if any
    bool turnGoesOn = false;          // another partial move follows
};

// After the move has been shown and the key pressed: dice bookkeeping,
// moveNumber, pip counts; between partial moves the rearmost checkers and the
// computer's primes; at the end of the turn barEntryCount and the dice := 0.
ComputerMoveEnd finishComputerPartialMove(GameState& g);

}  // namespace vemo
