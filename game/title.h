// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen with the operating instructions. The key that leaves it
// chooses typed-in dice ("m") or rolled ones (any other key).
#pragma once

#include "game/io.h"
#include "model/game_state.h"

namespace vemo {

inline constexpr const char* kVersionLine = "1984/1995 V1.59";

// Sets the blue background for the whole run, shows the screen, waits for a
// key, clears the screen, seeds the random source and sets manualDice.
void showTitleScreen(GameIo& io, GameState& g);

}  // namespace vemo
