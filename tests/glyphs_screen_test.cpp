// SPDX-License-Identifier: GPL-3.0-or-later
// Vemo's checkers as "X" (--glyphs, NO_COLOR): the new-game screen differs
// from the usual one in exactly the computer's checker cells, checkers that
// move, are hit or enter are drawn the same way, and without the setting
// every checker stays an "O". The setting is the session's: two sessions side
// by side keep theirs.
#include <gtest/gtest.h>

#include "game/display.h"
#include "game_harness.h"
#include "model/board.h"

namespace vemo {
namespace {

using testing::Harness;

CellScreen newGameScreen(CheckerGlyphs glyphs) {
    GameState g;
    setUpNewGame(g);
    CellScreen s;
    s.setBackground(colour::kBlue);
    s.clear();
    drawNewGameScreen(s, Texts::german(), g, glyphs);
    return s;
}

SessionOptions withGlyphs(CheckerGlyphs glyphs) {
    return {.seed = 1, .texts = &Texts::german(), .glyphs = glyphs, .helpLine = false};
}

TEST(Glyphs, OnlyTheComputersCheckerCellsChange) {
    const CellScreen usual = newGameScreen(CheckerGlyphs::AllO);
    const CellScreen marked = newGameScreen(CheckerGlyphs::ComputerX);

    GameState g;
    setUpNewGame(g);
    int computerCells = 0;
    for (int r = 1; r <= kScreenRows; ++r) {
        for (int c = 1; c <= kScreenCols; ++c) {
            const Cell& before = usual.cell(r, c);
            const Cell& after = marked.cell(r, c);
            EXPECT_EQ(after.fg, before.fg) << r << "," << c;
            EXPECT_EQ(after.bg, before.bg) << r << "," << c;
            if (before.ch == U'O' && before.fg == colour::kLightRed) {
                EXPECT_EQ(after.ch, U'X') << r << "," << c;
                ++computerCells;
            } else {
                EXPECT_EQ(after.ch, before.ch) << r << "," << c;
            }
        }
    }
    EXPECT_EQ(computerCells, 15);
}

TEST(Glyphs, AHumanHitSendsAnXToTheComputersBar) {
    Harness h(withGlyphs(CheckerGlyphs::ComputerX));
    h.position({{5, -1}, {6, -14}, {1, 15}});
    h.g.cubeOwner = CubeOwner::Computer;  // no cube question
    h.g.manualDice = true;
    h.keys({" "}).lines({"4", "3", "1", "5"});
    h.flow.runFrom(FlowState::HumanTurnStart);  // ends at the second partial move
    ASSERT_EQ(h.g.computerBar, 1);
    const CheckerCell bar = checkerCell(kComputerBar, 1), point = checkerCell(5, 1);
    EXPECT_EQ(h.screen().cell(bar.row, bar.col).ch, U'X');
    EXPECT_EQ(h.fg(bar.row, bar.col), colour::kLightRed);
    EXPECT_EQ(h.screen().cell(point.row, point.col).ch, U'O');  // the human's hitter
    EXPECT_EQ(h.fg(point.row, point.col), colour::kLightGreen);
}

TEST(Glyphs, TheComputerEnteringAndHittingIsDrawnAsX) {
    // Both sessions exist at once: the one with X leaves the other's O alone.
    Harness plain(withGlyphs(CheckerGlyphs::AllO)), marked(withGlyphs(CheckerGlyphs::ComputerX));
    for (Harness* h : {&marked, &plain}) {
        h->computerLastCheckerOnTheBar();
        h->lines({"5", "3"});
        h->flow.runFrom(FlowState::ComputerTurnStart);  // ends in the wait after the entry
    }
    for (Harness* h : {&plain, &marked}) {
        const CheckerCell point = checkerCell(20, 1), humanBar = checkerCell(kHumanBar, 1);
        EXPECT_EQ(h->screen().cell(point.row, point.col).ch, h == &marked ? U'X' : U'O');
        EXPECT_EQ(h->screen().cell(humanBar.row, humanBar.col).ch, U'O');
    }
}

// The whole game from the title screen: the new game's board in the session's glyphs.
TEST(Glyphs, TheNewGameBoardOfASessionShowsItsGlyphs) {
    for (CheckerGlyphs glyphs : {CheckerGlyphs::AllO, CheckerGlyphs::ComputerX}) {
        Harness h(withGlyphs(glyphs));
        h.keys({" "});  // the title; the game ends in the wait for the new game's key
        h.flow.run();
        const CellScreen expected = newGameScreen(glyphs);
        for (int r = 5; r <= 21; ++r) EXPECT_EQ(h.row(r), expected.text(r)) << r;
    }
}

}  // namespace
}  // namespace vemo
