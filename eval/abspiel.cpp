// SPDX-License-Identifier: GPL-3.0-or-later
// ABSPIEL: the late contact game. First an analysis of the computer's rearmost
// checkers (steps A1 to A7, only before the last partial move of a turn), then
// rules 1 to 80 in their order on every call.
//
// The board is read as it stands before the candidate is played: computer
// checkers negative, moving 24 -> 1 with home 1..6; human checkers positive.
// Candidates here neither enter from the bar nor bear off.
#include "eval/modules.h"
#include "eval/rule_notation.h"

namespace vemo {
namespace {

using rules::in;
using rules::oneOf;

// Scores one candidate into the context. The analysis picks a point v, passes it through A2 to A7
// and may stop at several of them; the rules then run whatever the analysis did. They are
// independent tests without else, so several can fire for the same candidate. All of them rely on
// the board being as it was before the candidate: secondDieSafety is the one method here that
// changes it, and it puts it back.
class Abspiel : rules::RuleModule {
public:
    explicit Abspiel(EvaluationContext& context) : RuleModule(context) {}

    void run() {
        analysis();
        rules1to40();
        rules41to80();
    }

private:
    // Tests for human checkers deep in the computer's home, on points 1 to 3; one checker on any
    // of them is enough.
    bool humanBack() const { return b(1) >= 1 || b(2) >= 1 || b(3) >= 1; }

    // A step of the analysis that changes the score reports its label.
    void addStep(std::string_view step, int amount) {
        // No caller passes zero: A5 and A7 have no zero amount and A4 tests for it, so a reported
        // label means that the score moved.
        ctx.score() += amount;
        ctx.report(step);
    }

    // The board changed for a moment; points off the board are left alone.
    void shift(int p, int delta) {
        // The test depends on p alone, so a shift and the one that undoes it are either both made
        // or both skipped.
        if (p >= 1 && p <= 24) ctx.shiftPoint(p, delta);
    }

    // Where the point scan of A6 stopped (0: nowhere), and whether at a good point.
    struct ScanStop {
        // Zero matches no starting point of a candidate, and clearingStep returns on it.
        int point;
        // Chooses the smaller amounts in clearingStep.
        bool good;
    };

    void analysis();
    int analysedPoint() const;
    bool worthAnalysing(int v) const;
    bool exposedSingleStep(int v);
    void secondDieSafety(int v);
    ScanStop pointScan(int v) const;
    void clearingStep(int v, ScanStop scan);
    void rules1to40();
    void rules41to80();
};

// A5: with the candidate played, can the other die e2 still be played without
// leaving a second single within the human's reach?
void Abspiel::secondDieSafety(int v) {
    // Computer checkers count negative, so +1 takes one away from f and -1 puts one on t: -3 on f
    // becomes -2. The caller has made sure that 1..v holds no human single, where the -1 would
    // cancel out to an empty point.
    shift(f, +1);
    shift(t, -1);
    const int e2 = otherDieByDistance();
    // Counted after the shift, so a single that the candidate itself leaves or covers is included.
    // With two of them the search is skipped and the penalty stands.
    const int k = computerSinglesOn(hr + 1, v);
    bool safe = false;
    if (k != 2) {
        // Looks for one play of e2 that does no harm. The start must hold a computer checker, and
        // the target must be on the board with fewer than two human checkers.
        for (int q = v; q >= 2 && !safe; --q) {
            if (!(b(q) < 0 && q - e2 > 0 && b(q - e2) < 2)) continue;
            const int from = b(q), to = b(q - e2);
            if (k == 0) {
                // No single yet, so the play must not make one: a stack of three or more gives a
                // checker to an own point, or to an empty one below hr; a start below hr passes at
                // once. A point of two would leave a single, -2 becoming -1.
                safe = (from < -2 && to < 0) || (from < -2 && to == 0 && q - e2 < hr) || q < hr;
            } else {
                // One single has to be cured. With e2 = 3, -3 on point 8 and -1 on point 5, the
                // play leaves -2 on both. The other ways are to move a single onto an own point or
                // below hr.
                safe = (from < -2 && to == -1) || (from == -1 && to < 0) || (from == -1 && q - e2 < hr);
            }
        }
    }
    if (!safe) addStep("A5", -40);
    // Undo both shifts before returning: A6, A7 and all the rules read the same board and would
    // otherwise judge the position after the move.
    shift(f, -1);
    shift(t, +1);
}

// The analysis runs only before the last partial move of a turn; a step that
// ends it leaves the score changes made so far.
void Abspiel::analysis() {
    if (m >= M) return;
    const int v = analysedPoint();
    // Also catches v = 0, as 0 lies outside 2..12.
    if (!worthAnalysing(v)) return;
    if (exposedSingleStep(v)) return;
    // A5: second-die safety.
    if (homeCount < 14 && g.humanBar == 0 && M == 2 && humanSinglesOn(1, v) == 0 && v <= 9 && someHumanOn(1, 3) &&
        someHumanOn(v - 6, v - 1))
        secondDieSafety(v);
    // A5 does not end the analysis, so its -40 can meet an A7 amount: with 22 for a good point the
    // two together make -18.
    clearingStep(v, pointScan(v));
}

// A1: the analysed point v, the rearmost computer point that still has to
// move; 0 when there is none, or for a double of 1s with a checker on 13..24.
int Abspiel::analysedPoint() const {
    // Below 13 the first computer point found is taken as it is. On 13..24 a point counts only if
    // at least one die has an open target. With 6-5 and two human checkers on both 18 and 19, a
    // checker on 24 is passed over and the search goes on. The indices stay on the board, since 13
    // - 6 is 7.
    for (int p = 24; p >= 1; --p) {
        if (b(p) >= 0) continue;
        if (p < 13) return p;
        if (M == 4 && d1 == 1) return 0;
        if (b(p - d1) < 2 || b(p - d2) < 2) return p;
    }
    return 0;
}

// A2, A3: only a point 2..12 not shut in behind a full prime, with a human
// checker within six points below it (or on the bar, for a home point).
bool Abspiel::worthAnalysing(int v) const {
    if (!in(v, 2, 12)) return false;
    // With a full prime and s = 2, a v of 8 or more is refused, because 2 + 5 is less than 8.
    if (g.computerSixPrime == 1 && s + 5 < v) return false;
    // The lower end is held at 1: v = 4 looks at 1..3, v = 10 at 4..9.
    return (v < 7 && g.humanBar > 0) || someHumanOn(v - 6 < 1 ? 1 : v - 6, v - 1);
}

// A4: a lone single on 1..v that a human checker can reach. True when the
// analysis ends here: two or more singles, or the one single exposed.
bool Abspiel::exposedSingleStep(int v) {
    int singles = 0, topSingle = 0;
    for (int p = 1; p <= v; ++p) {
        if (b(p) == -1) {
            ++singles;
            topSingle = p;
        }
    }
    // Ends the analysis without a score; only a lone single is judged below.
    if (singles >= 2) return true;
    // Humans move upwards, so only those on the bar or below the single can hit it. False lets the
    // analysis go on to A5. From here on singles is exactly 1, so topSingle is that single.
    if (singles == 0 || !(g.humanBar > 0 || someHumanOn(1, topSingle - 1))) return false;
    int amount = 0;
    // The candidate moves a single away: 6, and 5 more for a move longer than three points with v
    // at home. With v = 6, a move from 6 to 2 gets 11. The step from 6 to 5 onto a stack of three
    // or five earns nothing.
    if (b(f) == -1) {
        if (!(f == 6 && t == 5 && (b(5) == -3 || b(5) == -5))) {
            amount += 6;
            if (v < 7 && f - t > 3) amount += 5;
        }
    } else {
        // Otherwise the single may be covered: 40 if the candidate lands on one or the whole roll
        // from f would, with 5 more for landing directly while v is at home, so 45. The test for a
        // target above 0 comes before the board is read there.
        if (b(t) == -1 && v < 7) amount += 5;
        if (b(t) == -1 || (f - d1 - d2 > 0 && b(f - d1 - d2) == -1)) amount += 40;
    }
    // A candidate that neither moves nor covers the single gets no label, but the analysis still
    // ends.
    if (amount != 0) addStep("A4", amount);
    return true;
}

// A6: the point scan, from v down to 2; reaching 1, or a full prime that
// holds the human on the bar, ends the analysis (stop 0).
Abspiel::ScanStop Abspiel::pointScan(int v) const {
    // Here m == 2 of a double changes which stacks count: points of two are passed over, and
    // points of three are no longer skipped.
    const bool secondOfDouble = M == 4 && m == 2;
    for (int n = v; n >= 2; --n) {
        const int bn = b(n);
        if (bn >= 0 || (bn == -2 && secondOfDouble)) continue;
        // A good point has at least three checkers and a harmless landing for the whole roll:
        // exactly 0 with v at home, an own point, or an empty one with no human below it or on the
        // bar. With 3-2 and n = 8 the landing is u = 3.
        if (bn < -2 && !secondOfDouble) {
            const int u = n - d1 - d2;
            const bool good = (v < 7 && d1 + d2 == n) ||
                              (u > 0 && (b(u) < 0 || (b(u) == 0 && g.humanBar == 0 && noHumanOn(1, u - 1))));
            if (good) return {n, true};
        }
        if (bn == -3 && (M == 2 || (M == 4 && m != 2))) continue;
        // Two neighbouring points of two or four are passed when one die is a 1 and the other is
        // not; the product of at least 2 rules out 1-1.
        if (oneOf(bn, -2, -4) && oneOf(b(n - 1), -2, -4) && v <= 6 && d1 * d2 >= 2 && (d1 == 1 || d2 == 1)) continue;
        // A prime reaching from 1 up to v keeps the human on the bar, and both dice have a stack
        // of at least three on the point of their own number, so taking one checker leaves two.
        // The scan gives up with stop 0, and A7 adds nothing.
        if (((v == 6 && g.computerSixPrime == 1) || (v == 5 && g.computerFivePrime == 1) ||
             (v == 4 && g.computerFourPrime == 1)) &&
            s == 1 && g.humanBar >= 1 && M == 2 && b(d1) < -2 && b(d2) < -2)
            return {0, false};
        if (d1 == d2) {
            // For a double, a point stops the scan if its checkers can leave: the next step is off
            // the board or not held by two human checkers. The range test must come first, as n -
            // d1 can be 0 or less.
            if (n - d1 < 1 || b(n - d1) <= 1) return {n, false};
            continue;
        }
        // A non-double passes every point that is not good.
    }
    return {0, false};
}

// A7: the candidate clears the point the scan stopped at.
void Abspiel::clearingStep(int v, ScanStop scan) {
    // Only a candidate that starts at the stop is scored.
    if (scan.point == 0 || f != scan.point) return;
    int amount;
    if (f > 7) {
        // Gives 22 for a good point, 31 otherwise.
        amount = scan.good ? 31 - 9 : 31;
    } else {
        amount = 48;
        if (scan.good) {
            // 48 - 26 is 22, the same as for a good point beyond 7.
            amount += -9 - 17;
        } else if (v > 6 && (f == 5 || f == 6)) {
            // Adds 15 for f = 5 and 35 for f = 6, so the step gives 63 or 83 in place of 48.
            amount += 20 * f - 85;
        }
    }
    addStep("A7", amount);
}

void Abspiel::rules1to40() {
    // Clearing the rearmost point with the whole roll.
    if (withOtherDie([&](int e) {
            // The distance test ties e to the die that the candidate does not use: with 5-3 and f
            // - t = 5, only e = 3 fits. The second checker must then find an own point or land
            // below hr, so that neither of the two is left exposed. cr - e > 0 guards the board
            // read.
            return cr - e > 0 && homeCount == 15 && f - t == d1 + d2 - e && b(cr) == -2 && cr == f && b(t) < 0 &&
                   humanBack() && m < M && M == 2 && g.humanBar == 0 && (b(cr - e) < 0 || cr - e < hr);
        }))
        add(1, 5);
    // Rule 1 with pd < -50 added, so both fire and give 5 each.
    if (withOtherDie([&](int e) {
            return cr - e > 0 && homeCount == 15 && f - t == d1 + d2 - e && b(cr) == -2 && cr == f && b(t) < 0 &&
                   m < M && M == 2 && g.humanBar == 0 && pd < -50 && humanBack() && (b(cr - e) < 0 || cr - e < hr);
        }))
        add(2, 5);
    // Odd stacks only: taking one checker turns -5, -3 and -1 into -4, -2 and 0, which leaves no
    // single behind on the last partial move.
    if (cr - d1 > 0 && homeCount == 15 && m == M && f == cr && b(cr - d1) < 0 && oneOf(b(cr), -3, -1, -5)) add(3, 8);
    if (withOtherDie([&](int e) {
            return cr == 7 && f == 7 && b(7) == -2 && hr < 7 && b(7 - e) < 0 && m < M && g.humanBar == 0 &&
                   (b(t) < 0 || t < hr);
        }))
        add(4, 30);

    // Covering home singles with a double.
    if (t < 7 && b(t) == -1 && m < M && M == 4 && f > 6 && (g.humanBar > 0 || hr < t)) add(5, 10);
    // Rules 5 and 6 exclude each other by the start of the move. From within the home the start
    // needs a spare checker, since a point of two would become a new single.
    if (t < 7 && b(t) == -1 && m < M && M == 4 && f < 7 && b(f) < -2 && (g.humanBar > 0 || hr < t)) add(6, 10);
    if (t == 5 && d1 == 1 && m == M && b(5) == -1 && b(4) == -1 && pd < 20 && g.humanOccupied1to6 > 1) add(7, -10);
    // Only 6-6 gives a sum of 12. The pairs 2 and 8, 3 and 9, 4 and 10 lie six apart, so two
    // checkers on the upper point can make the lower one with the sixes still to play after the
    // hit on 1.
    if (f == 7 && t == 1 && b(7) < -1 && b(1) == 1 && M == 4 && d1 + d2 == 12 && m == 1 && g.computerHomePoints > 2 &&
        b(6) < -1 && b(5) < -1 &&
        ((b(2) < 2 && b(2) >= -1 && b(8) < -1) || (b(3) < 2 && b(3) >= -1 && b(9) < -1) ||
         (b(4) < 2 && b(4) >= -1 && b(10) < -1)))
        add(8, 10);
    // More than one checker stands on f, so another can follow with the same number and cover t.
    if (g.humanBar > 0 && t < 7 && b(t) == 0 && f > 6 && b(f) < -1 && m < M && M == 4 && g.computerHomePoints > 3)
        add(9, 10);
    if (t < 7 && b(t) == -1 && b(f) < -2 && m == M && g.humanBar > 0) add(10, 3);
    if (cp < 110 && f < 13 && b(f) == -2 && f < hr && g.humanBar == 0 && m < M && f > 6) add(11, 12);
    // A product of 1 can only be 1-1. The same shorthand serves below: 16 is 4-4 and 25 is 5-5, as
    // no other pair of dice gives these products.
    if (f == 6 && b(6) == -3 && b(7) == 0 && b(8) == -3 && d1 * d2 == 1 && M == 4 && m == 1 && cp > 120) add(12, 10);
    if (g.computerHomePoints == 6 && b(6) == -2 && b(5) == -2 && b(4) == -2 && b(3) == -2 && f == 2 && t == 1 &&
        m == M && g.humanBar > 0)
        add(13, 40);

    // From the midpoint and the bar point while the human waits behind.
    if (f == 13 && t == 7 && b(13) == -2 && b(7) == -1 && g.humanHomePoints < 5 && g.humanOccupied7to12 < 2 &&
        hr < 6 && m == M && hr > 1)
        add(14, 8);
    // The counterpart of rule 14. With two checkers on 13 and a single on 7, a six may suit both
    // rules: 13 to 7 gets 8, while 7 to 1 loses 15.
    if (f == 7 && t == 1 && b(7) == -1 && b(1) == 0 && b(13) < 0 && g.humanHomePoints < 5 &&
        g.humanOccupied7to12 < 2 && hr < 6 && m == M && hr > 1)
        add(15, -15);
    if (t < 13 && b(t) == 1 && m < M && f > 12 && t > 6 && cp > 145) add(16, 2);
    // At m == 3 one more five is left, and the second checker on 8 can use it to cover the one
    // that hit on 3.
    if (f == 8 && t == 3 && b(8) < -1 && b(3) == 1 && d1 * d2 == 25 && M == 4 && m == 3 && g.humanHomePoints < 4 &&
        g.hitTarget == 0 && g.computerSinglesInHome < 2 && g.humanBar > 0 && cp > 130)
        add(17, 25);
    if (cr == 18 && f == cr && b(18) == -2 && m == M && g.computerFarBack == 2 && b(t) == 0 && g.humanBar == 0 &&
        b(12) > 1 && g.humanOccupied13to18 > 0)
        add(18, -25);

    // The point above a four-prime.
    if (f + d1 < 25 && f + d2 < 25 && s + 4 <= 24 && f > 6 && t < 7 && b(f) == -1 && f == s + 4 &&
        g.computerFourPrime == 1 && b(t) != 1 && m < M && cp > 100 && (b(f + d1) < 0 || b(f + d2) < 0))
        add(19, -6);
    // Rule 19 for the last partial move: m == M keeps the two apart. The range tests on f + d1 and
    // f + d2 must precede the board reads, because f can be as high as 24.
    if (f + d1 < 25 && f + d2 < 25 && s + 4 <= 24 && f > 6 && t < 7 && b(f) == -1 && f == s + 4 &&
        g.computerFourPrime == 1 && b(t) != 1 && m == M && b(f + d1) < 0 && cp > 100)
        add(20, -3);
    if (s + 4 <= 24 && f < 13 && t > 6 && b(f) == -2 && s + 4 == t && g.computerFourPrime == 1 && b(t) == -1 &&
        m < M && cp > 90)
        add(21, 4);

    // The back checkers.
    if (m == M && b(f) < -2 && t == 18 && b(18) == 0 && hp > 130 && pd > 25 && b(12) > 0 &&
        g.humanOccupied13to18 > 1 && (f == 24 || f == 23))
        add(22, 19);
    // With t == 23 the only start above it is 24, so on the last partial move rule 24 fires as
    // well.
    if (g.computerSinglesInHumanHome == 1 && g.computerAnchors == 1 && f > 19 && b(f) < -2 && t > 19 && t == 23 &&
        b(t) == -1 && hp > 120 && pd > 30)
        add(23, 20);
    if (f == 24 && b(24) < -2 && m == M) add(24, 6);
    if (g.computerOff == 0 && hp < 40 && f == cr && b(f) == -2 && g.computerSinglesInHumanHome == 0 &&
        g.humanBar == 0 && pd > 40 && hr > 20 && g.humanOff > 9)
        add(25, 20);
    if (withOtherDie([&](int e) {
            return cr >= 7 && t - e > 0 && cp < 140 && f == cr && b(f) == -1 && f > 13 && f - d1 - d2 < 13 &&
                   g.computerFarBack == 1 && g.humanHomePoints > 2 && pd < 20 && m < M && g.humanBar == 0 &&
                   (b(t - e) < 0 || b(t) < 0) && someHumanOn(f - 6, f - 1);
        }))
        add(26, 15);

    // Breaking the rearmost point of two in a close race.
    const int rest = cr - d1 - d2;
    // Rules 27 to 30 overlap and their penalties add up. If all four hold, the candidate loses 5 +
    // 5 + 10 + 5 = 25. The test rest > 0 comes first because b(rest) is read later in the same
    // condition.
    if (withOtherDie([&](int e) {
            return rest > 0 && cp < 131 && pd < 13 && b(f) == -2 && f == cr && hr < t && m < M && g.humanBar == 0 &&
                   b(t) != 1 && b(cr - e) > 1 && cr - hr > 6 && b(rest) != 1 && f > 12 && f < 19;
        }))
        add(27, -5);
    if (withOtherDie([&](int e) {
            return rest > 0 && cp < 130 && pd < 12 && b(f) == -2 && f == cr && g.computerFarBack == 2 && b(t) != 1 &&
                   m < M && g.humanBar == 0 && b(cr - e) > 1 && cr - hr > 6 && b(rest) != 1;
        }))
        add(28, -5);
    if (withOtherDie([&](int e) {
            return rest > 0 && cp < 131 && pd < 13 && b(f) == -2 && f == cr && g.computerFarBack == 2 && b(t) != 1 &&
                   m < M && g.humanBar == 0 && b(cr - e) > 1 && cr - hr > 6 && b(rest) != 1 &&
                   g.humanOccupied1to6 > 0 && g.humanHomePoints > 2;
        }))
        add(29, -10);
    if (withOtherDie([&](int e) {
            return rest > 0 && cp < 131 && pd < 13 && b(f) == -2 && f == cr && f < 19 && g.computerFarBack == 2 &&
                   b(t) != 1 && m < M && g.humanBar == 0 && cr - hr > 6 && b(rest) != 1 && b(12) > 0 &&
                   (b(cr - e) == 0 || b(cr - e) > 1);
        }))
        add(30, -5);
    // Rules 31 to 33 reward the same break when t already holds computer checkers. Each is the one
    // before with more conditions, so a candidate that meets rule 33 gets 5 + 5 + 10 = 20.
    if (withOtherDie([&](int e) {
            return cr - e > 0 && cp < 135 && pd < 12 && cr - hr > 6 && b(f) == -2 && f == cr && f < 19 && b(t) < 0 &&
                   m < M && g.computerSinglesInHome == 0 && (b(cr - e) < 0 || b(cr - e) == 1);
        }))
        add(31, 5);
    if (withOtherDie([&](int e) {
            return cr - e > 0 && cp < 135 && pd < 12 && b(f) == -2 && f == cr && f < 19 && b(t) < 0 && m < M &&
                   g.computerSinglesInHome == 0 && g.computerFarBack == 2 && cr - hr > 6 &&
                   (b(cr - e) < 0 || b(cr - e) == 1);
        }))
        add(32, 5);
    if (withOtherDie([&](int e) {
            return cr - e > 0 && cp < 135 && pd < 12 && cr - hr > 6 && b(f) == -2 && f == cr && f < 19 && b(t) < 0 &&
                   m < M && g.computerSinglesInHome == 0 && g.computerFarBack == 2 && t < 12 &&
                   g.humanOccupied1to6 > 0 && (b(cr - e) < 0 || b(cr - e) == 1);
        }))
        add(33, 10);

    if (g.humanSinglesInHome > 1 && g.humanHomePoints < 4 && f > 10) add(34, 2);
    const bool primed = g.computerFourPrime == 1 || g.computerFivePrime == 1;
    const bool humanBehind = g.humanOccupied1to6 >= 1 || g.humanBar >= 1;
    if (cp <= 134 && f == 13 && b(13) == -2 && b(7) < -1 && g.humanOccupied7to12 <= 1 && m == M && primed &&
        humanBehind)
        add(35, 8);
    // Rule 35 with no computer checkers left in the human's home, so both fire and give 13.
    if (cp <= 134 && f == 13 && b(13) == -2 && b(7) < -1 && g.humanOccupied7to12 <= 1 && m == M && primed &&
        g.computerSinglesInHumanHome == 0 && g.computerAnchors == 0 && humanBehind)
        add(36, 5);

    // Hitting while the human is on the bar.
    if (f - d1 - d2 > 0 && b(f - d1 - d2) == 1 && m < M && g.computerSinglesInHome == 0 && g.hitTarget == 0 &&
        g.humanBar > 0 && f - d1 - d2 > 6)
        add(37, 20);
    if (m == M && b(t) == 1 && g.humanHomePoints < 4 && f < 7 && b(f) < -2 && g.humanBar > 0 && cp > 120 &&
        (t == 5 || t == 4))
        add(38, 12);
    // The same hit as rule 38 but from outside the home; there the start needs no spare checker.
    if (m == M && b(t) == 1 && g.humanHomePoints < 4 && g.humanBar > 0 && f > 6 && cp > 120 && (t == 5 || t == 4))
        add(39, 12);

    // Slotting a home point that the other die covers, the human on the bar.
    if (withOtherDie([&](int e) {
            return t + e < 25 && t < 7 && b(t + e) < 0 && m < M && g.computerSinglesInHome == 0 && f > 6 &&
                   b(t) >= 0 && t + e > 6 && g.humanBar > 0 && g.computerHomePoints > 3;
        }))
        add(40, 10);
}

void Abspiel::rules41to80() {
    const int csh = g.computerSinglesInHome;

    // Rules 40 to 47 are one idea in eight cases. The slot is made from outside (40 to 43) or from
    // a home stack with a spare (44 to 47); the covering point t + e lies outside, or at home with
    // at least three checkers, so that covering does not break it; and the human has one checker
    // on the bar against four home points, or two against two. With two on the bar and four home
    // points, rules 40 and 42 both fire for 20.
    if (withOtherDie([&](int e) {
            return t + e < 25 && t < 7 && b(t + e) < -2 && t + e < 7 && m < M && csh == 0 && f > 6 && b(t) >= 0 &&
                   g.humanBar > 0 && g.computerHomePoints > 3;
        }))
        add(41, 10);
    if (withOtherDie([&](int e) {
            return t + e < 25 && t < 7 && b(t + e) < 0 && m < M && csh == 0 && f > 6 && b(t) >= 0 && t + e > 6 &&
                   g.humanBar > 1 && g.computerHomePoints > 1;
        }))
        add(42, 10);
    if (withOtherDie([&](int e) {
            return t + e < 25 && t < 7 && b(t + e) < -2 && t + e < 7 && m < M && csh == 0 && f > 6 && b(t) >= 0 &&
                   g.humanBar > 1 && g.computerHomePoints > 1;
        }))
        add(43, 10);
    if (withOtherDie([&](int e) {
            return t + e < 25 && f < 7 && b(f) < -2 && b(t + e) < 0 && m < M && csh == 0 && b(t) >= 0 && t + e > 6 &&
                   g.humanBar > 0 && g.computerHomePoints > 3;
        }))
        add(44, 10);
    if (withOtherDie([&](int e) {
            return t + e < 25 && f < 7 && b(f) < -2 && b(t + e) < -2 && t + e < 7 && m < M && csh == 0 && b(t) >= 0 &&
                   g.humanBar > 0 && g.computerHomePoints > 3;
        }))
        add(45, 10);
    if (withOtherDie([&](int e) {
            return t + e < 25 && f < 7 && b(f) < -2 && b(t + e) < 0 && m < M && csh == 0 && b(t) >= 0 && t + e > 6 &&
                   g.humanBar > 1 && g.computerHomePoints > 1;
        }))
        add(46, 10);
    if (withOtherDie([&](int e) {
            return t + e < 25 && f < 7 && b(f) < -2 && b(t + e) < -2 && t + e < 7 && m < M && csh == 0 && b(t) >= 0 &&
                   g.humanBar > 1 && g.computerHomePoints > 1;
        }))
        add(47, 10);

    // The double 4-4 against a human single on point 2.
    if (f == 6 && d1 * d2 == 16 && b(6) < -3 && b(5) < -1 && b(2) == 1 && m < M && csh == 0) add(48, 10);
    // Adds to rule 48 at the start of the turn: two checkers on 8 can also make point 4. The stack
    // of four on 6 can send two to point 2 and still keep two.
    if (f == 6 && d1 * d2 == 16 && b(6) < -3 && b(5) < -1 && b(2) == 1 && m == 1 && csh == 0 && b(4) < 2 && b(8) < -1)
        add(49, 5);
    if (hr < 4 && f == 13 && b(13) < -2 && b(13 - d1 - d2) == 1 && b(6) < -1 && m < M && g.humanHomePoints < 3 &&
        csh == 0 && cp > 120 && g.computerHomePoints > 2)
        add(50, 8);
    if (f - d1 - d2 > 0 && b(f) == -2 && m < M && b(f - d1 - d2) < 0 && pd < -1 && csh == 0 &&
        g.humanHomePoints < 3 && g.humanSinglesInHome > 1 && d2 + d1 > 8 && (f == 20 || f == 21))
        add(51, 10);
    if (g.hitTarget > 0 && m < M && b(t) == 1 && t > 6) add(52, 8);
    if (cp > 120 && f == 8 && t == 4 && b(8) < -1 && b(4) >= 0 && d1 * d2 == 16 && M == 4 && m < M && csh == 0 &&
        g.humanHomePoints < 4 && g.humanBar > 0)
        add(53, 6);
    // A lone checker hits on t and can go on with the rest of the roll to an own point, so it need
    // not stay where it hit.
    if (f - d1 - d2 > 0 && homeCount == 15 && b(f) == -1 && b(t) == 1 && b(f - d1 - d2) < 0 && m < M && csh == 1)
        add(54, 20);
    // The last test refuses a start of exactly two, which would leave a single: -1 becomes 0 and
    // -3 becomes -2, but -2 becomes -1.
    if (s + 3 <= 24 && g.computerThreePrime == 1 && s + 3 == t && b(t) == -1 && m == M &&
        (g.humanBar >= 1 || hr < t) && (b(f) == -1 || b(f) < -2))
        add(55, 5);
    if (f == 20 && t == 14 && m == M && pd < 40 && g.humanOccupied13to18 > 2) add(56, 3);
    const int top = g.humanPrimeTop;
    if (top + 1 <= 24 && g.humanFivePrime == 1 && top + 1 == t && b(t) == -1 && g.hitTarget == 0) add(57, 25);
    // No range test is needed for e + 18, since a die of 6 gives 24.
    if (withOtherDie([&](int e) {
            return cp > 130 && pd > 25 && pd < 60 && b(18) == 0 && b(12) > 1 && t == 18 && b(e + 18) < 0 && m < M &&
                   b(f) == -1 && g.humanOccupied13to18 > 0;
        }))
        add(58, 25);

    // Breaking the rearmost point of two close behind the human's last checkers.
    const int rest = cr - d1 - d2;
    // Unlike rules 27 to 30, at most one of rules 59 to 62 fires. They differ in cr - hr (below 5,
    // 5 or 6), and the two for 5 differ in whether t lies below or above hr, so the penalty of 20
    // counts once.
    if (withOtherDie([&](int e) {
            return rest > 0 && cp < 115 && pd < 9 && cr - hr < 5 && b(f) == -2 && f == cr && hr < t && m < M &&
                   g.humanBar == 0 && b(t) == 0 && b(rest) != 1 && b(cr - e) != 1;
        }))
        add(59, -20);
    if (withOtherDie([&](int e) {
            return cr - e > 0 && cp <= 114 && pd <= 8 && cr - hr == 5 && b(f) == -2 && f == cr && t < hr && m < M &&
                   g.humanBar == 0 && cr - e >= hr && (b(cr - e) == 0 || b(cr - e) >= 2);
        }))
        add(60, -20);
    if (withOtherDie([&](int e) {
            return rest > 0 && cp < 115 && pd < 9 && cr - hr == 5 && b(f) == -2 && f == cr && hr < t && m < M &&
                   g.humanBar == 0 && b(t) == 0 && b(cr - e) != 1 && b(rest) != 1;
        }))
        add(61, -20);
    if (withOtherDie([&](int e) {
            return rest > 0 && cp < 115 && pd < 9 && cr - hr == 6 && b(f) == -2 && f == cr && hr < t && m < M &&
                   g.humanBar == 0 && b(t) == 0 && b(cr - e) != 1 && b(rest) != 1;
        }))
        add(62, -20);

    if (g.computerSixPrime == 1 && g.hitTarget == 0 && top + 1 == t) add(63, 10);
    if (homeCount == 15 && cr == 3 && b(3) == -1 && b(2) == 1 && f == 3 && t == 2 && d1 * d2 == 1 && M == 4 && m < M)
        add(64, 30);
    if (t == 20 && b(20) == 0 && m == M && hp > 130 && (b(14) > 0 || b(15) > 0 || b(16) > 0)) add(65, -2);
    // Whenever this holds, rule 65 holds too through point 16, so the candidate loses 7 in all.
    if (t == 20 && b(20) == 0 && m == M && hp > 130 && b(18) > 0 && b(17) > 0 && b(16) > 0 && b(19) > 2) add(66, -5);

    // A back checker that has passed every human checker runs.
    if (g.computerOff == 0 && f < hr && t < 19 && g.humanBar == 0 && g.hitTarget == 0 && f > 18) add(67, 60);
    // The same run as rule 67 but stopping on 19 or higher, worth 40 instead of 60; t decides
    // which of the two applies.
    if (g.computerOff == 0 && f < hr && g.humanBar == 0 && g.hitTarget == 0 && f > 18 && t > 18) add(68, 40);

    if (f == 6 && t == 4 && b(6) < -2 && b(4) == 0 && g.humanOccupied1to6 == 1 && g.humanBar == 0 && cp > 135 &&
        b(5) > 1)
        add(69, 9);
    if (f < 6 && b(f) == -1 && b(t) == 0 && g.computerHomePoints > 2 && g.humanBar > 0 && cp > 110) add(70, -5);
    // The move from 18 to 13 uses a 5, so a sum of 8 to 10 means 5-3, 5-4 or 5-5.
    if (g.computerFarBack == 2 && b(18) == -2 && b(13) < 0 && f == 18 && t == 13 && g.humanHomePoints < 3 && m == 1 &&
        cp > 125 && hp > 140 && in(d1 + d2, 8, 10))
        add(71, 5);
    if (g.computerFarBack == 2 && f > 20 && cr == f && t < 19 && b(20) == -1 && m == M && hp > 130) add(72, -5);
    // Here f < hr while cr is at least 6 above hr, so the point being broken is not cr. Rule 74
    // charges 5 for breaking a point above hr instead; the two cannot fire together.
    if (f < 7 && f < hr && pd < -20 && g.computerFarBack == 0 && g.humanBar == 0 && m == M && cp < 120 &&
        b(f) == -2 && b(t) == 0 && in(cr - hr, 6, 9))
        add(73, 20);
    if (hr < f && pd < -20 && g.computerFarBack == 0 && g.humanBar == 0 && m == M && cp < 120 && b(f) == -2 &&
        b(t) != 1 && in(cr - hr, 6, 9))
        add(74, -5);

    // Single checkers in front of the human's prime.
    if (f - d1 - d2 > 0 && f > 19 && g.computerSinglesInHumanHome > 1 && b(f) == -1 && b(f - d1 - d2) < 1 &&
        b(18) > 1 && f - d1 - d2 < top && pd < 27 && m < M && humanPrime())
        add(75, 10);
    // The reverse of rule 75: the landing point of the whole roll is held by at least two human
    // checkers. From 24 it is never below 12, so the range test can be left out.
    if (f == 24 && g.computerSinglesInHumanHome > 1 && b(f) == -1 && b(24 - d1 - d2) > 1 && b(18) > 1 &&
        f - d1 - d2 < top && pd < 27 && m < M && humanPrime())
        add(76, -5);
    // The whole roll covers the single on 7. No computer checker may stand d1 or d2 above it, as
    // that one could cover with a single die.
    if (f - d1 - d2 > 0 && m != M && f - d1 - d2 == 7 && b(7) == -1 && csh == 0 && b(8) < -1 && b(6) < -1 &&
        b(5) < -1 && g.humanOccupied1to6 > 0 && b(d1 + 7) >= 0 && b(d2 + 7) >= 0 && hp > 100 &&
        (b(f) == -1 || b(f) < -2))
        add(77, 6);
    if (f == 18 && b(t) == 0 && m == M && b(18) == -1 && g.computerSinglesInHumanHome == 1 && t - d1 < cr - 6 &&
        cp > 115 && humanPointsOn(t - 6, t - 1) >= 2)
        add(78, -4);

    // Making a second anchor in the human's home board.
    const bool humanWaits = hr < 14 || g.humanBar > 0;
    // Moving from a stack with a double, a second checker can follow with the same number and make
    // the point.
    if (g.computerSinglesInHumanHome == 1 && g.computerAnchors == 1 && f > 19 && b(f) < -1 && t > 19 && t < 23 &&
        b(t) == 0 && hp > 110 && pd < 50 && pd > 22 && g.humanOccupied13to18 > 1 && M == 4 && m < M && humanWaits)
        add(79, 40);
    // For a single start, the partner comes from t + e with the other die: with t = 20 and e = 4,
    // from 24. Here t + e can reach 28, so the range test matters. Rules 79 and 80 exclude each
    // other through b(f).
    if (withOtherDie([&](int e) {
            return t + e < 25 && g.computerSinglesInHumanHome == 1 && g.computerAnchors == 1 && b(f) == -1 &&
                   t < 23 && b(t) == 0 && pd < 50 && m < M && b(t + e) < -1 && f > 19 && t > 19 && hp > 110 &&
                   pd > 22 && g.humanOccupied13to18 > 1 && humanWaits;
        }))
        add(80, 55);
}

}  // namespace

// A new object for each call, so nothing carries over between candidates except what is written to
// ctx.
void evaluateAbspiel(EvaluationContext& ctx) { Abspiel(ctx).run(); }

}  // namespace vemo
