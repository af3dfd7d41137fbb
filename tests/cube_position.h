// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-built positions for the cube tests: points with their counts (human
// positive, computer negative), bars and borne-off counts, pip counts made
// from them.
#pragma once

#include <initializer_list>
#include <utility>

#include "model/board.h"
#include "model/game_state.h"

namespace vemo::cubetest {

struct Position {
    std::initializer_list<std::pair<int, int>> points;
    int computerOff = 0, humanOff = 0;
    int computerBar = 0, humanBar = 0;
};

inline GameState makeGame(const Position& p) {
    GameState g;
    g.board.fill(0);
    for (auto [point, count] : p.points) g.board[point] = count;
    g.computerOff = p.computerOff;
    g.humanOff = p.humanOff;
    g.computerBar = p.computerBar;
    g.humanBar = p.humanBar;
    computePipCounts(g);
    return g;
}

// Checkers of each side on the board, bar and off: 15 each in a sound position.
inline std::pair<int, int> checkerTotals(const GameState& g) {
    int computer = g.computerOff + g.computerBar, human = g.humanOff + g.humanBar;
    for (int p = 1; p <= 24; ++p) {
        if (g.board[p] < 0) computer -= g.board[p];
        if (g.board[p] > 0) human += g.board[p];
    }
    return {computer, human};
}

}  // namespace vemo::cubetest
