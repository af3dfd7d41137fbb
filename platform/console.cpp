// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/console.h"

namespace vemo {

namespace {
bool printable(const std::string& k) {
    if (k.empty() || k.front() == key::kSpecial.front()) return false;
    unsigned char c = static_cast<unsigned char>(k.front());
    return c >= 0x20 && c != 0x7F;
}
}  // namespace

std::string Console::readLine(bool stayOnRow, std::size_t maxChars) {
    screen_.write(" ");
    std::u32string typed;
    for (;;) {
        std::string k = lineKey();
        if (k == key::kEnter) break;
        if (k == key::kBackspace) {
            if (typed.empty()) continue;
            typed.pop_back();
            screen_.moveTo(screen_.row(), screen_.col() - 1);
            screen_.write(" ");
            screen_.moveTo(screen_.row(), screen_.col() - 1);
            continue;
        }
        // Leading blanks are dropped as the old line input dropped them, so that
        // they never use up a short field: "  12" is 12, not a cut-off "1".
        if (k == " " && typed.empty()) continue;
        if (!printable(k) || typed.size() >= maxChars || screen_.col() > kScreenCols) continue;
        screen_.write(k);
        typed += decodeUtf8(k);
    }
    if (!stayOnRow) screen_.writeLine("");
    return encodeUtf8(typed);
}

}  // namespace vemo
