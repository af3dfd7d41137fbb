// SPDX-License-Identifier: GPL-3.0-or-later
// The machine as the game reaches it: a 40 x 25 cell screen, the keyboard,
// sound and the record files. The game knows only these interfaces; the
// terminal backend and the in-memory screen used by the tests implement them.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cell_screen.h"

namespace vemo {

// The keyboard's input has ended (stdin closed, or a test's script ran out).
// The game ends as if the user had walked away: nothing more is asked.
struct EndOfInput : std::runtime_error {
    EndOfInput() : std::runtime_error("end of input") {}
};

// Keys as texts: one character (UTF-8), "\r" for Enter, "\b" for Backspace,
// and texts starting with "\x1b" for the escape key and the cursor and
// function keys.
namespace key {
inline constexpr std::string_view kEnter = "\r";
inline constexpr std::string_view kBackspace = "\b";
inline constexpr std::string_view kSpecial = "\x1b";
// A tap or click on the cell at row, col (1-based) of the 40 x 25 screen,
// as a special key: "\x1b@row,col".
std::string click(int row, int col);
// Whether k is such a click; then row and col hold its cell.
bool isClick(std::string_view k, int& row, int& col);
}  // namespace key

// A button of the key bar beside the screen: what it shows and the keys it
// sends; with a question, the bar asks it first and sends the keys only on a
// yes (the game itself never sees the question).
struct KeyButton {
    std::string label;
    std::string key;
    std::string ask = {};
    bool operator==(const KeyButton&) const = default;
};

class Console {
public:
    virtual ~Console() = default;

    CellScreen& screen() { return screen_; }
    const CellScreen& screen() const { return screen_; }

    // One key at once, or "" when none is waiting.
    virtual std::string pollKey() = 0;
    // The next key; blocks until there is one.
    virtual std::string waitKey() = 0;

    // The text a click on the cell (row, col) enters into a typed line, or ""
    // when the click means nothing there.
    using ClickEntry = std::function<std::string(int row, int col)>;

    // Reads a typed line at the cursor: first a single blank, then the typed
    // characters echoed in the current colour, until Enter. Backspace takes the
    // last character back; control characters and special keys are never
    // echoed. At most maxChars characters are taken (further ones are ignored),
    // and never beyond column 40. A click that onClick gives a text for
    // replaces what was typed with that text and ends the line, as if it had
    // been typed and Enter pressed. Afterwards the cursor moves to column 1 of
    // the next row, or stays behind the text when stayOnRow is set.
    // Every line, however it ended, is told to lineRead() before it is
    // returned: the one place a typed line passes on its way into the game.
    std::string readLine(bool stayOnRow, std::size_t maxChars = kScreenCols, const ClickEntry& onClick = {});

    // One line of help for new players, shown outside the 40 x 25 cells where
    // the backend has room for it (below the classic screen); "" clears it. A
    // backend without such room ignores it, and the cells never change. Each
    // of its lines ("\n" between them: the first is the line itself, the
    // others go below it where there is room) holds at most kHelpLineChars
    // characters.
    virtual void setHelpLine(std::string_view text) { (void)text; }
    static constexpr std::size_t kHelpLineChars = 80;

    // The next key of a typed line, for a console that passes the keys of
    // another one on.
    std::string typedLineKey() { return lineKey(); }

    // For a screen reader: what changed on the screen and what the game waits
    // for, in words (said once, as it happens), and the whole position in
    // words (read out when the player asks). A backend without a screen
    // reader to serve ignores both; the cells never change.
    virtual void announce(std::string_view text) { (void)text; }
    virtual void describePosition(std::string_view text) { (void)text; }
    // The keys the game takes at this wait, as buttons for a screen without
    // a keyboard; none: no bar. A backend without such room ignores it.
    virtual void setKeyBar(const std::vector<KeyButton>& keys) { (void)keys; }

private:
    std::string editLine(bool stayOnRow, std::size_t maxChars, const ClickEntry& onClick,
                         std::vector<std::string>& keys);

protected:
    // The keys of a typed line; a backend may treat them apart from single waits.
    virtual std::string lineKey() { return waitKey(); }
    // A line read whole: every key that made it, in order, the last one the
    // key that ended it (Enter, or the click or tap that entered the field).
    virtual void lineRead(const std::vector<std::string>& keys) { (void)keys; }

    CellScreen screen_;
};

// The music-macro strings and the PC tone, as the game plays them.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void tone(int frequency, int ticks) = 0;
    // Returns when the tune has been played; octave and length carry over.
    virtual void play(std::string_view music) = 0;
};

// No sound at all: for games played in memory and for --mute.
class SilentSound final : public Sound {
public:
    void tone(int, int) override {}
    void play(std::string_view) override {}
};

}  // namespace vemo
