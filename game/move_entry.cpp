// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/move_entry.h"

#include <array>

#include "game/display.h"
#include "model/board.h"
#include "model/human_move.h"
#include "model/record_lines.h"

namespace vemo {

namespace {

constexpr int kFromRow = 23, kToRow = 24;
constexpr int kEntryCol = 18;  // the typed text; the blank before it is column 17
// Both fields echo at most 3 characters, so that the typed text stays inside
// the prompt line; whatever was echoed is blanked again.
constexpr int kEchoCells = 3;
// Typed at "von :" for Vemo's advice, in every language.
constexpr const char* kHintKey = "?";
// Typed at "von :" or "nach:" to take the turn's partial moves back, in every language.
constexpr const char* kTakeBackKey = "<";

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

// The field of row; "?" asks for advice (when askHint is set): its echo is
// taken back, the cells as they were before, and the field read anew.
std::string readFieldOrHint(GameIo& io, const GameState& g, int row, std::size_t keep,
                            const std::function<void()>& askHint) {
    CellScreen& s = io.screen();
    std::array<Cell, kEchoCells> before{};
    for (int c = 0; c < kEchoCells; ++c) before[c] = s.cell(row, kEntryCol + c);
    const int fg = s.foreground(), bg = s.background();
    std::string entry = readField(io, g, row, keep);
    while (askHint && entry == kHintKey) {
        askHint();
        for (int c = 0; c < kEchoCells; ++c) {
            s.setForeground(before[c].fg);
            s.setBackground(before[c].bg);
            s.moveTo(row, kEntryCol + c);
            s.write(before[c].ch < 0x80 ? std::string(1, static_cast<char>(before[c].ch)) : std::string(" "));
        }
        s.setForeground(fg);
        s.setBackground(bg);
        s.moveTo(row, kEntryCol - 1);
        entry = readField(io, g, row, keep);
    }
    return entry;
}

// Reads the field of row until fault finds nothing wrong with it, with the
// wrong entry procedure in between.
template <typename Fault>
std::string readCheckedField(GameIo& io, GameState& g, int row, std::size_t keep, Fault fault,
                             const std::function<void()>& askHint = {}) {
    std::string entry = readFieldOrHint(io, g, row, keep, askHint);
    const auto takesBack = [&io](const std::string& e) { return io.takeBack && e == kTakeBackKey; };
    for (EntryFault why = fault(entry); !takesBack(entry) && why != EntryFault::None; why = fault(entry)) {
        showWrongEntry(io, g, why, 3, 1);
        blankAt(io.screen(), row, kEntryCol, kEchoCells);
        io.screen().moveTo(row, kEntryCol - 1);
        entry = readFieldOrHint(io, g, row, keep, askHint);
    }
    return entry;
}

void recordHumanMove(GameState& g, int from, int to, bool hit) { addRecordLine(g, humanMoveLine(from, to, hit)); }

// The computer checker on the target point goes to the computer's bar.
void hitComputerChecker(GameIo& io, GameState& g, int q) {
    g.computerBar += 1;
    drawChecker(io.screen(), kComputerBar, g.computerBar, false, io.glyphs);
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
        drawChecker(s, toPoint, g.board[toPoint], true, io.glyphs);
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

HumanMove enterHumanPartialMove(GameIo& io, GameState& g, const std::function<void()>& askHint) {
    CellScreen& s = io.screen();
    for (;;) {
        writeAt(s, kFromRow, 12, colour::kLightGreen, io.texts[Text::HumanFrom]);
        std::string from = readCheckedField(
            io, g, kFromRow, 3, [&](const std::string& e) { return fromFieldFault(g, e); }, askHint);
        if (from == kTakeBackKey) {
            blankAt(s, kFromRow, kEntryCol, kEchoCells);
            return HumanMove::TakenBack;
        }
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
        std::string to =
            readCheckedField(io, g, kToRow, 2, [&](const std::string& e) { return toFieldFault(g, e, p); });
        if (to == kTakeBackKey) {
            blankAt(s, kFromRow, kEntryCol, kEchoCells);
            blankAt(s, kToRow, kEntryCol, kEchoCells);
            return HumanMove::TakenBack;
        }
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
