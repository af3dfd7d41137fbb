// SPDX-License-Identifier: GPL-3.0-or-later
// The notice outside the cells, broken into lines of the terminal's width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/wrap_text.h"

namespace vemo {
namespace {

struct WrapCase {
    const wchar_t* text;
    std::size_t width;
    std::vector<std::wstring> lines;
};

TEST(WrapAtBlanks, BreaksOnlyAtBlanksWithinTheWidth) {
    const WrapCase cases[] = {
        {L"Das Terminal ist zu klein: mindestens 40 x 25 Zeichen, jetzt 30 x 20.",
         30,
         {L"Das Terminal ist zu klein:", L"mindestens 40 x 25 Zeichen,", L"jetzt 30 x 20."}},
        {L"abc def", 7, {L"abc def"}},                        // exactly the width
        {L"abc def", 6, {L"abc", L"def"}},                    // one short: the break at the blank
        {L"  abc   def  ", 20, {L"abc def"}},                 // blanks at the ends and between words
        {L"abcdefgh ij", 3, {L"abc", L"def", L"gh", L"ij"}},  // a word longer than a line
        {L"a bcdefg", 3, {L"a", L"bcd", L"efg"}},
        {L"", 10, {}},
        {L"ab", 0, {L"a", L"b"}},  // no width: one character a line
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(wrapAtBlanks(c.text, c.width), c.lines) << "width " << c.width;
    }
}

}  // namespace
}  // namespace vemo
