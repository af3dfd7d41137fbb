// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cube.h"

#include <cmath>

#include "model/board.h"
#include "model/features.h"

namespace vemo {

namespace {

// Answers two cube questions, whether the computer offers a double and whether it takes one, on a
// board where the computer's checkers count negative and the human's positive. Both answers come
// either from a list of race rules, in which the first matching rule decides, or from
// doubleStrength, a contact measure summed from many small rules and compared with limits.
// Counters, prime flags, rearmost checkers and pip sums are shared through GameState and
// overwritten on the way, so the order of the steps matters. An optional trace records the steps
// without influencing the answer.
int at(const GameState& g, Point p) { return boardAt(g.board, p); }

// doubleStrength changed by a rule, which reports itself to the trace.
struct Strength {
    GameState& g;
    CubeTrace* trace;
    // The amount is applied whether or not a trace is attached. Within computeDoubleStrength the
    // traced amounts, the base included, add up to the final doubleStrength, so a rule that
    // changed the field directly would break that sum.
    void add(const char* rule, int amount) {
        g.doubleStrength += amount;
        if (trace) trace->changed(rule, amount);
    }
};

// A step of a decision, reported to the trace; returns the answer it gives,
// so that a deciding rule reads `return decide(trace, "...", true);`.
bool decide(CubeTrace* trace, const char* step, bool answer) {
    if (trace) trace->step(step);
    return answer;
}
// For a step that only hands over to a race list; the list adds its own deciding step afterwards,
// which keeps the last entry of the trace the deciding one.
void passThrough(CubeTrace* trace, const char* step) {
    if (trace) trace->step(step);
}

bool humanBlotOn(const GameState& g, int from, int to) { return anyPoint(g.board, from, to, humanBlot); }

// The base measure: how far each side's checkers still have to travel, in
// coarse steps (bar 6, the opponent's home board 5, its outer board 3, one's
// own outer board 2, one's own home board 1). The two halves go to the scratch
// sums computerBoardPips and humanBoardPips, the measure itself to pipGap.
int computeBaseMeasure(GameState& g) {
    int computer = 6 * g.computerBar;
    int human = 6 * g.humanBar;
    for (int p = 1; p <= 24; ++p) {
        int n = at(g, p);
        if (n < 0) {
            // The weights mirror each other: point p for the computer weighs what 25 - p weighs
            // for the human. In the usual starting position the computer's 2 on 24, 5 on 13, 3 on
            // 8 and 5 on 6 give 10 + 15 + 6 + 5 = 36, the human gets the same, and the measure is
            // 0.
            int weight = p >= 19 ? 5 : p >= 13 ? 3 : p >= 7 ? 2 : 1;
            computer += -n * weight;
        } else if (n > 0) {
            int weight = p <= 6 ? 5 : p <= 12 ? 3 : p <= 18 ? 2 : 1;
            human += n * weight;
        }
    }
    // computeRaceMeasures stores different values in these same three fields, so neither result
    // survives a call of the other.
    g.computerBoardPips = computer;
    g.humanBoardPips = human;
    g.pipGap = computer - human;
    return g.pipGap;
}

// Rules n and o: the computer is on the bar against a five-point human board
// with one human blot at home, while the computer holds a five-prime with 7
// and 8 made and a human checker still back on point 1 or 2.
bool trappedBehindOwnPrime(const GameState& g) {
    // The occupied counters count points, not checkers: humanOccupied1to6 == 1 allows a stack, but
    // on a single point, which the last test pins to 1 or 2.
    return g.humanHomePoints == 5 && g.humanSinglesInHome == 1 && g.computerFivePrime == 1 &&
           g.humanOccupied1to6 == 1 && g.humanOccupied7to12 == 0 && g.humanOccupied13to18 == 0 && at(g, 8) < -1 &&
           at(g, 7) < -1 && (at(g, 1) >= 1 || at(g, 2) >= 1);
}

// Position rules on the counters just recomputed and the prime flags left by
// the previous feature computation (computerSixPrime, computerFivePrime).
void applyPositionRules(GameState& g, CubeTrace* trace) {
    // Positive amounts make the position worse for the computer. The rules are independent and add
    // up, so 3b and 3d together cancel out when the computer is on the bar against one human home
    // point. Running this after computeComputerPrimes would change what 3a, 3n and 3o see.
    Strength s{g, trace};
    if (g.computerSixPrime == 1 && g.humanOff > 8) s.add("3a", 4);
    if (g.computerBar > 0 && g.humanHomePoints == 1) s.add("3b", -1);
    if (g.pipDifference > 13 && g.computerFarBack > 0 && g.humanBackCount == 0 && g.humanHomePoints > 2)
        s.add("3c", 2);
    if (g.computerBar > 0) s.add("3d", 1);
    if (g.computerPips > 90 && at(g, 6) >= -1) s.add("3e", 3);
    if (at(g, 23) + at(g, 24) < -1 && g.computerPips > 135 && g.humanHomePoints > 1 && at(g, 18) > 1) s.add("3f", 1);
    if (g.computerHomePoints == 1) s.add("3g", 3);
    if (g.computerPips > 115 && g.computerFarBack == 0 && g.humanBackCount > 1) s.add("3h", -1);
    if (g.computerPips > 115 && g.pipDifference < -15 && g.computerFarBack == 0 && g.humanBackCount > 1)
        s.add("3i", -1);
    if (g.pipDifference < -30 && g.computerHomePoints == 1 && g.humanAnchors > 1) s.add("3j", 4);
    if (at(g, 20) < 2 && at(g, 21) < 2 && at(g, 22) < 2 && at(g, 23) < 2 && g.humanPips > 135) s.add("3k", -1);
    if (at(g, 24) == 1 || (g.humanPips > 150 && at(g, 23) == 1)) s.add("3l", -1);
    if (g.computerHomePoints < g.humanHomePoints) s.add("3m", 1);
    // 3n and 3o share the trap test and can both apply: with one computer checker on the bar and
    // two or more in humanBackCount the sum is -9.
    if (g.computerBar >= 1 && g.humanBackCount >= 2 && trappedBehindOwnPrime(g)) s.add("3n", -6);
    if (g.computerBar == 1 && trappedBehindOwnPrime(g)) s.add("3o", -3);
    if (g.humanBackCount == 0 && g.pipDifference < -13 && g.computerFarBack > 0 && g.computerRearmost > 19)
        s.add("3p", 2);
    if (g.humanHomePoints == 4 && g.computerAnchors == 0 && g.computerBar > 0 && g.humanOccupied13to18 > 1)
        s.add("3q", 2);
}

// Further rules on the home boards, the cube and the last stragglers.
// baseMeasure is the measure before any rule; primeBonus is the one the
// computer prime routine has just left.
void applyFurtherRules(GameState& g, int baseMeasure, CubeTrace* trace) {
    Strength s{g, trace};
    if (g.computerBar > 0 && g.humanHomePoints > 3) s.add("5a", 2);
    const bool thinLowPoints = !anyPoint(g.board, 1, 5, computerMadePoint);
    if (thinLowPoints) s.add("5b", 1);
    // Scales with the human checkers on the bar: none gives -1, two give -5.
    if (g.homeBoardStrength > 2) s.add("5c", -(2 * g.humanBar + 1));
    if (g.homeBoardStrength == 2 && g.humanBar > 0) s.add("5d", -1);
    if (g.homeBoardStrength == 2 && at(g, 5) < -1) s.add("5e", -1);
    if (g.homeBoardStrength == 0 && at(g, 3) < -1 && at(g, 1) < -1 && at(g, 6) < -1 && g.humanBar > 0)
        s.add("5f", -3);
    if (at(g, 5) > 1 || at(g, 4) > 1) s.add("5g", 2);
    // primeBonus has to come from the computeComputerPrimes call just before. With humanPips 100
    // and a base of 30, a bonus of 8 gives 20 < 22 and the rule applies; a bonus of 21 gives 20 <
    // 9 and it does not.
    if (floorDiv(g.humanPips, 5) < baseMeasure - g.primeBonus && at(g, 6) >= -1 && at(g, 5) >= -1) s.add("5h", 4);
    if (g.cubeValue > 1) s.add("5i", 1);
    if (at(g, 20) < -1 || at(g, 21) < -1) s.add("5j", -1);
    if ((g.computerOutside == 2 && g.computerFarBack == 2 && g.computerOff < 9) ||
        (g.computerOutside == 1 && g.computerFarBack == 1)) {
        // A parabola with its peak at 6 checkers off: 6 off gives +7, 8 off gives +3, 3 off gives
        // -2 and none off gives -29.
        int d = g.computerOff - 6;
        s.add("5k", 7 - d * d);
    }
    if (g.computerOutside == 0 && g.computerOff < 9 && g.computerBar > 0) {
        // The odd power keeps the sign of d, so fewer checkers off raise the amount steeply: 8 off
        // gives +4, 7 off +5, 5 off 5 + 8 = +13.
        int d = g.computerOff - 7;
        s.add("5l", 5 - d * d * d);
    }
}

// -2 when the human has left a blot the computer is placed to hit.
void applyHittingChances(GameState& g, CubeTrace* trace) {
    // The computer moves towards lower points and enters from the bar on the high ones, so each
    // pattern pairs a starting place with blots below it. Several matching patterns still count
    // once, as a single -2.
    bool chance = (at(g, 13) < 0 && humanBlotOn(g, 7, 12)) ||
                  ((at(g, 24) < 0 || g.computerBar > 0) && humanBlotOn(g, 20, 24)) ||
                  ((at(g, 23) < 0 || at(g, 22) < 0) && humanBlotOn(g, 20, 22)) || (at(g, 21) < 0 && at(g, 20) == 1);
    if (chance) Strength{g, trace}.add("6 hitting chance", -2);
}

// The broken five-prime search of both sides, with its effect on doubleStrength.
void brokenFivePrimesWithStrength(GameState& g, CubeTrace* trace = nullptr) {
    // Must be read before the search, which reports a broken prime through the same humanFivePrime
    // and computerFivePrime flags. Read afterwards, a broken prime would look like a plain one and
    // its amount would be dropped.
    bool humanHadPrime = g.humanFivePrime == 1 || g.humanSixPrime == 1;
    bool computerHadPrime = g.computerFivePrime == 1 || g.computerSixPrime == 1;
    computeBrokenFivePrimes(g);
    applyBrokenFivePrimeStrength(g, humanHadPrime, computerHadPrime, trace);
}

}  // namespace

bool computerMayDouble(const GameState& g) {
    return (g.cubeOwner == CubeOwner::Centred || g.cubeOwner == CubeOwner::Computer) && g.cubeValue < 512;
}

bool humanMayDouble(const GameState& g) {
    return g.cubeOwner == CubeOwner::Centred || g.cubeOwner == CubeOwner::Human;
}

void applyComputerPrimeStrength(GameState& g, CubeTrace* trace) {
    // computeComputerPrimes sets at most one of these flags, so the prime amounts do not pile up;
    // a six-prime with the human on the bar gives -9 - 3 = -12. Call this before the broken-prime
    // search, or a broken five-prime would be scored as a plain one.
    Strength s{g, trace};
    if (g.computerFourPrime == 1) s.add("4 computer four-prime", -2);
    if (g.computerFivePrime == 1) s.add("4 computer five-prime", -5);
    if (g.computerSixPrime == 1) s.add("4 computer six-prime", -9);
    if ((g.computerFivePrime == 1 || g.computerSixPrime == 1) && g.humanBar > 0) s.add("4 human on the bar", -3);
}

void applyHumanPrimeStrength(GameState& g, CubeTrace* trace) {
    // As for the computer, at most one prime flag is set by computeHumanPrimes. The amount grows
    // with the computer's checkers on the bar, up to two: a six-prime with the human on the bar
    // too and two computer checkers there gives 13 + 8 + 6 = 27.
    Strength s{g, trace};
    if (g.humanFourPrime == 1) {
        s.add("5 human four-prime", 2);
        if (g.computerBar == 1) s.add("5 four-prime, Vemo on the bar", 1);
        if (g.computerBar > 1) s.add("5 four-prime, Vemo on the bar", 2);
    }
    if (g.humanFivePrime == 1) {
        s.add("5 human five-prime", 5);
        if (g.humanBar > 0) s.add("5 five-prime, Spieler on the bar", 4);
        if (g.computerBar == 1) s.add("5 five-prime, Vemo on the bar", 2);
        if (g.computerBar > 1) s.add("5 five-prime, Vemo on the bar", 4);
    }
    if (g.humanSixPrime == 1) {
        s.add("5 human six-prime", 13);
        if (g.humanBar > 0) s.add("5 six-prime, Spieler on the bar", 8);
        if (g.computerBar == 1) s.add("5 six-prime, Vemo on the bar", 3);
        if (g.computerBar > 1) s.add("5 six-prime, Vemo on the bar", 6);
    }
}

void applyBrokenFivePrimeStrength(GameState& g, bool humanHadPrime, bool computerHadPrime, CubeTrace* trace) {
    Strength s{g, trace};
    // A broken human five-prime costs as much as a plain one, while the computer's own earns -2
    // instead of -5. The flags passed in keep a plain prime, already scored, from being counted
    // again here.
    if (!humanHadPrime && g.humanFivePrime == 1) {
        s.add("7 human broken five-prime", 5);
        if (g.humanBar > 0) s.add("7 Spieler on the bar", 4);
        if (g.computerBar == 1) s.add("7 Vemo on the bar", 2);
        if (g.computerBar > 1) s.add("7 Vemo on the bar", 4);
    }
    if (!computerHadPrime && g.computerBrokenFivePrime == 1) s.add("8 computer broken five-prime", -2);
}

void recomputeFeaturesWithoutOffer(GameState& g) {
    // computeComputerPrimes comes before the other prime steps because it also refreshes the
    // counters and clears computerBrokenFivePrime. The amounts are added to whatever
    // doubleStrength held before; computeDoubleStrength later starts afresh from its base, so this
    // remainder does not reach a decision there.
    computeRearmost(g);
    computeComputerPrimes(g);
    applyComputerPrimeStrength(g);
    computeHumanPrimes(g);
    applyHumanPrimeStrength(g);
    brokenFivePrimesWithStrength(g);
}

void computeDoubleStrength(GameState& g, StrengthVersion version, CubeTrace* trace) {
    // Step 3 needs fresh counters but the earlier prime flags, hence computeCounters alone here
    // and the computer primes only in step 4. Step 5 needs the new primeBonus, and the broken
    // primes come last because they reuse the five-prime flags that the plain prime scoring reads.
    computeCounters(g);                // 1
    int base = computeBaseMeasure(g);  // 2
    g.doubleStrength = base;
    if (trace) trace->changed("base", base);
    applyPositionRules(g, trace);  // 3
    computeComputerPrimes(g);      // 4
    applyComputerPrimeStrength(g, trace);
    applyFurtherRules(g, base, trace);  // 5
    computeHumanPrimes(g);
    applyHumanPrimeStrength(g, trace);
    if (version == StrengthVersion::Full) applyHittingChances(g, trace);  // 6
    brokenFivePrimesWithStrength(g, trace);                               // 7 and 8
}

void computeRaceMeasures(GameState& g) {
    computeBoardPipSums(g);
    // With board sums of 30 each, 10 computer checkers off and 8 human ones, the results are 50
    // and 58, so pipGap is -8 and the computer leads.
    g.computerBoardPips += 4 * (15 - g.computerOff);
    g.humanBoardPips += 4 * (15 - g.humanOff);
    g.pipGap = g.computerBoardPips - g.humanBoardPips;
}

int humanWayHome(const GameState& g) {
    int pips = 0;
    for (int p = 1; p <= 18; ++p)
        if (at(g, p) > 0) pips += at(g, p) * (19 - p);
    return pips;
}

int computerWayHome(const GameState& g) {
    int pips = 0;
    for (int p = 7; p <= 24; ++p)
        if (at(g, p) < 0) pips += -at(g, p) * (p - 6);
    // Goes negative once the computer is home and bearing off: all home with 4 off gives -16.
    return pips - 4 * g.computerOff;
}

bool raceOfferRules(GameState& g, CubeTrace* t) {
    computeRaceMeasures(g);
    const double computerAdj = g.computerBoardPips;
    if (at(g, 1) == -5 && g.humanOff == 11 && g.humanPips < 17)
        return decide(t, "race offer 1: five on Vemo's 1-point, Spieler 11 off and below 17 pips: no double", false);
    if (g.humanOff < 13 && g.computerOff > 10 && g.computerPips < 9 && at(g, 1) < 0)
        return decide(t, "race offer 2: Vemo more than 10 off, below 9 pips, Spieler below 13 off: double", true);
    if (g.humanOff < 13 && g.computerPips < 13 && g.computerOff > 12)
        return decide(t, "race offer 3: Vemo more than 12 off, below 13 pips, Spieler below 13 off: double", true);
    // Rule 3 has already doubled below 13 human checkers off, so this one matters when the human
    // has 13 or more off. Two checkers on point 3 are excluded although they make 6 pips, and of
    // the 7-pip positions only 5 and 2 qualifies.
    if (g.computerOff > 12 &&
        ((g.computerPips < 7 && at(g, 3) != -2) || (g.computerPips == 7 && at(g, 5) == -1 && at(g, 2) == -1)))
        return decide(t, "race offer 4: Vemo more than 12 off with a few pips left: double", true);
    // Each computer checker off widens the difference by 4: a human way of 30 against a computer
    // home with 4 off gives 30 + 16 = 46, so there is no double.
    if (g.humanOff == 0 && humanWayHome(g) - computerWayHome(g) > 43)
        return decide(t, "race offer 5: none of Spieler's off and Spieler's way home 44 or more longer: no double",
                      false);
    // The longer the race, the bigger the lead needed: computerAdj 20 gives a limit of 2, so the
    // computer may even trail by 1, while 60 gives -2 and it must lead by more than 2.
    if (g.pipGap >= 4.0 - std::fabs(computerAdj / 10.0))
        return decide(t, "race offer 6: pipGap at or above 4 - |computerAdj / 10|: no double", false);
    return decide(t, "race offer 6: pipGap below 4 - |computerAdj / 10|: double", true);
}

bool raceTakeRules(GameState& g, CubeTrace* t) {
    computeRaceMeasures(g);
    const double computerAdj = g.computerBoardPips;
    if (g.humanOff > 10 && g.humanPips < 12 && (g.computerOff < 13 || g.computerPips > 9))
        return decide(t, "race take 1: Spieler more than 10 off and below 12 pips: refuse", false);
    // Past rule 1, a human with 13 off and fewer than 12 pips faces a computer with at least 13
    // off and at most 9 pips. Positions with 4 or 5 pips and a checker on 23 fall through to the
    // rules below.
    if (g.humanOff >= 13) {
        if (g.humanPips < 4) return decide(t, "race take 2: Spieler 13 or more off and below 4 pips: refuse", false);
        if ((g.humanPips == 4 || g.humanPips == 5) && at(g, 23) == 0)
            return decide(t, "race take 2: Spieler 13 or more off, 4 or 5 pips, none on 23: refuse", false);
    }
    if (g.computerOff >= 13 && g.computerPips <= 4 && at(g, 1) <= -1) {
        if (g.humanOff > 13)
            return decide(t, "race take 3: both nearly off, Spieler more than 13 off: refuse", false);
        if (g.humanOff == 13 && at(g, 24) > 0 && at(g, 19) == 0 && at(g, 20) == 0)
            return decide(t, "race take 3: both nearly off, Spieler 13 off and on 24: refuse", false);
        return decide(t, "race take 3: Vemo 13 or more off with a checker on its 1-point: take", true);
    }
    // Two checkers on 19 are 12 pips, just outside the limit of rule 1. With 11 off the computer
    // has four checkers left, so a sum of -4 means all of them stand on points 1 and 2; with 12
    // off, all three must be on 1..4 and at least two of them on 1..2.
    if (g.humanOff == 13 && at(g, 19) == 2) {
        if (g.computerOff > 12)
            return decide(t, "race take 4: Spieler 13 off with two on 19, Vemo more than 12 off: take", true);
        if (g.computerOff == 11 && at(g, 1) + at(g, 2) == -4)
            return decide(t, "race take 4: Spieler 13 off with two on 19, Vemo 11 off with four on 1..2: take", true);
        if (g.computerOff == 12 && at(g, 1) + at(g, 2) + at(g, 3) + at(g, 4) == -3 && at(g, 1) + at(g, 2) < -1)
            return decide(t, "race take 4: Spieler 13 off with two on 19, Vemo 12 off with three on 1..4: take",
                          true);
        return decide(t, "race take 4: Spieler 13 off with two on 19: refuse", false);
    }
    // The counterpart of the last offer rule with the sign turned: computerAdj 60 gives 6 - 4 = 2,
    // so the computer takes when it trails by at most 2. Equality is a take here and no double
    // there.
    if (g.pipGap <= std::fabs(computerAdj / 10.0) - 4.0)
        return decide(t, "race take 5: pipGap at most |computerAdj / 10| - 4: take", true);
    return decide(t, "race take 5: pipGap above |computerAdj / 10| - 4: refuse", false);
}

bool computerOffersDouble(GameState& g, CubeTrace* t) {
    if (!computerMayDouble(g)) {  // 1
        recomputeFeaturesWithoutOffer(g);
        return false;
    }
    bool onBar = g.computerBar > 0 || g.humanBar > 0;  // 2
    if (!onBar) {                                      // 3
        computeRearmost(g);
        // The computer's rearmost checker is its highest, the human's the lowest, so 14 against 12
        // gives 2 and goes to the race rules. A lead of 0 or less is left to detectRace, and the
        // rules of step 5 are not consulted on this shortcut.
        int lead = g.computerRearmost - g.humanRearmost;
        if (lead == 1 || lead == 2) {
            passThrough(t, "offer 3: the rearmost checkers 1 or 2 points apart: the race rules");
            return raceOfferRules(g, t);
        }
    }
    detectRace(g);  // 4
    if (g.raceMode == 0) {
        computeDoubleStrength(g, StrengthVersion::Full, t);
        // Lower is better for the computer, so this is a window: above -5 it is not far enough
        // ahead, and below -13 it plays on without doubling.
        if (g.doubleStrength >= -13 && g.doubleStrength <= -5)
            return decide(t, "offer 4: contact, doubleStrength within -13..-5: double", true);
        return decide(t, "offer 4: contact, doubleStrength outside -13..-5: no double", false);
    }
    if (g.computerOff > 4 && g.humanOff == 0)  // 5
        return decide(t, "offer 5: race, Vemo more than 4 off and none of Spieler's: no double", false);
    if (g.pipDifference < -30 && g.humanOff == 0)
        return decide(t, "offer 5: race, more than 30 pips ahead and none of Spieler's off: no double", false);
    passThrough(t, "offer 5: race: the race rules");
    return raceOfferRules(g, t);
}

bool computerTakesDouble(GameState& g, CubeTrace* t) {
    // Decides before anything is recomputed, so the features in GameState stay as they were.
    if (g.computerOff > 9 && g.humanOff == 0 && g.computerPips < 40 && g.computerBar < 2)  // 1
        return decide(t, "take 1: Vemo 10 or more off, below 40 pips, none of Spieler's off: take", true);
    if (g.computerBar == 0 && g.humanBar == 0) {  // 2
        // Here a side without a checker on the board counts as rearmost 0 / 25.
        g.computerRearmost = 0;
        // The defaults send a side with no checker on the board to the race rules: with 0 or 25
        // the difference below is under 3 whatever the other side holds.
        for (int p = 24; p >= 1; --p)
            if (at(g, p) < 0) {
                g.computerRearmost = p;
                break;
            }
        g.humanRearmost = 25;
        for (int p = 1; p <= 24; ++p)
            if (at(g, p) > 0) {
                g.humanRearmost = p;
                break;
            }
        // Unlike the offer, this also catches sides that have already passed each other, since
        // their difference is negative.
        if (g.computerRearmost - g.humanRearmost < 3) {
            passThrough(t,
                        "take 2: the rearmost checkers past each other or less than 3 points apart: the race rules");
            return raceTakeRules(g, t);
        }
    }
    detectRace(g);  // 3
    if (g.raceMode == 1) {
        passThrough(t, "take 3: race: the race rules");
        return raceTakeRules(g, t);
    }
    computeDoubleStrength(g, StrengthVersion::Take, t);  // 4
    if (g.doubleStrength > 8) return decide(t, "take 4: doubleStrength above 8: refuse", false);
    // Values of 7 and 8 depend on the human's pips: 142 refuses, 143 takes. From 9 up the double
    // has already been refused, and up to 6 it is taken.
    if (g.doubleStrength > 6 && g.humanPips < 143)
        return decide(t, "take 4: doubleStrength above 6 and Spieler below 143 pips: refuse", false);
    return decide(t, "take 4: doubleStrength at most 8, and at most 6 unless Spieler has 143 pips or more: take",
                  true);
}

}  // namespace vemo
