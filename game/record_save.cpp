// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/record_save.h"

#include "game/display.h"

namespace vemo {

// Makes the result line and the file's bytes, and stores them under the first free number.
// makeResultLine resets the refusal flag it used, so a second call can give another answer.
// saveGameRecord does not call it and writes the record lines as they stand.
std::string makeResultLine(GameState& g) {
    if (g.fromEntry == "end" || g.recordFull) return "       Ende";
    bool computerWon;
    if (g.humanDeclined) {
        g.humanDeclined = false;
        computerWon = true;
    } else if (g.computerDeclined) {
        g.computerDeclined = false;
        computerWon = false;
    } else {
        // Without a refusal the last record line decides: three leading blanks give the win to the
        // human.
        computerWon = g.gameRecord[g.recordLineNo].substr(0, 3) != "   ";
    }
    return computerWon ? "       " + numberText(g.cubeValue) + " - 0" : "        0 -" + numberText(g.cubeValue);
}

std::string recordFileBytes(const GameState& g) {
    std::string out;
    for (int line = 1; line <= kRecordLines; ++line) {
        // These lines are written even when empty, as a bare CR LF.
        bool always = line <= 2 || line >= 503;
        if (always || !g.gameRecord[line].empty()) out += g.gameRecord[line] + "\r\n";
    }
    return out;
}

SaveOutcome saveGameRecord(RecordFiles& files, GameState& g, RecordCompanion* companion) {
    const std::string bytes = recordFileBytes(g);
    for (int step = 1; step <= kRecordFileNames; ++step) {
        // Starts one past the last number used and wraps: from kRecordFileNames - 1 the first try
        // is 0, and the last step comes back to saveCounter itself.
        const int number = (g.saveCounter + step) % kRecordFileNames;
        const std::string name = recordFileName(number);
        if (files.exists(name)) continue;
        if (companion && files.exists(companion->companionName(number))) continue;
        std::string error;
        switch (files.create(name, bytes, error)) {
        case RecordFiles::Created::Yes:
            g.saveCounter = number;
            if (companion) companion->saveCompanion(files, g);
            return {SaveOutcome::Saved, name, ""};
        case RecordFiles::Created::AlreadyExists: continue;  // made by someone else in the meantime
        case RecordFiles::Created::Failed: return {SaveOutcome::Failed, name, error};
        }
    }
    return {SaveOutcome::NoFreeName, "", ""};
}

}  // namespace vemo
