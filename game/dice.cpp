// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dice.h"

#include <functional>

#include "game/display.h"
#include "model/board.h"

namespace vemo {

namespace {

// Where a typed die is read and where a wrong one is reported.
struct DieField {
    int row, readCol;  // the blank before the typed text
    bool stayOnRow;
    int messageRow, messageCol;
    int clearCol, clearCount;  // the blanks that take the message back
    std::size_t maxChars;      // what the typed text may take without reaching other fields
};

int typedValue(const std::string& text) {
    return !text.empty() && text[0] >= '1' && text[0] <= '6' ? text[0] - '0' : 0;
}

// Reads at the cursor until the first character is a die (and `also`, the
// opening roll's test that the dice differ, holds).
int readDie(GameIo& io, GameState& g, const DieField& f, const std::function<bool(int)>& also = {}) {
    CellScreen& s = io.screen();
    s.setForeground(colour::kWhite);
    for (;;) {
        std::string text = readTrimmedLine(io, g, WaitFor::TypedDie, f.stayOnRow, f.maxChars);
        int value = typedValue(text);
        if (value != 0 && (!also || also(value))) return value;
        const EntryFault why = value == 0 ? EntryFault::NotADie : EntryFault::SameOpeningDie;
        showWrongEntry(io, g, why, f.messageRow, f.messageCol, f.clearCount, f.clearCol);
        // The typed text goes too, blanks around it included: every cell it may
        // have taken.
        blankAt(s, f.row, f.readCol + 1, static_cast<int>(f.maxChars));
        s.moveTo(f.row, f.readCol);
        s.setForeground(colour::kWhite);
    }
}

void prompt(GameIo& io, int row, Text text) { writeAt(io.screen(), row, 1, colour::kYellow, io.texts[text]); }

void clearEntryRows(GameIo& io) {
    blankAt(io.screen(), 2, 1, 18);
    blankAt(io.screen(), 3, 1, 18);
}

// Typed dice of a turn roll: the first replaces humanDie1 (or die1 when it is
// the computer's roll), the second humanDie2 (or die2).
void typeTurnDice(GameIo& io, GameState& g) {
    if (!g.manualDice) return;
    const bool humanRoll = g.humanDie1 != 0;
    prompt(io, 2, Text::TypedDie1);
    int first = readDie(io, g, DieField{2, 10, false, 3, 1, 1, 17, 8});
    (humanRoll ? g.humanDie1 : g.die1) = first;
    prompt(io, 3, Text::TypedDie2);
    int second = readDie(io, g, DieField{3, 10, true, 3, 14, 11, 20, 8});
    (humanRoll ? g.humanDie2 : g.die2) = second;
    clearEntryRows(io);
}

void typeOpeningDice(GameIo& io, GameState& g) {
    if (!g.manualDice) return;
    prompt(io, 3, Text::TypedHumanDie);
    g.humanDie1 = readDie(io, g, DieField{3, 17, true, 2, 1, 1, 17, 1});
    prompt(io, 2, Text::TypedComputerDie);
    g.die1 = readDie(io, g, DieField{2, 17, true, 23, 1, 1, 17, 1}, [&](int v) { return v != g.humanDie1; });
    clearEntryRows(io);
}

}  // namespace

void rollOpeningDice(GameIo& io, GameState& g) {
    g.die1 = rollDie(io.random);
    do {
        g.humanDie1 = rollDie(io.random);
    } while (g.humanDie1 == g.die1);
    typeOpeningDice(io, g);
    showDie(io.screen(), io.texts, 2, g.die1);
    showDie(io.screen(), io.texts, 23, g.humanDie1);
    click(io);
    waitForKey(io, g, WaitFor::OpeningRollSeen);
}

namespace {

// One side's turn roll into first and second, shown on row and the row below.
void rollTurnDice(GameIo& io, GameState& g, int& first, int& second, int row) {
    first = rollDie(io.random);
    second = rollDie(io.random);
    typeTurnDice(io, g);
    showDie(io.screen(), io.texts, row, first);
    showDie(io.screen(), io.texts, row + 1, second);
}

}  // namespace

void rollHumanDice(GameIo& io, GameState& g) { rollTurnDice(io, g, g.humanDie1, g.humanDie2, 23); }

void rollComputerDice(GameIo& io, GameState& g) { rollTurnDice(io, g, g.die1, g.die2, 2); }

}  // namespace vemo
