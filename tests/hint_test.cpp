// SPDX-License-Identifier: GPL-3.0-or-later
// Vemo's advice for the human's roll: the game seen from the other side,
// the advice against Vemo's own play in the same position, a known position
// with the rule that decided it, and the advice asked for in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ai/choose_computer_move.h"
#include "ai/hint.h"
#include "computer_position.h"
#include "game_harness.h"
#include "model/board.h"
#include "model/mirror.h"
#include "model/move_text.h"
#include "robot_session.h"
#include "session/explain.h"
#include "session/help_line.h"

namespace vemo {
namespace {

using testing::Harness;

struct MirrorCase {
    const char* name;
    std::vector<std::pair<int, int>> points;  // {point, count}: positive human, negative computer
    int humanBar, computerBar, humanOff, computerOff;
    CubeOwner cubeOwner;
    std::int64_t cubeValue;
    int raceMode;
};

const MirrorCase kMirrorCases[] = {
    {"contact",
     {{1, 2}, {12, 4}, {17, 3}, {19, 6}, {24, -2}, {13, -5}, {8, -3}, {6, -4}, {5, -1}},
     0,
     0,
     0,
     0,
     CubeOwner::Centred,
     1,
     0},
    {"race", {{20, 5}, {22, 6}, {23, 2}, {6, -6}, {4, -5}, {2, -2}}, 0, 0, 2, 2, CubeOwner::Human, 2, 1},
    {"bearing off", {{24, 3}, {19, 2}, {1, -4}, {3, -1}}, 0, 0, 10, 10, CubeOwner::Computer, 4, 1},
    {"both bars", {{5, 2}, {18, 3}, {21, 4}, {2, -3}, {11, -2}, {20, -5}}, 2, 1, 4, 4, CubeOwner::Centred, 1, 0},
    {"cube with the human",
     {{3, 1}, {9, 5}, {16, 6}, {15, -4}, {7, -5}, {1, -3}},
     0,
     3,
     3,
     0,
     CubeOwner::Human,
     8,
     0},
    {"cube with Vemo", {{10, 7}, {14, 8}, {22, -2}, {12, -6}, {4, -7}}, 0, 0, 0, 0, CubeOwner::Computer, 16, 0},
};

GameState mirrorCaseState(const MirrorCase& c) {
    // Vemo has a 2 left of its roll, the human's 6-3 is set for its turn.
    GameState g = aitest::makeTurn({c.points, 2, 2, c.computerBar, c.computerOff, c.humanBar});
    g.humanOff = c.humanOff;
    g.cubeOwner = c.cubeOwner;
    g.cubeValue = c.cubeValue;
    g.raceMode = c.raceMode;
    g.humanDie1 = 6;
    g.humanDie2 = 3;
    g.die2 = 0;
    g.moveNumber = 2;
    computePipCounts(g);
    return g;
}

// The parts of the game that change sides, side by side.
struct Sides {
    Board board;
    std::vector<long long> rest;
    bool operator==(const Sides&) const = default;
};
Sides sidesOf(const GameState& g) {
    return {g.board,
            {g.humanBar, g.computerBar, g.humanOff, g.computerOff, g.die1, g.die2, g.humanDie1, g.humanDie2,
             g.humanPips, g.computerPips, g.pipDifference, cubeOwnerCode(g.cubeOwner), g.cubeValue, g.raceMode,
             g.moveNumber, g.movesInTurn}};
}

TEST(Mirror, TurnsEverySideRoundAndTwiceGivesThePositionBack) {
    for (const MirrorCase& c : kMirrorCases) {
        SCOPED_TRACE(c.name);
        const GameState g = mirrorCaseState(c);
        const GameState m = mirroredSides(g);
        for (int p = 1; p <= 24; ++p) EXPECT_EQ(m.board[p], -g.board[25 - p]) << "point " << p;
        EXPECT_EQ(m.board[0], 0);
        EXPECT_EQ(m.humanBar, g.computerBar);
        EXPECT_EQ(m.computerBar, g.humanBar);
        EXPECT_EQ(m.humanOff, g.computerOff);
        EXPECT_EQ(m.computerOff, g.humanOff);
        EXPECT_EQ(m.die1, 6);
        EXPECT_EQ(m.die2, 3);
        EXPECT_EQ(m.humanDie1, 2);
        EXPECT_EQ(m.humanPips, g.computerPips);
        EXPECT_EQ(m.computerPips, g.humanPips);
        EXPECT_EQ(cubeOwnerCode(m.cubeOwner), c.cubeOwner == CubeOwner::Centred ? 3 : 3 - cubeOwnerCode(c.cubeOwner));
        // the pips of the mirrored board are the mirrored pips
        GameState recounted = m;
        computePipCounts(recounted);
        EXPECT_EQ(recounted.humanPips, m.humanPips);
        EXPECT_EQ(recounted.computerPips, m.computerPips);
        EXPECT_EQ(recounted.pipDifference, m.pipDifference);
        EXPECT_EQ(sidesOf(mirroredSides(m)), sidesOf(g));
    }
}

TEST(Mirror, MoveCodesTurnRound) {
    const std::pair<Point, Point> cases[] = {
        {1, 24}, {24, 1}, {13, 12}, {kComputerBar, kHumanBar}, {kHumanBar, kComputerBar}, {kOff, kOff}, {0, 0}};
    for (auto [code, mirrored] : cases) {
        EXPECT_EQ(mirroredPoint(code), mirrored) << code;
        EXPECT_EQ(mirroredPoint(mirroredPoint(code)), code) << code;
    }
}

// Vemo's turns in robot games, each at the start of its first partial move
// outside the opening book.
class TurnStarts final : public GameEvents {
public:
    void computerChoosing(const GameState& g) override {
        const bool book =
            std::any_of(g.bookMoves.begin(), g.bookMoves.end(), [](const std::string& m) { return !m.empty(); });
        if (g.moveNumber == 1 && !book) states.push_back(g);
    }
    std::vector<GameState> states;
};

std::vector<HintMove> turnedBack(const std::vector<TurnMove>& turn) {
    std::vector<HintMove> moves;
    for (const TurnMove& m : turn)
        if (m.move != "0")
            moves.push_back({mirroredPoint(candidateFromPoint(m.move)), mirroredPoint(candidateToPoint(m.move))});
    return moves;
}

std::vector<std::pair<Point, Point>> fromTo(const std::vector<HintMove>& moves) {
    std::vector<std::pair<Point, Point>> out;
    for (const HintMove& m : moves) out.push_back({m.from, m.to});
    return out;
}

// For Vemo's own turns, the advice to a human holding Vemo's side of the
// board, against Vemo's play in that position turned back (what Vemo keeps
// from its earlier turns starts afresh in both): its first way is Vemo's play
// when every draw picks the first of the best moves, and whatever Vemo draws
// its play ends where one of the advised ways ends. Every way, and the next
// best, can be typed at the fields left to right as shown and ends where the
// advice says; the next best ends elsewhere than every advised way.
TEST(Hint, IsVemosOwnPlayForTheMirroredPosition) {
    testing::RobotSession session(5, 8);
    TurnStarts starts;
    session.flow.addListener(starts);
    session.flow.run();
    ASSERT_GT(starts.states.size(), 150u);
    int single = 0, ties = 0;
    for (const GameState& start : starts.states) {
        const HumanTurnSoFar asHuman{mirroredSides(start), {}, false};
        const Hint hint = hintForHuman(asHuman);
        const GameState vemoStart = mirroredSides(asHuman.start);
        GameState firstBest = vemoStart;
        ScriptedRandom zeros({});
        const std::vector<HintMove> main = turnedBack(playComputerTurn(firstBest, zeros));
        if (main.empty()) {
            EXPECT_TRUE(hint.lines.empty());
            continue;
        }
        ASSERT_FALSE(hint.lines.empty());
        std::vector<std::pair<Point, Point>> advised = fromTo(hint.lines[0].moves), own = fromTo(main);
        std::sort(advised.begin(), advised.end());
        std::sort(own.begin(), own.end());
        EXPECT_EQ(advised, own);
        std::vector<const HintLine*> ways;
        for (const HintLine& line : hint.lines) ways.push_back(&line);
        if (hint.nextBest) ways.push_back(&*hint.nextBest);
        for (const HintLine* line : ways) {
            EXPECT_TRUE(typesInOrder(asHuman, line->moves)) << turnNotation(line->moves);
            Position typed = hint.before;
            for (const HintMove& m : line->moves) playMove(typed, Side::Human, m);
            EXPECT_EQ(typed, line->after) << turnNotation(line->moves);
            if (line != &hint.lines.front()) {
                EXPECT_NE(line->after, hint.lines.front().after);
            }
        }
        for (const HintLine& line : hint.lines) {
            if (hint.nextBest) {
                EXPECT_NE(hint.nextBest->after, line.after);
            }
        }
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            GameState vemo = vemoStart;
            SeededRandom random(seed);
            const std::vector<HintMove> played = turnedBack(playComputerTurn(vemo, random));
            EXPECT_TRUE(playsHint(HumanTurnSoFar{asHuman.start, played, false}, hint));
        }
        (hint.lines.size() == 1 ? single : ties) += 1;
    }
    EXPECT_GT(single, 0);
    EXPECT_GT(ties, 0);
}

// The same advice however often it is asked, and the game it is asked about
// stays as it was.
TEST(Hint, IsTheSameEveryTimeAndLeavesTheGameAlone) {
    Harness h;
    h.position({{1, 2}, {12, 5}, {17, 3}, {19, 5}, {24, -2}, {13, -5}, {8, -3}, {6, -5}});
    h.g.humanDie1 = 3;
    h.g.humanDie2 = 1;
    h.g.movesInTurn = 2;
    const GameState before = h.g;
    const HumanTurnSoFar turn{h.g, {}, false};
    const Hint first = hintForHuman(turn, true), second = hintForHuman(turn, true);
    ASSERT_FALSE(first.lines.empty());
    EXPECT_EQ(first.lines.size(), second.lines.size());
    for (std::size_t k = 0; k < first.lines.size() && k < second.lines.size(); ++k)
        EXPECT_EQ(first.lines[k].moves, second.lines[k].moves);
    EXPECT_EQ(sidesOf(turn.start), sidesOf(before));
    EXPECT_EQ(h.g.gameRecord, before.gameRecord);
}

// 1-1 with checkers on 21, 23, 23, 24 and 24: from 24 only bearing off is
// taken, so the third checker off 24 must wait for the one moved up from 23.
// Every way is shown as it can be typed, left to right.
TEST(Hint, EveryWayCanBeTypedLeftToRightAsShown) {
    Harness h;
    h.position({{21, 1}, {23, 2}, {24, 2}, {6, -3}, {5, -3}});
    h.g.humanOff = 10;
    h.g.computerOff = 9;
    h.g.raceMode = 1;
    h.g.humanDie1 = h.g.humanDie2 = 1;
    h.g.movesInTurn = 4;
    computePipCounts(h.g);
    const HumanTurnSoFar turn{h.g, {}, false};
    const Hint hint = hintForHuman(turn);
    ASSERT_FALSE(hint.lines.empty());
    for (const HintLine& line : hint.lines) {
        EXPECT_TRUE(typesInOrder(turn, line.moves)) << turnNotation(line.moves);
    }
    EXPECT_EQ(turnNotation(hint.lines.front().moves), "24/off(2) 23/24 24/off");
    EXPECT_FALSE(typesInOrder(turn, {{24, 30}, {24, 30}, {24, 30}, {23, 24}}));
}

std::vector<std::string> notations(const Hint& hint) {
    std::vector<std::string> out;
    for (const HintLine& line : hint.lines) out.push_back(turnNotation(line.moves) + (line.fromBook ? " book" : ""));
    return out;
}

// The human's opening move is Vemo's first-move book seen from the other
// side, every option where Vemo would draw; the human's answer to Vemo's
// opening is Vemo's reply book; later turns are the driver's.
TEST(Hint, OpeningTurnsComeFromTheBooks) {
    GameState start;
    setUpNewGame(start);
    start.humanDie1 = 6;
    start.humanDie2 = 3;
    GameState opening = start;
    opening.openingReplyPending = true;
    EXPECT_EQ(notations(hintForHuman({opening, {}, false})),
              (std::vector<std::string>{"1/7 12/15 book", "1/7 7/10 book"}));
    // after the first partial move of one option, that option goes on
    EXPECT_EQ(notations(hintForHuman({opening, {{1, 7}}, false})),
              (std::vector<std::string>{"12/15 book", "7/10 book"}));

    // Vemo opened with 3-1 (8/5 6/5); the human's 6-6 answer in its book
    GameState reply = start;
    reply.board[8] = -2;
    reply.board[6] = -4;
    reply.board[5] = -2;
    reply.humanDie1 = reply.humanDie2 = 6;
    reply.movesInTurn = 4;
    const Hint answer = hintForHuman({reply, {}, true});
    ASSERT_EQ(answer.lines.size(), 1u);
    EXPECT_TRUE(answer.lines[0].fromBook);
    EXPECT_EQ(answer.lines[0].moves.size(), 4u);
    EXPECT_FALSE(hintForHuman({reply, {}, false}).lines.at(0).fromBook);
}

// A game at the human's 3-1 in the start position, with the help line (and
// so the advice) or without it, and an explanation file.
struct HintHarness : Harness {
    explicit HintHarness(bool helpLine = true) {
        io.hints = helpLine;
        if (helpLine) flow.addListener(help);
        flow.addListener(explainer);
        setUpNewGame(g);
        g.humanDie1 = 3;
        g.humanDie2 = 1;
    }
    GameFlow::Ending play() { return flow.runFrom(FlowState::HumanTurnSetUp); }
    bool showed(const std::string& line) const {
        const auto& all = console.helpLines();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
    bool showedStart(const std::string& start) const {
        const auto& all = console.helpLines();
        return std::any_of(all.begin(), all.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }
    HelpLine help{console, Texts::german()};
    std::ostringstream explained;
    MoveExplainer explainer{explained};
};

// Making Vemo's 5-point seen from the other side: the human's 20-point,
// decided by BEWERT; the next best way leaves three blots.
constexpr const char* kStartWorse = "1/2 12/15 wäre schlechter: lässt drei Einzelsteine, 34 Würfe treffen.";
const std::string kStartHint =
    std::string("Vemo würde 19/20 17/20 ziehen: macht den 5er-Punkt (20).\n") + kStartWorse;
const std::string kStartRules =
    std::string("Vemo würde ziehen: 19/20 17/20 (BEWERT 20, BEWERT 322).\n") + kStartWorse;

TEST(HintInTheGame, QuestionMarkAtFromShowsTheAdviceAndAsksAgain) {
    HintHarness h;
    h.lines({"?", "?", "?"});
    const std::string record = h.g.gameRecord[3];
    EXPECT_EQ(h.play(), GameFlow::Ending::InputEnded);
    // the advice alone: what the keys do would not fit beside it; asked
    // again, the rules that decided, and then the words again
    const auto& shown = h.console.helpLines();
    const auto words = std::find(shown.begin(), shown.end(), kStartHint);
    ASSERT_NE(words, shown.end()) << h.console.helpLine();
    ASSERT_LE(words + 3, shown.end());
    EXPECT_EQ(words[1], kStartRules);
    EXPECT_EQ(words[2], kStartHint);
    EXPECT_TRUE(h.sound.played.empty());  // no tone
    EXPECT_EQ(h.row(3).find("Falsche Eingabe"), std::string::npos);
    EXPECT_EQ(h.text(23, 18, 20), "   ");  // the "?" is taken back
    EXPECT_EQ(h.g.gameRecord[3], record);
    EXPECT_EQ(h.g.recordLineNo, 2);
    // the explanation: headed as a hint, with the scored candidates
    const std::string block = h.explained.str();
    EXPECT_NE(block.find("hint for Spieler, dice 3 and 1"), std::string::npos) << block;
    EXPECT_NE(block.find("Vemo would play: 19/20 17/20  (decided in BEWERT, BEWERT 20, BEWERT 322)"),
              std::string::npos);
    EXPECT_NE(block.find("  In words: Vemo would play 19/20 17/20: makes the 5-point (20) and leaves no blot "
                         "(better than 1/2 12/15: leaves three blots, 34 rolls hit).\n"),
              std::string::npos)
        << block;
    EXPECT_NE(block.find("Candidates:"), std::string::npos);
    EXPECT_EQ(block.find("drawn at random"), std::string::npos);
}

TEST(HintInTheGame, AfterAPartialMoveTheAdviceIsForTheRestOfTheTurn) {
    HintHarness h;
    h.lines({"17", "20", "?"});
    h.play();
    const std::string advice =
        "Vemo würde 19/20 ziehen: macht den 5er-Punkt (20) und lässt keinen Einzelstein.\n"
        "1/2 wäre schlechter: lässt drei Einzelsteine, 34 Würfe treffen.";
    EXPECT_TRUE(h.showed(advice)) << h.console.helpLine();

    // the same turn in a game resumed after its first partial move
    HintHarness resumed;
    resumed.g.board[17] -= 1;
    resumed.g.board[20] += 1;
    resumed.g.humanDie1 = resumed.g.humanDie2 = 1;
    resumed.g.moveNumber = 2;
    resumed.g.movesInTurn = 2;
    resumed.lines({"?"});
    resumed.flow.runFrom(FlowState::HumanPartialMove);
    EXPECT_TRUE(resumed.showed(advice)) << resumed.console.helpLine();
}

TEST(HintInTheGame, WithoutTheHelpLineTheQuestionMarkIsAWrongEntry) {
    HintHarness h(false);
    h.lines({"?"}).keys({" "});
    h.play();
    EXPECT_EQ(h.sound.played, std::vector<std::string>{"tone 220 15"});
    EXPECT_TRUE(h.explained.str().empty());
}

// The tutor's verdict on the line, why on the line below: what Vemo's move
// does and what the human's did worse.
TEST(HintInTheGame, TheTutorJudgesEachTurn) {
    struct Case {
        std::vector<const char*> moves;
        const char* verdict;
        const char* why;  // "": none
    };
    const Case cases[] = {
        {{"17", "20", "19", "20"}, "Vemo hätte genauso gezogen.", ""},
        {{"12", "15", "15", "16"},
         "Vemo hätte 19/20 17/20 gezogen.",
         "19/20 17/20 macht den 5er-Punkt (20) und lässt keinen Einzelstein; dein Zug\n"
         "12/15 15/16 lässt einen Einzelstein, 6 Würfe treffen."},
    };
    for (const Case& c : cases) {
        HintHarness h;
        h.io.tutor = true;
        for (const char* m : c.moves) h.lines({m});
        h.play();
        EXPECT_TRUE(h.showedStart(c.verdict)) << h.console.helpLine();
        const auto& all = h.console.helpLines();
        const auto told =
            std::find_if(all.begin(), all.end(), [&](const std::string& l) { return l.rfind(c.verdict, 0) == 0; });
        ASSERT_NE(told, all.end());
        const std::size_t below = told->find('\n');
        EXPECT_EQ(below == std::string::npos ? "" : told->substr(below + 1), c.why);
    }
}

}  // namespace
}  // namespace vemo
