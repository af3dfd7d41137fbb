// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's rule groups for positions with contact, and the look-ahead over
// the dice still to play. Computer checkers are negative on the board; the
// computer's home board is points 1..6, the human's 19..24.
#include <algorithm>

#include "ai/driver_rules.h"

namespace vemo {

// --- group M ---------------------------------------------------------------------

void applyGroupM(EvaluationContext& ctx) {
    DriverView c(ctx);
    // M1: a spare from the midpoint to an empty outfield point no human checker sits just below
    if (c.f == 13 && c.b(13) < -2 && c.t >= 9 && c.b(c.t) == 0 && c.m == c.M && c.noHumanOn(c.t - 6, c.t - 1))
        c.add("M1", 3);
}

// --- group P -----------------------------------------------------------------------

void applyGroupP(EvaluationContext& ctx) {
    DriverView c(ctx);
    GameState& g = c.g;
    const int bf = c.b(c.f);
    const bool behind = c.raceBehind();

    // P1: the race-behind rules
    if ((g.humanOff == 12 && c.b(23) == 3 && c.f == 24) || (behind && g.humanOff < 9)) {
        ctx.report("P1");
        applyGroupW(ctx);
    }
    // P2: a spare from a deep stack
    if (bf < -4) {
        c.add("P2", 2);
        return;
    }
    // P3: clearing a point of two
    applyGroupX(ctx);
    // P4
    if (bf == -2 && c.f < 8) c.add("P4", -20);
    // P5: a double keeps moving from the same point
    if (c.M == 4 && g.previousFromPoint == c.f) c.add("P5", 3);
    // P6
    if (g.computerSixPrime == 1 && c.M == c.m && bf != -2) c.add("P6", 10);
    // P7
    if (g.homeBoardStrength == 5 && c.b(6) < -1 && c.f < 7 && bf == -1 && g.humanHomePoints < 5 && g.humanBar > 0 &&
        g.computerOutside > 0)
        c.add("P7", -36);
    // P8
    if (g.homeBoardStrength == 5 && c.b(6) < -1 && c.f < 7 && bf < -2 && c.t == 1 && c.b(1) < -1 && g.humanBar > 0)
        c.add("P8", -15);
    // P9
    if (c.t != 30 && g.homeBoardStrength == 5 && c.b(6) < -1 && c.t < 7 && c.b(c.t) == 0 && g.humanHomePoints < 5 &&
        g.humanBar > 0 && g.computerOutside > 0 && (c.f > 6 || bf < -2))
        c.add("P9", 15);
    // P10
    if (c.t != 30 && c.M == 4 && c.d1 > 4 && c.m < c.M && c.t < 6 && bf >= -1 && c.b(c.t) == 0 &&
        (g.humanBar > 0 || (c.t > 1 && c.humanBelow(c.t))))
        c.add("P10", -12);
    // P11
    if (!behind && c.f - c.t <= 5 && c.f >= 20 && c.f <= 22 && g.humanFivePrime == 1 && g.humanBar > 0)
        c.add("P11", 20);
    // P12
    if (g.humanBar > 0 && c.m == c.M && c.f < 7 && bf == -2 && g.computerOutside > 0) c.add("P12", -20);
    // P13: breaking a point of two
    if (bf == -2) {
        c.add("P13", -5);
        return;
    }
    // P14..P16: moving a single
    if (bf == -1 && c.f > 17) c.add("P14", -2);
    if (bf == -1 && c.f < 8) c.add("P15", 16);
    if (bf == -1) c.add("P16", 3);
    // P17
    if (c.d1 == 1 && c.M == 4 && c.f == 6 && c.b(6) < -3 && c.b(5) >= -1 && c.m < c.M) c.add("P17", 15);
    // P18
    if (c.d1 == 1 && c.M == 4 && c.f == 8 &&
        (c.b(8) < -3 || (c.b(8) < -2 && c.b(4) < 1 && c.b(3) < 1 && c.b(2) < 1)) && c.b(7) >= -1 &&
        (c.m == 1 || (c.m < c.M && c.b(5) < -1)))
        c.add("P18", 15);
    // P19
    if (c.t == 30 && bf == -3 && c.m < c.M) c.add("P19", -20);
}

void applyRuleP20(EvaluationContext& ctx) {
    DriverView c(ctx);
    // P20: breaking an anchor in the human's home board
    if (c.f > 19 && c.f < 24 && c.b(c.f) == -2) c.add("P20", -2);
}

// --- group X: clearing a point of two -------------------------------------------------

void applyGroupX(EvaluationContext& ctx) {
    DriverView c(ctx);
    GameState& g = c.g;
    if (c.b(c.f) != -2) return;
    if (c.M == 2) {
        // The partner checker must be able to follow with the other die onto safety.
        int partner = 0;
        for (int j = 1; j <= g.candidateCount && partner == 0; ++j)
            if (j != g.candidateIndex && g.candidates[j].compare(0, 2, g.fromText) == 0) partner = j;
        if (partner == 0) return;
        const int partnerTo = candidateToPoint(g.candidates[partner]);
        if (partnerTo != 30 && c.b(partnerTo) >= 0) return;
    }
    if (c.M == 4 && c.m == 4) return;
    if (c.t != 30 && c.b(c.t) >= 0) return;
    if (c.f < 8)
        c.add("X.5", 2 * c.f + 5);
    else if (c.f < 18)
        c.add("X.5", 3);
}

// --- group W: behind in the race ----------------------------------------------------------

namespace {

void raceBehindLowPoints(DriverView& c) {
    const int bt = c.b(c.t);
    const int bf = c.b(c.f);
    const GameState& g = c.g;
    if (c.t < 7 && bt == 0 && c.m == c.M && c.anyPointHolds(1, 6, -1)) c.add("W1", -10);
    if (c.b(6) < -1 && (c.b(5) < -1 || c.b(4) < -1) && c.t <= 5 && bt == 1 && (c.f >= 7 || bf < -2)) c.add("W2", 15);
    if (c.t == 4 && c.b(5) >= -1 && c.m == c.M && c.b(4) >= 0) c.add("W3", 11);
    if (c.t == 3 && c.b(4) >= -1 && c.m == c.M && c.b(3) >= 0) c.add("W4", 10);
    if (g.pipGap - g.primeBonus > fifthOfHumanPips(g) + 25 && c.f < 13 && bt == -1 && c.t >= 7 && c.t <= 12)
        c.add("W5", -10);
    if (c.f > 12 && c.t >= 7 && c.t <= 12) c.add("W6", -1);
    if (c.t > 2 && c.t < 7 && bt >= 0 && c.m == c.M && c.b(c.t + 1) < -1 && (c.f > 6 || bf < -2)) c.add("W7", 16);
    if (c.b(c.t + 1) < -1 && c.f == 7 && c.b(7) == -2 && bt >= 0 && c.t > 2 && c.t < 7) c.add("W8", 18);
    if (c.f > 4 && c.f < 7 && bf == -2) c.add("W9", -30);
    if (c.f > 2 && c.f < 5 && bf == -2) c.add("W10", -(4 * c.f - 4));
    if (c.f < 3) c.add("W11", -4);
    if (bf == -1 && c.f > 3 && c.f < 7) c.add("W12", -3);
}

// A back checker (f >= 19) while behind: when to run it and when to hold.
void raceBehindBackChecker(DriverView& c) {
    const int bt = c.b(c.t);
    const int bf = c.b(c.f);
    const GameState& g = c.g;
    if (g.humanOff > 0 && c.f > 22 && bf == -2 && bt <= 0 && (c.b(22) == -2 || c.b(21) == -2 || c.b(20) == -2))
        c.add("W13", -10);
    if (c.t == 20 && c.b(20) == -1) return;
    if (g.pipDifference > 22 && c.b(18) < -1 && bf == -1 && c.t == 18) return;
    if (c.f == 24 && g.humanOff == 12 && c.b(23) == 3) {
        c.set("W.999", -999);
        return;
    }
    if (c.d1 + c.d2 == 11 && c.f == 24 && bf == -1 && (c.someHumanOn(1, 5) || g.humanBar > 0) && c.b(13) < 0 &&
        c.b(20) >= 0 && c.b(21) >= 0 && c.b(22) >= 0 && c.b(23) >= 0 &&
        !(g.pipGap - g.primeBonus > fifthOfHumanPips(g) + 6))
        return;
    if (g.humanOff > 5 && bf == -2) return;
    if (bf < -2) return;
    if (c.noHumanOn(9, c.f - 1)) return;
    if (c.t >= 20 && c.someHumanOn(c.t - 6, c.t - 1) && bt == -1 && bf != -2) {
        c.add("W14", 12);
        return;
    }
    bool w15;
    if (c.someComputerOn(7, c.f - 1))
        w15 = true;
    else
        w15 = bf < -1 || c.f == 24 || c.noComputerOn(c.f + 1, 24);
    if (w15) {
        c.add("W15", -28);
        if (bt <= 0 && bf == -1) c.add("W15", -15);
    }
}

}  // namespace

void applyGroupW(EvaluationContext& ctx) {
    DriverView c(ctx);
    if (c.f < 19)
        raceBehindLowPoints(c);
    else
        raceBehindBackChecker(c);
}

// --- group C: where the checker lands ---------------------------------------------------

namespace {

// C5: a builder dropped next to a single in the outfield while the human holds low points.
bool outfieldBuilderRule(const DriverView& c) {
    const int t = c.t;
    if (!(t > 8 && t < 12 && c.f > 12 && c.g.humanLowPoints > 1 && c.b(t) == 0)) return false;
    const bool timing = t == 9 || t == 11 || c.m == c.M || (t == 10 && (c.d1 * c.d2 != 3 || c.b(11) >= 0));
    const bool nextToSingle = (t == 11 && (c.b(9) == -1 || c.b(10) == -1)) ||
                              (t == 10 && (c.b(11) == -1 || c.b(9) == -1)) ||
                              (t == 9 && (c.b(10) == -1 || c.b(11) == -1));
    return timing && nextToSingle;
}

// C7: making a point, adding to one, or standing alone (possibly after a hit).
void landingRule(DriverView& c) {
    GameState& g = c.g;
    const int t = c.t;
    const int bt = c.b(t);
    if (bt == -1) {
        const int made = t < 8 ? 25 : t > 17 ? 3 : 10;
        c.add("C7", made);
        g.exposure = -made;
        return;
    }
    c.ctx.report("C7");
    if (bt < 0) {
        g.exposure = 0;
        return;
    }
    if (bt == 1) {
        applyGroupH(c.ctx);
        c.score() += 10;
        if (t > 17)
            c.score() += 24;
        else if (t >= 13)
            c.score() += 20;
        else if (t >= 7)
            c.score() += 16;
        else
            c.score() -= 5;
        if (t > 4 && t < 7) c.score() += 2;
        if (t == 7) c.score() += 14;
    }
    if (t < 8) {
        c.score() -= 19;
        g.exposure = 19;
        applyGroupT(c.ctx);
    } else if (t > 17) {
        c.score() -= 1;
        g.exposure = 1;
    } else {
        c.score() -= 3;
        g.exposure = 3;
    }
}

int humanPointsOneToFive(const DriverView& c) { return c.humanPointsOn(1, 5); }

}  // namespace

void applyGroupC(EvaluationContext& ctx) {
    DriverView c(ctx);
    GameState& g = c.g;
    const int bt = c.b(c.t);
    if (c.t == 7 && c.b(7) >= -1 && c.f > 8) c.add("C1", 1);
    if (c.f == 24 && c.t == 23 && c.b(24) == -2 && c.M == 2) c.add("C2", 2);
    if (c.t == 7 && c.b(7) < -2) c.add("C3", -2);
    if (bt < -3) {
        // C4: onto a heavy stack: C5 to C7 do not apply.
        c.add("C4", -2);
        g.exposure = 2;
    } else {
        g.humanLowPoints = humanPointsOneToFive(c);
        if (outfieldBuilderRule(c)) c.add("C5", -5);
        if ((g.dieTagOfCandidate == "w1" && c.d1 > 4 && c.d2 < 5) ||
            (g.dieTagOfCandidate == "w2" && c.d2 > 4 && c.d1 < 5))
            c.add("C6", 3);
        landingRule(c);
    }
    if (bt == 0 && c.f > 12 && g.humanLowPoints > 1 && c.t > 8 && c.t < 12) c.add("C8", -1);
    if (!c.barEntry()) {
        // C9: covering a home point while the human is on the bar.
        if (bt == -1 && c.t < 7 && g.humanBar > 0 && (c.f > 6 || c.b(c.f) < -2)) {
            c.add("C9", 10);
            g.exposure -= 10;
        }
        g.closeoutPoint = c.t;
        applyGroupY(ctx);
    }
}

// --- group H: a hit ------------------------------------------------------------------------

void applyGroupH(EvaluationContext& ctx) {
    DriverView c(ctx);
    GameState& g = c.g;
    const bool behind = c.raceBehind();
    g.homeBoardStrength = 0;
    if (behind && c.f > 18) c.add("H1", 29);
    if (c.anyPointHolds(19, 24, 1)) c.add("H2", 2);
    if (behind && c.t >= 7 && c.t <= 12) c.add("H3", 5);
    if (behind) c.add("H4", 7);
    if (behind && c.b(5) >= -1) c.add("H5", -3);
    if (behind && c.b(4) >= -1) c.add("H6", -2);
    if (g.humanFivePrime == 1) c.add("H7", 5);

    const int strength = c.pointsOn(1, 6, computerMadePoint);
    g.homeBoardStrength = strength;
    if (strength == 6) {
        c.add("H.4", 20);
        return;
    }
    if (strength == 5 && c.t < 7 && g.humanBar > 0) c.add("H8", 3);
    if (c.f < 13 && strength == 5 && c.t < 7 && g.humanHomePoints < 5 && (c.f > 6 || c.b(c.f) < -2)) c.add("H9", 19);
    if (c.M != 2 && c.M != c.m && c.t < 7 && c.b(c.f) < -1 && c.f > 6 && strength > 2 && strength + c.t > 4)
        c.add("H10", 6);
    if (c.M != c.m && c.f - c.d1 - c.d2 > 0 && strength == 5 && c.t < 7) c.add("H11", 6);
    if (strength == 5)
        c.add("H12", 12);
    else if (strength == 4)
        c.add("H12", 8);
    else if (strength == 3)
        c.add("H12", 2);
}

// --- group T: a lone checker on an empty low point ----------------------------------------

void applyGroupT(EvaluationContext& ctx) {
    DriverView c(ctx);
    const GameState& g = c.g;
    if (!(c.t <= 7 && c.b(c.t) == 0 && g.humanBar == 0)) return;
    // Safe only when nothing below it can hit it, and early in the game no single below it either.
    for (int p = 1; p < c.t; ++p) {
        if (c.b(p) > 0) return;
        if (g.humanPips >= 141 && c.b(p) == -1) return;
    }
    c.add("T.3", 22);
    if (c.m < c.M) c.add("T.3", -8);
    if (c.m == c.M) {
        c.add("T.4", -2);
        return;
    }
    const int s = c.M == 4 ? c.f : c.t + c.laterDie;
    if (s <= 24 && c.b(s) < 0 && !(c.M == 4 && c.b(s) == -1)) c.add("T.4", 5);
}

// --- group Y: closing the board ---------------------------------------------------------------

void applyGroupY(EvaluationContext& ctx) {
    DriverView c(ctx);
    GameState& g = c.g;
    if (g.computerHomePoints != 5) return;
    const int p = g.closeoutPoint;
    if (c.b(p) == -1 && p < 7 && g.humanBar > 0 && (c.f > 6 || c.b(c.f) < -2)) c.add("Y.2", 999);
    if (c.t != p) g.exposure -= 999;
}

// --- group L: the look-ahead ---------------------------------------------------------------------

namespace {

// The cost of covering t from s with a double (s keeps fewer checkers).
void doubleCoverCost(DriverView& c, int s, int r) {
    int& best = c.g.lookAheadBest;
    const int bs = c.b(s);
    if (bs == -3 && r > 1) {
        best -= 2;
        return;
    }
    if (bs >= -3) best -= 2;
    if (bs == -3 && s > 17) {
        best -= 1;
        return;
    }
    if (bs == -3 && s < 8) {
        best -= 19;
        return;
    }
    if (bs == -3) best -= 3;
    if (bs == -2 && s < 7) best -= 2;
    if (bs == -2 && s > 17) return;
    if (bs == -2 && s < 8) {
        best += 21;
        return;
    }
    if (bs == -2) best += 5;
    if (bs < -4) best += 2;
}

// The human on the bar, and covering t closes the board.
void closedBoardCoverCheck(DriverView& c, int s) {
    const GameState& g = c.g;
    if (!(g.humanBar > 0 && c.t < 7 && (c.f > 6 || c.b(c.f) < -2) && (s > 6 || c.b(s) < -2) && c.b(s) < 0)) return;
    for (int p = 1; p <= 6; ++p)
        if (p != c.t && c.b(p) >= -1) return;
    c.g.lookAheadBest = 999;
    c.ctx.report("L.closed");
}

// Covering the landed checker with the other die from s = t + e.
void coverStep(DriverView& c) {
    GameState& g = c.g;
    const int bt = c.b(c.t);
    if (bt < 0) return;
    if (c.t < 8 && bt == 0 && g.humanBar == 0 && !c.humanBelow(c.t)) return;
    const int s = c.t + c.laterDie;
    if (!(s < 25 && c.b(s) < 0)) return;
    const int bs = c.b(s);
    int& best = g.lookAheadBest;
    if (c.d1 == c.d2) {
        if (bs == -1) return;
        doubleCoverCost(c, s, c.M - c.m);
    } else {
        closedBoardCoverCheck(c, s);
        if (bs == -1) {
            best += s < 8 ? 19 : s > 17 ? 1 : 3;
        } else if (bs == -2 && s > 17) {
            best -= 1;
        } else if (bs == -2 && s < 8) {
            best -= 21;
        } else {
            if (s > 7 && bs == -2 && c.b(s - 6) > 0 && s >= 8 && s <= 11) best -= 4;
            if (s == 8 && bs == -2)
                best -= 8;  // and straight to the closing steps
            else if (bs == -2)
                best -= 5;
            else if (bs < -4)
                best += 2;
        }
    }
    if (s > 17) best += 1;
    if (s > 7 && c.t < 8) best += 1;
    best = std::max(g.exposure + best + 2, c.score());
}

// One more step of the same checker to p (p > 0, p not blocked). Amounts that
// also carry to the next step go to continuationScore as well.
void continuationStep(DriverView& c, int p) {
    GameState& g = c.g;
    int& score = c.score();
    auto carried = [&](int amount) {
        score += amount;
        g.continuationScore += amount;
    };
    const int bp = c.b(p);
    if (bp == 1) {
        applyGroupH(c.ctx);
        carried(10);
    }
    if (p == 7 && bp == 1) carried(13);
    if (p == 5 && bp == 1) carried(11);
    if (p == 4 && bp == 1) carried(11);
    if (!c.raceBehind() && bp == 1 && c.anyPointHolds(1, 6, -1)) carried(-10);
    if (bp == 1 && c.M == 4 && c.m < c.M && c.b(c.t) < 0) carried(-14);
    if (bp == -1 && p == 1 && c.d1 * c.d2 == 25 && c.M == 4 && c.m < c.M && c.b(6) < -2) carried(-25);
    if (bp == 1) {
        if (p > 17)
            carried(24);
        else if (p >= 13)
            carried(20);
        else if (p >= 7)
            carried(16);
        else
            carried(-6);
    }
    if (p > 4 && p < 7 && bp == 1) carried(2);
    if (!c.barEntry()) {
        if (c.b(c.f) == -1 && c.b(c.t) == 0 && bp < -1) score -= 1;
        if (c.f < 7 && p < 7 && c.b(c.f) < -2 && bp < -1) score -= 1;
    }
    if (bp < -3) {
        score -= 2;
    } else if (bp >= 0 && p <= 7) {
        score -= 19;
    } else if (bp >= 0 && p >= 18) {
        score -= 1;
    } else if (bp >= 0) {
        score -= 3;
    } else {
        if (!c.barEntry()) {
            g.closeoutPoint = p;
            applyGroupY(c.ctx);
        }
        if (bp == -1 && g.humanBar == 0) {
            if (p == 1)
                score -= 20;
            else if (p == 2 && c.b(1) < 1)
                score -= 18;
            else if (p == 3 && c.b(1) < 1 && c.b(2) < 1)
                score -= 14;
            else if (p == 4 && c.b(1) < 1 && c.b(2) < 1 && c.b(3) < 1)
                score -= 12;
        }
        if (!c.barEntry() && bp == -1 && p < 7 && g.humanBar > 0 && (c.f > 6 || c.b(c.f) < -2)) score += 10;
        if (bp == -1) score += p < 8 ? 25 : p > 18 ? 3 : p == 18 ? 6 : 10;
    }
    score += g.exposure;
    if (score > g.lookAheadBest) g.lookAheadBest = score;
}

// The checker reaches p <= 0: it can bear off if all are home and none stands above it.
void bearOffStep(DriverView& c, int p) {
    GameState& g = c.g;
    g.homeCount = homeCountFor(g, c.f);
    if (g.homeCount <= 14) return;
    bool clear = true;
    if (p != 0) {
        for (int q = std::max(1, p + c.laterDie + 1); q <= 6; ++q)
            if (c.f <= 6 ? c.b(q) < -1 : c.b(q) < 0) clear = false;
    }
    if (!clear) return;
    c.score() += g.exposure + 1;
    g.lookAheadBest = std::max(g.lookAheadBest, c.score());
}

}  // namespace

void applyLookAhead(EvaluationContext& ctx) {
    DriverView c(ctx);
    GameState& g = c.g;
    if (c.m >= c.M) return;
    g.lookAheadBest = c.score();
    g.continuationScore = c.score();
    const int r = c.M - c.m;
    coverStep(c);
    for (int k = 1; k <= r; ++k) {
        c.score() = g.continuationScore;
        const int p = c.t - k * c.laterDie;
        if (p > 0 && c.b(p) > 1) break;
        if (p <= 0) {
            bearOffStep(c, p);
            break;
        }
        continuationStep(c, p);
    }
    c.score() = g.lookAheadBest;
}

}  // namespace vemo
