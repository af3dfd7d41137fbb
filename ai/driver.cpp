// SPDX-License-Identifier: GPL-3.0-or-later
// The selection driver: filters, position values, scoring of every candidate by
// the driver's own groups and the five rule modules, clamp, floors and the
// random pick among the best.
#include "ai/driver.h"

#include <algorithm>
#include <cmath>

#include "ai/candidates.h"
#include "ai/driver_rules.h"
#include "eval/modules.h"
#include "model/board.h"

namespace vemo {

namespace {

// A human single on j that a computer checker die pips behind it can hit; the
// lowest such point wins.
void scanHitTargets(GameState& g, int die) {
    for (int j = g.computerRearmost; j >= 7; --j)
        if (j + die < 25 && g.board[j] == 1 && g.board[j + die] < 0) g.hitTarget = j;
}

// Runs one scoring stage; with a trace attached it is recorded under its name
// with the score after it.
template <class Body>
void stage(DriverTrace* trace, const GameState& g, const char* name, Body&& body) {
    if (trace) trace->beginStage(name);
    body();
    if (trace) trace->endStage(g.scores[g.candidateIndex]);
}

// The lowest score a move from this point keeps outside a race: the driver
// would rather break the 7-point than its home points 4..6.
int floorFor(const CandidateMove& c) {
    switch (candidateFromPoint(c)) {
    case 6: return -53;
    case 5: return -52;
    case 4: return -51;
    case 7: return -50;
    default: return -60;
    }
}

}  // namespace

void computePositionValues(GameState& g) {
    detectRace(g);
    computeBoardPipSums(g);
    g.pipGap += 25 * (g.computerBar - g.humanBar);

    g.computerPipsToHome = 19 * g.computerBar;
    for (int p = 7; p <= 24; ++p)
        if (g.board[p] < 0) g.computerPipsToHome += -g.board[p] * (p - 6);
    g.humanPipsToHome = 19 * g.humanBar;
    for (int p = 1; p <= 18; ++p)
        if (g.board[p] > 0) g.humanPipsToHome += g.board[p] * (19 - p);

    if (g.computerRearmost >= 8) {
        g.hitTarget = 0;
        scanHitTargets(g, g.die1);
        scanHitTargets(g, g.die2);
    }
}

void selectCandidate(GameState& g, int i) {
    const CandidateMove& c = g.candidates[i];
    g.candidateIndex = i;
    g.fromText.assign(c, 0, 2);
    g.fromPoint = candidateFromPoint(c);
    g.toPoint = candidateToPoint(c);
    g.dieTagOfCandidate = candidateDieTag(c);
    g.scores[i] = 0;
}

namespace {

// Scores candidate i in a context made for the partial move's board: what
// every candidate shares (the board's points by what they hold) is taken once.
void scoreIn(EvaluationContext& ctx, int i, DriverTrace* trace) {
    GameState& g = ctx.g;
    selectCandidate(g, i);
    if (trace) trace->beginCandidate(i, &g.scores[i]);

    const int f = g.fromPoint, t = g.toPoint;

    if (g.raceMode == 1) {
        stage(trace, g, "race", [&] { applyGroupR(ctx); });
        return;
    }
    if (f == kComputerBar) {
        stage(trace, g, "barEntry", [&] {
            applyGroupE(ctx);
            applyGroupF(ctx);
        });
    } else {
        stage(trace, g, "closedBoard", [&] {
            if (g.humanBar > 0 && f > 6 && computerHomeBoardClosed(g)) {
                g.scores[i] += 21;
                ctx.report("closedBoard");
            }
        });
        if (t != kOff) {
            stage(trace, g, "BEWERT", [&] { evaluateBewert(ctx); });
            stage(trace, g, "FEIN", [&] { evaluateFein(ctx); });
            stage(trace, g, "ABSPIEL", [&] { evaluateAbspiel(ctx); });
            stage(trace, g, "M", [&] { applyGroupM(ctx); });
            // Within the home board from a stack onto a made point: check that
            // the other die still plays safely.
            if (f < 7 && t < 7 && ctx.b(f) < -2 && ctx.b(t) < -1) {
                stage(trace, g, "homeSafety", [&] {
                    applyGroupB(ctx);
                    g.scores[i] -= 1;
                });
            }
        }
        stage(trace, g, "PUNKT", [&] { evaluatePunkt(ctx); });
        stage(trace, g, "FELD", [&] { evaluateFeld(ctx); });
        stage(trace, g, "P", [&] { applyGroupP(ctx); });
        if (t == kOff) {
            stage(trace, g, "bearOff", [&] {
                applyGroupB(ctx);
                applyGroupO(ctx);
                g.scores[i] += 2;
            });
            return;
        }
        stage(trace, g, "P20", [&] { applyRuleP20(ctx); });
    }
    stage(trace, g, "C", [&] { applyGroupC(ctx); });
    if (g.moveNumber != g.movesInTurn) stage(trace, g, "L", [&] { applyLookAhead(ctx); });
}

}  // namespace

void scoreCandidate(GameState& g, int i, DriverTrace* trace) {
    EvaluationContext ctx{g, trace};
    scoreIn(ctx, i, trace);
}

void clampScores(GameState& g) {
    for (int i = 1; i <= g.candidateCount; ++i) g.scores[i] = std::clamp(g.scores[i], -60, 60);
    if (g.raceMode == 1) return;
    for (int i = 1; i <= g.candidateCount; ++i) g.scores[i] = std::max(g.scores[i], floorFor(g.candidates[i]));
}

int collectBestCandidates(GameState& g) {
    int best = -60;
    for (int i = 1; i <= g.candidateCount; ++i) best = std::max(best, g.scores[i]);
    int n = 0;
    for (int i = 1; i <= g.candidateCount; ++i)
        if (g.scores[i] == best) g.bestCandidates[++n] = g.candidates[i];
    for (int k = n + 1; k <= kMaxCandidates; ++k) g.bestCandidates[k].clear();
    return n;
}

void playBestCandidate(GameState& g, int k) {
    const CandidateMove& chosen = g.bestCandidates[k];
    g.chosenMove.assign(chosen, 0, 4);
    const bool firstDie = chosen.size() >= 6 && chosen[4] == 'w' && chosen[5] == '1';
    if (firstDie)
        g.candidateDice[1] = g.candidateDice[2];
    else
        g.candidateDice[2] = g.candidateDice[1];
}

void pickAmongBest(GameState& g, int n, RandomSource& random) {
    if (n < 1) {
        g.chosenMove.clear();
        return;
    }
    const double r = random.next();
    // A source that ever returned 1 must still pick an entry of the set.
    const int k = std::clamp(static_cast<int>(std::floor(n * r)) + 1, 1, n);
    playBestCandidate(g, k);
}

BestSet findBestCandidates(GameState& g, DriverTrace* trace) {
    if (trace) {
        trace->candidates.clear();
        trace->raw.clear();
    }
    applySamePointRule(g);
    applySingleDieRule(g);
    if (g.candidateCount <= 0) return {0, false};
    if (g.candidateCount == 1) {
        // The only move is played without scoring and without a draw.
        g.bestCandidates[1] = g.candidates[1];
        for (int k = 2; k <= kMaxCandidates; ++k) g.bestCandidates[k].clear();
        return {1, false};
    }

    computePositionValues(g);
    EvaluationContext ctx{g, trace};
    for (int i = 1; i <= g.candidateCount; ++i) scoreIn(ctx, i, trace);
    if (trace) trace->raw.assign(g.scores.begin(), g.scores.begin() + g.candidateCount + 1);

    clampScores(g);
    return {collectBestCandidates(g), true};
}

bool choosePartialMove(GameState& g, RandomSource& random, DriverTrace* trace) {
    const BestSet best = findBestCandidates(g, trace);
    if (best.count == 0) {
        g.chosenMove.clear();
        return false;
    }
    if (best.scored)
        pickAmongBest(g, best.count, random);
    else
        playBestCandidate(g, 1);
    return true;
}

}  // namespace vemo
