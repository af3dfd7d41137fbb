// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's rule groups for the race, for entering from the bar and for
// bearing off in contact. The computer enters on 19..24 (die d on 25 - d) and
// bears off below point 1.
#include "ai/driver_rules.h"

namespace vemo {

namespace {

// The race, bar-entry and bearing-off groups, in the tables' own letters.
class RaceRules : DriverView {
public:
    using DriverView::DriverView;

    void groupR();
    void groupE();
    void groupF();
    void groupB();
    void groupO();

private:
    void raceOutsideChecker();
    void raceHomeMove();
    bool highestHomePoint() const;
};

}  // namespace

// --- group R: the race ----------------------------------------------------------------------

// A checker still outside the home board (f > 6).
void RaceRules::raceOutsideChecker() {
    if (f > 18 && g.humanOff <= 10) set("R1", 18);
    if (t == 6) set("R2", 20);
    if (M == 2 && m < M && d1 + d2 + 6 == f) {
        set("R3", 19);
        return;
    }
    if (M == 4 && m < M && d1 * (5 - m) + 6 == f) {
        set("R4", 19);
        return;
    }
    if (f > 18 && g.humanOff > 10) set("R5", 21);
    if (f > 12 && f < 19) set("R6", 6);
    if (t == 18 || t == 12) add("R7", 5);
    if ((f > 18 && t == 17) || (f > 12 && t == 11) || (f > 6 && t == 5)) add("R8", 4);
    if ((f > 18 && t == 16) || (f > 12 && t == 10) || (f > 6 && t == 4)) add("R9", 3);
    if ((f > 18 && t == 15) || (f > 12 && t == 9) || (f > 6 && t == 3)) add("R10", 2);
    if ((f > 18 && t == 14) || (f > 12 && t == 8) || (f > 6 && t == 2)) add("R11", 1);
    if (t < 7 && b(t) == 0 && g.humanOff < 7) add("R12", 2);
    if (d1 == d2 || t > 6) return;
    if (computerCheckersOn(7, 24) >= 2) return;
    // The last checker comes home: the die left over should bear a checker off.
    set("R.last", 10);
    const int bo = b(laterDie);
    if (bo < 0 || laterDie == t) set("R.last", 20);
    if (bo < -3)
        add("R.last", 9);
    else if (bo == -3)
        add("R.last", 6);
    else if (bo == -2)
        add("R.last", 3);
    const int bt = b(t);
    add("R.last", bt >= -5 ? bt : -6);
}

// A move inside the home board (f <= 6) that does not bear off.
void RaceRules::raceHomeMove() {
    if (M - m > 0 && d1 + d2 == f) {
        set("R.home", -1);
        return;
    }
    if (M - m > 1 && 3 * d1 == f) {
        set("R.home", -2);
        return;
    }
    if (M - m == 3 && 4 * d1 == f) {
        set("R.home", -3);
        return;
    }
    const bool last = m == M && g.computerOff > 12 && b(6) == -1;
    if (last &&
        ((f == 3 && t == 2 && b(3) == -1) || (f == 3 && t == 1 && b(3) == -1) || (f == 2 && t == 1 && b(2) == -1) ||
         (f == 4 && t == 1 && b(4) == -1) || (f == 5 && t == 1 && b(5) == -1))) {
        set("R.home", -999);
        return;
    }
    if (m < M && g.computerOff > 12 && b(6) == -1 && b(3) == -1 && f == 3 && t == 2 && (d1 == 4 || d2 == 4)) {
        set("R.home", -999);
        return;
    }
    if (t == 2 && g.candidateCount == 2 && f == 6 && b(6) == -1 && b(5) == -1 && b(4) == 0 && b(1) < 0 && m == M)
        add("R.home", 15);
    if (!(g.humanOff <= 10 || g.humanOff <= g.computerOff)) {
        // The human is far ahead in bearing off: clear from the top.
        set("R.home", f - 17);
        return;
    }
    const int bf = b(f), bt = b(t);
    if (g.homeCount == 15 && bf < -5 && m == M) add("R.home", 15);
    if (g.homeCount == 15 && bf < -5 && m < M) add("R.home", 7);
    if (g.homeCount == 15 && bf == -5 && m == M) add("R.home", 5);
    if (bt == 0 && bf < -1)
        set("R.home", -15);
    else if (bt == 0 && bf == -1)
        add("R.home", -20);
    else if (bt < 0 && bf == -1)
        set("R.home", -40);
    else if (bt - bf == 1)
        set("R.home", -30);
    else if (bf < bt)
        set("R.home", -25);
    else
        set("R.home", -35);
    score() -= t;
    if (bf >= -2) score() -= 2;
    if (bf < -4 && bt < 0 && f > 4) score() += 10;
    if (bt == 0 && f > 4 && bf < -4) score() += 5;
}

void RaceRules::groupR() {
    if (t == 30) {
        set("R.off", 60);
        return;
    }
    if (f > 6)
        raceOutsideChecker();
    else
        raceHomeMove();
}

// --- group E: entering from the bar ---------------------------------------------------------

void RaceRules::groupE() {
    const int bt = b(t);
    const bool behind = raceBehind();
    g.barEntryCount += 1;
    if (b(t - 1) > 1) add("E1", 3);
    if (t == 20 && b(20) == 0 && ((g.humanHomePoints > 1 && g.humanOccupied13to18 > 1) || g.humanOccupied13to18 > 2))
        add("E2", -8);
    if (t == 24 && b(24) < 0) add("E3", b(24));
    if (t == 23 && b(23) == -1 && b(21) == 0 && m < M && d1 + d2 == 6 && g.humanPips > 140) add("E4", -4);
    if (behind && t == 24 && b(24) < -1) add("E5", -5);
    // The human's home board 20..24 empty of computer checkers, 15..19 all human.
    const bool humanWall = noComputerOn(20, 24) && allOn(15, 19, humanChecker);
    if (humanWall && t > 19 && t < 22) add("E6", -9);
    if (!behind && t == 20 && b(20) >= -1) add("E7", 1);
    if (g.computerBar == 1 && m == 1 && b(5) == -1 && b(6) < -2 && b(5 + d1) < 0 && t == 25 - d2 &&
        g.humanRearmost < 3 && g.computerPips > 150 && g.pipDifference > 16)
        add("E8", 40);
    if (g.computerBar == 1 && m == 1 && b(5) == -1 && b(6) < -2 && b(5 + d2) < 0 && t == 25 - d1 &&
        g.humanRearmost < 3 && g.computerPips > 150 && g.pipDifference > 16)
        add("E9", 40);
    if (g.computerBar == 1 && d2 < d1 && t == 25 - d2 && g.pipDifference > 16) add("E10", 1);
    if (g.computerBar == 1 && d1 < d2 && t == 25 - d1 && g.pipDifference > 16) add("E11", 1);
    if (g.computerBar == 1 && d2 < d1 && t == 25 - d2 && bt >= -1 && g.pipDifference > 41) add("E12", 4);
    if (g.computerBar == 1 && d1 < d2 && t == 25 - d1 && bt >= -1 && g.pipDifference > 41) add("E13", 4);
    if (t == 20 && b(20) == -1 && g.computerBar > 0 && g.humanPips > 130) add("E14", 4);
    if (t == 24 && b(24) < -1 && g.computerBar > 0) add("E15", -5);
    if (d2 <= 4 && g.computerBar == 1 && m == 1 && g.pipDifference < 40 && t == 25 - d1 && bt == 0 && b(20) == -1 &&
        b(20 + d2) < 0 && g.computerPips > 120)
        add("E16", 5);
    if (d1 <= 4 && g.computerBar == 1 && m == 1 && g.pipDifference < 40 && t == 25 - d2 && bt == 0 && b(20) == -1 &&
        b(20 + d1) < 0 && g.computerPips > 120)
        add("E17", 5);
    if (t >= 7 && g.computerBar == 1 && t < 24 && b(t - 6) == 0 && g.computerPips > 110) add("E18", 1);
    // E19: a human single that another computer checker can hit with the other die.
    for (int a = 23; a >= 4; --a) {
        if (b(a) == 1 && a + laterDie < 25 && b(a + laterDie) < 0) {
            int amount = a + 17;
            if (a < 7) amount -= 18;
            if (behind) amount += 3;
            add("E19", amount);
            break;
        }
    }
}

// --- group F: entering from the bar, continued ------------------------------------------------

void RaceRules::groupF() {
    const int bt = b(t);
    const bool behind = raceBehind();
    if (g.humanSixPrime == 1 && bt == 1) add("F1", -999);
    if (!behind) {
        // F2: the first computer single that the other die can cover or move to safety.
        for (int s = 1; s <= 18; ++s) {
            if (b(s) != -1) continue;
            const int join = b(s + laterDie);
            if (join < 0 && (s + laterDie > 6 || join == -1 || join < -2)) {
                add("F2", 10);
                break;
            }
            if (s > 1 && s - laterDie > 0 && b(s - laterDie) < 0) {
                add("F2", 5);
                break;
            }
        }
    }
    if (bt == -1 && (t < 24 || g.computerPips < 165)) add("F3", 4);
    if (bt <= 0 && t < 24 && g.computerPips > 165 && b(6) < -3 && b(5) == 1 && (d1 == 1 || d2 == 1)) add("F4", 4);
    if (g.computerHomePoints > 5 && b(25 - d1 - d2) > 1) {
        // F5: with the board closed and the other entry blocked, the other die must still play.
        const int s = t == 25 - d2 ? d1 : d2;
        bool playable = false;
        for (int i = 2; i <= 24 && !playable; ++i)
            playable = (i < 7 && b(i) < -2 && i - s > 0) || (i > 6 && b(i) < 0 && b(i - s) < 2);
        if (!playable) add("F5", -13);
    }
    if (behind && bt == -1) add("F6", 8);
    if (behind && t > 21) add("F7", 2 * t - 39);
    if (m < M && bt == 0 && M == 2 && t + laterDie <= 24 && b(t + laterDie) < 0) {
        add("F8", 11);
        if (behind && g.humanPips <= 140) add("F8", -6);
    }
}

// --- group B: bearing-off shortcut and home safety check --------------------------------------

// f is the highest home point holding computer checkers.
bool RaceRules::highestHomePoint() const {
    switch (f) {
    case 6: return true;
    case 5: return b(6) >= 0;
    case 4: return b(6) >= 0 && b(5) >= 0;
    case 3: return b(6) >= 0 && b(5) >= 0 && b(4) >= 0;
    case 2: return b(6) >= 0 && b(5) >= 0 && b(4) >= 0 && b(3) >= 0;
    default: return false;
    }
}

void RaceRules::groupB() {
    const int bf = b(f);
    if (t == 30 && bf != -1 && highestHomePoint()) {
        set("B.1", 60);
        return;
    }
    // Safety check: all checkers home, a stack of three or more left; can the other
    // die be played without breaking a point?
    if (!(d1 != d2 && bf < -2 && noComputerOn(7, 24))) return;
    bool mark = false;
    for (int q = 6; q >= 1; --q) {
        if (b(q) >= 0) continue;
        if (q - laterDie > 0) {
            if (b(q - laterDie) > 1) continue;
            if (b(q - laterDie) >= 0) {
                mark = true;
                continue;
            }
        } else if (q != laterDie && mark) {
            continue;
        }
        mark = true;
        if (q == t || (q == f && b(q) < -3) || (q != f && b(q) < -2)) return;
    }
    add("B.2", -20);
}

// --- group O: bearing off in contact ---------------------------------------------------------------

void RaceRules::groupO() {
    const int bf = b(f);
    if (f > 4) add("O1", 1);
    if (g.humanBar > 0 || someHumanOn(1, f - 1)) return;
    if (bf == -1) add("O2", -14);
    if (bf == -2) add("O3", 27);
    if (bf < -2) add("O4", 8);
    if (m == M) add("O5", 3);
}

// --- the groups as the driver calls them ----------------------------------------

void applyGroupR(EvaluationContext& ctx) { RaceRules(ctx).groupR(); }
void applyGroupE(EvaluationContext& ctx) { RaceRules(ctx).groupE(); }
void applyGroupF(EvaluationContext& ctx) { RaceRules(ctx).groupF(); }
void applyGroupB(EvaluationContext& ctx) { RaceRules(ctx).groupB(); }
void applyGroupO(EvaluationContext& ctx) { RaceRules(ctx).groupO(); }

}  // namespace vemo
