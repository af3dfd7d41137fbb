#include "game/move_entry.h"

#include "game/display.h"
#include "game/model/board.h"
#include "game/model/human_move.h"
#include "game/model/record_lines.h"

namespace vemo {

namespace {

constexpr int kFromRow = 23, kToRow = 24;
constexpr int kEntryCol = 18;  // the typed text; the blank before it is column 17
// Both fields echo at most 3 characters, so that the typed text stays inside
// the prompt line; whatever was echoed is blanked again.
constexpr int kEchoCells = 3;

// Reads the field of row at the cursor in white: a key word of the field
// ("bar" or "end" from, "ab" to, in the session's language or German) as the
// German key word, anything else cut to keep characters.
std::string readField(GameIo& io, const GameState& g, int row, std::size_t keep) {
    io.screen().setForeground(colour::kWhite);
    const WaitFor field = row == kToRow ? WaitFor::ToField : WaitFor::FromField;
    // a tap or click on the board enters the point as if typed
    const std::string typed = readTrimmedLine(io, g, field, row == kToRow, kEchoCells,
                                              [&io](int r, int c) { return entryAtCell(io.texts, r, c); });
    if (row == kToRow) return io.texts.germanEntry(typed, keep, {Text::KeyBearOff});
    return io.texts.germanEntry(typed, keep, {Text::KeyBar, Text::KeyEnd});
}

// Reads the field of row until fault finds nothing wrong with it, with the
// wrong entry procedure in between.
template <typename Fault>
std::string readCheckedField(GameIo& io, GameState& g, int row, std::size_t keep, Fault fault) {
    std::string entry = readField(io, g, row, keep);
    for (EntryFault why = fault(entry); why != EntryFault::None; why = fault(entry)) {
        showWrongEntry(io, g, why, 3, 1);
        blankAt(io.screen(), row, kEntryCol, kEchoCells);
        io.screen().moveTo(row, kEntryCol - 1);
        entry = readField(io, g, row, keep);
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
    if (toPoint == kOff) {
        g.humanOff += 1;
        showOffCount(s, true, g.humanOff);
    } else {
        if (boardAt(g.board, toPoint) == -1) hitComputerChecker(io, g, toPoint);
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

HumanMove humanPartialMove(GameIo& io, GameState& g) {
    CellScreen& s = io.screen();
    for (;;) {
        writeAt(s, kFromRow, 12, colour::kLightGreen, io.texts[Text::HumanFrom]);
        std::string from = readCheckedField(io, g, kFromRow, 3, [&](const std::string& e) { return fromFieldFault(g, e); });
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

        writeAt(s, kToRow, 12, colour::kLightGreen, io.texts[Text::HumanTo]);
        std::string to = readCheckedField(io, g, kToRow, 2, [&](const std::string& e) { return toFieldFault(g, e, p); });
        g.toEntry = to;
        const int q = to == "ab" ? kOff : pointNumber(to);
        if (q == p) {  // the same point twice takes the partial move back
            blankAt(s, kFromRow, kEntryCol, kEchoCells);
            blankAt(s, kToRow, kEntryCol, kEchoCells);
            continue;
        }
        const bool hit = q != kOff && boardAt(g.board, q) == -1;
        recordHumanMove(g, p == 0 ? kHumanBar : p, q, hit);
        g.moveFrom = p == 0 ? kHumanBar : p;
        g.moveTo = q;
        applyHumanMove(io, g, p, q);
        return HumanMove::Moved;
    }
}

}  // namespace vemo
