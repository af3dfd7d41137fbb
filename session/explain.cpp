// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/explain.h"

#include <algorithm>
#include <cstdlib>

#include "ai/driver.h"
#include "ai/hint.h"
#include "model/move_text.h"
#include "model/record_lines.h"
#include "session/help_line.h"
#include "session/move_words.h"

namespace vemo {

namespace {

// "24-18", "bar-20", "3-ab": the move as the record writes it.
std::string moveText(const std::string& move) {
    // A move is two digits from and two digits to, perhaps followed by a die tag, which is dropped
    // here. Anything shorter than four characters is returned unchanged.
    if (move.size() < 4) return move;
    return fromText(candidateFromPoint(move)) + "-" + toText(candidateToPoint(move));
}

// The explanations are written in English, the words of the moves too.
const Texts& englishTexts() {
    // A null result means there are no English texts; the German ones then stand in.
    const Texts* english = Texts::forLanguage("en");
    return english ? *english : Texts::german();
}

// No line of the explanations is cut: the words stand on one line.
constexpr std::size_t kWordsChars = 1000;

// to_string supplies the minus itself. Zero is written "+0", the form the candidates' heading
// explains.
std::string signedText(int value) { return (value >= 0 ? "+" : "") + std::to_string(value); }

// Only 1 takes the singular, so 0 gets the plural.
std::string countText(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string sideText(const GameState& g, bool human) {
    std::string points;
    for (int p = 1; p <= 24; ++p) {
        // The board holds Spieler's checkers as positive counts and Vemo's as negative ones. With
        // board[6] at -5, Vemo's line shows "6:5" and Spieler's leaves the point out. Both sides
        // use the board's own numbering.
        const int n = human ? g.board[p] : -g.board[p];
        if (n > 0) points += " " + std::to_string(p) + ":" + std::to_string(n);
    }
    // A side with no checker on the points, all on the bar or off, gets a dash.
    if (points.empty()) points = " -";
    const int bar = human ? g.humanBar : g.computerBar, off = human ? g.humanOff : g.computerOff;
    return points + "   bar " + std::to_string(bar) + "  off " + std::to_string(off) + "  pips " +
           std::to_string(human ? g.humanPips : g.computerPips);
}

std::string cubeText(const GameState& g) {
    const char* where = g.cubeOwner == CubeOwner::Human      ? "owned by Spieler"
                        : g.cubeOwner == CubeOwner::Computer ? "owned by Vemo"
                                                             : "in the middle";
    return "cube " + std::to_string(g.cubeValue) + " " + where + (g.raceMode != 0 ? ", race" : "");
}

// The highest final score among the candidates.
int bestScore(const GameState& g) {
    // Scores count from 1, so the result means something only when there is at least one
    // candidate.
    int best = g.scores[1];
    for (int i = 2; i <= g.candidateCount; ++i) best = std::max(best, g.scores[i]);
    return best;
}

std::string stagesText(const std::vector<DriverTrace::Stage>& stages) {
    std::string out;
    // A stage records the score it left, not what it added, so the change is the difference from
    // the stage before, with 0 before the first. Scores of 21, 21 and 18 give changes of +21, +0
    // and -3; the middle stage is printed only if a rule fired in it.
    int before = 0;
    for (const DriverTrace::Stage& s : stages) {
        const int change = s.score - before;
        before = s.score;
        if (change == 0 && s.fired.empty()) continue;  // no rule applied and the score stayed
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
    // Each line ends in a newline, so callers can append their own text directly.
    return "  Vemo    (moves 24 -> 1): " + sideText(g, false) + "\n" +
           "  Spieler (moves 1 -> 24): " + sideText(g, true) + "\n" + "  " + cubeText(g) + "\n";
}

std::string candidatesText(const GameState& g, const DriverTrace& trace, bool drawn) {
    std::string out =
        "  Candidates: score after the limit to -60..60 (raw score before it); per stage its change,\n"
        "  the score after it and the rules that applied (a stage that applied no rule and left the\n"
        "  score as it was is left out; +0: the stage's rules left the score as it was)\n";
    // The best is looked up again from the final scores, the ones after the limit, so candidates
    // with different raw scores can tie here.
    const int best = bestScore(g);
    bool chosenMarked = false;
    for (int i = 1; i <= g.candidateCount; ++i) {
        const CandidateMove& c = g.candidates[i];
        const bool isBest = g.scores[i] == best;
        // The first four characters, from and to, are compared without the die tag. The same step
        // may be listed once for each die, so chosenMarked keeps the star to the first match among
        // the best.
        const bool chosen = isBest && !chosenMarked && c.compare(0, 4, g.chosenMove) == 0;
        chosenMarked = chosenMarked || chosen;
        out += std::string(chosen ? "  * " : "    ") + std::to_string(i) + ". " + moveText(c) +
               (c.size() >= 6 ? " (" + c.substr(4, 2) + ")" : "") + "  score " + std::to_string(g.scores[i]);
        // The trace may hold fewer entries than there are candidates; raw score and stages are
        // then left out for the rest.
        if (static_cast<std::size_t>(i) < trace.raw.size()) out += " (raw " + std::to_string(trace.raw[i]) + ")";
        if (isBest) out += "  best";
        out += "\n";
        if (static_cast<std::size_t>(i) < trace.candidates.size()) out += stagesText(trace.candidates[i]);
    }
    // With one best candidate there is nothing to add. Scores of 12, 12 and 5 give "(drawn at
    // random among the 2 best)", or "(the first of the 2 best)" when drawn is false, as it is for
    // hints.
    int bestCount = 0;
    for (int i = 1; i <= g.candidateCount; ++i) bestCount += g.scores[i] == best ? 1 : 0;
    out += "  Chosen: " + moveText(g.chosenMove);
    if (bestCount > 1)
        out +=
            (drawn ? " (drawn at random among the " : " (the first of the ") + std::to_string(bestCount) + " best)";
    return out + "\n";
}

std::string runHeading(const std::string& started, std::uint64_t seed, bool seedFromClock,
                       const std::string& options) {
    // Without options the heading says "none", so the field is not left blank.
    return "===== Vemo, run started " + started + ", seed " + std::to_string(seed) +
           (seedFromClock ? " (from the clock)" : "") + ", options: " + (options.empty() ? "none" : options) +
           " =====\n";
}

std::string legendText() {
    // This is fixed text that nothing here derives from the driver. When a stage, its order, a
    // limit or a rule label changes there, the legend has to be changed by hand. The limit to
    // -60..60 is also named in candidatesText().
    return "Legend\n"
           "  Each partial move of Vemo gets a block: the game, Vemo's turn, the partial move, the dice still to\n"
           "  play and the position (points in the board's numbering: Vemo moves from 24 down to 1 and bears\n"
           "  off below 1, Spieler from 1 up to 24). A candidate is one checker's move from-to (bar, ab: off)\n"
           "  with its die tag, w1 for the first die and w2 for the second. Its score starts at 0; the stages\n"
           "  add to it or overwrite it (999, -999, ...), then it is limited to -60..60 (outside a race a move\n"
           "  from the points 4..7 keeps at least -53..-50) and Vemo draws one of the best at random.\n"
           "  The stages, in the order they run:\n"
           "    race         in a race only the driver's race rules (group R) score\n"
           "    barEntry     a checker entering from the bar: the driver's bar-entry rules (groups E and F)\n"
           "    closedBoard  +21 for a move outside the home board while Spieler is on the bar against Vemo's\n"
           "                 closed board\n"
           "    BEWERT       the first rule module: the home board, the outfield and midpoint, the back\n"
           "                 checkers and particular rolls\n"
           "    FEIN         the second rule module: finer rules on the same positions\n"
           "    ABSPIEL      the third rule module: the late contact game, from Vemo's rearmost checkers\n"
           "    M            the driver's rule M1: a spare from the midpoint to an empty outfield point\n"
           "    homeSafety   a move inside the home board from a stack onto a made point: -1, and whether the\n"
           "                 other die still plays safely (group B)\n"
           "    PUNKT        the fourth rule module: the last contact, bearing off, building the prime, home\n"
           "                 points, hits and set plays\n"
           "    FELD         the fifth and last rule module: the outfield, shooters and a bear-off look-ahead\n"
           "    P            the driver's group P: behind in the race (W), stacks, clearing a point (X), the\n"
           "                 prime and the home board\n"
           "    bearOff      bearing off while there is contact: groups B and O, and +2\n"
           "    P20          the driver's rule P20: breaking an anchor in Spieler's home board\n"
           "    C            the driver's group C: where the checker lands, with hits (H), lone checkers on low\n"
           "                 points (T) and closing the board (Y)\n"
           "    L            the look-ahead over the dice still to play: covering the checker or playing on\n"
           "  The rules of a stage: a number is a rule of the module in its own order (BEWERT 12), a label a\n"
           "  rule of the driver by its group letter (C7, H4, E19, R.home, L.closed).\n"
           "  A cube decision of Vemo (its double before its roll, its answer to Spieler's double) gets a block\n"
           "  with the steps of the decision that applied, the last one deciding, and in contact the measure\n"
           "  doubleStrength (larger is worse for Vemo; it doubles at -13..-5 and refuses above 8, or above 6\n"
           "  when Spieler has fewer than 143 pips): the base measure and every rule that changed it, 3a..3q\n"
           "  the position rules, 4 Vemo's primes, 5a..5l the further rules, 5 Spieler's primes, 6 a chance to\n"
           "  hit a blot (offers only), 7 and 8 the broken five-primes.\n";
}

std::string cubeDecisionText(const CubeTrace& trace) {
    std::string out = "  Decided by:\n";
    for (const std::string& step : trace.steps) out += "    " + step + "\n";
    // A decision may come without a measure; its steps are then the whole block.
    if (trace.strength.empty()) return out;
    // The total stands above the list of changes, so it is summed in a pass of its own.
    int strength = 0;
    for (const CubeTrace::Change& c : trace.strength) strength += c.amount;
    out += "  doubleStrength " + std::to_string(strength) + " (larger is worse for Vemo):\n";
    int sum = 0;
    for (const CubeTrace::Change& c : trace.strength) {
        // The first entry is the base measure and is told by its address, so c must remain a
        // reference; a copy would not match. A base of 3 followed by a change of -5 prints "3" and
        // then "-5 = -2".
        const bool base = &c == &trace.strength.front();
        sum += c.amount;
        out += "    " + c.rule + " " +
               (base ? std::to_string(c.amount) : signedText(c.amount) + " = " + std::to_string(sum)) + "\n";
    }
    return out;
}

ExplainWriter explainInto(std::ostream& out) {
    // The writer holds the stream by reference, so the stream must outlive it.
    return [&out](const std::string& block, std::string& error) {
        out << block;
        // Flushing brings out a failed write now, while the block it belongs to is still known,
        // and leaves the text readable while the game goes on.
        out.flush();
        if (out) return true;
        // Without clear() the stream would stay in its failed state and refuse later blocks too.
        out.clear();
        error = "the output failed";
        return false;
    };
}

void MoveExplainer::describeRun(std::string started, std::string options) {
    // Both texts go into the run heading, which is written once with the first block that
    // succeeds. Set after that, they no longer show.
    started_ = std::move(started);
    options_ = std::move(options);
}

void MoveExplainer::seeded(std::uint64_t seed, bool fromClock) {
    // Kept for the run heading too, so it has to arrive before the first block is written.
    seed_ = seed;
    seedFromClock_ = fromClock;
}

void MoveExplainer::emit(const std::string& block) {
    // A skipped block is not counted at all, neither as an explanation nor as a missing one.
    if (skip_ && skip_()) return;
    std::string text;
    // The heading stays pending until a write succeeds, so after a failure it is put in front of
    // the next block again.
    if (runHeadingPending_)
        text = runHeading(started_, seed_, seedFromClock_, options_) + (legend_ ? legendText() + "\n" : "\n");
    // The gap is noted at the place where the blocks are missing. If blocks 3 and 4 fail and block
    // 5 is written, block 5 starts with "[2 explanations missing here: ...]".
    if (missingHere_ > 0)
        text += "[" + countText(missingHere_, "explanation", "explanations") +
                " missing here: the file could not be written]\n\n";
    text += block;
    ++blocks_;
    std::string error;
    if (write_(text, error)) {
        runHeadingPending_ = false;
        missingHere_ = 0;
        return;
    }
    // unwritten_ runs on for the final account in problem(), while missingHere_ covers just the
    // gap since the last successful write and is reset by it.
    ++unwritten_;
    ++missingHere_;
    // The first error is kept, and later ones do not replace it.
    if (firstError_.empty()) firstError_ = error.empty() ? "cannot be written" : error;
}

std::string MoveExplainer::problem() const {
    // An empty text means that no write failed. After 2 failures in 5 blocks it reads "2 of 5
    // explanations not written", with the first error.
    if (unwritten_ == 0) return "";
    return std::to_string(unwritten_) + " of " + countText(blocks_, "explanation", "explanations") +
           " not written (" + firstError_ + ")";
}

void MoveExplainer::gameStarted(const GameState&) {
    ++game_;
    // Turn numbers start over with each game, while the game number runs on.
    turn_ = humanTurn_ = 0;
}

// A turn is counted by its roll. Before the roll the counter still shows the side's previous turn,
// which is why answered() adds 1.
void MoveExplainer::rolled(bool human, int, int) { ++(human ? humanTurn_ : turn_); }

void MoveExplainer::computerChoosing(const GameState& g) {
    const int m = g.moveNumber;
    // At the first partial move the position is saved and the list of moves emptied, so that
    // computerChose() can later describe the turn as a whole.
    if (m == 1) {
        turnStart_ = positionOf(g);
        turnMoves_.clear();
    }
    // The book's move is played when it holds one for this partial move.
    bookMove_ =
        m >= 1 && m <= 4 && g.bookMoves[m].size() == 4 &&
        std::all_of(g.bookMoves[m].begin(), g.bookMoves[m].end(), [](char c) { return c >= '0' && c <= '9'; });
    // Once one die is used, both entries hold the one still to play.
    const int d1 = g.candidateDice[1], d2 = g.candidateDice[2];
    // With 3 and 5 open it says "dice to play 3 and 5"; equal entries mean one die number is left
    // and are named once.
    const std::string dice = d1 == d2 ? "die to play " + std::to_string(d1)
                                      : "dice to play " + std::to_string(d1) + " and " + std::to_string(d2);
    // Heading and position are put into text before the choice is made, and computerChose() sets
    // its result beneath them.
    heading_ = "Game " + std::to_string(game_) + ", Vemo's turn " + std::to_string(turn_) + ", partial move " +
               std::to_string(m) + " of " + std::to_string(g.movesInTurn) + ", " + dice + "\n" + positionText(g);
}

void MoveExplainer::computerChose(const GameState& g, const DriverTrace* trace,
                                  const std::optional<std::string>& move) {
    std::string block = heading_;
    // This test comes first because the branches below read *move. A book move goes before the
    // trace, since it was not chosen by score, and a trace without raw scores means that there was
    // nothing to compare.
    if (!move)
        block += "  No move is possible.\n";
    else if (bookMove_)
        block += "  Chosen: " + moveText(*move) + ", from the opening book\n";
    else if (trace && !trace->raw.empty())
        block += candidatesText(g, *trace);
    else
        block += "  Chosen: " + moveText(*move) + ", the only move\n";
    if (move) {
        const Point from = candidateFromPoint(*move), to = candidateToPoint(*move);
        // A lone checker of Spieler, +1 on the board, at the target means a hit, so g must still
        // show the position before this move. The range test comes first because a checker borne
        // off has no point to look up.
        turnMoves_.push_back(PlayedMove{from, to, to >= 1 && to <= 24 && g.board[to] == 1});
    }
    // The turn is played: at its last partial move, the 15th checker off, or no move left.
    const bool last = !move || g.moveNumber >= g.movesInTurn || (g.computerOff == 14 && move->substr(2, 2) == "30");
    // If not even the first partial move was possible, there is no turn to put into words.
    if (last && !turnMoves_.empty()) {
        // g does not contain the last move yet, so the moves are replayed on a copy of the
        // position at the start of the turn. Comparing the two gives the effects of the whole
        // turn, not of one step.
        Position after = turnStart_;
        for (const PlayedMove& played : turnMoves_) playMove(after, Side::Computer, played);
        const Texts& t = englishTexts();
        block += "  Vemo's turn in words: " + turnNotation(groupedMoves(turnMoves_)) + ": " +
                 phraseList(t, effectPhrases(t, moveEffects(turnStart_, after, Side::Computer), Side::Computer)) +
                 ".\n";
        turnMoves_.clear();
    }
    emit(block + "\n");
}

void MoveExplainer::hintGiven(const GameState& g, const Hint& hint) {
    std::string block = "Game " + std::to_string(game_) + ", Spieler's turn " + std::to_string(humanTurn_) +
                        ", partial move " + std::to_string(g.moveNumber) + " of " + std::to_string(g.movesInTurn) +
                        ": hint for Spieler, dice " + std::to_string(g.humanDie1) + " and " +
                        std::to_string(g.humanDie2) + "\n" + positionText(g);
    // Without lines there is no move to show, and the block ends here.
    if (hint.lines.empty()) return emit(block + "  Vemo would play: no move is possible.\n\n");
    for (std::size_t k = 0; k < hint.lines.size(); ++k) {
        const HintLine& line = hint.lines[k];
        // The first line is the preferred play and the others are alternatives, indented to line
        // up under it.
        block += std::string(k == 0 ? "  Vemo would play: " : "                or: ") + turnNotation(line.moves);
        if (line.fromBook) block += "  (opening book)";
        // Not every line has a reason; without one the stage and rules are left out.
        if (line.reason) {
            block += "  (decided in " + line.reason->stage;
            for (const std::string& rule : line.reason->rules) block += ", " + rule;
            block += ")";
        }
        block += "\n";
    }
    for (const std::string& line : adviceLines(englishTexts(), hint, kWordsChars))
        block += "  In words: " + line + "\n";
    if (!hint.choices.empty())
        block +=
            "  Vemo plays Spieler's side for the hint: in the positions below the board is turned round\n"
            "  (Spieler's checkers are Vemo's, point p is point 25 - p). Each partial move the driver scored:\n";
    // Each choice carries its own state, so the position shown is the one that partial move was
    // scored in. false makes a tie read "the first of the", as no move is drawn here.
    for (const HintChoice& choice : hint.choices)
        block += "  Partial move " + std::to_string(choice.state.moveNumber) + " of " +
                 std::to_string(choice.state.movesInTurn) + "\n" + positionText(choice.state) +
                 candidatesText(choice.state, choice.trace, false);
    emit(block + "\n");
}

// The flow tells a cube decision, then the double and its answer: the block
// is written with the answer. The position is the one of the decision, the
// cube as the answer left it.
void MoveExplainer::computerCubeDecision(const GameState& g, CubeDecision decision, const CubeTrace* trace) {
    // Decision and block wait here for answered(). If no double follows, the next decision simply
    // replaces them.
    cubeDecision_ = decision;
    cubeBlock_ = positionText(g) + (trace ? cubeDecisionText(*trace) : "");
}

void MoveExplainer::doubled(bool, std::int64_t newValue) { cubeOffered_ = newValue; }

void MoveExplainer::answered(bool human, bool take) {
    // Without a stored decision of Vemo there is nothing to explain.
    if (cubeBlock_.empty()) return;
    // Any decision other than Doubles means that Spieler offered the cube and Vemo was the one
    // deciding.
    const bool vemoDoubled = cubeDecision_ == CubeDecision::Doubles;
    // The double comes before the roll, so the turn is not counted yet: with turn_ at 6 this is
    // Vemo's turn 7.
    const std::string turn =
        vemoDoubled ? "Vemo's turn " + std::to_string(turn_ + 1) : "Spieler's turn " + std::to_string(humanTurn_ + 1);
    const std::string answer = std::string(human ? "Spieler" : "Vemo") + (take ? " takes" : " refuses");
    emit("Game " + std::to_string(game_) + ", " + turn + ", before the roll: " + (vemoDoubled ? "Vemo" : "Spieler") +
         " doubles to " + std::to_string(cubeOffered_) + ", " + answer + "\n" + cubeBlock_ + "\n");
    // Emptied so that a later answer cannot be printed with this old decision.
    cubeBlock_.clear();
}

}  // namespace vemo
