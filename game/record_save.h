// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the game record: the result line, the file's bytes, its name.
#pragma once

#include <string>

#include "model/game_state.h"
#include "model/record_lines.h"
#include "platform/file_store.h"

namespace vemo {

// Line 504. "       Ende" for an abandoned game or a full record; otherwise the
// winner's points: "       4 - 0" (computer) or "        0 - 4" (human). The
// winner is the side that refused no double, or else the side whose move is
// the last record line. Clears the refusal flag it reads.
std::string makeResultLine(GameState& g);

// Lines 1, 2, the events of 3..502 that are not empty, 503 and 504, each
// ending in CR LF.
std::string recordFileBytes(const GameState& g);

struct SaveOutcome {
    enum Kind { Saved, NoFreeName, Failed } kind = Saved;
    std::string fileName;  // the file written, or the one that failed
    std::string error;
};

// A file saved with every record under the record's number, such as the
// match file of --mat. The record takes only a number whose companion name is
// free as well, and the companion is written as soon as the record is, so
// that the two are never parted by the end of the program.
class RecordCompanion {
public:
    virtual ~RecordCompanion() = default;
    virtual std::string companionName(int recordNumber) const = 0;
    // Writes the companion of the record just saved under g.saveCounter; it
    // keeps its own failures (the record stands either way).
    virtual void saveCompanion(RecordFiles& files, const GameState& g) = 0;
};

// Writes the record under the next free number after saveCounter (an
// existing file is never replaced: its number is skipped, and so is a number
// whose companion name is taken) and sets saveCounter to the number used,
// then writes the companion. Line 504 must be made first.
SaveOutcome saveGameRecord(RecordFiles& files, GameState& g, RecordCompanion* companion = nullptr);

}  // namespace vemo
