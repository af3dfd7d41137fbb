// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen with the operating instructions. The key that leaves it
// chooses typed-in dice ("m") or rolled ones (any other key).
#pragma once

#include <string>
#include <vector>

#include "game/io.h"
#include "model/game_state.h"

namespace vemo {

inline constexpr const char* kVersionLine = "1984/1995 V1.59";

// The lines the title screen shows, top to bottom, in the catalogue's
// language, each with its runs of blanks cut to one: what a screen reader says.
std::vector<std::string> titleLines(const Texts& t);

// A line of the screen as said: runs of blanks cut to one, none at the ends.
std::string blanksCut(const std::string& text);

// Sets the blue background for the whole run, shows the screen, waits for a
// key, clears the screen, seeds the random source and sets manualDice.
void showTitleScreen(GameIo& io, GameState& g);

}  // namespace vemo
