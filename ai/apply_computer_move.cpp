// SPDX-License-Identifier: GPL-3.0-or-later
// Applying the computer's chosen partial move (pure game-state steps): the
// record line, the board, the dice bookkeeping and what follows a partial move.
#include "ai/apply_computer_move.h"

#include "model/board.h"
#include "model/features.h"
#include "model/move_text.h"
#include "model/record_lines.h"

namespace vemo {

namespace {

// For a double: the from-point of the previous partial move, unless the same
// point moves again or the second partial move did not follow a single bar entry.
void keepPreviousFromPoint(GameState& g, Point from) {
    if (g.movesInTurn != 4) return;
    if (from == g.previousFromPoint || (g.moveNumber == 2 && g.barEntryCount != 1))
        g.previousFromPoint = 0;
    else
        g.previousFromPoint = from;
}

}  // namespace

AppliedComputerMove applyComputerMove(GameState& g, const std::string& move) {
    const int from = candidateFromPoint(move);
    const int to = candidateToPoint(move);
    const bool hit = to >= 1 && to <= 24 && g.board[to] == 1;

    addRecordLine(g, computerMoveLine(from, to, hit));
    g.moveFrom = from;
    g.moveTo = to;
    g.fromEntry = fromText(from);
    g.toEntry = toText(to);

    if (from == kComputerBar)
        g.computerBar -= 1;
    else if (from >= 1 && from <= 24)
        g.board[from] += 1;
    if (to == kOff) {
        g.computerOff += 1;
    } else if (to >= 1 && to <= 24) {
        if (hit) {
            g.board[to] = 0;
            g.humanBar += 1;
        }
        g.board[to] -= 1;
    }
    keepPreviousFromPoint(g, from);
    clearCandidates(g);
    return AppliedComputerMove{g.fromEntry, g.toEntry, hit};
}

void passComputerMove(GameState& g) {
    g.moveFrom = 0;
    g.moveTo = 0;
    g.fromEntry = "0";
    g.toEntry.clear();
    g.moveNumber = g.movesInTurn;
    clearCandidates(g);
}

ComputerMoveEnd finishComputerPartialMove(GameState& g) {
    ComputerMoveEnd end;
    if (usedDieGivesWay(g)) {
        if (computerMoveUsesSecondDie(g.moveFrom, g.moveTo, g.die1, g.die2)) {
            end.usedDie = UsedDie::Second;
            g.die2 = g.die1;
        } else {
            end.usedDie = UsedDie::First;
            g.die1 = g.die2;
        }
    }
    if (g.computerOff == 15) g.moveNumber = g.movesInTurn;
    g.moveNumber += 1;
    computePipCounts(g);
    if (g.moveNumber <= g.movesInTurn) {
        computeRearmost(g);
        computeComputerPrimes(g);
        end.turnGoesOn = true;
    } else {
        g.barEntryCount = 0;
        g.die1 = g.die2 = 0;
    }
    return end;
}

}  // namespace vemo
