// The computer's turn: the start of the turn, then one partial move after
// another, from the opening book while it has a move, otherwise chosen by the
// driver from the generated candidates.
#include "ai/choose_computer_move.h"

#include "ai/apply_computer_move.h"
#include "ai/book.h"
#include "ai/candidates.h"
#include "game/model/move_text.h"

namespace vemo {

namespace {

// A book move uses one of the dice like a chosen candidate does: the entry of
// the used die takes the value of the other, so that the dice of the tags are
// right should a later partial move of the turn be chosen by the driver.
void markBookDieUsed(GameState& g, const std::string& move) {
    if (computerMoveUsesSecondDie(candidateFromPoint(move), candidateToPoint(move), g.candidateDice[1],
                                  g.candidateDice[2]))
        g.candidateDice[2] = g.candidateDice[1];
    else
        g.candidateDice[1] = g.candidateDice[2];
}

}  // namespace

void beginComputerTurn(GameState& g) {
    g.movesInTurn = g.die1 == g.die2 ? 4 : 2;
    g.candidateDice[1] = g.die1;
    g.candidateDice[2] = g.die2;
    g.moveNumber = 1;
    g.previousFromPoint = 0;
    if (g.openingReplyPending == "j") {
        g.openingReplyPending.clear();
        replyBook(g);
    }
}

std::optional<std::string> nextComputerMove(GameState& g, RandomSource& random, DriverTrace* trace) {
    if (g.moveNumber >= 1 && g.moveNumber <= 4 && !g.bookMoves[g.moveNumber].empty()) {
        std::string move = g.bookMoves[g.moveNumber];
        g.bookMoves[g.moveNumber].clear();
        if (isComputerMoveText(move)) {
            markBookDieUsed(g, move);
            g.chosenMove = move;
            return move;
        }
    }
    clearCandidates(g);
    generateCandidates(g);
    if (!choosePartialMove(g, random, trace)) return std::nullopt;
    return g.chosenMove;
}

std::vector<TurnMove> playComputerTurn(GameState& g, RandomSource& random) {
    std::vector<TurnMove> turn;
    beginComputerTurn(g);
    // A turn has at most four partial moves; the bound only guards the loop.
    for (int step = 0; step < 8; ++step) {
        const int lineBefore = g.recordLineNo;
        const std::optional<std::string> move = nextComputerMove(g, random);
        if (move) applyComputerMove(g, *move);
        else passComputerMove(g);
        TurnMove& played = turn.emplace_back(TurnMove{move.value_or("0"), {}});
        // lines 3..502 hold the events; past 502 the record is full
        for (int line = lineBefore + 1; line <= g.recordLineNo && line <= kLastEventLine; ++line)
            if (line >= 1) played.recordLines.push_back(g.gameRecord[line]);
        if (!finishComputerPartialMove(g).turnGoesOn) break;
    }
    return turn;
}

}  // namespace vemo
