// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/journal_devices.h"

namespace vemo {

// Puts the journal between the game and its sound and record files. Sounds leave no entry: they
// are dropped while replaying, which lasts until the game asks for an entry beyond the last one.
// File answers are journaled, so a replay repeats them without asking the disk again.
void JournalSound::tone(int frequency, int ticks) {
    if (journal_.replaying()) return;
    console_.show();
    inner_.tone(frequency, ticks);
}

void JournalSound::play(std::string_view music) {
    if (journal_.replaying()) return;
    console_.show();
    inner_.play(music);
}

bool JournalFiles::exists(const std::string& name) const {
    if (std::optional<std::string> answer = journal_.replayed(EntryKind::FileExists)) {
        // The payload is the name, a blank and one digit, so all but its last two characters must
        // be the name.
        if (answer->substr(0, answer->size() - 2) != name) throw JournalMismatch(journal_.entriesReplayed());
        return answer->back() == '1';
    }
    const bool there = inner_.exists(name);
    journal_.record(EntryKind::FileExists, name + " " + (there ? "1" : "0"));
    return there;
}

RecordFiles::Created JournalFiles::create(const std::string& name, const std::string& bytes, std::string& error) {
    const bool announced = journal_.replayed(EntryKind::FileToMake).has_value();
    if (announced) {
        if (std::optional<std::string> made = journal_.replayed(EntryKind::FileMade)) {
            // In "x.txt Fdisk full" the blank is at 5, the code F at 6 and the error text starts
            // at 7.
            const std::size_t blank = made->find(' ');
            error = made->substr(blank + 2);
            return (*made)[blank + 1] == 'Y'   ? Created::Yes
                   : (*made)[blank + 1] == 'A' ? Created::AlreadyExists
                                               : Created::Failed;
        }
        // Cut off between making the file and saying so: it is this game's
        // when it holds this game's bytes. Another program's file of that
        // name is answered as when the game met it live.
        if (inner_.holds(name, bytes)) {
            journal_.record(EntryKind::FileMade, name + " Y");
            return Created::Yes;
        }
    } else {
        // Written before the file is made, so that a cut between the two entries can be recognized
        // in the replay.
        journal_.record(EntryKind::FileToMake, name);
    }
    // Also reached after a replayed FileToMake without its FileMade when the file does not hold
    // these bytes; the missing FileMade then follows.
    const Created made = inner_.create(name, bytes, error);
    const char code = made == Created::Yes ? 'Y' : made == Created::AlreadyExists ? 'A' : 'F';
    journal_.record(EntryKind::FileMade, name + " " + code + (made == Created::Failed ? error : ""));
    return made;
}

}  // namespace vemo
