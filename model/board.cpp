// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/board.h"

#include <algorithm>
#include <cmath>

namespace vemo {

// Human checkers are positive and move up, the computer's are negative and move down. Each side
// has 15, and the two set-ups mirror each other: point p for one is 25 - p for the other.
void setStartPosition(Board& board) {
    board.fill(0);
    board[1] = 2;
    board[12] = 5;
    board[17] = 3;
    board[19] = 5;
    board[24] = -2;
    board[13] = -5;
    board[8] = -3;
    board[6] = -5;
}

// Counts the points each side has already travelled and subtracts them from 375, which is 15
// checkers times 25. A checker on the bar adds nothing and so costs the full 25. At the start the
// human has 2*1 + 5*12 + 3*17 + 5*19 = 208, leaving 167.
void computePipCounts(GameState& g) {
    int humanProgress = 25 * g.humanOff;
    int computerProgress = 25 * g.computerOff;
    for (int p = 1; p <= 24; ++p) {
        if (g.board[p] > 0) humanProgress += g.board[p] * p;
        if (g.board[p] < 0) computerProgress += -g.board[p] * (25 - p);
    }
    g.humanPips = 375 - humanProgress;
    g.computerPips = 375 - computerProgress;
    // Equals computerPips - humanPips, so it is positive when the human leads.
    g.pipDifference = humanProgress - computerProgress;
}

void computeRearmost(GameState& g) {
    g.computerRearmost = 0;
    for (int p = 24; p >= 1; --p) {
        if (g.board[p] < 0) {
            g.computerRearmost = p;
            break;
        }
    }
    g.humanRearmost = 24;
    for (int p = 1; p <= 24; ++p) {
        if (g.board[p] > 0) {
            g.humanRearmost = p;
            break;
        }
    }
}

void detectRace(GameState& g) {
    if (g.raceMode == 1 || g.humanBar > 0 || g.computerBar > 0) return;
    int count = g.computerOff;
    // Scans upwards until all 15 computer checkers are accounted for. With 10 off and 5 on point 3
    // it stops after point 3, so human checkers from 4 upwards do not matter.
    for (int p = 1; p <= 24 && count < 15; ++p) {
        if (g.board[p] > 0) return;  // a human checker still lies ahead of a computer one
        if (g.board[p] < 0) count += -g.board[p];
    }
    g.raceMode = 1;
}

// Here each checker counts its distance to bearing off, so pipGap is positive when the computer
// trails. Both sums are 167 at the start.
void computeBoardPipSums(GameState& g) {
    g.computerBoardPips = 0;
    g.humanBoardPips = 0;
    for (int p = 1; p <= 24; ++p) {
        if (g.board[p] < 0) g.computerBoardPips += -g.board[p] * p;
        if (g.board[p] > 0) g.humanBoardPips += g.board[p] * (25 - p);
    }
    g.pipGap = g.computerBoardPips - g.humanBoardPips;
}

bool humanClosedOut(const GameState& g) { return g.humanBar > 0 && computerHomeBoardClosed(g); }

// The computer enters on 19..24, the mirror of the human's 1..6.
bool computerClosedOut(const GameState& g) { return g.computerBar > 0 && allPoints(g.board, 19, 24, humanMadePoint); }

Result computerWinResult(const GameState& g, bool refused) {
    // One checker borne off already rules out the higher results, so this comes before the look at
    // the bar and the winner's home board.
    if (refused || g.humanOff > 0) return Result::Single;
    if (g.humanBar > 0 || anyPoint(g.board, 1, 6, humanChecker)) return Result::Backgammon;
    return Result::Gammon;
}

Result humanWinResult(const GameState& g, bool refused) {
    if (refused || g.computerOff > 0) return Result::Single;
    if (g.computerBar > 0 || anyPoint(g.board, 19, 24, computerChecker)) return Result::Backgammon;
    return Result::Gammon;
}

// The draw is below 1, so the result stays within 1..6: 0.0 gives 1 and 0.5 gives 4.
int rollDie(RandomSource& random) { return static_cast<int>(std::floor(random.next() * 6.0 + 1.0)); }

// Reaches 15 only when no computer checker is on the bar or outside its home board.
int computerHomeAndOff(const GameState& g) { return g.computerOff + computerCheckersOn(g.board, 1, 6); }

void setUpNewGame(GameState& g) {
    setStartPosition(g.board);
    for (auto& line : g.gameRecord) line.clear();
    g.gameRecord[1] = "  Vemo     Spieler";
    g.recordLineNo = 2;
    g.computerBar = g.humanBar = 0;
    g.computerOff = g.humanOff = 0;
    g.cubeOwner = CubeOwner::Centred;
    g.cubeValue = 1;
    g.raceMode = 0;
    g.doubleStrength = 0;
    g.pipDifference = 0;
    g.computerWasHit = 0;
    g.barEntryCount = 0;
    // The value computePipCounts would give for the start position.
    g.computerPips = g.humanPips = 167;

    // Position counters take the counts of the start position; the prime
    // flags, primeStart, primeTop and primeBonus carry over from the last game.
    g.humanSinglesInHome = 0;
    // These counters are written out, not computed, so they must change together with
    // setStartPosition. For example, computerOutside is 10 from the 2, 5 and 3 checkers on points
    // 24, 13 and 8, and homeCount is the 5 on point 6.
    g.humanOccupied1to6 = 1;
    g.humanOccupied7to12 = 1;
    g.humanOccupied13to18 = 1;
    g.computerSinglesInHome = 0;
    g.computerAnchors = 1;
    g.humanAnchors = 1;
    g.computerSinglesInHumanHome = 0;
    g.computerOutside = 10;
    g.computerFarBack = 2;
    g.humanHomePoints = 1;
    g.computerHomePoints = 1;
    g.humanBackCount = 2;
    g.computerPipsToHome = 0;
    g.humanPipsToHome = 0;
    g.homeCount = 5;
    g.topOpenHomePoint = 5;
}

void clearCandidates(GameState& g) {
    for (auto& c : g.candidates) c.clear();
    g.candidateCount = 0;
}

// These fields are not touched by setUpNewGame, so without this call they would carry over into
// the next game.
void clearAfterGame(GameState& g) {
    g.die2 = 0;
    g.humanDie2 = 0;
    g.homeBoardStrength = 0;
    g.recordFull = false;
    g.humanDeclined = false;
    g.computerDeclined = false;
}

}  // namespace vemo
