// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/narrator.h"

#include <string>
#include <utility>

#include "session/help_line.h"

namespace vemo {

namespace {

std::string checkersText(const Texts& t, int n) {
    return n == 1 ? t[Text::SayOneChecker] : t.filled(Text::SayCheckers, {{"n", std::to_string(n)}});
}

// "Punkt 6: 5 Steine Spieler" and the like, for each side with checkers there.
void addCounts(std::vector<std::string>& parts, const Texts& t, Text id, int human, int vemo,
               const std::string& point = "") {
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
        const int n = g.board[p];
        addCounts(parts, t, Text::SayPoint, n > 0 ? n : 0, n < 0 ? -n : 0, std::to_string(p));
    }
    addCounts(parts, t, Text::SayBar, g.humanBar, g.computerBar);
    addCounts(parts, t, Text::SayOff, g.humanOff, g.computerOff);
    parts.push_back(
        t.filled(Text::SayPips, {{"human", std::to_string(g.humanPips)}, {"vemo", std::to_string(g.computerPips)}}));
    const std::string cube = std::to_string(g.cubeValue);
    if (g.cubeOwner == CubeOwner::Human || g.cubeOwner == CubeOwner::Computer)
        parts.push_back(
            t.filled(Text::SayCubeOwned,
                     {{"cube", cube},
                      {"side", word(t, g.cubeOwner == CubeOwner::Human ? Text::HumanName : Text::ComputerName)}}));
    else
        parts.push_back(t.filled(Text::SayCubeCentred, {{"cube", cube}}));
    parts.push_back(t.filled(Text::SayScore,
                             {{"human", std::to_string(g.humanScore)}, {"vemo", std::to_string(g.computerScore)}}));
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ". ") + part;
    return out + ".";
}

std::string Narrator::side(bool human) const { return word(texts_, human ? Text::HumanName : Text::ComputerName); }

void Narrator::gameStarted(const GameState&) {
    news_.clear();
    wrong_.clear();
    gameOver_ = false;
}

// The result is told by the wait that shows it.
void Narrator::won(bool, std::int64_t) { gameOver_ = true; }

void Narrator::rolled(bool human, int die1, int die2) {
    if (!human) {
        vemoDie1_ = die1;
        vemoDie2_ = die2;
        vemoMovedThisTurn_ = false;
    }
    say(texts_.filled(Text::SayRolled,
                      {{"side", side(human)}, {"d1", std::to_string(die1)}, {"d2", std::to_string(die2)}}));
}

void Narrator::closedOut(bool human) { say(texts_[human ? Text::HelpHumanClosedOut : Text::HelpVemoClosedOut]); }

void Narrator::moved(bool human, Point from, Point to, bool hit) {
    if (!human) vemoMovedThisTurn_ = true;
    const std::string fromText = std::to_string(from), toText = std::to_string(to);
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
    if (move) return;
    const std::string dice = std::to_string(vemoDie1_) + "-" + std::to_string(vemoDie2_);
    say(vemoMovedThisTurn_ ? texts_.filled(Text::SayNoMoreMove, {{"side", side(false)}})
                           : texts_.filled(Text::HelpVemoCannotMove, {{"dice", dice}}));
}

void Narrator::wrongEntry(const GameState& g, EntryFault why) {
    wrong_ = entryFaultText(texts_, why, lastWait_ == WaitFor::ToField, g.humanBar > 0);
}

void Narrator::waiting(const GameState& g, WaitFor what) {
    lastWait_ = what;
    // "end" leads straight to the question whether to save.
    if ((what == WaitFor::SaveAnswer || what == WaitFor::NewGameAnswer) && !gameOver_) {
        say(texts_[Text::HelpAbandoned]);
        gameOver_ = true;
    }
    std::string text;
    for (const std::string& sentence : news_) text += sentence + " ";
    news_.clear();
    console_.announce(text + waitText(texts_, g, what, wrong_));
    console_.describePosition(positionWords(texts_, g));
}

}  // namespace vemo
