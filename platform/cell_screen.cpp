// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cell_screen.h"

#include <algorithm>

namespace vemo {

CellScreen::CellScreen() { clear(); }

void CellScreen::clear() {
    // The blanks take the current colours, so a coloured background has to be set before clearing.
    for (auto& line : cells_) line.fill(Cell{U' ', fg_, bg_});
    row_ = col_ = 1;
    ++version_;
}

void CellScreen::moveTo(int row, int col) {
    row_ = std::clamp(row, 1, kScreenRows);
    col_ = std::clamp(col, 1, kScreenCols);
    ++version_;
}

void CellScreen::newLine() {
    col_ = 1;
    if (row_ < kScreenRows) {
        ++row_;
        return;
    }
    // Scrolling leaves the last row's old cells in place, so that row must be blanked afterwards;
    // row_ stays at kScreenRows.
    std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
    cells_.back().fill(Cell{U' ', fg_, bg_});
}

void CellScreen::put(char32_t ch) {
    // The wrap waits for the next character, so text that ends exactly in column 40 of the last
    // row does not scroll the screen. version_ is left to the callers, which raise it once per
    // text.
    if (col_ > kScreenCols) newLine();
    cells_[row_ - 1][col_ - 1] = Cell{ch, fg_, bg_};
    ++col_;
}

namespace {

bool plainAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

void CellScreen::write(std::string_view utf8) {
    // Most of what the game writes is plain ASCII, one byte a character.
    if (plainAscii(utf8)) {
        for (char c : utf8) put(static_cast<unsigned char>(c));
    } else {
        for (char32_t ch : decodeUtf8(utf8)) put(ch);
    }
    ++version_;
}

void CellScreen::writeLine(std::string_view utf8) {
    write(utf8);
    newLine();
    ++version_;
}

std::string CellScreen::text(int row, int from, int to) const {
    std::string ascii;
    // The bounds are not clamped here, so the caller keeps them within the screen; from greater
    // than to gives an empty text.
    for (int c = from; c <= to; ++c) {
        const char32_t ch = cell(row, c).ch;
        if (ch >= 0x80) {
            // Not plain ASCII after all: encoded character by character.
            std::u32string out;
            for (int k = from; k <= to; ++k) out += cell(row, k).ch;
            return encodeUtf8(out);
        }
        ascii += static_cast<char>(ch);
    }
    return ascii;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow: 0xC3 gives 1, 0xE2 gives 2, 0xF0 gives 3. A
        // continuation byte standing alone, or 0xF8 and above, gives -1.
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        // The last byte of the sequence must lie inside the text, so a character cut off at the
        // end is refused before the loop reads past it.
        bool ok = extra >= 0 && i + extra < text.size();
        // The shifted mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further
        // bytes. For C3 A9, 3 is shifted up by 6 and joined with 0x29, giving U+00E9.
        char32_t ch = ok ? (extra == 0 ? b : b & (0x3F >> extra)) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            ch = (ch << 6) | (c & 0x3F);
        }
        if (!ok) {  // a stray byte shows as the replacement character
            out += U'\uFFFD';
            // Only one byte is skipped, so a good character right behind a broken lead byte
            // survives: C3 41 gives the replacement character, then "A".
            ++i;
            continue;
        }
        out += ch;
        i += extra + 1;
    }
    return out;
}

namespace {

void appendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        // Each further byte carries six bits, highest first: U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

}  // namespace

std::string encodeUtf8(char32_t ch) {
    std::string out;
    appendUtf8(out, ch);
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t ch : text) appendUtf8(out, ch);
    return out;
}

std::string firstChars(std::string_view utf8, std::size_t n) {
    if (plainAscii(utf8)) return std::string(utf8.substr(0, n));
    std::u32string chars = decodeUtf8(utf8);
    // Cut only when longer, as resize() would otherwise pad the text with null characters.
    if (chars.size() > n) chars.resize(n);
    return encodeUtf8(chars);
}

// Each byte that cannot be decoded counts as one character, just as it takes one cell on the
// screen.
std::size_t charCount(std::string_view utf8) { return plainAscii(utf8) ? utf8.size() : decodeUtf8(utf8).size(); }

}  // namespace vemo
