#include "game/io.h"

#include "game/display.h"
#include "game/game_events.h"

namespace vemo {

void announceWait(GameIo& io, const GameState& g, WaitFor what) {
    if (io.events) io.events->waiting(g, what);
}

const std::string& waitForKey(GameIo& io, GameState& g, WaitFor what) {
    announceWait(io, g, what);
    return waitForKey(io, g);
}

const std::string& waitForKey(GameIo& io, GameState& g) {
    g.lastKey = io.console.waitKey();
    return g.lastKey;
}

std::string readTrimmedLine(GameIo& io, const GameState& g, WaitFor what, bool stayOnRow, std::size_t maxChars) {
    announceWait(io, g, what);
    return readTrimmedLine(io, stayOnRow, maxChars);
}

std::string readTrimmedLine(GameIo& io, bool stayOnRow, std::size_t maxChars) {
    std::string line = io.console.readLine(stayOnRow, maxChars);
    std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    std::size_t last = line.find_last_not_of(' ');
    return line.substr(first, last - first + 1);
}

void showWrongEntry(GameIo& io, GameState& g, WrongEntry why, int row, int col, int blankCount, int blankCol) {
    writeAt(io.screen(), row, col, colour::kYellow, "Falsche Eingabe !");
    if (io.events) io.events->wrongEntry(g, why);
    announceWait(io, g, WaitFor::WrongEntrySeen);
    errorTone(io);
    waitForKey(io, g);
    blankAt(io.screen(), row, blankCol != 0 ? blankCol : col, blankCount);
}

void showWrongEntry(GameIo& io, GameState& g, int row, int col, int blankCount) {
    writeAt(io.screen(), row, col, colour::kYellow, "Falsche Eingabe !");
    errorTone(io);
    waitForKey(io, g);
    blankAt(io.screen(), row, col, blankCount);
}

}  // namespace vemo
