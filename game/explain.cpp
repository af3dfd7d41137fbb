/*
 * Builds a plain-text account of the computer's move choices and writes it to a stream. The
 * listener works in two steps for a partial move: computerChoosing composes the heading from the
 * state before the choice, and computerChose writes that heading followed by the outcome, so the
 * calls must come in that order. Game and turn numbers are counted from the gameStarted and rolled
 * events. The text builders only read the state and trace they are given and return strings.
 */
#include "game/explain.h"

#include <algorithm>
#include <cstdlib>

#include "ai/driver.h"
#include "game/move_text.h"
#include "game/record_lines.h"

namespace vemo {

namespace {

// "24-18", "bar-20", "3-ab": the move as the record writes it.
std::string moveText(const std::string& move) {
    // Text too short for two two-digit points goes out unchanged, so the point readers below get
    // at least four characters.
    if (move.size() < 4) return move;
    return fromText(candidateFromPoint(move)) + "-" + toText(candidateToPoint(move));
}

// to_string brings its own minus sign, so only zero and above need one added: 0 gives "+0", -3
// gives "-3".
std::string signedText(int value) { return (value >= 0 ? "+" : "") + std::to_string(value); }

std::string sideText(const GameState& g, bool human) {
    std::string points;
    for (int p = 1; p <= 24; ++p) {
        // The board holds the computer's checkers as negative counts; -3 on a point becomes 3
        // here, and the other side's checkers fall below zero and are skipped.
        const int n = human ? g.board[p] : -g.board[p];
        if (n > 0) points += " " + std::to_string(p) + ":" + std::to_string(n);
    }
    if (points.empty()) points = " -";
    const int bar = human ? g.humanBar : g.computerBar, off = human ? g.humanOff : g.computerOff;
    return points + "   bar " + std::to_string(bar) + "  off " + std::to_string(off) + "  pips " +
           std::to_string(human ? g.humanPips : g.computerPips);
}

std::string cubeText(const GameState& g) {
    const char* where = g.cubeOwner == 1 ? "owned by Spieler" : g.cubeOwner == 2 ? "owned by Vemo" : "in the middle";
    return "cube " + std::to_string(g.cubeValue) + " " + where + (g.raceMode != 0 ? ", race" : "");
}

// The highest final score among the candidates.
int bestScore(const GameState& g) {
    // Candidates and scores count from 1, so the search starts at entry 1 and not 0.
    int best = g.scores[1];
    for (int i = 2; i <= g.candidateCount; ++i) best = std::max(best, g.scores[i]);
    return best;
}

std::string stagesText(const std::vector<DriverTrace::Stage>& stages) {
    std::string out;
    int before = 0;
    for (const DriverTrace::Stage& s : stages) {
        // Stage scores are running totals. Scores of 5, 5 and 2 give the changes +5, 0 and -3; the
        // middle stage is still printed if it fired rules that cancelled out.
        const int change = s.score - before;
        before = s.score;
        if (change == 0 && s.fired.empty()) continue;  // the stage changed nothing
        out += "        " + s.name + " " + signedText(change) + " = " + std::to_string(s.score);
        if (!s.fired.empty()) {
            out += "   rules";
            for (const std::string& rule : s.fired) out += " " + rule;
        }
        out += "\n";
    }
    return out;
}

}  // namespace

std::string positionText(const GameState& g) {
    return "  Vemo    (moves 24 -> 1): " + sideText(g, false) + "\n" +
           "  Spieler (moves 1 -> 24): " + sideText(g, true) + "\n" +
           "  " + cubeText(g) + "\n";
}

std::string candidatesText(const GameState& g, const DriverTrace& trace) {
    std::string out = "  Candidates: score after the limit to -60..60 (raw score before it); per stage its change,\n"
                      "  the score after it and the rules that applied (stages that changed nothing are left out)\n";
    const int best = bestScore(g);
    bool chosenMarked = false;
    for (int i = 1; i <= g.candidateCount; ++i) {
        const CandidateMove& c = g.candidates[i];
        const bool isBest = g.scores[i] == best;
        // Only the first best-scoring candidate with the chosen points gets the star, because the
        // same four characters can stand in the list twice. The compare takes chosenMove whole, so
        // it must hold just those four characters.
        const bool chosen = isBest && !chosenMarked && c.compare(0, 4, g.chosenMove) == 0;
        chosenMarked = chosenMarked || chosen;
        out += std::string(chosen ? "  * " : "    ") + std::to_string(i) + ". " + moveText(c) +
               (c.size() >= 6 ? " (" + c.substr(4, 2) + ")" : "") + "  score " + std::to_string(g.scores[i]);
        // The trace uses the same numbering as the candidates; the size checks allow for a trace
        // that is shorter than the list.
        if (static_cast<std::size_t>(i) < trace.raw.size()) out += " (raw " + std::to_string(trace.raw[i]) + ")";
        if (isBest) out += "  best";
        out += "\n";
        if (static_cast<std::size_t>(i) < trace.candidates.size()) out += stagesText(trace.candidates[i]);
    }
    // Counts the ties for the best score: final scores 7, 7 and 3 give 2, and the line below then
    // mentions the draw.
    int bestCount = 0;
    for (int i = 1; i <= g.candidateCount; ++i) bestCount += g.scores[i] == best ? 1 : 0;
    out += "  Chosen: " + moveText(g.chosenMove);
    if (bestCount > 1) out += " (drawn at random among the " + std::to_string(bestCount) + " best)";
    return out + "\n";
}

void MoveExplainer::gameStarted(const GameState&) {
    ++game_;
    turn_ = 0;
}

void MoveExplainer::rolled(bool human, int, int) {
    // Counts the computer's rolls, the opening roll included; a turn in which it is closed out
    // brings no roll and gets no number.
    if (!human) ++turn_;
}

void MoveExplainer::computerChoosing(const GameState& g) {
    // The range test on m must stay first, since it guards the index into bookMoves. The result is
    // kept for computerChose, which runs after the choice.
    const int m = g.moveNumber;
    // The book's move is played when it holds one for this partial move.
    bookMove_ = m >= 1 && m <= 4 && g.bookMoves[m].size() == 4 &&
                std::all_of(g.bookMoves[m].begin(), g.bookMoves[m].end(), [](char c) { return c >= '0' && c <= '9'; });
    // Once one die is used, both entries hold the one still to play.
    const int d1 = g.candidateDice[1], d2 = g.candidateDice[2];
    const std::string dice = d1 == d2 ? "die to play " + std::to_string(d1)
                                      : "dice to play " + std::to_string(d1) + " and " + std::to_string(d2);
    heading_ = "Game " + std::to_string(game_) + ", Vemo's turn " + std::to_string(turn_) + ", partial move " +
               std::to_string(m) + " of " + std::to_string(g.movesInTurn) + ", " + dice + "\n" + positionText(g);
}

void MoveExplainer::computerChose(const GameState& g, const DriverTrace* trace, const std::optional<std::string>& move) {
    out_ << heading_;
    // The order of the tests matters: an absent move must be caught before it is dereferenced, and
    // a book move must be named before the trace is looked at.
    if (!move)
        out_ << "  No move is possible.\n";
    else if (bookMove_)
        out_ << "  Chosen: " << moveText(*move) << ", from the opening book\n";
    else if (trace && !trace->raw.empty())
        out_ << candidatesText(g, *trace);
    else
        out_ << "  Chosen: " << moveText(*move) << ", the only move\n";
    out_ << "\n";
    out_.flush();
}

}  // namespace vemo
