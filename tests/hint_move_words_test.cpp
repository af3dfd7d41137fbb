// SPDX-License-Identifier: GPL-3.0-or-later
// What a turn does: a table of turns with the effects expected and their
// words in both languages, and the shot count against a slow count that
// plays out every roll of the other side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/texts.h"
#include "model/move_effects.h"
#include "platform/cell_screen.h"
#include "platform/random.h"
#include "session/help_line.h"
#include "session/move_words.h"

namespace vemo {
namespace {

// Whether the other side, with dice still to play, can land on one of the
// side's blots: every order of the dice, every checker, entries first.
bool canHit(const SideView& v, std::array<int, 25> other, int bar, std::vector<int> dice) {
    // With the dice used up and no blot reached, this order has failed.
    if (dice.empty()) return false;
    const int d = dice.back();
    dice.pop_back();
    // Tells whether a checker may stop on the point, blots included; two or more of the side's
    // checkers block it. Past 24 would be bearing off, which cannot hit, so it counts as no
    // landing.
    const auto landOn = [&](int to) {
        if (to > 24 || v.own[to] >= 2) return false;
        return true;
    };
    // No other checker may move while one is on the bar, so a blocked entry ends this order. The
    // order with the dice swapped tries the other die first.
    if (bar > 0) {
        if (!landOn(d)) return false;
        if (v.own[d] == 1) return true;
        // The entered checker joins the local copy of the board and can move on with the next die.
        // With 6-1 played as 1 then 6, it stands on 1 and can hit a blot on 7.
        other[d] += 1;
        return canHit(v, other, bar - 1, dice);
    }
    for (int q = 1; q <= 24; ++q) {
        // Both sides share one numbering, in which the other side moves upwards, so a checker on q
        // lands on q + d.
        if (other[q] == 0 || !landOn(q + d)) continue;
        if (v.own[q + d] == 1) return true;
        // Each checker is tried from the same position, so its move goes into a fresh copy rather
        // than into other.
        std::array<int, 25> next = other;
        next[q] -= 1;
        next[q + d] += 1;
        if (canHit(v, next, 0, dice)) return true;
    }
    // Reached when no checker can play this die or no line of play hits. A die left unplayed here
    // is tried first in the other order.
    return false;
}

// Counts hitting rolls out of 36, so 2-1 and 1-2 are two rolls and a double is one.
int slowShots(const SideView& v) {
    int shots = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            // A double is one die played four times. Other rolls need both orders, since a point
            // may be blocked for one die and open for the other.
            const std::vector<std::vector<int>> orders =
                a == b ? std::vector<std::vector<int>>{{a, a, a, a}} : std::vector<std::vector<int>>{{a, b}, {b, a}};
            bool hit = false;
            for (const std::vector<int>& order : orders) hit = hit || canHit(v, v.other, v.otherBar, order);
            shots += hit ? 1 : 0;
        }
    return shots;
}

// 15 checkers of each side at random, the other side now and then on the bar.
SideView randomView(SeededRandom& random) {
    SideView v;
    // The cast cuts off the fraction, giving 0 to n - 1 as long as next() stays below 1; the
    // points drawn from it then stay within 1 to 24.
    const auto below = [&](int n) { return static_cast<int>(random.next() * n); };
    for (int k = 0; k < 15; ++k) {
        const int p = 1 + below(24);
        if (v.other[p] == 0) v.own[p] += 1;
    }
    for (int k = 0; k < 15; ++k) {
        const int q = 1 + below(24);
        // A point never holds both sides. On a clash about one checker in four goes to the bar and
        // the rest are not placed, so the other side can end up with fewer than 15.
        if (v.own[q] == 0)
            v.other[q] += 1;
        else if (below(4) == 0)
            v.otherBar += 1;
    }
    return v;
}

TEST(MoveEffects, TheShotCountIsTheSlowCountOverTheRolls) {
    SeededRandom random(7);
    int withShots = 0, fromTheBar = 0;
    for (int k = 0; k < 3000; ++k) {
        const SideView v = randomView(random);
        // The fast count is given its list of blots; the slow one takes any point with a single
        // checker and finds out by play whether it can be reached.
        const int shots = shotsOn(v, exposedBlots(v));
        ASSERT_EQ(shots, slowShots(v)) << k;
        withShots += shots > 0 ? 1 : 0;
        fromTheBar += shots > 0 && v.otherBar > 0 ? 1 : 0;
    }
    // These floors keep the comparison from passing on positions with nothing to hit, or with hits
    // but no checker on the bar.
    EXPECT_GT(withShots, 1000);
    EXPECT_GT(fromTheBar, 100);
}

// Board counts: positive the human's, negative Vemo's.
Position position(std::initializer_list<std::pair<int, int>> points, int humanBar = 0, int computerBar = 0,
                  int humanOff = 0, int computerOff = 0) {
    Position p;
    // Counts are assigned, not added, so a point listed twice keeps its last count.
    for (const auto& [point, n] : points) p.board[static_cast<std::size_t>(point)] = n;
    p.humanBar = humanBar;
    p.computerBar = computerBar;
    p.humanOff = humanOff;
    p.computerOff = computerOff;
    return p;
}

// The position is taken by value, so the caller's stays as it was before the turn. The moves go in
// order because one may start where the last ended, as in 24/18 18/13.
Position played(Position p, Side side, const std::vector<PlayedMove>& moves) {
    for (const PlayedMove& m : moves) playMove(p, side, m);
    return p;
}

// The human's checkers move up the board and Vemo's move down.
const Position kStart = position({{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}});

TEST(MoveEffects, ATableOfTurnsWithTheirEffectsAndWords) {
    const struct Case {
        const char* name;
        Side side;
        Position before;
        std::vector<PlayedMove> moves;
        // Points are in the mover's own numbering: the human's board point 20 is 25 - 20 = 5. The
        // lists are compared in order, highest point first.
        std::vector<int> made, givenUp, blots;
        int hits, escaped, off;
        const char* german;
        const char* english;
    } cases[] = {
        {"Vemo's 3-1 makes its 5-point",
         Side::Computer,
         kStart,
         {{8, 5}, {6, 5}},
         {5},
         {},
         {},
         0,
         0,
         0,
         "macht den 5er-Punkt und lässt keinen Einzelstein",
         "makes the 5-point and leaves no blot"},
        {"the human's 3-1: its 5-point is the board's 20",
         Side::Human,
         kStart,
         {{17, 20}, {19, 20}},
         {5},
         {},
         {},
         0,
         0,
         0,
         "macht den 5er-Punkt (20) und lässt keinen Einzelstein",
         "makes the 5-point (20) and leaves no blot"},
        {"a hit on the bar point, a blot left there",
         Side::Computer,
         position({{1, 2}, {7, 1}, {12, 4}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}}),
         {{13, 7}},
         {},
         {},
         {7},
         1,
         0,
         0,
         "schlägt einen Stein und lässt einen Einzelstein, 16 Würfe treffen",
         "hits a checker and leaves a blot, 16 rolls hit"},
        {"6-5 runs a back checker, the other stays alone",
         Side::Computer,
         kStart,
         {{24, 18}, {18, 13}},
         {},
         {24},
         {24},
         0,
         1,
         0,
         "bringt einen hinteren Stein heraus, gibt den 24er-Punkt auf und lässt einen Einzelstein, 22 Würfe treffen",
         "escapes a back checker, gives up the 24-point and leaves a blot, 22 rolls hit"},
        {"1-2 splits the back checkers",
         Side::Computer,
         kStart,
         {{24, 23}, {13, 11}},
         {},
         {24},
         {24, 23, 11},
         0,
         0,
         0,
         "teilt die hinteren Steine und lässt drei Einzelsteine, 34 Würfe treffen",
         "splits the back checkers and leaves three blots, 34 rolls hit"},
        {"an anchor on the human's 5-point",
         Side::Computer,
         position({{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -1}, {22, -1}, {13, -5}, {8, -3}, {6, -5}}),
         {{24, 20}, {22, 20}},
         {20},
         {},
         {},
         0,
         0,
         0,
         "ankert auf dem 20er-Punkt und lässt keinen Einzelstein",
         "anchors on the 20-point and leaves no blot"},
        {"a five-point prime, with no back checker left: brought home",
         Side::Computer,
         position(
             {{1, 2}, {12, 5}, {17, 3}, {19, 5}, {13, -3}, {8, -3}, {7, -2}, {6, -3}, {5, -2}, {4, -1}, {9, -1}}),
         {{9, 4}},
         {4},
         {},
         {},
         0,
         0,
         0,
         "macht den 4er-Punkt, baut eine Blockade aus 5 Punkten, bringt einen Stein ins Heimfeld und "
         "lässt keinen Einzelstein",
         "makes the 4-point, builds a 5-point prime, brings a checker home and leaves no blot"},
        {"bearing off in the race",
         Side::Computer,
         position({{20, 5}, {22, 5}, {1, -3}, {2, -2}, {3, -2}}, 0, 0, 5, 8),
         {{2, 30}, {1, 30}},
         {},
         {2},
         {},
         0,
         0,
         2,
         "trägt zwei Steine ab und steht im Rennen 10 zu 40 Augen",
         "bears off two checkers and stands 10 to 40 pips in the race"},
    };
    const Texts& en = *Texts::forLanguage("en");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Position after = played(c.before, c.side, c.moves);
        // Only the two positions and the side go in, not the moves, so the effects must follow
        // from the difference between the boards.
        const MoveEffects e = moveEffects(c.before, after, c.side);
        EXPECT_EQ(e.pointsMade, c.made);
        EXPECT_EQ(e.pointsGivenUp, c.givenUp);
        EXPECT_EQ(e.blots, c.blots);
        // After the 6-5 run the lone checker on 24 is hit by 22 rolls: 11 with a 5, four with 4-1
        // or 3-2, four from 17 with 6-1 or 4-3, and 3-3, 4-4 and 6-6 from 12.
        EXPECT_EQ(e.shots, slowShots(viewOf(after, c.side)));
        EXPECT_EQ(e.hits, c.hits);
        EXPECT_EQ(e.escaped, c.escaped);
        EXPECT_EQ(e.borneOff, c.off);
        EXPECT_EQ(phraseList(Texts::german(), effectPhrases(Texts::german(), e, c.side)), c.german);
        EXPECT_EQ(phraseList(en, effectPhrases(en, e, c.side)), c.english);
    }
}

// Eight equal ways of a double, each four moves: every one is shown, over
// as many lines as they take, none longer than the help line.
TEST(AdviceWords, EveryEqualWayIsShown) {
    Hint hint;
    hint.before =
        position({{1, 2}, {4, 2}, {10, 2}, {12, 3}, {16, 2}, {17, 2}, {19, 2}, {24, -2}, {13, -5}, {8, -3}, {6, -5}});
    const std::vector<std::vector<PlayedMove>> ways = {
        {{16, 22}, {16, 22}, {4, 10}, {10, 16}}, {{16, 22}, {16, 22}, {4, 10}, {4, 10}},
        {{12, 18}, {12, 18}, {4, 10}, {16, 22}}, {{10, 16}, {16, 22}, {16, 22}, {1, 7}},
        {{17, 23}, {17, 23}, {4, 10}, {10, 16}}, {{12, 18}, {18, 24}, {4, 10}, {16, 22}},
        {{1, 7}, {1, 7}, {4, 10}, {4, 10}},      {{19, 24}, {16, 22}, {16, 22}, {12, 18}},
    };
    for (const auto& moves : ways)
        hint.lines.push_back(HintLine{moves, false, std::nullopt, played(hint.before, Side::Human, moves)});
    for (const Texts* t : {&Texts::german(), Texts::forLanguage("en")}) {
        SCOPED_TRACE(t->code());
        const std::vector<std::string> lines = adviceLines(*t, hint, 80);
        std::string shown;
        ASSERT_GE(lines.size(), 3u);  // the advice, then the equal ways over two lines at least
        const bool de = t->code() == "de";
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // Characters are counted rather than bytes, since an umlaut takes more than one byte
            // in UTF-8.
            EXPECT_LE(charCount(lines[k]), 80u) << lines[k];
            // Joined with spaces, so that the searches below work across line ends.
            shown += lines[k] + " ";
            // a line of equal ways ends between two of them
            if (k >= 2) {
                // Searching backwards from position 0 can only match at the very start, so this
                // tests a prefix.
                EXPECT_EQ(lines[k].rfind(de ? "oder " : "or ", 0), 0u) << lines[k];
            }
        }
        EXPECT_EQ(lines[1].rfind(de ? "Ebenso gut: " : "Just as good: ", 0), 0u) << lines[1];
        EXPECT_EQ(shown.rfind(t->code() == "de" ? "Vemo würde 16/22(2) 4/10 10/16 ziehen: "
                                                : "Vemo would play 16/22(2) 4/10 10/16: ",
                              0),
                  0u)
            << shown;
        // Starts at 1 because way 0 is the advice itself. The space before and the space or full
        // stop after keep a way from matching inside a longer one.
        for (std::size_t k = 1; k < ways.size(); ++k)
            EXPECT_NE(shown.find(" " + turnNotation(ways[k]) + (k + 1 == ways.size() ? "." : " ")), std::string::npos)
                << turnNotation(ways[k]) << " in " << shown;
    }
}

}  // namespace
}  // namespace vemo
