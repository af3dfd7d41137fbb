// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game: single game, gammon or backgammon, the points and the
// running score, the tune, the save prompt and the new-game prompt.
#pragma once

#include <string>
#include <vector>

#include "game/game_events.h"
#include "game/io.h"
#include "model/board.h"
#include "model/game_state.h"

namespace vemo {

// Shows the result word and its tune, multiplies the cube value by the
// result's factor and adds it to the winner's score, with the clicks and
// waits in between.
void showComputerWin(GameIo& io, GameState& g, bool refused);
void showHumanWin(GameIo& io, GameState& g, bool refused);

// "Speichern   j/n ?" (with the player's name and the file), then
// "Neues Spiel j/n ?". True when a new game is wanted. The screen is cleared.
// A record that cannot be saved is said so, with a tone, and tried again as
// long as the player wants ("Nochmal versuchen j/n ?").
bool savePromptAndNewGame(GameIo& io, GameState& g);

// Why a save failed when every record name is taken (the rest say what the
// files said).
inline constexpr const char* kNoFreeRecordName = "every name VEMO.000 to VEMO.999 is taken";

// The records the players asked for and gave up on, each as "VEMO.001: why",
// for the program to report when it ends.
class UnsavedRecords final : public GameEvents {
public:
    void recordNotSaved(const std::string& file, const std::string& why, bool givenUp) override {
        if (givenUp) problems.push_back((file.empty() ? std::string("the record") : file) + ": " + why);
    }
    std::vector<std::string> problems;
};

}  // namespace vemo
