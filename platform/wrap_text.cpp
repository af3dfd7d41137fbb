// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wrap_text.h"

namespace vemo {

// Collects the words into a current line and starts a new one when the next word and its blank
// would exceed the width; runs of blanks, leading ones included, leave no trace, and a text
// without words gives no lines.
std::vector<std::wstring> wrapAtBlanks(std::wstring_view text, std::size_t width) {
    if (width == 0) width = 1;
    std::vector<std::wstring> lines;
    std::wstring line;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == L' ') {
            ++pos;
            continue;
        }
        std::size_t end = text.find(L' ', pos);
        if (end == std::wstring_view::npos) end = text.size();
        std::wstring_view word = text.substr(pos, end - pos);
        pos = end;
        if (!line.empty() && line.size() + 1 + word.size() <= width) {
            line += L' ';
            line += word;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        // With width 4, "abcdefghij" gives "abcd" and "efgh" here, and "ij" stays open for the
        // next word.
        for (; word.size() > width; word.remove_prefix(width)) lines.emplace_back(word.substr(0, width));
        line = word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace vemo
