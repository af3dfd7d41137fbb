// SPDX-License-Identifier: GPL-3.0-or-later
// Vemo's advice for the human's own roll: the human's turn seen from Vemo's
// side of the board, the rest of it played as Vemo plays its own turns (the
// opening book, candidate generation, the driver and the five rule modules),
// and the result turned back into the human's point numbers. Where the driver
// would draw among equal best moves, every one of them is followed and
// shown; nothing is drawn, so the same turn always gets the same advice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ai/driver.h"
#include "model/game_state.h"
#include "model/move_effects.h"
#include "model/move_text.h"

namespace vemo {

// A partial move in the human's codes: from 1..24 or 26 (the human's bar),
// to 1..24 or 30 (bearing off); hit: a computer checker goes to the bar.
using HintMove = PlayedMove;

// The human's turn as far as it has gone.
struct HumanTurnSoFar {
    GameState start;             // as the turn was set up: dice set, moveNumber 1 (or
                                 // where a game resumed in the middle of a turn stood)
    std::vector<HintMove> made;  // the partial moves made since
    bool replyBookDue = false;   // Vemo opened the game and this is the human's first turn
};

// What decided a scored partial move against the next best candidate: the
// stage that gained it the most and up to two of its rules ("FEIN 12",
// "C7"); just the stage when none of its rules made the difference.
struct HintReason {
    std::string stage;
    std::vector<std::string> rules;
};

// One partial move scored by the driver, as the driver left it: the state
// seen from Vemo's side, with the candidates' scores and the trace.
struct HintChoice {
    GameState state;
    DriverTrace trace;
};

// One way to play the rest of the turn, its moves in an order that the human
// can type them in, one after the other (a move played more than once stands
// together where that order allows it).
struct HintLine {
    std::vector<HintMove> moves;
    bool fromBook = false;
    std::optional<HintReason> reason;  // of its first scored partial move with a clear best
    Position after;                    // where the checkers stand once it is played
};

struct Hint {
    // Where the checkers stand when the advice is asked for.
    Position before;
    // The first line is the advice, the others are equally good; empty when no
    // move is possible.
    std::vector<HintLine> lines;
    // The best way to play that ends elsewhere than every line: from the
    // first partial move the driver scored with a clear best, its best
    // candidate scored lower, the rest played as Vemo plays. None when the
    // driver scored no such choice (one way only, the book, ties throughout).
    std::optional<HintLine> nextBest;
    // The scored partial moves of the first line, when asked for.
    std::vector<HintChoice> choices;
};

// The ways of playing the rest of the turn that hints collect at most.
inline constexpr std::size_t kMaxHintLines = 8;

Hint hintForHuman(const HumanTurnSoFar& turn, bool withChoices = false);

// The human's turn that plays these moves from the start of the turn plays a
// move of the advice: the same position after it.
bool playsHint(const HumanTurnSoFar& turn, const Hint& hint);

// The moves, typed in this order from the position of turn after its moves
// so far, are each taken by the from and to fields.
bool typesInOrder(const HumanTurnSoFar& turn, const std::vector<HintMove>& moves);

}  // namespace vemo
