// The computer's doubling-cube decisions (pure; the flow does the prompts).
#pragma once

#include "game/game_state.h"

namespace vemo {

// At the start of the computer's turn, when it may double (the human does not
// own the cube and cubeValue < 512): true when it offers a double. Recomputes the
// rearmost checkers, features and doubleStrength as its rules say.
bool computerOffersDouble(GameState& g);

// When the human doubles: true when the computer takes.
bool computerTakesDouble(GameState& g);

}  // namespace vemo
