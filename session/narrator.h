// SPDX-License-Identifier: GPL-3.0-or-later
// The game in words, for a player who cannot see the screen: at every wait it
// tells what changed since the last one (the rolls, each partial move of
// either side, the cube) followed by what the game waits for, in the words
// of the help line; and it describes the whole position for reading out on
// request. It listens to the game flow and hands both to the console (the
// browser's screen reader); the screen itself never changes.
#pragma once

#include <string>
#include <vector>

#include "game/game_events.h"
#include "game/texts.h"
#include "platform/console.h"

namespace vemo {

// The position in words: every point with checkers, from 1 to 24, then the
// bar, the checkers borne off, the pip counts, the cube and the score.
std::string positionWords(const Texts& t, const GameState& g);

class Narrator final : public GameEvents {
public:
    Narrator(Console& console, const Texts& texts) : console_(console), texts_(texts) {}

    void gameStarted(const GameState& g) override;
    void rolled(bool human, int die1, int die2) override;
    void closedOut(bool human) override;
    void moved(bool human, Point from, Point to, bool hit) override;
    void doubled(bool human, std::int64_t newValue) override;
    void answered(bool human, bool take) override;
    void won(bool human, std::int64_t points) override;
    void computerChose(const GameState& g, const DriverTrace* trace, const std::optional<std::string>& move) override;
    void waiting(const GameState& g, WaitFor what) override;
    void wrongEntry(const GameState& g, EntryFault why) override;
    void recordNotSaved(const std::string&, const std::string& why, bool) override { wrong_ = why; }

private:
    std::string side(bool human) const;
    void say(std::string sentence) { news_.push_back(std::move(sentence)); }

    Console& console_;
    const Texts& texts_;
    std::vector<std::string> news_;  // what happened since the last wait
    int vemoDie1_ = 0, vemoDie2_ = 0;
    bool vemoMovedThisTurn_ = false;
    bool gameOver_ = false;  // won, or told that it was abandoned
    std::string wrong_;      // why the last entry was refused, or the record not saved
    WaitFor lastWait_ = WaitFor::TitleKey;
};

}  // namespace vemo
