// SPDX-License-Identifier: GPL-3.0-or-later
// The notation every rule table shares, and what every rule module and the
// driver's rule groups read for the candidate they score.
#pragma once

#include "eval/context.h"
#include "model/board.h"
#include "model/game_state.h"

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
// number. The driver's rule groups and the five rule modules all read the
// candidate through this view and scan the board with the same words.
struct RuleView {
    EvaluationContext& ctx;
    GameState& g;
    const int f, t, d1, d2, m, M, cp, hp, pd;

    explicit RuleView(EvaluationContext& context)
        : ctx(context), g(context.g), f(g.fromPoint), t(g.toPoint), d1(g.die1), d2(g.die2), m(g.moveNumber),
          M(g.movesInTurn), cp(g.computerPips), hp(g.humanPips), pd(g.pipDifference), board_(g.board.data()),
          score_(&ctx.score()) {}

    // Read through the view's own pointers: the board and the score cell of
    // the candidate it scores (a view lives for one candidate).
    int b(Point p) const { return static_cast<unsigned>(p - 1) < 24u ? board_[p] : 0; }
    // The driver's race test: the computer trails by more than a fifth of the
    // human's pips plus its prime allowance.
    bool raceBehind() const { return vemo::raceBehind(g); }
    void add(int rule, int amount) {
        *score_ += amount;
        ctx.report(rule);
    }
    void set(int rule, int value) {
        *score_ = value;
        ctx.report(rule);
    }

    // The points lo..hi whose count holds(n): how many, whether any, whether all.
    // The tests of the board's points read the context's sets; points outside
    // 1..24 read as empty, which no such test holds.
    template <class Holds>
    int pointsOn(int lo, int hi, Holds holds) const {
        if constexpr (PointSetTest<Holds>)
            return pointCount(ctx.points.*Holds::points & pointRange(lo, hi));
        else
            return countPoints(g.board, lo, hi, holds);
    }
    template <class Holds>
    bool anyOn(int lo, int hi, Holds holds) const {
        if constexpr (PointSetTest<Holds>)
            return (ctx.points.*Holds::points & pointRange(lo, hi)) != 0;
        else
            return anyPoint(g.board, lo, hi, holds);
    }
    template <class Holds>
    bool allOn(int lo, int hi, Holds holds) const {
        if constexpr (PointSetTest<Holds>) {
            if (lo > hi) return true;
            const PointSet range = pointRange(lo, hi);
            return lo >= 1 && hi <= 24 && (ctx.points.*Holds::points & range) == range;
        } else {
            return allPoints(g.board, lo, hi, holds);
        }
    }

    // The scans of the rule tables over the points lo..hi (an empty range holds
    // nothing): "some human checker on lo..hi", "no own checker on lo..hi", ...
    bool someHumanOn(int lo, int hi) const { return anyOn(lo, hi, humanChecker); }
    bool noHumanOn(int lo, int hi) const { return !someHumanOn(lo, hi); }
    int humanPointsOn(int lo, int hi) const {
        return pointsOn(lo, hi, humanChecker);
    }                                                                                 // points holding human checkers
    int humanSinglesOn(int lo, int hi) const { return pointsOn(lo, hi, humanBlot); }  // points with one human checker
    bool someHumanSingleOn(int lo, int hi) const { return anyOn(lo, hi, humanBlot); }
    bool someComputerOn(int lo, int hi) const { return anyOn(lo, hi, computerChecker); }
    bool noComputerOn(int lo, int hi) const { return !someComputerOn(lo, hi); }
    int computerCheckersOn(int lo, int hi) const { return vemo::computerCheckersOn(g.board, lo, hi); }
    // Points with exactly one computer checker.
    int computerSinglesOn(int lo, int hi) const { return pointsOn(lo, hi, computerBlot); }
    bool someComputerSingleOn(int lo, int hi) const { return anyOn(lo, hi, computerBlot); }
    bool noComputerSingleOn(int lo, int hi) const { return !someComputerSingleOn(lo, hi); }
    // Points made by the computer: two or more of its checkers.
    bool someMadePointOn(int lo, int hi) const { return anyOn(lo, hi, computerMadePoint); }
    bool allMadePointsOn(int lo, int hi) const { return allOn(lo, hi, computerMadePoint); }

private:
    const int* const board_;
    int* const score_;
};

// What every rule module adds to that view: the rearmost points of both sides,
// the point r, the home count, the other die and the human's prime.
struct RuleModule : RuleView {
    // cr/hr: computerRearmost and humanRearmost, the highest point holding a
    // computer checker and the lowest holding a human one (24 if none); r =
    // f - d1 - d2, where the same checker lands when it also plays the other die;
    // s = computerPrimeStart, the lowest point of the computer's longest run of
    // made points.
    const int cr, hr, r, s, homeCount;

    explicit RuleModule(EvaluationContext& context)
        : RuleView(context), cr(g.computerRearmost), hr(g.humanRearmost), r(f - d1 - d2), s(g.computerPrimeStart),
          homeCount(g.homeCount) {}

    // The other die e of the module tables, told by the distance f - t: d2 when
    // f - t = d1, otherwise d1 (so d1 for a bear-off, whose f - t is no die).
    int otherDieByDistance() const { return f - t == d1 ? d2 : d1; }

    // An (other die e) row: tried with e = d2 unless the candidate plays d2, and,
    // when that did not hold, with e = d1 unless the candidate plays d1.
    template <class Row>
    bool withOtherDie(Row row) const {
        if (f - t != d2 && row(d2)) return true;
        return f - t != d1 && row(d1);
    }

    // The human holds a four- or five-point prime.
    bool humanPrime() const { return g.humanFourPrime == 1 || g.humanFivePrime == 1; }
};

}  // namespace vemo::rules
