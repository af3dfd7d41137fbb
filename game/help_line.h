// A line of help for new players beside the classic screen: what the game
// waits for and what the keys do at this moment, what Vemo played in its last
// turn, why an entry was refused, that a side is closed out or cannot move,
// and who won how many points. It listens to the game flow and hands each new
// line to the console, which shows it outside the 40 x 25 cells where it has
// room; the screen itself never changes. With the line go the keys the wait
// takes, for a bar of buttons where there is no keyboard.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/game_events.h"
#include "game/texts.h"
#include "platform/console.h"

namespace vemo {

// A partial move in the game's codes: from 1..24, 25 Vemo's bar, 26 the
// human's bar; to 1..24, 30 bearing off.
struct PlayedMove {
    int from = 0, to = 0;
    bool hit = false;
    bool operator==(const PlayedMove&) const = default;
};

// A turn in the usual notation, with the point numbers the board shows:
// "13/8 13/7*", "bar/20", "6/off"; a move played more than once in the turn
// is written once with its count, "24/18(2)".
std::string turnNotation(const std::vector<PlayedMove>& moves);

class HelpLine final : public GameEvents {
public:
    // No line is longer: it fits an 80-column terminal.
    static constexpr std::size_t kMaxChars = Console::kHelpLineChars;

    // The line in the language of texts.
    HelpLine(Console& console, const Texts& texts) : console_(console), texts_(texts) {}

    void gameStarted(const GameState& g) override;
    void rolled(bool human, int die1, int die2) override;
    void closedOut(bool human) override;
    void moved(bool human, int from, int to, bool hit) override;
    void computerChose(const GameState& g, const DriverTrace* trace, const std::optional<std::string>& move) override;
    void won(bool human, std::int64_t points) override;
    void waiting(const GameState& g, WaitFor what) override;
    void wrongEntry(const GameState& g, EntryFault why) override;

    // The line shown now ("" before the first wait).
    const std::string& text() const { return text_; }
    // The keys the wait takes now, as the key bar's buttons.
    const std::vector<KeyButton>& keys() const { return keys_; }

private:
    // What happened before this wait that the line tells with it.
    std::vector<std::string> vemoContext() const;
    std::vector<std::string> endContext() const;
    std::string stateText(const GameState& g, WaitFor what) const;
    void show(const std::vector<std::string>& context, const std::string& state);

    Console& console_;
    const Texts& texts_;
    std::string text_;
    std::vector<KeyButton> keys_;
    // Vemo's last turn: its dice, the partial moves so far, whether it could
    // not move (on) or stood on the bar against a closed board.
    int vemoDie1_ = 0, vemoDie2_ = 0;
    std::vector<PlayedMove> vemoMoves_;
    bool vemoTurnSeen_ = false, vemoStuck_ = false, vemoClosedOut_ = false;
    bool humanClosedOut_ = false;
    std::string wrong_;  // why the last entry was refused
    WaitFor lastWait_ = WaitFor::TitleKey;
    std::optional<std::pair<bool, std::int64_t>> winner_;  // human?, points
};

}  // namespace vemo
