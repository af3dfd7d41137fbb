// SPDX-License-Identifier: GPL-3.0-or-later
// What the game flow runs on: the console, the sound, the record files and the
// one random source of the session.
#pragma once

#include <functional>
#include <string>

#include "game/display.h"
#include "game/texts.h"
#include "game/wait_for.h"
#include "model/entry_fault.h"
#include "model/game_state.h"
#include "platform/console.h"
#include "platform/file_store.h"
#include "platform/random.h"

namespace vemo {

class GameEvents;
class RecordCompanion;

struct GameIo {
    Console& console;
    Sound& sound;
    RecordFiles& files;
    RandomSource& random;
    // The language of every text on the screen and of the key words.
    const Texts& texts = Texts::german();
    // How the checkers are drawn.
    CheckerGlyphs glyphs = CheckerGlyphs::AllO;
    // Seeds the random source from the clock when the title screen is left;
    // empty when the session runs on a fixed seed.
    std::function<void()> seedRandom = {};
    // Called after every partial move of either side, once its pip counts are
    // shown; self-play checks its invariants here. Empty in the game.
    std::function<void(const GameState&)> afterPartialMove = {};
    // The flow's listeners, told before every wait what it is for; set by the
    // flow that runs on this GameIo.
    GameEvents* events = nullptr;
    // A file saved with every record under its number (the match file of
    // --mat); none in the plain game.
    RecordCompanion* recordCompanion = nullptr;

    // "?" at "von :" asks Vemo for advice (where the help line can show it;
    // otherwise "?" is a wrong entry as ever). tutor: after each turn of the
    // human, Vemo's verdict on it.
    bool hints = false;
    bool tutor = false;
    // "<" at "von :" or "nach:" takes back the partial moves of this turn and
    // asks the turn again from its start (otherwise "<" is a wrong entry).
    bool takeBack = false;

    CellScreen& screen() { return console.screen(); }
};

// The two sounds of the game besides its tunes.
inline constexpr const char* kClick = "O2EL64";
inline constexpr const char* kHitClick = "O1EL64";
inline void click(GameIo& io) { io.sound.play(kClick); }
inline void errorTone(GameIo& io) { io.sound.tone(220, 15); }

// Tells the listeners what the next wait is for.
void announceWait(GameIo& io, const GameState& g, WaitFor what);

// Every wait for a key says what it waits for, and keeps the key in lastKey
// (only the human's turn start looks at it).
const std::string& waitForKey(GameIo& io, GameState& g, WaitFor what);

// A typed line without the blanks around it, after telling what it is for;
// onClick gives the text a click on the screen enters (none: clicks do nothing);
// a click that enters nothing is told to the listeners.
std::string readTrimmedLine(GameIo& io, const GameState& g, WaitFor what, bool stayOnRow, std::size_t maxChars,
                            const Console::ClickEntry& onClick = {});

// "Falsche Eingabe !" (in the session's language) in yellow at row, col, the listeners told why; the
// tone; a wait for a key; then blankCount blanks from blankCol (0: col) take
// the message back.
void showWrongEntry(GameIo& io, GameState& g, EntryFault why, int row, int col, int blankCount = 17,
                    int blankCol = 0);

}  // namespace vemo
