// SPDX-License-Identifier: GPL-3.0-or-later
// The board screen: layout, colours, the checker cells and the number format.
// The screen is never redrawn as a whole during a game; every change is
// written into its own cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/texts.h"
#include "model/game_state.h"
#include "platform/cell_screen.h"

namespace vemo {

// The cell of checker n (1..15) on slot s (points 1..24, 25 the computer's
// bar, 26 the human's bar). Checkers 9..15 stand one column left of the first
// eight, starting again at the outer row.
struct CheckerCell {
    int row = 0, col = 0;
};
CheckerCell checkerCell(Point slot, int n);

// The point a tap or click on the cell (row, col) stands for: on a point's
// checkers or its number that point (the columns between two points go to
// the nearer one's side of the bar), on the bar kHumanBar (either half), on the
// right edge of the board or the human's borne-off count kOff; 0 elsewhere
// (the middle row, the rows above and below the board).
Point pointAtCell(int row, int col);
// The same as the entry typed at "von :" or "nach:": "12", "bar", "ab" in the
// language of t; "" where the cell stands for no point.
std::string entryAtCell(const Texts& t, int row, int col);

// The 780 numbers of the checker table as the program holds them: first the
// rows of slot 1 checkers 1..15, slot 2, ..., slot 26, then the columns in
// the same order.
const std::array<int, 780>& checkerTable();

// " 5" for 5, "-5" for -5: digits with a leading blank or minus sign.
std::string numberText(std::int64_t value);
// The pip difference: "+12", " 0", "-7".
std::string differenceText(int value);

void writeAt(CellScreen& s, int row, int col, int colour, std::string_view text);
// Right-aligned: the text ends in endCol.
void writeEndingAt(CellScreen& s, int row, int endCol, int colour, std::string_view text);
void blankAt(CellScreen& s, int row, int col, int count);

// Every checker is an "O" in its side's colour. For screens where the two
// colours cannot be told apart (--glyphs, NO_COLOR) the computer's checkers
// become "X". A choice of the session, which the game hands to every drawing
// of a checker (GameIo::glyphs).
enum class CheckerGlyphs { AllO, ComputerX };

// The whole screen for a new game, drawn on a cleared screen.
void drawNewGameScreen(CellScreen& s, const Texts& t, const GameState& g, CheckerGlyphs glyphs);
// The same screen for any position: the checkers of the board and the bars,
// the pip counts, the cube fields, the borne-off counts and the scores.
void drawPosition(CellScreen& s, const Texts& t, const GameState& g, CheckerGlyphs glyphs);

// Drawing steps; each keeps the cursor where it was.
void drawChecker(CellScreen& s, Point slot, int n, bool human, CheckerGlyphs glyphs);
void blankChecker(CellScreen& s, Point slot, int n);
void showOffCount(CellScreen& s, bool human, int count);
void showPipCounts(CellScreen& s, const GameState& g);
void clearDiceRow(CellScreen& s, int row);
void clearPromptLine(CellScreen& s, int row);

// "Würfelt:" and the die on a dice row (2, 3 the computer's; 23, 24 the human's).
void showDie(CellScreen& s, const Texts& t, int row, int value);
// "Dopp.: " and the value ending in column 31, in the computer's row 2 or the
// human's row 23.
void showCubeField(CellScreen& s, const Texts& t, bool human, std::int64_t value);

}  // namespace vemo
