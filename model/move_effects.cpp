// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/move_effects.h"

#include <algorithm>

namespace vemo {

namespace {

constexpr bool made(int n) { return n >= 2; }

// The own checkers on the bar and in the other side's home board: the back checkers.
int backCheckers(const SideView& v) {
    int n = v.ownBar;
    for (int p = 19; p <= 24; ++p) n += v.own[p];
    return n;
}

// Borne-off checkers count along with the home board, so that bearing off does not look like a
// loss when moveEffects compares two positions.
int homeAndOff(const SideView& v) {
    int n = v.ownOff;
    for (int p = 1; p <= 6; ++p) n += v.own[p];
    return n;
}

// The lowest place of the other side's checkers: 0 for the bar, 25 when none is left.
int otherLowest(const SideView& v) {
    // The other side moves upwards in this numbering, so its lowest checker is its rearmost. The
    // value 25 makes inContact false and exposedBlots empty.
    if (v.otherBar > 0) return 0;
    for (int q = 1; q <= 24; ++q)
        if (v.other[q] > 0) return q;
    return 25;
}

// Whether the other side lands on own point p (1..24) there.
bool openFor(const SideView& v, int p) { return p >= 1 && p <= 24 && !made(v.own[p]); }

// The other side's checker on q (0: entered from the bar beforehand) reaches
// the blot on p with `steps` steps of die d, every landing point open.
bool reachesWithSteps(const SideView& v, int q, int p, int d, int steps) {
    // The distance must fit exactly, and only the points in between are tested, since p holds the
    // blot. From 4 to 13 with three steps of 3, points 7 and 10 must be open.
    if (p - q != steps * d) return false;
    for (int k = 1; k < steps; ++k)
        if (!openFor(v, q + k * d)) return false;
    return true;
}

// The other side's board checkers plus one on `entered` (0: none entered).
template <class F>
bool anySource(const SideView& v, int entered, F f) {
    // The entered checker is not in v.other, which still shows the position before the roll, so it
    // is tried separately.
    if (entered > 0 && f(entered)) return true;
    for (int q = 1; q <= 24; ++q)
        if (v.other[q] > 0 && f(q)) return true;
    return false;
}

bool rollHits(const SideView& v, int p, int a, int b) {
    if (a == b) {
        const int d = a;
        // A double gives four steps and each checker on the bar uses one. With two on the bar, 3-3
        // leaves two steps, and a checker entered on 3 reaches 6 or 9. With four or more nothing
        // is left, and only the entry itself can hit.
        int stepsLeft = 4, entered = 0;
        if (v.otherBar > 0) {
            if (!openFor(v, d)) return false;  // no entry, no move at all
            if (p == d) return true;
            stepsLeft -= std::min(v.otherBar, 4);
            entered = d;
        }
        return anySource(v, entered, [&](int q) {
            for (int k = 1; k <= stepsLeft; ++k)
                if (reachesWithSteps(v, q, p, d, k)) return true;
            return false;
        });
    }
    // Both dice go into entering, so a hit is possible only on the entry points themselves.
    if (v.otherBar >= 2) return (p == a && openFor(v, a)) || (p == b && openFor(v, b));
    if (v.otherBar == 1) {
        // Either die may enter, and the other is then free for any checker, including the one just
        // entered: with 2-5, entering on 2 and going on with the 5 hits a blot on 7.
        for (const std::pair<int, int>& order : {std::pair{a, b}, std::pair{b, a}}) {
            // plain names: clang 14 cannot capture a structured binding in a lambda
            const int enter = order.first, then = order.second;
            if (!openFor(v, enter)) continue;
            if (p == enter) return true;
            if (anySource(v, enter, [&](int q) { return p - q == then; })) return true;
        }
        return false;
    }
    return anySource(v, 0, [&](int q) {
        if (p - q == a || p - q == b) return true;
        // One open landing point is enough, as the dice may be played in either order: 6-1 from 3
        // to 10 goes over 9 or over 4.
        return p - q == a + b && (openFor(v, q + a) || openFor(v, q + b));
    });
}

std::vector<int> madePoints(const SideView& v) {
    std::vector<int> out;
    for (int p = 24; p >= 1; --p)
        if (made(v.own[p])) out.push_back(p);
    return out;
}

}  // namespace

Position positionOf(const GameState& g) {
    return Position{g.board, g.humanBar, g.computerBar, g.humanOff, g.computerOff};
}

// The move is taken as legal. A hit is found from the board, and move.hit is not read.
void playMove(Position& p, Side side, const PlayedMove& move) {
    const int sign = side == Side::Human ? 1 : -1;
    int& bar = side == Side::Human ? p.humanBar : p.computerBar;
    if (move.from == kComputerBar || move.from == kHumanBar)
        bar -= 1;
    else
        p.board[static_cast<std::size_t>(move.from)] -= sign;
    if (move.to == kOff) {
        (side == Side::Human ? p.humanOff : p.computerOff) += 1;
        // The code for bearing off is no board slot, so the function must leave before the board
        // is indexed with it.
        return;
    }
    int& to = p.board[static_cast<std::size_t>(move.to)];
    if (to == -sign) {
        to = 0;
        (side == Side::Human ? p.computerBar : p.humanBar) += 1;
    }
    to += sign;
}

SideView viewOf(const Position& pos, Side side) {
    SideView v;
    const bool human = side == Side::Human;
    for (int p = 1; p <= 24; ++p) {
        // One signed count fills both arrays, so at most one side has checkers on a point. For the
        // human the numbering turns round: board point 20 is read as own point 5.
        const int n = pos.board[static_cast<std::size_t>(boardPoint(side, p))];
        v.own[static_cast<std::size_t>(p)] = human ? std::max(n, 0) : std::max(-n, 0);
        v.other[static_cast<std::size_t>(p)] = human ? std::max(-n, 0) : std::max(n, 0);
    }
    v.ownBar = human ? pos.humanBar : pos.computerBar;
    v.otherBar = human ? pos.computerBar : pos.humanBar;
    v.ownOff = human ? pos.humanOff : pos.computerOff;
    v.otherOff = human ? pos.computerOff : pos.humanOff;
    return v;
}

int ownPips(const SideView& v) {
    int pips = 25 * v.ownBar;
    for (int p = 1; p <= 24; ++p) pips += p * v.own[p];
    return pips;
}

int otherPips(const SideView& v) {
    int pips = 25 * v.otherBar;
    // The other side travels upwards, so from q it has 25 - q pips to go, and the full 25 from the
    // bar.
    for (int q = 1; q <= 24; ++q) pips += (25 - q) * v.other[q];
    return pips;
}

bool inContact(const SideView& v) {
    int ownHighest = v.ownBar > 0 ? 25 : 0;
    // Stops at the first checker found from the top, or does not start when one is on the bar.
    // With no checker left ownHighest stays 0 and there is no contact.
    for (int p = 24; p >= 1 && ownHighest == 0; --p)
        if (v.own[p] > 0) ownHighest = p;
    return otherLowest(v) < ownHighest;
}

std::vector<int> exposedBlots(const SideView& v) {
    std::vector<int> out;
    const int lowest = otherLowest(v);
    // A blot below the other side's rearmost checker has been passed and cannot be hit. With a
    // checker on the bar lowest is 0, so every point counts.
    for (int p = 24; p > lowest; --p)
        if (v.own[p] == 1) out.push_back(p);
    return out;
}

int shotsOn(const SideView& v, const std::vector<int>& blots) {
    int shots = 0;
    // Rolls are counted in order, so 6-5 and 5-6 are two and a double is one, 36 in all. A roll
    // that hits several blots counts once.
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            if (std::any_of(blots.begin(), blots.end(), [&](int p) { return rollHits(v, p, a, b); })) ++shots;
    return shots;
}

Prime longestPrime(const SideView& v) {
    Prime best;
    int run = 0;
    for (int p = 1; p <= 24; ++p) {
        run = made(v.own[p]) ? run + 1 : 0;
        // The strict comparison keeps the lower of two equally long primes. Since p rises, it is
        // the top of the current run.
        if (run > best.length) best = Prime{run, p};
    }
    return best;
}

MoveEffects moveEffects(const Position& before, const Position& after, Side side) {
    const SideView b = viewOf(before, side), a = viewOf(after, side);
    MoveEffects e;
    const std::vector<int> madeBefore = madePoints(b), madeAfter = madePoints(a);
    // A point counts as made only if it held fewer than two checkers before; adding a third to a
    // made point is no gain. The lists keep the falling order of madePoints.
    for (int p : madeAfter)
        if (!made(b.own[p])) e.pointsMade.push_back(p);
    for (int p : madeBefore)
        if (!made(a.own[p])) e.pointsGivenUp.push_back(p);
    e.hits = std::max(0, a.otherBar - b.otherBar);
    e.blots = exposedBlots(a);
    // Both positions are measured with the same count, so shots and shotsBefore can be compared
    // directly.
    e.shots = shotsOn(a, e.blots);
    const std::vector<int> blotsBefore = exposedBlots(b);
    e.blotsBefore = static_cast<int>(blotsBefore.size());
    e.shotsBefore = shotsOn(b, blotsBefore);
    // Only a net drop counts; if the number of back checkers has risen, the result is 0 rather
    // than negative.
    e.escaped = std::max(0, backCheckers(b) - backCheckers(a));
    e.backCheckersAfter = backCheckers(a);
    e.borneOff = a.ownOff - b.ownOff;
    e.broughtHome = std::max(0, homeAndOff(a) - homeAndOff(b));
    e.primeBefore = longestPrime(b);
    e.primeAfter = longestPrime(a);
    e.pipsBefore = ownPips(b);
    e.pipsAfter = ownPips(a);
    e.otherPipsBefore = otherPips(b);
    e.otherPipsAfter = otherPips(a);
    e.contactBefore = inContact(b);
    e.contactAfter = inContact(a);
    return e;
}

}  // namespace vemo
