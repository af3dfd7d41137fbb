#include "game/io.h"

#include "game/display.h"

namespace vemo {

std::string readTrimmedLine(GameIo& io, bool stayOnRow, std::size_t maxChars) {
    std::string line = io.console.readLine(stayOnRow, maxChars);
    std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    std::size_t last = line.find_last_not_of(' ');
    return line.substr(first, last - first + 1);
}

void showWrongEntry(GameIo& io, GameState& g, int row, int col, int blankCount) {
    writeAt(io.screen(), row, col, colour::kYellow, "Falsche Eingabe !");
    errorTone(io);
    waitForKey(io, g);
    blankAt(io.screen(), row, col, blankCount);
}

}  // namespace vemo
