// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the computer's moves, turn by turn as the game flow sees it: the
// start of the turn, then one chosen partial move after another (from the
// opening book or from the driver). Applying a move is ai/apply_computer_move.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ai/driver.h"
#include "model/game_state.h"
#include "platform/random.h"

namespace vemo {

// First partial move only: movesInTurn, candidateDice, moveNumber := 1,
// previousFromPoint := 0, and the reply book when openingReplyPending is set.
void beginComputerTurn(GameState& g);

// A move played without the driver's pick (a book move) uses one of the dice
// like a chosen candidate does: the entry of the used die in candidateDice
// takes the value of the other, so that the dice of the tags are right should
// a later partial move of the turn be chosen by the driver.
void markDieUsed(GameState& g, const std::string& move);

// The book's entry for this partial move, taken out of the book and played
// (chosenMove, the dice of the tags); nothing when the book has none.
std::optional<std::string> nextBookMove(GameState& g);

// The next partial move: a book entry when there is one, otherwise generation,
// the filters and the driver's choice. The four-character move text, or nothing
// when no move is possible.
std::optional<std::string> nextComputerMove(GameState& g, RandomSource& random, DriverTrace* trace = nullptr);

// One partial move of a whole turn: its text ("0" for a pass) and the record
// lines it wrote.
struct TurnMove {
    std::string move;
    std::vector<std::string> recordLines;
};

// A whole turn on the dice that are set, as the game flow plays it without
// the screen: the start of the turn, then each partial move chosen and
// applied (or the rest passed) and finished, until the turn is over. With
// onChoice set, every choice is traced and the trace handed to it.
std::vector<TurnMove> playComputerTurn(GameState& g, RandomSource& random,
                                       const std::function<void(const DriverTrace&)>& onChoice = {});

}  // namespace vemo
