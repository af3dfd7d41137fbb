// The explanations of the computer's moves: the position and the candidate
// table as text, and whole robot games where every partial move of the
// computer gets its block, naming the move the game then played.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ai/driver.h"
#include "game/board.h"
#include "game/explain.h"
#include "world_robot.h"

namespace vemo {
namespace {

TEST(Explain, ThePositionOfANewGame) {
    GameState g;
    setUpNewGame(g);
    computePipCounts(g);
    EXPECT_EQ(positionText(g),
              "  Vemo    (moves 24 -> 1):  6:5 8:3 13:5 24:2   bar 0  off 0  pips 167\n"
              "  Spieler (moves 1 -> 24):  1:2 12:5 17:3 19:5   bar 0  off 0  pips 167\n"
              "  cube 1 in the middle\n");
    g.board.fill(0);
    g.computerBar = 2;
    g.cubeOwner = 1;
    g.cubeValue = 4;
    g.raceMode = 1;
    EXPECT_NE(positionText(g).find("(moves 24 -> 1):  -   bar 2"), std::string::npos);
    EXPECT_NE(positionText(g).find("cube 4 owned by Spieler, race"), std::string::npos);
}

// Three candidates: the first and the third share the best score, the third
// was drawn; a stage that changed nothing and applied no rule is left out, a
// rule that overwrote the score shows as the stage's change.
TEST(Explain, TheCandidateTable) {
    GameState g;
    g.candidateCount = 3;
    g.candidates[1] = "2418w1";
    g.candidates[2] = "1307w2";
    g.candidates[3] = "2530w2";
    g.scores[1] = 60;
    g.scores[2] = 12;
    g.scores[3] = 60;
    g.chosenMove = "2530";
    DriverTrace trace;
    trace.raw = {0, 999, 12, 60};
    trace.candidates.resize(4);
    trace.candidates[1] = {{"BEWERT", 5, {"12", "40"}}, {"FEIN", 5, {}}, {"PUNKT", 999, {"7"}}};
    trace.candidates[2] = {{"race", 12, {"R3"}}};
    trace.candidates[3] = {{"barEntry", 60, {"E19", "E4"}}, {"C", 60, {"C7"}}};
    EXPECT_EQ(candidatesText(g, trace),
              "  Candidates: score after the limit to -60..60 (raw score before it); per stage its change,\n"
              "  the score after it and the rules that applied (stages that changed nothing are left out)\n"
              "    1. 24-18 (w1)  score 60 (raw 999)  best\n"
              "        BEWERT +5 = 5   rules 12 40\n"
              "        PUNKT +994 = 999   rules 7\n"
              "    2. 13-7 (w2)  score 12 (raw 12)\n"
              "        race +12 = 12   rules R3\n"
              "  * 3. bar-ab (w2)  score 60 (raw 60)  best\n"
              "        barEntry +60 = 60   rules E19 E4\n"
              "        C +0 = 60   rules C7\n"
              "  Chosen: bar-ab (drawn at random among the 2 best)\n");
}

// The computer's moves of a record, "24-18", in order: its lines have the
// from text in their first three characters (the human's start with blanks).
std::vector<std::string> computerMoves(const GameState& g) {
    auto trimmed = [](std::string t) {
        t.erase(0, t.find_first_not_of(' '));
        return t;
    };
    std::vector<std::string> moves;
    for (int i = 3; i <= std::min(g.recordLineNo, 502); ++i) {
        const std::string& l = g.gameRecord[i];
        if (l.size() == 8 && l.substr(0, 3) != "   " && (l.substr(3, 3) == " - " || l.substr(3, 3) == " x "))
            moves.push_back(trimmed(l.substr(0, 3)) + "-" + trimmed(l.substr(6, 2)));
    }
    return moves;
}

// The computer's moves of every game, from the record at the game's end.
class RecordedMoves final : public GameEvents {
public:
    explicit RecordedMoves(const GameState& g) : g_(g) {}
    void won(bool, std::int64_t) override {
        for (const auto& m : computerMoves(g_)) moves.push_back(m);
    }
    std::vector<std::string> moves;

private:
    const GameState& g_;
};

TEST(Explain, EveryPartialMoveOfTheComputerInRobotGames) {
    testing::RobotSession session(31, 3);
    std::ostringstream out;
    MoveExplainer explainer(out);
    RecordedMoves recorded(session.g);
    session.flow.addListener(explainer);
    session.flow.addListener(recorded);
    ASSERT_EQ(session.flow.run(), GameFlow::Ending::Exit);
    const std::string text = out.str();

    // One block per partial move: a heading, and the move chosen or none.
    const std::regex heading(R"(^Game (\d+), Vemo's turn (\d+), partial move ([1-4]) of ([24]), (dice to play [1-6] and [1-6]|die to play [1-6])$)");
    const std::regex chosen(R"(^  Chosen: ((bar|\d+)-(ab|\d+)))");
    std::vector<std::string> explained;
    int headings = 0, noMove = 0, book = 0, only = 0, scored = 0, ruleLines = 0;
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (std::regex_match(l, m, heading)) ++headings;
        if (std::regex_search(l, m, chosen)) explained.push_back(m[1].str());
        noMove += l == "  No move is possible." ? 1 : 0;
        book += l.find(", from the opening book") != std::string::npos ? 1 : 0;
        only += l.find(", the only move") != std::string::npos ? 1 : 0;
        scored += l.rfind("  Candidates:", 0) == 0 ? 1 : 0;
        ruleLines += l.find("   rules ") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(headings, static_cast<int>(explained.size()) + noMove);
    EXPECT_EQ(explained, recorded.moves);
    EXPECT_EQ(book + only + scored, static_cast<int>(explained.size()));
    EXPECT_GT(book, 0);
    EXPECT_GT(scored, 10);
    EXPECT_GT(ruleLines, scored);  // the scored choices name the rules that applied
}

}  // namespace
}  // namespace vemo
