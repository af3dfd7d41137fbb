#include "game/move_entry.h"

#include "game/board.h"
#include "game/display.h"
#include "game/record_lines.h"

namespace vemo {

namespace {

constexpr int kFromRow = 23, kToRow = 24;
constexpr int kEntryCol = 18;  // the typed text; the blank before it is column 17
// Both fields echo at most 3 characters, so that the typed text stays inside
// the prompt line; whatever was echoed is blanked again.
constexpr int kEchoCells = 3;

int at(const GameState& g, Point p) { return boardAt(g.board, p); }

// Two or more computer checkers block a point.
bool open(const GameState& g, int p) { return at(g, p) >= -1; }

bool humanOn(const GameState& g, int from, int to) {
    for (int p = from; p <= to; ++p)
        if (at(g, p) > 0) return true;
    return false;
}

// "1" .. "24" exactly as typed (no leading zero or blank); 0 otherwise.
int pointNumber(const std::string& entry) {
    for (int p = 1; p <= 24; ++p)
        if (entry == std::to_string(p)) return p;
    return 0;
}

bool passAccepted(const GameState& g) {
    const int d1 = g.humanDie1, d2 = g.humanDie2;
    if (g.humanBar > 0) return !open(g, d1) && !open(g, d2);                               // a
    for (int p = 1; p <= 23; ++p) {                                                       // b
        if (at(g, p) <= 0) continue;
        for (int d : {d1, d2})
            if (p + d <= 24 && open(g, p + d)) return false;
    }
    if (humanOn(g, 1, 18)) return true;                                                   // c
    for (int p = 19; p <= 24; ++p) {                                                      // d
        if (at(g, p) <= 0) continue;
        if (p + d1 == 25 || p + d2 == 25) return false;
        for (int d : {d1, d2})
            if (p + d > 24 && !humanOn(g, 19, p - 1)) return false;
    }
    return true;                                                                          // e
}

bool pointAccepted(const GameState& g, int p) {
    const int t1 = p + g.humanDie1, t2 = p + g.humanDie2;
    if (at(g, p) <= 0 || g.humanBar > 0) return false;                                    // a
    if (t1 <= 24 && t2 <= 24) return open(g, t1) || open(g, t2);                          // b
    if (t1 <= 24 && open(g, t1)) return true;                                             // c
    if (t2 <= 24 && open(g, t2)) return true;
    if (humanOn(g, 1, 18)) return false;                                                  // d
    if (t1 == 25 || t2 == 25) return true;
    return !humanOn(g, 19, p - 1);
}

bool bearOffAccepted(const GameState& g, int p) {
    const int t1 = p + g.humanDie1, t2 = p + g.humanDie2;
    if (p < 19) return false;                                                             // a
    if (p == 24) return true;                                                             // b
    if (humanOn(g, 1, 18)) return false;                                                  // c
    if (t1 == 25 || t2 == 25) return true;                                                // d
    if (t1 > 25 && t2 > 25) return true;                                                  // e
    if (t1 < 25 && t2 < 25) return false;                                                 // f
    return !humanOn(g, 19, p - 1);                                                        // g
}

// Reads a field at the cursor in white, cut to keep characters.
std::string readField(GameIo& io, bool stayOnRow, std::size_t keep) {
    io.screen().setForeground(colour::kWhite);
    return firstChars(readTrimmedLine(io, stayOnRow, kEchoCells), keep);
}

// Reads the field of row until check accepts it, with the wrong entry
// procedure in between.
template <typename Check>
std::string readCheckedField(GameIo& io, GameState& g, int row, std::size_t keep, Check check) {
    std::string entry = readField(io, row == kToRow, keep);
    while (!check(entry)) {
        showWrongEntry(io, g, 3, 1);
        blankAt(io.screen(), row, kEntryCol, kEchoCells);
        io.screen().moveTo(row, kEntryCol - 1);
        entry = readField(io, row == kToRow, keep);
    }
    return entry;
}

void recordHumanMove(GameState& g, int from, int to, bool hit) { addRecordLine(g, humanMoveLine(from, to, hit)); }

// The computer checker on the target point goes to the computer's bar.
void hitComputerChecker(GameIo& io, GameState& g, int q) {
    g.computerBar += 1;
    drawChecker(io.screen(), kComputerBar, g.computerBar, false);
    blankChecker(io.screen(), q, 1);
    g.board[q] = 0;
    g.computerWasHit = 1;
    io.sound.play(kHitClick);
}

void applyHumanMove(GameIo& io, GameState& g, int fromPoint, int toPoint) {
    CellScreen& s = io.screen();
    if (toPoint == 30) {
        g.humanOff += 1;
        showOffCount(s, true, g.humanOff);
    } else {
        if (at(g, toPoint) == -1) hitComputerChecker(io, g, toPoint);
        g.board[toPoint] += 1;
        drawChecker(s, toPoint, g.board[toPoint], true);
    }
    if (fromPoint == 0) {
        blankChecker(s, kHumanBar, g.humanBar);
        g.humanBar -= 1;
    } else {
        blankChecker(s, fromPoint, g.board[fromPoint]);
        g.board[fromPoint] -= 1;
    }
}

}  // namespace

bool fromFieldAccepted(const GameState& g, const std::string& entry) {
    if (entry == "end") return true;
    if (entry == "0") return passAccepted(g);
    if (entry == "bar") return g.humanBar > 0 && (open(g, g.humanDie1) || open(g, g.humanDie2));
    int p = pointNumber(entry);
    return p != 0 && pointAccepted(g, p);
}

bool toFieldAccepted(const GameState& g, const std::string& entry, int fromPoint) {
    if (entry == "ab") return bearOffAccepted(g, fromPoint);
    int q = pointNumber(entry);
    if (q == 0) return false;
    if (q == fromPoint) return true;                                                      // a
    if (fromPoint == 24) return false;                                                    // b
    if (!open(g, q)) return false;                                                        // c
    return q - fromPoint == g.humanDie1 || q - fromPoint == g.humanDie2;                  // d
}

HumanMove humanPartialMove(GameIo& io, GameState& g) {
    CellScreen& s = io.screen();
    for (;;) {
        writeAt(s, kFromRow, 12, colour::kLightGreen, "von :");
        std::string from = readCheckedField(io, g, kFromRow, 3, [&](const std::string& e) { return fromFieldAccepted(g, e); });
        g.fromEntry = from;
        if (from == "end") {
            blankAt(s, kFromRow, kEntryCol, 3);
            return HumanMove::Abandoned;
        }
        const int p = from == "bar" ? 0 : pointNumber(from);
        if (from == "0") {
            g.moveFrom = 0;
            g.moveNumber = g.movesInTurn;
            return HumanMove::Passed;
        }
        if (from != "bar") g.moveFrom = p;

        writeAt(s, kToRow, 12, colour::kLightGreen, "nach:");
        std::string to = readCheckedField(io, g, kToRow, 2, [&](const std::string& e) { return toFieldAccepted(g, e, p); });
        g.toEntry = to;
        const int q = to == "ab" ? 30 : pointNumber(to);
        if (q == p) {  // the same point twice takes the partial move back
            blankAt(s, kFromRow, kEntryCol, kEchoCells);
            blankAt(s, kToRow, kEntryCol, kEchoCells);
            continue;
        }
        const bool hit = q != 30 && at(g, q) == -1;
        recordHumanMove(g, p == 0 ? 26 : p, q, hit);
        g.moveFrom = p == 0 ? 26 : p;
        g.moveTo = q;
        applyHumanMove(io, g, p, q);
        return HumanMove::Moved;
    }
}

int humanDiceBookkeeping(GameState& g) {
    const bool firstOfNormal = g.movesInTurn == 2 && g.moveNumber == 1;
    const bool thirdOfDouble = g.movesInTurn == 4 && g.moveNumber == 3;
    if (!firstOfNormal && !thirdOfDouble) return 0;
    const int p = g.moveFrom == 26 ? 0 : g.moveFrom;
    bool firstUsed;
    if (g.moveTo == 30) {
        g.moveTo = 25;
        firstUsed = 25 - p != g.humanDie2 && (25 - p == g.humanDie1 || g.humanDie2 < g.humanDie1);
    } else {
        firstUsed = g.moveTo - p != g.humanDie2;
    }
    if (firstUsed) {
        g.humanDie1 = g.humanDie2;
        return 23;
    }
    g.humanDie2 = g.humanDie1;
    return 24;
}

}  // namespace vemo
