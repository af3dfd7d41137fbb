// SPDX-License-Identifier: GPL-3.0-or-later
// FEIN: the second rule module. 342 fixed rules, applied in the order of their
// numbers to the candidate move from f to t; each rule whose conditions all hold
// changes the candidate's score once. Everything is read from the board as it
// stands before the candidate is played, computer checkers negative.
//
// Order that matters: rule 33 overwrites the score with -999 (what BEWERT and
// rules 1..32 gave is lost), and between rules 119 and 120 the number of points
// 13..18 holding human checkers is counted afresh and left in the game state for
// the rules after it and for the modules after FEIN.
#include <string_view>

#include "eval/modules.h"
#include "eval/rule_notation.h"
#include "model/board.h"

namespace vemo {
namespace {

using rules::floorDiv;
using rules::in;

// Applies the numbered rules to one candidate, group by group. No condition reads the score, so an
// earlier rule cannot switch a later one on or off; the rules meet only in the sum. That makes
// most of the order free, apart from the overwrite in rule 33 and the recount after rule 119. Many
// rules overlap on purpose of their conditions and their amounts add up, so changing one amount
// shifts the total of a whole family. RuleModule is a private base, which leaves run() as the way
// in.
class Fein : rules::RuleModule {
public:
    explicit Fein(EvaluationContext& context) : RuleModule(context) {}

    // The first group has to stay first, because rule 33 discards what the score held by then,
    // while rules 34 and up still add to the overwritten value. The recount must sit between the
    // groups ending at 119 and starting at 120. The remaining groups could trade places without
    // changing the sum, but the trace would then list the rules out of number order.
    void run() {
        rules1to43();
        rules44to49();
        rules50to83();
        rules84to119();
        recountHumanOccupied13to18();
        rules120to170();
        rules171to222();
        rules223to258();
        rules259to324();
        rules325to342();
    }

private:
    // A row that looks at the die this partial move does not use: tried with
    // e = d2 (unless the move used d2), then with e = d1 (unless it used d1);
    // its amount counts at most once. With equal dice there is no other die.
    template <class Row>
    void addWithOtherDie(int rule, int amount, Row holds) {
        // The comparison of the dice stands first, so on a double the row is not evaluated at all.
        // Whatever number of dice satisfy the row, there is a single call of add, which keeps the
        // amount from counting twice.
        if (d1 != d2 && withOtherDie(holds)) add(rule, amount);
    }

    void rules1to43();
    void rules44to49();
    void rules50to83();
    void rules84to119();
    // Replaces a count kept in the game state, so its effect outlasts this candidate. Inside this
    // module the count is read by rules 120 to 170 through a local copy and by rule 312 directly;
    // both need this to have run.
    void recountHumanOccupied13to18();
    void rules120to170();
    void rules171to222();
    void rules223to258();
    void rules259to324();
    void rules325to342();
};

// --- rules 1 to 43 -------------------------------------------------------------
void Fein::rules1to43() {
    // A sum of 11 can only be 6-5, so this is one of the two checkers on 24 starting to run.
    if (d1 + d2 == 11 && f == 24 && b(24) == -2) add(1, 7);
    if (t < 7 && b(t) >= -1 && g.humanBar > 0) add(2, 3);
    if (f > 17) add(3, 1);
    // The penalty grows by one for each full ten of cp above 100: cp = 110 gives -1 and cp = 135
    // gives -floorDiv(35, 10) = -3. The bound cp > 109 keeps the quotient at 1 or more, so the
    // amount cannot be zero or turn into a bonus.
    if (t < 3 && cp > 109) add(4, -floorDiv(cp - 100, 10));
    if (f > 12 && in(t, 7, 11)) add(5, 1);
    if (g.humanBar > 1 && in(t, 7, 11)) add(6, 3);
    if (t == 18) add(7, 1);
    // An exact -2 on f means that the move leaves a lone checker behind. Rules 8 and 9 split on f,
    // while rule 24 adds 5 for f > 17 on the same pattern. From 24 that makes 4 + 5 = 9; from 18,
    // with fewer than two human checkers on the bar, -5 and +5 cancel.
    if (b(f) == -2 && g.humanBar < 2 && in(f, 8, 19)) add(8, -5);
    if (b(f) == -2 && f > 19) add(9, 4);
    if (!raceBehind() && g.humanFivePrime == 1 && f > 19) add(10, 7);
    // Product 6 together with sum 7 singles out 6-1, since 3-2 has the same product but sum 5. The
    // six hits on t and the ace from 8 can then hit on 7; t > 7 makes sure that these are two
    // different human checkers.
    if (m < M && d1 * d2 == 6 && d1 + d2 == 7 && b(7) == 1 && b(8) < 0 && b(13) < 0 && b(t) == 1 && f - t == 6 &&
        t > 7)
        add(11, 10);
    if (f == 7 && t == 6) add(12, 1);
    if (g.humanBar > 0 && b(t) == 1 && noComputerSingleOn(1, 6)) add(13, 14);
    if (f == 13 && cp < 123) add(14, 5);
    if (f == 24 && t == 23 && b(22) < 2 && b(24) == -1 && b(23) == -1) add(15, -3);
    if (f == 23 && t == 22 && b(24) == -1 && b(22) == 0) add(16, -7);
    if (f == 8 && t == 7 && b(7) == -1 && b(8) == -2 && b(1) > 0) add(17, 9);
    // Rules 18 and 19 split on whether a computer checker stands on 8. Rule 12 has already given 1
    // for the step from 7 to 6, so the pair comes to -5 with a checker on 8 and to +4 without one.
    if (f == 7 && t == 6 && b(7) == -1 && b(8) < 0) add(18, -6);
    if (f == 7 && t == 6 && b(7) == -1 && b(8) >= 0) add(19, 3);
    if (t == 3 && b(6) < -1 && b(5) < -1 && b(4) >= -1 && b(3) >= -1) add(20, 2);
    if (t == 7 && b(7) == 1 && m == M && g.humanBar > 0) add(21, 19);
    if (in(f, 5, 6) && g.computerOutside > 0 && b(f) == -2 && (g.humanBar > 0 || someHumanOn(1, 5))) add(22, -15);
    // Computer counts are negative, so a difference below -1 means that 6 holds at least two
    // checkers more than 5. With 4 and 2 checkers, -4 - (-2) = -2 passes; with 3 and 2, the result
    // -1 does not.
    if (f == 6 && t == 5 && b(6) < -2 && b(5) < -1 && b(6) - b(5) < -1) add(23, 7);
    if (b(f) == -2 && f > 17) add(24, 5);
    if (t == 22 && b(22) == 0 && b(24) == -2 && M == 2) add(25, -7);
    if (g.computerOutside == 0 && m == M && b(f) == -1 && b(t) >= -1) add(26, 5);
    // Rule 27 is rule 28 with the extra demand that point 5 is made, so whenever it holds both
    // count. With four checkers on 6 and two each on 5 and 4 the step earns 2 + 3 = 5.
    if (f == 6 && t == 4 && b(5) < -1 && b(6) < -2 && b(4) < -1 && b(6) - b(4) < -1) add(27, 2);
    if (f == 6 && t == 4 && b(6) < -2 && b(4) < -1 && b(6) - b(4) < -1) add(28, 3);
    // The first four goes from 13 to 9 and a second one from 9 reaches 13 - 4 - 4 = 5, where the
    // lone human checker stands. Rule 30 rewards a later step of that route, from 9 to 5.
    if (f == 13 && b(13) < -1 && b(5) == 1 && M == 4 && d1 == 4 && m == 1 && b(9) >= -1) add(29, 15);
    if (f == 9 && b(9) < -1 && m < M && M == 4 && d1 == 4 && b(5) >= 0) add(30, 10);
    if (f == 13 && t == 11 && b(11) == 0 && m == M && b(13) < -2 && g.computerFarBack == 0 && someHumanOn(5, 10))
        add(31, -5);
    if (t > 6 && b(t) == 1 && cp > 135 && b(1) == -1 && noComputerSingleOn(2, 6)) add(32, 6);
    // The lone checker on 9 moved to an open point 5 on the last partial move
    // while nothing is left back: the score is overwritten, not added to.
    if (g.computerFarBack == 0 && f == 9 && b(9) == -1 && b(13) < 0 && m == M && t == 5 && b(5) >= 0) set(33, -999);
    // The slot on 5 counts only if the other die can cover it from d2 + 5. A pair on point 6 does
    // not qualify, as covering would break it, but a pair farther out does. With d1 = 4 and d2 = 2
    // the move 9 to 5 accepts two checkers on 7; with d2 = 1 it needs one, or three and more, on
    // 6. Rule 35 is the same test with the dice exchanged.
    if (in(f, 7, 11) && m != M && M != 4 && t == 5 && b(5) == 0 && d1 * d2 != 3 && f - t == d1 && b(d2 + 5) < 0 &&
        hr < 7 && (b(d2 + 5) == -1 || b(d2 + 5) < -2 || d2 + 5 > 6))
        add(34, 10);
    if (in(f, 7, 11) && m != M && M != 4 && t == 5 && b(5) == 0 && d1 * d2 != 3 && f - t == d2 && b(d1 + 5) < 0 &&
        hr < 7 && (b(d1 + 5) == -1 || b(d1 + 5) < -2 || d1 + 5 > 6))
        add(35, 10);
    if (f == 13 && b(13) < -2 && in(t, 9, 11) && b(t) == 0 && m == M &&
        (g.computerFivePrime == 1 || g.computerFourPrime == 1))
        add(36, -1);
    if (b(f) == -1 && f - t == 1 && b(t) == 0 && in(f, 10, 11)) add(37, -2);
    if (m == M && f - t == 4 && f == 18 && b(18) == -1 && b(14) == 0 && cp > 140 && b(22) >= 0) add(38, 8);
    if (f == 18 && hr == 12 && g.humanBar == 0 && b(18) == -2 && b(13) < 0 && m == 3 && d1 * d2 == 16 && pd > 10 &&
        b(12) > 1 && b(t) != 1)
        add(39, -20);
    if (pd > 24 && b(18) == -2 && b(12) > 1 && f == 18 && b(t) != 1) add(40, -12);
    // Rules 40, 41 and 42 are meant to be read as a stack: with pd above 24 and all their
    // conditions met they sum to -12 - 20 - 20 = -52. The point 18 - d1 - d2 is where both dice
    // together would lead; it is at least 18 - 12 = 6, so it stays on the board. A lone human
    // checker there lifts rules 41 and 42, because the second die could hit it.
    if (pd > 12 && f == 18 && hr == 12 && b(12) > 1 && g.humanBar == 0 && b(18) == -2 && b(t) != 1 &&
        b(18 - d1 - d2) != 1)
        add(41, -20);
    if (f == 18 && hr == 12 && g.humanBar == 0 && b(18) == -2 && b(13) < 0 && pd > 12 && b(12) > 1 && b(t) != 1 &&
        b(18 - d1 - d2) != 1)
        add(42, -20);
    // With 1-1 this is the step from 5 to 4. At least three checkers on both 6 and 5 mean that
    // each point can give one up and still stay made.
    if (m < 3 && M == 4 && d1 == 1 && f == 5 && b(6) < -2 && b(5) < -2 && b(4) >= 0) add(43, 30);
}

// --- rules 44 to 49: the last partial move lands on 14..18 -------------------------
void Fein::rules44to49() {
    // This guard carries conditions for all of rules 44 to 49, so a rule added here inherits them;
    // with cp above 134 only moves from 20 or higher get through. Since t is at least 14, the six
    // points counted next start at 8 or higher and stay on the board.
    if (!(in(t, 14, 18) && m == M && (cp <= 134 || f >= 20))) return;
    // Points among the six in front of t from which a human checker can hit it.
    const int shooterPoints = humanPointsOn(t - 6, t - 1);

    if (shooterPoints > 1 && b(t) == 0) {
        // The square makes a value of 1 the cheapest and raises the cost on both sides of it:
        // computerFarBack = 1 gives -12, 0 and 2 both give -22, and 3 gives -12 - 40 = -52.
        const int k = 1 - g.computerFarBack;
        add(44, -12 - 10 * k * k);
    }
    // Rules 45 and 46 look at different points, cr - 6 here and cr - 5 to cr - 2 there, so both
    // can hold and give 20 + 8 = 28. As f equals cr and the move ends on 14 or higher, cr - 6
    // cannot fall below 9.
    if (cp < 115 && f == cr && f < 19 && b(f) == -1 && pd < -1 && shooterPoints < 2 && b(t) == 0 && b(cr - 6) > 0)
        add(45, 20);
    if (cp < 115 && f == cr && f < 19 && b(f) == -1 && pd < 1 && shooterPoints < 2 && b(t) == 0 &&
        someHumanOn(cr - 5, cr - 2))
        add(46, 8);
    if (in(cp, 116, 134) && f == cr && f < 19 && b(f) == -1 && pd < 11 && shooterPoints < 2 && b(t) == 0 &&
        someHumanOn(cr - 6, cr - 1))
        add(47, 8);
    if (cp < 130 && f == cr && f < 19 && b(f) == -1 && b(t) == 0 && pd < 25 && shooterPoints > 1) add(48, -8);
    // Landing on an occupied point takes the opposite branch from rule 44, which needs b(t) == 0,
    // so the two exclude each other. The test b(t) != 0 covers both joining own checkers and
    // hitting a lone human one.
    if (b(f) == -1 && cp < 130 && pd < 20 && shooterPoints > 1 && b(t) != 0) add(49, 15);
}

// --- rules 50 to 83 --------------------------------------------------------------
void Fein::rules50to83() {
    if (!raceBehind() && f >= 23 && in(f - t, 3, 5) && g.humanFivePrime == 1 && g.humanBar > 0) add(50, 20);
    if (f == 6 && m < M && M == 4 && d1 == 4 && b(6) < -3 && b(2) == 0 && g.humanBar > 0 && cp > 145) add(51, -4);
    if (f == 8 && b(8) < -1 && m < M && M == 4 && d1 == 3 && b(5) >= 0) add(52, 15);
    // Product 12 with sum 8 is 6-2 only, because 4-3 sums to 7. From 13 the two dice together
    // reach 13 - 8 = 5, the point of the lone human checker.
    if (m < M && b(5) == 1 && d1 * d2 == 12 && d1 + d2 == 8 && f == 13 && hp > 145) add(53, 4);
    if (hp > 145 && m == 1 && M == 4 && d1 == 1 && f == 24 && b(8) < -1 && b(7) >= -1 && b(6) < -3 && b(5) >= -1 &&
        b(23) < 1 && b(22) < 1 && (b(21) < 1 || b(20) != 1))
        add(54, -28);
    // Rule 59 overlaps with this one if the move lands on an own made point. From 24 to 22 with
    // two checkers on each, both conditions hold and the cost is -40.
    if (f == 24 && b(24) == -2 && pd > 27 && hp > 60 && b(t) != 1 && b(t) != -1 && (b(22) < -1 || b(23) < -1))
        add(55, -20);
    if (g.computerOutside == 2 && b(7) == -2 && b(1) > 1 && m < M && f == 7 && (d1 == 6 || d2 == 6)) add(56, -50);
    if (f == 22 && b(22) == -2 && pd > 27 && hp > 60 && b(t) != 1 && b(t) != -1 && (b(24) < -1 || b(23) < -1))
        add(57, -20);
    if (f == 7 && b(7) < -1 && m < M && M == 4 && d1 == 2 && b(5) == 1) add(58, 25);
    if (f == 24 && b(24) == -2 && b(t) < -1 && pd > 27 && hp > 60) add(59, -20);
    if (f == 7 && b(7) < -1 && m < M && M == 4 && d1 == 3 && b(4) == 1) add(60, 20);
    if (f == 24 && t == 22 && d1 + d2 == 8 && m < M && pd < 20 && b(14) < 1 && b(15) < 1 && cp > 100 && b(18) > 1)
        add(61, 5);
    if (m == M && b(15) < 1 && f == 24 && t == 22 && b(24) == -1 && b(22) == 0 && b(23) == -1 && b(21) == 0 &&
        hp > 135)
        add(62, -4);
    // Product 4 allows 4-1 and 2-2, but a move from 24 to 22 uses a two, so this is 2-2. The next
    // two from 22 would cover the lone checker on 20.
    if (m < M && f == 24 && t == 22 && d1 * d2 == 4 && b(20) == -1 && hp > 120) add(63, 10);
    // The stricter count for f < 7 leaves the source intact when two checkers travel: four on a
    // home point become two. From outside the home board two are enough, since giving up that
    // point is accepted.
    if (t == 3 && m < M && M == 4 && b(3) == 1 && ((f < 7 && b(f) < -3) || (f >= 7 && b(f) < -1))) add(64, 5);
    if (m < M && b(f) == -1 && f - d1 - d2 == 13 && b(13) < 0 && f > 19) add(65, 7);
    if (M == 2 && f < 7 && b(f) == -2 && b(t) == 1) add(66, -10);
    if (g.humanSixPrime == 1 && b(f) == -1 && b(t) == 0 && f > 19) add(67, -5);
    if (f == 7 && b(t) == -1 && b(7) == -2 && g.humanBar > 1) add(68, 10);
    if (g.humanBar < 1 && noHumanOn(1, 12) && f == 13 && b(13) == -2) add(69, 15);
    if (t == 4 && b(6) < -1 && b(5) >= -1 && b(4) >= -1) add(70, 2);
    if (t == 1 && b(1) < -1) add(71, -1);
    if (f == 9 && t == 7 && b(7) == -1 && b(9) == -2) add(72, 7);
    if (f == 10 && t == 7 && b(7) == -1 && b(10) == -2) add(73, 7);

    // Both ends are left out by the strict comparisons: with s = 4, f runs over 5 to 8, while 4
    // and 9 go unpunished.
    if (g.computerSixPrime == 1 && s < f && f < s + 5 && b(f) == -2) add(74, -5);
    // Both landing points, 13 - d1 and 13 - d2, must already hold computer checkers, so the last
    // pair on 13 can come in together without leaving either checker alone.
    if (pd < 21 && g.computerFarBack == 0 && m < M && f == 13 && M == 2 && b(13) == -2 && b(13 - d1) < 0 &&
        b(13 - d2) < 0 && g.computerHomePoints > 2)
        add(75, 40);
    // As s equals t + 1, the point d2 + s - 1 is t + d2, from where the other die covers t. It
    // needs a spare checker, except when d2 is 6: then it is s + 5, which is no longer among the
    // six points t to t + 5. With s = 4 and t = 3 the cover comes from 9, while 3 to 8 is the new
    // row. The test on f makes the same exception. Rule 77 exchanges the dice.
    if (s > 1 && s == t + 1 && g.computerFivePrime != 0 && m != M && M != 4 && (b(d2 + s - 1) < -2 || d2 == 6) &&
        b(d2 + s - 1) < 0 && (s + 5 == f || b(f) < -2) && f - t == d1)
        add(76, 60);
    if (s > 1 && s == t + 1 && g.computerFivePrime != 0 && m != M && M != 4 && (b(d1 + s - 1) < -2 || d1 == 6) &&
        b(d1 + s - 1) < 0 && (s + 5 == f || b(f) < -2) && f - t == d2)
        add(77, 60);
    if (s > 1 && s == t + 1 && g.computerFivePrime != 0 && m != M && M != 2 && s - 1 < f && f < s + 5 && b(f) < -3)
        add(78, 60);

    if (m == 1 && d1 == 1 && M == 4 && b(3) == -2 && b(2) == 1 && b(1) == 1 && f == 3) add(79, 7);
    if (m == M && in(t, 4, 5) && b(t) == -1 && (g.humanBar >= 1 || someHumanOn(1, 4)) && (f >= 7 || b(f) < -2))
        add(80, 5);
    if (f - d1 - d2 > 6 && m < M && b(t) < 0 && b(f - d1 - d2) == 1) add(81, -7);
    if (m < M && f == 13 && b(13) == -2 && b(12) > 1 && (d1 == 1 || d2 == 1)) add(82, -2);
    // The penalty shrinks as hp rises: hp = 100 gives -floorDiv(67, 15) = -4, and from 153 to 167
    // the quotient is 0, so the rule applies without changing the score.
    if (m == M && b(f) == -2 && in(f, 8, 11)) add(83, -floorDiv(167 - hp, 15));
}

// --- rules 84 to 119 -------------------------------------------------------------
void Fein::rules84to119() {
    const bool humanHomeFree = noComputerOn(19, 24);  // no computer checker left on 19..24
    // Rules 84 to 87 add up. With 5-5 the move from 18 lands on 13, and if a computer checker
    // already stands there, rules 84, 85 and 86 give 3 + 5 + 5 = 13 together.
    if (humanHomeFree && f == 18 && b(18) == -2 && m < M && b(13) < 0 && t == 13) add(84, 3);
    if (humanHomeFree && f == 18 && b(18) == -2 && m < M && M == 4 && d1 == 5) add(85, 5);
    if (humanHomeFree && f == 18 && b(18) == -2 && m < M && M == 4 && d1 > 2) add(86, 5);
    if (humanHomeFree && f == 18 && b(18) == -2 && m < M && M == 4 && d1 == 2 && pd < 21) add(87, 5);
    if (g.computerFarBack == 2 && b(14) == -2 && f == 14) add(88, 5);
    if (f == 13 && t == 8 && b(13) < -2 && b(8) < -1) add(89, -1);
    // The condition on f makes sure that the moving checker is not itself the lone one found on 1
    // to 6. The lone checker therefore stays exposed after the hit, which is what costs 40.
    if (m == M && t < 7 && b(t) == 1 && (f > 6 || b(f) < -1) && !noComputerSingleOn(1, 6)) add(90, -40);
    if (M == 4 && d1 == 3 && m < M && f == 24 && b(24) < -1 && b(21) >= -1 && b(20) > 1) add(91, 5);
    if (M == 4 && d1 == 6 && g.computerFarBack == 1 && f == 24 && b(18) == 0 && b(13) < -3 && b(12) > 1) add(92, -25);
    // All conditions of rule 65 are contained in this row, so it is an extra on top of it: 7 + 2 =
    // 9 when few checkers remain on 20 to 24.
    if (computerCheckersOn(20, 24) < 2 && m < M && b(f) == -1 && f - d1 - d2 == 13 && b(13) < 0 && f > 19) add(93, 2);
    if (g.computerFarBack == 2 && m == M && b(f) == -2 && b(t) < 1 && b(12) > 1 && in(f, 14, 17)) add(94, -12);

    // Not a 4-2 with more to play while point 4 is still open.
    const bool noFourTwoToCome = m >= M || b(4) < -1 || d1 + d2 != 6 || d1 * d2 != 8;
    // Sum 6 with product 8 identifies 4-2, because 5-1 has product 5 and 3-3 has product 9. The
    // shared flag blocks rules 95 to 97 in that case.
    if (noFourTwoToCome && g.humanHomePoints == 2 && t == 20 && f == 24 && hp > 150 && (b(22) > 1 || b(23) > 1))
        add(95, 5);
    if (noFourTwoToCome && g.humanHomePoints == 1 && t == 20 && f == 24 && m == M && hp > 145) add(96, 5);
    if (noFourTwoToCome && g.humanHomePoints == 1 && t == 20 && f == 24 && m < M && hp > 125) add(97, 5);

    if (g.humanOccupied1to6 == 0 && g.humanBar == 0 && f == 7 && b(7) == -2) add(98, 5);
    if (g.humanOccupied1to6 == 0 && g.humanBar == 0 && t == 7 && b(7) == -1) add(99, -5);
    // Product 2 is 2-1. The two brings a checker from 24 to 22, and the ace can follow from 23,
    // which is why b(23) must be negative.
    if (m < M && d1 * d2 == 2 && b(23) < 0 && f == 24 && t == 22 && b(22) >= -1 && b(21) > 1 && in(hp, 80, 121))
        add(100, 5);
    if (m < M && M == 4 && d1 == 2 && f == 24 && b(24) < -1 && b(22) >= -1 && b(21) > 1 && in(hp, 80, 121))
        add(101, 5);
    if (cp < 130 && pd < 15 && m < M && M == 4 && d1 == 2 && f == 24 && b(24) < -1 && b(22) >= 0) add(102, 2);
    if (cp < 130 && pd < 15 && m < M && M == 4 && d1 == 2 && f == 24 && b(24) < -1 && b(22) >= 0 && b(18) > 1)
        add(103, 2);
    // The point 2 * f - t lies as far behind f as t lies in front of it. For 9 to 6 it is 12: no
    // computer checker may stand there, that is, none from which the same number would lead to f.
    if (in(f, 8, 11) && m == M && g.humanHomePoints > 2 && b(f) == -1 && b(t) < 0 && b(2 * f - t) >= 0 &&
        (b(5) > 0 || b(4) > 0))
        add(104, 7);
    if (g.computerFarBack > 0 && f == 13 && b(13) == -2 && b(t) != 1) add(105, -2);
    if (f == 13 && b(13) == -2 && b(13 - d1 - d2) == 1 && d2 + d1 < 7 && m < M && g.computerHomePoints > 2)
        add(106, 20);
    // Product 20 is 5-4, and both ways of hitting on 1 are covered, 6 to 1 with the five and 5 to
    // 1 with the four. The empty or human points 9, 10 and 14 are those from which a four, a five
    // or both dice would reach point 5.
    if (m < M && d1 * d2 == 20 && t == 1 && b(1) == 1 && b(5) == -1 && b(6) < -2 && hp > 145 && b(9) >= 0 &&
        b(10) >= 0 && b(14) >= 0 && (f == 6 || f == 5))
        add(107, 19);
    if (m < M && t == 1 && b(1) == 1 && cp < 99) add(108, 3);
    if (raceBehind() && t == 18 && b(18) == -1 && b(12) > 1 && hp > 130) add(109, 40);
    // The bound e < 4 keeps e + 21 within the board, so the checker that is to cover 21 with the
    // other die is looked for on 22 to 24.
    addWithOtherDie(110, 5, [&](int e) {
        return e < 4 && !raceBehind() && m < M && M == 2 && t == 21 && b(21) == 0 && b(e + 21) < 0;
    });
    if (!raceBehind() && f == 23 && t == 21 && b(21) == -1) add(111, 2);
    // Rules 112 to 114 form a staircase: cp = 150 gives 1, cp = 90 gives 2 and cp = 75 gives 3.
    if (cp < 165 && f == 8 && t < 7) add(112, 1);
    if (cp < 100 && f == 8 && t < 7) add(113, 1);
    if (cp < 80 && f == 8 && t < 7) add(114, 1);
    if (cp < 150 && t < 7 && in(f, 10, 11)) add(115, 2);
    // From 11 to 5 is a six, so sum 7 makes the roll 6-1, and the ace covers 5 from the spare on
    // 6. Rule 117 adds 4 to this one when cp is above 145. A pair on 11, excluded here, is left to
    // rule 118, so 116 and 118 cannot both count.
    if (hr < 3 && f == 11 && t == 5 && d1 + d2 == 7 && b(6) < -2 && b(5) == 0 && m < M && (b(11) == -1 || b(11) < -2))
        add(116, 2);
    if (hr < 3 && f == 11 && t == 5 && d1 + d2 == 7 && b(6) < -2 && b(5) == 0 && m < M && cp > 145 &&
        (b(11) == -1 || b(11) < -2))
        add(117, 4);
    if (hr < 3 && f == 11 && t == 5 && d1 + d2 == 7 && b(6) < -2 && b(5) == 0 && b(11) == -2 && m < M) add(118, 2);
    if (pd < 20 && t == 5 && b(f) == -2 && b(7) < 1 && g.humanHomePoints == 1 && g.humanOccupied1to6 == 1 &&
        cp > 130 && b(5) >= 0 && f > 8 && g.computerHomePoints > 1)
        add(119, 15);
}

// The count the driver made at the start of the turn may be stale; the rules
// from 120 on and the modules after this one use the fresh count.
void Fein::recountHumanOccupied13to18() { g.humanOccupied13to18 = humanPointsOn(13, 18); }

// --- rules 120 to 170 ------------------------------------------------------------
void Fein::rules120to170() {
    // Has to be read after the recount in run(); taken earlier it would hold the count from the
    // start of the turn.
    const int occupied13to18 = g.humanOccupied13to18;
    if (t == 20 && b(20) == -1 && b(f) == -1 && pd < 25 && cp > 120 && occupied13to18 > 2 && b(19) > 2 && f > 20)
        add(120, 16);
    if (t == 20 && b(20) == -1 && b(f) < 0 && pd < 20 && b(21) > 1 && cp > 110 && occupied13to18 > 2 && b(19) > 2 &&
        f > 20)
        add(121, 6);
    // The lone checker on 20 is covered with both dice together, so this is scored on the first
    // step already, whichever point that step lands on. Rule 123 repeats the conditions and adds 6
    // if the human also holds 21.
    if (f - d1 - d2 > 0 && b(20) == -1 && b(f) < 0 && pd < 20 && m < M && f - d1 - d2 == 20 && occupied13to18 > 2 &&
        b(19) > 2 && f > 21)
        add(122, 20);
    if (f - d1 - d2 > 0 && occupied13to18 > 2 && b(19) > 2 && b(20) == -1 && f > 21 && b(f) < 0 && pd < 20 && m < M &&
        f - d1 - d2 == 20 && b(21) > 1)
        add(123, 6);
    if (f - d1 - d2 > 0 && b(20) == 0 && t == 20 && m == M && occupied13to18 > 2 && b(19) > 2 && hp > 110)
        add(124, -8);
    if (d1 + d2 == 7 && f == 24 && t == 18 && b(24) == -1 && b(18) == 0 && noComputerOn(19, 23)) add(125, -10);
    if (cp > 120 && f == 24 && b(24) == -1 && noComputerOn(19, 23) && in(t, 22, 23)) add(126, -2);
    if (cp > 120 && f == 24 && b(24) == -1 && noComputerOn(19, 23) && b(18) == 0 && in(t, 22, 23)) add(127, -2);
    if (t == 21 && b(21) == -1 && b(f) == -1 && pd < 25 && cp > 110) add(128, 3);
    if (t == 21 && b(21) == -1 && b(f) == -1 && pd < 20 && cp > 120 && occupied13to18 > 2 && b(19) > 2 && f > 21)
        add(129, 10);
    if (t == 21 && b(21) == -1 && b(f) < 0 && pd < 20 && b(20) > 1 && cp > 110 && occupied13to18 > 2 && b(19) > 2 &&
        f > 21)
        add(130, 5);
    if (hp > 135 && occupied13to18 < 3 && f == cr && b(cr) == -1 && in(t, 13, 16)) add(131, 4);

    // Landing alone on 3..5 while the human has checkers behind it.
    if (b(t) == 0 && m == M && g.computerSixPrime == 0 && in(t, 4, 5) && humanPointsOn(1, 4) >= 2) add(132, -20);
    // Here the other die would have to cover from e + 5, and no computer checker stands there.
    // Rule 266 has nearly the same row with e + 4; if both points lack a computer checker the
    // landing costs 40.
    addWithOtherDie(133, -20, [&](int e) {
        return b(t) == 0 && b(f) == -1 && m < M && g.computerSixPrime == 0 && b(e + 5) >= 0 && in(t, 4, 5) &&
               humanPointsOn(1, 4) >= 2;
    });
    if (t == 3 && b(3) == 0 && m == M && g.computerSixPrime == 0 && b(1) > 0 && b(2) > 0) add(134, -20);
    addWithOtherDie(135, -20, [&](int e) {
        return t == 3 && b(3) == 0 && b(f) == -1 && m < M && b(1) > 0 && b(2) > 0 && b(e + 3) >= 0;
    });

    if (cp > 110 && f == 18 && b(18) == -2 && m < M && (d1 == 1 || d2 == 1)) add(136, -7);
    if (pd < 1 && f == 18 && cr == f && b(12) > 1 && b(18) == -2 && m < M && M == 4 && d1 > 1) add(137, 7);

    // A home point slotted from outside, with a builder the named die away.
    if (f - t != d2 && t + d2 < 25 && t < 7 && b(t) == 0 && m < M && f > 6 && (b(t + d2) == -1 || b(t + d2) < -2))
        add(138, 2);
    // The counterpart of rule 138 for the other die. f - t != d1 says that this die is still free.
    // A builder point must hold one checker or at least three, since taking one from a pair would
    // leave a lone checker. On a double the move equals both dice, so neither rule applies.
    if (f - t != d1 && t + d1 < 25 && t < 7 && b(t) == 0 && m < M && f > 6 && (b(t + d1) == -1 || b(t + d1) < -2))
        add(139, 2);
    // Has the cover test of rules 138 and 139, so with pd below -30 the slot earns 2 + 6 = 8.
    addWithOtherDie(140, 6, [&](int e) {
        return t + e < 25 && t < 7 && b(t) == 0 && m < M && pd < -30 && f > 6 && (b(t + e) == -1 || b(t + e) < -2);
    });

    if (d1 == 4 && d2 == 4 && f == 24 && b(24) == -1 && b(18) == 0 && hp > 130) add(141, -8);
    if (f == 24 && b(24) < -1 && b(20) == 0 && d1 * d2 == 16 && m < M && M == 4 && hp > 100) add(142, 4);
    if (f == 24 && b(24) < -1 && b(20) == 0 && d1 * d2 == 16 && hp > 100 && m < M && M == 4 && b(19) > 1 && b(21) > 1)
        add(143, 4);
    // With 4-4 the checker goes from 24 to 20 and cannot go on, because the human holds 16. It
    // would stand alone between the human points 19 and 21.
    if (f == 24 && b(24) == -1 && b(20) == 0 && b(16) > 1 && d1 * d2 == 16 && hp > 100 && M == 4 && b(19) > 1 &&
        noComputerOn(21, 23))
        add(144, -8);

    if (hp < 115 && f == cr && b(cr) == -2 && hr == 12 && b(13) < 0 && g.humanBar == 0 && pd > 12 && cr > 18 &&
        b(12) > 1 && b(t) != 1)
        add(145, -30);
    if (cr - hr < 7 && cr == f && b(cr) == -2 && g.humanBar == 0 && pd > 20 && hp > 60 && b(t) != 1) add(146, -30);
    if (hr + 6 <= 24 && hr < 7 && b(hr + 6) == -2 && hr + 6 == f && g.humanBar == 0 && m == M && pd > 15 && hp > 70 &&
        b(t) != 1)
        add(147, -20);
    if (hr + 6 <= 24 && pd < 15 && hr < 7 && b(hr + 6) == -2 && hr + 6 == f && g.humanBar == 0 && m == M && hp > 70 &&
        b(t) != 1)
        add(148, -10);

    if (b(f) == -1 && t < 12 && b(12) > 0 && in(f, 14, 16)) add(149, 3);
    if (b(f) == -1 && t == 12 && b(12) == 0 && b(7) < 1 && occupied13to18 > 0 && cp > 110 && in(f, 14, 18))
        add(150, 5);
    if (f == 6 && t == 5 && b(6) < -2 && b(5) == 0 && g.humanBar == 0 && cp > 135 && hr > 6) add(151, 14);
    // Product 3 is 3-1: the ace from 6 and the three from 8 meet on point 5, which is why a
    // checker on 8 is required.
    if (d1 * d2 == 3 && f == 6 && t == 5 && b(5) == 0 && b(8) < 0 && b(2) < 2 && cp > 150) add(152, 5);
    if (t == 4 && b(6) < -1 && b(5) < -1 && b(4) == 0 && g.humanBar == 0 && cp > 140 && hr > 6) add(153, 5);
    if (t == 7 && b(7) == 0 && g.humanBar == 0 && cp > 130 && hr > 7) add(154, -8);
    if (d1 * d2 == 1 && f == 8 && m < 4 && M == 4 && noHumanOn(2, 4) && b(5) < -1 && b(6) < -1 && b(8) < -1 &&
        b(7) == 0 && b(1) > 0)
        add(155, 17);
    if (g.humanBar == 0 && b(f) < -2 && g.humanOff > 6 && f > 19) add(156, 30);
    // Overlaps with rules 120 and 159. Covering 20 with a lone checker at cp = 135 and pd below 25
    // brings 16 + 8 + 6 = 30 when the human points those two rules ask for are there.
    if (t == 20 && b(20) == -1 && b(f) == -1 && pd < 25 && cp > 130 && f > 20) add(157, 8);
    if (t == 20 && b(20) == -1 && b(f) < 0 && pd < 20 && cp > 110 && f > 20 && b(21) > 1) add(158, 4);
    if (cp > 120 && f > 20 && t == 20 && b(20) == -1 && b(f) == -1 && pd < 25 && g.humanHomePoints > 1) add(159, 6);
    // Limiting e to 4 keeps e + 20 on the board. The test on f admits one checker or at least
    // three, so the first step does not leave a lone checker at its source.
    addWithOtherDie(160, 8, [&](int e) {
        return e < 5 && cp > 110 && pd < 20 && m < M && M == 2 && t == 20 && b(20) >= 0 && b(e + 20) < 0 &&
               b(19) > 1 && b(21) > 1 && (b(f) == -1 || b(f) < -2);
    });
    // Looks at the first candidate of the list, whichever candidate is scored.
    if (!std::string_view(g.candidates[1]).starts_with("06") && cp > 100 && f == 6 && b(6) == -2) add(161, -30);
    if (cp > 105 && f == 6 && b(6) == -1 && b(t) != 1 && g.computerOutside > 1) add(162, -10);
    if (cp < 135 && f == 2 && t == 1 && b(2) == -2 && b(1) == -1) add(163, 3);
    // Products 25 and 16 exclude 5-5 and 4-4; with other rolls, breaking the pair on 18 while the
    // human holds 12 costs 16.
    if (hp < 120 && pd > 10 && f == 18 && d1 * d2 != 25 && d1 * d2 != 16 && b(18) == -2 && b(12) > 1) add(164, -16);
    // Products 18 and 24 are 6-3 and 6-4. The human point on 18 blocks the six from 24, so the
    // move from there has to use the other die.
    if (cp > 115 && f == 24 && b(18) > 1 && (d1 * d2 == 18 || d1 * d2 == 24)) add(165, 3);
    if (cp > 135 && f == 13 && b(13) == -2 && b(12) > 1 && b(t) < 1 && in(pd, -9, 26)) add(166, -5);
    if (f - d1 - d2 > 0 && hr < 12 && hr < t && t < hr + 7 && f == 13 && b(13) == -2 && b(12) > 0 && b(t) == 0 &&
        b(f - d1 - d2) != 1 && g.humanBar == 0 && m == 1 && M == 2)
        add(167, -20);
    if (pd >= -9 && hr < 7 && hr + 6 == t && b(t) == 0 && m < M && M == 4 && b(f) < -1 && g.humanBar == 0 && cp > 100)
        add(168, 6);
    addWithOtherDie(169, 9, [&](int e) {
        return t + e < 25 && pd >= -4 && hr < 7 && hr + 6 == t && b(e + t) < 0 && b(t) == 0 && m < M && M == 2 &&
               g.humanBar == 0 && cp > 100 && b(f) != -2;
    });
    if (f == 6 && d1 * d2 == 16 && b(6) < -3 && b(5) < -1 && b(4) < -1 && (m == 1 || m == 3)) add(170, 10);
}

// --- rules 171 to 222 ------------------------------------------------------------
void Fein::rules171to222() {
    const int homePoints = g.computerHomePoints;
    // Five home points made: completing or keeping the closed board.
    addWithOtherDie(171, 20, [&](int e) {
        return f + e < 25 && (g.humanBar > 0 || b(t) == 1) && homePoints == 5 && t < 7 && b(t) >= 0 &&
               ((b(t + e) < 0 && t + e > 6) || b(t + e) < -2);
    });
    // Rule 171 is this row with one more demand, a checker on the bar or a hit, so the two count
    // together and make 40. A builder beyond point 6 may be a single checker; on a home point it
    // needs a spare, or one of the five points would be lost.
    addWithOtherDie(172, 20, [&](int e) {
        return f + e < 25 && ((b(t + e) < 0 && t + e > 6) || b(t + e) < -2) && homePoints == 5 && t < 7 && b(t) >= 0;
    });
    // Rules 173 and 174 cover the lone checker with a spare from inside the home board, rules 175
    // and 176 with a checker from outside. The cover on point 1 adds 10 in either case, giving 45
    // or, from 7, 25.
    if (homePoints == 5 && f < 7 && t < 7 && b(t) == -1 && b(f) < -2) add(173, 35);
    if (homePoints == 5 && f < 7 && t == 1 && b(1) == -1 && b(f) < -2) add(174, 10);
    if (homePoints == 5 && t < 7 && b(t) == -1 && f > 6) add(175, 15);
    if (homePoints == 5 && f == 7 && t == 1 && b(1) == -1) add(176, 10);
    if (f - d1 - d2 > 0 && homePoints == 5 && f < 7 && t < 7 && b(f) < -2 && b(f - d1 - d2) == -1 && m < M)
        add(177, 23);
    if (f - d1 - d2 > 0 && homePoints == 5 && b(f - d1 - d2) == -1 && m < M && f > 6) add(178, 10);
    // The later partial moves of a double reach the blot a multiple of the die away.
    if (t - 2 * d1 > 0 && t - d1 >= 1 && f - 4 * d1 >= 1 && homePoints == 5 && f < 7 && b(f - 4 * d1) == -1 &&
        b(f) < -2 && g.humanBar > 0 && m == 1 && M == 4)
        add(179, 60);
    // Rules 179 to 184 shorten the distance as the double is played: four dice at m = 1, three at
    // m = 2, two at m = 3. From outside, the stops on the way must not be held by two human
    // checkers. For f = 10 and d1 = 2, the stops 6 and 4 are tested and the lone checker to cover
    // is on 2.
    if (t - 2 * d1 > 0 && t - d1 >= 1 && in(f - 4 * d1, 1, 6) && homePoints == 5 && b(f - 4 * d1) == -1 &&
        b(t - d1) < 2 && b(t - 2 * d1) < 2 && m == 1 && M == 4 && f > 6 && g.humanBar > 0)
        add(180, 60);
    if (f - 3 * d1 > 0 && t - d1 > 0 && homePoints == 5 && f < 7 && b(f - 3 * d1) == -1 && b(f) < -2 && m == 2 &&
        M == 4 && g.humanBar > 0)
        add(181, 60);
    if (in(f - 3 * d1, 1, 6) && t - d1 > 0 && homePoints == 5 && b(f - 3 * d1) == -1 && b(t - d1) < 2 && m == 2 &&
        M == 4 && f > 6 && g.humanBar > 0)
        add(182, 60);
    if (f - 2 * d1 > 0 && homePoints == 5 && f < 7 && b(f - 2 * d1) == -1 && b(f) < -2 && m == 3 && M == 4 &&
        g.humanBar > 0)
        add(183, 60);
    if (in(f - 2 * d1, 1, 6) && homePoints == 5 && b(f - 2 * d1) == -1 && m == 3 && M == 4 && f > 6 && g.humanBar > 0)
        add(184, 60);
    // The last link of the chain: no further step is left, so the lone checker has to be on t
    // itself. Source points inside the home board again need a spare.
    if (homePoints == 5 && b(t) == -1 && m == M && t < 7 && g.humanBar > 0 && (f > 6 || b(f) < -2)) add(185, 60);

    if (pd > 27 && hp > 100 && f < 25 && t > 19 && b(t) == -1 && (b(f) == -1 || b(f) < -2)) add(186, 10);
    if (pd > 42 && hp > 100 && f < 25 && t > 19 && (b(f) == -1 || b(f) < -2) && b(t) == -1 && someMadePointOn(20, 24))
        add(187, 15);
    if (f < 12 && t < 6 && m == M && b(f) == -1 && b(t) == 1 && homePoints > 3) add(188, 50);
    if (f < 12 && t < 6 && m == M && b(f) == -2 && b(t) == 1 && homePoints > 3) add(189, 20);
    if (b(6) < -1 && b(5) < -1 && f < 7 && t < 6 && m < M && b(f) == -1 && b(t) == 1 && g.humanBar > 0) add(190, 12);
    if (g.humanHomePoints < 4 && t == 4 && b(4) == 1 && b(6) < -1 && b(5) < -1 && b(3) < -1 && f > 6) add(191, 3);
    if (g.humanHomePoints == 1 && t == 4 && b(4) == 1 && b(6) < -1 && b(5) < -1 && b(3) < -1 && f > 6) add(192, 6);
    if (f == 20 && cp > 130 && b(20) == -2 && b(t) != 1) add(193, -10);
    if (f == 20 && b(20) == -2 && m == M && cp > 145 && b(t) != 1 && g.humanHomePoints > 1) add(194, -17);

    // The human holds all six home points.
    const bool closedOut = g.humanHomePoints == 6;
    if (f + d1 < 25 && b(f + d1) != -1 && g.humanBar == 0 && (t < hr || b(t) < 0 || b(t) == 1) && closedOut &&
        m == M && hr < f && b(f) == -1 && b(f + d1) >= -2)
        add(195, 15);
    if (closedOut && m < M && hr < f && b(f) == -1 && g.humanBar == 0 && (b(t) == 1 || b(t) < 0 || t < hr))
        add(196, 5);
    // Rules 197 and 199 differ in the bar. With a human checker still on the bar, getting past hr
    // is no shelter, so only an own point or a hit counts for t; with the bar empty, rule 199 also
    // accepts t < hr.
    addWithOtherDie(197, 10, [&](int e) {
        return f - e > 0 && closedOut && f == cr && b(f) == -2 && (b(f - e) < 0 || b(f - e) == 1) && m < M &&
               g.humanBar > 0 && (b(t) == 1 || b(t) < 0);
    });
    if (g.computerSixPrime == 1 && f == 7 && b(7) == -2 && b(t) < 1 && g.computerOutside > 3 &&
        (b(1) > 0 || g.humanBar > 0))
        add(198, -20);
    addWithOtherDie(199, 10, [&](int e) {
        return f - e > 0 && closedOut && f == cr && b(f) == -2 && (b(f - e) < 0 || b(f - e) == 1) && m < M &&
               g.humanBar == 0 && (b(t) == 1 || b(t) < 0 || t < hr);
    });
    if (closedOut && m == M && b(f) == -2 && hr < f && g.humanBar == 0 && b(t) != 1) add(200, -20);
    if (closedOut && cr - hr < 6 && b(cr) == -1 && cr == f && hr < t && m == 1 && g.humanBar == 0 && d1 + d2 > 5)
        add(201, 20);

    // A single human checker below the start of the six-point prime, hit now or
    // a few dice ahead.
    const bool sixPrime = g.computerSixPrime == 1;
    // Two cases for the same goal: a source up to s + 5 needs at least three checkers, so that it
    // stays a made point, while a source beyond it may give up any checker. Rules 204 and 205
    // repeat the pair and add 20 once human checkers have been borne off, so the hit is then worth
    // 12 + 20 = 32.
    if (r > 0 && sixPrime && b(r) == 1 && b(f) < -2 && m < M && M == 2 && s + 5 >= f) add(202, 12);
    if (r > 0 && sixPrime && s + 5 < f && b(r) == 1 && r < s && m < M && M == 2) add(203, 12);
    if (r > 0 && sixPrime && s + 5 >= f && b(r) == 1 && b(f) < -2 && m < M && M == 2 && g.humanOff > 0) add(204, 20);
    if (r > 0 && sixPrime && s + 5 < f && b(r) == 1 && r < s && m < M && M == 2 && g.humanOff > 0) add(205, 20);
    const int twoOfD1 = f - 2 * d1;
    // At m = 3 two dice of the double remain, hence the distance 2 * d1. With s = 6, d1 = 2 and f
    // = 9 the target is 5, which lies below s, and 9 must hold at least three checkers because s +
    // 5 = 11 is not below it.
    if (twoOfD1 > 0 && sixPrime && b(twoOfD1) == 1 && b(f) < -2 && twoOfD1 < s && m == 3 && M == 4 && s + 5 >= f)
        add(206, 12);
    if (twoOfD1 > 0 && sixPrime && s + 5 < f && b(twoOfD1) == 1 && twoOfD1 < s && m == 3 && M == 4) add(207, 12);
    if (twoOfD1 > 0 && sixPrime && s + 5 >= f && b(twoOfD1) == 1 && b(f) < -2 && twoOfD1 < s && m == 3 && M == 4 &&
        g.humanOff > 0)
        add(208, 20);
    if (twoOfD1 > 0 && sixPrime && s + 5 < f && b(twoOfD1) == 1 && twoOfD1 < s && m == 3 && M == 4 && g.humanOff > 0)
        add(209, 20);
    if (cp < 90 && f == 7 && b(7) == -2 && b(t) < 1 && m == M && b(1) > 0 && g.computerOutside > 2) add(210, -20);
    if (g.humanBar > 0 && homePoints > 4 && f > 9) add(211, 5);
    if (allMadePointsOn(3, 6) && b(t) == 1) add(212, 2);
    if (b(6) < -1 && b(5) < -1 && b(t) == 1) add(213, 2);
    const int threeDice = f - 3 * d1;
    if (threeDice > 0 && b(threeDice) == 1 && b(f) < -2 && threeDice < s && m == 2 && M == 4 && sixPrime &&
        s + 5 >= f)
        add(214, 12);
    if (threeDice > 0 && threeDice < s && b(threeDice) == 1 && sixPrime && s + 5 < f && m == 2 && M == 4)
        add(215, 12);
    if (threeDice > 0 && b(threeDice) == 1 && b(f) < -2 && threeDice < s && m == 2 && M == 4 && g.humanOff > 0 &&
        sixPrime && s + 5 >= f)
        add(216, 20);
    if (threeDice > 0 && threeDice < s && b(threeDice) == 1 && sixPrime && s + 5 < f && m == 2 && M == 4 &&
        g.humanOff > 0)
        add(217, 20);
    const int fourDice = f - 4 * d1;
    if (fourDice > 0 && t - d1 > 0 && sixPrime && b(fourDice) == 1 && b(f) < -2 && fourDice < s && m == 1 && M == 4 &&
        s + 5 >= f)
        add(218, 12);
    // Coming from beyond s + 5, the checker may have to stop on a point held by the human, so t -
    // d1 is tested for fewer than two human checkers.
    if (fourDice > 0 && t - d1 > 0 && sixPrime && s + 5 < f && b(fourDice) == 1 && fourDice < s && b(t - d1) < 2 &&
        m == 1 && M == 4)
        add(219, 12);
    if (fourDice > 0 && t - d1 > 0 && sixPrime && s + 5 >= f && b(fourDice) == 1 && b(f) < -2 && fourDice < s &&
        m == 1 && M == 4 && g.humanOff > 0)
        add(220, 20);
    if (fourDice > 0 && t - d1 > 0 && sixPrime && s + 5 < f && b(fourDice) == 1 && fourDice < s && b(t - d1) < 2 &&
        m == 1 && M == 4 && g.humanOff > 0)
        add(221, 20);
    if (sixPrime && f < s + 6 && b(f) < -2 && b(t) == 1) add(222, 17);
}

// --- rules 223 to 258 ------------------------------------------------------------
void Fein::rules223to258() {
    const int homePoints = g.computerHomePoints;
    if (f == 24 && t == 23 && b(24) == -1 && b(23) == -1 && g.humanBar > 0) add(223, -3);
    // Product 8 is 4-2. The four from 8 and the two from 6 meet on point 4, and at least three
    // checkers on 6 mean that this point survives giving one up.
    if (f == 8 && t == 4 && d1 * d2 == 8 && b(6) < -2 && b(5) < -1 && b(2) < 1 && hp > 130 && b(4) >= 0 && b(1) > 0)
        add(224, 6);
    // Product 4 with a step of two is 2-2, so the same checker can go on from 6 and hit on 4. Rule
    // 226 takes over when 8 holds a lone checker and then also asks for a spare on 6; the two
    // exclude each other.
    if (f == 8 && t == 6 && b(8) < -1 && b(4) == 1 && d1 * d2 == 4 && m == 1 && M == 4) add(225, 25);
    if (f == 8 && t == 6 && b(8) == -1 && b(6) < -2 && b(4) == 1 && d1 * d2 == 4 && m == 1 && M == 4) add(226, 25);
    // The thresholds overlap: with five checkers already on 6, only rule 228 takes 1 off, and with
    // six or more the two rules take 7.
    if (t == 6 && b(6) < -5) add(227, -6);
    if (t == 6 && b(6) < -4) add(228, -1);
    if (f == 13 && b(13) == -2 && m == 4 && b(12) > 0 && cp > 100) add(229, -12);
    if (f == 7 && b(7) == -1 && b(13) < 0 && b(18) == -2 && cp > 125 && m == 4 && g.humanHomePoints < 3 &&
        noHumanOn(8, 11) && someHumanOn(2, 4))
        add(230, -18);
    if (t == 21 && b(21) == -1 && hp > 110 && b(19) > 1 && b(20) > 1 && (b(f) == -1 || b(f) < -2)) add(231, 5);
    if (t == 21 && b(21) == -1 && hp > 110 && b(19) > 1 && b(20) > 1 && b(22) > 1 && (b(f) == -1 || b(f) < -2))
        add(232, 4);
    if (f == 24 && t == 22 && d1 + d2 == 3 && m == 1 && b(24) == -1 && b(23) == -1 && b(22) == 0 && hp > 145 &&
        g.humanHomePoints > 1 && ((b(15) > 0 && b(16) > 0 && b(17) > 0) || (b(16) > 0 && b(17) > 0 && b(18) > 0)))
        add(233, 5);
    if (g.humanBar > 0 && d1 * d2 == 1 && f == 7 && m == 2 && M == 4 && b(5) == -1 && b(6) == -2 && cp > 120)
        add(234, 20);
    if (g.humanBar > 0 && d1 * d2 == 1 && f == 7 && m == 1 && M == 4 && b(5) == 0 && b(4) < -1 && cp > 120)
        add(235, 20);

    // More than 40 pips behind.
    if (pd > 40 && hp < 70 && f < 7 && g.computerOutside > 2) add(236, -20);
    if (f < 7 && b(f) == -1 && b(t) < -1 && g.humanBar == 0 && pd > 40 && g.computerOutside > 1) add(237, -30);
    if (pd > 40 && hp < 70 && in(f, 13, 18)) add(238, 10);

    // Hits are worth more the stronger the home board.
    if (homePoints > 1 && b(t) == 1 && f < 20 && (b(20) < -1 || b(21) < -1)) add(239, 1);
    // Rules 240 to 242 accumulate with the number of home points: three give 1, four give 2 and
    // five give 3. Rule 239 can add one more under its own conditions.
    if (homePoints > 2 && b(t) == 1) add(240, 1);
    if (homePoints > 3 && b(t) == 1) add(241, 1);
    if (homePoints > 4 && b(t) == 1) add(242, 1);
    if (b(t) == 1 && g.humanBar > 0 && cp > 150) add(243, 10);
    if (b(t) == 1 && cp > 120 && homePoints > 1 && g.humanBar > 0) add(244, 13);
    if (t == 1 && b(1) < 1 && cp > 135) add(245, -6);
    if (t == 2 && b(2) < 1 && cp > 135) add(246, -6);

    // Set plays of 4-4.
    if (cp > 120 && f == 8 && b(8) < -1 && b(4) == 1 && d1 * d2 == 16 && (m == 1 || m == 3)) add(247, 10);
    if (cp > 125 && f == 8 && d1 * d2 == 16 && b(8) < -1 && b(6) < -1 && b(5) < -1 && b(2) < 1 && b(1) > 0 &&
        (m == 1 || m == 3))
        add(248, 3);
    // Rules 249 to 251 follow one plan through 4-4: two checkers from 13 to 9, then from 9 to 5.
    // The board changes between the partial moves, so the required stock on 13 drops from four to
    // three. Rules 249 and 250 also accept a lone human checker on 5, which would be hit.
    if (f == 13 && b(13) < -3 && b(6) < -1 && b(4) < -1 && d1 * d2 == 16 && m == 1 && M == 4 && b(5) < 2 &&
        cp > 120 && b(5) >= 0)
        add(249, 10);
    if (f == 13 && b(13) < -2 && b(6) < -1 && b(4) < -1 && d1 * d2 == 16 && m == 2 && M == 4 && b(5) < 2 &&
        cp > 115 && b(5) >= 0)
        add(250, 10);
    if (cp > 110 && f == 9 && b(9) < -1 && b(6) < -1 && b(4) < -1 && d1 * d2 == 16 && m == 3 && M == 4 && b(5) >= 0)
        add(251, 3);
    if (f == 13 && b(13) < -3 && d1 * d2 == 16 && m == 1 && M == 4 && b(5) < 2 && cp > 130 && b(5) >= 0) add(252, 8);
    if (cp < 130 && f == 13 && b(13) == -2 && m < M && M == 4 && d1 > 1 && b(t) >= 0) add(253, 5);

    // Rule 255 has these conditions plus a made point 6, so breaking the pair on 24 then costs 25
    // + 20 = 45. Rules 256 and 257 do the same for 23, with 35 in all.
    if (g.humanOff < 6 && f == 24 && b(24) == -2 && homePoints < 6 && pd > 40 && b(t) != 1) add(254, -25);
    if (g.humanOff < 6 && f == 24 && b(24) == -2 && b(6) < -1 && homePoints < 6 && pd > 40 && b(t) != 1)
        add(255, -20);
    if (g.humanOff < 6 && f == 23 && b(23) == -2 && homePoints < 6 && pd > 40 && b(t) != 1) add(256, -20);
    if (g.humanOff < 6 && f == 23 && b(23) == -2 && b(6) < -1 && homePoints < 6 && pd > 40 && b(t) != 1)
        add(257, -15);
    if (f == 6 && t == 5 && b(6) < -2 && hp > 120 && g.humanBackCount == 0 && pd > 14) add(258, 2);
}

// --- rules 259 to 324 ------------------------------------------------------------
void Fein::rules259to324() {
    const int homePoints = g.computerHomePoints;

    if (b(t) == -1 && b(f) == -1 && hr > 11 && in(t, 7, 11)) add(259, -2);
    if (f < 11 && t < 7 && b(t) == -1 && g.humanBar == 0 && hr > 10 && hp > 90) add(260, 3);
    if (f < 7 && t < 7 && b(t) == -1 && b(f) < -2 && g.humanBar == 0 && hr > 10 && hp > 90) add(261, 1);
    // Rule 263 adds to this one: four checkers on f at m = 1 or 3 bring 5 + 15 = 20, while at m =
    // 2 only rule 264 with its 3 can apply.
    if (in(f, 7, 11) && t < 7 && M == 4 && b(f) < -1 && b(t) >= 0 && (m == 1 || m == 3)) add(262, 5);
    if (in(f, 7, 11) && t < 7 && M == 4 && b(f) < -3 && b(t) >= 0 && (m == 1 || m == 3)) add(263, 15);
    if (t < 7 && M == 4 && b(f) < -3 && m == 2 && b(t) >= 0 && in(f, 7, 11)) add(264, 3);
    addWithOtherDie(265, 10, [&](int e) {
        return cp < 120 && pd < -5 && hr < 8 && cr == 13 && f == cr && b(cr) == -2 && b(13 - e) < 0 && m < M &&
               homePoints > 2 && (b(t) == 1 || b(t) < 0);
    });
    addWithOtherDie(266, -20, [&](int e) {
        return b(t) == 0 && b(f) == -1 && m < M && b(e + 4) >= 0 && in(t, 4, 5) && humanPointsOn(1, 4) >= 2;
    });
    if (cr >= 7 && g.humanBar > 0 && homePoints > 3 && cp < 125 && f == cr && b(f) == -1 && t > 12 &&
        (m == 1 || m == 3) && someHumanOn(cr - 6, cr - 1))
        add(267, 8);
    if (pd > 11 && f == 13 && hr == 7 && b(7) > 1 && g.humanBar == 0 && b(13) == -2 && b(t) != 1) add(268, -20);
    // Takes back the 20 of rule 268 for doubles of three or more at m = 1 and 3, the steps after
    // which the second checker can still follow. With the bar empty the two cancel exactly.
    if (pd > 11 && f == 13 && hr == 7 && b(7) > 1 && b(13) == -2 && b(t) != 1 && M == 4 && d1 > 2 &&
        (m == 1 || m == 3))
        add(269, 20);

    // Hitting the human's rearmost checker.
    if (b(hr) == 1 && hr == t && g.humanBar == 0 && pd < 35 && m < M && t > 6 && cp > 110) add(270, 15);
    if (b(hr) == 1 && hr == t && g.humanBar == 0 && cp < 110 && pd < 35 && m < M && t > 6) add(271, 10);
    if (b(hr) == 1 && t < 7 && hr == t && g.humanBar == 0 && cp > 110 && pd > 15 && homePoints > 2) add(272, 5);
    if (b(hr) == 1 && m < M && hr == f - d1 - d2 && f - d1 - d2 > 6) add(273, 5);

    // The last two checkers on 13 with the human's rearmost on 12.
    if (cr == 13 && hr == 12 && g.humanBar == 0 && pd < -1 && b(13) == -2 && f == 13 && m < M && d1 > 1 && d2 > 1)
        add(274, 60);
    if (cr == 13 && hr == 12 && g.humanBar == 0 && pd < 20 && b(13) == -2 && t < 7 && in(f, 7, 12)) add(275, 15);
    if (cr == 13 && hr == 12 && g.humanBar == 0 && pd < 20 && t > 6 && in(f, 7, 12)) add(276, -9);
    // An ace cannot be played from 13 while the human holds 12, so one checker of the pair would
    // stay behind. Rule 274 requires both dice above 1 and therefore cannot apply at the same
    // time. Rule 278 can still add -20 to this.
    if (b(13) == -2 && b(12) > 1 && f == 13 && cr == f && hr == 12 && g.humanBar == 0 && (d1 == 1 || d2 == 1))
        add(277, -99);
    if (cp < 120 && pd < -1 && cr == 13 && f == cr && b(cr) == -2 && b(12) > 1 && m < M && g.humanBar == 0 &&
        (d1 == 1 || d2 == 1))
        add(278, -20);
    if (cp < 130 && pd < 10 && cr == 13 && f == cr && b(cr) == -2 && m == M && g.humanBar == 0 && b(12) > 1)
        add(279, -20);

    addWithOtherDie(280, 3, [&](int e) {
        return cp > 100 && pd < 25 && hr < 7 && t == 7 && b(e + 7) < 0 && m < M && b(7) >= 0 && b(f) != -2;
    });
    // The move to 7 on a double starts from d1 + 7, so that point must hold a second checker to
    // cover with the next step. Rule 297 is the opposite case: with -1 there, the moving checker
    // was the only one.
    if (pd < 25 && hr < 7 && t == 7 && b(d1 + 7) < -1 && m < M && M == 4 && cp > 100 && b(7) >= 0) add(281, 6);

    // Running the rearmost checker past the human's rearmost one in a close race.
    if (cp < 99 && pd < 7 && cr - hr < 3 && b(cr) == -1 && cr == f && t < hr && g.humanBar == 0) add(282, 30);
    addWithOtherDie(283, 20, [&](int e) {
        return cr - e > 0 && cp < 99 && pd < 7 && cr - hr < 5 && b(f) == -2 && f == cr && t < hr && m < M &&
               g.humanBar == 0 && (b(cr - e) < 0 || b(cr - e) == 1 || cr - e < hr);
    });
    if (cp < 99 && pd < 15 && cr - hr < 6 && b(cr) == -1 && cr == f && hr < t && m == 1 && g.humanBar == 0 &&
        d1 + d2 > 5)
        add(284, 20);
    // The counterpart of rule 283, which rewards the first step when the other die brings the
    // second checker to an own point, onto a lone human checker or past hr. Here it would end on
    // an empty or blocked point at hr or above. With cr = 12 and hr = 9, an e of 4 reaches 8 and
    // suits rule 283, while an e of 2 reaches 10 and, if that is empty, falls here.
    addWithOtherDie(285, -20, [&](int e) {
        return cr - e > 0 && cp <= 104 && pd <= 8 && cr - hr <= 4 && b(f) == -2 && f == cr && t < hr && m < M &&
               g.humanBar == 0 && cr - e >= hr && (b(cr - e) == 0 || b(cr - e) >= 2);
    });
    // A product above 24 leaves 5-5, 6-5 and 6-6.
    if (cp < 120 && pd < 5 && cr - hr < 5 && cr == f && b(cr) == -2 && m < M && g.humanBar == 0 && t < hr &&
        d1 * d2 > 24)
        add(286, 20);
    if (cp <= 79 && cr <= 13 && hr <= 5 && pd < -1 && hr < t && m == M && g.humanBar == 0 &&
        (b(t) == 0 || b(f) == -2))
        add(287, -5);

    if (f == 8 && t == 7 && b(7) == 0 && hr < 7 && g.humanBar == 0 && pd < 30 && homePoints == 1 && m == M &&
        hp > 140)
        add(288, -20);
    if (f == 18 && b(18) == -1 && cr == 18 && m == M && hp > 140) add(289, 2);
    if (b(t) == 1 && g.humanBar > 0 && t > 6 && homePoints > 2) add(290, 10);
    if (hp < 80 && f == 19 && g.humanBar == 0 && pd > 40 && hr > 19) add(291, 15);
    if (hp < 80 && f == 18 && b(18) == -2 && g.humanBar == 0 && pd > 40 && hr > 18) add(292, 10);
    if (hp < 40 && f == cr && b(f) == -2 && g.computerOutside < 4 && g.humanBar == 0 && pd > 40 && hr > 20 &&
        g.humanOff > 2)
        add(293, 20);
    if (f == cr && b(cr) == -2 && g.humanOff < 2 && g.humanBar == 0 && pd > 40 && b(t) != 1) add(294, -10);
    // Sum 12 is 6-6, which takes checkers from 13 to 7. With at least four on 13, rule 296 adds
    // its 15 to these 20.
    if (f == 13 && b(13) < -1 && b(7) >= -1 && d1 + d2 == 12 && cp > 115 && m < M && (b(1) > 0 || b(2) > 0))
        add(295, 20);
    if (f == 13 && b(13) < -3 && b(7) >= -1 && d1 + d2 == 12 && m < M && cp > 115) add(296, 15);
    if (pd < 25 && hr < 7 && g.humanBar == 0 && t == 7 && b(d1 + 7) == -1 && m < M && M == 4 && b(7) == 0 && cp > 100)
        add(297, -10);
    addWithOtherDie(298, -10, [&](int e) {
        return pd < 25 && hr < 7 && t == 7 && m < M && M == 2 && b(7) == 0 && g.humanBar == 0 && cp > 100 &&
               b(e + 7) >= 0;
    });
    // With 6-6 the checker from 24 stops on 18, because the next six would need point 12, which
    // the human holds.
    if (f == 24 && b(24) == -1 && b(18) == 0 && d1 + d2 == 12 && m < M && b(12) > 1) add(299, -30);
    if (f == 24 && cp > 145 && g.computerFarBack == 1 && (d1 == 1 || d2 == 1)) add(300, -2);
    if (f == 6 && t == 3 && b(6) < -3 && d1 + d2 == 8 && m == 1 && cp > 150 && b(3) >= 0) add(301, 3);
    if (f == 18 && b(18) == -2 && b(t) < 1 && m == M && b(12) > 0 && hp > 120) add(302, -20);
    // Product 24 is 6-4. The four is played to 14, as the six from 18 would meet the human point
    // on 12.
    if (f == 18 && b(18) == -1 && t == 14 && d1 * d2 == 24 && b(12) > 1 && cp > 130) add(303, 3);
    if (f == 18 && cr == 18 && b(18) == -1 && m == M && b(12) > 0) add(304, 5);
    if (pd > 40 && t == 7 && b(7) >= -1 && m < M && (hr == 1 || g.humanBar > 0)) add(305, 10);
    if (g.computerOff > 0 && f > 18 && in(t, 17, 18) && b(t) == 0 && m == M && someHumanOn(12, 16)) add(306, -30);
    // Sum 9 covers 6-3 and 5-4; both lead from 13 to 13 - 9 = 4, where the lone human checker
    // stands.
    if (f == 13 && b(13) < -2 && b(6) < -1 && b(5) < -1 && b(4) == 1 && d1 + d2 == 9 && cp > 150) add(307, 6);
    if (f == 13 && b(13) < -2 && b(13 - d1 - d2) == 1 && d2 + d1 < 7 && m < M && cp > 140 &&
        homePoints >= g.humanHomePoints)
        add(308, 15);
    if (cp > 130 && t == 5 && b(5) == -1 && (hr < 5 || g.humanBar > 0)) add(309, 6);
    if (t == 18 && b(f) == -1 && b(18) == -1 && hp > 110) add(310, 8);
    if (t == 18 && b(f) == -1 && b(18) == -1 && g.humanBar == 0 && hp > 110 && hr > 1) add(311, 2);
    // Reads the count from the game state itself, so it too depends on the recount made before
    // rule 120.
    if (cp > 140 && t == 18 && b(18) == 0 && b(f) == -1 && b(12) > 1 && g.humanOccupied13to18 > 1 && m == M &&
        (b(20) < -1 || b(21) < -1))
        add(312, 30);
    // Having arrived on 18, the checker cannot use an ace, since the human holds 17.
    if (t == 18 && g.computerFarBack == 1 && m < M && b(17) > 1 && (d1 == 1 || d2 == 1)) add(313, -20);

    // Point 7 slotted with the other die to cover, or made.
    addWithOtherDie(314, 1, [&](int e) {
        return cp > 100 && pd < 25 && t == 7 && b(e + 7) < 0 && b(1) > 0 && m < M && b(7) >= 0;
    });
    addWithOtherDie(315, 20, [&](int e) {
        return hp < 135 && pd < 35 && t == 7 && b(e + 7) < 0 && m < M && b(1) == g.humanBackCount && b(1) > 0 &&
               b(7) >= 0;
    });
    // Rules 314 to 316 can all hold for one slot on 7: with cp above 100, hp below 99 and pd = 22,
    // a single human checker on 1 and a humanBackCount of 1, they give 1 + 20 + 15 = 36.
    addWithOtherDie(316, 15, [&](int e) {
        return hp < 99 && g.humanBackCount == 1 && t == 7 && b(e + 7) < 0 && b(1) == 1 && m < M && pd > 20 &&
               b(7) >= 0;
    });
    if (hp < 99 && g.humanBackCount == 1 && t == 7 && b(7) == -1 && b(1) == 1 && m == M && pd > 15) add(317, 20);
    // Rule 319 doubles this to 20 if the covering checker comes from a point that held one checker
    // or at least three, so that no lone checker is left at the source.
    if (hp < 130 && t == 7 && b(7) == -1 && m == M && pd > 15 && g.humanBackCount > 1 && b(1) > 1) add(318, 10);
    if (hp < 130 && pd > 15 && g.humanBackCount > 1 && t == 7 && b(7) == -1 && b(1) > 1 && m == M &&
        (b(f) == -1 || b(f) < -2))
        add(319, 10);

    if (pd > 40 && hp > 70 && t == 5 && b(6) < -1 && b(5) >= 0) add(320, 15);
    // Outweighs rule 320 when the checker comes from a pair on 6: 15 - 20 = -5, since point 6
    // would be broken to reach 5.
    if (pd > 40 && hp > 70 && t == 5 && f == 6 && b(6) == -2 && b(5) >= 0) add(321, -20);
    // Rules 322 to 324 follow a fixed line of 1-1, and their counts fit together. Four checkers on
    // 6 and two on 5 become three and three after the first step, then two and four, and the third
    // step goes from 5 to 4. Changing one threshold alone would break the chain.
    if (t == 5 && f == 6 && b(6) < -3 && b(5) == -2 && b(4) == 0 && m == 1 && M == 4 && pd > 40 && hp > 60)
        add(322, 30);
    if (t == 5 && f == 6 && b(6) < -2 && b(5) == -3 && b(4) == 0 && m == 2 && M == 4 && pd > 40 && hp > 60)
        add(323, 30);
    if (t == 4 && f == 5 && b(6) < -1 && b(5) == -4 && b(4) == 0 && m == 3 && M == 4 && pd > 40 && hp > 60)
        add(324, 30);
}

// --- rules 325 to 342: the six points in front of the human's rearmost checker -----
// For each point hr + k (k = 6 down to 1) on the last partial move: moving a lone
// checker away from it to safety earns a bonus, leaving one checker there or
// landing there alone costs.
void Fein::rules325to342() {
    // All of rules 325 to 342 rely on this guard and do not repeat it: an empty bar, the last
    // partial move, and pd below 20.
    if (g.humanBar != 0 || m != M || pd >= 20) return;

    // Unlike the rows for smaller distances, this one does not offer t < hr as shelter: a single
    // die of at most 6 leads from hr + 6 to hr at the furthest.
    if (hr + 6 <= 24 && hr + 6 == f && b(hr + 6) == -1 && b(t) < 0) add(325, 10);
    // Source and target are judged separately and can both cost. With hr = 8, moving from a pair
    // on 14 to an empty 10 gives -10 here and -11 from rule 339, together -21. A hit on t lifts
    // the penalty for the source.
    if (hr + 6 <= 24 && hr + 6 == f && b(f) == -2 && b(t) != 1) add(326, -10);
    if (hr + 6 <= 24 && hr + 6 == t && b(t) == 0) add(327, -20);

    // With hr = 10 this is a lone checker on 15 that reaches an own checker or gets below 10. The
    // bonus, like the penalties after it, gets smaller as the distance to hr shrinks.
    if (hr + 5 <= 24 && (b(t) < 0 || t < hr) && hr + 5 == f && b(hr + 5) == -1) add(328, 8);
    if (hr + 5 <= 24 && hr + 5 == f && b(f) == -2 && b(t) != 1) add(329, -8);
    if (hr + 5 <= 24 && hr + 5 == t && b(t) == 0) add(330, -15);

    if (hr + 4 <= 24 && (b(t) < 0 || t < hr) && hr + 4 == f && b(hr + 4) == -1) add(331, 7);
    if (hr + 4 <= 24 && hr + 4 == f && b(f) == -2 && b(t) != 1) add(332, -7);
    if (hr + 4 <= 24 && hr + 4 == t && b(t) == 0) add(333, -13);

    if (hr + 3 <= 24 && (b(t) < 0 || t < hr) && hr + 3 == f && b(hr + 3) == -1) add(334, 6);
    if (hr + 3 <= 24 && hr + 3 == f && b(f) == -2 && b(t) != 1) add(335, -6);
    if (hr + 3 <= 24 && hr + 3 == t && b(t) == 0) add(336, -12);

    if (hr + 2 <= 24 && (b(t) < 0 || t < hr) && hr + 2 == f && b(hr + 2) == -1) add(337, 5);
    if (hr + 2 <= 24 && hr + 2 == f && b(f) == -2 && b(t) != 1) add(338, -5);
    if (hr + 2 <= 24 && hr + 2 == t && b(t) == 0) add(339, -11);

    // From hr + 1 a move to any point other than hr itself already ends below hr, so t < hr is
    // enough and the test for an own checker on t can be missing.
    if (hr + 1 <= 24 && hr + 1 == f && b(hr + 1) == -1 && t < hr) add(340, 4);
    if (hr + 1 <= 24 && hr + 1 == f && b(f) == -2 && b(t) != 1) add(341, -4);
    if (hr + 1 <= 24 && hr + 1 == t && b(t) == 0) add(342, -10);
}

}  // namespace

// The module object lives for this one call. What remains afterwards is the changed score, the
// trace entries and the fresh humanOccupied13to18 in the game state.
void evaluateFein(EvaluationContext& ctx) { Fein(ctx).run(); }

}  // namespace vemo
