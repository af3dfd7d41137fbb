// SPDX-License-Identifier: GPL-3.0-or-later
// Breaking a text into lines of a terminal's width, for what the terminal
// shows outside the 40 x 25 cells (the notice of a too small window).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vemo {

// The text's words (runs of non-blanks) in lines of at most `width`
// characters, one blank between words and a new line only at a blank. A word
// longer than a whole line is cut at the line's end: it has no blank to
// break at.
std::vector<std::wstring> wrapAtBlanks(std::wstring_view text, std::size_t width);

}  // namespace vemo
