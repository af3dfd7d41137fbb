// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/journal_console.h"

namespace vemo {

JournalConsole::JournalConsole(Console& inner, GameJournal& journal) : inner_(inner), journal_(journal) {
    journal_.whenLive([this] { goneLive(); });
}

void JournalConsole::goneLive() {
    show();
    if (helpLine_) setHelpLine(std::string(*helpLine_));
    if (keyBar_) inner_.setKeyBar(*keyBar_);
}

void JournalConsole::show() {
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

std::string JournalConsole::lineKey() {
    if (replayLine_.empty() && typed_.empty()) {
        if (std::optional<std::string> line = journal_.replayed(EntryKind::Line)) {
            if (!lineKeysFromText(*line, replayLine_)) throw JournalMismatch(journal_.entriesReplayed());
            replayLine_.emplace_back(key::kEnter);
        }
    }
    if (!replayLine_.empty()) {
        std::string k = std::move(replayLine_.front());
        replayLine_.pop_front();
        return k;
    }
    show();
    std::string k = inner_.typedLineKey();
    if (k != key::kEnter) {
        typed_.push_back(k);
        return k;
    }
    journal_.record(EntryKind::Line, lineKeysText(typed_));
    typed_.clear();
    return k;
}

void JournalConsole::setHelpLine(std::string_view text) {
    helpLine_ = std::string(text);
    if (journal_.replaying()) return;
    if (!notice_.empty()) {
        inner_.setHelpLine(notice_);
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
    if (!journal_.replaying()) inner_.announce(text);
}

void JournalConsole::describePosition(std::string_view text) {
    if (!journal_.replaying()) inner_.describePosition(text);
}

}  // namespace vemo
