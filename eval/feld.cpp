// SPDX-License-Identifier: GPL-3.0-or-later
// FELD: the last rule module. Rules 1 to 220 in their order, with four steps
// between them: the gate and the shooter counts of rules 1 to 3, the recount of
// the computer's single checkers in the human's home board before rule 85,
// topOpenHomePoint before rule 136, and the bear-off look-ahead of rule 191.
//
// The board is read as it stands before the candidate is played: computer
// checkers negative, moving 24 -> 1 with home 1..6; human checkers positive,
// home 19..24. A bearing-off candidate has t = 30.
#include "eval/modules.h"
#include "eval/rule_notation.h"

namespace vemo {
namespace {

using rules::in;
using rules::oneOf;

// Scores one candidate against a fixed list of numbered conditions; each one that holds calls
// add() with its rule number and an amount. The rules are separate if statements without else, so
// overlapping rules fire together and an amount has to be read along with its neighbours. The
// class holds no data of its own: its inputs come from the base class and from g, and the private
// base keeps them out of reach of callers. The early returns in rules1to3 and rule191 leave just
// that method, so those rules must not be merged into a longer one.
class Feld : rules::RuleModule {
public:
    explicit Feld(EvaluationContext& context) : RuleModule(context) {}

    // The order matters because later rules read what earlier steps store in g. The values written
    // here stay in g after run() returns; the two shooter counts are written only when the gate in
    // rules1to3 lets the candidate through, and otherwise keep what they held before.
    void run() {
        rules1to3();
        rules4to49();
        rules50to84();
        // Must come before rules85to135: rules 89 to 92 test this count, and rules 140, 141, 164
        // and 200 read it again later.
        g.computerSinglesInHumanHome = computerSinglesOn(19, 24);
        rules85to135();
        // Rules 136 to 139 and then 171, 172 and 177 to 180 compare f or t with this value, so it
        // has to be stored before rules136to148 starts.
        g.topOpenHomePoint = topOpenHomePoint();
        rules136to148();
        rules149to190();
        rule191();
        rules192to220();
    }

private:
    // The limit is strict and works on signed counts. A limit of 0 finds a point with at least one
    // computer checker, as in rule 44, while a limit of -1 needs two or more, as in rules 38 and
    // 138.
    bool anyBelow(int lo, int hi, int limit) const {
        return anyOn(lo, hi, [limit](int n) { return n < limit; });
    }
    // Looks at index 1 of the candidate list, not index 0, so that entry must exist before rules
    // 72 to 75 run. The match is on leading characters, and those rules pass two digits with a
    // leading zero, such as "06".
    bool firstCandidateFrom(const char* text) const { return g.candidates[1].starts_with(text); }

    // The highest home point not made by the computer, 5 when all six are made.
    int topOpenHomePoint() const {
        // A point with a single computer checker (-1) still counts as open; two or more are needed
        // to make it. The loop runs upwards and keeps the last hit: with points 2 and 4 open it
        // stores 2, then 4. If nothing is open the start value 5 remains, so a result of 5 can
        // mean either that point 5 is open or that all six points are made, and a caller that
        // cares must check computerHomePoints as well.
        int top = 5;
        for (int p = 1; p <= 6; ++p)
            if (b(p) >= -1) top = p;
        return top;
    }

    void rules1to3();
    void rules4to49();
    void rules50to84();
    void rules85to135();
    void rules136to148();
    void rules149to190();
    void rule191();
    void rules192to220();
};

// The gate: a runner from far back that may be shot at on its way; counts the
// points with human checkers on the eight points in front of each landing point.
void Feld::rules1to3() {
    // Bearing off never reaches rules 1 to 3. The distance test keeps the first shooter window on
    // the board: f - d1 is at least 9, so its low end, f - d1 - 8, is at least 1.
    if (t == 30 || f - d1 < 9) return;
    const bool openRun = f >= 12 && in(t, 10, 14) && cp <= 119 && pd <= 19 && b(t) == 0;
    const bool backRun = f == 20 && t <= 16 && cp <= 132 && pd <= 19 && b(t) == 0 && hr <= 2 && g.humanBackCount >= 2;
    // Besides exactly two checkers on 13, this needs one of the two dice points to hold a computer
    // checker and the other to be empty. With dice 2 and 1, that is 11 occupied and 12 empty, or
    // the reverse; two empty or two occupied points fail.
    const bool midpoint = f == 13 && b(13) == -2 && g.humanOccupied7to12 == 0 && g.computerFivePrime == 1 &&
                          (hr <= 2 || g.humanBar >= 1) && cp >= 116 &&
                          ((b(13 - d1) < 0 && b(13 - d2) == 0) || (b(13 - d1) == 0 && b(13 - d2) < 0));
    if (!openRun && !backRun && !midpoint) return;

    // Each window covers the eight points directly below a landing point. For f = 20 and d1 = 4
    // the landing point is 16 and the window runs from 8 to 15. What is counted is points, not
    // checkers, so a stack of five weighs the same as a single.
    g.shooterPointsD1 = humanPointsOn(f - d1 - 8, f - d1 - 1);
    g.shooterPointsD2 = humanPointsOn(f - d2 - 8, f - d2 - 1);
    // With a human checker on the bar and no single computer checker at home, both counts are
    // forced to zero, so rules 1 to 3 treat the landing points as if nothing faced them.
    if (g.humanBar > 0 && g.computerSinglesInHome == 0) {
        g.shooterPointsD1 = 0;
        g.shooterPointsD2 = 0;
    }
    // The copies must be taken after the reset above, otherwise the rules below would still see
    // the raw counts.
    const int s1 = g.shooterPointsD1, s2 = g.shooterPointsD2;

    // Both windows have to be empty, and exactly two checkers must stand on f. From f = 20 rule 2
    // holds whenever rule 1 does, so the candidate gets 10 and 7.
    if (s1 == 0 && s2 == 0 && b(f) == -2 && m < M) add(1, 10);
    if (s1 == 0 && s2 == 0 && b(f) == -2 && m < M && f == 20) add(2, 7);
    // Only the window of the empty landing point has to be clear. With d1 = 2, d2 = 1 and a
    // computer checker already on 11, the other checker would land on 12, so s2, counted over
    // points 4 to 11, decides; when 11 is empty it is s1.
    if (f == 13 && m < M && ((b(13 - d1) < 0 && s2 == 0) || (b(13 - d1) == 0 && s1 == 0))) add(3, 20);
}

void Feld::rules4to49() {
    // Rules 7 to 19 work on parity: lifting one checker from an odd stack leaves an even one, for
    // example -3 becomes -2. The lists are finite, so a stack of six or more matches neither oddF
    // nor evenCr.
    const bool oddF = oneOf(b(f), -1, -3, -5);
    const bool evenCr = oneOf(b(cr), -2, -4);
    // Unlike evenCr, this also accepts a point without computer checkers, because an empty point
    // has nothing left over either.
    const bool evenBelowCr = b(cr - 1) >= 0 || oneOf(b(cr - 1), -2, -4);

    // A sum of 7 with a product of 6 fits only 6 and 1, in either order; the product alone would
    // also admit 3 and 2. The test f >= 8 stands first so that f - 7 is at least 1 when b() reads
    // it, since f > 19 is checked last.
    if (f >= 8 && d1 + d2 == 7 && d1 * d2 == 6 && m < M && b(f - 7) == 1 && cp > 140 && f > 19) add(4, 10);
    if (t == 2 && b(2) == 0 && g.computerHomePoints == 1 && m == M && cp > 155) add(5, -6);
    // A sum of 8 with a product of 12 fits only 6 and 2. The product alone would also admit 4 and
    // 3, and the sum alone 5 and 3 or 4 and 4.
    if (f == 13 && t == 11 && d1 + d2 == 8 && d1 * d2 == 12 && noHumanOn(1, 4) && cp > 130 && b(11) >= 0 &&
        b(7) > 1 && in(b(5), -1, 1))
        add(6, 9);

    // Clearing the last points against a human checker on the bar or behind.
    if (in(cr, 2, 5) && evenCr && homeCount == 15 && g.humanBar > 0 && t == 30 && f < hr && oddF && m == M &&
        evenBelowCr)
        add(7, 10);
    if (cr >= 2 && cr == 6 && evenCr && homeCount == 15 && g.humanBar > 0 && t == 30 && f < hr && oddF && m == M &&
        evenBelowCr)
        add(8, 10);
    if (cr >= 2 && cr == 6 && homeCount == 15 && t == 30 && f < hr && m == M && g.humanBar > 0 && oddF &&
        oneOf(b(cr), -5, -3) && oneOf(b(cr - 1), -5, -3))
        add(9, 10);
    // Rules 10 to 15 cover moves inside the home board and come in pairs: in the first of a pair f
    // lies one below cr and cr itself must be even, in the second f is cr and the point under it
    // must be even. With b(5) = -2, b(4) = -3 and f = 4, the move leaves two on both 5 and 4.
    if (cr >= 2 && t != 30 && oddF && homeCount == 15 && g.humanBar > 0 && b(t) < 0 && cr == f + 1 && evenCr &&
        m == M)
        add(10, 15);
    if (cr >= 2 && t != 30 && homeCount == 15 && b(t) < 0 && f == cr && m == M && g.humanBar > 0 && oddF &&
        evenBelowCr)
        add(11, 15);
    if (cr >= 2 && t != 30 && evenCr && homeCount == 15 && g.humanBar == 0 && b(t) < 0 && t < hr && cr == f + 1 &&
        oddF && m == M)
        add(12, 15);
    if (cr >= 2 && t != 30 && homeCount == 15 && g.humanBar == 0 && b(t) < 0 && t < hr && f == cr && m == M && oddF &&
        evenBelowCr)
        add(13, 15);
    // Rules 14 and 15 repeat 12 and 13 with the human's position reversed: here hr < t instead of
    // t < hr, and the amount drops from 15 to 5. The two comparisons exclude each other, so a
    // candidate never gets both variants.
    if (cr >= 2 && t != 30 && evenCr && homeCount == 15 && g.humanBar == 0 && b(t) < 0 && hr < t && cr == f + 1 &&
        oddF && m == M)
        add(14, 5);
    if (cr >= 2 && t != 30 && homeCount == 15 && g.humanBar == 0 && b(t) < 0 && hr < t && f == cr && m == M && oddF &&
        evenBelowCr)
        add(15, 5);
    // Rules 16 to 19 are the bear-off counterpart of the pairs above, split by whether a human
    // checker is on the bar. Rules 16 and 17 do not compare f with hr, so they can add to rules 7
    // to 9 for the same candidate.
    if (cr >= 2 && evenCr && homeCount == 15 && g.humanBar > 0 && t == 30 && cr == f + 1 && oddF && m == M)
        add(16, 15);
    if (cr >= 2 && homeCount == 15 && t == 30 && f == cr && m == M && g.humanBar > 0 && oddF && evenBelowCr)
        add(17, 15);
    if (cr >= 2 && oddF && homeCount == 15 && g.humanBar == 0 && t == 30 && cr == f + 1 && evenCr && m == M)
        add(18, 15);
    if (cr >= 2 && homeCount == 15 && g.humanBar == 0 && t == 30 && f == cr && m == M && oddF && evenBelowCr)
        add(19, 15);

    // Bearing in on points 6 and 5 with three or four checkers each.
    const bool safeLanding = b(t) < -1 || b(t) == 0;
    const bool lowStack = (b(4) < -2 && b(4 - d1) < 0) || (b(3) < -2 && b(3 - d1) < 0);
    // Rules 20 to 22 need exactly three checkers on 6 and on 5, and rules 23 to 25 repeat them for
    // exactly four, so the two groups cannot both apply. Within a group, the penalty for leaving 6
    // or 5 can come twice, since rules 20 and 21 overlap.
    if (t != 30 && homeCount == 15 && b(6) == -3 && b(5) == -3 && t < 5 && b(d1) < -2 && m == M &&
        (f == 6 || f == 5) && safeLanding)
        add(20, -20);
    // The test 3 - d1 > 0 restricts this to a d1 of 1 or 2. With d1 = 2, lowStack asks for at
    // least three checkers on 4 and one on 2, or at least three on 3 and one on 1: a lower point
    // that could have played the same number onto an occupied point.
    if (t != 30 && 3 - d1 > 0 && homeCount == 15 && b(6) == -3 && b(5) == -3 && t < 5 && m == M &&
        (f == 6 || f == 5) && safeLanding && lowStack)
        add(21, -20);
    if (t != 30 && 3 - d1 > 0 && homeCount == 15 && f < 5 && b(6) == -3 && b(5) == -3 && b(f) < -2 && b(t) < 0 &&
        m == M)
        add(22, 10);
    if (t != 30 && homeCount == 15 && b(6) == -4 && b(5) == -4 && t < 5 && b(d1) < -2 && m == M &&
        (f == 6 || f == 5) && safeLanding)
        add(23, -20);
    if (t != 30 && 3 - d1 > 0 && homeCount == 15 && b(6) == -4 && b(5) == -4 && t < 5 && m == M &&
        (f == 6 || f == 5) && safeLanding && lowStack)
        add(24, -20);
    if (t != 30 && 3 - d1 > 0 && homeCount == 15 && f < 5 && b(6) == -4 && b(5) == -4 && b(f) < -2 && b(t) < 0 &&
        m == M)
        add(25, 10);

    // A closed board with a human checker on the bar.
    if (homeCount == 15 && g.computerHomePoints == 6 && g.computerOff == 2 && f == 6 && b(6) == -2 && m < M &&
        M == 2 && g.humanBar > 0)
        add(26, 60);
    // Rules 26 and 27 differ only in which side's borne-off count they test. With two computer
    // checkers off and fewer than five human ones, both hold and the candidate gets 60 and 50.
    if (homeCount == 15 && g.computerHomePoints == 6 && g.humanOff < 5 && f == 6 && b(6) == -2 && m < M && M == 2 &&
        g.humanBar > 0)
        add(27, 50);
    // Requiring f to equal one of the dice excludes a checker borne off with a larger number. Both
    // dice points must hold three or more, so with 4 and 2 rolled, taking one checker from each
    // still leaves two on 4 and two on 2.
    if (homeCount == 15 && g.computerHomePoints == 6 && t == 30 && b(d1) < -2 && b(d2) < -2 && m < M && M == 2 &&
        g.humanBar > 0 && (f == d1 || f == d2))
        add(28, 60);
    if (withOtherDie([&](int e) {
            // Clears point 6 completely: it holds exactly two checkers, and both t and 6 - e
            // already have computer checkers. With 4 and 2 that means 6 to 2 and 6 to 4. The test
            // 6 - e > 0 comes first and rejects a 6, which has no landing point on the board.
            return t != 30 && 6 - e > 0 && homeCount == 15 && g.humanOff < 5 && f == 6 && b(6) == -2 && b(t) < 0 &&
                   b(6 - e) < 0 && m < M && M == 2 && g.humanBar > 0;
        }))
        add(29, 35);

    // Behind a full prime.
    if (g.computerSixPrime == 1 && s + 5 == cr && f == cr && b(f) == -2 && m < M) add(30, 20);
    // cr >= 7 must be tested first, because the window of six points starts at cr - 6. For cr = 13
    // it covers 7 to 12.
    if (cr >= 7 && someHumanOn(cr - 6, cr - 1) && g.computerSixPrime == 1 && f == cr && f > 12) add(31, 9);

    // The back checkers and the human's bar point.
    if (t == 20 && b(20) == 0 && b(18) == -1 && g.computerFarBack == 2 && m == M && b(18 - d1) < 2 && cp > 125)
        add(32, -5);
    // The whole roll has to reach 18 exactly, where a single checker waits. With 3 and 2, f must
    // be 23; a sum below 7 keeps the index at 24 or less. The test "-1 or below -2" recurs in many
    // rules: it accepts a point from which one checker can leave without a single staying behind,
    // since -1 becomes 0 and -3 becomes -2.
    if (d1 + d2 < 7 && b(18) == -1 && d1 + d2 + 18 == f && m < M && f > 19 && pd > 15 && b(12) > 1 && hp > 100 &&
        (b(d1 + d2 + 18) == -1 || b(d1 + d2 + 18) < -2))
        add(33, 65);
    // The counterpart of rule 33 for exactly two checkers on the starting point, where one stays
    // behind alone. The amount is therefore smaller, and f must be above 21 instead of 19.
    if (d1 + d2 < 7 && b(18) == -1 && d1 + d2 + 18 == f && b(d1 + d2 + 18) == -2 && m < M && f > 21 && b(12) > 1 &&
        hp > 100 && in(pd, 16, 49))
        add(34, 50);
    // A human-held point 12 is tolerated here: one occupied point on 7 to 12 passes wherever it
    // is, but two pass only when one of them is 12.
    if (b(f) == -1 && f - d1 - d2 < 12 && m < M && pd < 20 && f > 19 && cp > 100 &&
        (g.humanOccupied7to12 < 2 || (g.humanOccupied7to12 == 2 && b(12) > 0)))
        add(35, 3);
    if (pd < 20 && f == 24 && t == 22 && d1 + d2 == 3 && m < M && b(24) == -1 && b(23) == -1 && b(22) == 0 &&
        cp > 120 && g.humanHomePoints > 1)
        add(36, 3);
    if (hp > 140 && pd < 20 && f == 24 && t == 22 && b(24) == -2 && b(22) == 0 && g.humanHomePoints < 3 &&
        g.humanOccupied13to18 < 3 && (b(5) > 1 || b(4) > 1))
        add(37, 6);

    // Two home singles: moving one onto the other leaves the rest of the roll to
    // break a point.
    if (t != 30 && g.computerSinglesInHome == 2 && homeCount == 15 && m < M && b(f) == -1 && b(t) == -1 &&
        !anyBelow(t + 1, f - 1, -1) && (d1 == f - t ? d2 : d1) >= t && (g.humanBar > 0 || hr < t))
        add(38, -50);

    // The double 2-2 around points 8, 6 and 4.
    if (f == 8 && t == 6 && b(8) == -1 && b(6) == -3 && b(4) == 0 && d1 * d2 == 4 && m < 3 && M == 4) add(39, 10);
    // Rules 40 and 41 are the same move for different home boards: more than two made points give
    // 33, exactly two give 20. A product of 4 would fit 4 and 1 as well as 2 and 2, so M == 4
    // belongs to the test.
    if (f == 6 && t == 4 && b(6) == -3 && d1 * d2 == 4 && m < 3 && M == 4 && b(5) < -1 && b(4) >= 0 &&
        g.humanBar > 0 && g.computerHomePoints > 2 && (b(8) < -2 || b(8) == -1))
        add(40, 33);
    if (f == 6 && t == 4 && b(6) == -3 && d1 * d2 == 4 && m < 3 && M == 4 && b(5) < -1 && g.computerHomePoints == 2 &&
        b(4) >= 0 && g.humanBar > 0 && (b(8) < -2 || b(8) == -1))
        add(41, 20);
    if (f == 8 && b(6) == -2 && (b(8) < -2 || b(8) == -1) && b(4) == -1 && d1 * d2 == 4 && m < M && M == 4 &&
        (hr < 4 || g.humanBar > 0))
        add(42, 14);

    if (f == 24 && t == 18 && b(24) == -2 && b(18) == 0 && g.computerFarBack == 3 && g.humanHomePoints < 3 &&
        pd < 25 && g.humanBar > 0 && cp > 145 && (b(20) == -1 || b(21) == -1))
        add(43, 9);
    if (f == 24 && t == 18 && b(24) == -1 && b(18) == 0 && m == M && g.humanBar > 0 && cp > 125 && pd > 13 &&
        anyBelow(20, 23, 0))
        add(44, 15);
    if (f == 13 && t == 7 && b(13) < -2 && b(7) == 0 && b(8) == -2 && b(14) == -1 && b(5) == 1 && d1 + d2 == 7 &&
        d1 * d2 == 6 && m < M && g.humanOccupied1to6 > 1 && cp > 125)
        add(45, -10);
    if (t == 5 && b(5) == 1 && m == M && g.humanHomePoints == 1 && f > 6 && g.computerHomePoints > 1 &&
        g.humanOccupied1to6 > 1 && (b(f) == -1 || b(f) < -2))
        add(46, 2);
    if (t != 30 && g.humanBar > 0 && f < 7 && b(f) == -1 && b(t) == -1 && m == M && g.computerHomePoints > 2)
        add(47, 20);
    // The name is stricter than the test: one occupied point on 7 to 12 is still accepted if it is
    // 12.
    const bool outfieldClear = g.humanOccupied7to12 == 0 || (g.humanOccupied7to12 == 1 && b(12) > 0);
    // Covering the single on 8 earns 5 when it uses up one of two checkers on f, and rule 49 gives
    // 3 when f held only one. The exact counts keep the two apart.
    if (t == 8 && b(8) == -1 && in(f, 10, 12) && b(f) == -2 && cp > 120 && outfieldClear) add(48, 5);
    if (t == 8 && b(8) == -1 && in(f, 10, 12) && b(f) == -1 && cp > 120 && outfieldClear) add(49, 3);
}

void Feld::rules50to84() {
    // Forced bear-ins and runs that win at once.
    if (cr == 7 && b(7) < -1 && b(1) < 2 && f == 7 && t == 1) add(50, 999);
    // Since 23 to 17 takes the 6, 29 - d1 - d2 is where the other die would take a checker from
    // 23: with 6 and 4 it is 19, and two or more human checkers there block it. Computer counts
    // are negative, so homeCount == b(23) + 15 reads as 13 at home when two stand on 23. The first
    // test bounds the index, as a low roll would put it above 24.
    if (29 - d1 - d2 <= 24 && f == 23 && t == 17 && homeCount == b(23) + 15 && b(29 - d1 - d2) > 1) add(51, 999);
    // A 6 together with a sum above 7 means that the other die is at least 2.
    if (cr == 8 && b(2) > 1 && f == 7 && t == 1 && d1 + d2 > 7 && (d1 == 6 || d2 == 6)) add(52, 999);
    if (cr == 7 && b(7) < -1 && f == 7 && t == 2 && b(1) > 1) add(53, 999);
    if (30 - d1 - d2 <= 24 && f == 24 && t == 18 && homeCount == b(24) + 15 && b(30 - d1 - d2) > 1) add(54, 999);
    if (homeCount == 15 && f == 6 && t == 1 && b(6) < -1 && m < M && b(5) > 1 && (d1 == 5 || d2 == 5)) add(55, 999);
    // Going from 8 to 2 uses a 6, so a product of 6 means the other die is a 1. In that case,
    // while m < M, the rule holds only if point 1 or point 7 is blocked by the human. The last
    // bracket applies to every roll: either 1 is blocked or 7 holds no computer checker.
    if ((b(1) > 1 || b(7) > 1 || m >= M || d1 * d2 != 6) && cr == 8 && b(8) < -1 && f == 8 && t == 2 &&
        (b(1) > 1 || b(7) >= 0))
        add(56, 999);
    if (cr == 6 && b(6) < 0 && b(5) < -1 && f == 5 && t == 30 && homeCount == 15 && b(1) > 1) add(57, 999);
    if (cr == 7 && b(6) < -1 && f == 6 && t == 1 && b(2) > 1) add(58, 999);

    if (t != 30 && b(f) == -2 && m == M && g.humanBar > 0 && g.computerSinglesInHome > 0 && b(t) != 1 && cp > 120 &&
        (f == 20 || f == 21))
        add(59, -17);
    if (t != 30 && cr >= 7 && someHumanOn(cr - 6, cr - 1) && cp < 110 && f == cr && b(cr) == -1 && t > 6 &&
        b(t) == -1 && pd < 15 && g.humanBar == 0 && m == M)
        add(60, 15);
    // b(f + d1) asks whether another checker could have come down to f with d1. With f = 10 and d1
    // = 3 that is point 13, and it must be able to spare one without leaving a single. The bound f
    // + d1 < 25 has to stay ahead of the read.
    if (t != 30 && f + d1 < 25 && b(f) == -1 && b(t) < -1 && pd < 20 && m == M && cp > 100 && in(f, 7, 12) &&
        (b(f + d1) == -1 || b(f + d1) < -2))
        add(61, -5);

    // Slotting the home board while the human is on the bar.
    if (withOtherDie([&](int e) {
            // Rules 62 and 63 divide the point t + e, from which e would reach t, at the edge of
            // the home board. From 7 upwards it must hold no computer checker at all; inside the
            // home board, in rule 63, up to two are allowed, because taking one of just two would
            // break a point.
            return t != 30 && in(t + e, 7, 24) && t - e > 0 && cp > 125 && g.humanBar > 0 && f > 6 && t < 7 &&
                   b(t) == 0 && b(t + e) >= 0 && m < M && b(t - e) != -1;
        }))
        add(62, -5);
    if (withOtherDie([&](int e) {
            return t != 30 && t + e < 25 && t - e > 0 && t + e < 7 && cp > 125 && g.humanBar > 0 && f > 6 && t < 7 &&
                   b(t) == 0 && b(t + e) >= -2 && m < M && b(t - e) != -1;
        }))
        add(63, -5);

    // Rules 64 and 65 describe the same hit on a single human checker, 64 when it takes the sum of
    // both dice and 65 when d1 alone reaches it. The m tests differ too, so one candidate gets at
    // most one of them.
    if (f - d1 - d2 > 0 && f > 18 && b(f - d1 - d2) == 1 && g.computerHomePoints == 5 &&
        g.computerSinglesInHome == 1 && g.humanHomePoints < 5 && m < M && humanPrime())
        add(64, 10);
    if (f - d1 > 0 && f > 18 && b(f - d1) == 1 && g.computerHomePoints == 5 && g.computerSinglesInHome == 1 &&
        g.humanHomePoints < 5 && m == M && humanPrime())
        add(65, 15);

    // Building the home board from a single home point.
    if (t != 30 && g.computerHomePoints == 1 && M == 4 && b(f) < -3 && m < M && b(t) >= 0 && in(f, 7, 11) &&
        in(t, 3, 6))
        add(66, 5);
    // More than three checkers on f are required, so two can leave for the new point and two still
    // remain.
    if (t != 30 && g.computerHomePoints == 1 && f == 6 && t == 5 && d1 * d2 == 1 && M == 4 && b(f) < -3 &&
        b(t) >= 0 && m < M && (hr < 5 || g.humanBar > 0))
        add(67, 6);
    if (t != 30 && g.computerHomePoints == 1 && M == 4 && m < M && pd < -40 && b(t) >= 0 && in(f, 7, 11) &&
        in(t, 3, 6) && in(b(f), -3, -2))
        add(68, 4);
    // Rules 69 to 71 overlap on purpose of their conditions: whatever satisfies 69 also satisfies
    // 70 and 71, giving 8, 6 and 12, or 26 in all. Without a hitTarget a hit still gets 18 from 70
    // and 71, and landing on an empty point gets only the 6 of rule 70. A change to one amount
    // shifts these totals.
    if (withOtherDie([&](int e) {
            return t != 30 && t + e < 25 && (b(t + e) < -2 || b(t + e) == -1) && in(f, 7, 11) &&
                   g.computerHomePoints == 1 && in(t, 3, 6) && M == 2 && m < M && b(t) == 1 &&
                   (b(f) < -2 || b(f) == -1) && g.hitTarget > 0;
        }))
        add(69, 8);
    if (withOtherDie([&](int e) {
            return t != 30 && t + e < 25 && (b(f) == -1 || b(f) < -2) && in(f, 7, 11) && g.computerHomePoints == 1 &&
                   in(t, 3, 6) && M == 2 && m < M && b(t) >= 0 && (b(t + e) < -2 || b(t + e) == -1);
        }))
        add(70, 6);
    if (withOtherDie([&](int e) {
            return t != 30 && t + e < 25 && (b(f) == -1 || b(f) < -2) && in(f, 7, 11) && g.computerHomePoints == 1 &&
                   in(t, 3, 6) && M == 2 && m < M && b(t) == 1 && (b(t + e) < -2 || b(t + e) == -1);
        }))
        add(71, 12);

    // The first candidate of the list decides these for the whole list.
    if (firstCandidateFrom("06") && f == 6 && t == 1 && homeCount < 15) add(72, 999);
    // From here the rules ask for the lower landing points to be blocked first: t = 2 needs a
    // human point on 1, and t = 3 needs them on both 1 and 2. The test homeCount < 15 keeps rules
    // 72 to 75 out of the bear-off.
    if (firstCandidateFrom("06") && f == 6 && t == 2 && b(1) > 1 && homeCount < 15) add(73, 999);
    if (firstCandidateFrom("06") && f == 6 && t == 3 && b(1) > 1 && b(2) > 1 && homeCount < 15) add(74, 999);
    if (firstCandidateFrom("07") && f == 7 && t == 1 && b(7) < -1 && homeCount < 15) add(75, 999);

    if (t != 30 && pd > 45 && t < 7 && b(f) < -2 && b(t) == 1 && (g.humanHomePoints < 5 || b(19) < 2)) add(76, 20);
    if (homeCount == 15 && g.humanBar > 0 && d1 * d2 == 1 && M == 4 && cr == 2 && (b(2) == -2 || b(2) == -4) &&
        f == 1 && b(1) < -3 && (m == 1 || m == 3))
        add(77, 60);
    if (f == 6 && t == 4 && b(6) == -3 && b(4) == 0 && d1 * d2 == 4 && M == 4 && m == 1 && cp >= 131 &&
        in(b(8), 0, 1) && (b(10) == -1 || b(10) < -3) && (hr <= 3 || g.humanBar >= 1))
        add(78, 10);
    // This overlaps rule 78 but is not contained in it: it accepts cp from 121 instead of 131, and
    // in exchange needs point 5 and at least three home points made. When both hold, the candidate
    // gets 10 twice.
    if (f == 6 && t == 4 && b(6) == -3 && b(4) == 0 && d1 * d2 == 4 && M == 4 && m == 1 && b(5) < -1 && cp >= 121 &&
        g.computerHomePoints >= 3 && in(b(8), 0, 1) && (b(10) == -1 || b(10) < -3) && (hr <= 3 || g.humanBar >= 1))
        add(79, 10);
    // t >= 9 guarantees that t - 6 is on the board. That point must be empty or hold a single
    // human checker.
    if (t != 30 && t >= 7 && f == 13 && b(13) < -4 && b(t) == 0 && M == 4 && m < M && cp >= 141 && t >= 9 &&
        (b(t - 6) == 0 || b(t - 6) == 1))
        add(80, 4);
    // t + 2 * d1 is two steps of the double above the landing point. Rules 81 and 82 need it free
    // of computer checkers, so no further checker can come from there to cover t; they differ in
    // whether f lies inside the home board with three checkers or outside it with one.
    if (t != 30 && 2 * d1 + t < 25 && g.humanBar > 0 && g.computerSinglesInHome > 0 && m > 1 && M == 4 && f < 7 &&
        t < 7 && b(f) == -3 && b(t) == 0 && b(t + 2 * d1) >= 0)
        add(81, -10);
    if (t != 30 && 2 * d1 + t < 25 && g.humanBar > 0 && g.computerSinglesInHome > 0 && m > 1 && M == 4 && f > 6 &&
        t < 7 && b(f) == -1 && b(t) == 0 && b(t + 2 * d1) >= 0)
        add(82, -10);

    // Hitting in the human's home board far ahead in the race.
    if (t != 30 && pd > 45 && t > 18 && b(t) == 1 && g.humanOff > 0) add(83, 20);
    if (t != 30 && b(t) == 1 && t == hr && pd > 45 && t > 18) add(84, 60);
}

void Feld::rules85to135() {
    // Making a home point while a single human checker could have been hit.
    if (f == 6 && t == 5 && b(6) < -2 && b(5) == -1 && b(8) < 0 && d1 * d2 == 3 && m < M) {
        bool shot = false;
        // A product of 3 means 3 and 1, and 6 to 5 spends the 1. The loop looks for a human single
        // directly below a computer checker, for example on 10 with one on 11, which that 1 could
        // have hit. It ends at 23 because k + 1 is read.
        for (int k = 7; k <= 23 && !shot; ++k) shot = b(k) == 1 && b(k + 1) < 0;
        if (shot) add(85, -50);
    }
    if (t != 30 && g.computerHomePoints == 5 && g.humanBar == 0 && t < 7 && b(t) == -1 && (f > 6 || b(f) < -2)) {
        bool shot = false;
        // The same question for whatever distance the candidate uses: could a checker on k have
        // hit a single f - t points lower? Starting at 8 with a die of at most 6, the lowest point
        // read is 2.
        for (int k = 8; k <= 24 && !shot; ++k) shot = b(k) < 0 && b(k - (f - t)) == 1;
        if (shot) add(86, -50);
    }
    if (t != 30 && g.computerHomePoints == 5 && g.humanBar == 0 && m < M && t < 7 && b(t) == -1 &&
        (f > 6 || b(f) < -2)) {
        bool shot = false;
        // Here the hit takes the whole roll, so at least one of the two stopping points must be
        // free of a human point. With 6 and 2 and a checker on 20, the single stands on 12 and
        // either 14 or 18 must be passable. The target has to lie above 6, and testing that first
        // also keeps the later reads on the board.
        for (int k = 9; k <= 24 && !shot; ++k)
            shot = k - d1 - d2 > 6 && b(k) < 0 && b(k - d1 - d2) == 1 && (b(k - d1) < 2 || b(k - d2) < 2);
        if (shot) add(87, -50);
    }
    if (m < M && b(f) < -2 && f - d1 - d2 == 13 && b(13) == -1 && f > 19) add(88, 12);

    // The computer's points and single checkers in the human's home board.
    const int singles = g.computerSinglesInHumanHome;
    if (t != 30 && singles == 1 && g.computerAnchors == 1 && b(f) < -1 && b(t) == -1 && pd < 50 && f > 19 &&
        hp > 125 && in(t, 20, 22))
        add(89, 20);
    // Its conditions partly overlap those of rule 89, so a candidate with pd between 31 and 49 can
    // get 20 and 55 together.
    if (t != 30 && singles == 1 && g.computerAnchors == 1 && b(f) < -1 && b(t) == -1 && f > 19 && hp > 120 &&
        g.humanOccupied13to18 > 1 && in(t, 20, 22) && in(pd, 31, 79))
        add(90, 55);
    if (t != 30 && singles == 1 && g.computerAnchors == 1 && b(f) == -2 && t < 19 && m == M && f > 18 && b(t) != 1 &&
        pd > 30)
        add(91, -20);
    if (t != 30 && f >= 7 && g.computerAnchors == 1 && singles == 0 && f >= 19 && b(f) == -2 && b(t) == 0 &&
        g.humanHomePoints >= 4 && hp >= 81 && m == M && (b(f - 6) <= 1 || b(f - 5) <= 1))
        add(92, -20);

    // Slotting and making home points.
    if (t != 30 && f > 6 && b(f) == -2 && (t == 5 || t == 4) && b(t) == -1 && cp > 100 && g.humanHomePoints < 4 &&
        m == M && (hr < 4 || g.humanBar > 0))
        add(93, 5);
    // 11 to 5 uses a 6, which makes d1 + d2 - 1 the point from which the other die also reaches 5.
    // With 6 and 3 that is 8, and a computer checker there lets the roll bring two checkers to 5.
    if (f == 11 && t == 5 && b(d1 + d2 - 1) < 0 && b(5) == 0 && g.humanHomePoints < 3 && m < M && cp > 130 &&
        (hr < 3 || g.humanBar > 0))
        add(94, 3);
    if ((hr <= 2 || g.humanBar >= 1) && f == 11 && t == 5 && b(d1 + d2 - 1) < 0 && b(5) == 0 &&
        g.humanHomePoints == 1 && m < M && cp >= 141 && (b(11) == -1 || b(11) < -2))
        add(95, 20);

    // Moves from point 13.
    if (g.humanHomePoints == 1 && g.humanOccupied1to6 == 1 && f == 13 && b(13) < -2 && t == 7 && b(7) == 0 && m == M)
        add(96, 4);
    if (f == 13 && b(13) == -2 && b(7) == -1 && b(11) == 0 && b(9) == 0 && d1 * d2 == 4 && m < 3 && M == 4 &&
        g.humanOccupied7to12 < 2 && hr < 3)
        add(97, 10);
    if (f == 13 && b(13) < -2 && b(7) == -1 && b(11) == 0 && b(9) == 0 && d1 * d2 == 4 && m < 3 && M == 4 && hr < 3)
        add(98, 7);
    if (f == 13 && t == 11 && b(13) == -4 && b(5) >= 0 && b(11) == 0 && d1 * d2 == 4 && m < M && M == 4 && hr < 5 &&
        cp > 135)
        add(99, 6);
    if (withOtherDie([&](int e) {
            // Stopping points for a checker from 13 are judged with the exact count: 13 - e must
            // be empty or a human point, and the point after the full roll must not hold a human
            // single. A computer checker on 13 - e or a hit on either point switches the penalty
            // off.
            return t != 30 && f == 13 && b(13) == -2 && b(t) == 0 && b(12) >= 2 && b(7) >= 2 && M == 2 && m < M &&
                   b(13 - d1 - d2) != 1 && (b(13 - e) == 0 || b(13 - e) >= 2);
        }))
        add(100, -20);

    // Hits in the home board while the human is on the bar.
    if (t != 30 && g.humanHomePoints == 1 && b(t) == 1 && f < 7 && b(f) < -2 && m == M && b(6) < -1 && b(5) < -1 &&
        g.humanBar > 0 && in(t, 2, 6))
        add(101, 10);
    if (t != 30 && g.humanHomePoints == 1 && b(t) == 1 && m == M && b(6) < -1 && b(5) < -1 && g.humanBar > 0 &&
        f > 6 && in(t, 2, 6))
        add(102, 10);
    if (withOtherDie([&](int e) {
            return t != 30 && t + e < 25 && (b(f) == -1 || b(f) < -2) && g.computerHomePoints > 1 && f < 7 && t > 1 &&
                   M == 2 && m < M && b(t) >= 0 && (b(t + e) < -2 || b(t + e) == -1);
        }))
        add(103, 2);
    if (withOtherDie([&](int e) {
            return t != 30 && t + e < 25 && g.computerHomePoints >= 2 && f <= 6 && t >= 2 && M == 2 && m < M &&
                   b(t) >= 0 && (b(f) == -1 || b(f) < -2) && (b(t + e) < -2 || b(t + e) == -1) && cp <= 119 &&
                   (g.humanOccupied1to6 >= 1 || g.humanBar >= 1);
        }))
        add(104, 4);
    if (t != 30 && f > 7 && t < 7 && b(f) == -1 && b(t) != 1 && b(7) == -1 && b(1) > 0 && b(d1 + 7) < 0 && m == M &&
        cp > 100)
        add(105, -8);
    if (f == 13 && t == 7 && b(13) == -2 && b(7) == -1 && m == M && g.humanOccupied7to12 < 3 && b(1) > 0)
        add(106, 12);

    // Hits in the human's home board.
    if (t != 30 && b(t) == 1 && g.computerSinglesInHome == 0 && g.humanBar == 0 && t > 18) add(107, 8);
    // Holds only where rule 107 holds too, so a second home point raises the total from 8 to 18.
    if (t != 30 && t > 18 && b(t) == 1 && g.computerSinglesInHome == 0 && g.humanBar == 0 && g.computerHomePoints > 1)
        add(108, 10);

    // The point e + 5 is where the second checker for point 5 would come from, and it must hold
    // exactly two. With e = 3 that is 8, and the points from 2 to 7 must be free of human
    // checkers.
    if (withOtherDie([&](int e) {
            return f == 6 && t == 5 && e >= 2 && g.computerHomePoints > 1 && cp > 119 && b(6) < -2 && b(5) == 0 &&
                   hr < 3 && m < M && M == 2 && g.computerSinglesInHome == 0 && b(e + 5) == -2 &&
                   noHumanOn(e - 1, e + 4);
        }))
        add(109, 10);
    if (t != 30 && g.humanHomePoints == 1 && b(t) == 1 && g.computerSinglesInHome == 0 && m == M && g.humanBar > 0 &&
        in(t, 3, 6) && (f > 6 || b(f) < -3))
        add(110, 20);
    // A strict extension of rule 110: when it holds, the candidate gets 20 and 5.
    if (t != 30 && g.humanHomePoints == 1 && b(t) == 1 && g.computerSinglesInHome == 0 && m == M && g.humanBar > 0 &&
        g.humanSinglesInHome > 0 && cr > 22 && in(t, 3, 6) && (f > 6 || b(f) < -3))
        add(111, 5);
    if (t != 30 && b(t) == 1 && b(f) < -1 && m < M && M == 4 && g.computerSinglesInHome < 2 &&
        g.humanHomePoints < 4 && g.humanBar > 0 && f > 6 && in(t, 3, 6))
        add(112, 25);

    // Extending the computer's primes.
    if (withOtherDie([&](int e) {
            return cr >= 2 && t != 30 && s + 5 <= 24 && f - e > 0 && g.computerSixPrime == 1 && s + 5 == cr &&
                   b(cr) == -2 && cr - 1 == f && b(f) == -2 && b(t) == -1 && hr < t && m < M && b(f - e) < 0;
        }))
        add(113, 20);
    if (withOtherDie([&](int e) {
            // The equalities fix the shape: t is s - 1 and f is s + 4, so the checker moves five
            // points from one end to just past the other. With s = 4 it goes from 8 to 3. The
            // point t + e must have a checker to spare, so that e can bring a second one to t.
            return t != 30 && t + e < 25 && f >= 7 && b(f - 6) < 1 && b(t + e) < -2 && s == t + 1 &&
                   g.computerFivePrime == 1 && g.computerBrokenFivePrime == 0 && s + 4 == f && f > 6 && b(t) == 0 &&
                   (hr < s || g.humanBar > 0) && m < M;
        }))
        add(114, 7);
    if (t != 30 && f < 13 && b(f) == -1 && b(t) < -2 && m == M && t > 6 && in(cp, 101, 139)) add(115, -1);
    // The candidate stops one step of the double above the single on s + 4. With s = 5 and d1 = 2
    // it lands on 11, and one more 2 brings it to 9.
    if (in(s + 4, 7, 24) && g.computerFourPrime == 1 && M == 4 && m == 3 && d1 < 4 && b(f) == -1 && b(s + 4) == -1 &&
        s + d1 + 4 == t)
        add(116, 6);
    if (t != 30 && d1 * d2 == 4 && M == 4 && m == 1 && f < 7 && b(f) < -3 && b(t) == -2 && g.computerFourPrime == 1 &&
        g.computerSinglesInHome == 0 && (hr < t || g.humanBar > 0))
        add(117, 5);
    if (t != 30 && f + 2 <= 24 && d1 * d2 == 4 && M == 4 && m <= 2 && f <= 6 && b(f) == -3 && b(f + 2) < -2 &&
        b(t) == 0 && g.computerFourPrime == 1 && g.computerSinglesInHome == 0 && (hr < t || g.humanBar >= 1))
        add(118, 20);
    if (t != 30 && t < 7 && b(t) == 1 && b(t - 1) < -1 && b(t + 1) < -1 && g.humanHomePoints < 5 && m == M &&
        g.humanBar > 0 && g.computerHomePoints >= g.humanHomePoints && cp > 100 && (f > 6 || b(f) < -2))
        add(119, 11);

    // Leaving the human's home board.
    if (t != 30 && f > 18 && b(f) == -2 && g.humanHomePoints == 5 && m == M && b(t) != 1 && hp > 90) add(120, -20);
    if (t != 30 && b(f) == -2 && m == M && g.humanBar == 0 && b(t) != 1 && cp > 110 && (f == 20 || f == 21) &&
        (g.humanFourPrime == 1 || g.humanFivePrime == 1 || g.humanHomePoints > 3))
        add(121, -10);
    // Describes a first step that cannot be continued with the same checker: both intermediate
    // points are free of computer checkers, while the human holds the point after the full roll.
    // The positive test on f - d1 - d2 comes before the reads and keeps all three indexes on the
    // board.
    if (t != 30 && f - d1 - d2 > 0 && b(f) == -2 && f == cr && m < M && M == 2 && b(t) == 0 && g.humanBar == 0 &&
        b(f - d1 - d2) > 1 && b(f - d1) >= 0 && b(f - d2) >= 0 && cp > 90 && (f == 20 || f == 21))
        add(122, -10);
    if (t != 30 && b(f) == -2 && f == cr && m == M && b(t) == 0 && g.humanBar == 0 && cp > 90 && (f == 20 || f == 21))
        add(123, -20);
    // s is used as an index base, so s != 0 is required first. With s = 3 the full roll must end
    // on 8, where a single computer checker waits.
    if (s != 0 && f - d1 - d2 > 0 && g.computerFivePrime == 1 && g.computerBrokenFivePrime == 0 && m < M &&
        f - d1 - d2 == s + 5 && b(f - d1 - d2) == -1)
        add(124, 60);
    if (t != 30 && (b(f) < -2 || b(f) == -1) && t < 7 && b(t) == -1 && m == M && (hr < t || g.humanBar > 0))
        add(125, 5);
    if (t == 5 && b(5) == 0 && g.humanHomePoints < 3 && g.humanOccupied1to6 == 1 && m == M && cp > 130 &&
        g.humanSinglesInHome > 1)
        add(126, 20);

    // The double 3-3.
    if (f == 7 && t == 4 && b(7) == -3 && b(13) < -2 && b(10) == 0 && b(5) < -1 && b(4) == 0 && d1 * d2 == 9 &&
        m == 1 && M == 4 && g.computerSinglesInHome == 0 && cp >= 101 && (hr <= 3 || g.humanBar >= 1))
        add(127, 10);
    if (f == 13 && t == 10 && b(7) == 0 && b(13) == -2 && b(10) == 0 && b(6) < -1 && b(5) < -1 && b(8) < -1 &&
        d1 * d2 == 9 && m == 1 && M == 4 && g.computerSinglesInHome == 0 && cp >= 101 && (hr <= 3 || g.humanBar >= 1))
        add(128, 25);
    if (f == 24 && t == 21 && b(24) == -2 && b(21) == 0 && d1 * d2 == 9 && m < M && M == 4 && cp > 100 && pd < 40 &&
        humanPrime())
        add(129, 20);

    // The rearmost checker on point 18 behind a prime.
    const bool humanTrapped = hr < s || g.humanBar > 0;
    // 18 - d1 - d2 < 12 needs a sum of at least 7, enough for one checker to get from 18 past the
    // human point on 12.
    if (cr == 18 && f == cr && b(18) == -2 && g.computerFarBack == 2 && b(13) >= 0 && b(12) > 0 &&
        18 - d1 - d2 < 12 && g.humanOccupied7to12 == 1 && g.humanHomePoints < 5 && cp > 100 && m < M &&
        g.computerFivePrime == 1 && g.computerSinglesInHome == 0 && humanTrapped)
        add(130, 13);
    // Rules 131 and 132 reward bringing another checker up instead of leaving 18. They separate on
    // computerFarBack: with 2 the mover comes from between 13 and 18, with 1 it comes from 13.
    // Rules 133 and 134 repeat the pair for shorter primes with 15 in place of 40.
    if (cr == 18 && b(18) == -1 && g.computerFarBack == 2 && g.humanOccupied7to12 == 1 && g.humanHomePoints < 6 &&
        m == M && g.computerFivePrime == 1 && g.computerSinglesInHome == 0 && b(12) > 0 && cp > 95 && in(f, 14, 17) &&
        humanTrapped)
        add(131, 40);
    if (cr == 18 && b(18) == -1 && f == 13 && g.computerFarBack == 1 && b(12) > 0 && g.humanOccupied7to12 == 1 &&
        g.humanHomePoints < 6 && cp > 95 && m == M && g.computerFivePrime == 1 && g.computerSinglesInHome == 0 &&
        humanTrapped)
        add(132, 40);
    const bool shortPrime = g.computerFourPrime == 1 || g.computerThreePrime == 1;
    if (cr == 18 && b(18) == -1 && g.computerFarBack == 2 && g.humanOccupied7to12 == 1 && g.humanHomePoints <= 5 &&
        m == M && g.computerSinglesInHome == 0 && b(12) >= 1 && cp >= 96 && in(f, 14, 17) && shortPrime &&
        humanTrapped)
        add(133, 15);
    if (cr == 18 && b(18) == -1 && f == 13 && g.computerFarBack == 1 && b(12) >= 1 && g.humanOccupied7to12 == 1 &&
        g.humanHomePoints <= 5 && cp >= 96 && m == M && shortPrime && g.computerSinglesInHome == 0 && humanTrapped)
        add(134, 15);
    if (t != 30 && f >= 7 && pd < -40 && t < 7 && b(f) == -2 && m == M && cp > 100 && g.humanAnchors > 1 && f > 6 &&
        b(t) != 1 && (b(f - 6) > 0 || b(f - 5) > 0))
        add(135, -10);
}

void Feld::rules136to148() {
    // Set by run() immediately before this method. It follows topOpenHomePoint(), so t == top may
    // mean an empty point, a human checker or a single computer checker.
    const int top = g.topOpenHomePoint;

    // Moves onto the highest open home point.
    if (withOtherDie([&](int e) {
            return t != 30 && t - e > 0 && t == top && b(f) == -1 && b(t - e) < -1 && m < M && M == 2 &&
                   g.humanBar > 0 && f > 6 && cp > 100;
        }))
        add(136, -10);
    if (withOtherDie([&](int e) {
            return t != 30 && t - e > 0 && t == top && g.humanBar == 0 && hr < top && b(f) == -1 && b(t - e) < -1 &&
                   m < M && M == 2 && f > 6 && cp > 110;
        }))
        add(137, -3);
    if (t != 30 && top >= 3 && f >= 7 && t <= 6 && top - 2 < t && (b(f) == -1 || b(f) < -2) && b(t) == 0 &&
        g.humanOccupied1to6 == 1 && cp >= 136 && m == M && anyBelow(20, 22, -1))
        add(138, 5);
    // The move passes over the highest open point, for example 8 to 3 with top at 5. A board with
    // five points made has just one open, so the checker goes by the only gap.
    if (g.computerHomePoints == 5 && g.humanBar > 0 && pd > 35 && top < f && t < top && g.computerOutside > 0)
        add(139, -30);

    // Leaving the human's home board against a five-point board with the human on the bar.
    if (g.computerHomePoints == 5 && g.computerSinglesInHumanHome == 0 && t < 19 && g.humanBar > 0 && pd > 35 &&
        g.computerAnchors > 0 && f > 18)
        add(140, 30);
    if (g.computerHomePoints == 5 && b(f) == -1 && t < 19 && g.humanBar > 0 && pd > 35 &&
        g.computerSinglesInHumanHome > 0 && f > 18)
        add(141, 30);

    // The double 1-1.
    if (t != 30 && d1 * d2 == 1 && M == 4 && f < 5 && b(f) == -2 && b(t) == 0 && f < hr && m < M && cp > 90)
        add(142, 10);
    // A narrower copy of rule 142: while cp is in this band both hold, for 10 and 8.
    if (t != 30 && d1 * d2 == 1 && M == 4 && f < 5 && b(f) == -2 && b(t) == 0 && f < hr && m < M && in(cp, 91, 129))
        add(143, 8);
    if (g.humanOccupied1to6 == 1 && d1 * d2 == 1 && M == 4 && m == 1 && f == 6 && t == 5 && b(6) == -3 && b(5) == 0 &&
        b(8) == -2 && b(7) == 0 && g.computerSinglesInHome == 0 && g.humanHomePoints < 4 && hr > 1 && cp > 125)
        add(144, 10);
    if (g.humanOccupied1to6 == 1 && d1 * d2 == 1 && M == 4 && m == 3 && f == 7 && t == 6 && b(6) == -2 &&
        b(5) == -1 && b(7) == -1 && g.computerSinglesInHome == 1 && g.humanHomePoints < 4 && hr > 1 && cp > 120)
        add(145, 20);

    // The rearmost checkers on point 18 and a 6-5.
    if (f == cr && cr == 18 && t == 13 && b(18) == -2 && b(13) < -1 && d1 + d2 == 11 && m < M && b(12) > 1 && cp > 90)
        add(146, -20);
    if (f == cr && cr == 18 && t == 13 && b(18) == -2 && b(12) > 1 && b(13) < -1 && d1 + d2 == 11 && cp > 90 &&
        m < M && b(7) > 1)
        add(147, -15);
    if (f == 18 && t == 13 && b(18) == -2 && b(13) < -1 && d1 + d2 == 11 && m < M && b(12) > 1 && cp > 110)
        add(148, -3);
}

void Feld::rules149to190() {
    const int top = g.topOpenHomePoint;

    // Running the last checkers home once no human checker is left on 1..18.
    const bool humanAllHome =
        g.humanOccupied1to6 == 0 && g.humanOccupied7to12 == 0 && g.humanOccupied13to18 == 0 && pd > 30;
    // Rules 149 to 153 are one rule for starting points 24 down to 20, each moving with a 6. The
    // index is the start plus 6 minus the whole roll, that is, the start minus the other die: from
    // 24 with 6 and 2 it is 22. The test != 1 rejects only a human single, so a blocked point
    // passes, and such a candidate can also have earned 999 from rule 54 or, from 23, from rule
    // 51.
    if (30 - d1 - d2 <= 24 && f == 24 && t == 18 && homeCount == b(24) + 15 && b(30 - d1 - d2) != 1 && humanAllHome)
        add(149, 30);
    if (29 - d1 - d2 <= 24 && f == 23 && t == 17 && homeCount == b(23) + 15 && b(29 - d1 - d2) != 1 && humanAllHome)
        add(150, 30);
    if (28 - d1 - d2 <= 24 && f == 22 && t == 16 && homeCount == b(22) + 15 && b(28 - d1 - d2) != 1 && humanAllHome)
        add(151, 30);
    if (27 - d1 - d2 <= 24 && f == 21 && t == 15 && homeCount == b(21) + 15 && b(27 - d1 - d2) != 1 && humanAllHome)
        add(152, 30);
    // No bound on the index is needed here, unlike in the four rules above: two dice add up to at
    // least 2, so 26 - d1 - d2 is at most 24.
    if (f == 20 && t == 14 && homeCount == b(20) + 15 && b(26 - d1 - d2) != 1 && humanAllHome) add(153, 30);
    if (f == 7 && t == 1 && b(13) < -2 && b(7) == -1 && cp > 145) add(154, -20);

    // The bear-off race while a human checker is still in contact.
    if (d1 + d2 >= 6 && homeCount == 15 && g.humanOff == 0 && pd < 0 && m < M && b(6) == -2 && b(5) < -2 && f == 5 &&
        t == 30 && b(d1 + d2 - 5) < -2 && M == 2 && (g.humanBar > 0 || hr < d1 + d2 - 5))
        add(155, 20);
    // With the 5 spent on bearing off from 5, 10 - d1 - d2 is where the other die takes a checker
    // from 5: for 5 and 2 it is 3. The positive test at the start protects the read of that point.
    if (10 - d1 - d2 > 0 && homeCount == 15 && g.humanOff == 0 && pd < 0 && m < M && b(6) == -2 && b(5) == -2 &&
        f == 5 && t == 30 && b(10 - d1 - d2) < 0 && d1 + d2 < 10 && b(1) == 1 && M == 2)
        add(156, 45);
    // Each die must match a point that can give up one checker without leaving a single, so -1 and
    // -3 pass while -2 and an empty point fail.
    const bool diceStacked = (b(d1) < -2 || b(d1) == -1) && (b(d2) < -2 || b(d2) == -1);
    if (t != 30 && homeCount == 15 && g.humanOff == 0 && pd < 0 && m < M && M == 2 && b(f) == -2 && b(t) == 1 &&
        diceStacked)
        add(157, -40);
    if (withOtherDie([&](int e) {
            return t + e < 25 && t != 30 && homeCount == 15 && g.humanOff == 0 && pd < 0 && m < M && M == 2 &&
                   b(f) < -2 && b(t) == 1 && b(t + e) >= -2 && b(t + e) != -1 && diceStacked;
        }))
        add(158, -30);
    if (t != 30 && homeCount == 15 && g.humanOff == 0 && pd < 0 && m == M && b(f) < -2 && b(t) == 1) add(159, -10);
    // Adding the two counts looks only at the total: three on 6 and two on 5 pass just like four
    // and one. Rule 161 does the same for seven checkers.
    if (t == 30 && f < 5 && m == M && b(6) + b(5) == -5) add(160, -3);
    if (t == 30 && f < 5 && m == M && b(6) + b(5) == -7) add(161, -3);

    if (t != 30 && b(t) == -1 && m == M && g.humanHomePoints < 4 && g.hitTarget > 0 && f > 18 && t > 19 && hp > 130)
        add(162, -10);
    if (t != 30 && t < 7 && b(t) == 0 && m < M && M == 2 && g.hitTarget > 0 && cp > 140 && pd > 30) add(163, -20);
    if (t != 30 && g.humanPrimeTop + 1 == t && b(f) == -1 && b(t) == 0 && m == M && g.humanBar > 0 && t > 18 &&
        cp > 125 && g.computerSinglesInHumanHome > 1)
        add(164, 2);
    if (t != 30 && f == 5 && b(5) == -1 && b(t) == 0 && m == M && g.humanBar == 0 && cp > 120 && hr > 6) add(165, -3);
    // The full roll is bounded first, which covers the single-die point too, because cr - e is
    // higher than cr - d1 - d2. Both points must not hold a human single, and cr - e must not hold
    // a computer checker either.
    if (withOtherDie([&](int e) {
            return cr - d1 - d2 > 0 && cp <= 119 && pd <= 8 && cr - hr <= 4 && b(f) == -2 && f == cr && hr < t &&
                   b(t) != 1 && m < M && g.humanBar == 0 && cr - e >= hr && b(cr - d1 - d2) != 1 &&
                   (b(cr - e) == 0 || b(cr - e) >= 2);
        }))
        add(166, -30);

    // The rearmost checkers on 18 against a human point on 12.
    const bool eighteenAgainstTwelve =
        cr == 18 && hr == 12 && b(12) > 1 && g.humanBar == 0 && b(18) == -2 && b(13) < 0 && m < M && pd > 1;
    // Rules 167 to 170 give opposite answers for one position: leaving 18 costs 30, while moving
    // from 13 earns something. That is 22 with no human checker on 13 to 18, otherwise 10, and 10
    // more from rule 170 if neither die is a 1.
    if (eighteenAgainstTwelve && f == 18 && g.humanOccupied13to18 == 0) add(167, -30);
    if (eighteenAgainstTwelve && f == 13 && g.humanOccupied13to18 == 0) add(168, 22);
    if (eighteenAgainstTwelve && f == 13 && g.humanOccupied13to18 > 0) add(169, 10);
    if (eighteenAgainstTwelve && f == 13 && g.humanOccupied13to18 > 0 && d1 != 1 && d2 != 1) add(170, 10);

    if (t >= 2 && t != 30 && f < 7 && b(f) < -2 && t == 4 && top == t && b(t - 1) < -1 && m < M && g.humanBar == 0 &&
        cp > 130 && hr > 6)
        add(171, 6);
    if (t != 30 && f == top && m == M && g.humanBar == 0 && b(t) != -1 && cp > 100 && hr > 6) add(172, -3);
    if (homeCount == 15 && t == 30 && hr < f && b(f) == -2 && g.computerSinglesInHome == 1 && m == M &&
        g.computerTopHomeSingle - d1 > 0 && (hr < g.computerTopHomeSingle || g.humanBar > 0))
        add(173, -15);
    if (homeCount == 15 && g.humanBar == 0 && t == 30 && f == 6 && b(6) == -1 && hr == 5 && m < M) add(174, 60);
    if (homeCount == 15 && g.humanBar == 0 && t == 30 && f == 6 && b(6) == -1 && hr == 4 && b(5) == 0 && m < M)
        add(175, 60);
    if (g.computerOutside == 3 && f == 7 && t == 2 && d1 * d2 == 25 && M == 4 && m == 3 && cr < 12 && b(7) == -2 &&
        b(1) > 1)
        add(176, 20);

    // Moving one of two equal stacks onto a point below the highest open one.
    if (t != 30 && f >= 2 && in(t, 2, 6) && top < t && b(f) == -3 && b(t) == -2 && b(f - 1) == -3 && b(t - 1) < -2 &&
        cp < 120 && f > 6)
        add(177, 2);
    // Rules 177 and 179 compare f and t with their lower neighbours, 178 and 180 with their upper
    // ones, for stacks of three and four. Since top < t, the landing point lies above the highest
    // open home point; with all six points made top is 5, and only t = 6 qualifies.
    if (f + 1 <= 24 && t + 1 <= 24 && t < 7 && top < t && b(f) == -3 && b(t) == -2 && b(f + 1) == -3 &&
        b(t + 1) < -2 && cp < 120 && f > 6)
        add(178, 2);
    if (t != 30 && f >= 2 && in(t, 2, 6) && top < t && b(f) == -4 && b(t) == -2 && b(f - 1) == -4 && b(t - 1) < -2 &&
        cp < 120 && f > 6)
        add(179, 2);
    if (f + 1 <= 24 && t + 1 <= 24 && t < 7 && top < t && b(f) == -4 && b(t) == -2 && b(f + 1) == -4 &&
        b(t + 1) < -2 && cp < 120 && f > 6)
        add(180, 2);

    // A double that extends the four-prime downwards.
    if (s >= 4 && s + 3 <= 24 && g.computerFourPrime == 1 && b(s - 1) == 0 && b(s - 2) < -1 && b(s - 3) < -1 &&
        s + 3 == f && s == f - 2 * d1 + 1 && b(f) < -1 && m == 1 && M == 4)
        add(181, 60);
    // The two equalities force d1 to be 2: s + 3 minus two steps must equal s - 1. With s = 5 the
    // path is 8, 6, 4. Rule 181 rates the first checker, and this one the next, which is why more
    // than two must already stand on f - d1, the halfway point.
    if (s >= 4 && s + 3 <= 24 && f - d1 > 0 && g.computerFourPrime == 1 && b(s - 1) == 0 && b(s - 2) < -1 &&
        b(s - 3) < -1 && s + 3 == f && s == f - 2 * d1 + 1 && b(f) < 0 && m == 2 && M == 4 && b(f - d1) < -2)
        add(182, 60);

    // Making home points with a double while the human is on the bar.
    if (t != 30 && g.humanBar == 1 && t < 7 && b(f) < -1 && M == 4 && m < M && g.computerSinglesInHome == 0 &&
        g.computerHomePoints > 3 && f > 6 && b(t) >= 0)
        add(183, 15);
    if (t != 30 && g.computerSinglesInHome == 0 && g.humanBar > 1 && g.computerHomePoints > 3 && f > 6 && t < 7 &&
        b(f) < -1 && b(t) >= 0 && M == 4 && m < M)
        add(184, 30);
    // f - 2 * d1 is where a second step of the double would land. It is checked to be a home point
    // before it is read, and must be empty. With f = 10 and d1 = 3 the candidate stops on 7 and
    // the target is 4. Rules 185 and 186 differ only in one or several human checkers on the bar.
    if (t != 30 && in(f - 2 * d1, 1, 6) && g.humanBar == 1 && b(f - 2 * d1) == 0 && b(f) < -1 && b(t) == -2 &&
        M == 4 && m == 1 && g.computerSinglesInHome == 0 && g.computerHomePoints > 3 && f > 6)
        add(185, 50);
    if (t != 30 && in(f - 2 * d1, 1, 6) && g.computerSinglesInHome == 0 && g.humanBar > 1 &&
        g.computerHomePoints > 3 && f > 6 && b(f - 2 * d1) == 0 && b(f) < -1 && b(t) == -2 && M == 4 && m == 1)
        add(186, 60);

    // Covering the one home single with the whole roll.
    if (f - d1 > 0 && f - d2 > 0 && b(f - d2) >= -2 && b(f - d1) >= -2 && f - d1 - d2 == g.computerTopHomeSingle &&
        g.humanBar > 0 && g.computerHomePoints > 2 && f > 6 && M == 2 && m < M && g.computerSinglesInHome == 1)
        add(187, 10);
    // Overlaps rule 187: with two human checkers on the bar and at least three home points both
    // hold, for 10 and 8. Each stopping point may hold at most two computer checkers.
    if (f - d1 > 0 && f - d2 > 0 && b(f - d2) >= -2 && b(f - d1) >= -2 && f - d1 - d2 == g.computerTopHomeSingle &&
        f > 6 && (g.humanBar > 1 || g.computerHomePoints > 3) && M == 2 && m < M && g.computerSinglesInHome == 1)
        add(188, 8);
    if (t != 30 && f - d1 - d2 > 0 && g.humanBar > 0 && g.computerHomePoints > 2 && f > 12 && b(f) == -1 &&
        b(f - d1 - d2) == -1 && f - d1 - d2 > 6 && b(t) != 1 && M == 2 && m < M && g.computerSinglesInHome > 0)
        add(189, -10);
    // The checker on f is alone, and d1 could have covered it from f + d1 only by breaking a point
    // of two, or not at all if no computer checker stands there. The bound on f + d1 precedes the
    // read.
    if (f + d1 < 25 && homeCount == 15 && m == M && g.computerSinglesInHome == 1 && b(f) == -1 &&
        (b(f + d1) >= 0 || b(f + d1) == -2) && (g.humanBar >= 1 || hr < f))
        add(190, 50);
}

// The bear-off look-ahead: plays the candidate on the board for a moment and asks
// whether the next die x can then be played without leaving a second single.
void Feld::rule191() {
    if (!((g.humanBar > 0 || b(1) > 0) && homeCount == 15 && g.computerSinglesInHome == 1 && f == cr && b(f) == -1 &&
          M == 2 && m == 1 && g.computerOff != 14))
        return;

    int x;
    if (t == 30) {
        x = d1 < f ? d2 : d1;
    } else {
        // An empty or human landing point ends the rule. This must happen before the board is
        // changed below, because a return after that point would leave the candidate played.
        if (b(t) >= 0) return;
        // The die that does not match the distance is the one still to play: from 6 to 4 with 2
        // and 5, x is 5.
        x = d1 == f - t ? d2 : d1;
    }

    Board& board = g.board;
    // Computer checkers are negative, so adding 1 takes one away from f. A bearing-off candidate
    // has no landing point on the board, and its t of 30 must not be used as an index.
    board[f] += 1;
    if (t != 30) board[t] -= 1;

    bool target = false;
    // Searches for a point that can give up a checker without leaving a single, either off the
    // board with x or onto a point the computer already holds. A count of -2 is refused because
    // one would stay behind. The comparison n - x <= 0 comes first, so b() is never asked for a
    // point below 1.
    for (int n = 5; n >= 1 && !target; --n) target = b(n) < 0 && b(n) != -2 && (n - x <= 0 || b(n - x) < 0);
    if (target) {
        int amount = 30;
        int i = 0;
        for (int p = 5; p >= 1 && i == 0; --p)
            if (b(p) < 0) i = p;
        // i is the highest occupied point among 5 to 1. It cannot still be 0 here, because target
        // is true only if such a point was found.
        const int bi = b(i);
        // Both branches cut the amount from 30 to 20. The first takes an even stack reached by a
        // large die: four on 4 with x = 5 becomes three. The second takes an odd stack that x
        // cannot move because the human holds the landing point: three on 5, x = 2 and a human
        // point on 3. The test x < i precedes the read of i - x.
        if ((bi == -4 || bi == -6) && x >= i) {
            amount -= 10;
        } else if (x < i && (bi == -3 || bi == -5) && b(i - x) > 1) {
            amount -= 10;
        }
        add(191, amount);
    }

    // Undoes the two changes above in full, with the same test on t. Code added in between must
    // not return early, or the rules that follow would judge a changed board.
    board[f] -= 1;
    if (t != 30) board[t] += 1;
}

void Feld::rules192to220() {
    // Here top is the upper end of the human's prime, not the highest open home point that the
    // same name stands for in the two methods before rule 191. Rules 195 to 199 all work with top
    // + 1, the point just behind that prime.
    const int top = g.humanPrimeTop;

    // Against the human's primes.
    if (withOtherDie([&](int e) {
            // e < 5 keeps e + 20 at 24 or less. A computer checker on that point could follow to
            // 20 with the other die and make the point.
            return e < 5 && cp > 110 && pd < 20 && m < M && M == 2 && t == 20 && b(20) >= 0 && b(e + 20) < 0 &&
                   b(19) > 1 && (b(f) == -1 || b(f) < -2);
        }))
        add(192, 8);
    if (withOtherDie([&](int e) {
            return e < 5 && cp > 145 && pd < 40 && m < M && M == 2 && t == 20 && b(20) >= 0 && b(e + 20) < 0 &&
                   b(19) > 1 && (b(f) == -1 || b(f) < -2);
        }))
        add(193, 5);
    if (d1 * d2 == 1 && M == 4 && m <= 2 && f == 8 && t == 7 && b(6) == -2 && b(5) == -1 && b(7) == 0 &&
        g.computerSinglesInHome == 1 && cp >= 121 && (b(8) == -1 || b(8) < -2) && (hr >= 2 || g.humanBar >= 1))
        add(194, 20);
    if (top + 2 <= 24 && d1 * d2 == 1 && M == 4 && m < M && top + 2 == f && top + 1 == t && b(f) < -1 && cp > 100 &&
        humanPrime())
        add(195, 7);
    if (withOtherDie([&](int e) {
            return t != 30 && top + e + 1 <= 24 && cp >= 101 && pd <= 39 && m < M && M == 2 && top + 1 == t &&
                   b(t) == 0 && b(top + e + 1) < 0 && (b(f) == -1 || b(f) < -2) && humanPrime();
        }))
        add(196, 5);
    // Can hold together with rule 196: with cp at 130 and pd at 30 the candidate gets 5 and 42.
    if (withOtherDie([&](int e) {
            return t != 30 && top + e + 1 <= 24 && cp >= 121 && in(pd, 27, 59) && m < M && M == 2 && top + 1 == t &&
                   b(t) == 0 && b(top + e + 1) < 0 && (b(f) == -1 || b(f) < -2) && humanPrime();
        }))
        add(197, 42);
    if (cp > 120 && in(pd, 21, 54) && m == M && top + 1 == t && b(t) == -1 && b(f) == -2 && humanPrime())
        add(198, 30);
    if (cp > 120 && in(pd, 21, 54) && m == M && top + 1 == t && b(t) == -1 && b(f) == -1 && humanPrime())
        add(199, 20);

    // A product above 15 on a double means 4 and 4 or higher. The human holds the point one step
    // further on, so the checker cannot go beyond t with the same number.
    if (t != 30 && t - d1 > 0 && b(f) == -1 && b(t) == 0 && M == 4 && g.computerSinglesInHumanHome == 1 && m < M &&
        g.humanBar == 0 && f > 18 && b(t - d1) > 1 && d2 * d1 > 15 && hp > 100 && g.humanHomePoints > 2)
        add(200, -5);
    if (f == 5 && t == 1 && b(5) < -1 && b(1) == 1 && d1 * d2 == 16 && M == 4 && m < M && cp < 135) add(201, 3);
    if (t != 30 && t < 6 && hr < t && b(t) == 0 && g.humanHomePoints < 4 && m == M && f > 6 && b(f) != -2 &&
        cp > 115 && (b(20) < -1 || b(21) < -1))
        add(202, 4);
    // The roll must lead past a human point on 12. From 16 with 4 and 3, the 4 would stop on the
    // blocked 12, so the 3 goes first to 13 and the full roll ends on 9. Both 13 and 9 have to be
    // empty.
    if (t != 30 && in(f - d1 - d2, 1, 11) && b(f) == -1 && b(t) == 0 && b(f - d1 - d2) == 0 && m < M && t >= 13 &&
        b(12) >= 2 && cp >= 121 && in(f, 13, 18) && (f - d1 == 12 || f - d2 == 12))
        add(203, 3);

    // A double that extends the computer's prime onto or next to the point below it.
    const bool four = g.computerFourPrime == 1, five = g.computerFivePrime == 1;
    const bool fourGap = b(s - 1) == -1 && b(s - 2) < -1;  // slot below a four-prime, a point below that
    // Rules 204 to 215 all bring a checker to s - 1 and differ in the number of steps. Two steps
    // go with m < M, three with m < 3 and four with m == 1, so the double still has enough moves
    // left. With s = 5 the goal is 4: three ones from 7 here, four ones from 8 in rule 205, three
    // twos from 10 in rule 206, and two twos from 8 in rule 212.
    if (s >= 3 && s + 2 <= 24 && d1 * d2 == 1 && M == 4 && m < 3 && four && fourGap && s + 2 == f && b(f) < -2 &&
        s + 1 == t)
        add(204, 60);
    if (s >= 3 && s + 3 <= 24 && d1 * d2 == 1 && M == 4 && m == 1 && four && fourGap && s + 3 == f && b(f) < -2 &&
        s + 2 == t)
        add(205, 60);
    if (s >= 3 && d1 * d2 == 4 && M == 4 && m < 3 && four && fourGap && s + 5 == f && s + 3 == t) add(206, 60);
    if (s >= 3 && d1 * d2 == 4 && M == 4 && m == 1 && four && fourGap && s + 7 == f && s + 5 == t) add(207, 60);
    if (s >= 2 && s + 2 <= 24 && d1 * d2 == 1 && M == 4 && m < 3 && five && b(s - 1) == -1 && s + 2 == f &&
        b(f) < -2 && s + 1 == t)
        add(208, 60);
    if (s >= 2 && s + 3 <= 24 && d1 * d2 == 1 && M == 4 && m == 1 && five && b(s - 1) == -1 && s + 3 == f &&
        b(f) < -2 && s + 2 == t)
        add(209, 60);
    if (s >= 2 && d1 * d2 == 4 && M == 4 && m < 3 && five && b(s - 1) == -1 && s + 5 == f && s + 3 == t) add(210, 60);
    if (s >= 2 && d1 * d2 == 4 && M == 4 && m == 1 && five && b(s - 1) == -1 && s + 7 == f && s + 5 == t)
        add(211, 60);
    if (s >= 3 && s + 3 <= 24 && d1 * d2 == 4 && M == 4 && m < M && four && fourGap && s + 3 == f && s + 1 == t &&
        b(f) < -2)
        add(212, 60);
    if (s >= 2 && s + 3 <= 24 && d1 * d2 == 4 && M == 4 && m < M && five && b(s - 1) == -1 && s + 3 == f &&
        s + 1 == t && b(f) < -2)
        add(213, 60);
    if (s >= 3 && s + 1 <= 24 && d1 * d2 == 1 && M == 4 && m < M && four && fourGap && s + 1 == f && b(f) < -2 &&
        s == t)
        add(214, 60);
    if (s >= 2 && s + 1 <= 24 && d1 * d2 == 1 && M == 4 && m < M && five && b(s - 1) == -1 && s + 1 == f &&
        b(f) < -2 && s == t)
        add(215, 60);
    const bool fourOpen = b(s - 1) == 0 && b(s - 2) < -1;  // open point below a four-prime, a point below that
    // Here s - 1 is empty, so two checkers must come down from s. More than three on s leave at
    // least two behind and the prime stays whole.
    if (s >= 3 && d1 * d2 == 1 && M == 4 && m == 1 && four && fourOpen && f == s && b(f) < -3 && s == t + 1)
        add(216, 60);
    // With exactly three on s only one would remain after two leave, so a point one or two above
    // must have a checker to spare to fill it up again. Testing f + 2 <= 24 covers both reads.
    // Rules 218 and 219 repeat this pair for a five-prime.
    if (s >= 3 && f + 2 <= 24 && d1 * d2 == 1 && M == 4 && m == 1 && four && fourOpen && f == s && b(f) == -3 &&
        s == t + 1 && (b(f + 1) < -2 || b(f + 2) < -2))
        add(217, 60);
    if (s >= 2 && d1 * d2 == 1 && M == 4 && m == 1 && five && b(s - 1) == 0 && s == f && b(f) < -3 && s == t + 1)
        add(218, 60);
    if (s >= 2 && f + 2 <= 24 && d1 * d2 == 1 && M == 4 && m == 1 && five && b(s - 1) == 0 && s == f && b(f) == -3 &&
        s == t + 1 && (b(f + 1) < -2 || b(f + 2) < -2))
        add(219, 60);

    if (f == 7 && t == 1 && b(7) == -1 && b(1) == 1 && b(13) < 0 && g.computerHomePoints == 5 && m == M)
        add(220, -55);
}

}  // namespace

// A new Feld is built for each call and dropped afterwards, so nothing carries over between
// candidates except what ctx itself holds.
void evaluateFeld(EvaluationContext& ctx) { Feld(ctx).run(); }

}  // namespace vemo
