// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's file: how a session started (language, seed, match files)
// and, one line each, every entry that came into the game from outside.
//
// One line per entry, each with its own checksum, appended and synced before
// the game goes on: a crash in the middle of a write tears the last line at
// most. Every entry also carries what the game was waiting for and a digest
// of the position then, so a replay that goes another way is noticed at the
// first entry where it does.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_state.h"

namespace vemo {

// What a session starts from besides the entries: the options that change a
// game (language, seed or none when it is drawn from the clock, match
// files, --classic) as the page's address writes them, and how the version
// that wrote it plays (its bench signature; "" in a journal of the first
// format, which did not keep it).
struct JournalStart {
    std::string options = "lang=de";
    std::string version;
    bool operator==(const JournalStart&) const = default;
};

// What came into the game. In the file each kind is one letter.
enum class EntryKind {
    Key,         // K: a key the game waited for
    Poll,        // P: what a poll for a key found ("" none)
    Line,        // L: the keys of a typed line, up to the one that ended it
    Drawn,       // R: a number from outside (the clock's seed)
    FileExists,  // E: whether a record file was there
    FileToMake,  // c: a record file about to be made
    FileMade,    // C: what making it answered
    Explained,   // X: an explanation block was written (--explain): not written again
};
char entryLetter(EntryKind kind);
std::optional<EntryKind> entryKindOf(char letter);

struct JournalEntry {
    EntryKind kind = EntryKind::Key;
    int wait = 0;              // the WaitFor last announced
    std::uint32_t digest = 0;  // of the position at that wait
    std::string payload;
};

// What makes a journal unusable, and where (a line or an entry, from 1): no
// journal at all, one another version of Vemo wrote, a line whose checksum
// does not hold, an entry the replay does not meet.
struct JournalFault {
    enum Kind { NotAJournal, OtherVersion, Damaged, Differs } kind = NotAJournal;
    int where = 0;
};

// A journal as read back.
struct JournalText {
    JournalStart start;
    std::vector<JournalEntry> entries;
    std::string intactBytes;            // up to the end of the last whole entry
    bool torn = false;                  // a last line cut off in the middle of its write (dropped)
    std::optional<JournalFault> fault;  // unreadable
};

JournalText parseJournal(const std::string& bytes);
// A line of the journal: its words, then their checksum.
std::string sealedLine(const std::string& words);
std::string journalHeaderLine(const JournalStart& start);
std::string journalEntryLine(const JournalEntry& entry);

// What the position digest of an entry is made of.
std::uint32_t positionDigest(const GameState& g);

// The keys of a typed line as a Line entry's payload, each escaped, between
// commas, the last the key that ended it: a click or tap that entered the
// field, or Enter, which is left out when it follows a key that does not
// end a line (as every typed line ends). And back, with the key that ended
// it (false for a payload that is no such list).
std::string lineKeysText(const std::vector<std::string>& keys);
bool lineKeysFromText(std::string_view text, std::deque<std::string>& keys);

}  // namespace vemo
