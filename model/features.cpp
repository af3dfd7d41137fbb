// SPDX-License-Identifier: GPL-3.0-or-later
// Position features: counters and prime flags recomputed from the board.
//
// The computer's primes are built on points 1..11 in front of the human's back
// checkers, the human's on 14..24 in front of the computer's.
#include "model/features.h"

#include "model/board.h"

namespace vemo {

namespace {

struct Run {
    int length = 0;
    int end = 0;  // the point at which the best run ends (its last point scanned)
};

// The longest run of made points scanned from `first` to `last` (step +1 or -1);
// a later run of the same length does not replace an earlier one.
template <class Made>
Run longestRun(const Board& b, int first, int last, Made made) {
    const int step = first <= last ? 1 : -1;
    Run best;
    int length = 0;
    for (int p = first;; p += step) {
        if (made(b[p])) {
            length += 1;
            if (length > best.length) best = Run{length, p};
        } else {
            length = 0;
        }
        if (p == last) break;
    }
    return best;
}

bool humanFiveOfSix(const Board& b, int low) { return countPoints(b, low, low + 5, humanMadePoint) == 5; }
bool computerFiveOfSix(const Board& b, int low) { return countPoints(b, low, low + 5, computerMadePoint) == 5; }

// Five human points among six in front of a computer checker (14..24).
bool findHumanBrokenFivePrime(const GameState& g) {
    const Board& b = g.board;
    if (g.computerBar > 0)
        for (int low = 14; low <= 19; ++low)
            if (humanFiveOfSix(b, low)) return true;
    for (int q = 20; q <= 24; ++q) {
        if (b[q] >= 0) continue;
        for (int high = q - 1; high - 5 >= 14; --high)
            if (humanFiveOfSix(b, high - 5)) return true;
    }
    return false;
}

// Five computer points among six in front of a human checker (1..11).
bool findComputerBrokenFivePrime(const GameState& g) {
    const Board& b = g.board;
    if (g.humanBar > 0)
        for (int low = 6; low >= 1; --low)
            if (computerFiveOfSix(b, low)) return true;
    for (int q = 5; q >= 1; --q) {
        if (b[q] <= 0) continue;
        for (int low = q + 1; low + 5 <= 11; ++low)
            if (computerFiveOfSix(b, low)) return true;
    }
    return false;
}

}  // namespace

void computeCounters(GameState& g) {
    const Board& b = g.board;
    g.humanBackCount = 0;
    g.humanOccupied1to6 = g.humanOccupied7to12 = g.humanOccupied13to18 = 0;
    g.humanSinglesInHome = g.computerSinglesInHome = 0;
    g.computerAnchors = g.humanAnchors = 0;
    g.computerSinglesInHumanHome = 0;
    g.humanHomePoints = g.computerHomePoints = 0;
    g.computerOutside = g.computerFarBack = g.computerSingles = 0;

    for (int p = 1; p <= 24; ++p) {
        const int n = b[p];
        if (n > 0) {
            if (p <= 11) g.humanBackCount += n;
            if (p <= 6)
                g.humanOccupied1to6 += 1;
            else if (p <= 12)
                g.humanOccupied7to12 += 1;
            else if (p <= 18)
                g.humanOccupied13to18 += 1;
            if (p <= 6 && n >= 2) g.humanAnchors += 1;
            if (p >= 19 && n == 1) g.humanSinglesInHome += 1;
            if (p >= 19 && n >= 2) g.humanHomePoints += 1;
        } else if (n < 0) {
            if (n == -1) g.computerSingles += 1;
            if (p <= 6 && n == -1) {
                g.computerSinglesInHome += 1;
                g.computerTopHomeSingle = p;  // the highest one, since p rises
            }
            if (p <= 6 && n <= -2) g.computerHomePoints += 1;
            if (p >= 7) g.computerOutside += -n;
            if (p >= 14) g.computerFarBack += -n;
            if (p >= 19 && n <= -2) g.computerAnchors += 1;
            if (p >= 19 && n == -1) g.computerSinglesInHumanHome += 1;
        }
    }
    if (g.humanBar > 0) g.humanBackCount = 2;
}

void computeComputerPrimes(GameState& g) {
    computeCounters(g);
    const Board& b = g.board;
    g.primeBonus = 0;
    g.computerThreePrime = g.computerFourPrime = g.computerFivePrime = 0;
    g.computerSixPrime = g.computerBrokenFivePrime = 0;

    const Run best = longestRun(b, 1, 11, computerMadePoint);
    if (best.length > 0) g.computerPrimeStart = best.end - best.length + 1;

    const bool traps = g.humanBar > 0 || anyPoint(b, 1, g.computerPrimeStart - 1, humanChecker);

    if (traps) {
        const int length = best.length;
        if (length == 3) {
            g.computerThreePrime = 1;
        } else if (length == 4) {
            g.computerFourPrime = 1;
            g.primeBonus = 8;
        } else if (length == 5) {
            g.computerFivePrime = 1;
            g.primeBonus = 21;
        } else if (length >= 6) {
            g.computerSixPrime = 1;
            g.primeBonus = 120;
        }
        // Checkers dumped on points 1 and 2 behind a thin front lower the allowance.
        if (length >= 3 && b[4] >= -1 && b[2] <= 0 && b[1] <= 0 && b[6] >= 0 && b[5] >= 0)
            g.primeBonus += b[2] + 2 * b[1];
    }
    // The human's own board still open behind the computer's back checkers.
    if (b[19] <= 0 && b[20] <= 0 && b[21] < 2 && b[23] >= 0 && b[24] >= 0) g.primeBonus += b[23] + 2 * b[24];
}

void computeHumanPrimes(GameState& g) {
    const Board& b = g.board;
    g.humanFourPrime = g.humanFivePrime = g.humanSixPrime = g.humanIdlePrime = 0;

    const Run best = longestRun(b, 24, 14, humanMadePoint);
    if (best.length > 0) g.humanPrimeTop = best.end + best.length - 1;

    const bool traps = g.computerBar > 0 || anyPoint(b, g.humanPrimeTop + 1, 24, computerChecker);
    if (!traps) {
        if (best.length >= 6) g.humanIdlePrime = 1;
        return;
    }
    if (best.length == 4)
        g.humanFourPrime = 1;
    else if (best.length == 5)
        g.humanFivePrime = 1;
    else if (best.length >= 6)
        g.humanSixPrime = 1;
}

void computeBrokenFivePrimes(GameState& g) {
    if (g.humanFivePrime == 0 && g.humanSixPrime == 0 && findHumanBrokenFivePrime(g)) g.humanFivePrime = 1;
    if (g.computerFivePrime == 0 && g.computerSixPrime == 0 && findComputerBrokenFivePrime(g)) {
        g.computerFivePrime = 1;
        g.computerBrokenFivePrime = 1;
        g.primeBonus = 21;
    }
}

}  // namespace vemo
