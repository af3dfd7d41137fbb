// SPDX-License-Identifier: GPL-3.0-or-later
// The notation every rule table shares, and what every rule module reads for
// the candidate it scores.
#pragma once

#include "eval/context.h"
#include "game/model/board.h"
#include "game/model/game_state.h"

namespace vemo::rules {

// INT(x / y)
using vemo::floorDiv;

// x in lo..hi
constexpr bool in(int x, int lo, int hi) { return lo <= x && x <= hi; }

// x equals one of the values
template <class... V>
constexpr bool oneOf(int x, V... values) {
    return ((x == values) || ...);
}

// The candidate partial move being scored, in the short forms of the rule
// tables: f/t its from and to point (t = 30 bears off), d1/d2 the dice, m/M the
// partial move and the moves of the turn, cp/hp the pip counts, pd the pip
// difference, b(p) the board before the move (points outside 1..24 read as
// empty); a rule that applies adds its amount or sets the score and reports its
// number. Each rule module derives its own evaluation from this one and names
// the scans below in its table's wording.
struct RuleModule {
    EvaluationContext& ctx;
    GameState& g;
    const int f, t, d1, d2, m, M, cp, hp, pd;

    explicit RuleModule(EvaluationContext& context)
        : ctx(context), g(context.g), f(g.fromPoint), t(g.toPoint), d1(g.die1), d2(g.die2), m(g.moveNumber),
          M(g.movesInTurn), cp(g.computerPips), hp(g.humanPips), pd(g.pipDifference) {}

    int b(Point p) const { return ctx.b(p); }
    void add(int rule, int amount) { ctx.add(rule, amount); }
    void set(int rule, int value) { ctx.set(rule, value); }

    // The points lo..hi whose count holds(n): how many, whether any, whether all.
    template <class Holds>
    int pointsOn(int lo, int hi, Holds holds) const {
        return countPoints(g.board, lo, hi, holds);
    }
    template <class Holds>
    bool anyOn(int lo, int hi, Holds holds) const {
        return anyPoint(g.board, lo, hi, holds);
    }
    template <class Holds>
    bool allOn(int lo, int hi, Holds holds) const {
        return allPoints(g.board, lo, hi, holds);
    }

    // The die this partial move does not use: d2 when f - t = d1, otherwise d1.
    int otherDie() const { return f - t == d1 ? d2 : d1; }

    // An (other die e) row: tried with e = d2 unless the candidate plays d2, and,
    // when that did not hold, with e = d1 unless the candidate plays d1.
    template <class Row>
    bool withOtherDie(Row row) const {
        if (f - t != d2 && row(d2)) return true;
        return f - t != d1 && row(d1);
    }
};

}  // namespace vemo::rules
