#include "ai/driver.h"
namespace vemo {
// Not yet written.
bool choosePartialMove(GameState& g, RandomSource&, DriverTrace*) { g.chosenMove.clear(); return false; }
}  // namespace vemo
