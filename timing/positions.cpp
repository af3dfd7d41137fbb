// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing/positions.h"

#include <map>

#include "ai/candidates.h"
#include "ai/choose_computer_move.h"
#include "model/board.h"
#include "model/cube.h"
#include "selfplay/session.h"

namespace vemo::timing {

namespace {

// Checkers already borne off do not matter here: the bar and points 7 to 24 only have to be free
// of computer checkers.
bool computerAllHome(const GameState& g) { return g.computerBar == 0 && !anyPoint(g.board, 7, 24, computerChecker); }

// No contact left: every computer checker below every human checker.
bool noContact(const GameState& g) {
    if (g.computerBar > 0 || g.humanBar > 0) return false;
    // The scan stops at 25 when the board holds no human checker, which leaves no points to search
    // below. With human checkers on 12 and 17 it stops at 12, and a computer checker on 13 still
    // means contact.
    int lowestHuman = 1;
    while (lowestHuman <= 24 && !humanChecker(g.board[lowestHuman])) ++lowestHuman;
    return !anyPoint(g.board, lowestHuman, 24, computerChecker);
}

// The order of the tests decides where a position counts: a double rolled in a race is "race", and
// "doubles" gets only what the first three tests let through.
const char* categoryOf(const GameState& g) {
    if (g.computerBar > 0) return "barEntry";
    if (noContact(g) && !computerAllHome(g)) return "race";
    if (computerAllHome(g)) return "bearOff";
    if (g.movesInTurn == 4) return "doubles";
    return "contact";
}

std::vector<TimedPosition> collect() {
    std::map<std::string, TimedPosition> worst;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        selfplay::RobotSession session(seed, seed * 7919, selfplay::Style::Legal, 4, false);
        auto consider = [&](const GameState& s) {
            const int n = withFilteredCandidates(s).candidateCount;
            // A category seen for the first time starts with 0 candidates, so a position without
            // any never replaces it. On a tie the earlier position stays.
            TimedPosition& w = worst[categoryOf(s)];
            if (n <= w.candidates) return;
            w = TimedPosition{categoryOf(s), s, n};
            w.state.gameRecord.fill(std::string());
        };
        session.io.afterPartialMove = [&](const GameState& s) {
            // Between two partial moves of the computer the state is what its next choice sees.
            if (s.die1 != 0 && s.moveNumber <= s.movesInTurn && s.bookMoves[s.moveNumber].empty()) consider(s);
            // The human's turn is over: the computer's turn starts as the game starts it, for every roll.
            if (s.die1 == 0 && s.moveNumber > s.movesInTurn && s.humanOff < 15) {
                GameState start = s;
                start.humanDie1 = start.humanDie2 = 0;
                if (computerOffersDouble(start)) return;
                // Starting d2 at d1 gives the 21 distinct rolls, since 5-6 and 6-5 are the same.
                for (int d1 = 1; d1 <= 6; ++d1)
                    for (int d2 = d1; d2 <= 6; ++d2) {
                        GameState roll = start;
                        roll.die1 = d1;
                        roll.die2 = d2;
                        beginComputerTurn(roll);
                        if (roll.bookMoves[1].empty()) consider(roll);
                    }
            }
        };
        session.flow.run();
    }
    std::vector<TimedPosition> list;
    // This order, not the map's alphabetical one, sets the indices callers use; a category never
    // met is left out.
    for (const char* name : {"contact", "doubles", "barEntry", "race", "bearOff"})
        if (worst.count(name)) list.push_back(worst[name]);
    return list;
}

}  // namespace

GameState withFilteredCandidates(GameState g) {
    clearCandidates(g);
    generateCandidates(g);
    applySamePointRule(g);
    applySingleDieRule(g);
    return g;
}

const std::vector<TimedPosition>& timedPositions() {
    static const std::vector<TimedPosition> positions = collect();
    return positions;
}

}  // namespace vemo::timing
