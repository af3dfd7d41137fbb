// SPDX-License-Identifier: GPL-3.0-or-later
// The game flow from start-up to exit.
#include "game/flow.h"

#include <algorithm>
#include <stdexcept>

#include "ai/apply_computer_move.h"
#include "ai/book.h"
#include "ai/choose_computer_move.h"
#include "game/cube_prompts.h"
#include "game/dice.h"
#include "game/display.h"
#include "game/end_of_game.h"
#include "game/move_entry.h"
#include "game/title.h"
#include "model/board.h"
#include "model/cube.h"
#include "model/human_move.h"
#include "model/move_text.h"

namespace vemo {

namespace {

// The dice row of a side's die: the computer's on rows 2 and 3, the human's on 23 and 24.
int diceRow(bool human, UsedDie die) { return (human ? 23 : 2) + (die == UsedDie::Second ? 1 : 0); }

// "2418" -> 24, 18; anything else is a fault of the move selection.
std::pair<Point, Point> parseComputerMove(const std::string& move) {
    // runFrom catches only EndOfInput, so this exception leaves the flow and reaches its caller.
    if (!isComputerMoveText(move)) throw std::logic_error("bad computer move '" + move + "'");
    return {candidateFromPoint(move), candidateToPoint(move)};
}

}  // namespace

// Each step returns the state to run next until Done is reached. When input runs out inside a
// step, EndOfInput unwinds to here and the rest of that step is not done.
GameFlow::Ending GameFlow::runFrom(FlowState state) {
    try {
        // These two states draw their own screens; a start at another state needs the position put
        // on the screen first.
        if (state != FlowState::StartUp && state != FlowState::NewGame) drawPreparedPosition();
        // Starting here bypasses computerRoll, which otherwise sets the flag; without it
        // beginComputerTurn would not run for this turn.
        if (state == FlowState::ComputerPartialMove) firstComputerMove_ = true;
        if (state == FlowState::HumanPartialMove) {
            // HumanTurnSetUp is bypassed as well, so the copies for hints and take-back are made
            // here. The move number and moves in the turn are used as the prepared state has them.
            humanTurn_.start = g_;  // the turn from here on
            keepTurnStart();
        }
        while (state != FlowState::Done) state = step(state);
        return Ending::Exit;
    } catch (const EndOfInput&) {
        return Ending::InputEnded;
    }
}

void GameFlow::drawPreparedPosition() {
    CellScreen& s = io_.screen();
    s.setBackground(colour::kBlue);
    s.clear();
    computePipCounts(g_);
    drawPosition(s, io_.texts, g_, io_.glyphs);
    // A die of 0 means none is set, so its row stays empty.
    if (g_.die1 != 0) showDie(s, io_.texts, 2, g_.die1);
    if (g_.die2 != 0) showDie(s, io_.texts, 3, g_.die2);
    if (g_.humanDie1 != 0) showDie(s, io_.texts, 23, g_.humanDie1);
    if (g_.humanDie2 != 0) showDie(s, io_.texts, 24, g_.humanDie2);
}

FlowState GameFlow::step(FlowState s) {
    switch (s) {
    case FlowState::StartUp: showTitleScreen(io_, g_); return FlowState::NewGame;
    case FlowState::NewGame: return newGame();
    case FlowState::OpeningRoll: return openingRoll();
    case FlowState::HumanTurnStart: return humanTurnStart();
    case FlowState::HumanRoll: return humanRoll();
    case FlowState::HumanTurnSetUp:
        // A double is played four times: 3 and 3 give 4 partial moves, 5 and 2 give 2.
        g_.movesInTurn = g_.humanDie1 == g_.humanDie2 ? 4 : 2;
        g_.moveNumber = 1;
        if (io_.hints || io_.tutor) humanTurn_.start = g_;
        // This must follow the setting of the two move counters, because takeBackTurn restores the
        // copy and goes straight on to HumanPartialMove.
        keepTurnStart();
        humanTurn_.made.clear();
        // The flag is handed to this turn and then cleared, so the reply book is due for one human
        // turn only.
        humanTurn_.replyBookDue = humanRepliesToOpening_;
        humanRepliesToOpening_ = false;
        return FlowState::HumanPartialMove;
    case FlowState::HumanPartialMove: return humanPartialMove();
    case FlowState::HumanMoveEnd: return humanMoveEnd();
    case FlowState::ComputerTurnStart: return computerTurnStart();
    case FlowState::ComputerRoll: return computerRoll();
    case FlowState::ComputerPartialMove: return computerPartialMove();
    case FlowState::ComputerMoveEnd: return computerMoveEnd();
    case FlowState::ComputerBoreOff:
        // The win must be shown before it is told: showing it multiplies cubeValue by the result's
        // factor, and listeners are to get the points won.
        showComputerWin(io_, g_, false);
        tell([&](GameEvents& l) { l.won(false, g_.cubeValue); });
        return FlowState::SavePrompt;
    case FlowState::GameWon: return gameWon();
    case FlowState::SavePrompt: {
        const bool again = savePromptAndNewGame(io_, g_);
        if (!again) return FlowState::Exit;
        clearAfterGame(g_);
        g_.fromEntry.clear();  // "end" of this game must not mark the next one
        return FlowState::NewGame;
    }
    case FlowState::Exit: return exitScreen();
    case FlowState::Done: break;
    }
    return FlowState::Done;
}

FlowState GameFlow::newGame() {
    setUpNewGame(g_);
    tell([&](GameEvents& l) { l.gameStarted(g_); });
    CellScreen& s = io_.screen();
    s.setBackground(colour::kBlue);
    drawNewGameScreen(s, io_.texts, g_, io_.glyphs);
    click(io_);
    waitForKey(io_, g_, WaitFor::NewGameKey);
    return FlowState::OpeningRoll;
}

FlowState GameFlow::openingRoll() {
    rollOpeningDice(io_, g_);
    CellScreen& s = io_.screen();
    const int computerDie = g_.die1, humanDie = g_.humanDie1;
    if (humanDie > computerDie) {
        clearDiceRow(s, 2);
        // The winner of the opening roll plays both dice. With 5 for the human and 3 for the
        // computer, the 3 moves over, the human plays 5 and 3, and the computer's dice go back to
        // 0.
        g_.humanDie2 = computerDie;
        showDie(s, io_.texts, 24, g_.humanDie2);
        g_.die1 = g_.die2 = 0;
        g_.openingReplyPending = true;
        tell([&](GameEvents& l) { l.rolled(true, humanDie, computerDie); });
        return FlowState::HumanTurnSetUp;  // no cube offer and no roll on this turn
    }
    clearDiceRow(s, 23);
    g_.die2 = humanDie;
    showDie(s, io_.texts, 3, g_.die2);
    g_.humanDie1 = g_.humanDie2 = 0;
    tell([&](GameEvents& l) { l.rolled(false, computerDie, humanDie); });
    firstMoveBook(g_, io_.random);
    // This path skips computerRoll, so the start of the computer's turn has to be marked here.
    firstComputerMove_ = true;
    humanRepliesToOpening_ = true;
    return FlowState::ComputerPartialMove;
}

FlowState GameFlow::humanTurnStart() {
    // Any key but the one for doubling goes straight on to the roll.
    if (!io_.texts.isKey(waitForKey(io_, g_, WaitFor::RollKey), Text::KeyDouble)) return FlowState::HumanRoll;
    const std::int64_t cubeBefore = g_.cubeValue;
    // Taken before the offer, which can change the cube and with it the answer.
    const bool mayDouble = humanMayDouble(g_);
    CubeTrace trace;
    // Without a listener that wants traces, a null pointer is passed on, both to the decision and
    // to the listeners.
    CubeTrace* traced = tracesWanted() ? &trace : nullptr;
    if (humanOffersDouble(io_, g_, traced) == CubeOutcome::Refused) {
        tell([&](GameEvents& l) { l.computerCubeDecision(g_, CubeDecision::Refuses, traced); });
        tell([&](GameEvents& l) {
            // The offered value is worked out from the cube before the offer: a cube at 2 is
            // reported as a refused double to 4.
            l.doubled(true, 2 * cubeBefore);
            l.answered(false, false);
        });
        // gameWon reads the winner from here, so it must be set before that state is entered.
        setWinner(true, true);
        return FlowState::GameWon;
    }
    if (mayDouble) tell([&](GameEvents& l) { l.computerCubeDecision(g_, CubeDecision::Takes, traced); });
    // A changed cube value is the sign that the double was taken; if it is unchanged, no double is
    // reported.
    if (g_.cubeValue != cubeBefore)
        tell([&](GameEvents& l) {
            l.doubled(true, g_.cubeValue);
            l.answered(false, true);
        });
    return FlowState::HumanRoll;
}

FlowState GameFlow::humanRoll() {
    // A closed-out side does not roll, so no dice are reported and the turn passes at once.
    if (humanClosedOut(g_)) {
        tell([&](GameEvents& l) { l.closedOut(true); });
        return FlowState::ComputerTurnStart;
    }
    rollHumanDice(io_, g_);
    tell([&](GameEvents& l) { l.rolled(true, g_.humanDie1, g_.humanDie2); });
    return FlowState::HumanTurnSetUp;
}

FlowState GameFlow::humanPartialMove() {
    // A hit is recognised by the computer's bar count going up during the entry, so the old count
    // has to be read first.
    const int computerBarBefore = g_.computerBar;
    const std::function<void()> askHint = io_.hints ? std::function<void()>([this] { giveHint(); }) : nullptr;
    switch (enterHumanPartialMove(io_, g_, askHint)) {
    // An abandoned game goes to the save prompt without a winner: no points are added and no win
    // is told.
    case HumanMove::Abandoned: return FlowState::SavePrompt;
    case HumanMove::Passed: return FlowState::HumanMoveEnd;
    case HumanMove::TakenBack: return takeBackTurn();
    case HumanMove::Moved: break;
    }
    const bool hit = g_.computerBar > computerBarBefore;
    humanTurn_.made.push_back(PlayedMove{g_.moveFrom, g_.moveTo, hit});
    tell([&](GameEvents& l) { l.moved(true, g_.moveFrom, g_.moveTo, hit); });
    click(io_);
    return FlowState::HumanMoveEnd;
}

void GameFlow::keepTurnStart() {
    if (!io_.takeBack) return;
    // State and screen are copied as a pair, so a take-back needs no redrawing. Both copies are
    // spared when take-back is off.
    turnStart_ = g_;
    turnStartScreen_.copyFrom(io_.screen());
}

// The state, the record and the screen go back to the turn's start; nothing
// of the moves taken back stays.
FlowState GameFlow::takeBackTurn() {
    g_ = turnStart_;
    io_.screen().copyFrom(turnStartScreen_);
    // Moves left in this list would be counted in later hints although they are no longer on the
    // board.
    humanTurn_.made.clear();
    tell([&](GameEvents& l) { l.movesTakenBack(g_); });
    // Going back through HumanTurnSetUp would lose the reply book, since its flag was already
    // cleared there; the restored state holds the right move counters anyway.
    return FlowState::HumanPartialMove;
}

FlowState GameFlow::humanMoveEnd() {
    CellScreen& s = io_.screen();
    // With all 15 checkers off, the last move stays on view until a key is pressed, before the
    // prompt lines are cleared.
    if (g_.humanOff == 15) waitForKey(io_, g_, WaitFor::BoreOffSeen);
    clearPromptLine(s, 23);
    clearPromptLine(s, 24);
    if (UsedDie used = humanDiceBookkeeping(g_); used != UsedDie::None) clearDiceRow(s, diceRow(true, used));
    // Bearing off the last checker ends the turn early. If that happens on move 2 of 4, the number
    // becomes 4 here and 5 below, which is past the limit.
    if (g_.humanOff == 15) g_.moveNumber = g_.movesInTurn;
    g_.moveNumber += 1;
    computePipCounts(g_);
    showPipCounts(s, g_);
    if (io_.afterPartialMove) io_.afterPartialMove(g_);
    if (g_.moveNumber <= g_.movesInTurn) return FlowState::HumanPartialMove;
    // The verdict comes before the dice are set to 0, so listeners still find them in the state
    // they are given.
    if (io_.tutor) tellTutorVerdict();
    g_.humanDie1 = g_.humanDie2 = 0;
    clearDiceRow(s, 23);
    clearDiceRow(s, 24);
    if (g_.humanOff == 15) {
        setWinner(true, false);
        return FlowState::GameWon;
    }
    return FlowState::ComputerTurnStart;
}

FlowState GameFlow::computerTurnStart() {
    g_.lastKey.clear();
    const std::int64_t cubeBefore = g_.cubeValue;
    CubeTrace trace;
    CubeTrace* traced = tracesWanted() ? &trace : nullptr;
    const CubeOutcome outcome = computerCubeDecision(io_, g_, traced);
    // The decision is reported only if a double was offered, which shows as a refusal or a changed
    // cube. The answer is already in by then, so after a take the state holds the new value.
    if (outcome == CubeOutcome::Refused || g_.cubeValue != cubeBefore)
        tell([&](GameEvents& l) { l.computerCubeDecision(g_, CubeDecision::Doubles, traced); });
    if (outcome == CubeOutcome::Refused) {
        tell([&](GameEvents& l) {
            l.doubled(false, 2 * cubeBefore);
            l.answered(true, false);
        });
        setWinner(false, true);
        return FlowState::GameWon;
    }
    if (g_.cubeValue != cubeBefore)
        tell([&](GameEvents& l) {
            l.doubled(false, g_.cubeValue);
            l.answered(true, true);
        });
    return FlowState::ComputerRoll;
}

FlowState GameFlow::computerRoll() {
    // As on the human's side, a closed-out computer neither rolls nor reports dice, and the
    // human's turn follows.
    if (computerClosedOut(g_)) {
        tell([&](GameEvents& l) { l.closedOut(false); });
        return FlowState::HumanTurnStart;
    }
    rollComputerDice(io_, g_);
    tell([&](GameEvents& l) { l.rolled(false, g_.die1, g_.die2); });
    firstComputerMove_ = true;
    return FlowState::ComputerPartialMove;
}

FlowState GameFlow::computerPartialMove() {
    CellScreen& s = io_.screen();
    // computerMoveEnd returns to this state for each further partial move, so the flag keeps the
    // turn's set-up to the first one.
    if (firstComputerMove_) {
        beginComputerTurn(g_);
        firstComputerMove_ = false;
    }
    // Listeners must be told before nextComputerMove runs, as they may need the state from before
    // the choice.
    tell([&](GameEvents& l) { l.computerChoosing(g_); });
    const bool traced = tracesWanted();
    DriverTrace trace;
    std::optional<std::string> move = nextComputerMove(g_, io_.random, traced ? &trace : nullptr);
    tell([&](GameEvents& l) { l.computerChose(g_, traced ? &trace : nullptr, move); });
    if (!move) {
        // A pass shows 0 as the starting point and still goes through ComputerMoveEnd, where the
        // dice rows and the end of the turn are handled.
        passComputerMove(g_);
        writeAt(s, 2, 12, colour::kLightRed, io_.texts[Text::ComputerFrom]);
        s.setForeground(colour::kWhite);
        s.write("0");
        waitForKey(io_, g_, WaitFor::ComputerMoveSeen);
        return FlowState::ComputerMoveEnd;
    }
    // Plain names, not a structured binding: clang 14 (the fuzz build) cannot capture one in a lambda.
    const std::pair<int, int> fromTo = parseComputerMove(*move);
    const int from = fromTo.first, to = fromTo.second;
    // Must be read before the move is applied: drawComputerMove needs the old count to know which
    // checker to blank.
    const int fromCountBefore = from == kComputerBar ? g_.computerBar : -g_.board[from];
    AppliedComputerMove applied = applyComputerMove(g_, *move);
    tell([&](GameEvents& l) { l.moved(false, from, to, applied.hit); });
    // "bar" and "ab" in the session's language; the record keeps the German.
    writeAt(s, 2, 12, colour::kLightRed, io_.texts[Text::ComputerFrom]);
    s.setForeground(colour::kWhite);
    s.write(from == kComputerBar ? io_.texts[Text::KeyBar] : applied.fromText);
    writeAt(s, 3, 12, colour::kLightRed, io_.texts[Text::ComputerTo]);
    s.setForeground(colour::kWhite);
    s.write(to == kOff ? io_.texts[Text::KeyBearOff] : applied.toText);
    drawComputerMove(from, to, fromCountBefore, applied.hit);
    click(io_);
    waitForKey(io_, g_, WaitFor::ComputerMoveSeen);
    return FlowState::ComputerMoveEnd;
}

void GameFlow::giveHint() {
    // The hint is worked out from humanTurn_ and not from g_, so the start position and the list
    // of moves made must be kept in step with the board.
    const Hint hint = hintForHuman(humanTurn_, tracesWanted());
    tell([&](GameEvents& l) { l.hintGiven(g_, hint); });
}

void GameFlow::tellTutorVerdict() {
    if (humanTurn_.made.empty()) return;  // passed: there was no move to judge
    // The same start with an empty move list asks for advice on the whole turn, as if nothing had
    // been played; the moves really made are compared with it below.
    HumanTurnSoFar atStart{humanTurn_.start, {}, humanTurn_.replyBookDue};
    const Hint hint = hintForHuman(atStart);
    // Advice without lines gives nothing to compare with, so no verdict is told.
    if (hint.lines.empty()) return;
    const bool same = playsHint(humanTurn_, hint);
    tell([&](GameEvents& l) { l.tutorVerdict(g_, hint, same); });
}

void GameFlow::drawComputerMove(Point from, Point to, int fromCountBefore, bool hit) {
    CellScreen& s = io_.screen();
    // The move is already applied, so humanBar includes the hit checker. That checker stood alone
    // on its point and must be blanked before the computer's is drawn there; the other way round,
    // the new checker would be wiped out.
    if (hit) {
        drawChecker(s, kHumanBar, g_.humanBar, true, io_.glyphs);
        blankChecker(s, to, 1);
        io_.sound.play(kHitClick);
    }
    // Borne-off checkers have no point on the board, so their count is shown instead.
    if (to == kOff)
        showOffCount(s, false, g_.computerOff);
    else
        drawChecker(s, to, -g_.board[to], false, io_.glyphs);
    // Five checkers before the move mean that the fifth is blanked and four stay on view.
    blankChecker(s, from, fromCountBefore);
}

FlowState GameFlow::computerMoveEnd() {
    CellScreen& s = io_.screen();
    clearPromptLine(s, 2);
    clearPromptLine(s, 3);
    ComputerMoveEnd end = finishComputerPartialMove(g_);
    if (end.usedDie != UsedDie::None) clearDiceRow(s, diceRow(false, end.usedDie));
    showPipCounts(s, g_);
    if (io_.afterPartialMove) io_.afterPartialMove(g_);
    // The remaining dice rows are cleared, and a win by bearing off is looked for, only once the
    // turn is over.
    if (end.turnGoesOn) return FlowState::ComputerPartialMove;
    clearDiceRow(s, 2);
    clearDiceRow(s, 3);
    return g_.computerOff == 15 ? FlowState::ComputerBoreOff : FlowState::HumanTurnStart;
}

FlowState GameFlow::gameWon() {
    if (humanWon_)
        showHumanWin(io_, g_, byRefusal_);
    else
        showComputerWin(io_, g_, byRefusal_);
    // Told after the display, which has turned cubeValue into the points won: a cube at 2 and a
    // gammon give 4.
    tell([&](GameEvents& l) { l.won(humanWon_, g_.cubeValue); });
    return FlowState::SavePrompt;
}

FlowState GameFlow::exitScreen() {
    CellScreen& s = io_.screen();
    s.clear();
    writeAt(s, 12, 11, colour::kLightRed, io_.texts[Text::Farewell]);
    writeAt(s, 14, 13, colour::kLightGreen, io_.texts[Text::Goodbye]);
    // The farewell stays until a key is pressed; the screen is cleared only then, and Done ends
    // the loop in runFrom.
    waitForKey(io_, g_, WaitFor::FarewellKey);
    s.clear();
    return FlowState::Done;
}

}  // namespace vemo
