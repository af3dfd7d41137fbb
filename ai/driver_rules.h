// SPDX-License-Identifier: GPL-3.0-or-later
// The selection driver's own rule groups. Each group scores the candidate being
// scored (fromPoint, toPoint, dieTagOfCandidate, candidateIndex) on the board as
// it stands before the candidate is played, and reports every labelled rule that
// applies to the context's trace.
//
// Contact groups: M, P (with W and X), P20, C (with H, T and Y) and the
// look-ahead L. Race, bar-entry and bearing-off groups: R, E, F, B and O.
#pragma once

#include <string_view>

#include "eval/context.h"
#include "eval/rule_notation.h"
#include "model/board.h"
#include "model/game_state.h"
#include "model/move_text.h"

namespace vemo {

// INT(humanPips / 5): a fifth of the human's pip count, rounded down.
inline int fifthOfHumanPips(const GameState& g) { return floorDiv(g.humanPips, 5); }

// What every driver rule reads: the candidate's short forms and the board before
// the move, plus adding to or setting the score with a report of the rule.
// The driver's rules are labelled, not numbered: add and set take the label.
// The groups are members of a class built on this view, so their lines read f,
// t, b(), in() bare, as the rule modules' lines do.
struct DriverView : rules::RuleView {
    // The other die e of the driver's tables, told by the candidate's die tag:
    // the die left for later, d1 for a double or a "w2" move, otherwise d2. For a
    // bear-off it differs from the rule modules' e, which reads f - t.
    const int laterDie;

    explicit DriverView(EvaluationContext& context)
        : RuleView(context), laterDie((d1 == d2 || g.dieTagOfCandidate == DieTag::Second) ? d1 : d2) {}

    int& score() { return ctx.score(); }
    bool barEntry() const { return f == kComputerBar; }

    void add(std::string_view label, int amount) {
        score() += amount;
        ctx.report(label);
    }
    void set(std::string_view label, int value) {
        score() = value;
        ctx.report(label);
    }

    // Some point lo..hi holds exactly this count.
    bool anyPointHolds(int lo, int hi, int count) const {
        return anyOn(lo, hi, [count](int n) { return n == count; });
    }
    // A human checker below x: some point 1..x-1 holds one.
    bool humanBelow(int x) const { return someHumanOn(1, x - 1); }
};

// --- contact positions ---------------------------------------------------------
void applyGroupM(EvaluationContext& ctx);     // after ABSPIEL, moves that stay on the board
void applyGroupP(EvaluationContext& ctx);     // P1..P19, after FELD
void applyRuleP20(EvaluationContext& ctx);    // moves that stay on the board
void applyGroupW(EvaluationContext& ctx);     // called by P1
void applyGroupX(EvaluationContext& ctx);     // called by P3
void applyGroupC(EvaluationContext& ctx);     // normal moves and bar entries
void applyGroupH(EvaluationContext& ctx);     // a hit by the candidate or its continuation
void applyGroupT(EvaluationContext& ctx);     // a lone checker on an empty low point
void applyGroupY(EvaluationContext& ctx);     // closeout check at closeoutPoint
void applyLookAhead(EvaluationContext& ctx);  // group L: sets the final score when moves remain

// --- races, bar entries, bearing off ---------------------------------------------
void applyGroupR(EvaluationContext& ctx);  // every candidate once raceMode is 1
void applyGroupE(EvaluationContext& ctx);  // bar entries, first
void applyGroupF(EvaluationContext& ctx);  // bar entries, after E
void applyGroupB(EvaluationContext& ctx);  // bearing-off shortcut and home safety check
void applyGroupO(EvaluationContext& ctx);  // bearing off in contact, after B

}  // namespace vemo
