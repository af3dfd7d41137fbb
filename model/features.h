// SPDX-License-Identifier: GPL-3.0-or-later
// Position features: counters and prime flags recomputed from the board at fixed
// moments and otherwise left as they are.
#pragma once

#include "model/game_state.h"

namespace vemo {

void computeCounters(GameState& g);
// Runs the counter routine first.
void computeComputerPrimes(GameState& g);
void computeHumanPrimes(GameState& g);
// Run after the two prime routines.
void computeBrokenFivePrimes(GameState& g);

}  // namespace vemo
