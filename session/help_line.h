// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "ai/hint.h"
#include "game/game_events.h"
#include "game/texts.h"
#include "model/move_text.h"
#include "platform/console.h"

namespace vemo {

// A turn in the usual notation, with the point numbers the board shows:
// "13/8 13/7*", "bar/20", "6/off"; a move played more than once in a row is
// written once with its count, "24/18(2)", so that the moves read left to
// right are the moves in their order.
std::string turnNotation(const std::vector<PlayedMove>& moves);

// The moves with each one played more than once moved up to its first place:
// how a turn that was played is told ("24/18(2) 13/7(2)").
std::vector<PlayedMove> groupedMoves(const std::vector<PlayedMove>& moves);

// Why an entry was refused, in the words of the field it was typed in (the
// to field or the from field, with or without a checker on the bar).
std::string entryFaultText(const Texts& t, EntryFault why, bool toField, bool onBar);

// What the game waits for and what the keys do at this wait, in the words of
// the help line; wrongReason is what entryFaultText said of the last refusal
// (or why the record could not be saved).
// taps: a tap or click on the board enters a point, and the line says so.
std::string waitText(const Texts& t, const GameState& g, WaitFor what, const std::string& wrongReason,
                     bool taps = false);

// The to fields the game accepts now after the from field it accepted
// (g.fromEntry): the points from 24 down, then "ab".
std::vector<std::string> toFieldTargets(const GameState& g);

// The dice the human still has to play in this turn: "3 und 1", "3 x 4".
std::string diceToPlayText(const Texts& t, const GameState& g);

// "1 Punkt", "3 Punkte".
std::string pointsText(const Texts& t, std::int64_t points);

// A board text as a word of a sentence: without the blanks that fill its cells.
std::string word(const Texts& t, Text id);

class HelpLine final : public GameEvents {
public:
    // No line is longer: it fits an 80-column terminal.
    static constexpr std::size_t kMaxChars = Console::kHelpLineChars;

    // What the player has besides the keyboard: points entered by a tap or
    // a click (the line says "tippen"), and "<" that takes the turn back
    // (the key bar has a button for it).
    struct Aids {
        bool taps = false;
        bool takeBack = false;
    };

    // The line in the language of texts.
    HelpLine(Console& console, const Texts& texts) : HelpLine(console, texts, Aids{false, false}) {}
    HelpLine(Console& console, const Texts& texts, Aids aids) : console_(console), texts_(texts), aids_(aids) {}

    void gameStarted(const GameState& g) override;
    void rolled(bool human, int die1, int die2) override;
    void closedOut(bool human) override;
    void moved(bool human, int from, int to, bool hit) override;
    void computerChose(const GameState& g, const DriverTrace* trace, const std::optional<std::string>& move) override;
    void won(bool human, std::int64_t points) override;
    void waiting(const GameState& g, WaitFor what) override;
    void wrongEntry(const GameState& g, EntryFault why) override;
    void clickIgnored(const GameState& g, WaitFor what) override;
    void movesTakenBack(const GameState&) override {
        takenBack_ = true;
        humanMoves_.clear();
    }
    void recordNotSaved(const std::string&, const std::string& why, bool) override { wrong_ = why; }
    void hintGiven(const GameState& g, const Hint& hint) override;
    void tutorVerdict(const GameState& g, const Hint& hint, bool same) override;

    // The line shown now ("" before the first wait).
    const std::string& text() const { return text_; }
    // Vemo's advice as the line and the lines below it show it at the
    // "von :" after "?" ("" when none was asked for since the last wait), and
    // the tutor's verdict on the human's last turn with its why ("" when there
    // is none): for a screen reader, each in one text.
    std::string adviceText() const;
    std::string tutorText() const;
    // The keys the wait takes now, as the key bar's buttons.
    const std::vector<KeyButton>& keys() const { return keys_; }

private:
    // What happened before this wait that the line tells with it.
    std::vector<std::string> vemoContext() const;
    std::vector<std::string> endContext() const;
    // Vemo's advice with what the keys do beside it, or alone when both
    // would not fit: the advice is what was asked for. Its words first; asked
    // again, the rules that decided it.
    void showHint(const std::string& state);
    // The advice's lines as shown: the first beside what the keys do.
    std::vector<std::string> shownAdvice() const;
    // The line: what happened (context, oldest first) and what the keys do
    // now (state); below it the lines of `below`.
    void show(const std::vector<std::string>& context, const std::string& state,
              const std::vector<std::string>& below = {});

    Console& console_;
    const Texts& texts_;
    Aids aids_;
    std::string text_;
    std::vector<KeyButton> keys_;
    // Vemo's last turn: its dice, the partial moves so far, whether it could
    // not move (on) or stood on the bar against a closed board.
    int vemoDie1_ = 0, vemoDie2_ = 0;
    std::vector<PlayedMove> vemoMoves_;
    bool vemoTurnSeen_ = false, vemoStuck_ = false, vemoClosedOut_ = false;
    bool humanClosedOut_ = false;
    bool takenBack_ = false;  // told at the "von :" that follows
    std::string wrong_;       // why the last entry was refused, or the record not saved
    // Vemo's advice, shown at the "von :" that follows the question, and
    // whether it was asked again there (then with its rules).
    std::optional<Hint> hint_;
    bool hintRules_ = false;
    std::string tutor_;                   // the tutor's verdict on the human's last turn
    std::vector<std::string> why_;        // and why, on the lines below
    std::vector<PlayedMove> humanMoves_;  // the human's partial moves of this turn
    WaitFor lastWait_ = WaitFor::TitleKey;
    std::optional<std::pair<bool, std::int64_t>> winner_;  // human?, points
};

}  // namespace vemo
