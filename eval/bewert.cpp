// SPDX-License-Identifier: GPL-3.0-or-later
// BEWERT, the first rule module: 342 hand-written rules, numbered 1 to 343 (328
// is not used), about the home board, the outfield and midpoint, the back
// checkers and particular rolls. One call scores one candidate partial move of
// the computer, a single checker from fromPoint to toPoint, both on the board.
//
// The rules are tried in ascending number; every rule whose condition holds adds
// its amount or, for the few set-to rules, overwrites the score, discarding all
// that came before (the driver's closed-board rule included). Before the rules
// that read them, the module recounts six position features from the board and
// writes them back, so the modules after it see them up to date; it also leaves
// workFromMinusDice for them.
//
// Notation, as in the rule list: own checkers are the computer's (negative
// counts), b(p) is the board before this partial move with every point outside
// 1..24 read as empty, e is the other die (d2 when f - t = d1, otherwise d1) and
// r = f - d1 - d2 is where the same checker lands when it also plays the other die.

#include "eval/modules.h"
#include "eval/rule_notation.h"
#include "model/board.h"

namespace vemo {
namespace {

using rules::floorDiv;
using rules::in;

// One evaluation: the candidate's values, read once, and the rules in order.
class Bewert : rules::RuleModule {
public:
    // The base class is built before e, which lets otherDieByDistance() work out the die from the
    // candidate already read there. e then stays fixed for the whole evaluation.
    explicit Bewert(EvaluationContext& context) : RuleModule(context), e(otherDieByDistance()) {}

    // The order of these calls is part of the result. A set-to rule wipes what lower numbers added
    // and lets higher numbers add on top, and later sections read counts that earlier ones wrote
    // to g. For instance, computerOutside is written in rules51to100 and read by rules 108, 234
    // and 338, so moving a section would feed its rules old counts.
    void run() {
        rules1to50();
        rules51to100();
        rules101to150();
        rules151to200();
        rules201to250();
        rules251to300();
        rules301to343();
    }

private:
    const int e;

    void rules1to50();
    void rules51to100();
    void rules101to150();
    void rules151to200();
    void rules201to250();
    void rules251to300();
    void rules301to343();

    // Declared in the order they run, which follows the rule numbers and not the P numbers. A
    // return inside one of them ends that procedure alone; the section that called it carries on
    // with its next rule.
    void procedureP1();
    void procedureP2();
    void rule109();
    void procedureP3();
    void procedureP7();
    void procedureP4();
    void procedureP5();
    void procedureP6();
    void procedureP9();
};

// Counts are from before the step, so b(f) still includes the moving checker: -1 means the step
// empties f, -2 that it leaves a single there, -3 or less that f stays a made point. At the other
// end b(t) == -1 means the step makes a point and b(t) == 1 that it hits. Nearly all the rules in
// this module are built from these tests.
void Bewert::rules1to50() {
    if (f == 18 && b(18) == -2 && cp > 135) add(1, -3);
    if (f - t == 6) add(2, 3);
    if (noComputerOn(17, 24) && m < M && f > 6 && (b(f) != -3 || f > 12)) add(3, 2);
    if (noComputerOn(17, 24) && b(f) < -2 && m == M && f > 6) add(4, 2);
    if (noComputerOn(17, 24) && f > 11) add(5, 4);
    // The amount climbs from 1 at f = 8 to 4 at f = 11, where rule 5 takes over with a flat 4 from
    // 12 upward. The ranges do not overlap, so a step gets one of the two at most.
    if (noComputerOn(17, 24) && in(f, 8, 11)) add(6, f - 7);
    // Setting 18 throws away whatever rules 1 to 6 and the driver gave. Rules from 8 on still add
    // to the 18.
    if (g.humanOff > 9 && f > 18) set(7, 18);
    // The checker has to jump a block of four human points, either 17 to 20 or 16 to 19, which is
    // why f is 20 or more and t is 16 or less.
    if (b(17) >= 2 && b(18) >= 2 && b(19) >= 2 && t <= 16 && f >= 20 && (b(20) >= 2 || b(16) >= 2)) add(8, 3);
    if (M == 4 && d1 < 3 && f == 24) add(9, -1);
    // The test on f - m fixes the order in which a 1-1 is played: f = 6 passes with m = 1 or 2 (6
    // - 1 = 5, 6 - 2 = 4) and f = 8 with m = 3 or 4. Two checkers therefore leave 6 before two
    // leave 8. The 999 replaces the score, but later rules still change it.
    if (M == 4 && d1 == 1 && in(g.computerBoardPips, 164, 167) && g.computerWasHit == 0 && in(hp, 156, 164) &&
        (f == 8 || f == 6) && in(f - m, 4, 5))
        set(10, 999);
    if (noComputerOn(19, 24) && f == 18 && b(18) == -1) add(11, 3);
    {
        // The checker on f itself may stand in the human's home board.
        bool noOtherOwnInHumanHome = true;
        for (int p = 19; p <= 24; ++p)
            if (p != f && b(p) < 0) noOtherOwnInHumanHome = false;
        // Together with b(f) == -1 the loop proves that the mover is the last own checker on 19 to
        // 24. It would stop alone on 18 with no step left to move it on.
        if (noOtherOwnInHumanHome && t == 18 && b(18) == 0 && b(f) == -1 && m == M) add(12, -2);
    }
    // With f - t > 1 the point t + 1 cannot be f itself. Without that test a one-point step would
    // count the checker it is taking away as part of the made point next door. Rule 24 needs the
    // same guard.
    if (b(t + 1) < -1 && b(t) >= -1 && f - t > 1) add(13, 3);
    if (t == 7 && b(7) == 0) add(14, -3);
    if (g.humanBar > 0 && t < 7 && m == M && b(t) >= 0) add(15, -27);
    if (in(f, 8, 11) && b(f) == -1 && b(t) < -1 &&
        ((g.computerFivePrime == 0 && g.computerFourPrime == 0) || b(f - 1) < -1))
        add(16, -8);
    // Rule 15 has the same conditions but also accepts a hit. An empty t therefore costs 27 + 20 =
    // 47 in all, while a hit costs 27.
    if (t < 7 && m == M && b(t) == 0 && g.humanBar > 0) add(17, -20);
    if (g.computerSixPrime == 1 && s + 5 < f) add(18, 2);
    if (d1 == 1 && M == 4 && f == 7 && b(7) >= -2 && cp > 109) add(19, -15);
    // Sum and product together name a roll whichever die comes first: sum 4 and product 3 can only
    // be 3-1. Here the 1 plays 6 to 5 and the spare checker on 8 can follow with the 3 to make
    // point 5. Rule 26 is the same idea for 4-2 and point 4, and later rules name their rolls in
    // this way too.
    if (d1 + d2 == 4 && d1 * d2 == 3 && f == 6 && t == 5 && b(5) >= 0 && b(6) < -2 && b(8) < -2 && m < M &&
        (b(7) < 1 || (b(11) != -1 && b(10) != -1 && b(9) != -1)))
        add(20, 14);
    if (f == 8 && t == 6 && b(8) < -2 && b(6) < -1) add(21, -5);
    if (t >= 20 && b(t - 1) > 1) add(22, 1);
    if (f < 9 && b(f) < -2 && b(t) < -1) add(23, -2);
    if (t < 8 && b(t) == 0 && b(t + 1) < -1 && f - t > 1) add(24, 3);
    if (in(t, 2, 9) && b(t) == 0 && b(t - 1) < -1) add(25, 2);
    if (d1 + d2 == 6 && d1 * d2 == 8 && f == 6 && t == 4 && b(4) >= 0 && b(6) < -2 && b(8) < -2 && m < M &&
        (b(7) < 1 || (b(11) != -1 && b(10) != -1 && b(9) != -1)))
        add(26, 12);
    // Rules 27 and 28 look at the neighbour above and below a pair that is being split. For f from
    // 3 to 8 both can hold, which costs 11.
    if (in(f, 2, 8) && b(f) == -2 && b(f + 1) < -1) add(27, -6);
    if (b(f) == -2 && b(f - 1) < -1 && in(f, 3, 9)) add(28, -5);
    if (f == 13 && t == 8) add(29, -1);
    if (t == 13) add(30, 1);
    // Pays 4 at t = 20 and falls to 1 at t = 23. Its condition includes that of rule 22, so making
    // point 20 here brings 5 in all.
    if (t >= 20 && b(t) == -1 && b(t - 1) > 1) add(31, 24 - t);
    // The reward for this hit grows with hp, in steps of ten: hp = 134 gives 13. Rule 36 pays by
    // the same scale for a hit on point 4.
    if (t == 5 && b(5) == 1) add(32, floorDiv(hp, 10));
    if (f == 7 && b(7) >= -2 && b(t) >= -1 && cp < 85) add(33, 15);
    if (f < 7 && b(f) == -1 && cp < 95) add(34, -3);
    if (b(t) == 0 && M == 2 && f > 12 && in(t, 7, 11)) add(35, 2);
    if (t == 4 && b(4) == 1) add(36, floorDiv(hp, 10));
    if (f == 7 && b(7) >= -1 && noHumanOn(1, 6)) add(37, -22);
    if (f < 7 && b(f) == -2) add(38, -3);
    procedureP1();  // rules 39 to 41
    // cp > 120 keeps the quotient at 1 or more, so this is always a deduction: cp = 121 gives -1
    // and cp = 145 gives -4.
    if (f == 7 && t == 1 && b(1) != -1 && cp > 120) add(42, -floorDiv(cp - 105, 10));
    if (t == 18 && b(18) == -1) add(43, 7);
    // Human checkers move toward higher numbers, so f - 6 to f - 1 are the points from which one
    // die could hit the checker left on f. The many ranges of this shape in later rules ask the
    // same question, and they do not cover the bar, which has to be tested separately.
    if (in(f, 7, 12) && b(f) == -2 && b(t) >= -1 && noHumanOn(f - 6, f - 1)) add(44, 4);
    // Rules 45 and 46 split the covering of a single on 7 to 12 by whether a human checker stands
    // within six points behind it. Without such a checker the cover costs 3; with one it earns 2
    // plus a share that grows as hp falls, for example 2 + 4 = 6 at hp = 107.
    if (in(t, 7, 12) && b(t) == -1 && noHumanOn(t - 6, t - 1)) add(45, -3);
    if (in(t, 7, 12) && b(t) == -1 && someHumanOn(t - 6, t - 1)) add(46, 2 + floorDiv(167 - hp, 15));
    if (t == 13 && b(13) < 0 && b(f) == -1) add(47, 4);
    procedureP2();  // rule 48
    if (g.humanBar == 0 && f < 7 && b(f) >= -1 && noHumanOn(1, f - 1)) add(49, -25);
    if (M == 4 && b(f) == -3 && f < 8) add(50, -3);
}

// Rules 39 to 41: a checker leaving an outfield point or the midpoint that it held
// alone, with human checkers up to six points behind it.
void Bewert::procedureP1() {
    // The mover stands on f, so b(f) is at most -1 and this test leaves exactly one checker there.
    // With f at 8 or more the scan below starts on point 2 or higher.
    if (!(in(f, 8, 13) && b(f) >= -1)) return;
    // seen: a human checker stays behind the checker on its empty landing point;
    // escaped: the checker passes a human checker, or lands on a point not empty.
    bool seen = false, escaped = false;
    // The scan goes upward and stops at the first escape, but seen may already be set by then, so
    // rule 39 has to test both flags. Take f = 13 and t = 8, empty, with human checkers on 7 and
    // 10: 7 sets seen, 10 sets escaped, and rule 40 applies. At hp = 137 it pays 2 + 11 = 13. With
    // the checker on 7 alone, rule 39 pays 2 + 2 = 4.
    for (int p = f - 6; p <= f - 1 && !escaped; ++p) {
        if (b(p) <= 0) continue;
        if (p < t && b(t) == 0)
            seen = true;
        else
            escaped = true;
    }
    if (!escaped && seen) add(39, 2 + floorDiv(167 - hp, 15));
    if (escaped) add(40, floorDiv(167 - hp, 15) + 11);
    if (escaped && t == 8 && f < 11) add(41, 2);
}

// Rule 48: a checker dropped alone on an empty outfield point within reach of a
// human checker.
void Bewert::procedureP2() {
    if (!(in(t, 8, 12) && b(t) == 0)) return;
    // A pair on t + e does not count as cover, because taking one of its checkers would leave the
    // other alone. A single or a stack of three or more does count.
    if (M == 2 && m < M && (b(t + e) == -1 || b(t + e) < -2)) return;  // the other die covers t
    if (raceBehind()) return;
    // On a double, later steps may still move or cover this checker, so the judgement waits for
    // the fourth.
    if (M == 4 && m < 4) return;
    if (m < M && r > 0 && b(r) < 0) return;  // the checker goes on to an own point
    // The checker was already alone within a human checker's reach on f, so landing on t brings no
    // new exposure to charge for.
    if (b(f) == -1 && someHumanOn(f - 6, f - 1)) return;
    // The deduction grows as hp falls: 10 at hp = 167 and 16 at hp = 107.
    if (someHumanOn(t - 6, t - 1)) add(48, -(floorDiv(167 - hp, 10) + 10));
}

void Bewert::rules51to100() {
    if (t == 5 && b(5) >= -1) add(51, 2);
    if (b(t) == 0 && in(t, 7, 11)) add(52, 2);
    if (M == 4 && d1 == 1 && f == 18 && b(18) < -1) add(53, 4);
    if (in(t, 6, 11) && allMadePointsOn(t - 5, t - 1)) add(54, 7);
    if (f == 8 && t == 7) add(55, -1);
    if (g.humanBar > 0 && f < 7 && b(f) == -2 && b(t) != -1) add(56, -25);
    if (t < 7 && b(t) >= -1) {
        int madeElsewhere = 0;
        // Point t is left out of the count, so five means that all the other home points are made.
        // The counts are from before the step, so a point that this very step breaks still counts
        // as made.
        for (int p = 1; p <= 6; ++p)
            if (p != t && b(p) < -1) ++madeElsewhere;
        if (madeElsewhere == 5) add(57, 2);
    }
    if (f - t > 4 && (b(7) > 1 || b(5) > 1 || b(4) > 1 || b(3) > 1)) add(58, 3);
    if (noComputerOn(7, 24) && m == M) {
        // Bearing in: move from the highest of points 6, 5, 4 holding three or five.
        auto odd = [](int n) { return n == -3 || n == -5; };
        // The chain lets one source point qualify at a time. With three checkers on both 6 and 5,
        // f = 6 earns the 8 and f = 5 does not. Stacks of one or seven do not count as odd here.
        if ((f == 6 && odd(b(6))) || (f == 5 && !odd(b(6)) && odd(b(5))) ||
            (f == 4 && !odd(b(6)) && !odd(b(5)) && odd(b(4))))
            add(59, 8);
    }
    // The other die finds no own checker on t + e to cover the landing point. On a double t + e is
    // f, which holds the mover, so the rule cannot fire there.
    if (t < 8 && b(t) >= 0 && m < M && b(t + e) >= 0) add(60, -5);
    if (b(t) == -1 && in(t, 9, 11)) add(61, 1);

    // This recount must come before rule 62, the first to read it here. It includes the mover
    // while f > 6, so a count of 1 together with f > 6 means that the mover is the last checker
    // outside the home board.
    g.computerOutside = computerCheckersOn(7, 24);
    const int computerOutside = g.computerOutside;

    if (computerOutside == 1 && b(t) < 0 && f > 6) add(62, 5);
    if (t == 18 && b(18) >= 0 && m < M && b(t + e) < 0) add(63, 4);
    if (in(t, 14, 16) && m == M && b(t) == 0 && in(hp, 140, 153)) add(64, -1);
    // The left-hand test ties cp to the roll: cp = 73 needs a sum of at least 6, and cp = 76 a sum
    // of at least 9.
    if (f == 7 && cp - 68 < d1 + d2 && b(8) >= -1 && b(9) >= -1 && b(10) >= -1 && b(t) < 0 && m < M && in(cp, 73, 76))
        add(65, 26);
    // Rules 66 and 67 are one rule written for either die. Once the last outside checker is home,
    // the die not yet used can bear off from the point of its own number, and three or more
    // checkers there leave at least a pair. On a double both conditions are the same, so the two
    // rules pay 12 together.
    if (computerOutside == 1 && b(t) < 0 && f - t == d1 && b(d2) < -2 && f > 6) add(66, 6);
    if (computerOutside == 1 && b(t) < 0 && f - t == d2 && b(d1) < -2 && f > 6) add(67, 6);
    // The test M == 2 || m == M judges either step of an ordinary roll but just the last step of a
    // double, where an earlier step may be followed by the second checker of the pair. Rules 191
    // to 194, 268 and 273 use it for the same purpose.
    if (!raceBehind() && b(t) <= 0 && (M == 2 || m == M) && f == 20 && b(20) == -2 && cp > 100) add(68, -17);
    if (!raceBehind() && b(t) <= 0 && (M == 2 || m == M) && f == 21 && b(21) == -2 && cp > 100) add(69, -17);
    if (t == 20 && b(t) == -1) add(70, 3);
    if (t == 21 && b(t) == -1) add(71, 1);
    // The limit on the left-hand difference moves with hp: hp = 130 gives 26 - 6 = 20. Rule 90
    // repeats this whole condition with further demands, so a change here has to be made there as
    // well.
    if (g.pipGap - g.primeBonus <= floorDiv(hp, 5) - 6 && m == M && hp <= 134 && t < 7 && b(t) == 1 &&
        g.computerSixPrime == 0)
        add(72, -25);
    if (t == 18 && m == M && b(18) == 0 && hp < 150 && someHumanOn(14, 16)) add(73, -5);
    if (t < 4 && g.computerSixPrime == 0 && m < M && b(t) == 1 && M == 4 && b(f) >= -1) add(74, -25);
    // Rules 75 to 78 ask whether the other die can cover a hit deep in the home board. They are
    // split by which die was played and by whether the covering point lies outside the home board
    // or inside it. Inside, a pair also counts as no cover, since using it would break a point. At
    // most one of the four fires: with 5-2 from 8 to 3 the covering point is 5, so rule 77 or 78
    // decides.
    if (t < 4 && g.computerSixPrime == 0 && m < M && b(t) == 1 && M == 2 && f - t == d1 && t + d2 > 6 &&
        b(t + d2) >= 0)
        add(75, -25);
    if (t < 4 && g.computerSixPrime == 0 && m < M && b(t) == 1 && M == 2 && f - t == d2 && t + d1 > 6 &&
        b(t + d1) >= 0)
        add(76, -25);
    if (t < 4 && g.computerSixPrime == 0 && m < M && b(t) == 1 && M == 2 && f - t == d1 && t + d2 < 7 &&
        (b(t + d2) >= 0 || b(t + d2) == -2))
        add(77, -25);
    if (t < 4 && g.computerSixPrime == 0 && m < M && b(t) == 1 && M == 2 && f - t == d2 && t + d1 < 7 &&
        (b(t + d1) >= 0 || b(t + d1) == -2))
        add(78, -25);
    if (M == 4 && b(t) == 0 && d1 == 2 && in(t, 9, 11)) add(79, -2);
    if (f == 13 && t == 7) add(80, -1);
    if (t > 20 && b(t - 1) > 1 && b(t) == 0 && b(18) > 1 && b(19) > 1 && b(20) > 1) add(81, 4);
    if (f == 7 && cp < 73 && b(8) >= -1 && b(9) >= -1 && b(10) >= -1 && b(t) < 0 && m < M) add(82, 14);
    if (g.computerSixPrime == 1 && f > 13) add(83, 3);
    // Two steps of 3 take the checker from 13 over 10 to the human single on 7.
    if (M == 4 && d1 == 3 && b(7) == 1 && f == 13 && b(10) >= 0) add(84, 15);
    // Points 4 to 8 are already made. A 2-2 can bring two checkers from 13 over 11 to 9, which
    // makes six points in a row. Rule 127 does the same for a 1-1, from 11 over 10 to 9.
    if (M == 4 && d1 == 2 && f == 13 && b(9) < 2 && b(8) < -1 && b(7) < -1 && b(6) < -1 && b(5) < -1 && b(4) < -1)
        add(85, 15);
    if (g.humanBar > 0 && f > 13 && t != 13) add(86, 3);
    if (in(t, 14, 18) && g.humanBar > 0 && b(t - 12) >= -1) add(87, 2);
    // The deduction grows as hp falls: 1 at hp = 119 and 8 at hp = 80. Rule 89 uses the same scale
    // for a checker taken from a stack of three or more on 15 to 18.
    if (in(t, 14, 18) && in(f, 19, 21) && m == M && b(t) == 0 && hp < 120 && someHumanOn(t - 6, t - 1))
        add(88, -floorDiv(124 - hp, 5));
    if (in(t, 14, 17) && in(f, 15, 18) && b(f) < -2 && m == M && b(t) == 0 && hp < 120 && someHumanOn(t - 6, t - 1))
        add(89, -floorDiv(124 - hp, 5));
    // Exactly cancels rule 72 when own checkers stand on 7 and 8 and at least one point of the
    // human's home board is not made by him. The two amounts have to stay equal and opposite for
    // that.
    if (g.pipGap - g.primeBonus <= floorDiv(hp, 5) - 6 && m == M && hp <= 134 && t < 7 && b(t) == 1 &&
        g.computerSixPrime == 0 && b(8) < 0 && b(7) < 0 &&
        (b(19) <= 1 || b(20) <= 1 || b(21) <= 1 || b(22) <= 1 || b(23) <= 1 || b(24) <= 1))
        add(90, 25);
    if (t < 12 && b(f) == -1 && hp < 120 && b(12) > 0 && f > 12) add(91, 4);
    if (f - d1 - d2 < 13 && m < M && hp < 106 && t > 12 && f > 18) add(92, 2);
    if (hp < 106 && b(f) == -1 && in(f, 14, 18)) add(93, 5);
    // Making one of the four lowest points while the human's bar is empty costs 20, 18, 14 and 12
    // for points 1 to 4, here and in rules 95, 110 and 111. Those three also require that no human
    // checker stands on a lower point.
    if (g.humanBar == 0 && t == 1 && b(1) == -1) add(94, -20);
    if (g.humanBar == 0 && b(1) < 1 && t == 2 && b(2) == -1) add(95, -18);
    if (in(f, 14, 18) && t == 13 && b(f) == -1 && b(f - 12) < -1 && g.humanBar > 0) add(96, 2);
    if (f == 24) add(97, 1);
    if (f == 7 && b(7) == -2 && b(t) == -1 && noHumanOn(1, 6)) add(98, 5);
    if (f > 19 && f - t > 4) add(99, 2);
    if (t == 20 && b(21) < 2) add(100, -2);
}

void Bewert::rules101to150() {
    if (t == 22 && M == 2 && b(21) > 1 && (b(18) > 1 || b(20) > 1)) add(101, 5);
    if (t == 21) add(102, -2);
    // Rule 103 looks behind the landing point and rule 104 behind the checker left on f. A step
    // that exposes both costs 9. With t > 6 both ranges stay on the board.
    if (t > 6 && f < 18 && m == M && b(f) == -2 && b(t) == 0 && hp < 110 && someHumanOn(t - 6, t - 1)) add(103, -3);
    if (t > 6 && f < 18 && m == M && b(f) == -2 && b(t) == 0 && hp < 110 && someHumanOn(f - 6, f - 1)) add(104, -6);
    // t > 12 keeps r at 7 or more, so the range behind r cannot run off the board.
    if (f > 13 && t > 12 && !raceBehind() && r < 13 && m < M && hp < 106 && (b(r) < 0 || noHumanOn(r - 6, r - 1)))
        add(105, 8);
    if (f == 13 && m == M && b(13) == -2 && t < 12 && b(12) > 0) add(106, -5);
    // The lone checker goes from a point where no human checker stood within six points behind it
    // to one where such a checker does. Rule 150 charges 10 for the same change when f is 13 to
    // 18, on any partial move.
    if (t > 6 && m == M && f < 13 && b(f) == -1 && b(t) == 0 && noHumanOn(f - 6, f - 1) && someHumanOn(t - 6, t - 1))
        add(107, -12);
    // b(6) is from before the step, so point 6 ends with three or five checkers, an uneven stack
    // to bear off from. Rule 59 pays for moving off such a stack.
    if (g.computerOutside == 1 && f > 6 && t == 6 && (b(6) == -2 || b(6) == -4)) add(108, -3);
    rule109();
    if (g.humanBar == 0 && t == 3 && b(3) == -1 && b(1) < 1 && b(2) < 1) add(110, -14);
    if (g.humanBar == 0 && b(1) < 1 && b(2) < 1 && b(3) < 1 && t == 4 && b(4) == -1) add(111, -12);
    if (f == 13 && t == 12 && b(13) == -2 && b(12) == 1) add(112, 3);
    // Rules 113 to 115 cover 4-1 and 2-1 from 11 and 3-1 from 10. Played with both dice, the
    // checker ends on 6, 8 and 6, so t is just a stop on the way.
    if (f == 11 && b(11) == -1 && d1 * d2 == 4 && d1 + d2 == 5 && m < M && b(t) == 0 && (b(7) > 0 || b(5) > 0))
        add(113, 5);
    if (f == 11 && b(13) >= -2 && b(11) == -1 && d1 * d2 == 2 && d1 + d2 == 3 && m < M && b(t) == 0 &&
        (b(7) > 0 || b(5) > 0))
        add(114, 5);
    if (f == 10 && b(13) >= -2 && b(10) == -1 && d1 * d2 == 3 && d1 + d2 == 4 && m < M && b(t) == 0 &&
        (b(7) > 0 || b(5) > 0 || b(4) > 0))
        add(115, 5);
    if (b(f) == -2 && hp > 140 && in(f, 13, 16)) add(116, 3);

    // Counted before rule 117, the first to read it here. Together with f > 13 a count of 1 means
    // that the mover is the last checker on 14 to 24, and rules 117, 208 and 210 depend on this.
    g.computerFarBack = computerCheckersOn(14, 24);

    if (g.computerFarBack == 1 && f > 17 && (hp < 148 || (m < M && f - d1 - d2 < 17))) add(117, 7);
    if (b(4) == -1 && f == 6 && t == 5 && b(6) < -3 && b(5) == -2) add(118, 5);
    if (b(3) == -1 &&
        ((f == 6 && t == 5 && b(6) < -3 && b(5) == -2) || (f == 6 && t == 4 && b(6) < -3 && b(4) == -2) ||
         (f == 5 && b(5) < -3 && b(4) == -2 && t == 4)))
        add(119, 5);
    procedureP3();  // rules 120 to 125
    // The payment rises with the point hit, from 0 on point 1 to 20 on point 6, so hitting on
    // point 1 gains nothing.
    if (g.pipGap - g.primeBonus < floorDiv(hp, 5) + 16 && b(f) != -2 && hp <= 134 && t < 7 && b(t) == 1 &&
        g.computerSixPrime == 1)
        add(126, 4 * t - 4);
    if (M == 4 && d1 == 1 && f == 11 && b(9) < 2 && b(8) < -1 && b(7) < -1 && b(6) < -1 && b(5) < -1 && b(4) < -1)
        add(127, 15);
    if (cp < 100 && b(f) == -1 && b(t) == -1 && t > 13) add(128, -5);
    if (!raceBehind() && b(t) == 1 && someComputerSingleOn(1, 6)) add(129, -16);
    // No own checker stands above 13, so the two singles counted are f and t themselves. The rule
    // marks down stacking them with one step still to play.
    if (m == M - 1 && noComputerOn(14, 24) && computerSinglesOn(8, 13) == 2 && b(f) == -1 && b(t) == -1 && f > 8 &&
        t > 7)
        add(130, -10);
    // Where rule 82 has already given its 14, this turns the total to -12, because one of the
    // points 8 to 10 holds a single that a sum below 7 leaves behind.
    if (f == 7 && cp < 73 && b(8) >= -1 && b(9) >= -1 && b(10) >= -1 && d1 + d2 < 7 && m < M &&
        (b(8) == -1 || b(9) == -1 || b(10) == -1))
        add(131, -26);
    if (!raceBehind() && t <= 7 && b(t) == 0 && hp <= 99 && m == M) add(132, -5);
    if (m == M && f == 8 && b(8) == -2 && t < 7 && someHumanOn(2, 7)) add(133, -1);
    if (m == M && f == 8 && b(8) == -2 && t == 7 && b(7) < 1 && someHumanOn(2, 6)) add(134, -5);
    if (t == 5 && b(5) == 0) add(135, -1);
    if (t == 18 && m == M && b(18) == 0 && hp < 150 && f > 22 && someHumanOn(14, 16)) add(136, -3);
    if (g.humanBar == 0 && f < 5 && b(f) == -2 && b(t) == 0 && b(3) < 1 && b(2) < 1 && b(1) < 1) add(137, 5);
    if (t == 1 && b(1) == 1) add(138, -3);
    if (!raceBehind() && M == 4 && b(f) == -2 && in(f, 7, 8) && t < 7 && b(t) == 0 && cp > 110) add(139, -4);
    if (g.computerSixPrime == 1 && b(f) == -2 && s + 5 >= f) add(140, -10);
    if (b(f) == -1 && b(t) == 0 && t > 12 && b(12) > 0 && in(f, 14, 18)) add(141, 2);
    if (t == 1) add(142, -1);
    if (m < M && b(f) < -1 && f - d1 - d2 == 13 && b(13) < 0 && hp < 140 && f > 19) add(143, 2);
    // Counts are negative, so a negative difference means that f is the taller stack. Five on f
    // and two on t give -3, and rule 144 pays. Rule 145 charges when t is at least as tall as f.
    // With f taller by just one, neither fires.
    if (b(f) < -3 && b(t) < -1 && b(f) - b(t) < -1) add(144, 1);
    if (b(f) < -2 && b(t) < -2 && b(f) - b(t) >= 0) add(145, -1);
    if (m < M && t < 7 && b(t) > 0 && f - d1 - d2 > 0 && b(f - d1 - d2) == 1) add(146, 5);
    // Joins rule 37, which already took 22 from the same step, for 26 in all when the bar is
    // empty.
    if (f == 7 && b(7) == -1 && g.humanBar == 0 && noHumanOn(1, 6)) add(147, -4);
    if (b(t) == -1 && in(t, 19, 22)) add(148, 2);
    if ((f > 6 || (b(f) < -2 && f > 4)) && g.computerOutside < 2 && someHumanOn(1, 6) && t < 5 && b(t) < -1)
        add(149, -5);
    if (in(t, 7, 12) && in(f, 13, 18) && b(f) == -1 && b(t) == 0 && noHumanOn(f - 6, f - 1) &&
        someHumanOn(t - 6, t - 1))
        add(150, -10);
}

// Rule 109: hit in the outfield or home board when the same checker can go on to
// cover the only own blot on points 1..5. Its scan also leaves r for the modules
// after this one whenever the first partial move of a non-double can play on.
void Bewert::rule109() {
    const bool ownOutside = someComputerOn(7, 24);
    // Written ahead of the rule's own test, so later modules get r even when rule 109 does not
    // fire. If this condition fails, the field keeps the value it had.
    if (M == 2 && m < M && r > 0 && ownOutside) g.workFromMinusDice = r;
    // For example, with 5-2 from 11 the checker hits on 6 and can go on to cover a single on 4. A
    // hit from inside the home board needs three or more checkers on f, so that the point stays
    // made.
    if (m < M && M == 2 && ownOutside && t <= 11 && b(t) == 1 && (b(f) < -2 || f >= 7) && in(r, 1, 5) && b(r) == -1 &&
        computerSinglesOn(1, 5) == 1)
        add(109, 48);
}

// Rules 120 to 125: bringing the last checkers home when no contact is left on
// the near side.
void Bewert::procedureP3() {
    if (!(noComputerOn(14, 24) && noHumanOn(1, 11) && g.humanBar == 0)) return;
    // No own checker stands above 13 here, so this branch handles the farthest ones and returns,
    // leaving rules 122 to 125 to lower points. Breaking the pair costs 60 if pipDifference is
    // above 3. Otherwise it earns 60, unless a 1 was rolled, in which case nothing changes.
    if (f == 13) {
        if (b(13) == -2 && m < M) {
            if (g.pipDifference > 3)
                add(120, -60);
            else if (d1 != 1 && d2 != 1)
                add(121, 60);
        }
        return;
    }
    // Two of the three outside checkers are the pair on 13 and the third is the mover. Once it is
    // home by the other die, the 6 can be played from 13 alone and would break the pair. Rule 123
    // catches the same thing before the last step of a 6-6.
    if (b(13) == -2 && g.computerOutside == 3 && M == 2 && m < M && f - t < 6 && t < 7 && in(f, 7, 11) &&
        (d1 == 6 || d2 == 6))
        set(122, -999);
    if (b(13) == -2 && g.computerOutside == 3 && M == 4 && m == 3 && d1 == 6 && t < 7 && in(f, 7, 11)) set(123, -999);
    if (t == 6)
        add(124, 25);
    else if (m < M && r == 6)
        add(125, 17);
}

void Bewert::rules151to200() {
    const int pipDifference = g.pipDifference;

    if (noHumanOn(1, f - 1) && !raceBehind() && hp <= 99 && f <= 11 && b(f) == -2 && g.humanBar == 0 && m == M)
        add(151, 12);
    if (f < 7 && m == M && b(f) == -1 && b(t) == 0) add(152, -3);
    if (t == 1 && b(1) >= 0 && b(2) >= 0 && b(3) >= 0 && b(4) >= 0) add(153, -5);
    if (M == 4 && d1 == 1 && f < 7 && b(f) == -2 && b(t) >= 0) add(154, -3);
    if (noHumanOn(3, 16) && b(f) == -1 && b(t) < -1 && in(f, 9, 17)) add(155, -10);
    if (noHumanOn(3, 16) && in(f, 10, 17) && in(t, 9, 10) && b(t) == -1 && b(f) == -2) add(156, 7);
    if (f > 19 && m < M && b(f) == -1 && b(f - d1 - d2) < 0 && in(f - d1 - d2, 14, 16)) add(157, 7);
    if (noHumanOn(1, 11) && (b(17) >= 2 || b(18) >= 2 || b(19) >= 2) && g.humanBar == 0 &&
        g.pipGap - g.primeBonus <= floorDiv(hp, 5) - 8 && f >= 14)
        add(158, 15);
    if (t == 3 && b(3) >= -1 && M == 2) add(159, 1);
    if (t < 7 && b(t) == 1 && b(t + 1) < -1) add(160, 1);
    if (b(f) < -3 && b(t) < -1 && b(f) - b(t) < -1 && f < 12 && g.humanBar > 0) add(161, 2);
    if (g.computerFivePrime == 1 && s == t + 1 && b(f) != -2) add(162, 5);
    if (in(t, 3, 6) && b(t) > 0 && computerSinglesOn(1, t - 1) > 1) add(163, -5);
    if (f == 6 && t == 1 && b(1) == 0) add(164, -3);
    if (f == 13 && b(13) == -2 && b(t) == 1) add(165, 5);
    if (pipDifference < 11 && b(f) == -1 && b(t) < 0 && cp < 110 && t < 9 && f > 8) add(166, 7);
    if (in(f, 20, 22) && b(f) == -2 && b(f - 6) < 2 && t > 17 && hp > 125) add(167, -2);
    if (f == 8 && b(8) == -2 && hp < 110 && b(2) > 0) add(168, -3);
    if (f == 18 && b(18) == -2 && M == 4 && m < M) add(169, 3);
    if (f == 18 && b(18) == -2 && cp > 100 && M == 2 && b(13) < 0 && (d1 == 5 || d2 == 5)) add(170, 10);
    // Shares its condition with rule 129, which took 16, and gives back a third of pipDifference:
    // 12 returns 4, for a net -12. Differences of 1 and 2 return nothing.
    if (!raceBehind() && b(t) == 1 && pipDifference >= 1 && someComputerSingleOn(1, 6))
        add(171, floorDiv(pipDifference, 3));
    // With s + 5 == f a 6 lands on s - 1, so the rearmost point of the prime is moved round to its
    // front.
    if (g.computerSixPrime == 1 && M == 4 && m < M && d1 == 6 && s + 5 == f) add(172, 70);
    // The same shift as rule 172, made in two steps of 3. With s = 3 the checker goes from 8 over
    // 5 to 2. The test s >= 2 keeps s - 1 on the board, and b(s - 1) < 2 makes sure the second
    // step is not blocked.
    if (s >= 2 && g.computerSixPrime == 1 && M == 4 && d1 == 3 && m == 1 && s + 5 == f && b(s - 1) < 2) add(173, 70);
    if (s >= 2 && g.computerFivePrime == 1 && M == 4 && d1 == 3 && m < 3 && s + 5 == f && b(s - 1) < 2 &&
        b(s + 2) < -2)
        add(174, 70);
    if (in(f - d1 - d2, 3, 8) && pipDifference < 11 && m < M && b(f) == -1 && b(f - d1 - d2) < 0 && cp < 110 &&
        f > 9 && t > 8)
        add(175, 6);
    // Covering 7 joins points 4, 5, 6 and 8 into five in a row. A checker taken from 8 qualifies
    // if 8 holds three or more, because otherwise the step would break one of the five.
    if (t == 7 && b(7) == -1 && b(6) < -1 && b(5) < -1 && b(4) < -1 && b(8) < -1 && g.humanBar > 0 &&
        (f > 8 || b(8) < -2))
        add(176, 8);
    if (f == 8 && t == 7 && m == M && b(8) == -2 && b(7) == -1 && someHumanOn(2, 6)) add(177, -15);
    if (f == 6 && b(f) == -2 && (g.humanBar > 0 || someHumanOn(1, 5))) add(178, -10);
    if (g.computerFarBack == 1 && t == 13 && m == M) add(179, 2);
    if (f > 13 && g.computerFarBack == 1 && t > 19 && b(t) == 0 && m == M && b(f - 6) < 2 && b(t - 6) > 1)
        add(180, -3);
    if (f > 6 && g.computerSixPrime == 1 && g.humanBar > 0 && s + 5 < f && b(t) != 1 &&
        someHumanSingleOn(f - 6, f - 1))
        add(181, -12);
    if (t == 4 && in(b(4), -1, 0)) add(182, 1);
    if (t == 1 && b(1) == 0) add(183, -1);
    if (f < 9 && b(f) < -3 && b(t) == -2 && t > 3 && b(8) < -1 && b(6) < -1 && b(5) < -1 &&
        (b(4) < -1 || b(7) < -1) && (b(4) == 1 || b(3) == 1 || b(2) == 1))
        add(184, 3);
    if (f == 8 && b(8) == -3 && M == 4 && d1 > 3 && m == 3 && b(t) == 0 && someHumanOn(2, 7) &&
        (g.humanBar > 0 || b(1) > 0 || b(2) > 0 || (t == 4 && b(3) > 0)))
        add(185, -10);
    if (t == 7 && b(7) == 0 && m == M &&
        (b(6) > 0 || b(5) > 0 || b(2) > 0 || b(1) > 0 || g.humanBar > 0 || (b(4) > 0 && b(3) > 0)))
        add(186, 1);
    if (f == 24 && t == 23 && b(24) == -1 && b(23) == -1 && hp > 130) add(187, -9);
    if (f == 8 && b(8) == -2 && b(2) > 0 && t > 2) add(188, -5);
    if (f == 6 && t == 5 && b(5) == -1 && b(6) < -2 && cp > 140) add(189, 7);
    if (f - t < 4 && g.computerOff > 0 && in(f, 19, 21)) add(190, -10);
    if (f == 21 && b(21) == -2 && hp > 105 && b(t) < 1 && (M == 2 || m == M)) add(191, -5);
    if (f == 22 && b(22) == -2 && in(hp, 81, 120) && b(t) < 1 && (M == 2 || m == M)) add(192, -9);
    // The cp limits 74 and 75 keep rule 195 apart from rules 193 and 194, and the pipDifference
    // limits 10 and 11 keep those two apart from each other. A step that breaks the pair on 18
    // therefore meets at most one of the three.
    if (f == 18 && b(18) == -2 && cp > 74 && b(t) < 1 && pipDifference > 10 && (M == 2 || m == M)) add(193, -14);
    if (f == 18 && b(18) == -2 && cp > 74 && b(t) < 1 && pipDifference < 11 && (M == 2 || m == M)) add(194, -9);
    if (f == 18 && b(18) == -2 && cp < 75) add(195, 3);
    // The tests on f + d1 and f + d2 say that no own checker could have joined the mover on f with
    // either die, so moving away gives up no cover. Rule 200 asks the same.
    if (in(t, 7, 11) && in(f, 13, 17) && b(f) == -1 && b(12) > 0 && b(f + d1) >= 0 && b(f + d2) >= 0 &&
        (b(t) < 0 || (b(t) == 0 && noHumanOn(t - 6, t - 1))))
        add(196, 2);
    procedureP7();  // rules 197 and 198
    if (f == 8 && b(8) == -3 && M == 4 && m == 2 && b(t) == 0 && t < 6 && someHumanOn(2, 7)) add(199, -2);
    if (t >= 13 && in(f, 14, 17) && b(f) == -1 && b(t) == 0 && b(12) > 0 && b(f + d1) >= 0 && b(f + d2) >= 0)
        add(200, 2);
}

// Rules 197 and 198: running a lone checker into safety with the rest of the roll.
void Bewert::procedureP7() {
    // Neither die brings another own checker to f, so the lone checker has to run. With 6-5 from
    // 22 it stops on 16 or 17 and ends on 11, which must hold an own checker, or be empty with no
    // human checker on 5 to 10. t >= 13 keeps r at 7 or more, so b(r) is a real point.
    if (in(f, 13, 23) && t >= 13 && m < M && b(f) >= -1 && b(t) == 0 && r < 12 && !(raceBehind() && f >= 19) &&
        (f + d1 > 24 || b(f + d1) >= 0) && (f + d2 > 24 || b(f + d2) >= 0) && someHumanOn(f - 6, f - 1) &&
        (b(r) < 0 || (b(r) == 0 && noHumanOn(r - 6, r - 1))))
        add(197, 2);

    // A double played on in steps of d1: the checker lands on q after three steps.
    const int q = f - 3 * d1;
    // Three steps are needed in all, hence m <= 2. With 4-4 from 20 the checker passes 16 and an
    // empty 12 and ends on 8.
    if (M == 4 && m <= 2 && f >= 14 && t >= 13 && b(f) >= -1 && b(t) == 0 && !(raceBehind() && f >= 19) &&
        f - 2 * d1 > 11 && b(f - 2 * d1) == 0 && q < 12 && (f + d1 > 24 || b(f + d1) >= 0) &&
        someHumanOn(f - 6, f - 1) && (b(q) < 0 || (b(q) == 0 && noHumanOn(q - 6, q - 1))))
        add(198, 2);
}

void Bewert::rules201to250() {
    const int pipDifference = g.pipDifference;

    if (f == 8) add(201, -1);
    if (f == 24 && t == 23 && b(24) == -2 && b(23) == 0) add(202, -1);
    if (t == 5 && b(5) >= -1 && b(f) < -2 && hp > 134 && someHumanSingleOn(1, 4)) add(203, 10);
    if (t == 4 && b(4) >= -1 && b(f) < -2 && hp > 134 && b(5) < -1 && someHumanSingleOn(1, 3)) add(204, 8);
    if (f == 13 && m < M && 13 - d1 - d2 > 8 && b(t) == 0 && b(13 - d1 - d2) == -1) add(205, -2);
    if (g.humanBar > 0 && b(t) == 1 && t > 6 && !someComputerSingleOn(1, 6)) add(206, 60);

    // Both counts must be in place before rule 207, and rules 225, 274, 326, 332 and 341 read them
    // later. They describe the board before this step, so a point that the step makes or breaks is
    // not yet reflected.
    g.humanHomePoints = pointsOn(19, 24, humanMadePoint);
    g.computerHomePoints = pointsOn(1, 6, computerMadePoint);
    const int humanHomePoints = g.humanHomePoints;
    const int computerHomePoints = g.computerHomePoints;

    // The bracket concerns f = 7 alone, and other source points pass it. From 7 the hit counts
    // when a single stands there that neither die could cover from 7 + d1 or 7 + d2, or when three
    // or more stand there. A pair on 7 is not to be split.
    if (f < 13 && ((b(d2 + 7) >= 0 && b(7) == -1 && b(d1 + 7) >= 0) || f != 7 || b(7) < -2) && g.humanBar > 0 &&
        t < 7 && b(t) == 1 && humanHomePoints < 4 && computerHomePoints > 3 && (f != 6 || b(6) != -2) &&
        g.computerSixPrime == 0)
        add(207, 50);
    if (g.computerFarBack == 1 && f == 18) add(208, 3);
    if (g.computerSixPrime == 1 && f - t == 1) add(209, 5);
    if (g.computerFarBack == 1 && f > 13) add(210, 3);
    // With four or more checkers on 6, two can go to point 1 and still leave a pair behind. Rules
    // 227, 251, 264, 265, 313, 321 and 339 ask for b(6) < -3 on their doubles for the same reason.
    if (M == 4 && d1 == 5 && m < M && f == 6 && b(6) < -3 && b(1) == 1 && cp > 130) add(211, 30);
    if (M == 4 && d1 == 5 && m < M && f == 8 && b(8) < -1 && b(1) == -2 && b(3) >= 0 && cp > 120 && g.humanBar > 0)
        add(212, 20);
    if (m == M && t == 7 && b(7) == 0 && g.humanBar > 1) add(213, 25);
    if (m == M && b(t) == 0 && g.humanBar > 1 && in(t, 8, 11)) add(214, 10);
    if (M == 4 && d1 == 4 && m < M && f == 8 && b(8) < -3 && b(4) >= 0) add(215, 3);
    if (f == 20 && b(20) == -1 && g.computerFarBack != 1 && b(19) > 0 && b(17) > 0 &&
        (b(15) > 0 || b(16) > 0 || b(18) > 0))
        add(216, 2);
    if (!raceBehind() && m < M && f > 21 && b(20) == -1 && f - d1 - d2 == 20) add(217, 5);
    if (m < M && hp > 125 && f == 24 && d1 + d2 > 8 && b(18) > 1 && (d1 == 6 || d2 == 6)) add(218, 3);
    if (f == 6 && b(6) == -2 && b(t) == 1) add(219, -5);
    // Rule 220: slot the human's 5-point when the other die can cover it from an own point.
    if (!raceBehind() && M == 2 && m < M && t == 20 && b(20) == 0 && e < 5 && b(20 + e) < 0) add(220, 6);
    // With f = 8 the equation holds when the die played is 2 larger than the other one, so a
    // checker from 6 can reach the same point with the other die. The range for t leaves 3-1 (t =
    // 5), 4-2 (t = 4) and 5-3 (t = 3).
    if (m < M && f == 8 && b(8) == -2 && b(6) < -2 && 2 * t + d1 + d2 == 14 && b(7) < 1 && b(5) < 1 && b(4) < 1 &&
        b(3) < 1 && b(2) < 1 && hp > 145 && b(t) >= 0 && in(t, 3, 5))
        add(221, 8);
    if (g.computerFarBack == 1 && noHumanOn(17, 20) && f - t == 1 && f > 14 && t > 13) add(222, -5);
    if (m < M && f == 24 && b(24) == -2 && hp > 140 && d1 + d2 == 8 && d1 * d2 == 15 && b(16) < 2 && b(12) > 0 &&
        (b(14) > 0 || b(15) > 0))
        add(223, -2);
    // 2 * f - t is the point from which the same die would have landed on f and covered the single
    // there. With f = 5 and t = 2 that is 8. The rule pays when no own checker stands on that
    // point, or just a pair inside the home board.
    if (f < 7 && g.humanBar > 0 && m == M && b(f) == -1 && b(t) == 1 &&
        (b(2 * f - t) >= 0 || (2 * f - t < 7 && b(2 * f - t) == -2)))
        add(224, 95);
    if (g.humanBar > 0 && t <= 6 && b(t) == 1 && humanHomePoints <= 3 && computerHomePoints >= 2 &&
        (f >= 7 || b(f) != -2) && (b(20) < -1 || b(21) < -1))
        add(225, 30);
    if (f == 13 && b(13) == -2 && b(t) < 1 && g.computerFarBack == 0 && b(7) > 1 && pipDifference > 0) add(226, -20);
    if (M == 4 && d1 == 1 && m < M && f == 6 && b(6) < -3 && b(5) >= 0) add(227, 2 * g.humanBar + 3);
    if (f == 24 && b(24) < -2) add(228, 2);
    // The 999 is added and not set, so what earlier rules gave stays in the score.
    if (g.humanOff == 12 && f == 24 && b(24) == -2 && (b(23) == 3 || b(22) == 3)) add(229, 999);
    // After 24 to 18 the last 6 could not go on, because human checkers hold 12.
    if (M == 4 && d1 == 6 && m == 3 && f == 24 && b(24) == -1 && b(18) < 1 && b(12) > 1) set(230, -999);
    if (f == 18 && b(18) == -2 && m < M && (d1 == 5 || d2 == 5) && b(13) < 0 && noComputerOn(19, 24) &&
        someHumanSingleOn(19, 24))
        add(231, 2);
    if (g.computerFarBack == 0 && m == M && f == 13 && b(13) == -2 && t < 12 && b(t) < 1 && b(12) > 0) add(232, -4);
    if (f == 18 && b(18) == -2 && m == M && b(t) < 1 && cp < 101) add(233, -3);
    if (g.computerOutside == 0 && m < M && b(f) == -2 && f > 4) add(234, 3);
    if (g.computerFarBack == 0 && m == 3 && M == 4 && f == 13 && b(13) == -3 && t < 12 && b(t) < 1 &&
        b(13 - 2 * d1) == 0 && b(12) > 0)
        add(235, -4);
    if (t == 5 && b(5) >= -1 && pipDifference > 41) add(236, 5);
    if (pipDifference > 41 && f > 19 && b(f) == -1 && t > 18 && b(t) == -1 && someMadePointOn(19, 24)) add(237, 22);
    if (m == M && hp > 140 && d1 == 2 && f == 7 && b(7) == -1 && b(9) >= 0) add(238, 10);

    // Set before rule 239, the first to read it here. Later rules up to 342 use it too.
    g.humanOccupied1to6 = humanPointsOn(1, 6);
    const int humanOccupied1to6 = g.humanOccupied1to6;

    // Rules 239 to 250 (and 271, 272, 296, 310, 311, 342): the rolls that must not
    // leave the last back checker alone against a human builder on 14..17.
    if (m == M && g.humanBar == 0 && d1 == 6 && f == 24 && b(18) == 0 && b(17) > 0 && b(12) > 0 &&
        someHumanOn(14, 16) && (humanOccupied1to6 <= 1 || b(7) < 0 || b(7) == 1))
        add(239, -30);
    // In rules 240, 247, 249, 250, 271 and 272 one die reaches 18. The test on 18 plus the other
    // die shows that no own checker can join it there, and the test on the point reached by both
    // dice that running on is blocked or, in rules 240 and 249, at least hits nothing. For 6-2
    // these points are 20 and 16. The step itself is not tested, so either die played from f is
    // charged.
    if (d1 + d2 == 8 && d1 * d2 == 12 && f == 24 && b(18) == 0 && g.humanBar == 0 && b(20) >= 0 && b(17) > 0 &&
        b(12) > 0 && (b(16) == 0 || b(16) >= 2) && someHumanOn(14, 16) &&
        (humanOccupied1to6 <= 1 || b(7) < 0 || b(7) == 1))
        add(240, -30);
    if (m == M && g.humanBar == 0 && d1 == 6 && f == 24 && b(18) == 0 && b(8) == -1 && b(2) <= 1 && cp >= 141 &&
        b(17) > 0 && b(12) > 0 && humanOccupied1to6 >= 2 && someHumanOn(14, 16))
        add(241, -10);
    if (m == M && t < 7 && b(t) == 1 && someComputerSingleOn(1, 6)) add(242, -8);
    if (!raceBehind() && m == M && d1 == 6 && humanOccupied1to6 > 1 && f == 13 && b(7) == 0) add(243, -30);
    if (m == M && b(7) == -1 && b(t) == 1 && t < 4 && g.humanBar > 0 && !someComputerSingleOn(1, 6) &&
        (f > 6 || b(f) < -2))
        add(244, 35);
    // No human checker stands on 1 to t, yet some stand on 1 to 6, so they are between t and 7 and
    // the mover passes them all.
    if (f == 7 && b(7) == -1 && g.humanBar == 0 && noHumanOn(1, t) && someHumanOn(1, 6)) add(245, 9);
    if (m == M && g.humanBar == 0 && d1 == 5 && f == 23 && b(18) == 0 && b(17) > 0 && b(12) > 0 &&
        someHumanOn(14, 16))
        add(246, -30);
    if (d1 + d2 == 6 && d1 * d2 == 5 && f == 23 && b(18) == 0 && b(17) > 1 && b(19) >= 0 && b(12) > 0 &&
        someHumanOn(14, 16))
        add(247, -30);
    if (m < M && d1 * d2 == 15 && d1 + d2 == 8 && f == 8 && b(6) < -2 && t == 3 && b(3) == 1 &&
        (b(8) < -2 || b(5) < -1))
        add(248, 8);
    if (d1 + d2 == 7 && d1 * d2 == 10 && f == 23 && b(18) == 0 && (b(16) == 0 || b(16) >= 2) && b(20) >= 0 &&
        b(17) > 0 && b(12) > 0 && someHumanOn(14, 16))
        add(249, -30);
    if (d1 + d2 == 7 && d1 * d2 == 6 && f == 24 && b(18) == 0 && b(17) > 1 && b(19) >= 0 && b(12) > 0 &&
        someHumanOn(14, 16))
        add(250, -30);
}

// Rule 253: the computer waits on point 24 while the human bears off his last two
// checkers from point 23; the first matching case decides.
void Bewert::procedureP4() {
    if (!(g.humanOff == 13 && b(23) == 2 && b(24) == -1 && f == 24)) return;
    // The order of the cases matters for doubles. A 2-2 has a sum of 4, so its first two steps
    // would also match the last case and must be caught by the third before that. Its later steps
    // get -999. A 3-3 earns 999 through its sum of 6 until the last step, which falls to the d1 <=
    // 5 case.
    if (m < M && d1 + d2 > 5)
        set(253, 999);
    else if (m == M && d1 == 6)
        set(253, 999);
    else if (M == 4 && m < 3 && d1 == 2)
        set(253, 999);
    else if (m == M && d1 <= 5)
        set(253, -999);
    else if (M == 4 && m >= 3 && d1 == 2)
        set(253, -999);
    else if (m < M && d1 + d2 <= 5)
        set(253, -999);
}

void Bewert::rules251to300() {
    const int pipDifference = g.pipDifference;

    if (m < M && d1 == 3 && M == 4 && f == 6 && b(6) < -3 && b(3) == 1) add(251, 3);
    // Hitting costs more the higher the point: 29 on point 5 and 36 on point 18. On points above
    // 16 rule 290 takes another 50, so a hit on 18 costs 86.
    if (g.humanSixPrime == 1 && b(t) == 1) add(252, -(floorDiv(t, 2) + 27));
    procedureP4();  // rule 253

    // A checker on the bar forces the value 2 whatever stands on 1 to 11. This keeps rules 269,
    // 289 and 337, which test for 0 or 1, from firing while the human still has to enter.
    g.humanBackCount = g.humanBar > 0 ? 2 : humanCheckersOn(g.board, 1, 11);

    if (f == 8 && m == M && b(8) == -2 && t == 5 && b(5) == 1) add(254, -1);
    // Comes on top of the 5 that rule 219 took for hitting with one of the pair on 6, so the hit
    // costs 20 while any own checker is still outside.
    if (f == 6 && b(6) == -2 && b(t) == 1 && g.computerOutside > 0) add(255, -15);
    if (in(f, 14, 16) && b(f) == -1 && m < M && b(t) == 0 && b(f - d1 - d2) < 0) add(256, 1);
    if ((b(24) == 1 && b(23) == 1) || (b(24) == 1 && b(22) == 1) || (b(23) == 1 && b(22) == 1) ||
        (b(21) == 1 && b(20) == 1) || (b(22) == 1 && b(21) == 1) ||
        (b(20) == 1 && b(22) == 1 && f == 18 && b(18) == -2))
        add(257, 2);
    if (f == 8 && b(8) == -1 && m == M && d1 == 2 && b(10) >= 0 && b(6) < 0 && someHumanOn(2, 7)) add(258, 5);
    if (f == 6 && b(6) == -3 && b(t) == 0 && M == 4 && d1 > 2) add(259, -1);
    if (b(f) == -2 && b(t) == 1 && in(f, 8, 22) && in(t, 7, 16)) add(260, 2);
    if (f >= 21 && b(f) == -3 && t >= 20 && m == M && b(t) == 0 && g.humanBar == 0 &&
        (g.humanSixPrime == 1 || g.humanFivePrime == 1))
        add(261, -9);
    // Rule 262 pays when the other die can cover t, rule 263 when t already holds a single. A step
    // that meets both gets 120. With s = 3 the point in question is 8.
    if (t < 12 && s != 0 && g.computerFivePrime == 1 && g.computerBrokenFivePrime == 0 && m < M && s + 5 == t &&
        b(t) >= -1 && b(t + e) < 0)
        add(262, 60);
    if (t < 12 && s != 0 && g.computerFivePrime == 1 && g.computerBrokenFivePrime == 0 && s + 5 == t && b(t) == -1)
        add(263, 60);
    if (m < M && M == 4 && d1 == 5 && f == 6 && b(6) < -3 && b(1) == 1 &&
        (b(5) < -1 || b(4) < -1 || b(3) < -1 || b(2) < -1))
        add(264, 8);
    if (m < M && M == 4 && d1 == 4 && f == 6 && b(6) < -3 && b(2) == 1 &&
        (b(5) < -1 || b(4) < -1 || b(3) < -1 || b(1) < -1))
        add(265, 4);
    if (m < M && M == 2 && d1 + d2 == 10 && d1 * d2 == 24 && f == 6 && b(6) < -2 && b(8) < 0 && b(2) == 1 &&
        (b(5) < -1 || b(4) < -1 || b(3) < -1 || b(1) < -1))
        add(266, 4);
    if (m == 1 && M == 4 && d1 == 5 && f == 8 && b(8) < -1 && b(6) < -3 && b(3) == 1 && b(1) == 1) add(267, 8);
    if (!raceBehind() && b(t) <= 0 && (M == 2 || m == M) && f == 22 && b(22) == -2 && cp > 115) add(268, -1);
    if (g.humanBackCount == 0 && t == 7) add(269, -2);
    if (g.humanBar > 0 && f > 12 && b(t) < 1 && m == M && someComputerSingleOn(1, 6)) add(270, -5);
    if (d1 + d2 == 10 && d1 * d2 == 24 && f == 24 && b(18) == 0 && b(14) > 1 && b(22) >= 0 && b(17) > 0 &&
        b(12) > 0 && (g.humanOccupied1to6 < 2 || b(7) < 0 || b(7) == 1))
        add(271, -30);
    if (d1 + d2 == 9 && d1 * d2 == 18 && f == 24 && b(18) == 0 && b(15) > 1 && b(21) >= 0 && b(17) > 0 && b(12) > 0 &&
        (g.humanOccupied1to6 < 2 || b(7) < 0 || b(7) == 1))
        add(272, -30);
    if (b(f) == -2 && b(t) == 0 && g.humanSixPrime == 1 && f > 20 && t > 19 && (M == 2 || m == M)) add(273, -9);
    // The same checker hits on t and again on r. The reward is 30, 27 or 24 for none, one or two
    // points made in the human's home board.
    if (f - d1 - d2 > 0 && m < M && M == 2 && t < 7 && b(t) == 1 && b(f - d1 - d2) == 1 && g.humanHomePoints < 3 &&
        !someComputerSingleOn(1, 6) && g.computerHomePoints > 1 && (f > 6 || b(f) < -2))
        add(274, 30 - 3 * g.humanHomePoints);
    if (d1 == 1 && m < M && f == 8 && M == 4 && b(6) == -2 && b(5) == -1 && b(7) < 0 && g.humanBar > 0)
        add(275, -999);
    procedureP5();  // rule 276
    if (f == 13 && b(13) == -2 && m == M && b(12) > 0 && (b(t) == 0 || b(t) < -1)) add(277, -1);
    if (f == 18 && b(18) == -1 && m == M && b(12) > 0 && b(17) > 0 && b(d1 + 18) >= 0 && someHumanOn(14, 16))
        add(278, 6);
    if (f == 8 && b(8) == -1 && m == M && d1 == 1 && b(9) >= 0 && b(7) < 0 && someHumanOn(2, 6)) add(279, 5);
    // Rules 280 to 287 are one pattern for 1-1, 2-2 and 3-3 on the first step. The pair on f moves
    // down by d1, and two of the four or more checkers on f + d1 can then refill f. With 2-2 and f
    // = 6, two go to 4 and two follow from 8. The lower limit of f keeps f - d1 on the board. A
    // human checker on the bar raises the reward from 48 to 55.
    if (in(f, 2, 7) && g.humanBar > 0 && M == 4 && m == 1 && d1 == 1 && b(f + 1) < -3 && b(f) < -1 && b(f - 1) >= -1)
        add(280, 55);
    if (f == 7 && g.humanBar > 0 && m < M && M == 2 && b(t + e) < 0 && (t + e > 6 || b(t + e) < -2) && b(7) == -2 &&
        b(t) >= 0)
        add(281, 11);
    // Two checkers are to leave f together. A home point needs four so that a pair remains, while
    // an outside point may be given up. Rule 334 repeats this test for f < 13 and pays another 5
    // once at least two home points are made.
    if (g.humanBar > 0 && m < M && M == 4 && t < 7 && b(t) >= 0 && (f < 7 ? b(f) < -3 : b(f) < -1)) add(282, 5);
    if (M == 4 && in(f, 2, 7) && g.humanBar == 0 && m == 1 && d1 == 1 && b(f + 1) < -3 && b(f) < -1 && b(f - 1) >= -1)
        add(283, 48);
    if (in(f, 3, 8) && g.humanBar > 0 && M == 4 && (t > 2 || cp < 141) && m == 1 && d1 == 2 && b(f + 2) < -3 &&
        b(f) < -1 && b(f - 2) >= -1)
        add(284, 55);
    if (M == 4 && in(f, 3, 8) && g.humanBar == 0 && (t > 2 || cp < 141) && m == 1 && d1 == 2 && b(f + 2) < -3 &&
        b(f) < -1 && b(f - 2) >= -1)
        add(285, 48);
    if (in(f, 4, 9) && g.humanBar > 0 && M == 4 && m == 1 && d1 == 3 && b(f + 3) < -3 && b(f) < -1 && b(f - 3) >= -1)
        add(286, 55);
    if (M == 4 && in(f, 4, 9) && g.humanBar == 0 && m == 1 && d1 == 3 && b(f + 3) < -3 && b(f) < -1 && b(f - 3) >= -1)
        add(287, 48);
    if (in(f, 9, 11) && m == M && in(t, 8, 10) && b(f) < -2 && b(t) == 0 && someHumanOn(t - 6, t - 1)) add(288, -5);
    if (g.humanBackCount == 1 && t < 12 && b(t) == 1 && pipDifference > 13 && (t > 1 || b(7) >= -1)) add(289, 8);
    if (g.humanSixPrime == 1 && b(t) == 1 && t > 16) add(290, -50);
    if (f == 20 && b(20) == -2 && g.humanOff > 0) add(291, 30);
    if (!raceBehind() && m < M && f > 19 && b(18) == -1 && f - d1 - d2 == 18) add(292, 5);
    if (!raceBehind() && f > 21 && t == 21 && b(21) == -1) add(293, 2);
    if (f == 6 && b(6) == -2 && M == 4 && d1 == 1 && g.computerOutside > 2) add(294, -15);
    // The difference shows that 6 is at most one checker taller than 5: four against three gives
    // -1 and fires, five against three gives -2 and does not.
    if (f == 6 && t == 5 && b(6) < -2 && b(5) < -1 && b(6) - b(5) >= -1) add(295, -4);
    if (m == M && d1 == 4 && f == 22 && b(18) == 0 && b(17) > 0 && b(12) > 0 && someHumanOn(14, 16)) add(296, -30);
    if (t == 20 && b(20) == 1) add(297, 5);
    if (M == 4 && m < M && f == 6 && t == 4 && b(6) < -3 && b(5) < -1 && b(4) >= 0) add(298, 2);
    if (!raceBehind() && t == 20 && b(20) < -1 && b(f) == -1) add(299, 3);
    if (g.humanBar > 0 && t == 5 && b(5) == 1 && hp > 135 && (f > 6 || b(f) < -2)) add(300, 4);
}

// Rule 276: the last straggler in the human's home board and a 6 to play: moving
// a home-board checker instead leaves the straggler where a 6 cannot save it.
void Bewert::procedureP5() {
    if (!(noComputerOn(7, 18) && noHumanOn(1, 17) && g.humanBar == 0 && g.computerOutside == 1 && M == 2 && m < M &&
          f <= 6 && (d1 == 6 || d2 == 6)))
        return;
    for (int k = 19; k <= 24; ++k) {
        // Exactly one own checker is outside and none stands on 7 to 18, so the first single found
        // is the straggler and the search can end there.
        if (b(k) != -1) continue;
        // If the human holds k - 6, the 6 could not be played with the straggler anyway and
        // nothing is charged. With no human checker on 1 to 17 this can happen for k = 24 alone.
        if (b(k - 6) < 2) set(276, -999);
        return;
    }
}

// Rule 338: the last checker outside comes home with both dice.
void Bewert::procedureP6() {
    // One checker outside together with f >= 7 makes the mover that checker. r >= 1 means that
    // both dice can be used in full on the board, and no human checker may stand on r or below it.
    if (g.computerOutside == 1 && f >= 7 && g.pipDifference <= 12 && m < M && g.humanBar == 0 && r >= 1 &&
        noHumanOn(1, r))
        add(338, 90);
}

// Rule 343: a lone checker passing a human checker on the last partial move and
// landing where no human checker, nor one from the bar, can reach it.
void Bewert::procedureP9() {
    if (!(b(f) >= -1 && b(t) == 0 && f - t != 1 && m == M)) return;
    // No human checker between t and f means that none was passed. A one-point step has no points
    // in between, so it was ruled out above before this range is formed.
    if (noHumanOn(t + 1, f - 1)) return;
    for (int p = t - 6; p <= t - 1; ++p) {
        // For t below 6 the range runs past point 0, and those values stand for nothing. With t =
        // 5 it starts at -1, which is skipped, and then 0 asks for the bar.
        if (p < 0) continue;
        const bool human = (p == 0) ? g.humanBar > 0 : b(p) > 0;  // point 0: the human's bar
        if (human) return;
    }
    add(343, (f >= 18 && t <= 17) ? 4 : 2);
}

void Bewert::rules301to343() {
    // These copies can be taken once at the top because no rule from 301 on writes the fields.
    // They hold the counts made by the earlier sections, which must therefore have run.
    const int pipDifference = g.pipDifference;
    const int computerOutside = g.computerOutside;
    const int computerFarBack = g.computerFarBack;
    const int computerHomePoints = g.computerHomePoints;
    const int humanOccupied1to6 = g.humanOccupied1to6;

    // Rules 301 and 302 repeat rules 122 and 123 without the other conditions of procedureP3.
    // Setting -999 again also discards everything that rules 124 to 300 added in the meantime.
    if (b(13) == -2 && computerOutside == 3 && m < M && M == 2 && f - t < 6 && t < 7 && in(f, 7, 11) &&
        (d1 == 6 || d2 == 6))
        set(301, -999);
    if (b(13) == -2 && computerOutside == 3 && m == 3 && M == 4 && d1 == 6 && t < 7 && in(f, 7, 11)) set(302, -999);
    if (t == 13 && b(13) < 0 && b(f) == -1 && (f != 14 || b(15) >= 0)) add(303, 4);
    if (cp > 148 && g.humanBar > 0 && (b(5) < -1 || b(4) < -1 || b(3) < -1) && f == 6 && b(6) < -2 && t == 1 &&
        b(1) == 1 && (b(2) != -1 || d1 == 1 || d2 == 1))
        add(304, 43);
    // A product of 4 would also fit 2-2, but a single step from 6 to 2 is a 4, which leaves 4-1.
    // The 1 can then hit on point 1 as well.
    if (f == 6 && b(6) < -2 && t == 2 && b(2) == 1 && b(1) == 1 && m < M && d1 * d2 == 4 && cp > 148 &&
        (b(5) < -1 || b(4) < -1 || b(3) < -1))
        add(305, 27);
    if (m == M && d1 == 5 && b(5) == -1 && f == 6 && b(6) < -2 && b(1) == 1 && cp > 140 && g.humanBar > 0 &&
        b(10) >= 0)
        add(306, 130);
    if (computerFarBack == 1 && f == 24 && t == 20 && b(20) == 0 && b(5) > 1 && cp > 148 && m == M &&
        someHumanOn(14, 16))
        add(307, -8);
    if (raceBehind() && b(6) == -2 && f > 6 && d1 == 5 && computerOutside > 1 && (m == M || M == 4)) add(308, 10);
    if (raceBehind() && b(5) == -2 && f < 5 && b(f) == -2 && m < M && (d1 == 4 || d2 == 4)) set(309, -999);
    if (m == M && g.humanBar == 0 && d1 == 3 && f == 21 && b(18) == 0 && b(17) > 0 && b(12) > 0 &&
        someHumanOn(14, 16))
        add(310, -30);
    if (m == M && g.humanBar == 0 && d1 == 2 && f == 20 && b(18) == 0 && b(17) > 0 && b(12) > 0 &&
        someHumanOn(14, 16))
        add(311, -30);
    if (f == 5 && t == 4 && b(6) < -2 && b(5) == -1 && b(4) == 0 && m == M) add(312, -940);
    if (m < M && M == 4 && d1 == 1 && f == 6 && b(6) < -3 && b(5) >= -1) add(313, 6);
    // Hits on 5 with d1 when the other die can cover from 5 + d2. If that point is 6, a pair there
    // does not count, because covering would break it. Rule 315 is the same with the dice
    // exchanged, and as the dice differ just one of the two can fire.
    if (in(f, 7, 11) && m < M && M == 2 && t == 5 && b(5) == 1 && (d2 + 5 > 6 || b(d2 + 5) < -2 || b(d2 + 5) == -1) &&
        f - t == d1 && b(d2 + 5) < 0)
        add(314, 20);
    if (in(f, 7, 11) && m < M && M == 2 && t == 5 && b(5) == 1 && (d1 + 5 > 6 || b(d1 + 5) < -2 || b(d1 + 5) == -1) &&
        f - t == d2 && b(d1 + 5) < 0)
        add(315, 20);
    if (computerOutside == 0 && M == 4 && d1 == 4 && m < M && b(6) >= -2 && b(5) >= -2 && b(2) < -1 && b(1) < -1 &&
        f > 4 && (b(4) == -2 || b(4) == -3 || b(4) == -5))
        add(316, 30);
    if (computerFarBack == 1 && m == M && t == 18 && b(18) == 0 && b(17) > 0 && b(12) > 0) add(317, -20);
    // b(f) + computerOutside == 0 says that all outside checkers stand on f: three on 8 give -3 +
    // 3. Both dice together would carry one of them off the board, as with 6-2 from 8, so the 6 is
    // best used to bring one home.
    if (M == 2 && m < M && b(f) + computerOutside == 0 && f - t == 6 && f - d1 - d2 < 1 && f > 6 &&
        computerOutside > 1)
        set(318, 999);
    if (f < 7 && b(f) == -2 && b(t) == -1) add(319, -(g.humanBar + 2));
    if (computerOutside == 0 && M == 2 && d1 * d2 < 13 && m < M && f == 6 && in(b(4), -3, -2) && b(6) == -2 &&
        b(t) < -1 && b(2) < -1 && t > 2 && (d1 == 4 || d2 == 4))
        add(320, 30);
    if (f == 6 && b(6) < -3 && m < M && M == 4 && d1 == 3 && b(3) >= 0) add(321, 4);
    // One point for each checker on 6 beyond the fourth: five give 1 and seven give 3.
    if (f == 6 && b(6) < -4) add(322, -4 - b(6));
    // Set and not added, so even this small value replaces all that came before it. Later rules
    // still add to it.
    if (humanOccupied1to6 == 1 && d1 == 6 && g.humanBar == 0 && m == M && f == 13 && b(11) == -1 && b(5) < 2 &&
        b(7) == 0)
        set(323, -9);
    if (m == 1 && M == 4 && d1 == 2 && in(b(20), -1, 1) && f == 24 && b(24) < -1 && b(22) >= 0) add(324, 2);
    if (m < M && t == 20 && b(20) >= -1 && M == 4 && b(f) < -1) add(325, 7);
    // As in rule 314, the other die must be able to cover the hit without breaking a home pair.
    // The lower the point, the more home points must be made already: one for t = 4, four for t =
    // 1. Rule 327 exchanges the dice.
    if (f < 11 && m < M && M == 2 && t < 5 && b(t) == 1 && (b(t + d2) == -1 || b(t + d2) < -2 || t + d2 > 6) &&
        (f > 6 || b(f) < -2 || b(f) == -1) && g.computerSixPrime == 0 && f - t == d1 && b(t + d2) < 0 &&
        computerHomePoints + t > 4)
        add(326, 20);
    if (f < 11 && m < M && M == 2 && t < 5 && b(t) == 1 && (b(t + d1) == -1 || b(t + d1) < -2 || t + d1 > 6) &&
        (f > 6 || b(f) < -2 || b(f) == -1) && g.computerSixPrime == 0 && f - t == d2 && b(t + d1) < 0 &&
        computerHomePoints + t > 4)
        add(327, 20);
    // The nested test looks for the highest own point among 6, 5 and 4 and wants exactly two
    // checkers there. With four or more on point d1, a checker could be borne off from there, so a
    // step from a higher point is rejected.
    if (computerOutside == 0 && M == 4 && m == 3 && b(d1) < -3 && d1 < f && b(f) < -1 &&
        (b(6) == -2 || (b(6) >= 0 && b(5) == -2) || (b(6) >= 0 && b(5) >= 0 && b(4) == -2)))
        set(329, -999);
    if (computerFarBack == 2 && b(f) == -2 && b(t) >= -1 && M == 4 && m < M && in(f, 14, 17)) add(330, 9);
    if (g.humanBar > 0 && t == 4 && b(4) == 1 && hp > 140 && (f > 6 || b(f) < -2)) add(331, 5);
    if (f < 13 && computerHomePoints > 1 && m < M && g.humanBar > 0 && M == 2 && t < 7 && b(t) >= 0 &&
        (t + d2 > 6 || b(t + d2) < -2 || b(t + d2) == -1) && (f > 6 || b(f) < -2 || b(f) == -1) && f - t == d1 &&
        b(t + d2) < 0)
        add(332, 7);
    if (f < 13 && computerHomePoints > 1 && m < M && g.humanBar > 0 && M == 2 && t < 7 && b(t) >= 0 &&
        (t + d1 > 6 || b(t + d1) < -2 || b(t + d1) == -1) && (f > 6 || b(f) < -2 || b(f) == -1) && f - t == d2 &&
        b(t + d1) < 0)
        add(333, 7);
    if (g.humanBar > 0 && f < 13 && M == 4 && m < M && t < 7 && b(t) >= 0 && computerHomePoints > 1 &&
        (f < 7 ? b(f) < -3 : b(f) < -1))
        add(334, 5);
    if (!raceBehind() && g.humanFivePrime == 1 && f - t == 6 && f > 19 && g.humanBar > 0) add(335, 25);
    if (hp < 140 && m == M && b(t) == 0 && humanOccupied1to6 > 1 && in(t, 4, 5)) add(336, -10);
    // The only two checkers on 14 to 24 are the pair on f, and either die alone takes one of them
    // below 12, so they can leave together. With 6-4 from 15 they land on 9 and 11.
    if (g.humanBackCount == 0 && computerFarBack == 2 && M == 2 && b(f) == -2 && m < M && f - d1 < 12 &&
        f - d2 < 12 && pipDifference < 4 && in(f, 14, 17))
        add(337, 60);
    procedureP6();  // rule 338
    if (f == 6 && b(6) < -3 && m < M && M == 4 && d1 == 2 && b(4) >= 0) add(339, 4);
    if (cp < 130 && b(f) < -2 && b(t) == -1 && t == 1 && humanOccupied1to6 > 1) add(340, 8);
    if (m == M && t < 7 && b(t) == 1 && g.humanHomePoints - computerHomePoints > 0) add(341, -3);
    // Counterpart of rule 241 for lower cp. The limits 139 and 141 keep the two from both firing,
    // and this one also accepts three or more checkers on 8.
    if (m == M && g.humanBar == 0 && cp <= 139 && d1 == 6 && f == 24 && b(18) == 0 && b(2) <= 1 && b(17) > 0 &&
        b(12) > 0 && humanOccupied1to6 >= 2 && someHumanOn(14, 16) && (b(8) < -2 || b(8) == -1))
        add(342, -20);
    procedureP9();  // rule 343
}

}  // namespace

// The candidate's values are read when the object is built, so a fresh one is needed for each
// call. Nothing is returned; the results reach the caller through ctx.
void evaluateBewert(EvaluationContext& ctx) { Bewert(ctx).run(); }

}  // namespace vemo
