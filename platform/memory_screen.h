// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory console of the tests: the 40 x 25 cell screen plus a scripted
// keyboard. When the script runs out, the keyboard reports the end of input,
// which ends the game like a closed stdin.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace vemo {

class MemoryConsole final : public Console {
public:
    // One key for a wait (or a raw key inside a line: "\b" for Backspace).
    void press(std::string_view key);
    // A typed line and its Enter key.
    void type(std::string_view line);

    // When set, a wait for a single key that meets the next typed line is
    // answered by a blank without using up the script: a script then lists
    // only the lines (and the keys that matter), however many times the
    // computer's play waits for a key in between.
    bool autoContinue = false;

    // Asked for a line when the script has run out (a test's player that reads
    // the screen); nothing ends the input. Waits for a single key are then
    // answered by a blank.
    std::function<std::optional<std::string>()> responder;

    std::string pollKey() override;
    std::string waitKey() override;

    // Keeps every help line handed over, in order; the last one is shown.
    void setHelpLine(std::string_view text) override { helpLines_.emplace_back(text); }
    std::string helpLine() const { return helpLines_.empty() ? "" : helpLines_.back(); }
    const std::vector<std::string>& helpLines() const { return helpLines_; }
    void setKeyBar(const std::vector<KeyButton>& keys) override { keyBar_ = keys; }
    const std::vector<KeyButton>& keyBar() const { return keyBar_; }

    // Keeps every announcement in order, and the last position described.
    void announce(std::string_view text) override { announcements_.emplace_back(text); }
    void describePosition(std::string_view text) override { position_ = text; }
    const std::vector<std::string>& announcements() const { return announcements_; }
    const std::string& position() const { return position_; }

    std::size_t keysLeft() const { return keys_.size(); }
    int waits() const { return waits_; }  // waits for a single key so far

protected:
    std::string lineKey() override;

private:
    struct Key {
        std::string text;
        bool inLine = false;
    };
    std::deque<Key> keys_;
    int waits_ = 0;
    std::vector<std::string> helpLines_;
    std::vector<std::string> announcements_;
    std::string position_;
    std::vector<KeyButton> keyBar_;
};

// Records what would have been played: "tone 220 15" or the music string.
class RecordingSound final : public Sound {
public:
    void tone(int frequency, int ticks) override;
    void play(std::string_view music) override { played.emplace_back(music); }
    std::vector<std::string> played;
};

}  // namespace vemo
