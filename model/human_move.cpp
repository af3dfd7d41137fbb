// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/human_move.h"

namespace vemo {

namespace {

int at(const GameState& g, Point p) { return boardAt(g.board, p); }

// Two or more computer checkers block a point.
bool open(const GameState& g, int p) { return at(g, p) >= -1; }

bool humanOn(const GameState& g, int from, int to) { return anyPoint(g.board, from, to, humanChecker); }

// A pass stands only when neither die can play. The tests go from the bar to moves on the board to
// bearing off, and the first that settles the matter returns.
bool passAccepted(const GameState& g) {
    const int d1 = g.humanDie1, d2 = g.humanDie2;
    // A checker on the bar has to enter before anything else moves, and die d enters on point d,
    // so the rest of the board does not count here.
    if (g.humanBar > 0) return !open(g, d1) && !open(g, d2);  // a
    for (int p = 1; p <= 23; ++p) {                           // b
        if (at(g, p) <= 0) continue;
        for (int d : {d1, d2})
            if (p + d <= 24 && open(g, p + d)) return false;
    }
    if (humanOn(g, 1, 18)) return true;  // c
    // Reached only with no human checker on 1..18 and no move left within the board, so bearing
    // off is the last chance. A die that fits exactly is enough; a larger one needs the points
    // behind to be empty: a 6 takes a checker off 21 (21 + 6 = 27) only when 19 and 20 hold none.
    for (int p = 19; p <= 24; ++p) {     // d
        if (at(g, p) <= 0) continue;
        if (p + d1 == 25 || p + d2 == 25) return false;
        for (int d : {d1, d2})
            if (p + d > 24 && !humanOn(g, 19, p - 1)) return false;
    }
    return true;  // e
}

// None doubles as the answer for an accepted entry; the two Accepted helpers compare with it.
constexpr EntryFault kTaken = EntryFault::None;

// Tells whether the checker on p can move with at least one die, on the board or off it. The to
// field's checks build on this answer.
EntryFault pointFault(const GameState& g, int p) {
    const int t1 = p + g.humanDie1, t2 = p + g.humanDie2;
    if (at(g, p) <= 0) return EntryFault::NoChecker;  // a
    if (g.humanBar > 0) return EntryFault::BarFirst;
    // With both targets on the board bearing off is out of the question, so this line decides
    // alone. Past it at least one target lies beyond 24.
    if (t1 <= 24 && t2 <= 24) return open(g, t1) || open(g, t2) ? kTaken : EntryFault::PointBlocked;  // b
    if (t1 <= 24 && open(g, t1)) return kTaken;                                                       // c
    if (t2 <= 24 && open(g, t2)) return kTaken;
    if (humanOn(g, 1, 18)) return EntryFault::CheckersOutside;  // d
    if (t1 == 25 || t2 == 25) return kTaken;
    // Here one die overshoots 25. With dice 2 and 5 and a checker on 22, a blocked 24 leaves only
    // the 5 (22 + 5 = 27), which needs 19..21 empty.
    return humanOn(g, 19, p - 1) ? EntryFault::CheckerBehind : kTaken;
}

// Expects p to have passed the from field, so some cases pointFault has refused are not tested
// again. The bar arrives as 0 and falls under NotInHome.
EntryFault bearOffFault(const GameState& g, int p) {
    const int t1 = p + g.humanDie1, t2 = p + g.humanDie2;
    if (p < 19) return EntryFault::NotInHome;                           // a
    // Any die bears off from 24. Checkers outside need no test: both targets lie past the board
    // there, so pointFault has already refused the point.
    if (p == 24) return kTaken;                                         // b
    if (humanOn(g, 1, 18)) return EntryFault::CheckersOutside;          // c
    if (t1 == 25 || t2 == 25) return kTaken;                            // d
    // When both dice overshoot, pointFault has already looked for a checker behind.
    if (t1 > 25 && t2 > 25) return kTaken;                              // e
    if (t1 < 25 && t2 < 25) return EntryFault::NoDieFits;               // f
    // One die stays on the board and the other overshoots. The from field may have been accepted
    // for the smaller die alone, so the checkers behind have to be tested here.
    return humanOn(g, 19, p - 1) ? EntryFault::CheckerBehind : kTaken;  // g
}

}  // namespace

// "1" .. "24" exactly as typed (no leading zero or blank); 0 otherwise.
Point pointNumber(const std::string& entry) {
    // The number written as the game writes it: 1..24, no sign, no leading zero.
    const auto digit = [&](std::size_t i) { return entry[i] >= '0' && entry[i] <= '9' ? entry[i] - '0' : -1; };
    // Stays 0 for a wrong length, a character that is no digit or a leading zero, and the return
    // turns 25..99 into 0 as well: "7" gives 7, while "07" and "31" give 0.
    int p = 0;
    if (entry.size() == 1 && digit(0) > 0) p = digit(0);
    if (entry.size() == 2 && digit(0) > 0 && digit(1) >= 0) p = 10 * digit(0) + digit(1);
    return p <= 24 ? p : 0;
}

// The words "end", "0" (a pass) and "bar" are tested before the number, because pointNumber would
// give 0 for each of them.
EntryFault fromFieldFault(const GameState& g, const std::string& entry) {
    if (entry == "end") return kTaken;
    if (entry == "0") return passAccepted(g) ? kTaken : EntryFault::MovePossible;
    if (entry == "bar") {
        if (g.humanBar == 0) return EntryFault::NothingOnBar;
        return open(g, g.humanDie1) || open(g, g.humanDie2) ? kTaken : EntryFault::PointBlocked;
    }
    int p = pointNumber(entry);
    return p == 0 ? EntryFault::NotAPoint : pointFault(g, p);
}

EntryFault toFieldFault(const GameState& g, const std::string& entry, Point fromPoint) {
    if (entry == "ab") return bearOffFault(g, fromPoint);
    int q = pointNumber(entry);
    if (q == 0) return EntryFault::NotAPoint;
    // The field accepts the from point typed again although nothing would move; playTypedMove
    // turns such a move down itself.
    if (q == fromPoint) return kTaken;                                                // a
    if (fromPoint == 24) return EntryFault::OnlyBearOff;                              // b
    if (!open(g, q)) return EntryFault::PointBlocked;                                 // c
    // From the bar fromPoint is 0, so the point has to equal a die. Only single dice count; their
    // sum is played as two partial moves.
    if (q - fromPoint == g.humanDie1 || q - fromPoint == g.humanDie2) return kTaken;  // d
    return q < fromPoint ? EntryFault::WrongWay : EntryFault::NoDieFits;
}

UsedDie humanDiceBookkeeping(GameState& g) {
    if (!usedDieGivesWay(g)) return UsedDie::None;
    // The bar counts as 0 and bearing off as 25, which makes the difference the distance
    // travelled: 20 to off is 5.
    const int p = g.moveFrom == kHumanBar ? 0 : g.moveFrom;
    const bool bearingOff = g.moveTo == kOff;
    if (bearingOff) g.moveTo = 25;
    if (!usesSecondDie(g.moveTo - p, bearingOff, g.humanDie1, g.humanDie2)) {
        // The used die is overwritten, so both fields hold the number still to be played: 6 and 3
        // become 3 and 3 after the 6.
        g.humanDie1 = g.humanDie2;
        return UsedDie::First;
    }
    g.humanDie2 = g.humanDie1;
    return UsedDie::Second;
}

bool playTypedMove(GameState& g, PlayedMove& move) {
    const Point p = move.from == kHumanBar ? 0 : move.from;
    // Both fields are checked before anything is written, which is what leaves g unchanged on a
    // refusal.
    if (!fromFieldAccepted(g, p == 0 ? "bar" : std::to_string(p))) return false;
    if (move.to == p || !toFieldAccepted(g, move.to == kOff ? "ab" : std::to_string(move.to), p)) return false;
    move.hit = move.to != kOff && boardAt(g.board, move.to) == -1;
    if (move.to == kOff) {
        g.humanOff += 1;
    } else {
        if (move.hit) {
            // The slot is cleared first; adding 1 to the -1 would give 0 and lose the human's
            // checker.
            g.board[move.to] = 0;
            g.computerBar += 1;
        }
        g.board[move.to] += 1;
    }
    if (p == 0)
        g.humanBar -= 1;
    else
        g.board[p] -= 1;
    g.moveFrom = move.from;
    g.moveTo = move.to;
    // Goes before the count is raised, because the bookkeeping depends on which partial move this
    // was.
    humanDiceBookkeeping(g);
    // The fifteenth checker off ends the turn at once: the count jumps past movesInTurn, whatever
    // dice are left.
    g.moveNumber = g.humanOff == 15 ? g.movesInTurn + 1 : g.moveNumber + 1;
    computePipCounts(g);
    return true;
}

}  // namespace vemo
