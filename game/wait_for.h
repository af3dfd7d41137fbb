// What the game waits for at a wait for a key or a typed line, and why a
// typed entry was refused: told to the listeners beside the game (the help
// line for new players), never used by the game itself.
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
    NewGameAnswer,     // "Neues Spiel j/n ?"
    FarewellKey,       // the farewell screen: any key ends the program
};

enum class WrongEntry {
    NotAFromEntry,       // neither a point 1..24 nor "bar", "0" or "end"
    NotAToEntry,         // neither a point 1..24 nor "ab"
    NoChecker,           // no checker of the human on that point
    BarFirst,            // a checker on the bar must enter first
    NothingOnBar,        // "bar" without a checker on the bar
    EntryBlocked,        // "bar" while both entry points are blocked
    PassNotAllowed,      // "0" while a move is possible
    AllTargetsBlocked,   // every point the dice reach from there is blocked
    Blocked,             // the target holds two or more of Vemo's checkers
    WrongWay,            // a target behind the from point
    NoDie,               // no die fits the distance
    OnlyBearOff,         // from point 24 the only move is bearing off
    NotInHome,           // bearing off from outside the home board 19..24
    BearOffNotYet,       // bearing off while checkers are still outside 19..24
    BearOffBehindFirst,  // a larger die bears off only when no checker stands behind
    NotADie,             // a typed die that is not 1..6
    SameOpeningDie,      // the typed opening dice must differ
};

}  // namespace vemo
