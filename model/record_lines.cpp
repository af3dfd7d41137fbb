// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/record_lines.h"

#include <cstdio>

namespace vemo {

namespace {
// Text at or past the width comes back whole. The test also keeps the unsigned subtraction from
// wrapping round to a huge blank count.
std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}
}  // namespace

std::string recordFileName(int number) {
    char digits[8];
    // The second remainder brings negative numbers into range: -1 stays -1, becomes 999 and gives
    // "VEMO.999", while 1000 gives "VEMO.000".
    std::snprintf(digits, sizeof digits, "%03d", ((number % kRecordFileNames) + kRecordFileNames) % kRecordFileNames);
    return std::string("VEMO.") + digits;
}

std::string fromText(Point from) {
    if (from == kComputerBar || from == kHumanBar || from == 0) return "bar";
    return std::to_string(from);
}

std::string toText(Point to) { return to == kOff ? "ab" : std::to_string(to); }

std::string moveRecordText(Point from, Point to, bool hit) {
    return rightAligned(fromText(from), 3) + (hit ? " x " : " - ") + rightAligned(toText(to), 2);
}

std::string computerMoveLine(Point from, Point to, bool hit) { return moveRecordText(from, to, hit); }

std::string humanMoveLine(Point from, Point to, bool hit) {
    return std::string(10, ' ') + moveRecordText(from, to, hit);
}

// 64 gives "  64"; 1024 with its blank is already five characters and comes back uncut.
std::string cubeText(std::int64_t value) { return rightAligned(" " + std::to_string(value), 4); }

void addRecordLine(GameState& g, const std::string& line) {
    // The number rises even when the line is then dropped, so once full, later calls only set the
    // flag again.
    g.recordLineNo += 1;
    if (g.recordLineNo > kLastEventLine) {
        g.recordFull = true;
        return;
    }
    g.gameRecord[g.recordLineNo] = line;
}

}  // namespace vemo
