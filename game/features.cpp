#include "game/features.h"

namespace vemo {

// Not yet written.
void computeCounters(GameState&) {}
void computeComputerPrimes(GameState&) {}
void computeHumanPrimes(GameState&) {}
void computeBrokenFivePrimes(GameState&) {}

}  // namespace vemo
