// SPDX-License-Identifier: GPL-3.0-or-later
// Why Vemo played what it played: for every partial move of the computer, the
// position, the dice still to play, every candidate with its score and the
// rules that applied in each scoring stage, and the move chosen; for every
// cube decision of the computer, the rules that decided it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/game_events.h"
#include "model/cube.h"
#include "model/game_state.h"
#include "model/move_effects.h"
#include "model/move_text.h"

namespace vemo {

class DriverTrace;

// The position as text: both sides' checkers point by point (in the board's
// numbering), bar, borne off, pips, the cube.
std::string positionText(const GameState& g);

// The candidates of a scored choice: the final score (after the limit to
// -60..60 and the floors), the raw one, the stages with their score and the
// rules that applied, the best set and the chosen move marked (drawn: among
// the best at random, as in Vemo's turn; otherwise the first of them).
std::string candidatesText(const GameState& g, const DriverTrace& trace, bool drawn = true);

// The separator that opens a run's explanations: when it started, the seed
// (to play the same dice again with --seed) and the options.
std::string runHeading(const std::string& started, std::uint64_t seed, bool seedFromClock,
                       const std::string& options);

// What the names of the explanations stand for, written at the top of each
// run: the scoring stages, the rule labels and the cube decisions.
std::string legendText();

// A cube decision of the computer: its steps and, when the decision used it,
// doubleStrength with the rules that made it up.
std::string cubeDecisionText(const CubeTrace& trace);

// Where the explanations go, one whole block at a time: true when the block
// is written; otherwise false, with the reason in error.
using ExplainWriter = std::function<bool(const std::string& block, std::string& error)>;
// Into a stream, flushed after every block (a stream that failed is cleared,
// so that the next block is tried).
ExplainWriter explainInto(std::ostream& out);

// The listener behind --explain: writes the run's separator and legend before
// its first game, one block per partial move of the computer and one per cube
// decision of the computer and one per hint for the human. A block that cannot be written is counted and the
// next one tried again, headed by a note of the blocks missing before it.
class MoveExplainer final : public GameEvents {
public:
    explicit MoveExplainer(ExplainWriter write) : write_(std::move(write)) {}
    explicit MoveExplainer(std::ostream& out) : MoveExplainer(explainInto(out)) {}

    // Whether the explanations go anywhere.
    bool writes() const { return static_cast<bool>(write_); }

    // The run: when it started and its options; the seed once it is drawn.
    void describeRun(std::string started, std::string options);
    void seeded(std::uint64_t seed, bool fromClock);
    // The run's separator without the legend after it.
    void leaveOutLegend() { legend_ = false; }
    // Asked before each block: when it holds, the block is in the file
    // already (a game replayed from its journal) and is not written again.
    void skipWhen(std::function<bool()> written) { skip_ = std::move(written); }

    void gameStarted(const GameState&) override;
    void rolled(bool human, int die1, int die2) override;
    bool wantsTrace() const override { return true; }
    void computerChoosing(const GameState& g) override;
    void computerChose(const GameState& g, const DriverTrace* trace, const std::optional<std::string>& move) override;
    void computerCubeDecision(const GameState& g, CubeDecision decision, const CubeTrace* trace) override;
    void doubled(bool human, std::int64_t newValue) override;
    void answered(bool human, bool take) override;
    void hintGiven(const GameState& g, const Hint& hint) override;

    // Empty when every block was written; otherwise how many were not and
    // why the first one failed, for the program to report when it ends.
    std::string problem() const;

private:
    void emit(const std::string& block);

    ExplainWriter write_;
    bool legend_ = true;
    std::function<bool()> skip_;
    std::string started_, options_;
    std::uint64_t seed_ = 0;
    bool seedFromClock_ = false;
    bool runHeadingPending_ = true;
    int game_ = 0, turn_ = 0, humanTurn_ = 0;
    // Taken before the choice: the dice of the candidate tags change with it.
    std::string heading_;
    bool bookMove_ = false;
    // Vemo's turn so far, for what it does in words once it is played.
    Position turnStart_;
    std::vector<PlayedMove> turnMoves_;
    // A cube decision waits for its double and answer, told right after it.
    std::string cubeBlock_;
    CubeDecision cubeDecision_ = CubeDecision::Doubles;
    std::int64_t cubeOffered_ = 0;
    int blocks_ = 0, unwritten_ = 0, missingHere_ = 0;
    std::string firstError_;
};

}  // namespace vemo
