// SPDX-License-Identifier: GPL-3.0-or-later
// The game's console with the journal between it and the real one.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "session/journal.h"

namespace vemo {

// The game's console with the journal between: while replaying, the keys come
// from the journal and nothing reaches the real console; then every key is
// journaled, and the screen is handed to the real console before each wait.
class JournalConsole final : public Console {
public:
    JournalConsole(Console& inner, GameJournal& journal);

    std::string pollKey() override;
    std::string waitKey() override;
    void setHelpLine(std::string_view text) override;
    // For a screen reader: nothing of the replay but its last words (what
    // the game waits for where it stopped) and its last description of the
    // position, all of the live game.
    void announce(std::string_view text) override;
    void describePosition(std::string_view text) override;
    // The key bar of the wait where the replay stops, then every one.
    void setKeyBar(const std::vector<KeyButton>& keys) override;
    // Shown on the first help line of the live game in place of its own,
    // and said.
    void noticeOnce(std::string text) { notice_ = std::move(text); }
    Console& real() { return inner_; }

    // The game's screen onto the real console.
    void show();

protected:
    // Every line the game reads is one entry, however it ended.
    std::string lineKey() override;
    void lineRead(const std::vector<std::string>& keys) override;

private:
    // A key of this kind from the journal, or else from the real console.
    std::string key(EntryKind kind, std::string (Console::*read)());
    void goneLive();
    Console& inner_;
    GameJournal& journal_;
    std::deque<std::string> replayLine_;
    bool lineReplayed_ = false;  // the line being read comes from the journal
    std::optional<std::string> helpLine_;
    std::optional<std::vector<KeyButton>> keyBar_;
    std::string notice_;
    std::string announced_;  // the last words of the replay
    std::string described_;  // and the last description of the position
    unsigned long shownVersion_ = ~0UL;
};

}  // namespace vemo
