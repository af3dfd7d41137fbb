// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's rule groups for positions with contact, and the look-ahead over
// the dice still to play. Computer checkers are negative on the board; the
// computer's home board is points 1..6, the human's 19..24.
#include <algorithm>

#include "ai/driver_rules.h"

namespace vemo {

namespace {

using rules::in;

// The contact groups read the candidate in the tables' own letters: f, t, b(),
// d1, d2, m, M and e (laterDie).
class ContactRules : DriverView {
public:
    using DriverView::DriverView;

    void groupM();
    void groupP();
    void ruleP20();
    void groupX();
    void groupW();
    void groupC();
    void groupH();
    void groupT();
    void groupY();
    void lookAhead();

private:
    void raceBehindLowPoints();
    void raceBehindBackChecker();
    bool outfieldBuilderRule() const;
    void landingRule();
    int humanPointsOneToFive() const;
    void doubleCoverCost(int s, int r);
    void closedBoardCoverCheck(int s);
    void coverStep();
    void continuationStep(int p);
    void bearOffStep(int p);
};

}  // namespace

// --- group M ---------------------------------------------------------------------

void ContactRules::groupM() {
    // M1: a spare from the midpoint to an empty outfield point no human checker sits just below
    if (f == 13 && b(13) < -2 && t >= 9 && b(t) == 0 && m == M && noHumanOn(t - 6, t - 1)) add("M1", 3);
}

// --- group P -----------------------------------------------------------------------

void ContactRules::groupP() {
    const int bf = b(f);
    const bool behind = raceBehind();

    // P1: the race-behind rules
    if ((g.humanOff == 12 && b(23) == 3 && f == 24) || (behind && g.humanOff < 9)) {
        ctx.report("P1");
        groupW();
    }
    // P2: a spare from a deep stack
    if (bf < -4) {
        add("P2", 2);
        return;
    }
    // P3: clearing a point of two
    groupX();
    // P4
    if (bf == -2 && f < 8) add("P4", -20);
    // P5: a double keeps moving from the same point
    if (M == 4 && g.previousFromPoint == f) add("P5", 3);
    // P6
    if (g.computerSixPrime == 1 && M == m && bf != -2) add("P6", 10);
    // P7
    if (g.homeBoardStrength == 5 && b(6) < -1 && f < 7 && bf == -1 && g.humanHomePoints < 5 && g.humanBar > 0 &&
        g.computerOutside > 0)
        add("P7", -36);
    // P8
    if (g.homeBoardStrength == 5 && b(6) < -1 && f < 7 && bf < -2 && t == 1 && b(1) < -1 && g.humanBar > 0)
        add("P8", -15);
    // P9
    if (t != 30 && g.homeBoardStrength == 5 && b(6) < -1 && t < 7 && b(t) == 0 && g.humanHomePoints < 5 &&
        g.humanBar > 0 && g.computerOutside > 0 && (f > 6 || bf < -2))
        add("P9", 15);
    // P10
    if (t != 30 && M == 4 && d1 > 4 && m < M && t < 6 && bf >= -1 && b(t) == 0 &&
        (g.humanBar > 0 || (t > 1 && humanBelow(t))))
        add("P10", -12);
    // P11
    if (!behind && f - t <= 5 && in(f, 20, 22) && g.humanFivePrime == 1 && g.humanBar > 0) add("P11", 20);
    // P12
    if (g.humanBar > 0 && m == M && f < 7 && bf == -2 && g.computerOutside > 0) add("P12", -20);
    // P13: breaking a point of two
    if (bf == -2) {
        add("P13", -5);
        return;
    }
    // P14..P16: moving a single
    if (bf == -1 && f > 17) add("P14", -2);
    if (bf == -1 && f < 8) add("P15", 16);
    if (bf == -1) add("P16", 3);
    // P17
    if (d1 == 1 && M == 4 && f == 6 && b(6) < -3 && b(5) >= -1 && m < M) add("P17", 15);
    // P18
    if (d1 == 1 && M == 4 && f == 8 && (b(8) < -3 || (b(8) < -2 && b(4) < 1 && b(3) < 1 && b(2) < 1)) && b(7) >= -1 &&
        (m == 1 || (m < M && b(5) < -1)))
        add("P18", 15);
    // P19
    if (t == 30 && bf == -3 && m < M) add("P19", -20);
}

void ContactRules::ruleP20() {
    // P20: breaking an anchor in the human's home board
    if (f > 19 && f < 24 && b(f) == -2) add("P20", -2);
}

// --- group X: clearing a point of two -------------------------------------------------

void ContactRules::groupX() {
    if (b(f) != -2) return;
    if (M == 2) {
        // The partner checker must be able to follow with the other die onto safety.
        int partner = 0;
        for (int j = 1; j <= g.candidateCount && partner == 0; ++j)
            if (j != g.candidateIndex && g.candidates[j].compare(0, 2, g.fromText) == 0) partner = j;
        if (partner == 0) return;
        const int partnerTo = candidateToPoint(g.candidates[partner]);
        if (partnerTo != 30 && b(partnerTo) >= 0) return;
    }
    if (M == 4 && m == 4) return;
    if (t != 30 && b(t) >= 0) return;
    if (f < 8)
        add("X.5", 2 * f + 5);
    else if (f < 18)
        add("X.5", 3);
}

// --- group W: behind in the race ----------------------------------------------------------

void ContactRules::raceBehindLowPoints() {
    const int bt = b(t);
    const int bf = b(f);
    if (t < 7 && bt == 0 && m == M && anyPointHolds(1, 6, -1)) add("W1", -10);
    if (b(6) < -1 && (b(5) < -1 || b(4) < -1) && t <= 5 && bt == 1 && (f >= 7 || bf < -2)) add("W2", 15);
    if (t == 4 && b(5) >= -1 && m == M && b(4) >= 0) add("W3", 11);
    if (t == 3 && b(4) >= -1 && m == M && b(3) >= 0) add("W4", 10);
    if (g.pipGap - g.primeBonus > fifthOfHumanPips(g) + 25 && f < 13 && bt == -1 && in(t, 7, 12)) add("W5", -10);
    if (f > 12 && in(t, 7, 12)) add("W6", -1);
    if (t > 2 && t < 7 && bt >= 0 && m == M && b(t + 1) < -1 && (f > 6 || bf < -2)) add("W7", 16);
    if (b(t + 1) < -1 && f == 7 && b(7) == -2 && bt >= 0 && t > 2 && t < 7) add("W8", 18);
    if (f > 4 && f < 7 && bf == -2) add("W9", -30);
    if (f > 2 && f < 5 && bf == -2) add("W10", -(4 * f - 4));
    if (f < 3) add("W11", -4);
    if (bf == -1 && f > 3 && f < 7) add("W12", -3);
}

// A back checker (f >= 19) while behind: when to run it and when to hold.
void ContactRules::raceBehindBackChecker() {
    const int bt = b(t);
    const int bf = b(f);
    if (g.humanOff > 0 && f > 22 && bf == -2 && bt <= 0 && (b(22) == -2 || b(21) == -2 || b(20) == -2))
        add("W13", -10);
    if (t == 20 && b(20) == -1) return;
    if (g.pipDifference > 22 && b(18) < -1 && bf == -1 && t == 18) return;
    if (f == 24 && g.humanOff == 12 && b(23) == 3) {
        set("W.999", -999);
        return;
    }
    if (d1 + d2 == 11 && f == 24 && bf == -1 && (someHumanOn(1, 5) || g.humanBar > 0) && b(13) < 0 && b(20) >= 0 &&
        b(21) >= 0 && b(22) >= 0 && b(23) >= 0 && !(g.pipGap - g.primeBonus > fifthOfHumanPips(g) + 6))
        return;
    if (g.humanOff > 5 && bf == -2) return;
    if (bf < -2) return;
    if (noHumanOn(9, f - 1)) return;
    if (t >= 20 && someHumanOn(t - 6, t - 1) && bt == -1 && bf != -2) {
        add("W14", 12);
        return;
    }
    bool w15;
    if (someComputerOn(7, f - 1))
        w15 = true;
    else
        w15 = bf < -1 || f == 24 || noComputerOn(f + 1, 24);
    if (w15) {
        add("W15", -28);
        if (bt <= 0 && bf == -1) add("W15", -15);
    }
}

void ContactRules::groupW() {
    if (f < 19)
        raceBehindLowPoints();
    else
        raceBehindBackChecker();
}

// --- group C: where the checker lands ---------------------------------------------------

// C5: a builder dropped next to a single in the outfield while the human holds low points.
bool ContactRules::outfieldBuilderRule() const {
    if (!(t > 8 && t < 12 && f > 12 && g.humanLowPoints > 1 && b(t) == 0)) return false;
    const bool timing = t == 9 || t == 11 || m == M || (t == 10 && (d1 * d2 != 3 || b(11) >= 0));
    const bool nextToSingle = (t == 11 && (b(9) == -1 || b(10) == -1)) || (t == 10 && (b(11) == -1 || b(9) == -1)) ||
                              (t == 9 && (b(10) == -1 || b(11) == -1));
    return timing && nextToSingle;
}

// C7: making a point, adding to one, or standing alone (possibly after a hit).
void ContactRules::landingRule() {
    const int bt = b(t);
    if (bt == -1) {
        const int made = t < 8 ? 25 : t > 17 ? 3 : 10;
        add("C7", made);
        g.exposure = -made;
        return;
    }
    ctx.report("C7");
    if (bt < 0) {
        g.exposure = 0;
        return;
    }
    if (bt == 1) {
        groupH();
        score() += 10;
        if (t > 17)
            score() += 24;
        else if (t >= 13)
            score() += 20;
        else if (t >= 7)
            score() += 16;
        else
            score() -= 5;
        if (t > 4 && t < 7) score() += 2;
        if (t == 7) score() += 14;
    }
    if (t < 8) {
        score() -= 19;
        g.exposure = 19;
        groupT();
    } else if (t > 17) {
        score() -= 1;
        g.exposure = 1;
    } else {
        score() -= 3;
        g.exposure = 3;
    }
}

int ContactRules::humanPointsOneToFive() const { return humanPointsOn(1, 5); }

void ContactRules::groupC() {
    const int bt = b(t);
    if (t == 7 && b(7) >= -1 && f > 8) add("C1", 1);
    if (f == 24 && t == 23 && b(24) == -2 && M == 2) add("C2", 2);
    if (t == 7 && b(7) < -2) add("C3", -2);
    if (bt < -3) {
        // C4: onto a heavy stack: C5 to C7 do not apply.
        add("C4", -2);
        g.exposure = 2;
    } else {
        g.humanLowPoints = humanPointsOneToFive();
        if (outfieldBuilderRule()) add("C5", -5);
        if ((g.dieTagOfCandidate == DieTag::First && d1 > 4 && d2 < 5) ||
            (g.dieTagOfCandidate == DieTag::Second && d2 > 4 && d1 < 5))
            add("C6", 3);
        landingRule();
    }
    if (bt == 0 && f > 12 && g.humanLowPoints > 1 && t > 8 && t < 12) add("C8", -1);
    if (!barEntry()) {
        // C9: covering a home point while the human is on the bar.
        if (bt == -1 && t < 7 && g.humanBar > 0 && (f > 6 || b(f) < -2)) {
            add("C9", 10);
            g.exposure -= 10;
        }
        g.closeoutPoint = t;
        groupY();
    }
}

// --- group H: a hit ------------------------------------------------------------------------

void ContactRules::groupH() {
    const bool behind = raceBehind();
    g.homeBoardStrength = 0;
    if (behind && f > 18) add("H1", 29);
    if (anyPointHolds(19, 24, 1)) add("H2", 2);
    if (behind && in(t, 7, 12)) add("H3", 5);
    if (behind) add("H4", 7);
    if (behind && b(5) >= -1) add("H5", -3);
    if (behind && b(4) >= -1) add("H6", -2);
    if (g.humanFivePrime == 1) add("H7", 5);

    const int strength = pointsOn(1, 6, computerMadePoint);
    g.homeBoardStrength = strength;
    if (strength == 6) {
        add("H.4", 20);
        return;
    }
    if (strength == 5 && t < 7 && g.humanBar > 0) add("H8", 3);
    if (f < 13 && strength == 5 && t < 7 && g.humanHomePoints < 5 && (f > 6 || b(f) < -2)) add("H9", 19);
    if (M != 2 && M != m && t < 7 && b(f) < -1 && f > 6 && strength > 2 && strength + t > 4) add("H10", 6);
    if (M != m && f - d1 - d2 > 0 && strength == 5 && t < 7) add("H11", 6);
    if (strength == 5)
        add("H12", 12);
    else if (strength == 4)
        add("H12", 8);
    else if (strength == 3)
        add("H12", 2);
}

// --- group T: a lone checker on an empty low point ----------------------------------------

void ContactRules::groupT() {
    if (!(t <= 7 && b(t) == 0 && g.humanBar == 0)) return;
    // Safe only when nothing below it can hit it, and early in the game no single below it either.
    for (int p = 1; p < t; ++p) {
        if (b(p) > 0) return;
        if (g.humanPips >= 141 && b(p) == -1) return;
    }
    add("T.3", 22);
    if (m < M) add("T.3", -8);
    if (m == M) {
        add("T.4", -2);
        return;
    }
    const int s = M == 4 ? f : t + laterDie;
    if (s <= 24 && b(s) < 0 && !(M == 4 && b(s) == -1)) add("T.4", 5);
}

// --- group Y: closing the board ---------------------------------------------------------------

void ContactRules::groupY() {
    if (g.computerHomePoints != 5) return;
    const int p = g.closeoutPoint;
    if (b(p) == -1 && p < 7 && g.humanBar > 0 && (f > 6 || b(f) < -2)) add("Y.2", 999);
    if (t != p) g.exposure -= 999;
}

// --- group L: the look-ahead ---------------------------------------------------------------------

// The cost of covering t from s with a double (s keeps fewer checkers).
void ContactRules::doubleCoverCost(int s, int r) {
    int& best = g.lookAheadBest;
    const int bs = b(s);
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
void ContactRules::closedBoardCoverCheck(int s) {
    if (!(g.humanBar > 0 && t < 7 && (f > 6 || b(f) < -2) && (s > 6 || b(s) < -2) && b(s) < 0)) return;
    for (int p = 1; p <= 6; ++p)
        if (p != t && b(p) >= -1) return;
    g.lookAheadBest = 999;
    ctx.report("L.closed");
}

// Covering the landed checker with the other die from s = t + e.
void ContactRules::coverStep() {
    const int bt = b(t);
    if (bt < 0) return;
    if (t < 8 && bt == 0 && g.humanBar == 0 && !humanBelow(t)) return;
    const int s = t + laterDie;
    if (!(s < 25 && b(s) < 0)) return;
    const int bs = b(s);
    int& best = g.lookAheadBest;
    if (d1 == d2) {
        if (bs == -1) return;
        doubleCoverCost(s, M - m);
    } else {
        closedBoardCoverCheck(s);
        if (bs == -1) {
            best += s < 8 ? 19 : s > 17 ? 1 : 3;
        } else if (bs == -2 && s > 17) {
            best -= 1;
        } else if (bs == -2 && s < 8) {
            best -= 21;
        } else {
            if (s > 7 && bs == -2 && b(s - 6) > 0 && in(s, 8, 11)) best -= 4;
            if (s == 8 && bs == -2)
                best -= 8;  // and straight to the closing steps
            else if (bs == -2)
                best -= 5;
            else if (bs < -4)
                best += 2;
        }
    }
    if (s > 17) best += 1;
    if (s > 7 && t < 8) best += 1;
    best = std::max(g.exposure + best + 2, score());
}

// One more step of the same checker to p (p > 0, p not blocked). Amounts that
// also carry to the next step go to continuationScore as well.
void ContactRules::continuationStep(int p) {
    auto carried = [&](int amount) {
        score() += amount;
        g.continuationScore += amount;
    };
    const int bp = b(p);
    if (bp == 1) {
        groupH();
        carried(10);
    }
    if (p == 7 && bp == 1) carried(13);
    if (p == 5 && bp == 1) carried(11);
    if (p == 4 && bp == 1) carried(11);
    if (!raceBehind() && bp == 1 && anyPointHolds(1, 6, -1)) carried(-10);
    if (bp == 1 && M == 4 && m < M && b(t) < 0) carried(-14);
    if (bp == -1 && p == 1 && d1 * d2 == 25 && M == 4 && m < M && b(6) < -2) carried(-25);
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
    if (!barEntry()) {
        if (b(f) == -1 && b(t) == 0 && bp < -1) score() -= 1;
        if (f < 7 && p < 7 && b(f) < -2 && bp < -1) score() -= 1;
    }
    if (bp < -3) {
        score() -= 2;
    } else if (bp >= 0 && p <= 7) {
        score() -= 19;
    } else if (bp >= 0 && p >= 18) {
        score() -= 1;
    } else if (bp >= 0) {
        score() -= 3;
    } else {
        if (!barEntry()) {
            g.closeoutPoint = p;
            groupY();
        }
        if (bp == -1 && g.humanBar == 0) {
            if (p == 1)
                score() -= 20;
            else if (p == 2 && b(1) < 1)
                score() -= 18;
            else if (p == 3 && b(1) < 1 && b(2) < 1)
                score() -= 14;
            else if (p == 4 && b(1) < 1 && b(2) < 1 && b(3) < 1)
                score() -= 12;
        }
        if (!barEntry() && bp == -1 && p < 7 && g.humanBar > 0 && (f > 6 || b(f) < -2)) score() += 10;
        if (bp == -1) score() += p < 8 ? 25 : p > 18 ? 3 : p == 18 ? 6 : 10;
    }
    score() += g.exposure;
    if (score() > g.lookAheadBest) g.lookAheadBest = score();
}

// The checker reaches p <= 0: it can bear off if all are home and none stands above it.
void ContactRules::bearOffStep(int p) {
    g.homeCount = homeCountFor(g, f);
    if (g.homeCount <= 14) return;
    bool clear = true;
    if (p != 0) {
        for (int q = std::max(1, p + laterDie + 1); q <= 6; ++q)
            if (f <= 6 ? b(q) < -1 : b(q) < 0) clear = false;
    }
    if (!clear) return;
    score() += g.exposure + 1;
    g.lookAheadBest = std::max(g.lookAheadBest, score());
}

void ContactRules::lookAhead() {
    if (m >= M) return;
    g.lookAheadBest = score();
    g.continuationScore = score();
    const int r = M - m;
    coverStep();
    for (int k = 1; k <= r; ++k) {
        score() = g.continuationScore;
        const int p = t - k * laterDie;
        if (p > 0 && b(p) > 1) break;
        if (p <= 0) {
            bearOffStep(p);
            break;
        }
        continuationStep(p);
    }
    score() = g.lookAheadBest;
}

// --- the groups as the driver calls them ----------------------------------------

void applyGroupM(EvaluationContext& ctx) { ContactRules(ctx).groupM(); }
void applyGroupP(EvaluationContext& ctx) { ContactRules(ctx).groupP(); }
void applyRuleP20(EvaluationContext& ctx) { ContactRules(ctx).ruleP20(); }
void applyGroupX(EvaluationContext& ctx) { ContactRules(ctx).groupX(); }
void applyGroupW(EvaluationContext& ctx) { ContactRules(ctx).groupW(); }
void applyGroupC(EvaluationContext& ctx) { ContactRules(ctx).groupC(); }
void applyGroupH(EvaluationContext& ctx) { ContactRules(ctx).groupH(); }
void applyGroupT(EvaluationContext& ctx) { ContactRules(ctx).groupT(); }
void applyGroupY(EvaluationContext& ctx) { ContactRules(ctx).groupY(); }
void applyLookAhead(EvaluationContext& ctx) { ContactRules(ctx).lookAhead(); }

}  // namespace vemo
