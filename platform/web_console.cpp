// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_console.h"

#include <emscripten.h>

// The page's side (web/vemo-page.js) is reached through Module.vemoPage.

// The JavaScript inside EM_JS is not C++: the formatter leaves it alone.
// clang-format off
EM_JS(void, vemo_render, (const std::uint32_t* cells, int row, int col, int cursorVisible), {
    Module.vemoPage.render(HEAPU32.subarray(cells >> 2, (cells >> 2) + 2000), row, col, cursorVisible != 0);
});

EM_JS(void, vemo_set_help_line, (const char* text), { Module.vemoPage.setHelpLine(UTF8ToString(text)); });

EM_JS(void, vemo_announce, (const char* text), { Module.vemoPage.announce(UTF8ToString(text)); });
EM_JS(void, vemo_describe_position, (const char* text), { Module.vemoPage.describePosition(UTF8ToString(text)); });
// The buttons as "label\x1fkey\x1fquestion\x1e..." (neither separator is in a
// label, a key or a question).
EM_JS(void, vemo_set_key_bar, (const char* buttons), {
    const text = UTF8ToString(buttons);
    const button = String.fromCharCode(30), field = String.fromCharCode(31);
    const keys = text ? text.split(button).map((b) => {
        const [label, key, ask] = b.split(field);
        return { label, key, ask };
    }) : [];
    if (Module.vemoPage.setKeyBar) Module.vemoPage.setKeyBar(keys);
});

// Returns 0 and leaves the buffer alone when no key is waiting. stringToUTF8 writes at most size
// bytes, the closing zero included.
EM_JS(int, vemo_poll_key, (char* buffer, int size), {
    const k = Module.vemoPage.pollKey();
    if (!k) return 0;
    stringToUTF8(k, buffer, size);
    return 1;
});

// The C++ side is suspended until the page's promise resolves, so the browser can go on handling
// events. The buffer must stay alive through the wait; waitKey's local one does, as its frame is
// kept.
EM_ASYNC_JS(int, vemo_wait_key, (char* buffer, int size), {
    const k = await Module.vemoPage.nextKey();
    stringToUTF8(k, buffer, size);
    return 1;
});
// clang-format on

namespace vemo {

namespace {
// One key is one character of UTF-8 or a short escape sequence.
constexpr int kKeyBytes = 16;
}  // namespace

// Cursor place and visibility are compared besides the version, so a change in the cursor alone is
// also sent.
void WebConsole::render() {
    const int row = screen_.row(), col = screen_.col();
    const bool cursor = screen_.cursorVisible();
    if (screen_.version() == shownVersion_ && row == shownRow_ && col == shownCol_ && cursor == shownCursor_) return;
    // Two words per cell: 2 * 25 * 40 = 2000, the length written out in vemo_render. The two must
    // change together.
    packed_.resize(2 * kScreenRows * kScreenCols);
    std::size_t i = 0;
    for (int r = 1; r <= kScreenRows; ++r)
        for (int c = 1; c <= kScreenCols; ++c) {
            const Cell& cell = screen_.cell(r, c);
            packed_[i++] = static_cast<std::uint32_t>(cell.ch);
            // Foreground in the low four bits, background in the next four: 7 on 1 gives 0x17.
            packed_[i++] = static_cast<std::uint32_t>((cell.fg & 15) | ((cell.bg & 15) << 4));
        }
    // The page receives a view of packed_, not a copy, and the next changed render overwrites it.
    vemo_render(packed_.data(), row, col, cursor ? 1 : 0);
    shownVersion_ = screen_.version();
    shownRow_ = row;
    shownCol_ = col;
    shownCursor_ = cursor;
}

// Unlike waitKey, this does not render first.
std::string WebConsole::pollKey() {
    char buffer[kKeyBytes] = {};
    if (vemo_poll_key(buffer, kKeyBytes) == 0) return "";
    return buffer;
}

std::string WebConsole::waitKey() {
    render();
    char buffer[kKeyBytes] = {};
    vemo_wait_key(buffer, kKeyBytes);
    return buffer;
}

// A string_view need not end in a zero, which UTF8ToString looks for; the temporary string adds it
// and lives until the call returns.
void WebConsole::setHelpLine(std::string_view text) { vemo_set_help_line(std::string(text).c_str()); }

void WebConsole::announce(std::string_view text) { vemo_announce(std::string(text).c_str()); }

void WebConsole::describePosition(std::string_view text) { vemo_describe_position(std::string(text).c_str()); }
void WebConsole::setKeyBar(const std::vector<KeyButton>& keys) {
    std::string text;
    // Each button adds two field separators, so text is empty only before the first one and no
    // button separator leads or trails. An empty list sends "", which the page's side turns into
    // an empty array.
    for (const KeyButton& k : keys) text += (text.empty() ? "" : "\x1e") + k.label + "\x1f" + k.key + "\x1f" + k.ask;
    vemo_set_key_bar(text.c_str());
}

}  // namespace vemo
