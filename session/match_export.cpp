// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/match_export.h"

#include <algorithm>
#include <cstdio>

#include "game/record_save.h"

namespace vemo {

namespace {

// Each side counts the points from its own side: the computer's numbers are
// the board's, the human's run the other way; 25 is the bar, 0 off.
int ownPoint(bool human, Point code) {
    if (code == kComputerBar || code == kHumanBar) return 25;
    if (code == kOff) return 0;
    return human ? 25 - code : code;
}

// The columns of a move line: "%3d) ", the first side's entry padded to 28
// characters, then the second side's entry.
constexpr std::size_t kNumberWidth = 5, kColumnWidth = 28;
// The name line: the first side's name and score padded to 32 characters.
constexpr std::size_t kNameWidth = 32;

std::string actionText(const MatchLog::Action& a) {
    using Kind = MatchLog::Action::Kind;
    switch (a.kind) {
    case Kind::Double: return " Doubles => " + std::to_string(a.cubeValue);
    case Kind::Take: return " Takes";
    case Kind::Drop: return " Drops";
    case Kind::Roll: break;
    }
    const bool closedOut = a.die1 == 0 || a.die2 == 0;
    std::string text = closedOut ? "11:" : std::to_string(a.die1) + std::to_string(a.die2) + ":";
    for (const MatchLog::Move& m : a.moves) {
        text += " " + std::to_string(ownPoint(a.human, m.from)) + "/" + std::to_string(ownPoint(a.human, m.to));
        if (m.hit) text += "*";
    }
    return text;
}

std::string winText(std::int64_t points) {
    return " Wins " + std::to_string(points) + (points == 1 ? " point" : " points");
}

std::string trimmedRight(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// Collects the move lines: every line holds a slot for the computer (left)
// and one for the human (right), filled in turn.
class MoveLines {
public:
    // A left entry always opens a new line; a right entry opens one only when
    // the left slot was not used (the human opening the game).
    void add(bool human, const std::string& text) {
        if (!human || !lineOpen_) lines_.push_back({++number_, "", ""});
        (human ? lines_.back().right : lines_.back().left) = text;
        lineOpen_ = !human;
    }

    // The winner's entry: beside the computer's last entry when the human won
    // (after the computer dropped), otherwise on a line of its own without a
    // number.
    void addResult(bool human, const std::string& text) {
        if (!(human && lineOpen_)) lines_.push_back({0, "", ""});
        (human ? lines_.back().right : lines_.back().left) = text;
        lineOpen_ = false;
    }

    std::string text() const {
        std::string out;
        for (const Line& l : lines_) {
            char number[16] = "     ";
            if (l.number > 0) std::snprintf(number, sizeof number, "%3d) ", l.number);
            std::string line = number + l.left;
            if (!l.right.empty()) {
                line.resize(std::max(line.size() + 1, kNumberWidth + kColumnWidth), ' ');
                line += l.right;
            }
            out += trimmedRight(line) + "\n";
        }
        return out;
    }

private:
    struct Line {
        int number;  // 0: a result line without a number
        std::string left, right;
    };

    std::vector<Line> lines_;
    int number_ = 0;
    bool lineOpen_ = false;  // the last line has its left entry and an empty right slot
};

// A name as the file can hold it: the score follows " : ", so a colon in a
// typed name would end it early.
std::string safeName(const std::string& name, const char* fallback) {
    std::string out;
    for (char c : name) out += (c == ':' || c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
    out = trimmedRight(out);
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    return out.empty() ? fallback : out;
}

}  // namespace

void MatchLog::startGame(int number, std::int64_t computerScoreBefore, std::int64_t humanScoreBefore) {
    *this = MatchLog{};
    gameNumber = number;
    computerScore = computerScoreBefore;
    humanScore = humanScoreBefore;
}

void MatchLog::roll(bool human, int d1, int d2) {
    Action a;
    a.kind = Action::Kind::Roll;
    a.human = human;
    a.die1 = d1;
    a.die2 = d2;
    actions.push_back(a);
}

void MatchLog::closedOut(bool human) { roll(human, 0, 0); }

void MatchLog::move(bool human, Point from, Point to, bool hit) {
    for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
        if (it->human != human) continue;
        if (it->kind == Action::Kind::Roll) it->moves.push_back({from, to, hit});
        return;
    }
}

void MatchLog::takeBackHumanMoves() {
    for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
        if (!it->human) continue;
        if (it->kind == Action::Kind::Roll) it->moves.clear();
        return;
    }
}

void MatchLog::offerDouble(bool human, std::int64_t newValue) {
    Action a;
    a.kind = Action::Kind::Double;
    a.human = human;
    a.cubeValue = newValue;
    actions.push_back(a);
}

void MatchLog::answerDouble(bool human, bool take) {
    Action a;
    a.kind = take ? Action::Kind::Take : Action::Kind::Drop;
    a.human = human;
    actions.push_back(a);
}

void MatchLog::win(bool human, std::int64_t pointsWon) {
    result = human ? Result::HumanWon : Result::ComputerWon;
    points = pointsWon;
}

std::string matchFileText(const MatchLog& log, const std::string& humanName) {
    // Vemo plays no Jacoby rule: a gammon counts with the cube in the middle too.
    std::string out = "; [Jacoby \"Off\"]\n\n 0 point match\n\n";
    out += " Game " + std::to_string(log.gameNumber) + "\n";
    std::string names = " Vemo : " + std::to_string(log.computerScore);
    names.resize(std::max(names.size() + 1, kNameWidth), ' ');
    out += names + safeName(humanName, "Spieler") + " : " + std::to_string(log.humanScore) + "\n";

    // A game abandoned with "end" stops in the human's turn, after its roll:
    // that unfinished turn is left out, as a reader would take it for a
    // complete one.
    std::size_t count = log.actions.size();
    if (log.result == MatchLog::Result::None && count > 0 && log.actions.back().human &&
        log.actions.back().kind == MatchLog::Action::Kind::Roll)
        --count;
    MoveLines lines;
    for (std::size_t i = 0; i < count; ++i) lines.add(log.actions[i].human, actionText(log.actions[i]));
    if (log.result != MatchLog::Result::None)
        lines.addResult(log.result == MatchLog::Result::HumanWon, winText(log.points));
    return out + lines.text();
}

std::string matchFileName(int recordNumber) { return recordFileName(recordNumber) + ".mat"; }

void MatchExport::gameStarted(const GameState& g) { log_.startGame(++games_, g.computerScore, g.humanScore); }

void MatchExport::saveCompanion(RecordFiles& files, const GameState& g) {
    const std::string name = matchFileName(g.saveCounter);
    std::string error;
    switch (files.create(name, matchFileText(log_, g.playerName), error)) {
    case RecordFiles::Created::Yes: return;
    case RecordFiles::Created::AlreadyExists: problems_.push_back(name + ": exists already, not replaced"); return;
    case RecordFiles::Created::Failed: problems_.push_back(name + ": " + error); return;
    }
}

}  // namespace vemo
