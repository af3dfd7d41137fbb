// SPDX-License-Identifier: GPL-3.0-or-later
// The game flow from start-up to exit: a fixed set of states, each doing its
// displays, waits and record lines in a fixed order.
#pragma once

#include <algorithm>
#include <vector>

#include "ai/hint.h"
#include "game/game_events.h"
#include "game/io.h"
#include "model/game_state.h"

namespace vemo {

enum class FlowState {
    StartUp = 1,  // title screen
    NewGame,      // set up, draw, click, wait
    OpeningRoll,
    HumanTurnStart,  // wait for a key; "v" offers a double
    HumanRoll,
    HumanTurnSetUp,
    HumanPartialMove,
    HumanMoveEnd,
    ComputerTurnStart,  // the computer's cube decision
    ComputerRoll,
    ComputerPartialMove,
    ComputerMoveEnd,
    ComputerBoreOff,  // computer wins by bearing off
    GameWon,          // human wins, or a side refused a double
    SavePrompt,
    Exit,
    Done,
};

class GameFlow {
public:
    // The waits of every step on io are told to this flow's listeners.
    GameFlow(GameIo& io, GameState& g) : io_(io), g_(g) { io_.events = &waits_; }
    GameFlow(const GameFlow&) = delete;
    GameFlow& operator=(const GameFlow&) = delete;

    enum class Ending { Exit, InputEnded };

    // The whole program: title screen, games until no new one is wanted, exit.
    Ending run() { return runFrom(FlowState::StartUp); }

    // Starts at the given state on the GameState as it is (for a prepared
    // position: the screen is drawn for it first, with the dice that are set).
    // For GameWon, the winner is the one set by setWinner.
    Ending runFrom(FlowState state);

    void setWinner(bool human, bool byRefusal) {
        humanWon_ = human;
        byRefusal_ = byRefusal;
    }

    // A listener told of the game's events (rolls, moves, cube, result, the
    // computer's choices and cube decisions); it must outlive the flow. A file
    // saved with each record is GameIo::recordCompanion.
    void addListener(GameEvents& listener) { listeners_.push_back(&listener); }

private:
    FlowState step(FlowState s);
    FlowState newGame();
    FlowState openingRoll();
    FlowState humanTurnStart();
    FlowState humanRoll();
    FlowState humanPartialMove();
    FlowState humanMoveEnd();
    FlowState takeBackTurn();
    FlowState computerTurnStart();
    FlowState computerRoll();
    FlowState computerPartialMove();
    FlowState computerMoveEnd();
    FlowState gameWon();
    FlowState exitScreen();
    void giveHint();
    void tellTutorVerdict();
    void drawComputerMove(Point from, Point to, int fromCountBefore, bool hit);
    void drawPreparedPosition();
    // The human's turn as it was after the roll, for a take-back.
    void keepTurnStart();

    bool tracesWanted() const {
        return std::any_of(listeners_.begin(), listeners_.end(), [](const GameEvents* l) { return l->wantsTrace(); });
    }

    template <class Report>
    void tell(Report report) {
        for (GameEvents* l : listeners_) report(*l);
    }

    // What the steps' waits are for, and why an entry was refused, passed on
    // to the listeners.
    class WaitReports final : public GameEvents {
    public:
        explicit WaitReports(const std::vector<GameEvents*>& listeners) : listeners_(listeners) {}
        void waiting(const GameState& g, WaitFor what) override {
            for (GameEvents* l : listeners_) l->waiting(g, what);
        }
        void wrongEntry(const GameState& g, EntryFault why) override {
            for (GameEvents* l : listeners_) l->wrongEntry(g, why);
        }
        void recordNotSaved(const std::string& file, const std::string& why, bool givenUp) override {
            for (GameEvents* l : listeners_) l->recordNotSaved(file, why, givenUp);
        }
        void clickIgnored(const GameState& g, WaitFor what) override {
            for (GameEvents* l : listeners_) l->clickIgnored(g, what);
        }

    private:
        const std::vector<GameEvents*>& listeners_;
    };

    GameIo& io_;
    GameState& g_;
    std::vector<GameEvents*> listeners_;
    WaitReports waits_{listeners_};
    bool firstComputerMove_ = false;
    // The human's turn so far, for Vemo's advice and the tutor; the reply
    // book is due while the human answers Vemo's opening move.
    HumanTurnSoFar humanTurn_;
    GameState turnStart_;
    CellScreen turnStartScreen_;
    bool humanRepliesToOpening_ = false;
    bool humanWon_ = false;
    bool byRefusal_ = false;
};

}  // namespace vemo
