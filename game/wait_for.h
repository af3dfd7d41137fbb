// SPDX-License-Identifier: GPL-3.0-or-later
// What the game waits for at a wait for a key or a typed line: told to the
// listeners beside the game (the help line for new players), never used by
// the game itself.
#pragma once

namespace vemo {

enum class WaitFor {
    TitleKey,          // the title screen: "m" types the dice in, any other key rolls them
    NewGameKey,        // the board of a new game: any key makes the opening roll
    OpeningRollSeen,   // both opening dice shown: any key, then the higher die moves
    RollKey,           // the human's turn start: any key rolls, "v" offers a double
    FromField,         // "von :"
    ToField,           // "nach:" (fromEntry holds the accepted from field)
    TypedDie,          // a die typed in by hand
    ComputerMoveSeen,  // one of Vemo's partial moves (or that it cannot move) is shown
    CubeOffer,         // Vemo's "Verdopp?": "n" gives up, anything else takes
    CubeAnswerSeen,    // Vemo's "j" or "n" to the human's double is shown
    WrongEntrySeen,    // "Falsche Eingabe !" is shown
    BoreOffSeen,       // the human's fifteenth checker is off
    ComputerWinSeen,   // the result of a game Vemo won (word, points, score)
    HumanWinSeen,      // the same for a game the human won
    SaveAnswer,        // "Speichern   j/n ?"
    PlayerName,        // "Spieler ?"
    SaveRetryAnswer,   // the record could not be saved: "j" tries again
    NewGameAnswer,     // "Neues Spiel j/n ?"
    FarewellKey,       // the farewell screen: any key ends the program
};

}  // namespace vemo
