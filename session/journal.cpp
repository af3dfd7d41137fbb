// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/journal.h"

#include <charconv>

namespace vemo {

void GameJournal::beginFresh(const JournalStart& start) {
    entries_.clear();
    next_ = 0;
    live_ = true;
    if (!store_) return;
    std::string error;
    if (!store_->replace(journalHeaderLine(start), error)) stopWriting(error);
}

void GameJournal::beginReplay(const JournalText& text) {
    entries_ = text.entries;
    next_ = 0;
    live_ = false;
    std::string error;
    if (store_ && text.torn && !store_->replace(text.intactBytes, error)) stopWriting(error);
}

void GameJournal::waiting(const GameState& g, WaitFor what) {
    wait_ = static_cast<int>(what);
    digest_ = positionDigest(g);
    // The farewell screen: the session is over, nothing is left to continue.
    if (what == WaitFor::FarewellKey && live_ && store_) {
        store_->clear();
        store_ = nullptr;
    }
}

void GameJournal::stopWriting(const std::string& error) {
    // A journal with a hole would replay another game: what it holds is a
    // true start of this one, and stays until the session ends.
    if (!writing_) return;
    problem_ = error;
    writing_ = false;
    if (whenStopped_) whenStopped_(error);
}

bool GameJournal::explainedBefore() {
    if (live_ || next_ == entries_.size() || entries_[next_].kind != EntryKind::Explained) return false;
    ++next_;
    return true;
}

std::optional<std::string> GameJournal::replayed(EntryKind kind) {
    if (live_) return std::nullopt;
    while (next_ < entries_.size() && entries_[next_].kind == EntryKind::Explained) ++next_;
    if (next_ == entries_.size()) {
        live_ = true;
        for (const auto& f : whenLive_) f();
        return std::nullopt;
    }
    const JournalEntry& e = entries_[next_];
    if (e.kind != kind || e.wait != wait_ || e.digest != digest_) throw JournalMismatch(static_cast<int>(next_ + 1));
    ++next_;
    return e.payload;
}

void GameJournal::record(EntryKind kind, const std::string& payload) {
    // In the middle of the replay the entries are there already.
    if (!store_ || !writing_ || (!live_ && next_ < entries_.size())) return;
    std::string error;
    if (!store_->append(journalEntryLine({kind, wait_, digest_, payload}), error)) stopWriting(error);
}

std::uint64_t GameJournal::drawn(const std::function<std::uint64_t()>& live) {
    if (std::optional<std::string> p = replayed(EntryKind::Drawn)) {
        std::uint64_t value = 0;
        auto [end, ec] = std::from_chars(p->data(), p->data() + p->size(), value);
        if (ec != std::errc() || end != p->data() + p->size()) throw JournalMismatch(static_cast<int>(next_));
        return value;
    }
    const std::uint64_t value = live();
    record(EntryKind::Drawn, std::to_string(value));
    return value;
}

}  // namespace vemo
