// SPDX-License-Identifier: GPL-3.0-or-later
// Plays book moves of the computer on a board, checking each as it goes: a
// computer checker on the from-point, the to-point not blocked, a die left
// for the distance. Opening positions only: no bar, no bearing off.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/move_text.h"

namespace vemo::booktest {

// Empty when every move is legal in turn and all dice are used; otherwise why not.
inline std::string playBookMoves(Board& b, const std::vector<std::string>& moves, int die1, int die2) {
    std::vector<int> dice = die1 == die2 ? std::vector<int>(4, die1) : std::vector<int>{die1, die2};
    for (const auto& move : moves) {
        if (move.size() != 4) return "not a move text: " + move;
        int from = candidateFromPoint(move), to = candidateToPoint(move);
        if (from < 1 || from > 24 || to < 1 || to > 24) return move + ": off the board";
        if (b[from] >= 0) return move + ": no computer checker on the from-point";
        if (b[to] >= 2) return move + ": the to-point is blocked";
        auto die = std::find(dice.begin(), dice.end(), from - to);
        if (die == dice.end()) return move + ": no die left for that distance";
        dice.erase(die);
        b[from] += 1;
        b[to] = b[to] == 1 ? -1 : b[to] - 1;  // a human blot is hit
    }
    if (!dice.empty()) return "dice left unplayed";
    return "";
}

}  // namespace vemo::booktest
