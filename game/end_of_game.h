// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game: single game, gammon or backgammon, the points and the
// running score, the tune, the save prompt and the new-game prompt.
#pragma once

#include "game/io.h"
#include "game/model/board.h"
#include "game/model/game_state.h"

namespace vemo {

// Shows the result word and its tune, multiplies the cube value by the
// result's factor and adds it to the winner's score, with the clicks and
// waits in between.
void showComputerWin(GameIo& io, GameState& g, bool refused);
void showHumanWin(GameIo& io, GameState& g, bool refused);

// "Speichern   j/n ?" (with the player's name and the file), then
// "Neues Spiel j/n ?". True when a new game is wanted. The screen is cleared.
bool savePromptAndNewGame(GameIo& io, GameState& g);

}  // namespace vemo
