// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of the session in progress: how it started (language, seed,
// match files) and everything that came into the game from outside, in
// order: every key of a wait, every typed line, what a poll for a key found,
// the seed drawn from the clock, and what the record files answered. The
// same start and the same entries give the same game, so replaying the
// entries brings a game cut off at any wait back to that very wait.
//
// One line per entry, each with its own checksum, appended and synced before
// the game goes on: a crash in the middle of a write tears the last line at
// most. Every entry also carries what the game was waiting for and a digest
// of the position then, so a replay that goes another way is noticed at the
// first entry where it does.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game_events.h"
#include "platform/console.h"
#include "platform/file_store.h"
#include "platform/journal_store.h"

namespace vemo {

// What a session starts from besides the entries.
struct JournalStart {
    std::string language = "de";
    std::optional<std::uint64_t> seed;  // none: drawn from the clock, an entry of its own
    bool matchFiles = false;            // --mat: the record takes only numbers free for both files
    bool hints = false;                 // "?" at "von :" asks for advice (else a wrong entry)
    bool operator==(const JournalStart&) const = default;
};

struct JournalEntry {
    char kind = 'K';  // K key, P poll, L typed line, R drawn number, E file exists, c file to be made, C file made
    int wait = 0;     // the WaitFor last announced
    std::uint32_t digest = 0;  // of the position at that wait
    std::string payload;
};

// What makes a journal unusable, and where (a line or an entry, from 1).
struct JournalFault {
    enum Kind { Foreign, Damaged, Differs } kind = Foreign;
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
std::string journalHeaderLine(const JournalStart& start);
std::string journalEntryLine(const JournalEntry& entry);

// What the position digest of an entry is made of.
std::uint32_t positionDigest(const GameState& g);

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
    std::optional<std::string> replayed(char kind);
    int entriesReplayed() const { return static_cast<int>(next_); }
    // Adds an entry of the live game.
    void record(char kind, const std::string& payload);
    // A number from outside (the clock's seed): live() in the live game.
    std::uint64_t drawn(const std::function<std::uint64_t()>& live);

    // Why the journal stopped being written ("" while it works): a failed
    // write ends the journal, never the game.
    const std::string& problem() const { return problem_; }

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
};

// The game's console with the journal between: while replaying, the keys come
// from the journal and nothing reaches the real console; then every key is
// journaled, and the screen is handed to the real console before each wait.
class JournalConsole final : public Console {
public:
    JournalConsole(Console& inner, GameJournal& journal);

    std::string pollKey() override;
    std::string waitKey() override;
    void setHelpLine(std::string_view text) override;
    // For a screen reader: nothing of the replay but what it says at the
    // wait where it stops, and all of the live game.
    void announce(std::string_view text) override;
    void describePosition(std::string_view text) override;
    // The key bar of the wait where the replay stops, then every one.
    void setKeyBar(const std::vector<KeyButton>& keys) override;
    // Shown on the first help line of the live game in place of its own.
    void noticeOnce(std::string text) { notice_ = std::move(text); }
    Console& real() { return inner_; }

    // The game's screen onto the real console.
    void show();

protected:
    std::string lineKey() override;

private:
    // A key of this kind from the journal, or else from the real console.
    std::string key(char kind, std::string (Console::*read)());
    void goneLive();
    Console& inner_;
    GameJournal& journal_;
    std::deque<std::string> replayLine_;
    std::vector<std::string> typed_;
    std::optional<std::string> helpLine_;
    std::optional<std::vector<KeyButton>> keyBar_;
    std::string notice_;
    // What the replay would have said at the wait where it stops: said once live.
    std::optional<std::string> announced_, described_;
    unsigned long shownVersion_ = ~0UL;
};

// No sound while replaying; the screen is shown before every sound after.
class JournalSound final : public Sound {
public:
    JournalSound(Sound& inner, JournalConsole& console, GameJournal& journal)
        : inner_(inner), console_(console), journal_(journal) {}
    void tone(int frequency, int ticks) override;
    void play(std::string_view music) override;

private:
    Sound& inner_;
    JournalConsole& console_;
    GameJournal& journal_;
};

// The record files as the game saw them: replayed answers, and no file written
// twice. A file the game was about to make when it was cut off, and that is
// there now, is the one it made.
class JournalFiles final : public RecordFiles {
public:
    JournalFiles(RecordFiles& inner, GameJournal& journal) : inner_(inner), journal_(journal) {}
    bool exists(const std::string& name) const override;
    Created create(const std::string& name, const std::string& bytes, std::string& error) override;

private:
    RecordFiles& inner_;
    GameJournal& journal_;
};

}  // namespace vemo
