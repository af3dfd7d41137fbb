// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/narrator.h"

#include <string>
#include <utility>

#include "game/title.h"
#include "model/board.h"
#include "model/human_move.h"

namespace vemo {

namespace {

// One checker has its own text. The 0 that would land in the other text does not arrive here, as
// addCounts skips empty sides.
std::string checkersText(const Texts& t, int n) {
    return n == 1 ? t[Text::SayOneChecker] : t.filled(Text::SayCheckers, {{"n", std::to_string(n)}});
}

// "Punkt 6: 5 Steine Spieler" and the like, for each side with checkers there.
void addCounts(std::vector<std::string>& parts, const Texts& t, Text id, int human, int vemo,
               const std::string& point = "") {
    // The human's checkers are named before the computer's, and a side without any adds nothing.
    // Callers can thus tell an empty place by the list staying empty.
    for (const auto& [count, name] :
         {std::make_pair(human, Text::HumanName), std::make_pair(vemo, Text::ComputerName)})
        if (count > 0)
            parts.push_back(
                t.filled(id, {{"point", point}, {"checkers", checkersText(t, count)}, {"side", word(t, name)}}));
}

}  // namespace

std::string positionWords(const Texts& t, const GameState& g) {
    std::vector<std::string> parts;
    for (int p = 1; p <= 24; ++p) {
        // The board's sign tells the side: 5 is five checkers of the human, -5 five of the
        // computer. On a point at most one of the two counts passed on is above 0; on the bar and
        // off the board both can be.
        const int n = g.board[p];
        addCounts(parts, t, Text::SayPoint, n > 0 ? n : 0, n < 0 ? -n : 0, std::to_string(p));
    }
    addCounts(parts, t, Text::SayBar, g.humanBar, g.computerBar);
    addCounts(parts, t, Text::SayOff, g.humanOff, g.computerOff);
    parts.push_back(
        t.filled(Text::SayPips, {{"human", std::to_string(g.humanPips)}, {"vemo", std::to_string(g.computerPips)}}));
    const std::string cube = std::to_string(g.cubeValue);
    // An owner other than the two sides means the cube is in the middle.
    if (g.cubeOwner == CubeOwner::Human || g.cubeOwner == CubeOwner::Computer)
        parts.push_back(
            t.filled(Text::SayCubeOwned,
                     {{"cube", cube},
                      {"side", word(t, g.cubeOwner == CubeOwner::Human ? Text::HumanName : Text::ComputerName)}}));
    else
        parts.push_back(t.filled(Text::SayCubeCentred, {{"cube", cube}}));
    parts.push_back(t.filled(Text::SayScore,
                             {{"human", std::to_string(g.humanScore)}, {"vemo", std::to_string(g.computerScore)}}));
    // The pips and the score are in the list whatever the position, so the closing full stop has
    // words before it. Two parts give "a. b.".
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ". ") + part;
    return out + ".";
}

// Gives 26 entries in fixed places: points 1 to 24 in order, then the bar, then the checkers off.
// Empty places get words too, because leaving one out would shift those behind it.
std::vector<std::string> placeWords(const Texts& t, const GameState& g) {
    std::vector<std::string> places;
    const auto joined = [](const std::vector<std::string>& parts) {
        std::string out;
        for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
        return out;
    };
    for (int p = 1; p <= 24; ++p) {
        const int n = g.board[p];
        std::vector<std::string> parts;
        addCounts(parts, t, Text::SayPoint, n > 0 ? n : 0, n < 0 ? -n : 0, std::to_string(p));
        places.push_back(parts.empty() ? t.filled(Text::SayPointEmpty, {{"point", std::to_string(p)}})
                                       : joined(parts));
    }
    std::vector<std::string> bar, off;
    addCounts(bar, t, Text::SayBar, g.humanBar, g.computerBar);
    addCounts(off, t, Text::SayOff, g.humanOff, g.computerOff);
    places.push_back(bar.empty() ? t[Text::SayBarEmpty] : joined(bar));
    places.push_back(off.empty() ? t[Text::SayOffNone] : joined(off));
    return places;
}

// Answers 0 for the whole position, 1..24 for a point, kBarPlace or kOffPlace for those, and -1
// for a line that asks for no place.
int placeAskedFor(const Texts& t, std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return -1;
    line = line.substr(first, line.find_last_not_of(' ') - first + 1);
    // The key for the position works without a question mark; the single places below need one.
    if (t.isKey(line, Text::KeyPosition)) return 0;
    // A question mark alone names no place. From here on the part before it has at least one
    // character.
    if (line.size() < 2 || line.back() != '?') return -1;
    const std::string_view place = line.substr(0, line.size() - 1);
    if (t.isKey(place, Text::KeyBar)) return kBarPlace;
    if (t.isKey(place, Text::KeyBearOff)) return kOffPlace;
    // At most two characters, all of them digits, so the conversion below can neither fail nor
    // overflow.
    if (place.size() > 2 || place.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    const int point = std::stoi(std::string(place));
    // "12?" gives 12 and "07?" gives 7, while "0?" and "25?" are turned down.
    return point >= 1 && point <= 24 ? point : -1;
}

std::string Narrator::side(bool human) const { return word(texts_, human ? Text::HumanName : Text::ComputerName); }

void Narrator::gameStarted(const GameState&) {
    // Clears what belongs to a single game. The marks for the title and the farewell stay, as
    // those are told once for the Narrator's whole life.
    news_.clear();
    wrong_.clear();
    gameOver_ = false;
    adviceDue_ = continueSaid_ = false;
    resultWaits_ = 0;
}

void Narrator::tutorVerdict(const GameState&, const Hint&, bool) {
    // The words are the help line's own, so it must have its tutor text by the time this is
    // called; without a help line or a text nothing is said.
    if (helpLine_ && !helpLine_->tutorText().empty()) say(helpLine_->tutorText());
}

// The result is told by the wait that shows it.
void Narrator::won(bool, std::int64_t) { gameOver_ = true; }

void Narrator::rolled(bool human, int die1, int die2) {
    // Vemo's dice and whether it has moved are kept for computerChose, which needs them to word a
    // turn that stops short.
    if (!human) {
        vemoDie1_ = die1;
        vemoDie2_ = die2;
        vemoMovedThisTurn_ = false;
    }
    say(texts_.filled(Text::SayRolled,
                      {{"side", side(human)}, {"d1", std::to_string(die1)}, {"d2", std::to_string(die2)}}));
}

// The human's closed board is told by the wait at the turn start already.
void Narrator::closedOut(bool human) {
    // closedOutTold_ comes from the latest wait, so the human's closed board is not told a second
    // time right after it.
    if (human && closedOutTold_) return;
    say(texts_[human ? Text::HelpHumanClosedOut : Text::HelpVemoClosedOut]);
}

void Narrator::moved(bool human, Point from, Point to, bool hit) {
    // Lets computerChose tell a turn that ran out of moves from one that had none.
    if (!human) vemoMovedThisTurn_ = true;
    const std::string fromText = std::to_string(from), toText = std::to_string(to);
    // Bearing off is tested first, so it is told by the point left. A checker from the bar is told
    // by the point it enters on, as its start is no point of the board.
    if (to == kOff)
        say(texts_.filled(Text::SayBearOff, {{"side", side(human)}, {"from", fromText}}));
    else if (from == kComputerBar || from == kHumanBar)
        say(texts_.filled(hit ? Text::SayEnterHit : Text::SayEnter, {{"side", side(human)}, {"to", toText}}));
    else
        say(texts_.filled(hit ? Text::SayMoveHit : Text::SayMove,
                          {{"side", side(human)}, {"from", fromText}, {"to", toText}}));
}

// Vemo's double and its answer are told by the wait that shows them.
void Narrator::doubled(bool human, std::int64_t newValue) {
    if (human) say(texts_.filled(Text::SayDoubles, {{"side", side(true)}, {"cube", std::to_string(newValue)}}));
}

void Narrator::answered(bool human, bool take) {
    if (human) say(texts_.filled(take ? Text::SayTakes : Text::SayDrops, {{"side", side(true)}}));
}

void Narrator::computerChose(const GameState&, const DriverTrace*, const std::optional<std::string>& move) {
    // A move that was chosen is told by moved, so only its absence needs words here.
    if (move) return;
    const std::string dice = std::to_string(vemoDie1_) + "-" + std::to_string(vemoDie2_);
    // After a move this turn Vemo has no more to play; without one it could not move at all, and
    // then the dice are named, as in "3-1".
    say(vemoMovedThisTurn_ ? texts_.filled(Text::SayNoMoreMove, {{"side", side(false)}})
                           : texts_.filled(Text::HelpVemoCannotMove, {{"dice", dice}}));
}

void Narrator::wrongEntry(const GameState& g, EntryFault why) {
    // lastWait_ holds the field the entry was typed into, so the fault is worded for the from
    // field or the to field. The text is kept for the words of the next wait.
    wrong_ = entryFaultText(texts_, why, lastWait_ == WaitFor::ToField, g.humanBar > 0);
}

// "von: 1, 12, 17 oder 19 + Enter, zu ziehen 3 und 1": the points a checker
// can move from in place of "1-24"; from the bar, or with no move at all,
// the help line's words say it.
std::string Narrator::fromFieldWords(const GameState& g) const {
    std::vector<std::string> points;
    // With a checker on the bar no point is listed, and the empty list leads to the help line's
    // words. Otherwise the point's number is tested by fromFieldAccepted as if typed.
    if (g.humanBar == 0)
        for (int p = 1; p <= 24; ++p)
            if (g.board[p] > 0 && fromFieldAccepted(g, std::to_string(p))) points.push_back(std::to_string(p));
    if (points.empty()) return waitText(texts_, g, WaitFor::FromField, wrong_);
    std::string list;
    // Commas between the points and the word for "or" before the last: 1, 12 and 19 become "1, 12
    // oder 19". A single point stands alone.
    for (std::size_t i = 0; i < points.size(); ++i)
        list += (i == 0 ? "" : i + 1 == points.size() ? texts_[Text::HelpTargetOr] : ", ") + points[i];
    return texts_.filled(Text::SayFromPoints, {{"points", list}, {"dice", diceToPlayText(texts_, g)}});
}

// Uses up what is told once: the due advice, the first call to continue and the steps of the
// result. Call it once per wait; a second call for the same wait would lose words or jump ahead to
// the score.
std::string Narrator::waitWords(const GameState& g, WaitFor what) {
    switch (what) {
    case WaitFor::FromField: {
        std::string advice = adviceDue_ && helpLine_ ? helpLine_->adviceText() : "";
        // The advice counts as told even if there was no text, so it does not turn up late at
        // another wait of the turn.
        adviceDue_ = false;
        return (advice.empty() ? "" : advice + " ") + fromFieldWords(g);
    }
    case WaitFor::ComputerMoveSeen:
        // Only the first such wait of a game asks for the key; later ones add no words of their
        // own.
        if (continueSaid_) return "";
        continueSaid_ = true;
        break;
    case WaitFor::ComputerWinSeen:
    case WaitFor::HumanWinSeen:
        // The result, then the points beside the cube (nothing new to say),
        // then the score.
        if (++resultWaits_ == 2) return "";
        if (resultWaits_ > 2)
            return texts_.filled(Text::SayScore, {{"human", std::to_string(g.humanScore)},
                                                  {"vemo", std::to_string(g.computerScore)}}) +
                   ".";
        break;
    default: break;
    }
    return waitText(texts_, g, what, wrong_);
}

void Narrator::waiting(const GameState& g, WaitFor what) {
    // Set before anything else, since wrongEntry reads it when the answer to this wait is refused.
    lastWait_ = what;
    // Set anew at each wait, so it holds only from the wait for the roll to the next one.
    closedOutTold_ = what == WaitFor::RollKey && humanClosedOut(g);
    // "end" leads straight to the question whether to save.
    if ((what == WaitFor::SaveAnswer || what == WaitFor::NewGameAnswer) && !gameOver_) {
        say(texts_[Text::HelpAbandoned]);
        // Marks the game as over, so the question about a new game that may follow the one about
        // saving does not tell the abandoning again.
        gameOver_ = true;
    }
    // The title screen's lines and the farewell's words, once, before the
    // wait's own words.
    if (what == WaitFor::TitleKey && !titleSaid_) {
        titleSaid_ = true;
        for (const std::string& line : titleLines(texts_)) say(line);
    }
    if (what == WaitFor::FarewellKey && !farewellSaid_) {
        farewellSaid_ = true;
        say(blanksCut(texts_[Text::Farewell]));
        say(blanksCut(texts_[Text::Goodbye]));
    }
    // The news since the last wait and the words of this one go out as a single announcement, the
    // news first. Emptying the list keeps them from being told again.
    std::string text;
    for (const std::string& sentence : news_) text += sentence + " ";
    news_.clear();
    text += waitWords(g, what);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // A wait with neither news nor words of its own, such as the second one of a result, stays
    // silent.
    if (!text.empty()) console_.announce(text);
    // Where the game stands: the position and what the game waits for (no
    // board before the first game and after the last).
    const std::string waits = what == WaitFor::FromField ? fromFieldWords(g) : waitText(texts_, g, what, wrong_);
    const bool board = what != WaitFor::TitleKey && what != WaitFor::FarewellKey;
    // Built from fromFieldWords or waitText, not from waitWords, so it is complete at every wait
    // and uses up none of the words told once.
    std::string description = board ? positionWords(texts_, g) + " " + waits : waits;
    // One line per place below the first, so point 1 comes right after it, the bar follows point
    // 24 and the checkers off come last. This is the order placeWords keeps.
    for (const std::string& place : placeWords(texts_, g)) description += "\n" + place;
    console_.describePosition(description);
}

}  // namespace vemo
