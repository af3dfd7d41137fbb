// SPDX-License-Identifier: GPL-3.0-or-later
// A robot at the keyboard of the in-memory screen: it plays the human's side
// through the game's own prompts. It reads the screen to see which field is
// asked for, reads the position to find entries the game accepts, and types
// them key by key, as a person would (or, in the rough styles, types nonsense
// in between). After every partial move of either side it checks the game's
// invariants; a violation ends the session with a SelfPlayFailure.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_state.h"
#include "platform/console.h"
#include "platform/random.h"
#include "selfplay/invariants.h"

namespace vemo::selfplay {

enum class Style {
    Legal,       // accepted entries only; now and then a double or a refusal
    RandomKeys,  // between the accepted entries: wrong entries, control characters, long lines, "end"
    TypedDice,   // legal play with the dice typed in on the title screen's "m", wrong dice included
};
inline constexpr Style kStyles[] = {Style::Legal, Style::RandomKeys, Style::TypedDice};
std::string_view styleName(Style s);
// "legal", "random-keys", "typed-dice"; false for anything else.
bool parseStyle(std::string_view text, Style& style);

// A violation of an invariant, or a game that does not come to an end.
struct SelfPlayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How a finished game ended, as the summary counts it.
struct GameOutcome {
    std::string kind;  // "Vemo Einfach", "Spieler Gammon", "Vemo, Spieler lehnt ab", "abgebrochen", ...
    int partialMoves = 0;
};

class RobotConsole final : public Console {
public:
    // games: how many games the robot plays before it answers "n" to
    // "Neues Spiel j/n ?".
    RobotConsole(const GameState& g, std::uint64_t seed, Style style, int games);

    std::string pollKey() override;
    std::string waitKey() override;

    // Called by the game after every partial move of either side (and its
    // pip counts shown): runs the invariants and adds the position to the
    // signature.
    void afterPartialMove(const GameState& g);

    // With hints asked, the robot types "?" at every "von :" before its entry.
    void askHints(bool on) { askHints_ = on; }

    const std::vector<GameOutcome>& outcomes() const { return outcomes_; }
    long partialMoves() const { return totalPartialMoves_; }
    // FNV-1a over every position after a partial move, every record line and
    // every result: it changes whenever a decision of either side changes.
    std::uint64_t signature() const { return signature_; }

    // Per game: more lines than this means the game no longer comes to an end.
    static constexpr int kMaxLinesPerGame = 20000;
    static constexpr int kMaxPartialMovesPerGame = 4000;
    static constexpr int kMaxWaitsPerGame = 100000;

protected:
    std::string lineKey() override;

private:
    enum class Prompt {
        From,
        To,
        Die,
        OpeningHumanDie,
        OpeningComputerDie,
        CubeAnswer,
        Save,
        Name,
        NewGame,
        Unknown
    };
    Prompt prompt() const;
    std::vector<std::string> answer(Prompt p);
    std::string legalFrom();
    std::string legalTo();
    std::vector<std::string> targetsFrom(int p) const;
    std::string dieEntry();
    std::vector<std::string> rough(Prompt p);
    std::string garbageLine();
    void endGame();
    void beginGame();
    [[noreturn]] void fail(const std::string& what) const;
    void mix(std::string_view text);
    void mix(long long value);

    bool chance(double p) { return random_.next() < p; }
    int below(int n) { return static_cast<int>(random_.next() * n); }

    const GameState& g_;
    SeededRandom random_;
    Style style_;
    int gamesWanted_;
    std::deque<std::string> keys_;  // the rest of the line being typed, ending in Enter
    std::string plannedTo_;
    bool askHints_ = false, hintAsked_ = false;

    RecordReplay replay_;
    std::vector<GameOutcome> outcomes_;
    std::int64_t humanScoreAtStart_ = 0, computerScoreAtStart_ = 0;
    int gamePartialMoves_ = 0, gameLines_ = 0, waits_ = 0;
    long totalPartialMoves_ = 0;
    std::uint64_t signature_ = 14695981039346656037ULL;
};

}  // namespace vemo::selfplay
