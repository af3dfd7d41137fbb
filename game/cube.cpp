#include "game/cube.h"

namespace vemo {

// Not yet written.
bool computerOffersDouble(GameState&) { return false; }
bool computerTakesDouble(GameState&) { return true; }

}  // namespace vemo
