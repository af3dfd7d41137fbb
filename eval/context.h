// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation context: what every rule module receives for the candidate being
// scored. All members are game variables of the GameState; the context adds the
// safe board accessor, the board's points by what they hold, the score cell and
// the trace that every rule shares.
#pragma once

#include "eval/trace.h"
#include "model/board.h"
#include "model/game_state.h"

namespace vemo {

struct EvaluationContext {
    GameState& g;
    RuleTrace* trace = nullptr;
    // The board's points by what they hold, taken when the context is made: a
    // context serves the candidates of one board (one partial move).
    BoardPoints points = BoardPoints::of(g.board);

    // b[p]: the board before the candidate is played; points outside 1..24 are empty.
    int b(Point p) const { return boardAt(g.board, p); }

    // Changes the count on point p (1..24) for a moment, the sets with it.
    void shiftPoint(Point p, int delta) {
        g.board[p] += delta;
        points.set(p, g.board[p]);
    }

    int& score() { return g.scores[g.candidateIndex]; }

    // A rule that applies adds its amount (or overwrites the score) and reports itself.
    void add(int rule, int amount) {
        score() += amount;
        report(rule);
    }
    void set(int rule, int value) {
        score() = value;
        report(rule);
    }
    void report(int rule) const {
        if (trace) trace->fired(rule);
    }
    void report(std::string_view label) const {
        if (trace) trace->fired(label);
    }
};

}  // namespace vemo
