// SPDX-License-Identifier: GPL-3.0-or-later
// Vemo's advice for the human's turn, played on a mirrored copy of the game.
#include "ai/hint.h"

#include <algorithm>
#include <deque>
#include <set>

#include "ai/apply_computer_move.h"
#include "ai/book.h"
#include "ai/candidates.h"
#include "ai/choose_computer_move.h"
#include "model/human_move.h"
#include "model/mirror.h"
#include "model/move_text.h"

namespace vemo {

namespace {

// Whole lines followed before the equal ones are sorted out; a double with
// many equal moves at every step would otherwise branch without need.
constexpr std::size_t kMaxFollowed = 32;

std::string mirroredMoveText(const HintMove& move) {
    return computerMoveText(mirroredPoint(move.from), mirroredPoint(move.to));
}

// Vemo's move on the mirrored game in the human's codes.
HintMove humanMoveOf(const GameState& m, const std::string& move) {
    const Point from = candidateFromPoint(move), to = candidateToPoint(move);
    return HintMove{mirroredPoint(from), mirroredPoint(to), to >= 1 && to <= 24 && m.board[to] == 1};
}

void playOn(GameState& m, const std::string& move) {
    applyComputerMove(m, move);
    finishComputerPartialMove(m);
}

bool turnOver(const GameState& m) { return m.moveNumber > m.movesInTurn; }

// Where the checkers stand: two ways of playing that end here are one play.
std::vector<int> outcomeOf(const GameState& m) {
    std::vector<int> out(m.board.begin() + 1, m.board.end());
    out.insert(out.end(), {m.humanBar, m.computerBar, m.humanOff, m.computerOff});
    return out;
}

// The mirrored game's checkers on the human's side of the board again.
Position unmirrored(const GameState& m) {
    Position p;
    for (int q = 1; q <= 24; ++q) p.board[static_cast<std::size_t>(q)] = -m.board[static_cast<std::size_t>(25 - q)];
    p.humanBar = m.computerBar;
    p.computerBar = m.humanBar;
    p.humanOff = m.computerOff;
    p.computerOff = m.humanOff;
    return p;
}

// The human's game once the moves made so far are played.
GameState humanNow(const HumanTurnSoFar& turn) {
    GameState g = turn.start;
    for (HintMove move : turn.made) playTypedMove(g, move);
    return g;
}

// The moves typed one after the other from g; false at the first one a field
// refuses. Each move's hit is the one typing it makes.
bool typed(GameState g, std::vector<HintMove>& moves) {
    for (HintMove& move : moves)
        if (!playTypedMove(g, move)) return false;
    return true;
}

// The moves in an order the human can type: a move played more than once
// together at its first place where that can be typed, else as Vemo played
// them (bearing off 24/off, 23/24, 24/off from two checkers on 24 must keep
// its order).
std::vector<HintMove> typingOrder(const GameState& now, const std::vector<HintMove>& played) {
    std::vector<HintMove> grouped;
    for (const HintMove& move : played) {
        const auto same = [&](const HintMove& m) { return m.from == move.from && m.to == move.to; };
        if (std::any_of(grouped.begin(), grouped.end(), same)) continue;
        for (const HintMove& m : played)
            if (same(m)) grouped.push_back(m);
    }
    if (typed(now, grouped)) return grouped;
    std::vector<HintMove> asPlayed = played;
    return typed(now, asPlayed) ? asPlayed : played;
}

// The human's partial moves so far, played on the mirrored game as Vemo's
// turn would have played them: from the book while they follow it, else with
// the driver's scoring run first, so that what it keeps between the partial
// moves of a turn is what it would have kept.
void replayMade(GameState& m, const std::vector<HintMove>& made) {
    for (const HintMove& move : made) {
        if (turnOver(m)) return;
        const std::string text = mirroredMoveText(move);
        if (m.bookMoves[m.moveNumber] == text) {
            nextBookMove(m);
        } else {
            for (std::string& entry : m.bookMoves) entry.clear();
            clearCandidates(m);
            generateCandidates(m);
            findBestCandidates(m);
            markDieUsed(m, text);
        }
        playOn(m, text);
    }
}

int stageChange(const std::vector<DriverTrace::Stage>& stages, const std::string& name) {
    int before = 0;
    for (const DriverTrace::Stage& s : stages) {
        if (s.name == name) return s.score - before;
        before = s.score;
    }
    return 0;
}

const std::vector<std::string>* stageRules(const std::vector<DriverTrace::Stage>& stages, const std::string& name) {
    for (const DriverTrace::Stage& s : stages)
        if (s.name == name) return &s.fired;
    return nullptr;
}

// The stage in which the chosen candidate gained most on the best of the
// candidates scored below it, and the rules of that stage that only the chosen
// one met (those that applied to it when both met the same).
std::optional<HintReason> reasonFor(const GameState& m, const DriverTrace& trace) {
    int best = -1000;
    for (int i = 1; i <= m.candidateCount; ++i) best = std::max(best, m.scores[i]);
    int chosen = 0, next = 0;
    for (int i = 1; i <= m.candidateCount; ++i) {
        if (chosen == 0 && m.scores[i] == best && m.candidates[i] == m.bestCandidates[1]) chosen = i;
        if (m.scores[i] < best && (next == 0 || m.scores[i] > m.scores[next])) next = i;
    }
    const auto traced = [&](int i) { return i > 0 && static_cast<std::size_t>(i) < trace.candidates.size(); };
    if (!traced(chosen) || !traced(next)) return std::nullopt;
    const auto& own = trace.candidates[chosen];
    const auto& other = trace.candidates[next];
    const DriverTrace::Stage* deciding = nullptr;
    int gain = 0;
    for (const DriverTrace::Stage& s : own) {
        const int g = stageChange(own, s.name) - stageChange(other, s.name);
        if (g > gain) {
            gain = g;
            deciding = &s;
        }
    }
    if (deciding == nullptr) return std::nullopt;
    HintReason reason{deciding->name, {}};
    const std::vector<std::string>* theirs = stageRules(other, deciding->name);
    std::vector<std::string> onlyOwn;
    for (const std::string& rule : deciding->fired)
        if (!theirs || std::find(theirs->begin(), theirs->end(), rule) == theirs->end()) onlyOwn.push_back(rule);
    const std::vector<std::string>& named = onlyOwn.empty() ? deciding->fired : onlyOwn;
    for (std::size_t k = 0; k < named.size() && k < 2; ++k)
        reason.rules.push_back(DriverTrace::isModuleStage(deciding->name) ? deciding->name + " " + named[k]
                                                                          : named[k]);
    return reason;
}

class Follower {
public:
    Follower(bool withChoices, Hint& hint, GameState now)
        : withChoices_(withChoices), hint_(hint), now_(std::move(now)) {}

    // Plays the rest of the turn from m, following every one of equal best
    // moves; main: the line of the first best move at every step.
    void follow(GameState m, HintLine line, bool main) {
        playOut(m, line, main ? Mode::Main : Mode::Alternative);
        ++followed_;
        addLine(m, std::move(line));
    }

    // The equal moves left aside, each followed to the end of the turn.
    void followAlternatives() {
        while (!alternatives_.empty() && followed_ < kMaxFollowed) {
            Alternative next = std::move(alternatives_.front());
            alternatives_.pop_front();
            follow(std::move(next.state), std::move(next.line), false);
        }
    }

    // Once every best line is known: the candidates scored below the best at
    // the main line's first clear choice, best first, each played out as Vemo
    // plays, until one ends elsewhere than every best line.
    void findNextBest() {
        if (!nextStart_) return;
        const GameState& m = nextStart_->state;
        std::vector<int> lower;
        for (int i = 1; i <= m.candidateCount; ++i)
            if (m.scores[i] < nextStart_->bestScore) lower.push_back(i);
        std::stable_sort(lower.begin(), lower.end(), [&](int x, int y) { return m.scores[x] > m.scores[y]; });
        for (int i : lower) {
            GameState a = m;
            a.bestCandidates[1] = a.candidates[i];
            playBestCandidate(a, 1);
            HintLine line = nextStart_->line;
            line.reason.reset();
            line.moves.push_back(humanMoveOf(a, a.chosenMove));
            playOn(a, a.chosenMove);
            playOut(a, line, Mode::Plain);
            if (outcomes_.count(outcomeOf(a)) != 0) continue;
            finish(a, line);
            hint_.nextBest = std::move(line);
            return;
        }
    }

private:
    enum class Mode {
        Main,         // the advice: the reason, the choices, the start of the next best
        Alternative,  // an equal way
        Plain,        // the first best at every step, nothing aside
    };

    struct Alternative {
        GameState state;
        HintLine line;
    };

    struct NextStart {
        GameState state;  // the candidates scored
        HintLine line;    // the moves before this choice
        int bestScore;
    };

    void playOut(GameState& m, HintLine& line, Mode mode) {
        while (!turnOver(m)) {
            if (std::optional<std::string> book = nextBookMove(m)) {
                line.fromBook = true;
                line.moves.push_back(humanMoveOf(m, *book));
                playOn(m, *book);
                continue;
            }
            clearCandidates(m);
            generateCandidates(m);
            DriverTrace trace;
            const BestSet best = findBestCandidates(m, mode == Mode::Plain ? nullptr : &trace);
            if (best.count == 0) {
                passComputerMove(m);
                finishComputerPartialMove(m);
                break;
            }
            if (mode != Mode::Plain && best.scored && !line.reason) line.reason = reasonFor(m, trace);
            if (mode == Mode::Main) noteChoice(m, trace, line, best);
            for (int k = 2; mode != Mode::Plain && k <= best.count && followed_ < kMaxFollowed; ++k)
                alternatives_.push_back(branch(m, line, k));
            playBestCandidate(m, 1);
            line.moves.push_back(humanMoveOf(m, m.chosenMove));
            playOn(m, m.chosenMove);
        }
    }

    void noteChoice(const GameState& m, const DriverTrace& trace, const HintLine& line, const BestSet& best) {
        if (withChoices_) {
            hint_.choices.push_back(HintChoice{m, trace});
            playBestCandidate(hint_.choices.back().state, 1);
        }
        if (nextStart_ || !best.scored) return;
        int top = m.scores[1];
        bool lower = false;
        for (int i = 2; i <= m.candidateCount; ++i) top = std::max(top, m.scores[i]);
        for (int i = 1; i <= m.candidateCount; ++i) lower = lower || m.scores[i] < top;
        if (lower) nextStart_ = NextStart{m, line, top};
    }

    static Alternative branch(const GameState& m, const HintLine& line, int k) {
        Alternative a{m, line};
        playBestCandidate(a.state, k);
        a.line.moves.push_back(humanMoveOf(a.state, a.state.chosenMove));
        playOn(a.state, a.state.chosenMove);
        return a;
    }

    // The line's moves in the order to type them, and where it ends.
    void finish(const GameState& m, HintLine& line) const {
        line.moves = typingOrder(now_, line.moves);
        line.after = unmirrored(m);
    }

    void addLine(const GameState& m, HintLine line) {
        if (line.moves.empty() || !outcomes_.insert(outcomeOf(m)).second) return;
        finish(m, line);
        if (hint_.lines.size() < kMaxHintLines) hint_.lines.push_back(std::move(line));
    }

    bool withChoices_;
    Hint& hint_;
    GameState now_;
    std::deque<Alternative> alternatives_;  // a queue: no state moves when one is added or taken
    std::set<std::vector<int>> outcomes_;
    std::size_t followed_ = 0;
    std::optional<NextStart> nextStart_;
};

// The human's turn at its start, as Vemo's turn at its start. A start taken
// in the middle of a turn (a game resumed there) keeps its counters: the
// dice are then the ones still to play.
GameState mirroredTurnStart(const HumanTurnSoFar& turn) {
    GameState m = mirroredSides(turn.start);
    m.openingReplyPending = turn.replyBookDue;
    beginComputerTurn(m);
    m.moveNumber = turn.start.moveNumber;
    m.movesInTurn = turn.start.movesInTurn;
    return m;
}

// The human opens the game: Vemo's first-move book, every one of its
// options for the roll (where Vemo would draw among them).
std::vector<std::vector<std::string>> openingOptions(const GameState& m) {
    std::vector<std::vector<std::string>> options;
    for (int r = 1; r <= 100; ++r) {
        std::vector<std::string> moves = firstMoveFor(m.die1, m.die2, r);
        if (!moves.empty() && std::find(options.begin(), options.end(), moves) == options.end())
            options.push_back(std::move(moves));
        if (!firstMoveDraws(m.die1, m.die2)) break;
    }
    return options;
}

}  // namespace

Hint hintForHuman(const HumanTurnSoFar& turn, bool withChoices) {
    Hint hint;
    const GameState now = humanNow(turn);
    hint.before = positionOf(now);
    Follower follower(withChoices, hint, now);
    const GameState start = mirroredTurnStart(turn);
    std::vector<std::vector<std::string>> openings;
    if (turn.start.openingReplyPending) openings = openingOptions(start);
    if (openings.empty()) openings.emplace_back();
    for (std::size_t k = 0; k < openings.size(); ++k) {
        GameState m = start;
        for (std::size_t e = 0; e < openings[k].size() && e + 1 < m.bookMoves.size(); ++e)
            m.bookMoves[e + 1] = openings[k][e];
        replayMade(m, turn.made);
        follower.follow(std::move(m), HintLine{}, k == 0);
    }
    follower.followAlternatives();
    follower.findNextBest();
    return hint;
}

bool playsHint(const HumanTurnSoFar& turn, const Hint& hint) {
    if (hint.lines.empty()) return turn.made.empty();
    GameState played = mirroredTurnStart(turn);
    replayMade(played, turn.made);
    const std::vector<int> outcome = outcomeOf(played);
    for (const HintLine& line : hint.lines) {
        GameState m = mirroredTurnStart(turn);
        replayMade(m, line.moves);
        if (outcomeOf(m) == outcome) return true;
    }
    return false;
}

bool typesInOrder(const HumanTurnSoFar& turn, const std::vector<HintMove>& moves) {
    std::vector<HintMove> copy = moves;
    return typed(humanNow(turn), copy);
}

}  // namespace vemo
