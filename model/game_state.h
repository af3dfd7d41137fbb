// SPDX-License-Identifier: GPL-3.0-or-later
// The one set of game variables. Everything the game flow, the move selection
// and the rule modules share lives here; the game owns one instance and hands it
// around by reference, tests make fresh ones.
//
// Board orientation: slot p (1..24) holds +n human checkers or -n computer
// checkers. The human moves 1 -> 24 (home 19..24), the computer 24 -> 1 (home
// 1..6). Slot 0 is never used and always holds 0.
//
// All game numbers of the original are 16-bit; we hold them in int so that no
// intermediate sum can overflow. The cube value and the running scores are
// 64-bit because the human may double without limit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vemo {

using Point = int;  // 1..24 on the board, 25/26 bars, 30 bearing off
using Board = std::array<int, 25>;

// The point codes beside the board's 1..24.
inline constexpr Point kComputerBar = 25;
inline constexpr Point kHumanBar = 26;
inline constexpr Point kOff = 30;   // bearing off
using CandidateMove = std::string;  // "2418w1": from, to, die tag

// The die tag of a candidate: "w1" plays the first die, "w2" the second.
enum class DieTag { None, First, Second };

inline constexpr int kRecordLines = 504;
// Lines 3..502 of the record hold the game's events; past 502 it is full.
inline constexpr int kLastEventLine = 502;
inline constexpr int kMaxCandidates = 30;

// Who holds the doubling cube: either side may double while it is centred,
// only its owner once it has been taken. The enumerators carry the codes that
// files and the engine tool write (1 the human, 2 the computer, 3 centred).
enum class CubeOwner { Human = 1, Computer = 2, Centred = 3 };

constexpr int cubeOwnerCode(CubeOwner owner) { return static_cast<int>(owner); }

struct GameState {
    // --- board and checkers off the board -------------------------------
    Board board{};
    int humanBar = 0, computerBar = 0;
    int humanOff = 0, computerOff = 0;

    // --- dice and partial-move counters ---------------------------------
    int die1 = 0, die2 = 0;            // the computer's dice
    int humanDie1 = 0, humanDie2 = 0;  // the human's dice
    int moveNumber = 1;
    int movesInTurn = 2;

    // --- pip counts and race measures ------------------------------------
    int humanPips = 167, computerPips = 167;
    int pipDifference = 0;  // computerPips - humanPips
    int computerBoardPips = 0, humanBoardPips = 0, pipGap = 0;
    int computerPipsToHome = 0, humanPipsToHome = 0;
    int raceMode = 0;
    int computerRearmost = 0;  // 0 when the computer has no checker on the board
    int humanRearmost = 24;    // 24 when the human has no checker on the board

    // --- doubling cube ----------------------------------------------------
    std::int64_t cubeValue = 1;
    CubeOwner cubeOwner = CubeOwner::Centred;
    int doubleStrength = 0;

    // --- running score (never reset) ---------------------------------------
    std::int64_t computerScore = 0, humanScore = 0;

    // --- game flags ----------------------------------------------------------
    int computerWasHit = 0;
    std::string lastKey;
    bool manualDice = false;                               // the dice are typed in
    bool openingReplyPending = false;                      // the human opened: the reply book is due
    bool humanDeclined = false, computerDeclined = false;  // that side refused a double
    std::string playerName;
    int saveCounter = 0;

    // --- the move being applied or shown ----------------------------------
    int moveFrom = 0, moveTo = 0;
    std::string fromEntry, toEntry;

    // --- game record --------------------------------------------------------
    std::array<std::string, kRecordLines + 1> gameRecord{};  // lines 1..504
    int recordLineNo = 2;
    bool recordFull = false;  // a move or cube event found no free line

    // --- position features: counters ------------------------------------------
    int humanBackCount = 2;
    int humanOccupied1to6 = 1, humanOccupied7to12 = 1, humanOccupied13to18 = 1;
    int humanSinglesInHome = 0;
    int computerSinglesInHome = 0;
    int computerTopHomeSingle = 0;
    int computerAnchors = 1, humanAnchors = 1;
    int computerSinglesInHumanHome = 0;
    int humanHomePoints = 1, computerHomePoints = 1;
    int computerOutside = 10, computerFarBack = 2;
    int computerSingles = 0;

    // --- position features: primes (not reset by a new game) -------------------
    int computerThreePrime = 0, computerFourPrime = 0, computerFivePrime = 0;
    int computerSixPrime = 0, computerBrokenFivePrime = 0;
    int computerPrimeStart = 0;
    int primeBonus = 0;
    int humanFourPrime = 0, humanFivePrime = 0, humanSixPrime = 0, humanIdlePrime = 0;
    int humanPrimeTop = 0;

    // --- candidate list and move selection ---------------------------------------
    std::array<CandidateMove, kMaxCandidates + 1> candidates{};  // entries 1..30
    int candidateCount = 0;
    std::array<int, 3> candidateDice{};            // entries 1 and 2
    std::array<bool, 16> keepMarks{};              // entries 1..15
    std::array<int, kMaxCandidates + 1> scores{};  // entries 0..30
    std::array<CandidateMove, kMaxCandidates + 1> bestCandidates{};
    int candidateIndex = 0;
    DieTag dieTagOfCandidate = DieTag::None;
    std::string chosenMove;
    int barEntryCount = 0;
    int previousFromPoint = 0;
    int homeBoardStrength = 0;
    int homeCount = 5;
    int hitTarget = 0;

    // --- the candidate being scored (evaluation context) --------------------------
    int fromPoint = 0, toPoint = 0;
    std::string fromText;

    // --- work values of the rule modules that outlive one call ----------------------
    int workFromMinusDice = 0;                     // left by BEWERT for the later modules
    int shooterPointsD1 = 0, shooterPointsD2 = 0;  // FELD
    int topOpenHomePoint = 5;                      // FELD

    // --- driver look-ahead work values -----------------------------------------
    int exposure = 0;
    int humanLowPoints = 0;
    int closeoutPoint = 0;
    int lookAheadBest = 0;
    int continuationScore = 0;

    // --- opening book -----------------------------------------------------------
    std::array<std::string, 5> bookMoves{};  // entries 1..4
    int bookDraw = 0;
};

}  // namespace vemo
