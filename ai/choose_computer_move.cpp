// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn: the start of the turn, then one partial move after
// another, from the opening book while it has a move, otherwise chosen by the
// driver from the generated candidates.
#include "ai/choose_computer_move.h"

#include "ai/apply_computer_move.h"
#include "ai/book.h"
#include "ai/candidates.h"
#include "model/move_text.h"

namespace vemo {

void markDieUsed(GameState& g, const std::string& move) {
    if (computerMoveUsesSecondDie(candidateFromPoint(move), candidateToPoint(move), g.candidateDice[1],
                                  g.candidateDice[2]))
        g.candidateDice[2] = g.candidateDice[1];
    else
        g.candidateDice[1] = g.candidateDice[2];
}

void beginComputerTurn(GameState& g) {
    g.movesInTurn = g.die1 == g.die2 ? 4 : 2;
    g.candidateDice[1] = g.die1;
    g.candidateDice[2] = g.die2;
    g.moveNumber = 1;
    g.previousFromPoint = 0;
    if (g.openingReplyPending) {
        g.openingReplyPending = false;
        replyBook(g);
    }
}

std::optional<std::string> nextBookMove(GameState& g) {
    if (g.moveNumber < 1 || g.moveNumber > 4 || g.bookMoves[g.moveNumber].empty()) return std::nullopt;
    std::string move = g.bookMoves[g.moveNumber];
    g.bookMoves[g.moveNumber].clear();
    if (!isComputerMoveText(move)) return std::nullopt;
    markDieUsed(g, move);
    g.chosenMove = move;
    return move;
}

std::optional<std::string> nextComputerMove(GameState& g, RandomSource& random, DriverTrace* trace) {
    if (std::optional<std::string> book = nextBookMove(g)) return book;
    clearCandidates(g);
    generateCandidates(g);
    if (!choosePartialMove(g, random, trace)) return std::nullopt;
    return g.chosenMove;
}

std::vector<TurnMove> playComputerTurn(GameState& g, RandomSource& random,
                                       const std::function<void(const DriverTrace&)>& onChoice) {
    std::vector<TurnMove> turn;
    beginComputerTurn(g);
    // A turn has at most four partial moves; the bound only guards the loop.
    for (int step = 0; step < 8; ++step) {
        const int lineBefore = g.recordLineNo;
        DriverTrace trace;
        const std::optional<std::string> move = nextComputerMove(g, random, onChoice ? &trace : nullptr);
        if (onChoice) onChoice(trace);
        if (move)
            applyComputerMove(g, *move);
        else
            passComputerMove(g);
        TurnMove& played = turn.emplace_back(TurnMove{move.value_or("0"), {}});
        // lines 3..502 hold the events; past 502 the record is full
        for (int line = lineBefore + 1; line <= g.recordLineNo && line <= kLastEventLine; ++line)
            if (line >= 1) played.recordLines.push_back(g.gameRecord[line]);
        if (!finishComputerPartialMove(g).turnGoesOn) break;
    }
    return turn;
}

}  // namespace vemo
