// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "game/display.h"
#include "model/board.h"

namespace vemo {
namespace {

// The new-game screen as it must look: characters, and the colour of every
// non-blank cell by a letter (r 12, g 10, y 14, w 15, l 7).
const char* const kNewGameText[25] = {
    "                    Vemo    167 D:    0 ", "                     Dopp.:   1 Ab Pkt: ",
    "                                 0    0 ", "12 11 10  9  8  7 BAR  6  5  4  3  2  1 ",
    " O           O         O              O ", " O           O         O              O ",
    " O           O         O                ", " O                     O                ",
    " O                     O                ", "                                        ",
    "                                        ", "                                        ",
    "                                        ", "                                        ",
    "                                        ", "                                        ",
    " O                     O                ", " O                     O                ",
    " O           O         O                ", " O           O         O              O ",
    " O           O         O              O ", "13 14 15 16 17 18 BAR 19 20 21 22 23 24 ",
    "                     Dopp.:   1 Ab Pkt: ", "                    Spieler 167  0    0 ",
    "                                        ",
};
// Goes row for row with kNewGameText. A letter over a blank cell is ignored, which is why the
// label rows can be one run of l, but a character with no letter over it fails the test. A row
// shorter than 40 counts as blank from its end on, so an empty string means that nothing may be
// drawn there.
const char* const kNewGameColours[25] = {
    "                    rrrr    rrr gg    w ",
    "                     rrrrrr   y rr rrrr ",
    "                                 r    r ",
    "lllllllllllllllllllllllllllllllllllllll ",
    " g           r         r              g ",
    " g           r         r              g ",
    " g           r         r                ",
    " g                     r                ",
    " g                     r                ",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    " r                     g                ",
    " r                     g                ",
    " r           g         g                ",
    " r           g         g              r ",
    " r           g         g              r ",
    "lllllllllllllllllllllllllllllllllllllll ",
    "                     gggggg   y gg gggg ",
    "                    ggggggg ggg  g    g ",
    "",
};

int colourOf(char letter) {
    switch (letter) {
    case 'r': return 12;
    case 'g': return 10;
    case 'y': return 14;
    case 'w': return 15;
    case 'l': return 7;
    }
    // A letter outside the five matches none of the colour codes above, so a slip in the table
    // shows up as a failed comparison.
    return -1;
}

TEST(BoardScreen, NewGameScreenMatchesTheLayoutCellByCell) {
    CellScreen s;
    // The background is set before the clear, and all 1000 cells, drawn or blank, must still have
    // it after the drawing.
    s.setBackground(1);
    s.clear();
    GameState g;
    setUpNewGame(g);
    drawNewGameScreen(s, Texts::german(), g, CheckerGlyphs::AllO);
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(s.text(r), kNewGameText[r - 1]) << "row " << r;
        std::string colours = kNewGameColours[r - 1];
        for (int c = 1; c <= 40; ++c) {
            EXPECT_EQ(s.cell(r, c).bg, 1) << r << "," << c;
            // Screen columns count from 1 and string positions from 0, hence the shift; past the
            // end of a short row the letter is a blank.
            char letter = c <= static_cast<int>(colours.size()) ? colours[c - 1] : ' ';
            bool blank = s.cell(r, c).ch == U' ';
            if (letter != ' ' && !blank) {
                EXPECT_EQ(s.cell(r, c).fg, colourOf(letter)) << "row " << r << " col " << c;
            }
            if (letter == ' ' && !blank) ADD_FAILURE() << "row " << r << " col " << c;
        }
    }
}

// A column holds eight checkers, and the ninth starts a new one to the left. In the upper half
// they grow down from row 5, in the lower half up from row 21. Checker 15 of slot 7 is thus the
// seventh in its second column: row 5 + 6 = 11, column 17 - 1 = 16. For slot 26 it is row 21 - 6 =
// 15, column 20 - 1 = 19.
TEST(BoardScreen, CheckerCellsFollowTheLabelColumns) {
    struct Case {
        int slot, n, row, col;
    } cases[] = {
        {1, 1, 5, 39},   {12, 9, 5, 1},  {24, 2, 20, 39}, {26, 1, 21, 20}, {25, 1, 5, 20},   {6, 8, 12, 24},
        {7, 15, 11, 16}, {13, 1, 21, 2}, {18, 9, 21, 16}, {19, 8, 14, 24}, {26, 15, 15, 19},
    };
    for (const auto& c : cases) {
        CheckerCell cell = checkerCell(c.slot, c.n);
        EXPECT_EQ(cell.row, c.row) << c.slot << "/" << c.n;
        EXPECT_EQ(cell.col, c.col) << c.slot << "/" << c.n;
    }
}

TEST(BoardScreen, EveryCheckerCellAndLabelIsTheCellOfItsPoint) {
    // every checker of every slot, where the board shows it
    for (int s = 1; s <= 26; ++s)
        for (int n = 1; n <= 15; ++n) {
            const CheckerCell c = checkerCell(s, n);
            // The cells of both bars give the human's bar, so the computer's slot is the one
            // exception to getting back the slot that was put in.
            EXPECT_EQ(pointAtCell(c.row, c.col), s == kComputerBar ? kHumanBar : s) << s << "/" << n;
        }
    // the digits of the labels, the columns between the points, the edges
    const struct {
        int row, col;
        Point point;
    } cases[] = {
        {4, 1, 12},
        {4, 2, 12},
        {4, 3, 12},
        {4, 4, 11},
        {4, 17, 7},
        {4, 18, 7},
        {4, 19, kHumanBar},
        {4, 22, kHumanBar},
        {4, 23, 6},
        {4, 25, 6},
        {4, 26, 5},
        {4, 38, 1},
        {4, 39, 1},
        {4, 40, kOff},
        {22, 1, 13},
        {22, 16, 18},
        {22, 21, kHumanBar},
        {22, 24, 19},
        {22, 39, 24},
        {17, 40, kOff},
        {12, 30, 4},
        {14, 30, 21},
        {12, 32, 3},
        {14, 32, 22},
        // the human's borne-off count and its label
        {23, 33, kOff},
        {24, 34, kOff},
        {24, 35, 0},
        {23, 32, 0},
        // above, between and below the halves nothing
        {3, 20, 0},
        {13, 20, 0},
        {13, 5, 0},
        {23, 18, 0},
        {24, 20, 0},
        {1, 1, 0},
        {25, 40, 0},
    };
    // A point owns three columns: that of its second stack, that of its label's last digit and the
    // gap to the right, so 1 to 3 belong to point 12 and 4 starts point 11. The bar has four, 19
    // to 22. Points 1 and 24 end at column 39, because column 40 stands for bearing off.
    for (const auto& c : cases) EXPECT_EQ(pointAtCell(c.row, c.col), c.point) << c.row << "," << c.col;
}

TEST(BoardScreen, ACellsEntryIsTheTypedOneInTheSessionsLanguage) {
    const Texts& de = Texts::german();
    const Texts& en = *Texts::forLanguage("en");
    EXPECT_EQ(entryAtCell(de, 5, 39), "1");
    EXPECT_EQ(entryAtCell(de, 21, 2), "13");
    EXPECT_EQ(entryAtCell(de, 21, 20), "bar");
    EXPECT_EQ(entryAtCell(de, 15, 40), "ab");
    EXPECT_EQ(entryAtCell(en, 15, 40), "off");
    // Row 13 lies between the halves and belongs to no point, so there is nothing to type and the
    // entry is empty.
    EXPECT_EQ(entryAtCell(de, 13, 20), "");
}

TEST(BoardScreen, TheCheckerTableHoldsRowsThenColumnsOfAll26Slots) {
    const auto& t = checkerTable();
    // every first checker of a point stands under (or over) the last digit of its label
    const std::string top = "12 11 10  9  8  7 BAR  6  5  4  3  2  1";
    const std::string bottom = "13 14 15 16 17 18 BAR 19 20 21 22 23 24";
    for (int s = 1; s <= 24; ++s) {
        // The first 390 numbers are rows (26 slots of 15 checkers), the next 390 the columns in
        // the same order. The column of the first checker of point 12 is therefore at 390 + 11 *
        // 15 = 555.
        int col = t[390 + (s - 1) * 15];
        const std::string& labels = s <= 12 ? top : bottom;
        std::string label = std::to_string(s);
        // The column counts from 1 and marks the label's last digit, so the label starts at column
        // minus length: point 12 in column 2 reads from position 0, point 1 in column 39 from
        // position 38.
        EXPECT_EQ(labels.substr(col - label.size(), label.size()), label) << "point " << s;
        for (int n = 1; n <= 15; ++n) {
            int row = t[(s - 1) * 15 + n - 1];
            EXPECT_GE(row, s <= 12 ? 5 : 14);
            EXPECT_LE(row, s <= 12 ? 12 : 21);
        }
    }
    // no two checkers of the board share a cell
    std::set<std::pair<int, int>> cells;
    // The set drops duplicates, so two checkers sharing a cell would leave fewer than 390 pairs.
    for (int i = 0; i < 390; ++i) cells.insert({t[i], t[390 + i]});
    EXPECT_EQ(cells.size(), 390u);
}

TEST(BoardScreen, NumbersCarryABlankOrASign) {
    EXPECT_EQ(numberText(5), " 5");
    EXPECT_EQ(numberText(-5), "-5");
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(1024), " 1024");
    EXPECT_EQ(differenceText(12), "+12");
    EXPECT_EQ(differenceText(0), " 0");
    EXPECT_EQ(differenceText(-7), "-7");
}

TEST(BoardScreen, PipCountsAndScoresEndInTheirColumns) {
    CellScreen s;
    GameState g;
    g.computerPips = 9;
    g.humanPips = 120;
    g.pipDifference = -111;
    s.moveTo(23, 17);
    showPipCounts(s, g);
    // The computer's count ends in column 31 and the difference in column 39, each filled up with
    // blanks on the left.
    EXPECT_EQ(s.text(1, 28, 39), "   9    -111");
    EXPECT_EQ(s.text(24, 28, 31), " 120");
    EXPECT_EQ(s.row(), 23);  // the cursor is put back
    EXPECT_EQ(s.col(), 17);
    g.pipDifference = 12;
    showPipCounts(s, g);
    // The shorter +12 must also overwrite the first column of the -111 shown before, or its minus
    // sign would remain.
    EXPECT_EQ(s.text(1, 36, 39), " +12");
    showOffCount(s, true, 12);
    EXPECT_EQ(s.text(24, 33, 34), "12");
    EXPECT_EQ(s.cell(24, 33).fg, 10);
}

TEST(BoardScreen, APreparedPositionShowsBarsOffCountsAndTheCubeOwner) {
    CellScreen s;
    s.setBackground(1);
    s.clear();
    GameState g;
    setUpNewGame(g);
    g.board.fill(0);
    // Both sides still add up to 15 checkers: 11 on point 3, 2 on the bar and 2 off for the human,
    // and 2 on point 20, 1 on the bar and 12 off for the computer.
    g.board[3] = 11;
    g.board[20] = -2;
    g.humanBar = 2;
    g.computerBar = 1;
    g.computerOff = 12;
    g.humanOff = 2;
    g.cubeValue = 16;
    g.cubeOwner = CubeOwner::Human;
    g.humanScore = 10;
    // The checkers were moved by hand after the set-up, so the pip counts are worked out anew once
    // board and bars are final.
    computePipCounts(g);
    drawPosition(s, Texts::german(), g, CheckerGlyphs::AllO);
    EXPECT_EQ(s.text(2, 22, 31), std::string(10, ' '));  // the human owns the cube
    EXPECT_EQ(s.text(23, 22, 31), "Dopp.:  16");
    EXPECT_EQ(s.text(3, 33, 34), "12");
    // The off count ends in column 34 and the score in column 39, so 2 and 10 stand three blanks
    // apart.
    EXPECT_EQ(s.text(24, 34, 39), "2   10");
    EXPECT_EQ(s.text(5, 32, 33), "OO");  // point 3: checker 9 left of checker 1
    EXPECT_EQ(s.cell(5, 20).fg, 12);     // the computer's bar
    EXPECT_EQ(s.text(21, 20, 20), "O");  // the human's bar, two checkers upwards
    EXPECT_EQ(s.text(20, 20, 20), "O");
    // The cell above the second checker must be blank, which shows that the bar holds two and no
    // more.
    EXPECT_EQ(s.text(19, 20, 20), " ");
}

}  // namespace
}  // namespace vemo
