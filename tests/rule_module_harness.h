// SPDX-License-Identifier: GPL-3.0-or-later
// What the rule modules' tests share: a trace that collects what applied, one
// that also keeps what each rule changed, a quiet position to build on, the
// candidate, and one run of a module.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "eval/context.h"
#include "eval/modules.h"
#include "model/board.h"

namespace vemo::ruletest {

using Rules = std::vector<int>;
using Steps = std::vector<std::string>;

// The numbered rules in the order they applied and, separately, the labelled
// steps (ABSPIEL's analysis).
struct CollectRules final : RuleTrace {
    Rules rules;
    Steps steps;
    void fired(int rule) override { rules.push_back(rule); }
    void fired(std::string_view label) override { steps.emplace_back(label); }
};

struct Outcome {
    int score = 0;
    Rules rules;
    Steps steps;
};

inline bool fires(const Outcome& out, int rule) {
    return std::find(out.rules.begin(), out.rules.end(), rule) != out.rules.end();
}

// An empty board with every position counter and both pip counts at zero, on
// candidate 1 of the first partial move; each test sets what its rows read.
inline GameState quietGame() {
    GameState g;
    g.board.fill(0);
    g.humanBackCount = 0;
    g.humanOccupied1to6 = g.humanOccupied7to12 = g.humanOccupied13to18 = 0;
    g.computerAnchors = g.humanAnchors = 0;
    g.humanHomePoints = g.computerHomePoints = 0;
    g.computerOutside = g.computerFarBack = 0;
    g.homeCount = 0;
    g.computerPips = g.humanPips = 0;
    g.candidateIndex = 1;
    g.moveNumber = 1;
    g.movesInTurn = 2;
    return g;
}

// Checkers on points (computer negative); the rearmost checkers follow.
inline void place(GameState& g, std::initializer_list<std::pair<int, int>> points) {
    for (auto [p, n] : points) g.board[p] = n;
    computeRearmost(g);
}

// The candidate from f to t with the dice d1, d2 on partial move m.
inline void candidate(GameState& g, int f, int t, int d1, int d2, int m = 1) {
    g.fromPoint = f;
    g.toPoint = t;
    g.die1 = d1;
    g.die2 = d2;
    g.moveNumber = m;
    g.movesInTurn = d1 == d2 ? 4 : 2;
}

// Runs one module on the candidate from a score of 0 and checks that it left
// the board as it was.
inline Outcome runModule(GameState& g, void (*evaluate)(EvaluationContext&)) {
    CollectRules trace;
    EvaluationContext ctx{g, &trace};
    g.scores[g.candidateIndex] = 0;
    const Board before = g.board;
    evaluate(ctx);
    EXPECT_EQ(g.board, before) << "the board must be as before";
    return {g.scores[g.candidateIndex], trace.rules, trace.steps};
}

// What each numbered rule did: the rules in the order they applied, the score
// change each made (for a set-to rule: the new value minus the old) and the
// score right after it. A labelled step is a fault here.
struct Changes {
    int score = 0;
    Rules rules;
    std::map<int, int> change;
    std::map<int, int> after;

    bool fired(int rule) const { return std::find(rules.begin(), rules.end(), rule) != rules.end(); }
    // The score change of one rule; fails the test when the rule did not apply.
    int changeOf(int rule) const {
        auto it = change.find(rule);
        EXPECT_NE(it, change.end()) << "rule " << rule << " did not apply";
        return it == change.end() ? 0 : it->second;
    }
    // Sum of the changes of every rule above `rule`.
    int changesAfter(int rule) const {
        int sum = 0;
        for (auto [n, c] : change)
            if (n > rule) sum += c;
        return sum;
    }
};

class RecordChanges final : public RuleTrace {
public:
    RecordChanges(const GameState& g, int start) : g_(g), last_(start) { changes.score = start; }
    void fired(int rule) override {
        const int now = g_.scores[g_.candidateIndex];
        changes.rules.push_back(rule);
        changes.change[rule] = now - last_;
        changes.after[rule] = now;
        last_ = now;
    }
    void fired(std::string_view label) override { ADD_FAILURE() << "a numbered module reported a label: " << label; }

    Changes changes;

private:
    const GameState& g_;
    int last_;
};

// Runs one module on the candidate from a score of `before`, keeping what each
// rule changed.
inline Changes runWithChanges(GameState& g, void (*evaluate)(EvaluationContext&), int before = 0) {
    g.scores[g.candidateIndex] = before;
    RecordChanges trace(g, before);
    EvaluationContext ctx{g, &trace};
    evaluate(ctx);
    trace.changes.score = g.scores[g.candidateIndex];
    return trace.changes;
}

}  // namespace vemo::ruletest
