// SPDX-License-Identifier: GPL-3.0-or-later
// What the game flow reports while it plays, for listeners beside the game:
// the match file and the explanations of the computer's moves. A report comes
// once the event has happened in the game; no listener changes the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/wait_for.h"
#include "model/entry_fault.h"
#include "model/game_state.h"

namespace vemo {

class CubeTrace;
class DriverTrace;
struct Hint;

enum class CubeDecision { Doubles, Takes, Refuses };

class GameEvents {
public:
    virtual ~GameEvents() = default;

    // A new game is set up (the scores are those of the run so far).
    virtual void gameStarted(const GameState&) {}
    // A roll of one side; the opening roll counts as the first roll of the
    // side that opens, its own die first.
    virtual void rolled(bool /*human*/, int /*die1*/, int /*die2*/) {}
    // The side is on the bar against a closed board: its turn has no roll.
    virtual void closedOut(bool /*human*/) {}
    // A partial move: from 1..24, 25 the computer's bar, 26 the human's bar;
    // to 1..24, 30 bearing off.
    virtual void moved(bool /*human*/, Point /*from*/, Point /*to*/, bool /*hit*/) {}
    virtual void doubled(bool /*human*/, std::int64_t /*newValue*/) {}
    virtual void answered(bool /*human*/, bool /*take*/) {}
    virtual void won(bool /*human*/, std::int64_t /*points*/) {}

    // The computer's partial moves: computerChoosing before the choice,
    // computerChose after it (move empty when there is none), with the
    // driver's trace when some listener wants traces and the driver scored.
    virtual bool wantsTrace() const { return false; }
    virtual void computerChoosing(const GameState&) {}
    virtual void computerChose(const GameState&, const DriverTrace* /*trace*/,
                               const std::optional<std::string>& /*move*/) {}
    // The computer's cube decisions: it doubles at its turn start, or takes
    // or refuses the human's double; told before the doubled and answered
    // reports of that double, with the cube trace when some listener wants
    // one. A turn start without a double is not told.
    virtual void computerCubeDecision(const GameState&, CubeDecision, const CubeTrace* /*trace*/) {}

    // The human asked for Vemo's advice at "von :" (with its scored choices
    // when some listener wants traces); the game goes on as if nothing had
    // been typed.
    virtual void hintGiven(const GameState&, const Hint&) {}
    // The tutor, after a turn of the human that moved: whether the turn
    // played one of Vemo's moves for it (the advice at the turn's start).
    virtual void tutorVerdict(const GameState&, const Hint&, bool /*same*/) {}
    // "<" at "von :" or "nach:": the human's partial moves of this turn are
    // taken back, g is the turn as it was after the roll, asked again.
    virtual void movesTakenBack(const GameState& /*g*/) {}

    // Before every wait for a key or a typed line: what the game waits for,
    // with the game as it stands at that moment.
    virtual void waiting(const GameState&, WaitFor) {}
    // "Falsche Eingabe !" is shown, for this reason.
    virtual void wrongEntry(const GameState&, EntryFault) {}
    // A tap or click on the screen while a typed line was asked for that
    // enters nothing there (off the points, or at a question).
    virtual void clickIgnored(const GameState&, WaitFor) {}
    // The record the player asked for could not be saved as file (why says
    // why); givenUp once the player declines to try again.
    virtual void recordNotSaved(const std::string& /*file*/, const std::string& /*why*/, bool /*givenUp*/) {}
};

}  // namespace vemo
