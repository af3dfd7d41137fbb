// SPDX-License-Identifier: GPL-3.0-or-later
// PUNKT: the fourth rule module. Scores one candidate partial move of the
// computer with 266 rules on the last contact between the two sides, bearing off,
// building the computer's prime, home-board points, hits, set plays for doubles
// and the far side of the board. It also runs for bearing-off candidates
// (toPoint 30); it only adds to the candidate's score and never sets it.
//
// Notation of the rules: f/t the candidate's from and to point (t = 30 bears
// off), d1/d2 the dice, m/M the partial move and the moves of the turn, cp/hp the
// pip counts, cr/hr computerRearmost and humanRearmost, r = f - d1 - d2, s =
// computerPrimeStart, e the other die (only with d1 != d2), b(p) the board before
// the move (points outside 1..24 read as empty).
// Own checkers are negative. A row written once for two rule numbers (34-35,
// 148/150, ...) adds its amount once and reports both numbers.
#include "eval/modules.h"
#include "eval/rule_notation.h"

namespace vemo {
namespace {

// True for a point that is empty or holds a single human checker, so the computer can still land
// there. Own checkers are negative counts and give false, as does a human point of two or more.
bool zeroOrOne(int count) { return count == 0 || count == 1; }

// Holds one candidate's view of the board for one pass over the rules. The rules are independent
// tests, not an else-chain, so one candidate can match several rows and collect the sum. Where two
// rows must exclude each other, their conditions do it, often by splitting on f, on a checker
// count or on m < M against m == M.
class Punkt : rules::RuleModule {
public:
    // The base is built first, as C++ requires, so the dice and the game state are ready when
    // these members are derived from them. All five are const and stay fixed for the whole pass.
    explicit Punkt(EvaluationContext& context)
        : RuleModule(context), e(otherDieByDistance()), diceDiffer(d1 != d2), humanBar(g.humanBar),
          humanOff(g.humanOff), pipDifference(g.pipDifference) {}

    // The order matters because the recounts write into the state that later rules read. The home
    // singles must be fresh before rule 10, the human points on 7 to 12 before rule 142, and the
    // anchors before rule 230. The groups ahead of each recount do not read the values it
    // replaces.
    void run() {
        rules1to9();
        recountHomeSingles();
        rules10to42();
        rules43to97();
        rules98to141();
        recountHumanOccupied7to12();
        rules142to199();
        rules200to229();
        recountAnchors();
        rules230to266();
    }

private:
    // With equal dice there is no separate other die, so each rule that reads e tests diceDiffer
    // as well. For a candidate that uses one die, t - e is the same point as r, the place the
    // checker reaches with the whole roll.
    const int e;
    const bool diceDiffer;
    // Copies taken at construction. None of the recounts in this class writes these three, so they
    // stay in step with the state during the pass.
    const int humanBar, humanOff, pipDifference;

    // A row that stands for two numbered rules: one change, both numbers reported.
    void addRow(int rule, int secondRule, int amount) {
        // Only this call carries the amount. For rules 4 and 5, addRow(4, 5, 3) changes the score
        // by 3, not 6; the second number is passed on without an amount.
        ctx.add(rule, amount);
        ctx.report(secondRule);
    }

    // --- recounts written back into the game state --------------------------------

    // Single checkers in both home boards; the top own single keeps its old value
    // when the computer has none.
    void recountHomeSingles() {
        g.humanSinglesInHome = pointsOn(19, 24, humanBlot);
        // Must be cleared before the loop, which only increments it. The top single is
        // deliberately not cleared with it.
        g.computerSinglesInHome = 0;
        // Runs upward, so the last single found is the highest. With singles on 2 and 5 the count
        // ends at 2 and the top single at 5; counting down would leave 2 there instead.
        for (int p = 1; p <= 6; ++p) {
            if (b(p) == -1) {
                ++g.computerSinglesInHome;
                // Stays at its earlier value when no single is found. Rules 129 to 132, which read
                // it, also require a count of exactly one single, so a leftover value cannot make
                // them fire.
                g.computerTopHomeSingle = p;
            }
        }
    }

    // Rules from 142 on compare this with small limits such as 0, 2 or 3 to judge how much stands
    // in the way of checkers coming down from the midpoint.
    void recountHumanOccupied7to12() { g.humanOccupied7to12 = pointsOn(7, 12, humanChecker); }

    // Computer points in the human's home board, human points in the computer's.
    void recountAnchors() {
        // Read by rules 230 to 232, which weigh giving up or strengthening the computer's points
        // in the human's home board.
        g.computerAnchors = pointsOn(19, 24, computerMadePoint);
        g.humanAnchors = pointsOn(1, 6, humanMadePoint);
    }

    // The checker left on the rearmost point after bearing one off: it can move by x
    // and lands on a point below the human's checkers, on a human blot or on an
    // own point.
    bool leftCheckerSafe(int x) const { return cr - x > 0 && (cr - x < hr || b(cr - x) == 1 || b(cr - x) < 0); }

    void rules1to9();
    void rules10to42();
    void rules43to97();
    void rules98to141();
    void rules142to199();
    void rules200to229();
    void rules230to266();
};

// --- rules 1 to 9: the rearmost checkers, doubles --------------------------------
void Punkt::rules1to9() {
    // Takes one from a stack of three at the third partial move while human checkers are still
    // ahead of it (hr < f). A target with a lone own checker or a human blot is left out, because
    // landing there would make a point or hit.
    if (t != 30 && m == 3 && b(f) == -3 && hr < f && humanBar == 0 && (b(t) == 0 || b(t) < -1)) add(1, -5);
    if (M == 4 && m == 1 && b(f) == -3 && 7 <= f && f <= 12) add(2, -2);
    if (t != 30 && M == 4 && m == 1 && b(t) == 1) add(3, 5);
    // Credits the first half of a hit made with both dice. With f = 18 and dice 5 and 3, r is 10:
    // a human blot there, an empty landing point and no own checker on the point the other die
    // would use give 3. The test on t - e keeps the hit outside the home board.
    if (diceDiffer && r >= 1 && t != 30 && m < M && b(r) == 1 && b(t) == 0 && t - e > 6 && b(f - e) >= 0)
        addRow(4, 5, 3);
    // Rules 6 to 8 follow the rearmost stack leaving together on a double of 3 or more: rule 8
    // starts from three or more checkers, rule 7 takes one of a pair while moves remain, and rule
    // 6 brings the last one onto a lone own checker. M == 4 stands for a double, the only roll
    // with four moves.
    if (t != 30 && M == 4 && m == M && f == cr && b(f) == -1 && b(t) == -1 && pipDifference < 13 && hr < f && d1 > 2)
        add(6, 5);
    if (M == 4 && m < M && f == cr && b(f) == -2 && pipDifference < -1 && hr < f && d1 > 2) add(7, 5);
    if (M == 4 && m == 1 && f == cr && b(f) < -2 && pipDifference < -1 && hr < f && d1 > 2) add(8, 5);
    // With M == 4 the product is a square, so above 15 means 4-4, 5-5 or 6-6. Because f is at
    // least 13, f - 2 * d1 is at least 1 even with sixes, and both lookups stay on the board.
    if (f >= 13 && cp < 130 && pipDifference < 27 && d1 * d2 > 15 && M == 4 && m < M && hr < f && b(f) == -1 &&
        (b(f - d1) < 0 || b(f - 2 * d1) < 0))
        add(9, 14);
}

// --- rules 10 to 42: home board, far side, the human's idle prime ----------------
void Punkt::rules10to42() {
    // Hits on point 5 with one of an outside pair. The partner is left alone for the moment, so
    // the rule wants a move still to come and, by the count just refreshed, at least three human
    // singles at home.
    if (t == 5 && b(f) == -2 && b(5) == 1 && m < M && cp > 120 && g.humanSinglesInHome > 2 && f > 6) add(10, 17);
    if (t != 30 && m == M && hp > 125 && g.humanSinglesInHome > 1 && f > 6 && t < 7 && b(f) == -2 && b(t) == -1 &&
        hr < t)
        add(11, 10);
    if (f == 18 && b(18) == -1 && pipDifference < 25 && m == M && b(20) > 1 && b(17) > 0 && cp > 130 &&
        (t == 14 || t == 15))
        add(12, 2);
    if (f == 24 && t == 22 && b(24) == -1 && b(22) == -1) add(13, 4);
    // Adds to rule 13 rather than replacing it. With 2-2 and moves left, 24 to 22 onto a lone own
    // checker earns 8 in all, while on the last partial move only rule 13's 4 remains. M == 4
    // keeps out 4-1, whose product is also 4.
    if (f == 24 && t == 22 && b(24) == -1 && b(22) == -1 && d1 * d2 == 4 && M == 4 && m < M) add(14, 4);
    if (t != 30 && t > 13 && b(t) == 1 && cp > 135 && m == M && (b(f) == -1 || b(f) < -2)) add(15, 6);
    // Covers the own single exactly six points in front of the human's rearmost checker. The range
    // test comes first because hr = 24 would give 30, which is the code for bearing off and not a
    // point.
    if (hr + 6 <= 24 && t != 30 && hr + 6 == t && b(t) == -1 && humanBar == 0 && pipDifference > 20) add(16, 12);
    // Penalizes breaking the rearmost pair on the last partial move when a human checker stands
    // within six points below it. The cr >= 7 guard keeps the lower end of the searched range at 1
    // or above.
    if (cr >= 7 && someHumanOn(cr - 6, cr - 1) && cp < 110 && pipDifference < 25 && f == cr && b(f) == -2 && m == M &&
        humanBar == 0)
        add(17, -7);
    if (t != 30 && cr < 14 && hr < 7 && humanBar == 0 && hr < f && b(f) == -2 && b(t) == 0 && m == M) add(18, -5);
    if (t != 30 && cp < 110 && pipDifference < -1 && b(f) == -1 && b(t) < 0 && m == M && f > 6) add(19, 3);
    // A dice product of 1 can only be 1-1, so in rules 20 to 26 the target is the point just below
    // f. The move number and the exact counts tell which step of the double is being played.
    if (d1 * d2 == 1 && f == 8 && m == 3 && M == 4 && b(8) == -2 && b(7) == 0 && b(1) > 0) add(20, 10);
    if (d1 * d2 == 1 && f == 8 && m < M && M == 4 && b(8) == -2 && b(7) < -1 && cp > 100) add(21, -10);
    if (d1 * d2 == 1 && f == 6 && m == 1 && M == 4 && b(5) == 0 && b(6) == -3 && cp > 100 &&
        (b(8) == -1 || b(8) < -2))
        add(22, 10);
    if (d1 * d2 == 1 && f == 7 && m < M && M == 4 && b(5) == -1 && b(6) == -2 && cp > 100 &&
        (b(7) == -1 || b(7) < -2))
        add(23, 10);
    // Traced through the counts: the checker from 7 makes four on point 6, and the two ones still
    // to come can take a pair on to 5, leaving points 6 and 5 both made against a checker on the
    // bar. The test on b(5) makes sure the human does not hold that point.
    if (d1 * d2 == 1 && humanBar > 0 && f == 7 && b(7) == -1 && b(6) == -3 && m == 2 && M == 4 && b(5) < 2)
        add(24, 60);
    // Rules 25 and 26 cannot both fire. This one needs a human checker on the bar or rearmost on 1
    // to 3, the next needs an empty bar and hr of 7 or more; with an empty bar and hr from 4 to 6
    // neither applies.
    if (d1 * d2 == 1 && f == 6 && m < M && M == 4 && b(4) == -1 && b(6) < -2 && cp >= 101 &&
        (b(5) == -2 || b(5) == 0) && (humanBar > 0 || hr <= 3))
        add(25, 15);
    if (d1 * d2 == 1 && f == 6 && m < M && M == 4 && b(4) == -1 && b(6) < -2 && humanBar == 0 && hr >= 7 &&
        cp >= 111 && (b(5) == -2 || b(5) == 0))
        add(26, 10);
    if (t != 30 && d1 * d2 == 1 && M == 4 && f < 7 && b(f) < -3 && b(t) >= 0 && (m == 1 || m == 3)) add(27, 10);
    // Rules 28 to 31 reward covering a home single while a human checker waits on the bar. A
    // checker from outside may always be used, but one from inside must leave a stack of at least
    // three so that its own point survives. Rules 30 and 31 give slightly less when the single is
    // reached only with both dice, at r.
    if (t != 30 && humanBar > 0 && g.computerHomePoints > 3 && t < 7 && b(t) == -1 && f > 6) add(28, 12);
    if (t != 30 && t < 7 && b(t) == -1 && f < 7 && b(f) < -2 && humanBar > 0 && g.computerHomePoints > 3) add(29, 12);
    if (r > 0 && b(r) == -1 && m < M && humanBar > 0 && g.computerHomePoints > 3 && f > 6) add(30, 10);
    if (r > 0 && b(r) == -1 && f < 7 && b(f) < -2 && m < M && humanBar > 0 && g.computerHomePoints > 3) add(31, 10);
    // The point f + d1 lies one d1 step behind the checker. It may hold no own checker or exactly
    // a pair; a single or a larger stack there blocks the rule. The f + d1 < 25 test keeps the
    // point on the board. Rule 201 uses the same test for the human's six-prime.
    if (t != 30 && f + d1 < 25 && b(f + d1) != -1 && humanBar == 0 && (t < hr || b(t) < 0 || b(t) == 1) &&
        g.humanIdlePrime == 1 && m == M && hr < f && b(f) == -1 && b(f + d1) >= -2)
        add(32, 15);
    if (t != 30 && f + d1 < 25 && g.humanIdlePrime == 1 && m < M && hr < f && b(f) == -1 && humanBar == 0 &&
        (b(t) == 1 || b(t) < 0 || t < hr))
        add(33, 5);
    // Both checkers of the rearmost pair must have somewhere to go: this one to t, its partner to
    // cr - e with the other die. Rules 36 and 37 are the case with an empty bar, where passing the
    // human's rearmost checker also counts as a good landing for this one, so the two rows never
    // add up.
    if (diceDiffer && cr - e > 0 && t != 30 && g.humanIdlePrime == 1 && f == cr && b(f) == -2 &&
        (b(cr - e) < 0 || b(cr - e) == 1) && m < M && humanBar > 0 && (b(t) == 1 || b(t) < 0))
        addRow(34, 35, 10);
    if (diceDiffer && cr - e > 0 && t != 30 && (b(t) == 1 || b(t) < 0 || t < hr) && g.humanIdlePrime == 1 &&
        f == cr && b(f) == -2 && (b(cr - e) < 0 || b(cr - e) == 1) && m < M && humanBar == 0)
        addRow(36, 37, 10);
    // The counterpart to the rows above: on the last partial move the partner can no longer
    // follow, so splitting the pair costs 20 unless the move hits.
    if (t != 30 && g.humanIdlePrime == 1 && m == M && b(f) == -2 && hr < f && humanBar == 0 && b(t) != 1)
        add(38, -20);
    if (g.humanIdlePrime == 1 && cr - hr < 6 && b(cr) == -1 && cr == f && hr < t && m == 1 && humanBar == 0 &&
        d1 + d2 > 5)
        add(39, 20);
    if (t != 30 && f == 22 && b(22) == -2 && b(t) != 1 && hp > 120) add(40, -4);
    if (t != 30 && f < 7 && b(f) == -2 && hr < f && m == M && b(t) != -1) add(41, -10);
    if (m == M && hp > 140 && (f == 24 || f == 23) && t == 18 && b(18) == 0 && b(17) > 0 && b(12) > 0 &&
        (b(14) > 0 || b(15) > 0 || b(16) > 0))
        add(42, 16);
}

// --- rules 43 to 97: extending the computer's prime --------------------------------
void Punkt::rules43to97() {
    // In the rows below the prime runs upward from s, so it can grow at s - 1 or just past its
    // top: s + 5 for five points, s + 4 for four, s + 3 for three. The amount is 60 throughout;
    // the rows differ in where the new checkers come from and whether that source can spare them.
    const int five = g.computerFivePrime, brokenFive = g.computerBrokenFivePrime;
    const int four = g.computerFourPrime, three = g.computerThreePrime;

    // With s = 4 the prime covers 4 to 8, and a second checker on 3 makes six in a row, 3 to 8.
    // The source must keep at least two checkers. Rule 44 drops that demand for s + 5, the point
    // just above the prime, which the finished six does not need.
    if (s >= 2 && five == 1 && brokenFive == 0 && b(s - 1) == -1 && s == t + 1 && b(f) < -2) add(43, 60);
    if (s >= 2 && five == 1 && brokenFive == 0 && b(s - 1) == -1 && s == t + 1 && s + 5 == f) add(44, 60);
    if (s + 5 <= 24 && five == 1 && brokenFive == 0 && b(s + 5) == -1 && s + 5 == t) add(45, 60);
    // Joins four points to one beyond a single. With s = 5 the computer has 5 to 8 and 3, and
    // covering 4 gives 3 to 8. Here f lies above the prime and may be emptied; in rule 47 it lies
    // inside and must hold at least three.
    if (s >= 3 && s + 3 < f && s == t + 1 && four == 1 && b(s - 1) == -1 && b(s - 2) < -1) add(46, 60);
    if (s >= 3 && f < s + 4 && s == t + 1 && four == 1 && b(s - 1) == -1 && b(f) < -2 && b(s - 2) < -1) add(47, 60);
    // The gap at s - 1 is empty, so it takes two checkers, each moving two steps of a double: all
    // four partial moves, hence m == 1. With f = 13 and 4-4, f - 8 is 5, so s is 6, and points 4
    // and 6 to 9 join up to 4 to 9.
    if (s >= 3 && s + 3 <= 24 && f >= 13 && four == 1 && b(s - 1) == 0 && b(s - 2) < -1 && s + 3 < f &&
        s == f - 2 * d1 + 1 && b(f) < -1 && m == 1 && M == 4)
        add(48, 60);
    // Same plan, but the source is part of the prime, so four checkers are needed there: two leave
    // and two hold the point.
    if (s >= 3 && s + 3 <= 24 && f >= 13 && four == 1 && b(s - 1) == 0 && b(s - 2) < -1 && f < s + 4 &&
        s == f - 2 * d1 + 1 && b(f) < -3 && m == 1 && M == 4)
        add(49, 60);
    if (s + 5 <= 24 && four == 1 && b(s + 4) == 0 && b(s + 5) < -1 && s + 5 < f && f == s + 2 * d1 + 4 && b(f) < -1 &&
        m == 1 && M == 4)
        add(50, 60);
    // The top point s + 3 may be given up because two points already stand below the gap. With s =
    // 5, moving 8 to 4 onto the single leaves 2 to 7, still six in a row.
    if (s >= 4 && s + 3 <= 24 && b(f) < -1 && s == t + 1 && four == 1 && b(s - 1) == -1 && s + 3 == f &&
        b(s - 2) < -1 && b(s - 3) < -1)
        add(51, 60);
    // The empty gap needs one checker from each die. This move comes from s + 3, a distance of 4;
    // the other comes from s + e - 1. With e below 4 that source is inside the part of the prime
    // that must stay, so it needs three checkers. Above 4 it lies outside and one is enough, which
    // is the next row.
    if (diceDiffer && s >= 4 && e < 4 && b(s + e - 1) < -2 && m < M && M == 2 && s + 3 == f && b(s - 3) < -1 &&
        b(s - 2) < -1 && s == t + 1 && four == 1 && b(s - 1) == 0)
        addRow(52, 53, 60);
    if (diceDiffer && s >= 4 && e > 4 && b(s + e - 1) < 0 && m < M && M == 2 && s + 3 == f && b(s - 3) < -1 &&
        b(s - 2) < -1 && s == t + 1 && four == 1 && b(s - 1) == 0)
        addRow(54, 55, 60);
    // Since t is s - 1, the point s + d1 - 1 is f itself. A source inside the prime needs four
    // checkers to send two and keep two; rule 57, with the source above the prime, is content with
    // a pair.
    if (s + d1 - 1 <= 24 && s + 4 <= 24 && s >= 3 && b(s + d1 - 1) < -3 && b(s - 2) < -1 && s == t + 1 && four == 1 &&
        b(s - 1) == 0 && s < f && f < s + 4 && m < M && M == 4)
        add(56, 60);
    if (s + d1 - 1 <= 24 && s + 4 <= 24 && s >= 3 && b(s - 2) < -1 && s == t + 1 && four == 1 && b(s - 1) == 0 &&
        s + 3 < f && b(s + d1 - 1) < -1 && m < M && M == 4)
        add(57, 60);
    if (s + d1 - 1 <= 24 && s + 4 <= 24 && s >= 3 && s == f && s == t + 1 && four == 1 && b(s - 1) == 0 &&
        b(s) < -3 && b(s - 2) < -1 && m < M && M == 4)
        add(58, 60);
    // Both sources lie inside the four-prime here, s + e - 1 being at most s + 3, so each must
    // hold three. In the next row e is 5 or 6, the second source is above the prime and a single
    // checker there will do.
    if (diceDiffer && s >= 3 && e < 5 && b(s + e - 1) < -2 && m < M && M == 2 && b(f) < -2 && f < s + 4 &&
        b(s - 2) < -1 && s == t + 1 && four == 1 && b(s - 1) == 0)
        addRow(59, 60, 60);
    if (diceDiffer && s >= 3 && e > 4 && b(s + e - 1) < 0 && m < M && M == 2 && b(f) < -2 && f < s + 4 &&
        b(s - 2) < -1 && s == t + 1 && four == 1 && b(s - 1) == 0)
        addRow(61, 62, 60);
    if (diceDiffer && s >= 3 && m < M && M == 2 && s + 3 < f && b(s - 2) < -1 && s == t + 1 && four == 1 &&
        b(s - 1) == 0 && (b(s + e - 1) < -3 || (e > 4 && b(s + e - 1) < 0)))
        addRow(63, 64, 60);
    // Fills the gap on the upper side, between the four-prime and a made point on s + 5. The limit
    // s < 15 keeps s + 4 + d1 at 24 or less even with a six.
    if (s < 15 && b(s + 5) < -1 && s + 4 == t && four == 1 && b(s + 4) == 0 && s + 5 < f && b(s + 4 + d1) < -1 &&
        m < M && M == 4)
        add(65, 60);
    if (s + 5 <= 24 && s + 5 == f && s + 4 == t && four == 1 && b(s + 4) == 0 && b(s + 5) < -3 && m < M && M == 4)
        add(66, 60);
    if (diceDiffer && s < 15 && b(s + 5) < -2 && s + 4 == t && four == 1 && b(s + 4) == 0 && s + 5 < f &&
        b(s + 4 + e) < 0 && m < M && M == 2)
        addRow(67, 68, 60);
    // Differs from the row above in having exactly two checkers on s + 5. A die of 1 would take
    // one of them and break that point, so e must be greater than 1.
    if (diceDiffer && s < 15 && b(s + 4 + e) < 0 && b(s + 5) == -2 && s + 4 == t && four == 1 && b(s + 4) == 0 &&
        s + 5 < f && e > 1 && m < M && M == 2)
        addRow(69, 70, 60);
    if (b(s + 5) < -1 && s + 4 == t && four == 1 && b(s + 4) == -1 && (s + 5 < f || b(f) < -2)) add(71, 60);
    // From here to rule 97 the same patterns are repeated for a three-prime, s to s + 2. Two made
    // points beyond the gap are needed instead of one, so that s - 3 to s + 2, or s to s + 5 on
    // the upper side, become six in a row.
    if (s >= 4 && s + 2 < f && s == t + 1 && three == 1 && b(s - 1) == -1 && b(s - 2) < -1 && b(s - 3) < -1)
        add(72, 60);
    if (s >= 4 && b(f) < -2 && s == t + 1 && three == 1 && b(s - 1) == -1 && f < s + 3 && b(s - 2) < -1 &&
        b(s - 3) < -1)
        add(73, 60);
    if (s + 5 <= 24 && s + 5 < f && s + 3 == t && three == 1 && b(s + 3) == -1 && b(s + 4) < -1 && b(s + 5) < -1)
        add(74, 60);
    if (s + 5 <= 24 && b(f) < -2 && s + 3 == t && three == 1 && b(s + 3) == -1 && f < s + 6 && b(s + 4) < -1 &&
        b(s + 5) < -1)
        add(75, 60);
    if (s >= 4 && s + 5 <= 24 && f < s + 3 && b(s + d1 - 1) < -3 && m < M && M == 4 && s < f && b(s - 3) < -1 &&
        b(s - 2) < -1 && s == t + 1 && three == 1 && b(s - 1) == 0)
        add(76, 60);
    if (s >= 4 && s + 5 <= 24 && s + 3 < f && b(s - 2) < -1 && s == t + 1 && three == 1 && b(s - 1) == 0 &&
        b(s - 3) < -1 && b(s + d1 - 1) < -1 && m < M && M == 4)
        add(77, 60);
    if (s >= 4 && s + 5 <= 24 && b(s - 2) < -1 && s == f && s == t + 1 && three == 1 && b(s - 1) == 0 && b(s) < -3 &&
        b(s - 3) < -1 && m < M && M == 4)
        add(78, 60);
    // On the upper side f is s + 3 + d1, and s + 9 <= 24 leaves room for a six. Here the source is
    // s + 4 or s + 5, both part of the finished six, so four checkers are required; rule 80 has
    // the source above them and needs two.
    if (s + 9 <= 24 && f < s + 6 && b(s + 3 + d1) < -3 && m < M && M == 4 && s + 4 < f && b(s + 5) < -1 &&
        b(s + 4) < -1 && s + 3 == t && three == 1 && b(s + 3) == 0)
        add(79, 60);
    if (s + 9 <= 24 && s + 5 < f && b(s + 4) < -1 && s + 3 == t && three == 1 && b(s + 3) == 0 && b(s + 5) < -1 &&
        b(s + 3 + d1) < -1 && m < M && M == 4)
        add(80, 60);
    if (s + 9 <= 24 && b(s + 4) < -3 && s + 4 == f && s + 3 == t && three == 1 && b(s + 3) == 0 && b(s + 5) < -1 &&
        m < M && M == 4)
        add(81, 60);
    if (diceDiffer && s >= 4 && three == 1 && b(s - 1) == 0 && s - 1 == t && b(s - 2) < -1 && b(s - 3) < -1 &&
        f < s + 3 && b(f) < -2 && e < 4 && b(s + e - 1) < -2 && m < M && M == 2)
        addRow(82, 83, 60);
    if (diceDiffer && s >= 4 && three == 1 && b(s - 1) == 0 && s - 1 == t && b(s - 2) < -1 && b(s - 3) < -1 &&
        f < s + 3 && b(f) < -2 && e > 3 && b(s + e - 1) < 0 && m < M && M == 2)
        addRow(84, 85, 60);
    if (diceDiffer && s >= 4 && m < M && M == 2 && s + 2 < f && b(s - 3) < -1 && b(s - 2) < -1 && s == t + 1 &&
        three == 1 && b(s - 1) == 0 && (b(s + e - 1) < -3 || (e > 3 && b(s + e - 1) < 0)))
        addRow(86, 87, 60);
    // With e of 1 or 2 the other checker comes from s + 4 or s + 5, which must remain made, so
    // three are needed. The next row has e of 3 or more, where the source lies past s + 5 and may
    // be emptied.
    if (diceDiffer && s + 9 <= 24 && three == 1 && b(s + 3) == 0 && s + 3 == t && b(s + 4) < -1 && b(s + 5) < -1 &&
        f < s + 6 && b(f) < -2 && e < 3 && b(s + 3 + e) < -2 && m < M && M == 2)
        addRow(88, 89, 60);
    if (diceDiffer && s + 9 <= 24 && three == 1 && b(s + 3) == 0 && s + 3 == t && b(s + 4) < -1 && b(s + 5) < -1 &&
        f < s + 6 && b(f) < -2 && e > 2 && b(s + 3 + e) < 0 && m < M && M == 2)
        addRow(90, 91, 60);
    // 92 and 93 are the two dice of one pattern with different guards: 92 when the
    // move uses d1 (the other die d2), 93 when it uses d2.
    if (f - t != d2 && s + 9 <= 24 && m < M && M == 2 && s + 5 < f && b(s + 5) < -1 && b(s + 4) < -1 && s + 3 == t &&
        three == 1 && b(s + 3) == 0 && (b(s + 3 + d2) < -2 || (d2 > 2 && b(s + 3 + d2) < 0)))
        add(92, 60);
    // Needs no diceDiffer test: with equal dice f - t would equal d1 and the first condition
    // already fails. A source past 24 reads as empty and fails the count as well.
    if (f - t != d1 && s >= 4 && m < M && M == 2 && s + 5 < f && b(s + 5) < -1 && b(s + 4) < -1 && s + 3 == t &&
        three == 1 && b(s + 3) == 0 && (b(s + 3 + d1) < -2 || (d1 > 2 && b(s + 3 + d1) < 0)))
        add(93, 60);
    if (s >= 4 && s + 3 <= 24 && f >= 13 && three == 1 && b(s - 1) == 0 && b(s - 2) < -1 && b(s - 3) < -1 &&
        f < s + 3 && s == f - 2 * d1 + 1 && b(f) < -3 && m == 1 && M == 4)
        add(94, 60);
    if (s >= 4 && s + 3 <= 24 && f >= 13 && three == 1 && b(s - 1) == 0 && b(s - 2) < -1 && b(s - 3) < -1 &&
        s + 2 < f && s == f - 2 * d1 + 1 && b(f) < -1 && m == 1 && M == 4)
        add(95, 60);
    // The two-step plan with a double on the upper side: f - 2 * d1 is s + 3. With f = 13 and 2-2
    // the gap is 9 and s is 6, giving 6 to 11 once two checkers have arrived.
    if (s + 6 <= 24 && f >= 13 && three == 1 && b(s + 3) == 0 && b(s + 4) < -1 && b(s + 5) < -1 && s + 5 < f &&
        f == s + 2 * d1 + 3 && b(f) < -1 && m == 1 && M == 4)
        add(96, 60);
    if (s + 6 <= 24 && f >= 13 && three == 1 && b(s + 3) == 0 && b(s + 4) < -1 && b(s + 5) < -1 && f < s + 6 &&
        f == s + 2 * d1 + 3 && b(f) < -3 && m == 1 && M == 4)
        add(97, 60);
}

// --- rules 98 to 141: the midpoint, the far side, hits from the midpoint -------------
void Punkt::rules98to141() {
    if (cp < 125 && pipDifference < -15 && cr == 13 && hr < f && b(f) == -2 && m == M && humanBar == 0 && hr > 2)
        add(98, -5);
    // Can add to rule 98: breaking a pair and landing on an empty point above hr on the last
    // partial move then costs 10 in all.
    if (t != 30 && cp < 125 && pipDifference < -15 && cr == 13 && hr < t && b(t) == 0 && m == M && humanBar == 0 &&
        hr > 2)
        add(99, -5);
    if (g.humanHomePoints == 1 && t == 21 && b(21) == 0 && m == M && b(f) < -1) add(100, 3);
    // The human must still have a checker behind the prime, either on a lower point or on the bar,
    // or the fifth point blocks nobody. Rule 102 adds another 6 when the checker comes from 13 and
    // points 9 to 12 hold no human checkers.
    if (g.computerFourPrime == 1 && b(s + 4) == -1 && s + 4 == t && (hr < s || humanBar > 0)) add(101, 6);
    if (g.computerFourPrime == 1 && b(s + 4) == -1 && s + 4 == t && f == 13 && b(12) < 1 && b(11) < 1 && b(10) < 1 &&
        b(9) < 1 && (hr < s || humanBar > 0))
        add(102, 6);
    if (humanBar > 0 && t == 7 && b(7) == 1 && f == 13 && b(13) == -2 && m == M && g.computerHomePoints > 2)
        add(103, 10);
    if (f < 19 && b(f) == -1 && f == 13 + d1 + d2 && m < M && b(13) < 0 && t > 13) add(104, 5);
    // Rewards starting to bring the rearmost pair past or to shelter when the partner can follow
    // with the other die, as cr - e is tested before the move is praised.
    if (diceDiffer && cr - e > 0 && t != 30 && (cr - e < hr || b(cr - e) == 1 || b(cr - e) < 0) && cp < 99 &&
        pipDifference < -1 && cr < 11 && b(f) == -2 && f == cr && (t < hr || b(t) < 0) && m < M)
        addRow(105, 106, 15);
    // Bearing off the rearmost pair: the die that moves the checker left behind
    // is not known, so either die of the roll will do; the change counts once.
    if (t == 30 && cp < 99 && pipDifference < -1 && cr < 11 && b(f) == -2 && f == cr && m < M &&
        (leftCheckerSafe(d1) || leftCheckerSafe(d2)))
        addRow(107, 108, 15);
    if (pipDifference < 25 && f == 24 && t == 22 && b(24) < -1 && b(22) == 0 && b(20) == 0 && d1 * d2 == 4 &&
        m == 1 && M == 4 && cp > 110 && b(21) > 1)
        add(109, 6);
    if (pipDifference < 25 && f == 22 && t == 20 && b(22) < -1 && b(20) == 0 && d1 * d2 == 4 && m < M && M == 4 &&
        cp > 105 && b(21) > 1)
        add(110, 8);
    if (pipDifference < 25 && f == 24 && b(24) == -2 && b(22) == 0 && d1 * d2 == 4 && m < M && M == 4 && cp > 110 &&
        b(20) > 1 && b(21) > 1)
        add(111, 4);
    // Slots point 21 with a checker on 21 + e ready to cover it; e < 4 keeps that source at 24 or
    // below. Rules 114/115 and 117/118 test the same slot with extra conditions and add up. At a
    // pipDifference of 25 with human points on 18 and 20 and more than two at home, the total is 4
    // + 25 + 3 = 32.
    if (diceDiffer && e < 4 && pipDifference < 33 && b(f) == -1 && t == 21 && b(21) == 0 && b(21 + e) < 0 && m < M &&
        cp > 120)
        addRow(112, 113, 4);
    if (diceDiffer && e < 4 && b(f) == -1 && t == 21 && b(21) == 0 && b(21 + e) < 0 && m < M && cp > 120 &&
        b(18) > 1 && g.humanHomePoints > 2 && 21 <= pipDifference && pipDifference <= 39)
        addRow(114, 115, 25);
    if (t == 21 && b(21) == -1 && m == M && cp > 120 && b(18) > 1 && g.humanHomePoints > 2 && 18 <= pipDifference &&
        pipDifference <= 39)
        add(116, 25);
    if (diceDiffer && e < 4 && pipDifference < 33 && b(f) == -1 && t == 21 && b(21) == 0 && b(21 + e) < 0 && m < M &&
        cp > 120 && b(20) > 1)
        addRow(117, 118, 3);
    if (t != 30 && r > 0 && cp < 105 && pipDifference < 9 && cr - hr < 5 && b(f) == -2 && f == cr && hr < t &&
        humanBar == 0 && M == 2 && b(t) != 1 && b(r) != 1 && (b(f - d1) >= 0 || b(f - d2) >= 0))
        add(119, -30);
    if (cp < 125 && f == 24 && t == 20 && g.computerFarBack == 1 && b(18) > 1 && m < M && d1 + d2 > 6 &&
        (b(12) < 1 || g.humanOccupied13to18 < 3))
        add(120, 10);
    if (hr + 6 <= 24 && hr < 4 && g.humanBackCount == 1 && f == 13 && b(13) == -2 && hr + 6 == t && b(hr + 6) == -1 &&
        m == M && b(12) < 1 && cp > 100)
        add(121, 25);
    // The point 13 - d1 - d2 is r for a checker from 13 and lies between 1 and 11, so no range
    // guard is needed. Rules 122 to 124 look at the same hit under different conditions and can
    // stack: 122 and 124 together give 35.
    if (hr < 4 && g.humanBackCount == 1 && f == 13 && b(13) == -2 && b(13 - d1 - d2) == 1 && b(6) < -1 &&
        g.computerThreePrime == 1 && pipDifference >= -4 && m < M && cp > 100 && g.computerHomePoints > 3)
        add(122, 25);
    if (f == 13 && b(13) == -2 && b(13 - d1 - d2) == 1 && m < M && cp > 100 && humanBar > 0 &&
        g.computerHomePoints > 2)
        add(123, 20);
    if (f == 13 && b(13) == -2 && b(13 - d1 - d2) == 1 && g.humanHomePoints < 4 && m < M && cp > 100 &&
        g.computerHomePoints > 3)
        add(124, 10);
    if (t != 30 && f == 7 && b(7) == -1 && b(t) < -1 && b(7 + d1) < 0 && hr < 3 && m == M && cp > 100) add(125, -13);
    if (g.computerFarBack == 1 && d1 * d2 == 1 && M == 4 && m < M && hp > 125 && f > 20) add(126, -8);
    if (f >= 20 && t != 30 && g.computerFarBack == 1 && M == 4 && m < M && b(f - 8) > 1 && d1 * d2 > 15 && cp > 125 &&
        b(t) != 1 && b(t) >= 0)
        add(127, -5);
    // Repeats rule 127 with one more condition, so a pipDifference above 13 brings the penalty to
    // 12 in all.
    if (f >= 20 && t != 30 && g.computerFarBack == 1 && M == 4 && m < M && b(f - 8) > 1 && d1 * d2 > 15 &&
        pipDifference > 13 && cp > 125 && b(t) != 1 && b(t) >= 0)
        add(128, -7);
    // Hits outside the home board with one die while the other can cover the only home single. The
    // covering checker stands e above that single: outside the home board one is enough, inside at
    // least three must be there so that its point is kept. This relies on the recount of the home
    // singles.
    if (diceDiffer && t != 30 &&
        ((b(g.computerTopHomeSingle + e) < 0 && g.computerTopHomeSingle + e > 6) ||
         b(g.computerTopHomeSingle + e) < -2) &&
        humanBar > 0 && b(t) == 1 && t > 6 && g.computerSinglesInHome == 1 && m < M)
        addRow(129, 130, 60);
    // With five home points made and the one single reached at r, the move can complete all six,
    // and a human checker on the bar then cannot enter. Rule 132 is the same for a source inside
    // the home board, which must hold at least three.
    if (g.computerSixPrime == 1 && g.computerHomePoints == 5 && g.computerSinglesInHome == 1 &&
        r == g.computerTopHomeSingle && m < M && humanBar > 0 && f > 6)
        add(131, 60);
    if (g.computerSixPrime == 1 && g.computerHomePoints == 5 && g.computerSinglesInHome == 1 && f < 7 && b(f) < -2 &&
        r == g.computerTopHomeSingle && m < M && humanBar > 0)
        add(132, 60);
    if (diceDiffer && t != 30 && cr == 18 && f == 18 && hr == 12 && b(12) >= 2 && humanBar == 0 && b(18) == -2 &&
        b(t) != 1 && b(18 - d1 - d2) != 1 && b(13) < 0 && m < M && (b(18 - e) >= 2 || b(18 - e) == 0))
        addRow(133, 134, -12);
    if (f == 13 && b(13) == -3 && d1 + d2 == 12 && M == 4 && m < M && b(7) == 0 && cp > 120 && b(12) > 0)
        add(135, -15);
    // A refinement of rule 135, adding 15 more to its penalty. Rules 136 and 137 exclude each
    // other through the count on 24, so the three rows together cost at most 30. A dice sum of 12
    // can only be 6-6.
    if (f == 13 && b(13) == -3 && d1 + d2 == 12 && M == 4 && m < M && b(24) == -2 && b(18) < 2 && b(7) == 0 &&
        cp > 120 && b(12) > 0)
        add(136, -15);
    if (f == 13 && b(13) == -3 && d1 + d2 == 12 && M == 4 && m < M && b(24) == -1 && b(18) == -1 && b(7) == 0 &&
        cp > 120 && b(12) > 0)
        add(137, -15);
    if (cp > 120 && f == 11 && b(11) < -1 && d1 + d2 == 12 && M == 4 && m < M && b(5) >= 0 &&
        (hr < 5 || humanBar > 0))
        add(138, 10);
    if (r > 0 && homeCount == 14 && f > 6 && b(r) < 0 && m < M && (hr < 7 || humanBar > 0)) add(139, 60);
    if (f == 13 && s + 5 == t && g.computerFivePrime == 1 && g.computerBrokenFivePrime == 0 && m < M && cr > 13)
        add(140, 6);
    if (hr + 6 <= 24 && f == 13 && hr + 6 == t && g.computerFourPrime == 1 && b(13) == -2 && b(hr + 6) == -1 &&
        m < M && pipDifference >= -19)
        add(141, 30);
}

// --- rules 142 to 199: midpoint plays, slotting with the human on the bar, ---------
// --- bearing off, doubles on the far side, the rearmost checkers ------------------
void Punkt::rules142to199() {
    if (f == 13 && b(13) == -2 && g.humanOccupied7to12 == 0 && pipDifference < 20 && g.computerHomePoints > 1)
        add(142, 5);
    if (f == 13 && b(13) == -2 && b(7) < -1 && pipDifference < 30 && m < M && b(1) > 0 && g.computerHomePoints > 1 &&
        d1 != 1 && d2 != 1 && (g.humanOccupied7to12 == 0 || (g.humanOccupied7to12 == 1 && b(12) > 0)))
        add(143, 10);
    // Splits the pair on 7 when no own checker stands e above it to cover the one left behind. A
    // six is excluded through t > 1, since it would land on point 1, where the human stands. Rule
    // 146 is the version for doubles.
    if (diceDiffer && f == 7 && b(7) == -2 && g.humanOccupied1to6 == 1 && b(1) > 0 && t > 1 && m < M &&
        b(7 + e) >= 0 && cr > 7)
        addRow(144, 145, -4);
    if (f == 7 && b(7) == -2 && g.humanOccupied1to6 == 1 && b(1) > 0 && t > 1 && m < M && M == 4 && b(7 + d1) >= 0 &&
        b(7 - d1) != 1 && cr > 7)
        add(146, -4);
    // The bracket about point 7 limits which checker may hit. From 7 it must be either one of
    // three or more, or a lone one with no own checkers at either die's distance behind it. Any
    // other source passes that bracket, but a last pair on 6 is refused at the end.
    if (t != 30 && ((b(7 + d2) >= 0 && b(7) == -1 && b(7 + d1) >= 0) || f != 7 || b(7) < -2) && humanBar > 0 &&
        t < 7 && b(t) == 1 && g.humanHomePoints < 4 && g.computerHomePoints == 3 && (f != 6 || b(6) != -2))
        add(147, 10);
    // Slots an empty home point that the other die can cover from outside, where one checker is
    // enough. Rules 149/151 take the cover from inside the home board and want three there, so
    // only one of the two rows applies. The t + 6 <= 24 test also excludes bearing off, as 30 + 6
    // is over the limit.
    if (diceDiffer && t + 6 <= 24 && humanBar > 0 && g.computerHomePoints > 2 && f > 6 && t < 7 && b(t) == 0 &&
        b(t + e) < 0 && t + e > 6)
        addRow(148, 150, 14);
    if (diceDiffer && t + 6 <= 24 && t < 7 && b(t) == 0 && b(t + e) < -2 && t + e < 7 && humanBar > 0 &&
        g.computerHomePoints > 2 && f > 6)
        addRow(149, 151, 14);
    if (t != 30 && f == 4 && b(4) == -2 && b(t) == 0 && cp > 110) add(152, -10);
    if (t != 30 && s + 5 <= 24 && s >= 3 && (hr < s || humanBar > 0) && g.humanOccupied7to12 < 2 && t == s + 3 &&
        cp > 110 && f == 13 && b(13) == -2 && b(t) == -1 && g.computerThreePrime == 1 && m == M &&
        (b(s - 2) < -1 || b(s + 5) < -1))
        add(153, 33);
    if (t != 30 && s + 4 <= 24 && g.computerFourPrime == 1 && g.humanOccupied7to12 < 2 && t == s + 4 && cp > 110 &&
        f == 13 && b(13) == -2 && b(t) == -1 && m == M && (hr < s || humanBar > 0))
        add(154, 33);
    // Starting a fifth prime point from a spare checker on 13 earns 8 while a move is left, but
    // only 3 in rule 156, on the last partial move, when nothing can follow in the same turn.
    if (s + 4 <= 24 && g.computerFourPrime == 1 && b(s + 4) == 0 && s + 4 == t && f == 13 && b(13) < -2 &&
        g.humanOccupied7to12 < 2 && m < M && (hr < s || humanBar > 0))
        add(155, 8);
    if (s + 4 <= 24 && g.computerFourPrime == 1 && b(s + 4) == 0 && s + 4 == t && f == 13 && b(13) < -2 &&
        g.humanOccupied7to12 < 2 && m == M && (hr < s || humanBar > 0))
        add(156, 3);
    // Hits on 5 between own points on 4 and 6 with a checker from outside. Rule 158 uses one from
    // 6 instead and therefore asks for three there, so that point 6 stays made.
    if (g.humanHomePoints < 5 && b(6) < -1 && b(4) < -1 && b(5) == 1 && t == 5 && humanBar > 0 && f > 6) add(157, 10);
    if (g.humanHomePoints < 5 && b(6) < -2 && b(4) < -1 && b(5) == 1 && f == 6 && t == 5 && humanBar > 0)
        add(158, 10);
    if (t != 30 && (b(7 + d1) == 0 || (b(8) == -2 && b(2) > 0 && d1 == 1)) && f == 7 && b(7) == -1 && b(t) < 0 &&
        g.humanOccupied1to6 > 1 && m == M)
        add(159, 6);
    if (f == 8 && b(8) == -2 && t == 7 && b(7) == -1 && g.humanOccupied1to6 == 2 && m == M && pipDifference >= -19 &&
        g.humanHomePoints < 3 && b(1) > 0)
        add(160, 20);
    if (f == 8 && b(8) == -2 && t == 7 && b(7) == -1 && g.humanOccupied1to6 > 1 && b(1) > 0 && m == M &&
        pipDifference >= -19 && g.humanHomePoints > 2)
        add(161, 8);
    if (pipDifference > 40 && hp < 90 && f == 18 && b(18) == -2 && g.humanOccupied7to12 == 0 &&
        g.humanOccupied13to18 == 0 && humanBar > 0)
        add(162, 20);
    if (t == 5 && b(f) == -1 && b(5) == 0 && g.humanHomePoints == 1 && m == M && g.humanOccupied1to6 == 1 && hr < 3 &&
        humanBar == 0 && cp > 145 && g.computerHomePoints > 1 && 7 <= f && f <= 11)
        add(163, 10);
    if (2 <= cr && cr <= 6 && (b(cr) == -4 || b(cr) == -2) &&
        (b(cr - 1) == -4 || b(cr - 1) == -2 || b(cr - 1) >= 0) && homeCount == 15 && humanBar == 0 && t == 30 &&
        f < hr && m == M)
        addRow(164, 165, 10);
    if (cr == 6 && (b(6) == -5 || b(6) == -3) && (b(5) == -5 || b(5) == -3) && homeCount == 15 && humanBar == 0 &&
        t == 30 && f < hr && m == M)
        add(166, 10);
    // An odd stack on the rearmost point becomes even by bearing one off: 1, 3 or 5 checkers leave
    // 0, 2 or 4. No lone checker is left there for the human to hit.
    if (homeCount == 15 && m == M && f == cr && f < 6 && t == 30 && (b(cr) == -1 || b(cr) == -3 || b(cr) == -5))
        add(167, 8);
    // The amount dwarfs the other rows. The human's rearmost checker stands directly below the
    // last rearmost checker, so once that is borne off, all remaining own checkers are below the
    // human and contact is over. Rule 169 allows one point between them and therefore checks that
    // it holds no own checker.
    if (homeCount == 15 && cr - hr == 1 && cr == f && b(cr) == -1 && t == 30 && humanBar == 0) add(168, 999);
    if (f >= 2 && homeCount == 15 && cr - hr == 2 && cr == f && b(cr) == -1 && t == 30 && humanBar == 0 &&
        b(f - 1) >= 0)
        add(169, 999);
    // Penalizes giving up a point that both dice could make. The index equals f plus the die used
    // minus e. With f = 10, t = 5 and e = 3 it is 12: a checker from 12 with the 5 and the one
    // from 10 with the 3 would meet on 7. A pair on 12 is exempt, since using it would break that
    // point.
    if (diceDiffer && f - e > 0 && 2 * f - t - e < 25 && hr != 1 &&
        (b(2 * f - t - e) < -2 || b(2 * f - t - e) == -1) && 7 <= f && f <= 11 && cp > 115 && t < 7 && hr < f &&
        t < hr && b(f) == -1 && m < M && humanBar == 0 && b(f - e) == 0)
        addRow(170, 171, -23);
    if (cp > 125 && f == 24 && t == 20 && g.computerFarBack == 1 && b(20) == 0 && b(18) == 0 &&
        g.humanOccupied13to18 > 1)
        add(172, -2);
    if (cp > 125 && t == 20 && g.computerFarBack == 1 && b(20) == 0 && b(18) > 1 && b(14) < 2 && m < M &&
        (d1 == 6 || d2 == 6))
        add(173, 2);
    if (f == 13 && b(13) == -2 && b(13 - d1 - d2) == 1 && m < M && g.computerHomePoints > 1 &&
        (g.computerThreePrime == 1 || g.computerFourPrime == 1 || g.computerFivePrime == 1))
        add(174, 12);
    if (f == 24 && b(24) < -2) add(175, 6);
    if (f == 20 && b(20) == -1 && f == cr && hr == 19 && humanOff < 10 && homeCount < 14 && humanBar == 0)
        add(176, -20);
    if (t == 2 && b(2) < 1 && d1 + d2 == 12 && M == 4 && g.computerHomePoints < 3 && cp > 135) add(177, -8);
    if (f >= 20 && b(f) == -1 && d1 + d2 == 12 && M == 4 && m < M && b(f - 12) < 0 && pipDifference < 35) add(178, 6);
    // The reverse of rules 105/106: this checker gets past the human, but its partner would only
    // reach cr - e, still at or above hr, on an empty point or against a human point. Leaving it
    // behind costs 20.
    if (diceDiffer && cr - e > 0 && cp <= 134 && pipDifference <= 8 && cr - hr <= 4 && b(f) == -2 && f == cr &&
        t < hr && m < M && humanBar == 0 && cr - e >= hr && (b(cr - e) == 0 || b(cr - e) >= 2))
        addRow(179, 180, -20);
    if (t != 30 && b(hr) == 1 && hr == t && humanBar == 0 && pipDifference < 35 && m == M && t > 6 && cp > 100)
        add(181, 8);
    if (g.computerFarBack == 2 && b(18) == -1 && r == 18 && m < M && f > 20 && g.humanOccupied13to18 > 1 && b(12) > 1)
        add(182, 10);
    if (t == 18 && b(18) == 0 && m < M && f > 19 && b(17) > 1 && b(12) > 0 && b(5) > 1 && (d1 == 1 || d2 == 1))
        add(183, -5);
    if (t != 30 && cp > 110 && t < 7 && b(f) == -1 && b(t) == 1 && g.humanSinglesInHome > 0 &&
        g.computerSinglesInHome == 0 &&
        (g.computerHomePoints > 2 || (g.computerHomePoints == 2 && g.humanHomePoints == 1)))
        add(184, 7);
    // The t != 30 test is needed beside t >= 20, because the bearing-off code would satisfy the
    // lower bound alone.
    if (t >= 20 && t != 30 && g.computerFarBack == 1 && b(t - 6) == 0 && pipDifference < 20 && m == M && f > 19 &&
        b(18) > 1 && cp > 135)
        add(185, 5);
    if (f > 19 && b(f) == -2 && d1 * d2 == 4 && M == 4 && b(18) > 1 && m < M && pipDifference < 35 &&
        (g.humanFourPrime == 1 || g.humanFivePrime == 1))
        add(186, 15);
    if (t == 20 && b(20) == -1 && b(20 - d1) == 1 && m == M && cp > 120) add(187, -10);
    if (diceDiffer && t == 20 && b(20) == -1 && m < M && cp > 120 && (b(20 - d1) == 1 || b(20 - d2) == 1))
        addRow(188, 189, -10);
    if ((t == 20 || f - 2 * d1 == 20) && b(20) == -1 && (b(20 - d1) == 1 || b(20 - 2 * d1) == 1) && b(20 - d1) < 2 &&
        M == 4 && m < M && cp > 120)
        add(190, -10);
    if (f == 13 && b(13) == -2 && b(7) == -1 && g.computerFourPrime == 1 && m < M && d1 + d2 == 6 &&
        g.humanOccupied7to12 < 3 && b(1) > 0)
        add(191, 10);
    if (f == 13 && b(13) == -2 && b(7) == -1 && g.computerThreePrime == 1 && m < M && d1 + d2 == 6 &&
        g.humanOccupied7to12 < 2 && b(1) > 0)
        add(192, 7);
    if (f == 24 && b(24) == -1 && b(21) == -1 && d1 + d2 == 3 && m < M) add(193, 9);
    // Rules 194 to 196 need enough partial moves for the whole rearmost stack to leave. Counting
    // the present one, three checkers need m of 1 or 2, four need m == 1, and a pair needs at
    // least one move after this.
    if (cp < 105 && pipDifference < 9 && cr - hr < 5 && b(f) == -3 && f == cr && m < 3 && M == 4) add(194, 40);
    if (cp < 105 && pipDifference < 9 && cr - hr < 5 && b(f) == -4 && f == cr && m == 1 && M == 4) add(195, 25);
    if (cp < 105 && pipDifference < 9 && cr - hr < 5 && b(f) == -2 && f == cr && m < M && M == 4) add(196, 35);
    if (diceDiffer && cr - e > 0 && (cr - e < hr || b(cr - e) == 1 || b(cr - e) < 0) && cp < 120 &&
        pipDifference < 9 && cr - hr < 6 && b(f) == -2 && f < cr && hr < f && t < hr && m < M && humanBar == 0)
        addRow(197, 198, 10);
    if (cp < 120 && pipDifference < 9 && cr - hr < 6 && b(f) == -1 && f < cr && hr < f && t < hr && humanBar == 0)
        add(199, 8);
}

// --- rules 200 to 229: the human's six-prime, 4-4 set plays, home-board slots --------
void Punkt::rules200to229() {
    // Covers a checker that is not yet past the human after this step but will be after the full
    // roll: t is above hr and r below it. Rule 199 handles the case where this step alone gets
    // past.
    if (cp < 120 && pipDifference < 9 && cr - hr < 6 && b(f) == -1 && f < cr && hr < f && hr < t && r < hr &&
        humanBar == 0 && m < M)
        add(200, 8);
    if (t != 30 && f + d1 < 25 && (b(t) < 0 || t < hr) && g.humanSixPrime == 1 && m == M && hr < f && b(f) == -1 &&
        humanBar == 0 && b(f + d1) != -1 && b(f + d1) >= -2)
        add(201, 15);
    if (t != 30 && g.humanSixPrime == 1 && m < M && hr < f && b(f) == -1 && humanBar == 0 && (b(t) < 0 || t < hr))
        add(202, 10);
    if (g.humanSixPrime == 1 && m < M && b(f) == -1 && hr < f && hr < t && r < hr && humanBar == 0) add(203, 25);
    if (g.humanSixPrime == 1 && m == M && b(f) == -2 && hr < f && humanBar == 0) add(204, -20);
    if (diceDiffer && f - e > 0 && t != 30 && g.humanSixPrime == 1 && hr < f && b(f) == -2 &&
        (b(f - e) < 0 || f - e < hr) && m < M && humanBar == 0 && (t < hr || b(t) < 0))
        addRow(205, 206, 10);
    // Rules 207 to 209 trace 4-4 played 13 to 9 to 5, as a product of 16 is only possible with two
    // fours. Rule 208 starts with four or more checkers on 13 and an empty 9, this row brings the
    // second one to 9, and rule 209 sends the pair on to an empty 5. The steps earn 15, 15 and 25.
    if (f == 13 && b(13) == -3 && b(9) == -1 && d1 * d2 == 16 && m < 3 && M == 4 && b(5) == 0 && b(7) < -1 &&
        g.computerHomePoints == 1 && g.humanHomePoints < 4 && cp > 140 && b(1) > 0)
        add(207, 15);
    if (f == 13 && b(13) < -3 && b(9) == 0 && d1 * d2 == 16 && m == 1 && M == 4 && b(5) == 0 && b(7) < -1 &&
        g.computerHomePoints == 1 && g.humanHomePoints < 4 && cp > 140 && b(1) > 0)
        add(208, 15);
    if (f == 9 && b(9) < -1 && b(6) < -1 && b(5) == 0 && d1 * d2 == 16 && m < M && M == 4 && b(7) < -1 &&
        g.computerHomePoints == 1 && g.humanHomePoints < 4 && cp > 130 && b(1) > 0)
        add(209, 25);
    if (f == 13 && d1 * d2 == 16 && M == 4 && b(5) == 1 && b(4) < -1 && b(9) == 0 && m < M && humanBar > 0 &&
        cp > 130)
        add(210, 25);
    if (f == 13 && d1 * d2 == 16 && M == 4 && b(9) == 0 && m == 1 && humanBar > 0 && cp > 120 &&
        g.computerHomePoints > 2)
        add(211, 20);
    if (humanBar > 0 && cp > 120 && f == 9 && b(9) == -1 && b(5) >= 0 && d1 * d2 == 16 && m < 3 && M == 4 &&
        g.computerHomePoints > 2)
        add(212, 20);
    if (f == 18 && t == 13 && b(18) == -2 && b(13) < -1 && d1 + d2 == 11 && m < M && b(12) > 1 && cp > 110 &&
        g.humanOccupied13to18 > 0)
        add(213, -7);
    if (f == 9 && b(9) < -1 && d1 * d2 == 4 && M == 4 && m == 1 && b(7) == 0 && b(5) == 1) add(214, 30);
    if (t != 30 && f == 8 && b(8) == -1 && cp < 110 && b(t) < 0 && g.humanOccupied1to6 > 1) add(215, 6);
    if (t != 30 && t - d1 > 0 && f == 8 && b(8) == -1 && cp < 110 && g.humanOccupied1to6 > 1 && M == 4 && m < M &&
        (b(t) < 0 || b(t - d1) < 0))
        add(216, 6);
    if (f == cr && M == 4 && m < M && pipDifference < -30 && b(f) < -1) add(217, 5);
    if (t != 30 && t < 7 && hr < t && M == 4 && m < M && pipDifference < -30 && b(f) < -1 && b(t) >= 0) add(218, 5);
    if (f == 21 && b(21) == -2 && b(21 - d1 - d2) == 1 && m < M && cp > 100) add(219, 7);
    if (cp < 130 && f == 13 && b(13) == -2 && b(7) < -1 && g.humanOccupied7to12 == 0 && m == M &&
        (g.computerFourPrime == 1 || g.computerFivePrime == 1))
        add(220, 15);
    if (t != 30 && f == 21 && b(21) == -2 && m == M && b(t) == 0 && humanBar == 0 && hp > 100 &&
        g.humanHomePoints > 3)
        add(221, -20);
    // Moves one checker from an odd rearmost stack of 3 or 5 onto an own point, leaving 2 or 4, in
    // place of a lone checker or an odd remainder close to the human.
    if (t != 30 && homeCount == 15 && f == cr && f < 6 && hr < 5 && b(t) < 0 && m == M &&
        (b(cr) == -3 || b(cr) == -5))
        add(222, 30);
    if (f == 13 && b(13) == -1 && b(7) == -1 && t == 7 && pipDifference < 30 && m == M && b(1) > 0) add(223, 20);
    // Own counts are negative, so b(7) >= b(6) means that 7 holds no more checkers than 6.
    if (cp > 115 && f == 7 && t == 6 && m == M && b(7) < -2 && b(5) == -2 && b(7) >= b(6)) add(224, -7);
    // Penalizes an empty home slot the other die cannot cover. From outside that means no own
    // checker on t + e; in rules 227/228, with t + e inside the home board, a pair counts as
    // unavailable too, hence the limit of -2. A sum of exactly 6 falls under neither row.
    if (diceDiffer && t != 30 && 7 <= t + e && t + e <= 24 && pipDifference < 25 && hr < t && t < 7 && m < M &&
        M == 2 && b(t) == 0 && cp > 100 && b(t + e) >= 0)
        addRow(225, 226, -11);
    if (diceDiffer && t != 30 && t + e <= 5 && pipDifference < 25 && hr < t && t < 7 && b(t + e) >= -2 && m < M &&
        M == 2 && b(t) == 0 && cp > 100)
        addRow(227, 228, -11);
    if (g.computerHomePoints == 6 && hp < 50 && hr < t && b(f) < -1 && cr - hr < 5 && m < M && pipDifference > 40 &&
        f > 20)
        add(229, 25);
}

// --- rules 230 to 266: anchors on the far side, the human on the bar, ------------
// --- slots on the first partial move, the computer's six-prime --------------------
void Punkt::rules230to266() {
    // The last condition fails only when both t and r hold a human blot. A single hit on the way
    // does not lift the penalty for breaking one of the two anchors.
    if (t != 30 && r > 0 && g.computerAnchors == 2 && b(f) == -2 && m < M && pipDifference > 40 && hp > 50 &&
        f > 19 && (b(t) != 1 || b(r) != 1))
        add(230, -30);
    if (t != 30 && g.computerAnchors == 2 && b(f) == -2 && m == M && pipDifference > 40 && hp > 50 && f > 19 &&
        b(t) != 1)
        add(231, -30);
    if (t != 30 && t >= 20 && pipDifference > 30 && cp > 100 && g.computerAnchors > 1 && f > 19 && b(f) == -1 &&
        b(t) < -1 && (b(t - 6) < 2 || b(t - 5) < 2))
        add(232, 35);
    if (g.computerHomePoints > 3 && d1 * d2 == 1 && M == 4 && m == 3 && b(2) == -2 && b(1) == 0 && cp > 110)
        add(233, 35);
    if (diceDiffer && hr < 3 && t == 5 && b(5 + e) < 0 && m < M && M == 2 && cp > 130 && b(5) >= 0 && f > 6 &&
        b(f) != -2 && b(5 + e) != -2)
        addRow(234, 235, 8);
    if (diceDiffer && hr < 3 && t == 5 && f == 6 && b(6) < -2 && b(5 + e) < 0 && m < M && M == 2 && cp > 130 &&
        b(5) >= 0 && b(5 + e) != -2)
        addRow(236, 237, 8);
    // Rolls the six-prime down by one point, to s - 1 through s + 4. With e = 6 the covering
    // checker comes from s + 5, the top point, which the shifted prime no longer needs, so its
    // count is not tested; any other source must hold three.
    if (diceDiffer && s >= 2 && s + e - 1 <= 24 && (b(s + e - 1) < -2 || e == 6) && g.computerSixPrime == 1 &&
        b(s - 1) == 0 && s - 1 == t && b(f) < -2 && m < M && M == 2)
        addRow(238, 239, 60);
    if (s >= 2 && s + d1 - 1 <= 24 && (b(s + d1 - 1) < -2 || d1 == 6) && g.computerSixPrime == 1 && b(s - 1) == -1 &&
        s == t + 1 && m == M)
        add(240, 60);
    if (t != 30 && s + 6 <= 24 && g.computerSixPrime == 1 && f < s + 6 && b(f) < -2 && b(t) == 0) add(241, 2);
    // Adds to rule 241 when the checker also gets below the human's rearmost one and the bar is
    // empty, for 6 in all.
    if (t != 30 && s + 6 <= 24 && g.computerSixPrime == 1 && f < s + 6 && b(f) < -2 && b(t) == 0 && t < hr &&
        humanBar == 0)
        add(242, 4);
    if (diceDiffer && e < 5 && g.humanOccupied1to6 > 1 && t == 5 && b(5) == 0 && b(5 + e) == -2 && m < M && M == 2)
        addRow(243, 244, -8);
    if (hr == 23 && humanBar == 0 && f == 24 && b(24) < -1 && b(23) > 1) add(245, 50);
    if (cp > 135 && d1 * d2 == 25 && M == 4 && humanBar > 0 && g.computerHomePoints > 1 && m < M && b(5) == 1 &&
        (f == 15 || f == 10))
        add(246, 20);
    if (cp > 150 && pipDifference < 30 && b(f) == -1 && t == 21 && b(21) == -1 && m == M && b(21 - d1) != 1)
        add(247, 9);
    // Rules 248 and 249 charge the same 8 for moving a checker from the far side without hitting,
    // split by move number. Before the last partial move r must not be a hit either; on the last
    // one only t counts.
    if (t != 30 && r > 0 && m < M && hp > 145 && humanBar > 1 && g.computerHomePoints > 2 && f > 18 && b(r) != 1 &&
        b(t) != 1)
        add(248, -8);
    if (t != 30 && m == M && hp > 145 && humanBar > 1 && g.computerHomePoints > 2 && f > 18 && b(t) != 1)
        add(249, -8);
    if (m < M && hp > 145 && humanBar > 1 && g.computerHomePoints > 2 && 7 <= t && t <= 11) add(250, 10);
    if (m == M && hp > 145 && humanBar > 1 && g.computerHomePoints > 2 && 7 <= t && t <= 11) add(251, 12);
    // Hits in the home board with a checker from outside when the other die can cover at once. The
    // cover may come from a lone checker or a stack of three or more, but not from a pair, which
    // would be broken.
    if (diceDiffer && t + e < 25 && t != 30 && t < 7 && b(t) == 1 && m < M && M == 2 && hp > 145 && humanBar > 0 &&
        g.computerHomePoints > 3 && f > 6 && (b(t + e) == -1 || b(t + e) < -2))
        addRow(252, 253, 40);
    // Rules 254 to 256 walk a checker to the slot on s + 5 with 1-1. From s + 9 it needs all four
    // moves, from s + 8 three (m at most 2), from s + 7 two (m at most 3). With s = 5 that is 14,
    // 13 or 12 down to 10, and each point between must be open.
    if (g.computerFivePrime == 1 && d1 * d2 == 1 && M == 4 && m == 1 && s + 9 == f && b(s + 5) == -1 &&
        zeroOrOne(b(s + 6)) && zeroOrOne(b(s + 7)) && zeroOrOne(b(s + 8)))
        add(254, 60);
    if (g.computerFivePrime == 1 && d1 * d2 == 1 && M == 4 && m < 3 && s + 8 == f && b(s + 5) == -1 &&
        zeroOrOne(b(s + 6)) && zeroOrOne(b(s + 7)))
        add(255, 60);
    if (g.computerFivePrime == 1 && d1 * d2 == 1 && M == 4 && m < M && s + 7 == f && b(s + 5) == -1 &&
        zeroOrOne(b(s + 6)))
        add(256, 60);
    if (t != 30 && f == cr && f == 13 && b(13) == -2 && humanBar == 0 && d1 + d2 <= 4 && b(t) == 0 && m < M &&
        M == 2 && 3 <= hr && hr <= 5 && (b(13 - d1 - d2) == 0 || b(13 - d1 - d2) >= 2))
        add(257, -7);
    if (t != 30 && f == cr && f == 13 && b(13) == -2 && humanBar == 0 && b(t) == 0 && m == M && 3 <= hr && hr <= 5)
        add(258, -7);
    if (t != 30 && cr < 14 && humanBar == 0 && hr < f && b(f) == -2 && b(t) == 0 && m == M && g.humanHomePoints > 4)
        add(259, -5);
    if (t != 30 && humanBar > 0 && g.computerSinglesInHome == 1 && t < 7 && b(t) == -1 && g.computerHomePoints > 1)
        add(260, 5);
    if (homeCount == 15 && g.computerSinglesInHome == 1 && b(f) == -2 && t == 30 && m < M && M == 2 && humanBar > 0)
        add(261, -20);
    // Penalizes stepping to 20 when the other die cannot carry the same checker further, because
    // 20 - e is a human point.
    if (diceDiffer && t == 20 && b(20) == 0 && m < M && g.computerFarBack == 1 && cp >= 126 && b(20 - e) >= 2 &&
        (g.humanHomePoints <= 3 || b(18) == 0))
        addRow(262, 263, -5);
    // Slots a home point when few are made and the other die can cover it. Neither this checker
    // nor the covering one may come from an exact pair, so no made point is given up for the slot.
    if (diceDiffer && t + e < 25 && t != 30 && g.computerHomePoints <= 2 && t <= 6 && b(t) == 0 && m < M &&
        (b(t + e) == -1 || b(t + e) < -2) && (b(f) == -1 || b(f) < -2))
        addRow(264, 265, 4);
    if (f == 8 && t == 7 && m == M && pipDifference < 29 && b(7) == 0 && b(8) == -2 && humanBar == 0 && b(1) > 0)
        add(266, -10);
}

}  // namespace

// Call once per candidate: the rules add to the score, so a second call would add their amounts
// again. The object lives only for this call, but the recounted singles, anchors and human points
// stay in the state behind ctx for whatever reads them next.
void evaluatePunkt(EvaluationContext& ctx) { Punkt(ctx).run(); }

}  // namespace vemo
