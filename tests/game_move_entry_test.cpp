// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/display.h"
#include "game/move_entry.h"
#include "game_harness.h"
#include "model/board.h"
#include "model/human_move.h"

namespace vemo {
namespace {

using testing::Harness;

// A point left out of the list is empty. The order of d1 and d2 matters, because the bookkeeping
// reports which of the two was used.
struct Position {
    std::vector<std::pair<int, int>> points;  // {point, count}: + human, - computer
    int humanBar = 0;
    int d1 = 0, d2 = 0;
};

// Starts from setUpNewGame so that whatever a position does not mention has its new-game value.
// The board is cleared afterwards, or opening checkers would stay on points the list leaves out.
// Pip counts are not computed here; EntryHarness::start does that.
GameState make(const Position& p) {
    GameState g;
    setUpNewGame(g);
    g.board.fill(0);
    for (auto [point, n] : p.points) g.board[point] = n;
    g.humanBar = p.humanBar;
    g.humanDie1 = p.d1;
    g.humanDie2 = p.d2;
    return g;
}

// The opening set-up with a 6-3. From point 1 the dice reach 7 and 4, both empty.
const Position kStart{{{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}}, 0, 6, 3};
// a checker on the bar; entry points 4 blocked, 2 open
const Position kOnBar{{{1, 2}, {12, 5}, {4, -2}, {2, -1}, {6, -3}}, 1, 4, 2};
// on the bar against points 4 and 2 both blocked
const Position kBarClosed{{{12, 5}, {4, -2}, {2, -3}}, 1, 4, 2};
// everything home: 20, 22 and 24
const Position kHome{{{20, 3}, {22, 2}, {24, 1}}, 0, 6, 2};
// 6-6 with every landing blocked
const Position kBlocked{{{1, 2}, {7, -2}, {13, -2}, {19, 3}}, 0, 6, 6};

using enum EntryFault;

struct FromCase {
    const char* name;
    Position position;
    const char* entry;
    EntryFault fault;  // None: taken
};

// The from field is judged before a target is known, so the answer depends on what both dice could
// do from there. On kBarClosed 4 and 2 each hold at least two computer checkers: "bar" is refused
// and the pass is taken. With 6-5 and checkers on 20 and 23, point 23 needs only a 2; both dice
// are larger, and a larger die may not be used while the checker on 20 is further back.
TEST(FromField, AcceptsOnlyWhatThePositionAndTheDiceAllow) {
    const FromCase cases[] = {
        {"a point with moves", kStart, "1", None},
        {"a point of the computer", kStart, "6", NoChecker},
        {"an empty point", kStart, "2", NoChecker},
        {"leading zero", kStart, "01", NotAPoint},
        {"upper case keyword", kStart, "END", NotAPoint},
        {"end is always taken", kStart, "end", None},
        {"text", kStart, "x", NotAPoint},
        {"point 25", kStart, "25", NotAPoint},
        {"empty", kStart, "", NotAPoint},
        {"pass while moves exist", kStart, "0", MovePossible},
        {"bar without a checker there", kStart, "bar", NothingOnBar},
        {"bar with an open entry", kOnBar, "bar", None},
        {"a point while on the bar", kOnBar, "1", BarFirst},
        {"pass while an entry is open", kOnBar, "0", MovePossible},
        {"pass against blocked entries", kBarClosed, "0", None},
        {"bar against blocked entries", kBarClosed, "bar", PointBlocked},
        {"pass when every landing is blocked", kBlocked, "0", None},
        {"a point whose landings are blocked", kBlocked, "1", PointBlocked},
        {"home: exact bear-off with the 6", {{{19, 1}, {24, 1}}, 0, 6, 1}, "19", None},
        {"home: rearmost point with a larger die", kHome, "20", None},
        {"home: a higher point with checkers below", {{{20, 1}, {23, 1}}, 0, 6, 5}, "23", CheckerBehind},
        {"home: pass with an exact bear-off", kHome, "0", MovePossible},
        {"not all home: no bearing off", {{{18, 1}, {24, 1}}, 0, 6, 5}, "24", CheckersOutside},
    };
    for (const auto& c : cases) {
        GameState g = make(c.position);
        EXPECT_EQ(fromFieldFault(g, c.entry), c.fault) << c.name << ": '" << c.entry << "'";
        // The yes/no form has to agree with the fault: accepted exactly when the fault is None.
        EXPECT_EQ(fromFieldAccepted(g, c.entry), c.fault == None) << c.name << ": '" << c.entry << "'";
    }
}

// A from of 0 is the bar, so a die's number is also the point it enters on.
struct ToCase {
    const char* name;
    Position position;
    int from;
    const char* entry;
    EntryFault fault;  // None: taken
};

TEST(ToField, AcceptsADieOrABearOffThatIsAllowed) {
    const ToCase cases[] = {
        {"with the first die", kStart, 1, "7", None},
        {"with the second die", kStart, 1, "4", None},
        {"the sum of both dice", kStart, 1, "10", NoDieFits},
        {"onto an empty point", kStart, 12, "18", None},
        {"onto two computer checkers", kBlocked, 1, "7", PointBlocked},
        {"backwards", kStart, 12, "9", WrongWay},
        {"the same point (cancel)", kStart, 12, "12", None},
        {"leading zero", kStart, 1, "07", NotAPoint},
        {"bar entry on the open point", kOnBar, 0, "2", None},
        {"bar entry on the blocked point", kOnBar, 0, "4", PointBlocked},
        {"from 24 only ab", {{{24, 1}, {23, 1}}, 0, 1, 1}, 24, "ab", None},
        {"from 24 no point", {{{24, 1}, {20, 1}}, 0, 1, 1}, 24, "24", None},  // same point
        {"from 24 onto a point", {{{24, 1}, {20, 1}}, 0, 1, 1}, 24, "23", OnlyBearOff},
        {"bear off from an outer point", kStart, 12, "ab", NotInHome},
        {"bear off from the bar", kOnBar, 0, "ab", NotInHome},
        {"exact bear-off", kHome, 22, "ab", CheckerBehind},  // 22 needs a 3; a checker on 20 is behind
        {"exact bear-off with the 2", {{{23, 2}}, 0, 6, 2}, 23, "ab", None},
        {"larger dice than needed, nothing behind", kHome, 20, "ab", None},
        {"both dice too small", {{{19, 2}}, 0, 2, 3}, 19, "ab", NoDieFits},
        {"one die larger, checkers behind", {{{20, 1}, {21, 1}}, 0, 6, 1}, 21, "ab", CheckerBehind},
        {"one die larger, nothing behind", {{{21, 2}}, 0, 6, 1}, 21, "ab", None},
        {"bear off with one checker left outside", {{{18, 1}, {21, 2}}, 0, 6, 4}, 21, "ab", CheckersOutside},
    };
    for (const auto& c : cases) {
        GameState g = make(c.position);
        EXPECT_EQ(toFieldFault(g, c.entry, c.from), c.fault) << c.name << ": " << c.from << " -> '" << c.entry << "'";
        EXPECT_EQ(toFieldAccepted(g, c.entry, c.from), c.fault == None)
            << c.name << ": " << c.from << " -> '" << c.entry << "'";
    }
}

TEST(DiceBookkeeping, TheUsedDieGivesWayToTheOther) {
    struct Case {
        int movesInTurn, moveNumber, from, to, d1, d2;
        UsedDie used;
        int left1, left2, moveToAfter;
    } cases[] = {
        {2, 1, 1, 7, 6, 3, UsedDie::First, 3, 3, 7},      // the first die
        {2, 1, 1, 4, 6, 3, UsedDie::Second, 6, 6, 4},     // the second die
        {2, 1, 26, 3, 3, 5, UsedDie::First, 5, 5, 3},     // from the bar (counted as 0)
        {2, 1, 22, 30, 3, 5, UsedDie::First, 5, 5, 25},   // bear-off needing 3 with the first die
        {2, 1, 22, 30, 6, 3, UsedDie::Second, 6, 6, 25},  // 3 is the second die
        {2, 1, 22, 30, 6, 5, UsedDie::First, 5, 5, 25},   // neither fits: the larger die (first)
        {2, 1, 22, 30, 4, 6, UsedDie::Second, 4, 4, 25},  // neither fits: the larger die (second)
        {2, 2, 1, 7, 6, 3, UsedDie::None, 6, 3, 7},       // second partial move: nothing changes
        {4, 3, 1, 4, 3, 3, UsedDie::Second, 3, 3, 4},     // third of a double
        {4, 2, 1, 4, 3, 3, UsedDie::None, 3, 3, 4},
    };
    for (const auto& c : cases) {
        GameState g;
        g.movesInTurn = c.movesInTurn;
        g.moveNumber = c.moveNumber;
        g.moveFrom = c.from;
        g.moveTo = c.to;
        g.humanDie1 = c.d1;
        g.humanDie2 = c.d2;
        EXPECT_EQ(humanDiceBookkeeping(g), c.used) << c.from << "->" << c.to;
        EXPECT_EQ(g.humanDie1, c.left1) << c.from << "->" << c.to;
        EXPECT_EQ(g.humanDie2, c.left2) << c.from << "->" << c.to;
        EXPECT_EQ(g.moveTo, c.moveToAfter);
    }
}

// The partial move on the screen, run through the whole flow from the
// human's turn set-up with the dice given.
struct EntryHarness : Harness {
    // Assigns into the harness's own g, the state its flow works on. The whole state is replaced,
    // so a test that wants other settings, such as the cube owner, must make them after start().
    void start(const Position& p) {
        g = make(p);
        g.humanBar = p.humanBar;
        computePipCounts(g);
    }
};

TEST(HumanEntry, TheWrongEntryProcedureRunsInOrder) {
    EntryHarness h;
    h.start(kStart);
    // Point 13 holds computer checkers, so it is refused. No key is queued, so the run stops while
    // the message and the refused entry are still on the screen.
    h.lines({"13"});
    h.flow.runFrom(FlowState::HumanTurnSetUp);  // ends in the wait after the message
    EXPECT_EQ(h.text(3, 1, 17), "Falsche Eingabe !");
    EXPECT_EQ(h.fg(3, 1), 14);
    EXPECT_EQ(h.text(23, 12, 20), "von : 13 ");
    EXPECT_EQ(h.sound.played, std::vector<std::string>{"tone 220 15"});

    EntryHarness k;
    k.start(kStart);
    // The key ends the wait, and only then is the from field asked again. The message must be
    // blanked over all its 17 cells.
    k.lines({"13"}).keys({"x"}).lines({"1"});
    k.flow.runFrom(FlowState::HumanTurnSetUp);  // ends at the to field
    EXPECT_EQ(k.text(3, 1, 17), std::string(17, ' '));
    EXPECT_EQ(k.text(23, 12, 20), "von : 1  ");
    EXPECT_EQ(k.fg(23, 18), 15);
    EXPECT_EQ(k.fg(23, 12), 10);
    EXPECT_EQ(k.text(24, 12, 17), "nach: ");
    EXPECT_EQ(k.g.fromEntry, "1");
}

TEST(HumanEntry, ALongerEntryIsCutToItsFirstCharacters) {
    EntryHarness h;
    h.start(kOnBar);
    h.lines({"barrier", "2"});
    h.flow.runFrom(FlowState::HumanTurnSetUp);  // ends at the second partial move
    EXPECT_EQ(h.g.gameRecord[3], "          bar x  2");
    EXPECT_EQ(h.g.fromEntry, "bar");

    EntryHarness k;
    k.start(kHome);
    // The to field keeps two characters. Point 20 needs a 5; the 2 is too small, but no checker is
    // further back, so the 6 bears it off.
    k.lines({"20", "abc"});
    k.flow.runFrom(FlowState::HumanTurnSetUp);
    EXPECT_EQ(k.g.gameRecord[3], "           20 - ab");
    EXPECT_EQ(k.g.humanOff, 1);
}

// A tap or click on the board: the same screen, record and sounds as the
// typed entry, the refusal of a wrong one included.
TEST(HumanEntry, AClickOnTheBoardIsThePointTypedAndConfirmed) {
    struct Click {
        int row, col;
    };
    constexpr const char* kKey = "";  // the key after a refusal: a blank, or a tap anywhere
    const struct {
        const char* name;
        Position position;
        std::vector<std::string> typed;
        std::vector<std::vector<Click>> clicked;  // the clicks for each typed entry
    } cases[] = {
        {"checker then label", kStart, {"1", "7"}, {{{5, 39}}, {{4, 16}}}},
        {"bar then a point", kOnBar, {"bar", "2"}, {{{21, 20}}, {{4, 36}}}},
        {"bear off at the edge", kHome, {"20", "ab"}, {{{15, 27}}, {{15, 40}}}},
        {"a middle row does nothing", kStart, {"12", "15"}, {{{13, 2}, {5, 1}}, {{17, 7}}}},
        {"Vemo's point is refused", kStart, {"13", kKey, "1", "4"}, {{{21, 2}}, {{13, 20}}, {{9, 39}}, {{4, 30}}}},
        {"the bar is refused at the to field",
         kStart,
         {"1", "bar", kKey, "7"},
         {{{6, 38}}, {{8, 20}}, {{1, 1}}, {{5, 17}}}},
    };
    for (const auto& c : cases) {
        EntryHarness typed, tapped;
        typed.start(c.position);
        tapped.start(c.position);
        for (std::size_t i = 0; i < c.typed.size(); ++i) {
            const bool key = c.typed[i] == kKey;
            if (key)
                typed.console.press(" ");
            else
                typed.console.type(c.typed[i]);
            if (!key) tapped.console.press("1");  // what was typed gives way to the click
            for (const Click& k : c.clicked[i]) tapped.console.press(key::click(k.row, k.col));
        }
        typed.flow.runFrom(FlowState::HumanTurnSetUp);
        tapped.flow.runFrom(FlowState::HumanTurnSetUp);
        for (int r = 1; r <= kScreenRows; ++r) EXPECT_EQ(tapped.row(r), typed.row(r)) << c.name << " row " << r;
        EXPECT_EQ(tapped.g.gameRecord, typed.g.gameRecord) << c.name;
        EXPECT_EQ(tapped.g.board, typed.g.board) << c.name;
        EXPECT_EQ(tapped.sound.played, typed.sound.played) << c.name;
        EXPECT_EQ(tapped.console.keysLeft(), 0u) << c.name;
    }
}

TEST(HumanEntry, TheSamePointTwiceCancelsWithoutAMessage) {
    EntryHarness h;
    h.start(kStart);
    // Naming the start point as the target gives up the choice, not the turn: the record counter
    // stays at its initial 2 and the board is unchanged.
    h.lines({"12", "12"});
    h.flow.runFrom(FlowState::HumanTurnSetUp);
    EXPECT_EQ(h.text(23, 12, 20), "von :    ");  // asked again, fields blanked
    EXPECT_EQ(h.text(24, 18, 20), "   ");
    EXPECT_EQ(h.g.recordLineNo, 2);
    EXPECT_EQ(h.g.board[12], 5);
    EXPECT_TRUE(h.sound.played.empty());
}

TEST(HumanEntry, AHitIsRecordedDrawnAndClickedBeforeTheMove) {
    EntryHarness h;
    h.start({{{1, 2}, {5, -1}, {6, -4}, {24, -2}}, 0, 4, 2});
    h.lines({"1", "5"});
    h.flow.runFrom(FlowState::HumanTurnSetUp);  // ends at the second partial move
    EXPECT_EQ(h.g.gameRecord[3], "            1 x  5");
    EXPECT_EQ(h.g.computerBar, 1);
    EXPECT_EQ(h.g.computerWasHit, 1);
    EXPECT_EQ(h.g.board[5], 1);
    EXPECT_EQ(h.g.board[1], 1);
    EXPECT_EQ(h.screen().cell(5, 20).ch, U'O');  // the computer's bar
    EXPECT_EQ(h.fg(5, 20), 12);
    // checkerCell takes no side, so the human's checker stands in the very cell the hit one had,
    // and only the colour tells them apart.
    CheckerCell cell = checkerCell(5, 1);
    EXPECT_EQ(h.fg(cell.row, cell.col), 10);  // the human's checker now
    // Point 1 had two checkers; the one lifted is the second, so its cell must be blank.
    CheckerCell second = checkerCell(1, 2);
    EXPECT_EQ(h.screen().cell(second.row, second.col).ch, U' ');
    EXPECT_EQ(h.sound.played, (std::vector<std::string>{"O1EL64", "O2EL64"}));
    // the 4 was used: its row is cleared and both dice hold the 2
    EXPECT_EQ(h.text(23, 1, 10), std::string(10, ' '));
    EXPECT_EQ(h.text(24, 1, 10), "Würfelt: 2");
    EXPECT_EQ(h.g.humanDie1, 2);
    EXPECT_EQ(h.g.humanDie2, 2);
    EXPECT_EQ(h.g.moveNumber, 2);
    EXPECT_EQ(h.text(23, 12, 16), "von :");
}

TEST(HumanEntry, BarEntryAndPassEndTheTurn) {
    EntryHarness h;
    h.start(kOnBar);
    h.g.cubeOwner = CubeOwner::Human;  // the computer may not double: its turn goes straight to the roll
    h.g.manualDice = true;
    h.lines({"5"}).keys({" "});  // a point while on the bar
    h.lines({"bar", "2"});
    h.lines({"0"});  // the 4 is left and point 1 can move with it
    h.keys({" "});
    h.lines({"1", "5"});
    h.flow.runFrom(FlowState::HumanTurnSetUp);  // ends at the computer's first typed die
    EXPECT_EQ(h.g.gameRecord[3], "          bar x  2");
    EXPECT_EQ(h.g.gameRecord[4], "            1 -  5");
    EXPECT_EQ(h.g.humanBar, 0);
    EXPECT_EQ(h.g.computerBar, 1);
    EXPECT_EQ(h.g.humanDie1, 0);
    EXPECT_EQ(h.text(23, 1, 10), std::string(10, ' '));
    EXPECT_EQ(h.text(24, 1, 10), std::string(10, ' '));
    EXPECT_EQ(h.text(2, 1, 9), "Würfel 1:");
    EXPECT_EQ(h.g.humanPips, 375 - (1 + 2 + 5 + 12 * 5));  // the position holds 8 human checkers
}

}  // namespace
}  // namespace vemo
