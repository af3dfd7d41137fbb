// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/mirror.h"

#include <utility>

#include "model/board.h"
#include "model/cube.h"
#include "model/features.h"

namespace vemo {

namespace {

// The human's cube is the computer's in the mirrored position, and the other way round.
CubeOwner mirroredCubeOwner(CubeOwner owner) {
    switch (owner) {
    case CubeOwner::Human: return CubeOwner::Computer;
    case CubeOwner::Computer: return CubeOwner::Human;
    case CubeOwner::Centred: break;
    }
    return CubeOwner::Centred;
}

}  // namespace

GameState mirroredSides(const GameState& g) {
    GameState m;
    // Has to come first: it gives start values to whatever is not copied below, and would wipe out
    // the copies if it ran later.
    setUpNewGame(m);
    // Turns the board round and swaps the signs together: two human checkers on 1 (+2) become two
    // computer checkers on 24 (-2).
    for (Point p = 1; p <= 24; ++p) m.board[p] = -g.board[25 - p];
    m.humanBar = g.computerBar;
    m.computerBar = g.humanBar;
    m.humanOff = g.computerOff;
    m.computerOff = g.humanOff;
    m.die1 = g.humanDie1;
    m.die2 = g.humanDie2;
    m.humanDie1 = g.die1;
    m.humanDie2 = g.die2;
    m.moveNumber = g.moveNumber;
    m.movesInTurn = g.movesInTurn;
    m.humanPips = g.computerPips;
    m.computerPips = g.humanPips;
    // The difference is computer minus human, so exchanging the two pip counts reverses its sign.
    m.pipDifference = -g.pipDifference;
    m.cubeValue = g.cubeValue;
    m.cubeOwner = mirroredCubeOwner(g.cubeOwner);
    m.raceMode = g.raceMode;
    m.humanDeclined = g.computerDeclined;
    m.computerDeclined = g.humanDeclined;
    m.humanScore = g.computerScore;
    m.computerScore = g.humanScore;
    m.manualDice = g.manualDice;
    // The features are derived from m itself, so they are computed after the board and the other
    // mirrored values are in place.
    computeCounters(m);
    recomputeFeaturesWithoutOffer(m);
    return m;
}

}  // namespace vemo
