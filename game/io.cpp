// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/io.h"

#include "game/display.h"
#include "game/game_events.h"

namespace vemo {

// Listeners are optional; without them a wait goes on untold.
void announceWait(GameIo& io, const GameState& g, WaitFor what) {
    if (io.events) io.events->waiting(g, what);
}

// The wait is told first, since waitKey holds the flow until a key comes. The result refers to
// g.lastKey, so the next wait for a key overwrites it.
const std::string& waitForKey(GameIo& io, GameState& g, WaitFor what) {
    announceWait(io, g, what);
    g.lastKey = io.console.waitKey();
    return g.lastKey;
}

std::string readTrimmedLine(GameIo& io, const GameState& g, WaitFor what, bool stayOnRow, std::size_t maxChars,
                            const Console::ClickEntry& onClick) {
    announceWait(io, g, what);
    // Wraps onClick even when it is empty, so that a click is still reported as ignored.
    const Console::ClickEntry told = [&](int row, int col) {
        std::string entry = onClick ? onClick(row, col) : std::string();
        if (entry.empty() && io.events) io.events->clickIgnored(g, what);
        return entry;
    };
    std::string line = io.console.readLine(stayOnRow, maxChars, told);
    std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    std::size_t last = line.find_last_not_of(' ');
    // Only blanks go, not tabs: in "  12 " first is 2 and last is 3, which leaves "12".
    return line.substr(first, last - first + 1);
}

void showWrongEntry(GameIo& io, GameState& g, EntryFault why, int row, int col, int blankCount, int blankCol) {
    writeAt(io.screen(), row, col, colour::kYellow, io.texts[Text::WrongEntry]);
    // The reason must reach the listeners before the wait is announced, as the help line words
    // that wait with it.
    if (io.events) io.events->wrongEntry(g, why);
    announceWait(io, g, WaitFor::WrongEntrySeen);  // before the tone, which shows the screen
    errorTone(io);
    g.lastKey = io.console.waitKey();
    blankAt(io.screen(), row, blankCol != 0 ? blankCol : col, blankCount);
}

}  // namespace vemo
