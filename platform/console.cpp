// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/console.h"

#include <charconv>

namespace vemo {

namespace key {

namespace {
// It begins with the same character as key::kSpecial, so printable() refuses clicks and they are
// never echoed.
constexpr std::string_view kClickStart = "\x1b@";
}  // namespace

std::string click(int row, int col) {
    return std::string(kClickStart) + std::to_string(row) + "," + std::to_string(col);
}

bool isClick(std::string_view k, int& row, int& col) {
    if (k.substr(0, kClickStart.size()) != kClickStart) return false;
    const char* end = k.data() + k.size();
    int r = 0, c = 0;
    // The number must stop exactly at the comma, and the second one at the end of the key:
    // "\x1b@12,7" gives 12 and 7, while "\x1b@12,7x" is refused.
    auto [afterRow, e1] = std::from_chars(k.data() + kClickStart.size(), end, r);
    if (e1 != std::errc() || afterRow == end || *afterRow != ',') return false;
    auto [afterCol, e2] = std::from_chars(afterRow + 1, end, c);
    if (e2 != std::errc() || afterCol != end) return false;
    if (r < 1 || r > kScreenRows || c < 1 || c > kScreenCols) return false;
    // The caller's values are set only after every check has passed; a refused key leaves them as
    // they were.
    row = r;
    col = c;
    return true;
}

}  // namespace key

namespace {
bool printable(const std::string& k) {
    if (k.empty() || k.front() == key::kSpecial.front()) return false;
    unsigned char c = static_cast<unsigned char>(k.front());
    // Only the first byte is tested; those of multi-byte UTF-8 characters are 0x80 or above and
    // pass.
    return c >= 0x20 && c != 0x7F;
}
}  // namespace

std::string Console::readLine(bool stayOnRow, std::size_t maxChars, const ClickEntry& onClick) {
    std::vector<std::string> keys;
    std::string line = editLine(stayOnRow, maxChars, onClick, keys);
    // If lineKey() throws, as at the end of input, this is not reached and the unfinished line is
    // not reported.
    lineRead(keys);
    return line;
}

std::string Console::editLine(bool stayOnRow, std::size_t maxChars, const ClickEntry& onClick,
                              std::vector<std::string>& keys) {
    // This blank is not part of typed, so Backspace cannot take it back and it is not returned.
    screen_.write(" ");
    std::u32string typed;
    // Needs a non-empty typed. Writing the blank moves the cursor on again, hence the second step
    // back.
    auto takeBack = [&] {
        typed.pop_back();
        screen_.moveTo(screen_.row(), screen_.col() - 1);
        screen_.write(" ");
        screen_.moveTo(screen_.row(), screen_.col() - 1);
    };
    auto echo = [&](const std::string& k) {
        // Past column 40 a write would wrap to the next row, where takeBack(), which stays on its
        // row, could not follow.
        if (!printable(k) || typed.size() >= maxChars || screen_.col() > kScreenCols) return;
        screen_.write(k);
        typed += decodeUtf8(k);
    };
    for (;;) {
        std::string k = lineKey();
        // Recorded before it is looked at, so ignored keys and the one that ends the line are
        // passed to lineRead() too.
        keys.push_back(k);
        if (k == key::kEnter) break;
        if (k == key::kBackspace) {
            if (!typed.empty()) takeBack();
            continue;
        }
        int row = 0, col = 0;
        if (onClick && key::isClick(k, row, col)) {
            const std::string entry = onClick(row, col);
            if (entry.empty()) continue;
            while (!typed.empty()) takeBack();
            // Going through echo() holds the entry to the same limits as typed keys: maxChars and
            // column 40.
            for (char32_t ch : decodeUtf8(entry)) echo(encodeUtf8(ch));
            break;
        }
        // Leading blanks are dropped as the old line input dropped them, so that
        // they never use up a short field: "  12" is 12, not a cut-off "1".
        if (k == " " && typed.empty()) continue;
        echo(k);
    }
    if (!stayOnRow) screen_.writeLine("");
    return encodeUtf8(typed);
}

}  // namespace vemo
