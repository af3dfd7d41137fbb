// SPDX-License-Identifier: GPL-3.0-or-later
// Dice: the random roll, the opening roll, typed-in dice and their display.
#pragma once

#include "game/io.h"
#include "model/game_state.h"

namespace vemo {

// Each side one die, never equal; typed in instead when manualDice is set;
// both shown, the click, a wait for a key. Leaves the computer's die in die1
// and the human's in humanDie1.
void rollOpeningDice(GameIo& io, GameState& g);

// A turn roll of the human (humanDie1, humanDie2) or of the computer (die1,
// die2): random, typed in when manualDice is set, then shown.
void rollHumanDice(GameIo& io, GameState& g);
void rollComputerDice(GameIo& io, GameState& g);

}  // namespace vemo
