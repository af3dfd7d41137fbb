// Why Vemo played what it played: for every partial move of the computer, the
// position, the dice still to play, every candidate with its score and the
// rules that applied in each scoring stage, and the move chosen.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "game/game_events.h"
#include "game/game_state.h"

namespace vemo {

class DriverTrace;

// The position as text: both sides' checkers point by point (in the board's
// numbering), bar, borne off, pips, the cube.
std::string positionText(const GameState& g);

// The candidates of a scored choice: the final score (after the limit to
// -60..60 and the floors), the raw one, the stages with their score and the
// rules that applied, the best set and the chosen move marked.
std::string candidatesText(const GameState& g, const DriverTrace& trace);

// The listener behind --explain: writes one block per partial move of the
// computer and flushes it, so the file is complete at every moment.
class MoveExplainer final : public GameEvents {
public:
    explicit MoveExplainer(std::ostream& out) : out_(out) {}

    void gameStarted(const GameState&) override;
    void rolled(bool human, int die1, int die2) override;
    bool wantsTrace() const override { return true; }
    void computerChoosing(const GameState& g) override;
    void computerChose(const GameState& g, const DriverTrace* trace, const std::optional<std::string>& move) override;

private:
    std::ostream& out_;
    int game_ = 0, turn_ = 0;
    // Taken before the choice: the dice of the candidate tags change with it.
    std::string heading_;
    bool bookMove_ = false;
};

}  // namespace vemo
