// SPDX-License-Identifier: GPL-3.0-or-later
// The game in words, for a player who cannot see the screen: at every wait it
// tells what changed since the last one (the rolls, each partial move of
// either side, the cube, the advice and the tutor's verdict as the help line
// words them) followed by what the game waits for, in the words of the help
// line, each thing once: "Taste: weiter" after Vemo's moves only the first
// time in a game, the result at the first of its waits. At "von :" it names
// the points a checker can move from. At every wait it describes the position
// for reading out on request: where the game stands and what it waits for,
// and each place of the board on its own line. It listens to the game flow
// and hands both to the console (the browser's screen reader, the plain
// lines of --plain); the screen itself never changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game_events.h"
#include "game/texts.h"
#include "platform/console.h"
#include "session/help_line.h"

namespace vemo {

// The position in words: every point with checkers, from 1 to 24, then the
// bar, the checkers borne off, the pip counts, the cube and the score.
std::string positionWords(const Texts& t, const GameState& g);

// Each place of the board in words, 26 lines: points 1 to 24, the bar and
// the checkers borne off ("Punkt 7: leer" where there are none).
std::vector<std::string> placeWords(const Texts& t, const GameState& g);

// The description a console gets at every wait: its first line is read out
// on request (the position and what the game waits for), the 26 lines after
// it are the places of placeWords, lines 1 to 26.
inline constexpr int kBarPlace = 25, kOffPlace = 26;

// Which line of that description a line typed in plain lines asks for: 0 for
// the position key word ("s"), a place for a point number, the bar's or the
// bearing-off key word with "?" after it ("6?", "bar?", "ab?"); -1 for an
// entry of the game ("?" alone asks Vemo for advice).
int placeAskedFor(const Texts& t, std::string_view line);

class Narrator final : public GameEvents {
public:
    // With the help line beside it, the narrator also says the advice and the
    // tutor's verdict in the words the line shows them.
    Narrator(Console& console, const Texts& texts, const HelpLine* helpLine = nullptr)
        : console_(console), texts_(texts), helpLine_(helpLine) {}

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
    void hintGiven(const GameState&, const Hint&) override { adviceDue_ = true; }
    void movesTakenBack(const GameState&) override { say(texts_[Text::HelpTakenBack]); }
    // A tap that enters nothing: said as the help line answers it.
    void clickIgnored(const GameState&, WaitFor) override {
        if (helpLine_ && !helpLine_->text().empty()) console_.announce(helpLine_->text());
    }
    void tutorVerdict(const GameState& g, const Hint& hint, bool same) override;

private:
    std::string side(bool human) const;
    // What the game waits for, as it is said at this wait.
    std::string waitWords(const GameState& g, WaitFor what);
    std::string fromFieldWords(const GameState& g) const;
    void say(std::string sentence) { news_.push_back(std::move(sentence)); }

    Console& console_;
    const Texts& texts_;
    const HelpLine* helpLine_;
    std::vector<std::string> news_;  // what happened since the last wait
    int vemoDie1_ = 0, vemoDie2_ = 0;
    bool vemoMovedThisTurn_ = false;
    bool gameOver_ = false;  // won, or told that it was abandoned
    std::string wrong_;      // why the last entry was refused, or the record not saved
    WaitFor lastWait_ = WaitFor::TitleKey;
    bool adviceDue_ = false;                         // "?" asked for advice since the last wait
    bool continueSaid_ = false;                      // "Taste: weiter" after Vemo's move, told once a game
    int resultWaits_ = 0;                            // the waits of the result so far in this game
    bool titleSaid_ = false, farewellSaid_ = false;  // the title's lines, the farewell: said once
    bool closedOutTold_ = false;                     // the wait at the human's turn start said the board is closed
};

}  // namespace vemo
