// SPDX-License-Identifier: GPL-3.0-or-later
// Candidate moves of one partial move of the computer and their legality filters.
//
// The computer's checkers are the negative counts; they move from 24 towards 1,
// enter from the bar (25) onto 25 - d and bear off (30) below point 1.
#include "ai/candidates.h"

#include <array>

#include "model/board.h"
#include "model/move_text.h"

namespace vemo {

namespace {

// 1 for "w1", 2 for "w2".
int tagOf(const CandidateMove& c) { return (c.size() >= 6 && c[5] == '2') ? 2 : 1; }

void addCandidate(GameState& g, Point from, Point to, int tag) {
    if (g.candidateCount >= kMaxCandidates) return;  // cannot happen with 15 checkers
    g.candidates[++g.candidateCount] = computerMoveText(from, to) + "w" + static_cast<char>('0' + tag);
}

bool computerCheckerAbove(const GameState& g, int p) {
    for (int r = p + 1; r <= 6; ++r)
        if (g.board[r] < 0) return true;
    return false;
}

// The list keeps only entry 1.
void keepFirst(GameState& g) {
    g.candidates[2].clear();
    g.candidateCount = 1;
}

// The list keeps only entry 2, which becomes entry 1.
void keepSecond(GameState& g) {
    g.candidates[1] = g.candidates[2];
    keepFirst(g);
}

// Keeps the move with the larger die: entry 1 uses die1, entry 2 die2.
void keepLarger(GameState& g) {
    if (g.die1 < g.die2)
        keepSecond(g);
    else
        keepFirst(g);
}

// Removes entry i: the last entry takes its place.
void removeCandidate(GameState& g, int i) {
    g.candidates[i] = g.candidates[g.candidateCount];
    g.candidates[g.candidateCount].clear();
    g.candidateCount -= 1;
}

// One checker from P plays both dice: the smaller die first when the larger
// would leave the rearmost checker stuck in the outfield.
bool keepOnlySmallerDieFromRearmost(const GameState& g, int P, int first, int second) {
    const int R = g.computerRearmost;
    const Board& b = g.board;
    return g.homeCount == 14 && R > 6 && R < 13 && R == P && P - first < 7 && R - g.die1 < 7 && R - g.die2 < 7 &&
           second < first && boardAt(b, first) < 0 && boardAt(b, P - g.die1 - g.die2) > 1 &&
           boardAt(b, second) >= 0 && boardAt(b, R - second) < 2;
}

void twoCandidatesFromOnePoint(GameState& g, int P) {
    const int d1 = g.die1, d2 = g.die2;
    const int T = P - d1 - d2;
    if (T > 0) {
        const int R = g.computerRearmost;
        const bool rearmostBlocked = R - d1 - d2 > 0 && boardAt(g.board, R - d1 - d2) > 1;
        if (rearmostBlocked && keepOnlySmallerDieFromRearmost(g, P, d1, d2)) {
            keepSecond(g);
        } else if (rearmostBlocked && keepOnlySmallerDieFromRearmost(g, P, d2, d1)) {
            keepFirst(g);
        } else if (boardAt(g.board, T) >= 2) {
            keepLarger(g);
        }
        return;
    }
    g.homeCount = homeCountFor(g, P);
    if (g.homeCount <= 14) keepLarger(g);
}

void twoBarEntries(GameState& g) {
    const int d1 = g.die1, d2 = g.die2;
    if (g.computerBar > 1 || boardAt(g.board, 25 - d1 - d2) < 2) return;
    bool a = false, b = false;
    for (int t = 24; t >= 1; --t) {
        if (g.board[t] >= 0) continue;
        if (t - d1 > 0 && g.board[t - d1] < 2) a = true;
        if (t - d2 > 0 && g.board[t - d2] < 2) b = true;
    }
    if (a && b) return;
    if (a)
        keepSecond(g);
    else if (b)
        keepFirst(g);
    else
        keepLarger(g);
}

// With exactly two candidates: keep both, or only the one that still lets the
// rest of the roll be played.
void applyTwoCandidateRule(GameState& g) {
    const CandidateMove& first = g.candidates[1];
    if (candidateFromPoint(first) == kComputerBar) {
        twoBarEntries(g);
        return;
    }
    const int P = candidateFromPoint(first);
    if (P != candidateFromPoint(g.candidates[2])) return;
    twoCandidatesFromOnePoint(g, P);
}

bool lastCheckerHomeBlocked(const GameState& g, int P, int small, int large) {
    const int R = g.computerRearmost;
    const Board& b = g.board;
    return R - large > 0 && g.homeCount == 15 && g.computerSinglesInHome == 1 && g.computerTopHomeSingle == P &&
           boardAt(b, P) == -1 && P - small > 0 && small < large && boardAt(b, large) == -1 && P < R &&
           boardAt(b, R - large) > 1 && P - g.die1 - g.die2 <= 0 && g.moveNumber < g.movesInTurn;
}

// Looks at the move C from the lone candidate's point P: is it removed?
bool removeSamePointMove(GameState& g, int P) {
    const int R = g.computerRearmost;
    const int d1 = g.die1, d2 = g.die2;
    if (boardAt(g.board, P) < -1) return false;
    if (boardAt(g.board, R - 1) >= -1 &&
        (lastCheckerHomeBlocked(g, P, d1, d2) || lastCheckerHomeBlocked(g, P, d2, d1)))
        return true;
    if (P - d1 - d2 <= 0) {
        g.homeCount = homeCountFor(g, P);
        return g.homeCount <= 14;
    }
    return boardAt(g.board, P - d1 - d2) >= 2;
}

}  // namespace

void generateCandidates(GameState& g) {
    const int tags = g.die1 == g.die2 ? 1 : 2;
    for (int p = kComputerBar; p >= 1; --p) {
        if (p == kComputerBar) {
            if (g.computerBar == 0) continue;
        } else if (g.computerBar > 0) {
            break;  // with a checker on the bar only bar entries are legal
        } else if (g.board[p] > -1) {
            continue;
        }
        for (int k = 1; k <= tags; ++k) {
            const int d = g.candidateDice[k];
            if (d < 1 || d > 6) continue;  // no die, no move
            if (p == kComputerBar) {
                if (g.board[25 - d] <= 1) addCandidate(g, kComputerBar, 25 - d, k);
            } else if (p - d >= 1) {
                if (g.board[p - d] <= 1) addCandidate(g, p, p - d, k);
            } else {
                g.homeCount = computerHomeAndOff(g);
                if (g.homeCount < 15) continue;
                if (p == d || !computerCheckerAbove(g, p)) addCandidate(g, p, kOff, k);
            }
        }
    }
    if (g.candidateCount == 2) applyTwoCandidateRule(g);
}

void applySamePointRule(GameState& g) {
    if (g.candidateCount < 3) return;
    const int R = g.computerRearmost;
    const int d1 = g.die1, d2 = g.die2;
    const Board& b = g.board;
    if (R >= 7 && g.computerBar == 0 && g.homeCount == 14 && (R - d1 < 7 || R - d2 < 7) &&
        (boardAt(b, R - d1) < 2 || boardAt(b, R - d2) < 2) && (boardAt(b, d1) < 0 || boardAt(b, d2) < 0))
        return;

    std::array<int, 3> perTag{};
    for (int i = 1; i <= g.candidateCount; ++i) perTag[tagOf(g.candidates[i])] += 1;
    if (perTag[1] == 0 || perTag[2] == 0 || (perTag[1] >= 2 && perTag[2] >= 2)) return;
    const int loneTag = perTag[1] == 1 ? 1 : 2;
    int lone = 0;
    for (int i = 1; i <= g.candidateCount && lone == 0; ++i)
        if (tagOf(g.candidates[i]) == loneTag) lone = i;

    const int P = candidateFromPoint(g.candidates[lone]);
    for (int i = 1; i <= g.candidateCount; ++i) {
        if (i == lone || candidateFromPoint(g.candidates[i]) != P) continue;
        if (removeSamePointMove(g, P)) removeCandidate(g, i);
        return;
    }
}

void applySingleDieRule(GameState& g) {
    if (g.candidateCount < 2 || g.moveNumber >= g.movesInTurn || g.movesInTurn != 2) return;
    const int firstTag = tagOf(g.candidates[1]);
    for (int i = 2; i <= g.candidateCount; ++i)
        if (tagOf(g.candidates[i]) != firstTag) return;

    const int d1 = g.die1, d2 = g.die2;
    std::array<bool, kMaxCandidates + 1> marked{};
    int markedCount = 0;
    for (int i = 1; i <= g.candidateCount; ++i) {
        const int P = candidateFromPoint(g.candidates[i]);
        const int T = candidateToPoint(g.candidates[i]);
        if (T == kOff) continue;
        const int U = P - d1 - d2;
        bool mark = false;
        if (U > 0) {
            mark = boardAt(g.board, U) <= 1;
        } else if (homeCountFor(g, P) >= 15) {
            mark = true;
            if (U < 0) {
                // The same checker bears off with the other die only when nothing
                // stands above its new point (P counts only if another checker stays).
                for (int r = T + 1; r <= 11 && mark; ++r) {
                    const bool holds = r == P ? boardAt(g.board, r) <= -2 : boardAt(g.board, r) < 0;
                    if (holds) mark = false;
                }
            }
        }
        marked[i] = mark;
        if (mark) markedCount += 1;
        if (i <= 15) g.keepMarks[i] = mark;
    }

    if (markedCount > 0 && markedCount < g.candidateCount) {
        int n = 0;
        for (int i = 1; i <= g.candidateCount; ++i)
            if (marked[i]) g.candidates[++n] = g.candidates[i];
        for (int i = n + 1; i <= g.candidateCount; ++i) g.candidates[i].clear();
        g.candidateCount = n;
    }
    g.keepMarks.fill(false);
}

}  // namespace vemo
