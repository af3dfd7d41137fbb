// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's rule groups for the race, for entering from the bar and for
// bearing off in contact. The computer enters on 19..24 (die d on 25 - d) and
// bears off below point 1.
#include "ai/driver_rules.h"

namespace vemo {

// --- group R: the race ----------------------------------------------------------------------

namespace {

// A checker still outside the home board (f > 6).
void raceOutsideChecker(DriverView& c) {
    const GameState& g = c.g;
    const int f = c.f, t = c.t;
    if (f > 18 && g.humanOff <= 10) c.set("R1", 18);
    if (t == 6) c.set("R2", 20);
    if (c.M == 2 && c.m < c.M && c.d1 + c.d2 + 6 == f) {
        c.set("R3", 19);
        return;
    }
    if (c.M == 4 && c.m < c.M && c.d1 * (5 - c.m) + 6 == f) {
        c.set("R4", 19);
        return;
    }
    if (f > 18 && g.humanOff > 10) c.set("R5", 21);
    if (f > 12 && f < 19) c.set("R6", 6);
    if (t == 18 || t == 12) c.add("R7", 5);
    if ((f > 18 && t == 17) || (f > 12 && t == 11) || (f > 6 && t == 5)) c.add("R8", 4);
    if ((f > 18 && t == 16) || (f > 12 && t == 10) || (f > 6 && t == 4)) c.add("R9", 3);
    if ((f > 18 && t == 15) || (f > 12 && t == 9) || (f > 6 && t == 3)) c.add("R10", 2);
    if ((f > 18 && t == 14) || (f > 12 && t == 8) || (f > 6 && t == 2)) c.add("R11", 1);
    if (t < 7 && c.b(t) == 0 && g.humanOff < 7) c.add("R12", 2);
    if (c.d1 == c.d2 || t > 6) return;
    if (computerCheckersOn(c.g.board, 7, 24) >= 2) return;
    // The last checker comes home: the die left over should bear a checker off.
    c.set("R.last", 10);
    const int bo = c.b(c.laterDie);
    if (bo < 0 || c.laterDie == t) c.set("R.last", 20);
    if (bo < -3)
        c.add("R.last", 9);
    else if (bo == -3)
        c.add("R.last", 6);
    else if (bo == -2)
        c.add("R.last", 3);
    const int bt = c.b(t);
    c.add("R.last", bt >= -5 ? bt : -6);
}

// A move inside the home board (f <= 6) that does not bear off.
void raceHomeMove(DriverView& c) {
    const GameState& g = c.g;
    const int f = c.f, t = c.t, m = c.m, M = c.M;
    if (M - m > 0 && c.d1 + c.d2 == f) {
        c.set("R.home", -1);
        return;
    }
    if (M - m > 1 && 3 * c.d1 == f) {
        c.set("R.home", -2);
        return;
    }
    if (M - m == 3 && 4 * c.d1 == f) {
        c.set("R.home", -3);
        return;
    }
    const bool last = m == M && g.computerOff > 12 && c.b(6) == -1;
    if (last && ((f == 3 && t == 2 && c.b(3) == -1) || (f == 3 && t == 1 && c.b(3) == -1) ||
                 (f == 2 && t == 1 && c.b(2) == -1) || (f == 4 && t == 1 && c.b(4) == -1) ||
                 (f == 5 && t == 1 && c.b(5) == -1))) {
        c.set("R.home", -999);
        return;
    }
    if (m < M && g.computerOff > 12 && c.b(6) == -1 && c.b(3) == -1 && f == 3 && t == 2 && (c.d1 == 4 || c.d2 == 4)) {
        c.set("R.home", -999);
        return;
    }
    if (t == 2 && g.candidateCount == 2 && f == 6 && c.b(6) == -1 && c.b(5) == -1 && c.b(4) == 0 && c.b(1) < 0 &&
        m == M)
        c.add("R.home", 15);
    if (!(g.humanOff <= 10 || g.humanOff <= g.computerOff)) {
        // The human is far ahead in bearing off: clear from the top.
        c.set("R.home", f - 17);
        return;
    }
    const int bf = c.b(f), bt = c.b(t);
    if (g.homeCount == 15 && bf < -5 && m == M) c.add("R.home", 15);
    if (g.homeCount == 15 && bf < -5 && m < M) c.add("R.home", 7);
    if (g.homeCount == 15 && bf == -5 && m == M) c.add("R.home", 5);
    if (bt == 0 && bf < -1)
        c.set("R.home", -15);
    else if (bt == 0 && bf == -1)
        c.add("R.home", -20);
    else if (bt < 0 && bf == -1)
        c.set("R.home", -40);
    else if (bt - bf == 1)
        c.set("R.home", -30);
    else if (bf < bt)
        c.set("R.home", -25);
    else
        c.set("R.home", -35);
    c.score() -= t;
    if (bf >= -2) c.score() -= 2;
    if (bf < -4 && bt < 0 && f > 4) c.score() += 10;
    if (bt == 0 && f > 4 && bf < -4) c.score() += 5;
}

}  // namespace

void applyGroupR(EvaluationContext& ctx) {
    DriverView c(ctx);
    if (c.t == 30) {
        c.set("R.off", 60);
        return;
    }
    if (c.f > 6)
        raceOutsideChecker(c);
    else
        raceHomeMove(c);
}

// --- group E: entering from the bar ---------------------------------------------------------

void applyGroupE(EvaluationContext& ctx) {
    DriverView c(ctx);
    GameState& g = c.g;
    const int t = c.t, d1 = c.d1, d2 = c.d2, m = c.m, M = c.M;
    const int bt = c.b(t);
    const bool behind = c.raceBehind();
    g.barEntryCount += 1;
    if (c.b(t - 1) > 1) c.add("E1", 3);
    if (t == 20 && c.b(20) == 0 &&
        ((g.humanHomePoints > 1 && g.humanOccupied13to18 > 1) || g.humanOccupied13to18 > 2))
        c.add("E2", -8);
    if (t == 24 && c.b(24) < 0) c.add("E3", c.b(24));
    if (t == 23 && c.b(23) == -1 && c.b(21) == 0 && m < M && d1 + d2 == 6 && g.humanPips > 140) c.add("E4", -4);
    if (behind && t == 24 && c.b(24) < -1) c.add("E5", -5);
    // The human's home board 20..24 empty of computer checkers, 15..19 all human.
    const bool humanWall = c.noComputerOn(20, 24) && c.allOn(15, 19, humanChecker);
    if (humanWall && t > 19 && t < 22) c.add("E6", -9);
    if (!behind && t == 20 && c.b(20) >= -1) c.add("E7", 1);
    if (g.computerBar == 1 && m == 1 && c.b(5) == -1 && c.b(6) < -2 && c.b(5 + d1) < 0 && t == 25 - d2 &&
        g.humanRearmost < 3 && g.computerPips > 150 && g.pipDifference > 16)
        c.add("E8", 40);
    if (g.computerBar == 1 && m == 1 && c.b(5) == -1 && c.b(6) < -2 && c.b(5 + d2) < 0 && t == 25 - d1 &&
        g.humanRearmost < 3 && g.computerPips > 150 && g.pipDifference > 16)
        c.add("E9", 40);
    if (g.computerBar == 1 && d2 < d1 && t == 25 - d2 && g.pipDifference > 16) c.add("E10", 1);
    if (g.computerBar == 1 && d1 < d2 && t == 25 - d1 && g.pipDifference > 16) c.add("E11", 1);
    if (g.computerBar == 1 && d2 < d1 && t == 25 - d2 && bt >= -1 && g.pipDifference > 41) c.add("E12", 4);
    if (g.computerBar == 1 && d1 < d2 && t == 25 - d1 && bt >= -1 && g.pipDifference > 41) c.add("E13", 4);
    if (t == 20 && c.b(20) == -1 && g.computerBar > 0 && g.humanPips > 130) c.add("E14", 4);
    if (t == 24 && c.b(24) < -1 && g.computerBar > 0) c.add("E15", -5);
    if (d2 <= 4 && g.computerBar == 1 && m == 1 && g.pipDifference < 40 && t == 25 - d1 && bt == 0 && c.b(20) == -1 &&
        c.b(20 + d2) < 0 && g.computerPips > 120)
        c.add("E16", 5);
    if (d1 <= 4 && g.computerBar == 1 && m == 1 && g.pipDifference < 40 && t == 25 - d2 && bt == 0 && c.b(20) == -1 &&
        c.b(20 + d1) < 0 && g.computerPips > 120)
        c.add("E17", 5);
    if (t >= 7 && g.computerBar == 1 && t < 24 && c.b(t - 6) == 0 && g.computerPips > 110) c.add("E18", 1);
    // E19: a human single that another computer checker can hit with the other die.
    for (int a = 23; a >= 4; --a) {
        if (c.b(a) == 1 && a + c.laterDie < 25 && c.b(a + c.laterDie) < 0) {
            int amount = a + 17;
            if (a < 7) amount -= 18;
            if (behind) amount += 3;
            c.add("E19", amount);
            break;
        }
    }
}

// --- group F: entering from the bar, continued ------------------------------------------------

void applyGroupF(EvaluationContext& ctx) {
    DriverView c(ctx);
    GameState& g = c.g;
    const int t = c.t, d1 = c.d1, d2 = c.d2;
    const int bt = c.b(t);
    const bool behind = c.raceBehind();
    if (g.humanSixPrime == 1 && bt == 1) c.add("F1", -999);
    if (!behind) {
        // F2: the first computer single that the other die can cover or move to safety.
        for (int s = 1; s <= 18; ++s) {
            if (c.b(s) != -1) continue;
            const int join = c.b(s + c.laterDie);
            if (join < 0 && (s + c.laterDie > 6 || join == -1 || join < -2)) {
                c.add("F2", 10);
                break;
            }
            if (s > 1 && s - c.laterDie > 0 && c.b(s - c.laterDie) < 0) {
                c.add("F2", 5);
                break;
            }
        }
    }
    if (bt == -1 && (t < 24 || g.computerPips < 165)) c.add("F3", 4);
    if (bt <= 0 && t < 24 && g.computerPips > 165 && c.b(6) < -3 && c.b(5) == 1 && (d1 == 1 || d2 == 1))
        c.add("F4", 4);
    if (g.computerHomePoints > 5 && c.b(25 - d1 - d2) > 1) {
        // F5: with the board closed and the other entry blocked, the other die must still play.
        const int s = t == 25 - d2 ? d1 : d2;
        bool playable = false;
        for (int i = 2; i <= 24 && !playable; ++i)
            playable = (i < 7 && c.b(i) < -2 && i - s > 0) || (i > 6 && c.b(i) < 0 && c.b(i - s) < 2);
        if (!playable) c.add("F5", -13);
    }
    if (behind && bt == -1) c.add("F6", 8);
    if (behind && t > 21) c.add("F7", 2 * t - 39);
    if (c.m < c.M && bt == 0 && c.M == 2 && t + c.laterDie <= 24 && c.b(t + c.laterDie) < 0) {
        c.add("F8", 11);
        if (behind && g.humanPips <= 140) c.add("F8", -6);
    }
}

// --- group B: bearing-off shortcut and home safety check --------------------------------------

namespace {

// f is the highest home point holding computer checkers.
bool highestHomePoint(const DriverView& c) {
    switch (c.f) {
    case 6: return true;
    case 5: return c.b(6) >= 0;
    case 4: return c.b(6) >= 0 && c.b(5) >= 0;
    case 3: return c.b(6) >= 0 && c.b(5) >= 0 && c.b(4) >= 0;
    case 2: return c.b(6) >= 0 && c.b(5) >= 0 && c.b(4) >= 0 && c.b(3) >= 0;
    default: return false;
    }
}

}  // namespace

void applyGroupB(EvaluationContext& ctx) {
    DriverView c(ctx);
    const int bf = c.b(c.f);
    if (c.t == 30 && bf != -1 && highestHomePoint(c)) {
        c.set("B.1", 60);
        return;
    }
    // Safety check: all checkers home, a stack of three or more left; can the other
    // die be played without breaking a point?
    if (!(c.d1 != c.d2 && bf < -2 && c.noComputerOn(7, 24))) return;
    bool mark = false;
    for (int q = 6; q >= 1; --q) {
        if (c.b(q) >= 0) continue;
        if (q - c.laterDie > 0) {
            if (c.b(q - c.laterDie) > 1) continue;
            if (c.b(q - c.laterDie) >= 0) {
                mark = true;
                continue;
            }
        } else if (q != c.laterDie && mark) {
            continue;
        }
        mark = true;
        if (q == c.t || (q == c.f && c.b(q) < -3) || (q != c.f && c.b(q) < -2)) return;
    }
    c.add("B.2", -20);
}

// --- group O: bearing off in contact ---------------------------------------------------------------

void applyGroupO(EvaluationContext& ctx) {
    DriverView c(ctx);
    const int bf = c.b(c.f);
    if (c.f > 4) c.add("O1", 1);
    if (c.g.humanBar > 0 || c.someHumanOn(1, c.f - 1)) return;
    if (bf == -1) c.add("O2", -14);
    if (bf == -2) c.add("O3", 27);
    if (bf < -2) c.add("O4", 8);
    if (c.m == c.M) c.add("O5", 3);
}

}  // namespace vemo
