// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-built positions for the candidate, feature and computer-move tests:
// points with their counts (human positive, computer negative), the computer's
// roll at the first partial move of its turn.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/board.h"
#include "model/game_state.h"

namespace vemo::aitest {

struct Position {
    std::vector<std::pair<int, int>> points;
    int die1 = 0, die2 = 0;
    int computerBar = 0, computerOff = 0, humanBar = 0;
};

// The position at the first partial move of the roll: candidateDice and the
// turn counters as the start of the turn sets them, rearmost checkers and pip
// counts computed; the position features are left at their new-game values.
inline GameState makeTurn(const Position& p) {
    GameState g;
    setUpNewGame(g);
    g.board.fill(0);
    for (auto [point, count] : p.points) g.board[point] = count;
    g.die1 = p.die1;
    g.die2 = p.die2;
    g.candidateDice = {0, p.die1, p.die2};
    g.movesInTurn = p.die1 == p.die2 ? 4 : 2;
    g.moveNumber = 1;
    g.computerBar = p.computerBar;
    g.computerOff = p.computerOff;
    g.humanBar = p.humanBar;
    computeRearmost(g);
    computePipCounts(g);
    return g;
}

inline std::vector<std::string> candidateList(const GameState& g) {
    std::vector<std::string> list;
    for (int i = 1; i <= g.candidateCount; ++i) list.push_back(g.candidates[i]);
    return list;
}

// Entries past the count must be empty: the list is rebuilt in place.
inline bool entriesPastCountEmpty(const GameState& g) {
    for (int i = g.candidateCount + 1; i <= kMaxCandidates; ++i)
        if (!g.candidates[i].empty()) return false;
    return true;
}

}  // namespace vemo::aitest
