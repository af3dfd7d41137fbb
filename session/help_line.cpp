// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/help_line.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "game/end_of_game.h"
#include "game/texts.h"
#include "model/cube.h"
#include "model/human_move.h"
#include "model/move_effects.h"
#include "session/move_words.h"

namespace vemo {

namespace {

// The notation of Vemo's moves is the same in every language: the points as
// the board numbers them, "bar" and "off".
constexpr const char* kBarWord = "bar";
constexpr const char* kOffWord = "off";

// Returns a reference, so the empty answer needs a string that outlives the call; the static one
// serves None and a value outside the listed cases.
const std::string& reason(const Texts& t, EntryFault why, bool toField, bool onBar) {
    static const std::string none;
    switch (why) {
    case EntryFault::None: break;
    case EntryFault::NotAPoint: return t[toField ? Text::WhyNotAPointTo : Text::WhyNotAPointFrom];
    case EntryFault::NoChecker: return t[Text::WhyNoChecker];
    case EntryFault::NothingOnBar: return t[Text::WhyNothingOnBar];
    case EntryFault::BarFirst: return t[Text::WhyBarFirst];
    case EntryFault::PointBlocked:
        // The same fault has three wordings. At the to field the chosen target is blocked; at the
        // from field it is either the entry from the bar that is blocked or the targets of the
        // checker picked.
        if (toField) return t[Text::WhyPointBlocked];
        return t[onBar ? Text::WhyEntryBlocked : Text::WhyTargetsBlocked];
    case EntryFault::WrongWay: return t[Text::WhyWrongWay];
    case EntryFault::NoDieFits: return t[Text::WhyNoDieFits];
    case EntryFault::OnlyBearOff: return t[Text::WhyOnlyBearOff];
    case EntryFault::NotInHome: return t[Text::WhyNotInHome];
    case EntryFault::CheckersOutside: return t[Text::WhyCheckersOutside];
    case EntryFault::CheckerBehind: return t[Text::WhyCheckerBehind];
    case EntryFault::MovePossible: return t[Text::WhyMovePossible];
    case EntryFault::NotADie: return t[Text::WhyNotADie];
    case EntryFault::SameOpeningDie: return t[Text::WhySameOpeningDie];
    }
    return none;
}

// Both bars share one word, so the side must be clear from the context. The other codes are
// written as plain numbers.
std::string pointText(Point code) {
    if (code == kComputerBar || code == kHumanBar) return kBarWord;
    if (code == kOff) return kOffWord;
    return std::to_string(code);
}

// The dice the human still has to play in this turn.
std::string humanDiceText(const Texts& t, const GameState& g) {
    // Counts the move now being made as still to play: with 4 moves in the turn and moveNumber 2,
    // 3 are left, and a double of fives reads "3 x 5".
    const int left = g.movesInTurn - g.moveNumber + 1;
    if (g.humanDie1 != g.humanDie2)
        return t.filled(Text::HelpTwoDice,
                        {{"d1", std::to_string(g.humanDie1)}, {"d2", std::to_string(g.humanDie2)}});
    // Reached for equal dice only; a single move left needs no count before the die.
    if (left <= 1) return std::to_string(g.humanDie1);
    return std::to_string(left) + " x " + std::to_string(g.humanDie1);
}

std::string rollKeyText(const Texts& t, const GameState& g) {
    // The value the cube would have after the double, not the present one: a cube at 2 is offered
    // as 4.
    const std::string cube = std::to_string(2 * g.cubeValue);
    if (humanClosedOut(g))  // no roll this turn
        return humanMayDouble(g) ? t.filled(Text::HelpClosedOutOrDouble, {{"cube", cube}})
                                 : t[Text::HelpClosedOutNoDouble];
    return humanMayDouble(g) ? t.filled(Text::HelpRollOrDouble, {{"cube", cube}}) : t[Text::HelpRollNoDouble];
}

std::string fromFieldText(const Texts& t, const GameState& g, bool taps) {
    // Tested before the bar, since a player with a checker there may also have to pass. An
    // accepted "0" decides that here, so no dice are named.
    if (fromFieldAccepted(g, "0")) return t[taps ? Text::HelpMustPassTap : Text::HelpMustPass];
    const Text bar = taps ? Text::HelpFromBarTap : Text::HelpFromBar;
    const Text point = taps ? Text::HelpFromPointTap : Text::HelpFromPoint;
    return t.filled(g.humanBar > 0 ? bar : point, {{"dice", humanDiceText(t, g)}});
}

// The from fields the game accepts now, as the board names them.
std::string fromPointsText(const Texts& t, const GameState& g) {
    std::string points;
    // The entry is what the game tests and shown is what the player reads; they differ for the
    // bar, whose word follows the language. The result stays empty when nothing is accepted, and
    // clickIgnored relies on that.
    auto add = [&](const std::string& entry, const std::string& shown) {
        if (fromFieldAccepted(g, entry)) points += (points.empty() ? "" : ", ") + shown;
    };
    add("bar", t[Text::KeyBar]);
    for (int p = 1; p <= 24; ++p) add(std::to_string(p), std::to_string(p));
    return points;
}

// The to fields the game accepts after the from field it accepted.
std::string toFieldText(const Texts& t, const GameState& g, bool taps) {
    std::string targets;
    // toFieldTargets gives bearing off as the entry "ab", which is swapped here for the key word
    // of the language.
    for (const std::string& entry : toFieldTargets(g))
        targets +=
            (targets.empty() ? std::string() : t[Text::HelpTargetOr]) + (entry == "ab" ? t[Text::KeyBearOff] : entry);
    if (targets.empty()) return t[taps ? Text::HelpToAnyTap : Text::HelpToAny];
    // A checker from the bar has the number 0, and then no way back to the from field is offered.
    // For other points the text also names the from entry, which toFieldTargets leaves out of the
    // targets.
    if (pointNumber(g.fromEntry) == 0)
        return t.filled(taps ? Text::HelpToTargetsTap : Text::HelpToTargets, {{"targets", targets}});
    return t.filled(taps ? Text::HelpToTargetsOrBackTap : Text::HelpToTargetsOrBack,
                    {{"targets", targets}, {"from", g.fromEntry}});
}

std::string winText(const Texts& t, const GameState& g, bool human) {
    // The refusal that counts is the loser's: the human wins by refusal when the computer
    // declined, and the other way round. It is passed on to the result and also picks the sentence
    // that names both sides.
    const bool refused = human ? g.computerDeclined : g.humanDeclined;
    const Result result = human ? humanWinResult(g, refused) : computerWinResult(g, refused);
    const std::string points = pointsText(t, g.cubeValue);  // already the points won
    const std::string human_ = word(t, Text::HumanName), vemo = word(t, Text::ComputerName);
    const std::string winner = human ? human_ : vemo;
    if (refused)
        return t.filled(Text::HelpWinByRefusal,
                        {{"winner", winner}, {"loser", human ? vemo : human_}, {"points", points}});
    const std::string kind = result == Result::Single   ? t[Text::HelpSingle]
                             : result == Result::Gammon ? word(t, Text::Gammon)
                                                        : word(t, Text::Backgammon);
    return t.filled(Text::HelpWinResult, {{"winner", winner}, {"kind", kind}, {"points", points}});
}

// The ways of playing joined by " oder ", the first always, the others
// while the text made of them keeps within maxChars.
template <class Fill>
std::string alternativesText(const Texts& t, const std::vector<HintLine>& lines, std::size_t maxChars, Fill fill) {
    // Needs at least one line, as front() is read unchecked. This first way is kept even when it
    // alone exceeds maxChars, so a caller with a hard limit has to measure the result.
    std::string moves = turnNotation(lines.front().moves);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::string more = moves + t[Text::HelpTargetOr] + turnNotation(lines[k].moves);
        // The whole filled sentence is measured, not just the moves. The loop stops at the first
        // way that does not fit, so a shorter one after it is not tried and the order of the ways
        // is kept.
        if (charCount(fill(more)) > maxChars) break;
        moves = more;
    }
    return fill(moves);
}

std::string rulesText(const HintReason& reason) {
    // Without single rules the scoring stage itself stands as the reason.
    if (reason.rules.empty()) return reason.stage;
    std::string out;
    for (const std::string& rule : reason.rules) out += (out.empty() ? "" : ", ") + rule;
    return out;
}

// Vemo's advice by the rules that decided it, in at most maxChars (the moves
// of the first way are never cut): the equal ways that fit, with what decided
// the choice if it fits. withWays: the equal ways too.
std::string hintText(const Texts& t, const std::vector<HintLine>& lines, std::size_t maxChars, bool withWays) {
    if (lines.empty()) return t[Text::HelpHintNoMove];
    const HintLine& first = lines.front();
    const std::vector<HintLine> shown = withWays ? lines : std::vector<HintLine>{first};
    const auto plain = [&](const std::string& moves) { return t.filled(Text::HelpHint, {{"moves", moves}}); };
    // The reason is dereferenced unless the move is from the book, so this may be called only when
    // one of the two holds; the condition on withWhy below sees to that.
    const auto why = [&](const std::string& moves) {
        if (first.fromBook) return t.filled(Text::HelpHintBook, {{"moves", moves}});
        return t.filled(Text::HelpHintDecided, {{"moves", moves}, {"rules", rulesText(*first.reason)}});
    };
    const std::string withWhy = first.fromBook || first.reason ? alternativesText(t, shown, maxChars, why) : "";
    // Worked out separately because the text without the reason has more room and may hold more of
    // the equal ways.
    const std::string without = alternativesText(t, shown, maxChars, plain);
    // The second measurement is needed because alternativesText does not cut the first way. A
    // reason that fits wins over the plain text, even if it leaves fewer ways shown.
    return !withWhy.empty() && charCount(withWhy) <= maxChars ? withWhy : without;
}

// The key bar: a button for each key or key word the wait takes, and for a
// typed line Backspace and Enter; the points of the from and to fields are
// tapped on the board. A key word, a die or an answer is one tap: its button
// ends the line. "end" comes last and asks first; with the take-back, a
// button takes the turn's moves back.
std::vector<KeyButton> keysFor(const Texts& t, const GameState& g, WaitFor what, bool takeBack) {
    const KeyButton anyKey{t[Text::HelpKeyContinue], " "};
    // Sends the key word without Enter, for waits that take keys directly; answer below adds
    // Enter, for waits that read a typed line.
    auto word = [&t](Text id) { return KeyButton{t[id], t[id]}; };
    auto answer = [&t](Text id) { return KeyButton{t[id], t[id] + std::string(key::kEnter)}; };
    const KeyButton back{t[Text::HelpKeyTakeBack], "<" + std::string(key::kEnter)};
    const std::vector<KeyButton> editing{{"\u232b", std::string(key::kBackspace)},
                                         {"Enter", std::string(key::kEnter)}};
    // Cases that break out of the switch get the editing keys added at the end; those that return
    // have their complete set already.
    std::vector<KeyButton> keys;
    switch (what) {
    case WaitFor::TitleKey: return {anyKey, word(Text::KeyTypedDice)};
    case WaitFor::RollKey:
        if (humanMayDouble(g)) return {anyKey, word(Text::KeyDouble)};
        return {anyKey};
    case WaitFor::FromField:
        if (g.humanBar > 0) keys.push_back(answer(Text::KeyBar));
        // The button for passing appears only while the game accepts "0", the same test that makes
        // fromFieldText say the player must pass.
        if (fromFieldAccepted(g, "0")) keys.push_back({"0", "0" + std::string(key::kEnter)});
        // At the first move of the turn there is no earlier move to take back. The to field below
        // offers the button without this condition.
        if (takeBack && g.moveNumber > 1) keys.push_back(back);
        // Inserted here rather than after the switch, so that "end" can follow them as the last
        // button.
        keys.insert(keys.end(), editing.begin(), editing.end());
        // The third value is the question put before the key is sent, which the other buttons
        // leave out.
        keys.push_back({t[Text::KeyEnd], t[Text::KeyEnd] + std::string(key::kEnter), t[Text::HelpAskAbandon]});
        return keys;
    case WaitFor::ToField:
        if (toFieldAccepted(g, "ab", pointNumber(g.fromEntry))) keys.push_back(answer(Text::KeyBearOff));
        if (takeBack) keys.push_back(back);
        break;
    case WaitFor::TypedDie:
        for (int d = 1; d <= 6; ++d)
            keys.push_back({std::to_string(d), std::to_string(d) + std::string(key::kEnter)});
        return keys;
    case WaitFor::CubeOffer:
    case WaitFor::SaveAnswer:
    case WaitFor::SaveRetryAnswer:
    case WaitFor::NewGameAnswer: return {answer(Text::KeyYes), answer(Text::KeyNo)};
    // A name is free text, so the bar holds just the editing keys.
    case WaitFor::PlayerName: break;
    default: return {anyKey};
    }
    keys.insert(keys.end(), editing.begin(), editing.end());
    return keys;
}

}  // namespace

std::string entryFaultText(const Texts& t, EntryFault why, bool toField, bool onBar) {
    return reason(t, why, toField, onBar);
}

std::string diceToPlayText(const Texts& t, const GameState& g) { return humanDiceText(t, g); }

// Gives the advice as one line, in the wording showHint would use now, or an empty string without
// a hint. The test of hint_ must stay, as shownAdvice dereferences it.
std::string HelpLine::adviceText() const {
    std::string out;
    if (hint_)
        for (const std::string& line : shownAdvice()) out += (out.empty() ? "" : " ") + line;
    return out;
}

// The explanation lines follow only while there is a verdict, the same rule waiting applies to the
// lines below the help line.
std::string HelpLine::tutorText() const {
    std::string out = tutor_;
    if (!tutor_.empty())
        for (const std::string& line : why_) out += " " + line;
    return out;
}

std::string pointsText(const Texts& t, std::int64_t points) {
    return points == 1 ? t[Text::HelpOnePoint] : t.filled(Text::HelpPoints, {{"n", std::to_string(points)}});
}

std::string word(const Texts& t, Text id) {
    std::string w = t[id];
    // For a text that is empty or all blanks find_last_not_of gives npos; adding 1 wraps to 0, so
    // the whole string is erased instead of the call failing.
    w.erase(w.find_last_not_of(' ') + 1);
    return w;
}

// Writes equal moves that follow each other once, with their number: 8/5, 8/5 and then 6/3 with a
// hit become "8/5(2) 6/3*". Equal moves that are apart stay apart, which is why vemoContext calls
// groupedMoves first.
std::string turnNotation(const std::vector<PlayedMove>& moves) {
    std::string out;
    for (std::size_t k = 0; k < moves.size();) {
        const PlayedMove& m = moves[k];
        std::size_t n = 1;
        while (k + n < moves.size() && moves[k + n] == m) ++n;
        if (!out.empty()) out += " ";
        out += pointText(m.from) + "/" + pointText(m.to) + (m.hit ? "*" : "");
        if (n > 1) out += "(" + std::to_string(n) + ")";
        // Jumps over the whole run; n is at least 1, so the loop always advances.
        k += n;
    }
    return out;
}

// Brings equal moves together in the order of their first appearance: 13/8, 6/1, 13/8 becomes
// 13/8, 13/8, 6/1. The number of moves stays the same. It suits display, not replaying, since the
// order played is lost.
std::vector<PlayedMove> groupedMoves(const std::vector<PlayedMove>& moves) {
    std::vector<PlayedMove> out;
    for (const PlayedMove& m : moves) {
        // This move was copied with its equals when the first of them was met; without the skip
        // the repeats would multiply.
        if (std::find(out.begin(), out.end(), m) != out.end()) continue;
        for (const PlayedMove& same : moves)
            if (same == m) out.push_back(same);
    }
    return out;
}

// Drops what the last game left to tell. An empty winner_ matters most: endContext takes it to
// mean that the game was abandoned.
void HelpLine::gameStarted(const GameState&) {
    vemoDie1_ = vemoDie2_ = 0;
    vemoMoves_.clear();
    vemoTurnSeen_ = vemoStuck_ = vemoClosedOut_ = humanClosedOut_ = false;
    wrong_.clear();
    tutor_.clear();
    why_.clear();
    humanMoves_.clear();
    hint_.reset();
    winner_.reset();
}

void HelpLine::rolled(bool human, int die1, int die2) {
    // The human's roll ends the tutor's verdict and starts a new list of moves. Vemo's dice and
    // moves stay, as vemoContext still tells them while the human plays.
    if (human) {
        tutor_.clear();
        why_.clear();
        humanMoves_.clear();
        return;
    }
    vemoDie1_ = die1;
    vemoDie2_ = die2;
    vemoMoves_.clear();
    // From here vemoContext has dice to tell. Until a move or a failed choice follows, it adds
    // nothing for this turn.
    vemoTurnSeen_ = true;
    vemoStuck_ = vemoClosedOut_ = false;
}

void HelpLine::closedOut(bool human) {
    if (human) {
        // Stays set through Vemo's next turn, so that the line can tell it there; waiting clears
        // it at the next roll key.
        humanClosedOut_ = true;
        return;
    }
    // No roll comes in a closed-out turn, so the moves of the turn before are removed here instead
    // of in rolled.
    vemoMoves_.clear();
    vemoTurnSeen_ = vemoClosedOut_ = true;
    vemoStuck_ = false;
}

// The human's moves are collected for tutorVerdict to compare and explain, Vemo's for vemoContext
// to tell.
void HelpLine::moved(bool human, int from, int to, bool hit) {
    (human ? humanMoves_ : vemoMoves_).push_back({from, to, hit});
}

void HelpLine::computerChose(const GameState&, const DriverTrace*, const std::optional<std::string>& move) {
    // May come after some moves of the same turn; vemoContext then tells the moves and adds that
    // Vemo got stuck.
    if (!move) vemoStuck_ = true;
}

void HelpLine::hintGiven(const GameState&, const Hint& hint) {
    // asked again at the same field: the rules that decided, then the words again
    hintRules_ = hint_ && !hintRules_;
    // Must follow the toggle above, which looks at whether an earlier hint still stands. The first
    // request gives the words, the second the rules, the third the words again.
    hint_ = hint;
}

// Uses humanMoves_, so it has to come before the human's next roll empties them. When same is
// false the hint needs at least one line, because alternativesText reads the first unchecked.
void HelpLine::tutorVerdict(const GameState& g, const Hint& hint, bool same) {
    // Vemo's own turn follows and is told beside it.
    constexpr std::size_t kVerdictChars = 40;
    const auto other = [&](const std::string& moves) {
        return texts_.filled(Text::HelpTutorOther, {{"moves", moves}});
    };
    tutor_ = same ? texts_[Text::HelpTutorSame] : alternativesText(texts_, hint.lines, kVerdictChars, other);
    why_ = same ? std::vector<std::string>{} : tutorLines(texts_, hint, humanMoves_, positionOf(g), kMaxChars);
}

void HelpLine::clickIgnored(const GameState& g, WaitFor what) {
    // Points are listed only at the from field; an empty text, also when no point is accepted
    // there, leads to the general note followed by the usual text of the wait.
    const std::string points = what == WaitFor::FromField ? fromPointsText(texts_, g) : "";
    if (!points.empty())
        show({}, texts_.filled(Text::HelpTapFromPoints, {{"points", points}}));
    else
        show({texts_[Text::HelpTapNothing]}, waitText(texts_, g, what, wrong_, aids_.taps));
}

void HelpLine::won(bool human, std::int64_t points) {
    // Kept until the next game starts, so the questions about saving and a new game can still name
    // the winner.
    winner_ = std::make_pair(human, points);
    tutor_.clear();
    why_.clear();
}

void HelpLine::wrongEntry(const GameState& g, EntryFault why) {
    // lastWait_ must still be the field where the entry was made, so this has to run before
    // waiting is told that the wrong entry is being shown.
    wrong_ = entryFaultText(texts_, why, lastWait_ == WaitFor::ToField, g.humanBar > 0);
}

// Lists what happened from oldest to newest, the order in which show drops parts when room is
// short. A closed-out turn takes the place of dice and moves.
std::vector<std::string> HelpLine::vemoContext() const {
    const Texts& t = texts_;
    std::vector<std::string> parts;
    if (humanClosedOut_) parts.push_back(t[Text::HelpHumanClosedOut]);
    if (vemoClosedOut_) {
        parts.push_back(t[Text::HelpVemoClosedOut]);
    } else if (vemoTurnSeen_) {
        const std::string dice = std::to_string(vemoDie1_) + "-" + std::to_string(vemoDie2_);
        const std::string moves = turnNotation(groupedMoves(vemoMoves_));
        // Four cases: stuck at once, moves and then stuck, moves only, and neither. The last, just
        // after the roll, adds nothing.
        if (moves.empty() && vemoStuck_)
            parts.push_back(t.filled(Text::HelpVemoCannotMove, {{"dice", dice}}));
        else if (!moves.empty())
            parts.push_back(t.filled(vemoStuck_ ? Text::HelpVemoTurnThenStuck : Text::HelpVemoTurn,
                                     {{"dice", dice}, {"moves", moves}}));
    }
    return parts;
}

std::vector<std::string> HelpLine::endContext() const {
    const Texts& t = texts_;
    if (!winner_) return {t[Text::HelpAbandoned]};
    return {t.filled(winner_->first ? Text::HelpHumanWon : Text::HelpVemoWon,
                     {{"points", pointsText(t, winner_->second)}})};
}

std::vector<std::string> toFieldTargets(const GameState& g) {
    const int from = pointNumber(g.fromEntry);  // 0 for "bar"
    std::vector<std::string> targets;
    // Runs from the highest point down, with bearing off last. The from point is left out, since
    // naming it again is described as the way back and not as a target.
    for (int q = 24; q >= 1; --q)
        if (q != from && toFieldAccepted(g, std::to_string(q), from)) targets.push_back(std::to_string(q));
    if (toFieldAccepted(g, "ab", from)) targets.push_back("ab");
    return targets;
}

namespace {

// What the player may do before a save is tried again, by why it failed:
// make room (a full disk or quota, every name taken), allow writing (a
// folder or file system that may not be written), or nothing to name.
Text saveRetryText(const std::string& why) {
    // The cause arrives as text, not as an error number, so it is compared with what strerror
    // gives for each candidate. A reason with anything added to it would match none and fall
    // through to the general text.
    for (int room : {ENOSPC, EDQUOT, EFBIG})
        if (why == std::strerror(room)) return Text::HelpSaveRetry;
    if (why == kNoFreeRecordName) return Text::HelpSaveRetry;
    for (int right : {EACCES, EPERM, EROFS})
        if (why == std::strerror(right)) return Text::HelpSaveRetryNoRight;
    return Text::HelpSaveRetryAgain;
}

}  // namespace

// The meaning of wrongReason depends on the wait: the entry's fault after a wrong entry, the cause
// of the failure when a save is to be tried again.
std::string waitText(const Texts& t, const GameState& g, WaitFor what, const std::string& wrongReason, bool taps) {
    switch (what) {
    case WaitFor::TitleKey: return t[Text::HelpTitleKey];
    case WaitFor::NewGameKey: return t[Text::HelpNewGameKey];
    case WaitFor::OpeningRollSeen:
        // The higher die starts: human 5 against Vemo 3 gives the human the first turn.
        return t.filled(g.humanDie1 > g.die1 ? Text::HelpOpeningHumanStarts : Text::HelpOpeningVemoStarts,
                        {{"human", std::to_string(g.humanDie1)}, {"vemo", std::to_string(g.die1)}});
    case WaitFor::RollKey: return rollKeyText(t, g);
    case WaitFor::FromField: return fromFieldText(t, g, taps);
    case WaitFor::ToField: return toFieldText(t, g, taps);
    case WaitFor::TypedDie:
        // the opening roll is typed while neither side has a second die
        if (g.die2 == 0 && g.humanDie2 == 0) return t[Text::HelpTypedOpeningDie];
        // With the opening excluded above, a human die already set means that the human's dice are
        // being typed, otherwise Vemo's.
        return g.humanDie1 != 0 ? t[Text::HelpTypedHumanDie] : t[Text::HelpTypedVemoDie];
    case WaitFor::ComputerMoveSeen: return t[Text::HelpContinue];
    case WaitFor::CubeOffer:
        // Taking plays on at twice the value, refusing costs the present one: with the cube at 1
        // the text names a cube of 2 and one point.
        return t.filled(Text::HelpCubeOffer,
                        {{"cube", std::to_string(2 * g.cubeValue)}, {"points", pointsText(t, g.cubeValue)}});
    case WaitFor::CubeAnswerSeen:
        // Here cubeValue is shown as it stands, without the doubling that the offer above needs.
        return g.computerDeclined ? t[Text::HelpVemoDrops]
                                  : t.filled(Text::HelpVemoTakes, {{"cube", std::to_string(g.cubeValue)}});
    case WaitFor::WrongEntrySeen:
        return wrongReason.empty() ? t[Text::HelpWrongWithoutReason]
                                   : t.filled(Text::HelpWrong, {{"reason", wrongReason}});
    case WaitFor::BoreOffSeen: return t[Text::HelpBoreOff];
    case WaitFor::ComputerWinSeen: return winText(t, g, false);
    case WaitFor::HumanWinSeen: return winText(t, g, true);
    case WaitFor::SaveAnswer: return t[Text::HelpSaveAnswer];
    case WaitFor::PlayerName: return t[Text::HelpPlayerName];
    case WaitFor::SaveRetryAnswer: return t.filled(saveRetryText(wrongReason), {{"why", wrongReason}});
    case WaitFor::NewGameAnswer: return t[Text::HelpNewGameAnswer];
    case WaitFor::FarewellKey: return t[Text::HelpFarewellKey];
    }
    return "";
}

void HelpLine::waiting(const GameState& g, WaitFor what) {
    // Remembered before anything else, also on the early return below, because wrongEntry words
    // its reason by the field last waited for.
    lastWait_ = what;
    // A hint lasts while the from field is waited for. This path leaves the key bar, the context
    // and takenBack_ untouched.
    if (hint_ && what == WaitFor::FromField) {
        showHint(waitText(texts_, g, what, wrong_, aids_.taps));
        return;
    }
    // Any other wait ends the hint, so the next request starts with the words again.
    hint_.reset();
    hintRules_ = false;
    std::vector<std::string> context;
    switch (what) {
    case WaitFor::RollKey:
        humanClosedOut_ = false;  // told during Vemo's turn that followed it
        context = vemoContext();
        break;
    case WaitFor::FromField:
    case WaitFor::ToField:
    case WaitFor::ComputerMoveSeen: context = vemoContext(); break;
    case WaitFor::SaveAnswer:
    case WaitFor::PlayerName:
    case WaitFor::NewGameAnswer: context = endContext(); break;
    default: break;
    }
    // The tutor's verdict stays until the human's next roll or the end of
    // the game, the oldest part of the line.
    if (what == WaitFor::SaveAnswer) {
        tutor_.clear();
        why_.clear();
    }
    // Put in front so that show gives it up first, while the note on the take-back below goes last
    // and is kept longest.
    if (!tutor_.empty()) context.insert(context.begin(), tutor_);
    if (takenBack_ && what == WaitFor::FromField) context.push_back(texts_[Text::HelpTakenBack]);
    // Cleared whether or not it was shown, so the note does not turn up at a later, unrelated
    // wait.
    takenBack_ = false;
    // the tutor's why stays below while the verdict holds, even where the
    // line itself has no room left for the verdict
    show(context, waitText(texts_, g, what, wrong_, aids_.taps), tutor_.empty() ? std::vector<std::string>{} : why_);
    std::vector<KeyButton> keys = keysFor(texts_, g, what, aids_.takeBack);
    // The console is told only of a changed set of keys.
    if (keys == keys_) return;
    keys_ = std::move(keys);
    console_.setKeyBar(keys_);
}

// Needs a hint to be set. On a repeated request just the first line is replaced, by the first way
// with its rules; the lines below it stay.
std::vector<std::string> HelpLine::shownAdvice() const {
    std::vector<std::string> lines = adviceLines(texts_, *hint_, kMaxChars);
    if (hintRules_) lines.front() = hintText(texts_, hint_->lines, kMaxChars, false);
    return lines;
}

void HelpLine::showHint(const std::string& state) {
    std::vector<std::string> lines = shownAdvice();
    const std::string advice = lines.front();
    lines.erase(lines.begin());
    // The 1 is the blank that show puts between the two. If they do not fit together, the advice
    // takes the place of the state text, because show would otherwise drop it as context.
    if (charCount(advice) + 1 + charCount(state) <= kMaxChars)
        show({advice}, state, lines);
    else
        show({}, advice, lines);
}

void HelpLine::show(const std::vector<std::string>& context, const std::string& state,
                    const std::vector<std::string>& below) {
    // What happened gives way to what the keys do, its oldest part first,
    // when the line would be too long.
    std::string line;
    // Each round leaves out one more part from the front. The last, with first equal to the size,
    // tries the state text alone, so with three parts there are up to four rounds.
    for (std::size_t first = 0; first <= context.size(); ++first) {
        line.clear();
        for (std::size_t i = first; i < context.size(); ++i) line += context[i] + " ";
        line += state;
        if (charCount(line) <= kMaxChars) break;
    }
    // Cuts only when even the state text alone is too long. The lines below are each cut to the
    // same width on their own and do not count towards this one.
    line = firstChars(line, kMaxChars);
    for (const std::string& more : below) line += "\n" + firstChars(more, kMaxChars);
    // An unchanged text is not sent again; the comparison covers the lines below too, as they are
    // already part of it.
    if (line == text_) return;
    text_ = line;
    console_.setHelpLine(text_);
}

}  // namespace vemo
