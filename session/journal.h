// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of the session in progress: how it started (language, seed,
// match files) and everything that came into the game from outside, in
// order: every key of a wait, every typed line, what a poll for a key found,
// the seed drawn from the clock, and what the record files answered. The
// same start and the same entries give the same game, so replaying the
// entries brings a game cut off at any wait back to that very wait. The
// file's format is in journal_format.h; the console, the sound and the
// record files that route the game's input through the journal are in
// journal_console.h and journal_devices.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game_events.h"
#include "platform/journal_store.h"
#include "session/journal_format.h"

namespace vemo {

// A replay that does not go the way the journal says, at entry `entry`.
struct JournalMismatch : std::runtime_error {
    explicit JournalMismatch(int e)
        : std::runtime_error("the replay differs at entry " + std::to_string(e)), entry(e) {}
    int entry;
};

// Writes the entries as the game goes, or replays them first. A listener of
// the flow (it learns what every wait is for); the console, sound and record
// files below route the game's input through it.
class GameJournal final : public GameEvents {
public:
    // Without a store the game plays without a journal.
    explicit GameJournal(JournalStore* store) : store_(store) {}
    void dropStore() { store_ = nullptr; }

    // A new session: the store gets the start and no entries.
    void beginFresh(const JournalStart& start);
    // The session of the journal: its entries are replayed, then the game goes
    // on and the journal with it (a torn last line is cut off first).
    void beginReplay(const JournalText& text);

    // Until the game asks for more than the journal holds: then it is live,
    // and stays so.
    bool replaying() const { return !live_; }
    // Called once when the game goes live.
    void whenLive(std::function<void()> f) { whenLive_.push_back(std::move(f)); }

    void waiting(const GameState& g, WaitFor what) override;
    WaitFor lastWait() const { return static_cast<WaitFor>(wait_); }

    // The payload of the next entry, which must be of this kind and at this
    // wait; nothing once the entries are used up (the game then goes live).
    std::optional<std::string> replayed(EntryKind kind);
    int entriesReplayed() const { return static_cast<int>(next_); }
    // Whether the explanation block due now was written before the cut (an
    // Explained entry next, taken): then it is in the file already. The
    // other kinds pass over these entries, so a replay without --explain
    // never meets them.
    bool explainedBefore();
    // Adds an entry of the live game.
    void record(EntryKind kind, const std::string& payload);
    // A number from outside (the clock's seed): live() in the live game.
    std::uint64_t drawn(const std::function<std::uint64_t()>& live);

    // Why the journal stopped being written ("" while it works): a failed
    // write ends the journal, never the game. Told once, as it happens.
    const std::string& problem() const { return problem_; }
    void whenStopped(std::function<void(const std::string& why)> f) { whenStopped_ = std::move(f); }

private:
    void stopWriting(const std::string& error);
    JournalStore* store_;
    bool writing_ = true;
    std::vector<JournalEntry> entries_;
    std::size_t next_ = 0;
    bool live_ = true;
    std::vector<std::function<void()>> whenLive_;
    int wait_ = 0;
    std::uint32_t digest_ = 0;
    std::string problem_;
    std::function<void(const std::string&)> whenStopped_;
};

}  // namespace vemo
