// SPDX-License-Identifier: GPL-3.0-or-later
// Where the journal of the game in progress is kept, so that a game cut off
// by a closed window, a signal, a crash or a reload can be brought back: one
// journal per user, taken by one program at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vemo {

class JournalStore {
public:
    virtual ~JournalStore() = default;

    // Takes the journal for this program. Busy when another program (or
    // another tab of the page) is playing with it, Unavailable when no lock
    // can be had (a folder that cannot be made or written): then nothing
    // else may be called, and this program plays without a journal.
    enum class Claim { Taken, Busy, Unavailable };
    virtual Claim claim(std::string& why) = 0;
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
    // ("declined", "broken") and the time; the name, where the player finds
    // it. Only the last kKeptAside journals put aside are kept.
    virtual std::string keepAside(const std::string& reason) = 0;
    static constexpr int kKeptAside = 5;
    // The journal put aside last for this reason, not yet taken up again
    // ("" none); taking it makes it the journal again, whatever is
    // there now (kept aside first).
    virtual std::string lastAside(const std::string& reason) = 0;
    virtual bool takeBack(const std::string& name) = 0;
    // A journal larger than this is no journal of a game.
    static constexpr std::size_t kMaxBytes = 16u << 20;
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

    Claim claim(std::string& why) override;
    std::string read() override;
    bool replace(const std::string& bytes, std::string& error) override;
    bool append(const std::string& bytes, std::string& error) override;
    void clear() override;
    std::string keepAside(const std::string& reason) override;
    std::string lastAside(const std::string& reason) override;
    bool takeBack(const std::string& name) override;

    std::filesystem::path path() const { return directory_ / kFileName; }
    static constexpr const char* kFileName = "game.journal";

private:
    std::filesystem::path lockPath() const { return directory_ / "game.journal.lock"; }
    void closeJournal();
    // The names of the journals kept aside, oldest first.
    std::vector<std::string> asideNames() const;
    std::filesystem::path directory_;
    int lockFd_ = -1;
    int journalFd_ = -1;  // open for appending once written
};

// The user's directory for the journal: $XDG_STATE_HOME/vemo, or
// ~/.local/state/vemo; empty when neither is set.
std::filesystem::path userJournalDirectory();

// In memory, for the tests: `busy` plays another program holding it,
// `unavailable` a lock that cannot be had.
class MemoryJournalStore final : public JournalStore {
public:
    Claim claim(std::string& why) override {
        if (unavailable) why = "Permission denied";
        return busy ? Claim::Busy : unavailable ? Claim::Unavailable : Claim::Taken;
    }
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
        const std::string name = "game.journal." + reason + "-" + std::to_string(++kept);
        aside[name] = bytes;
        order.push_back(name);
        while (order.size() > static_cast<std::size_t>(kKeptAside)) {
            aside.erase(order.front());
            order.erase(order.begin());
        }
        bytes.clear();
        return name;
    }
    std::string lastAside(const std::string& reason) override {
        for (auto n = order.rbegin(); n != order.rend(); ++n)
            if (n->rfind("game.journal." + reason + "-", 0) == 0) return *n;
        return "";
    }
    bool takeBack(const std::string& name) override {
        if (!aside.count(name)) return false;
        const std::string back = aside[name];
        aside.erase(name);
        order.erase(std::find(order.begin(), order.end(), name));
        if (!bytes.empty()) keepAside("replaced");
        bytes = back;
        return true;
    }

    std::string bytes;
    std::map<std::string, std::string> aside;
    std::vector<std::string> order;  // of the names in aside, oldest first
    int kept = 0;
    bool busy = false;
    bool unavailable = false;
    bool failAppends = false;
};

}  // namespace vemo
