// SPDX-License-Identifier: GPL-3.0-or-later
// Where the journal of the game in progress is kept, so that a game cut off
// by a closed window, a signal, a crash or a reload can be brought back: one
// journal per user, taken by one program at a time.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace vemo {

class JournalStore {
public:
    virtual ~JournalStore() = default;

    // Takes the journal for this program. False when another program (or
    // another tab of the page) is playing with it: then nothing else may be
    // called, and this program plays without a journal.
    virtual bool claim() = 0;
    // The bytes kept, "" when there is no journal.
    virtual std::string read() = 0;
    // Replaces the journal by these bytes, whole or not at all.
    virtual bool replace(const std::string& bytes, std::string& error) = 0;
    // Adds bytes at the end. When it returns true they survive a crash or a
    // pulled plug; a crash in the middle leaves the bytes before them intact.
    virtual bool append(const std::string& bytes, std::string& error) = 0;
    // No journal any more (the session ended).
    virtual void clear() = 0;
    // Puts the journal aside under a name of its own made from the reason
    // ("declined", "broken") and the time; the name, where the player finds it.
    virtual std::string keepAside(const std::string& reason) = 0;
};

// One file in a directory of the file system ($XDG_STATE_HOME/vemo/), made
// when needed, locked with flock beside it, appended to and synced entry by
// entry.
class DirectoryJournalStore final : public JournalStore {
public:
    explicit DirectoryJournalStore(std::filesystem::path directory) : directory_(std::move(directory)) {}
    ~DirectoryJournalStore() override;
    DirectoryJournalStore(const DirectoryJournalStore&) = delete;
    DirectoryJournalStore& operator=(const DirectoryJournalStore&) = delete;

    bool claim() override;
    std::string read() override;
    bool replace(const std::string& bytes, std::string& error) override;
    bool append(const std::string& bytes, std::string& error) override;
    void clear() override;
    std::string keepAside(const std::string& reason) override;

    std::filesystem::path path() const { return directory_ / kFileName; }
    static constexpr const char* kFileName = "game.journal";

private:
    void closeJournal();
    std::filesystem::path directory_;
    int lockFd_ = -1;
    int journalFd_ = -1;  // open for appending once written
};

// The user's directory for the journal: $XDG_STATE_HOME/vemo, or
// ~/.local/state/vemo; empty when neither is set.
std::filesystem::path userJournalDirectory();

// In memory, for the tests: `busy` plays another program holding it.
class MemoryJournalStore final : public JournalStore {
public:
    bool claim() override { return !busy; }
    std::string read() override { return bytes; }
    bool replace(const std::string& b, std::string&) override {
        bytes = b;
        return true;
    }
    bool append(const std::string& b, std::string& error) override {
        if (failAppends) {
            error = "kein Platz";
            return false;
        }
        bytes += b;
        return true;
    }
    void clear() override { bytes.clear(); }
    std::string keepAside(const std::string& reason) override {
        const std::string name = "game.journal." + reason + "-" + std::to_string(aside.size() + 1);
        aside[name] = bytes;
        bytes.clear();
        return name;
    }

    std::string bytes;
    std::map<std::string, std::string> aside;
    bool busy = false;
    bool failAppends = false;
};

}  // namespace vemo
