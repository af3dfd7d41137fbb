#include "ai/computer_turn.h"

namespace vemo {

// Not yet written.
void beginComputerTurn(GameState&) {}
std::optional<std::string> nextComputerMove(GameState&, RandomSource&, DriverTrace*) { return std::nullopt; }

}  // namespace vemo
