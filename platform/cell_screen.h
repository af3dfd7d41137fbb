// SPDX-License-Identifier: GPL-3.0-or-later
// The 40 x 25 text screen as a grid of cells. The game draws into it through
// the operations of the old colour text mode (colours, cursor, write at the
// cursor); a terminal backend renders the grid, tests read it cell by cell.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vemo {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 40;

// The 16 text colours by number, as the game uses them.
namespace colour {
inline constexpr int kBlue = 1;
inline constexpr int kLightGrey = 7;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightRed = 12;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;
}  // namespace colour

struct Cell {
    char32_t ch = U' ';
    int fg = colour::kLightGrey;
    int bg = 0;
    bool operator==(const Cell&) const = default;
};

class CellScreen {
public:
    CellScreen();

    // All cells blank in the current colours, cursor at row 1, column 1.
    void clear();
    void setForeground(int c) { fg_ = c & 15; }
    void setBackground(int c) { bg_ = c & 15; }
    int foreground() const { return fg_; }
    int background() const { return bg_; }

    // Rows 1..25, columns 1..40; values outside are clamped.
    void moveTo(int row, int col);
    int row() const { return row_; }
    // 41 right after a write that filled column 40; the next write wraps.
    int col() const { return col_; }

    // Writes UTF-8 text at the cursor in the current colours; the cursor stays
    // behind the text. Text that runs past column 40 wraps, and past row 25 the
    // screen scrolls (the game's own screens never do either).
    void write(std::string_view utf8);
    // The same, then the cursor goes to column 1 of the next row.
    void writeLine(std::string_view utf8);

    void setCursorVisible(bool visible) { cursorVisible_ = visible; }
    bool cursorVisible() const { return cursorVisible_; }

    const Cell& cell(int row, int col) const { return cells_[row - 1][col - 1]; }
    // The characters of a row (or of columns from..to of it) as UTF-8.
    std::string text(int row, int from = 1, int to = kScreenCols) const;

    // Raised by every change; a renderer redraws when it moved on.
    unsigned long version() const { return version_; }

    // Takes every cell, the cursor and the colours of another screen: a
    // change like any other, whatever the other's version.
    void copyFrom(const CellScreen& other) {
        const unsigned long next = version_ + 1;
        *this = other;
        version_ = next;
    }

private:
    void put(char32_t ch);
    void newLine();

    std::array<std::array<Cell, kScreenCols>, kScreenRows> cells_{};
    int row_ = 1, col_ = 1;
    int fg_ = colour::kLightGrey, bg_ = 0;
    bool cursorVisible_ = true;
    unsigned long version_ = 0;
};

// UTF-8 helpers shared by the screen, the line reader and the game's field cuts.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t ch);
std::string encodeUtf8(std::u32string_view text);
// The first n characters (not bytes) of a UTF-8 text.
std::string firstChars(std::string_view utf8, std::size_t n);
std::size_t charCount(std::string_view utf8);

}  // namespace vemo
