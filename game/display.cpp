// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/display.h"

#include <algorithm>
#include <cstdlib>

namespace vemo {

namespace {

// The point labels of rows 4 and 22, with the bar's label between the halves.
std::string topLabels(const Texts& t) { return "12 11 10  9  8  7 " + t[Text::BarLabel] + "  6  5  4  3  2  1"; }
std::string bottomLabels(const Texts& t) { return "13 14 15 16 17 18 " + t[Text::BarLabel] + " 19 20 21 22 23 24"; }

// The column of the last digit of the point's number in the label rows.
constexpr int baseColumn(int slot) {
    // Points 12 and 13 share column 2, points 1 and 24 column 39; the step from 6 (24) to 7 (17)
    // leaves room for the bar.
    if (slot <= 6) return 42 - 3 * slot;
    if (slot <= 12) return 38 - 3 * slot;
    if (slot <= 18) return 3 * slot - 37;
    if (slot <= 24) return 3 * slot - 33;
    return 20;  // both bars
}

// Points 1..12 and the computer's bar fill downwards from row 5, points 13..24
// and the human's bar upwards from row 21.
constexpr bool topHalf(int slot) { return slot <= 12 || slot == kComputerBar; }

// On a top slot checkers 1 to 8 fill rows 5 to 12 and 9 to 15 rows 5 to 11 again; on a bottom slot
// they run from 21 up to 14, then 21 to 15. The tenth checker on point 6 lands in row 6, column
// 23.
constexpr CheckerCell ruleCell(int slot, int n) {
    int col = n <= 8 ? baseColumn(slot) : baseColumn(slot) - 1;
    int row = topHalf(slot) ? (n <= 8 ? 4 + n : n - 4) : (n <= 8 ? 22 - n : 30 - n);
    return {row, col};
}

// The board's rows of each half: the label row and the eight checker rows.
constexpr int kTopFirstRow = 4, kTopLastRow = 12, kBottomFirstRow = 14, kBottomLastRow = 22;
constexpr int kBarFirstCol = 19, kBarLastCol = 22, kOffCol = 40;
// The human's borne-off count ("Ab" above it) on rows 23 and 24.
constexpr int kOffCountFirstCol = 33, kOffCountLastCol = 34;

// 26 slots of 15 checkers make 390 rows, followed by 390 columns in the same order. Checker 1 of
// slot 2 has its row at index 15 and its column at 405.
constexpr std::array<int, 780> buildTable() {
    std::array<int, 780> t{};
    for (int s = 1; s <= 26; ++s)
        for (int n = 1; n <= 15; ++n) {
            int i = (s - 1) * 15 + (n - 1);
            t[i] = ruleCell(s, n).row;
            t[390 + i] = ruleCell(s, n).col;
        }
    return t;
}

constexpr std::array<int, 780> kCheckerTable = buildTable();

// A drawing step leaves the cursor where the game had it.
class KeepCursor {
public:
    explicit KeepCursor(CellScreen& s) : s_(s), row_(s.row()), col_(s.col()) {}
    // The column is held to kScreenCols so that the cursor isn't sent past the right edge.
    ~KeepCursor() { s_.moveTo(row_, std::min(col_, kScreenCols)); }

private:
    // A reference, so the screen must outlive the guard.
    CellScreen& s_;
    int row_, col_;
};

void drawCubeFieldRow(CellScreen& s, const Texts& t, int row, int colour, bool showValue, std::int64_t value) {
    if (showValue) {
        writeAt(s, row, 22, colour, t[Text::CubeLabel]);
        writeEndingAt(s, row, 31, colour::kYellow, numberText(value));
    } else {
        // Wipes columns 22 to 31, the span of label and value, so a cube that changed sides leaves
        // no old number.
        blankAt(s, row, 22, 10);
    }
    writeAt(s, row, 32, colour, t[Text::OffAndScoreLabels]);
}

}  // namespace

Point pointAtCell(int row, int col) {
    // Tested first, because rows 23 and 24 lie outside both halves and would be turned away below.
    if ((row == 23 || row == 24) && col >= kOffCountFirstCol && col <= kOffCountLastCol) return kOff;
    const bool top = row >= kTopFirstRow && row <= kTopLastRow;
    if (!top && (row < kBottomFirstRow || row > kBottomLastRow)) return 0;
    // Must come before the point search: point 1 has its base in column 39 and would claim column
    // 40 as its neighbour.
    if (col == kOffCol) return kOff;
    if (col >= kBarFirstCol && col <= kBarLastCol) return kHumanBar;
    // a point's two cells and the gap beside them
    for (int p = top ? 1 : 13; p <= (top ? 12 : 24); ++p)
        if (col >= baseColumn(p) - 1 && col <= baseColumn(p) + 1) return p;
    // The three-column windows meet without overlapping, so just columns outside 1 to 40 get here.
    return 0;
}

std::string entryAtCell(const Texts& t, int row, int col) {
    const Point p = pointAtCell(row, col);
    if (p == kHumanBar) return t[Text::KeyBar];
    if (p == kOff) return t[Text::KeyBearOff];
    return p == 0 ? "" : std::to_string(p);
}

// Does no range check: slot must be 1 to 26 and n 1 to 15, or the index leaves the table.
CheckerCell checkerCell(Point slot, int n) {
    int i = (slot - 1) * 15 + (n - 1);
    return {kCheckerTable[i], kCheckerTable[390 + i]};
}

const std::array<int, 780>& checkerTable() { return kCheckerTable; }

// The blank in place of a plus keeps positive and negative numbers of equal length the same width.
std::string numberText(std::int64_t value) {
    return value < 0 ? "-" + std::to_string(-value) : " " + std::to_string(value);
}

std::string differenceText(int value) { return value > 0 ? "+" + std::to_string(value) : numberText(value); }

void writeAt(CellScreen& s, int row, int col, int colour, std::string_view text) {
    s.moveTo(row, col);
    s.setForeground(colour);
    s.write(text);
}

void writeEndingAt(CellScreen& s, int row, int endCol, int colour, std::string_view text) {
    // " 512" is four characters, so with endCol 31 it starts in column 28.
    writeAt(s, row, endCol - static_cast<int>(charCount(text)) + 1, colour, text);
}

// count must not be negative, since the cast would make it a huge length.
void blankAt(CellScreen& s, int row, int col, int count) {
    s.moveTo(row, col);
    s.write(std::string(static_cast<std::size_t>(count), ' '));
}

void drawChecker(CellScreen& s, Point slot, int n, bool human, CheckerGlyphs glyphs) {
    // The table holds 15 cells per slot, so other numbers are ignored rather than looked up.
    if (n < 1 || n > 15) return;
    KeepCursor keep(s);
    CheckerCell c = checkerCell(slot, n);
    writeAt(s, c.row, c.col, human ? colour::kLightGreen : colour::kLightRed,
            !human && glyphs == CheckerGlyphs::ComputerX ? "X" : "O");
}

void blankChecker(CellScreen& s, Point slot, int n) {
    if (n < 1 || n > 15) return;
    KeepCursor keep(s);
    CheckerCell c = checkerCell(slot, n);
    blankAt(s, c.row, c.col, 1);
}

void showOffCount(CellScreen& s, bool human, int count) {
    KeepCursor keep(s);
    writeEndingAt(s, human ? 24 : 3, 34, human ? colour::kLightGreen : colour::kLightRed, numberText(count));
}

void showPipCounts(CellScreen& s, const GameState& g) {
    KeepCursor keep(s);
    // Clearing first matters when a number gets shorter: " 0" written over "+12" in the difference
    // field would leave the plus standing.
    blankAt(s, 1, 28, 4);
    writeEndingAt(s, 1, 31, colour::kLightRed, numberText(g.computerPips));
    blankAt(s, 1, 36, 4);
    writeEndingAt(s, 1, 39, colour::kWhite, differenceText(g.pipDifference));
    blankAt(s, 24, 28, 4);
    writeEndingAt(s, 24, 31, colour::kLightGreen, numberText(g.humanPips));
}

void clearDiceRow(CellScreen& s, int row) { blankAt(s, row, 1, 10); }

void clearPromptLine(CellScreen& s, int row) { blankAt(s, row, 12, 9); }

void showDie(CellScreen& s, const Texts& t, int row, int value) {
    // The row alone picks the side's colour, and the value follows directly where the label ends.
    writeAt(s, row, 1, row <= 3 ? colour::kLightRed : colour::kLightGreen, t[Text::DieLabel]);
    s.setForeground(colour::kWhite);
    s.write(numberText(value));
}

void showCubeField(CellScreen& s, const Texts& t, bool human, std::int64_t value) {
    int row = human ? 23 : 2;
    writeAt(s, row, 22, human ? colour::kLightGreen : colour::kLightRed, t[Text::CubeValueLabel]);
    writeEndingAt(s, row, 31, colour::kYellow, numberText(value));
}

// Writes occupied cells without erasing empty ones, so checkers of an earlier position stay unless
// the screen was cleared first.
void drawPosition(CellScreen& s, const Texts& t, const GameState& g, CheckerGlyphs glyphs) {
    writeAt(s, 1, 21, colour::kLightRed, t[Text::ComputerName]);
    writeEndingAt(s, 1, 31, colour::kLightRed, numberText(g.computerPips));
    writeAt(s, 1, 33, colour::kLightGreen, t[Text::PipDifference]);
    writeEndingAt(s, 1, 39, colour::kWhite, g.pipDifference == 0 ? "0" : differenceText(g.pipDifference));

    // A cube in the middle shows its value in both rows; once owned, it shows in the owner's row
    // alone.
    drawCubeFieldRow(s, t, 2, colour::kLightRed, g.cubeOwner != CubeOwner::Human, g.cubeValue);
    // Clears the field and puts a 0 in column 34, which the count, ending in the same column, then
    // overwrites.
    writeAt(s, 3, 22, colour::kLightRed, "            0 ");
    writeEndingAt(s, 3, 34, colour::kLightRed, numberText(g.computerOff));
    writeEndingAt(s, 3, 39, colour::kLightRed, numberText(g.computerScore));

    writeAt(s, 4, 1, colour::kLightGrey, topLabels(t));
    for (int p = 1; p <= 24; ++p)
        for (int n = 1; n <= std::min(std::abs(g.board[p]), 15); ++n) drawChecker(s, p, n, g.board[p] > 0, glyphs);
    for (int n = 1; n <= std::min(g.computerBar, 15); ++n) drawChecker(s, kComputerBar, n, false, glyphs);
    for (int n = 1; n <= std::min(g.humanBar, 15); ++n) drawChecker(s, kHumanBar, n, true, glyphs);
    writeAt(s, 22, 1, colour::kLightGrey, bottomLabels(t));

    drawCubeFieldRow(s, t, 23, colour::kLightGreen, g.cubeOwner != CubeOwner::Computer, g.cubeValue);
    writeAt(s, 24, 21, colour::kLightGreen, t[Text::HumanName]);
    writeEndingAt(s, 24, 31, colour::kLightGreen, numberText(g.humanPips));
    writeAt(s, 24, 32, colour::kLightGreen, "  0 ");
    writeEndingAt(s, 24, 34, colour::kLightGreen, numberText(g.humanOff));
    writeEndingAt(s, 24, 39, colour::kLightGreen, numberText(g.humanScore));
}

void drawNewGameScreen(CellScreen& s, const Texts& t, const GameState& g, CheckerGlyphs glyphs) {
    drawPosition(s, t, g, glyphs);
}

}  // namespace vemo
