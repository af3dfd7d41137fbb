// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/journal_console.h"

namespace vemo {

// Stands between the game and the real console: the game draws on this object's own screen, and
// show() copies it across before keys are read live. Keys ask the journal first and go to the real
// console once its entries are used up. What the game says or shows beside the screen is kept
// during a replay, and goneLive(), registered here, hands over the last of each when the journal
// turns live. The journal keeps that callback, so this object must still exist when a replay runs
// out.
JournalConsole::JournalConsole(Console& inner, GameJournal& journal) : inner_(inner), journal_(journal) {
    journal_.whenLive([this] { goneLive(); });
}

void JournalConsole::goneLive() {
    show();
    // The copy is needed: setHelpLine() replaces helpLine_ and then still reads its argument,
    // which would point into the replaced string.
    if (helpLine_) setHelpLine(std::string(*helpLine_));
    if (keyBar_) inner_.setKeyBar(*keyBar_);
    // What the game waits for where the replay stopped, and where it stands.
    if (!described_.empty()) inner_.describePosition(described_);
    if (!announced_.empty()) inner_.announce(announced_);
    announced_.clear();
    described_.clear();
}

void JournalConsole::show() {
    // shownVersion_ starts at ~0UL, so a screen not yet handed over counts as changed.
    if (screen_.version() == shownVersion_ && screen_.cursorVisible() == inner_.screen().cursorVisible()) return;
    inner_.screen().copyFrom(screen_);
    shownVersion_ = screen_.version();
}

std::string JournalConsole::key(EntryKind kind, std::string (Console::*read)()) {
    if (std::optional<std::string> k = journal_.replayed(kind)) return *k;
    show();
    std::string k = (inner_.*read)();
    journal_.record(kind, k);
    return k;
}

std::string JournalConsole::pollKey() { return key(EntryKind::Poll, &Console::pollKey); }

std::string JournalConsole::waitKey() { return key(EntryKind::Key, &Console::waitKey); }

// The first call of a replayed line unpacks its one entry, later calls take from replayLine_. Live
// keys are not journaled here but in lineRead(), so a line cut off halfway leaves no entry.
std::string JournalConsole::lineKey() {
    if (!lineReplayed_) {
        if (std::optional<std::string> line = journal_.replayed(EntryKind::Line)) {
            if (!lineKeysFromText(*line, replayLine_)) throw JournalMismatch(journal_.entriesReplayed());
            lineReplayed_ = true;
        }
    }
    if (lineReplayed_) {
        // A replayed line that asks for more keys than it holds went another way.
        if (replayLine_.empty()) throw JournalMismatch(journal_.entriesReplayed());
        std::string k = std::move(replayLine_.front());
        replayLine_.pop_front();
        return k;
    }
    show();
    return inner_.typedLineKey();
}

void JournalConsole::lineRead(const std::vector<std::string>& keys) {
    if (lineReplayed_) {
        lineReplayed_ = false;
        // A line that ended before all of its keys were read went another way.
        if (!replayLine_.empty()) throw JournalMismatch(journal_.entriesReplayed());
        return;
    }
    journal_.record(EntryKind::Line, lineKeysText(keys));
}

void JournalConsole::setHelpLine(std::string_view text) {
    helpLine_ = std::string(text);
    if (journal_.replaying()) return;
    if (!notice_.empty()) {
        inner_.setHelpLine(notice_);
        inner_.announce(notice_);
        notice_.clear();
        return;
    }
    inner_.setHelpLine(text);
}

void JournalConsole::setKeyBar(const std::vector<KeyButton>& keys) {
    keyBar_ = keys;
    if (!journal_.replaying()) inner_.setKeyBar(keys);
}

void JournalConsole::announce(std::string_view text) {
    if (journal_.replaying())
        announced_ = std::string(text);
    else
        inner_.announce(text);
}

void JournalConsole::describePosition(std::string_view text) {
    if (journal_.replaying())
        described_ = std::string(text);
    else
        inner_.describePosition(text);
}

}  // namespace vemo
