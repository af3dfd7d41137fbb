// SPDX-License-Identifier: GPL-3.0-or-later
// Why a typed entry is not taken: the from and to fields of a partial move
// and the dice typed in by hand. The game answers each with "Falsche Eingabe
// !"; the help line says which it was.
#pragma once

namespace vemo {

enum class EntryFault {
    None,             // taken
    NotAPoint,        // neither a point 1..24 as typed nor a keyword of the field
    NoChecker,        // no checker of the human's on that point
    NothingOnBar,     // "bar" without a checker on the bar
    BarFirst,         // a checker on the bar must enter first
    PointBlocked,     // two or more computer checkers there (from a point or the bar: on every point the dice reach)
    WrongWay,         // a to point behind the from point
    NoDieFits,        // no die plays this move
    OnlyBearOff,      // from point 24 only bearing off is left
    NotInHome,        // bearing off from a point outside 19..24
    CheckersOutside,  // bearing off while checkers stand outside 19..24
    CheckerBehind,    // a die larger than needed bears off only the rearmost checker
    MovePossible,     // a pass while a move is still possible
    NotADie,          // a typed die that is not 1..6
    SameOpeningDie,   // the typed opening dice must differ
};

}  // namespace vemo
