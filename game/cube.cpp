/*
 * Decides for the computer when to offer a double and when to take one. Both decisions first sort
 * the position: races go to ordered rule lists on pip measures, positions with contact to
 * doubleStrength, a running sum in which a higher number is worse for the computer. That sum
 * starts from a coarse travel measure, and later steps add to or subtract from it. The steps talk
 * through fields of the shared GameState, so their order matters: counters come before the rules
 * that read them, and prime flags are read by some rules before the new prime search and by others
 * after it.
 */
#include "game/cube.h"

#include <cmath>

#include "game/board.h"
#include "game/features.h"

namespace vemo {

namespace {

// A negative count stands for computer checkers and a positive one for human checkers, so at(g, p)
// < -1 reads as a point the computer has made.
int at(const GameState& g, Point p) { return boardAt(g.board, p); }

bool humanBlotOn(const GameState& g, int from, int to) { return anyPoint(g.board, from, to, humanBlot); }

// The base measure: how far each side's checkers still have to travel, in
// coarse steps (bar 6, the opponent's home board 5, its outer board 3, one's
// own outer board 2, one's own home board 1). The two halves go to the scratch
// sums computerBoardPips and humanBoardPips, the measure itself to pipGap.
int computeBaseMeasure(GameState& g) {
    // Two computer checkers on 24, five on 13, three on 8 and five on 6 give 10 + 15 + 6 + 5 = 36;
    // the human weights mirror these.
    int computer = 6 * g.computerBar;
    int human = 6 * g.humanBar;
    for (int p = 1; p <= 24; ++p) {
        int n = at(g, p);
        if (n < 0) {
            int weight = p >= 19 ? 5 : p >= 13 ? 3 : p >= 7 ? 2 : 1;
            computer += -n * weight;
        } else if (n > 0) {
            int weight = p <= 6 ? 5 : p <= 12 ? 3 : p <= 18 ? 2 : 1;
            human += n * weight;
        }
    }
    g.computerBoardPips = computer;
    g.humanBoardPips = human;
    // Positive when the computer has further to go, which sets the sign convention of
    // doubleStrength.
    g.pipGap = computer - human;
    return g.pipGap;
}

// Rules n and o: the computer is on the bar against a five-point human board
// with one human blot at home, while the computer holds a five-prime with 7
// and 8 made and a human checker still back on point 1 or 2.
bool trappedBehindOwnPrime(const GameState& g) {
    // computerFivePrime is read as it stands at the call. computeDoubleStrength gets here before
    // its own prime search, so the flag still dates from an earlier one.
    return g.humanHomePoints == 5 && g.humanSinglesInHome == 1 && g.computerFivePrime == 1 &&
           g.humanOccupied1to6 == 1 && g.humanOccupied7to12 == 0 && g.humanOccupied13to18 == 0 &&
           at(g, 8) < -1 && at(g, 7) < -1 && (at(g, 1) >= 1 || at(g, 2) >= 1);
}

// Position rules on the counters just recomputed and the prime flags left by
// the previous feature computation (computerSixPrime, computerFivePrime).
void applyPositionRules(GameState& g) {
    // The rules are independent tests and their amounts add up; a plus speaks against the
    // computer.
    int& s = g.doubleStrength;
    if (g.computerSixPrime == 1 && g.humanOff > 8) s += 4;                                   // a
    // With a computer checker on the bar and one human home point this is cancelled by rule d, -1
    // + 1 = 0.
    if (g.computerBar > 0 && g.humanHomePoints == 1) s -= 1;                                 // b
    if (g.pipDifference > 13 && g.computerFarBack > 0 && g.humanBackCount == 0 &&
        g.humanHomePoints > 2)
        s += 2;                                                                              // c
    if (g.computerBar > 0) s += 1;                                                           // d
    if (g.computerPips > 90 && at(g, 6) >= -1) s += 3;                                       // e
    // The sum lets human checkers offset computer ones: -2 on 24 and +1 on 23 make -1, and the
    // rule fails.
    if (at(g, 23) + at(g, 24) < -1 && g.computerPips > 135 && g.humanHomePoints > 1 &&
        at(g, 18) > 1)
        s += 1;                                                                              // f
    if (g.computerHomePoints == 1) s += 3;                                                   // g
    if (g.computerPips > 115 && g.computerFarBack == 0 && g.humanBackCount > 1) s -= 1;      // h
    // Repeats the conditions of h with one more, so a position that meets i loses 2 in total.
    if (g.computerPips > 115 && g.pipDifference < -15 && g.computerFarBack == 0 &&
        g.humanBackCount > 1)
        s -= 1;                                                                              // i
    if (g.pipDifference < -30 && g.computerHomePoints == 1 && g.humanAnchors > 1) s += 4;    // j
    if (at(g, 20) < 2 && at(g, 21) < 2 && at(g, 22) < 2 && at(g, 23) < 2 && g.humanPips > 135)
        s -= 1;                                                                              // k
    if (at(g, 24) == 1 || (g.humanPips > 150 && at(g, 23) == 1)) s -= 1;                     // l
    if (g.computerHomePoints < g.humanHomePoints) s += 1;                                    // m
    // Stacks with o: one computer checker on the bar and two human back checkers cost 6 + 3 = 9.
    if (g.computerBar >= 1 && g.humanBackCount >= 2 && trappedBehindOwnPrime(g)) s -= 6;     // n
    if (g.computerBar == 1 && trappedBehindOwnPrime(g)) s -= 3;                              // o
    if (g.humanBackCount == 0 && g.pipDifference < -13 && g.computerFarBack > 0 &&
        g.computerRearmost > 19)
        s += 2;                                                                              // p
    if (g.humanHomePoints == 4 && g.computerAnchors == 0 && g.computerBar > 0 &&
        g.humanOccupied13to18 > 1)
        s += 2;                                                                              // q
}

// Further rules on the home boards, the cube and the last stragglers.
// baseMeasure is the measure before any rule; primeBonus is the one the
// computer prime routine has just left.
void applyFurtherRules(GameState& g, int baseMeasure) {
    int& s = g.doubleStrength;
    if (g.computerBar > 0 && g.humanHomePoints > 3) s += 2;                                  // a
    // Stays true when the computer has made none of the points 1 to 5; single checkers there don't
    // count as made.
    bool thinLowPoints = true;
    for (int p = 1; p <= 5; ++p)
        if (at(g, p) < -1) thinLowPoints = false;
    if (thinLowPoints) s += 1;                                                               // b
    // Costs 1 with the human bar empty and 5 with two checkers on it.
    if (g.homeBoardStrength > 2) s -= 2 * g.humanBar + 1;                                    // c
    if (g.homeBoardStrength == 2 && g.humanBar > 0) s -= 1;                                  // d
    if (g.homeBoardStrength == 2 && at(g, 5) < -1) s -= 1;                                   // e
    if (g.homeBoardStrength == 0 && at(g, 3) < -1 && at(g, 1) < -1 && at(g, 6) < -1 &&
        g.humanBar > 0)
        s -= 3;                                                                              // f
    if (at(g, 5) > 1 || at(g, 4) > 1) s += 2;                                                // g
    // Compares against the untouched base measure, because doubleStrength has already moved by the
    // earlier rules. With 100 human pips, a base of 25 and a bonus of 2, 20 < 23 holds.
    if (floorDiv(g.humanPips, 5) < baseMeasure - g.primeBonus && at(g, 6) >= -1 &&
        at(g, 5) >= -1)
        s += 4;                                                                              // h
    if (g.cubeValue > 1) s += 1;                                                             // i
    if (at(g, 20) < -1 || at(g, 21) < -1) s -= 1;                                            // j
    if ((g.computerOutside == 2 && g.computerFarBack == 2 && g.computerOff < 9) ||
        (g.computerOutside == 1 && g.computerFarBack == 1)) {
        // A parabola with its peak at six borne off: 6 off adds 7, 8 off adds 3, 3 off takes away
        // 2. The second case has no limit on computerOff, so 14 off gives 7 - 64 = -57.
        int d = g.computerOff - 6;
        s += 7 - d * d;                                                                      // k
    }
    if (g.computerOutside == 0 && g.computerOff < 9 && g.computerBar > 0) {
        // Cubing keeps the sign of d, so fewer checkers off push the sum up: 8 off adds 4, 7 adds
        // 5, 5 adds 13, and none adds 348. Rule k needs computerOutside at 1 or 2, so the two
        // can't both apply.
        int d = g.computerOff - 7;
        s += 5 - d * d * d;                                                                  // l
    }
}

// -2 when the human has left a blot the computer is placed to hit.
void applyHittingChances(GameState& g) {
    // The four chances are joined into one flag, so several of them together still count 2 once.
    bool chance = (at(g, 13) < 0 && humanBlotOn(g, 7, 12)) ||
                  ((at(g, 24) < 0 || g.computerBar > 0) && humanBlotOn(g, 20, 24)) ||
                  ((at(g, 23) < 0 || at(g, 22) < 0) && humanBlotOn(g, 20, 22)) ||
                  (at(g, 21) < 0 && at(g, 20) == 1);
    if (chance) g.doubleStrength -= 2;
}

// The broken five-prime search of both sides, with its effect on doubleStrength.
void brokenFivePrimesWithStrength(GameState& g) {
    // Both flags must be saved before the search, which can set humanFivePrime itself. Comparing
    // old and new keeps a prime that was already scored from being scored again.
    bool humanHadPrime = g.humanFivePrime == 1 || g.humanSixPrime == 1;
    bool computerHadPrime = g.computerFivePrime == 1 || g.computerSixPrime == 1;
    computeBrokenFivePrimes(g);
    applyBrokenFivePrimeStrength(g, humanHadPrime, computerHadPrime);
}

}  // namespace

// Owner 3 lets both sides double, 2 the computer alone and 1 the human alone. The computer may
// still turn 256 into 512 but not go beyond.
bool computerMayDouble(const GameState& g) {
    return (g.cubeOwner == 3 || g.cubeOwner == 2) && g.cubeValue < 512;
}

// The ceiling of computerMayDouble has no counterpart here: ownership alone decides.
bool humanMayDouble(const GameState& g) { return g.cubeOwner == 3 || g.cubeOwner == 1; }

// Needs the flags of computeComputerPrimes. A five-prime with a human checker on the bar gives -5
// - 3 = -8, a six-prime -12.
void applyComputerPrimeStrength(GameState& g) {
    if (g.computerFourPrime == 1) g.doubleStrength -= 2;
    if (g.computerFivePrime == 1) g.doubleStrength -= 5;
    if (g.computerSixPrime == 1) g.doubleStrength -= 9;
    if ((g.computerFivePrime == 1 || g.computerSixPrime == 1) && g.humanBar > 0) g.doubleStrength -= 3;
}

// Needs the flags of computeHumanPrimes. Checkers on either bar raise the sum: a five-prime adds
// 5, or 7 with one computer checker on the bar and 9 with more.
void applyHumanPrimeStrength(GameState& g) {
    int& s = g.doubleStrength;
    if (g.humanFourPrime == 1) {
        s += 2;
        if (g.computerBar == 1) s += 1;
        if (g.computerBar > 1) s += 2;
    }
    if (g.humanFivePrime == 1) {
        s += 5;
        if (g.humanBar > 0) s += 4;
        if (g.computerBar == 1) s += 2;
        if (g.computerBar > 1) s += 4;
    }
    if (g.humanSixPrime == 1) {
        s += 13;
        if (g.humanBar > 0) s += 8;
        if (g.computerBar == 1) s += 3;
        if (g.computerBar > 1) s += 6;
    }
}

// A five-prime found by the broken-prime search gets the same amounts as in
// applyHumanPrimeStrength, provided no human five- or six-prime was there before. The computer's
// broken prime is worth a flat 2.
void applyBrokenFivePrimeStrength(GameState& g, bool humanHadPrime, bool computerHadPrime) {
    int& s = g.doubleStrength;
    if (!humanHadPrime && g.humanFivePrime == 1) {
        s += 5;
        if (g.humanBar > 0) s += 4;
        if (g.computerBar == 1) s += 2;
        if (g.computerBar > 1) s += 4;
    }
    if (!computerHadPrime && g.computerBrokenFivePrime == 1) s -= 2;
}

// Each search runs directly before the step that scores its flags, and the broken-prime search
// comes last because it compares against the flags of the other two.
void recomputeFeaturesWithoutOffer(GameState& g) {
    computeRearmost(g);
    computeComputerPrimes(g);
    applyComputerPrimeStrength(g);
    computeHumanPrimes(g);
    applyHumanPrimeStrength(g);
    brokenFivePrimesWithStrength(g);
}

// The position rules must precede computeComputerPrimes, since they work on the earlier flags, and
// the further rules must follow it, since rule h there needs the new primeBonus.
// StrengthVersion::Take differs from Full in leaving out the hitting chances.
void computeDoubleStrength(GameState& g, StrengthVersion version) {
    computeCounters(g);                                  // 1
    int base = computeBaseMeasure(g);                    // 2
    g.doubleStrength = base;
    applyPositionRules(g);                               // 3
    computeComputerPrimes(g);                            // 4
    applyComputerPrimeStrength(g);
    applyFurtherRules(g, base);                          // 5
    computeHumanPrimes(g);
    applyHumanPrimeStrength(g);
    if (version == StrengthVersion::Full) applyHittingChances(g);  // 6
    brokenFivePrimesWithStrength(g);                     // 7 and 8
}

// Reuses the scratch fields of computeBaseMeasure for another scale, so the two measures can't be
// kept side by side. Each checker not yet borne off adds 4: with 5 off the surcharge is 40.
void computeRaceMeasures(GameState& g) {
    computeBoardPipSums(g);
    g.computerBoardPips += 4 * (15 - g.computerOff);
    g.humanBoardPips += 4 * (15 - g.humanOff);
    g.pipGap = g.computerBoardPips - g.humanBoardPips;
}

// Pips needed to bring the human checkers to point 19: one on 18 counts 1, one on point 1 counts
// 18. Checkers on the bar are not included.
int humanWayHome(const GameState& g) {
    int pips = 0;
    for (int p = 1; p <= 18; ++p)
        if (at(g, p) > 0) pips += at(g, p) * (19 - p);
    return pips;
}

// The mirror image, down to point 6, less 4 for each checker borne off, so the result can be
// negative. humanWayHome needs no such credit because its caller tests humanOff == 0 first.
int computerWayHome(const GameState& g) {
    int pips = 0;
    for (int p = 7; p <= 24; ++p)
        if (at(g, p) < 0) pips += -at(g, p) * (p - 6);
    return pips - 4 * g.computerOff;
}

// The first rule that matches decides, so the exceptions must stay ahead of the general formula in
// rule 6.
bool raceOfferRules(GameState& g) {
    computeRaceMeasures(g);
    const double computerAdj = g.computerBoardPips;
    if (at(g, 1) == -5 && g.humanOff == 11 && g.humanPips < 17) return false;                 // 1
    if (g.humanOff < 13 && g.computerOff > 10 && g.computerPips < 9 && at(g, 1) < 0) return true;  // 2
    if (g.humanOff < 13 && g.computerPips < 13 && g.computerOff > 12) return true;            // 3
    // Rule 3 has already answered for humanOff below 13, so this decides when the human has two
    // checkers or fewer left. Two on point 3 are left out while 5 and 2 are let in: the first pair
    // comes off in one roll 17 times in 36, the second 19 times.
    if (g.computerOff > 12 && ((g.computerPips < 7 && at(g, 3) != -2) ||
                               (g.computerPips == 7 && at(g, 5) == -1 && at(g, 2) == -1)))
        return true;                                                                          // 4
    if (g.humanOff == 0 && humanWayHome(g) - computerWayHome(g) > 43) return false;           // 5
    // With a computer measure of 80 the limit is 4 - 8 = -4: a human measure of 85 (gap -5) brings
    // an offer, 84 (gap -4) doesn't.
    return !(g.pipGap >= 4.0 - std::fabs(computerAdj / 10.0));                                // 6
}

// Ordered like raceOfferRules: special endings first, the general formula last.
bool raceTakeRules(GameState& g) {
    computeRaceMeasures(g);
    const double computerAdj = g.computerBoardPips;
    if (g.humanOff > 10 && g.humanPips < 12 && (g.computerOff < 13 || g.computerPips > 9))
        return false;                                                                         // 1
    if (g.humanOff >= 13) {                                                                   // 2
        if (g.humanPips < 4) return false;
        // Point 23 is two pips from bearing off, so 22 and 23 (3 + 2) pass this test while 21 and
        // 24 (4 + 1) refuse.
        if ((g.humanPips == 4 || g.humanPips == 5) && at(g, 23) == 0) return false;
    }
    if (g.computerOff >= 13 && g.computerPips <= 4 && at(g, 1) <= -1) {                       // 3
        if (g.humanOff > 13) return false;
        if (g.humanOff == 13 && at(g, 24) > 0 && at(g, 19) == 0 && at(g, 20) == 0) return false;
        return true;
    }
    // With 13 off, these are the human's last two checkers, both six pips away. The computer then
    // takes with three or fewer checkers left, or four on points 1 and 2, subject to the placement
    // tests below.
    if (g.humanOff == 13 && at(g, 19) == 2) {                                                 // 4
        if (g.computerOff > 12) return true;
        if (g.computerOff == 11 && at(g, 1) + at(g, 2) == -4) return true;
        if (g.computerOff == 12 && at(g, 1) + at(g, 2) + at(g, 3) + at(g, 4) == -3 &&
            at(g, 1) + at(g, 2) < -1)
            return true;
        return false;
    }
    // At a computer measure of 80 the gap may be up to 4, so 76 for the human is a take and 75 a
    // refusal. Below 40 the computer has to be ahead.
    return g.pipGap <= std::fabs(computerAdj / 10.0) - 4.0;                                   // 5
}

bool computerOffersDouble(GameState& g) {
    // Features are refreshed even when no offer is possible, so the state doesn't keep those of an
    // older position.
    if (!computerMayDouble(g)) {                                                              // 1
        recomputeFeaturesWithoutOffer(g);
        return false;
    }
    bool onBar = g.computerBar > 0 || g.humanBar > 0;                                         // 2
    if (!onBar) {                                                                             // 3
        computeRearmost(g);
        // The computer moves down and the human up, so a lead of 1 or 2 means the rear checkers
        // have barely still to pass, as with 10 against 8. Such positions are judged as races.
        int lead = g.computerRearmost - g.humanRearmost;
        if (lead == 1 || lead == 2) return raceOfferRules(g);
    }
    detectRace(g);                                                                            // 4
    if (g.raceMode == 0) {
        computeDoubleStrength(g, StrengthVersion::Full);
        // A window, not a threshold: -4 is too weak for an offer, and -14 is already too strong
        // for one.
        return g.doubleStrength >= -13 && g.doubleStrength <= -5;
    }
    if (g.computerOff > 4 && g.humanOff == 0) return false;                                   // 5
    if (g.pipDifference < -30 && g.humanOff == 0) return false;
    return raceOfferRules(g);
}

bool computerTakesDouble(GameState& g) {
    if (g.computerOff > 9 && g.humanOff == 0 && g.computerPips < 40 && g.computerBar < 2)
        return true;                                                                          // 1
    if (g.computerBar == 0 && g.humanBar == 0) {                                              // 2
        // Here a side without a checker on the board counts as rearmost 0 / 25.
        g.computerRearmost = 0;
        // Searches afresh so that a side with no checker gives a difference below 3 and lands in
        // the race rules.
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
        if (g.computerRearmost - g.humanRearmost < 3) return raceTakeRules(g);
    }
    detectRace(g);                                                                            // 3
    if (g.raceMode == 1) return raceTakeRules(g);
    computeDoubleStrength(g, StrengthVersion::Take);                                          // 4
    // Above 8 is a refusal outright; 7 and 8 are refused when the human has fewer than 143 pips
    // left, and otherwise taken.
    if (g.doubleStrength > 8) return false;
    if (g.doubleStrength > 6 && g.humanPips < 143) return false;
    return true;
}

}  // namespace vemo
