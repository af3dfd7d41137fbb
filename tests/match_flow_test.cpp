// SPDX-License-Identifier: GPL-3.0-or-later
// The match file fed by the game flow: the file written beside a saved record
// (and an old one left alone), closed-out turns, and whole games of the robot
// against the computer, whose logs must tell exactly what the game recorded
// and, when GNU Backgammon is installed, come back unchanged from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game_harness.h"
#include "gnubg_reader.h"
#include "model/record_lines.h"
#include "robot_session.h"
#include "session/match_export.h"

namespace vemo {
namespace {

using testing::Harness;

// The session of --mat: its exporter told of the game's events, and saving
// its file with every record.
struct MatchHarness : Harness {
    MatchHarness() : Harness(SessionOptions{.seed = 1, .matchFiles = true, .helpLine = false}) {}
    const MatchExport& exporter = session.matchExport();
};

TEST(MatchExportInTheGame, TheMatchFileStandsBesideTheSavedRecord) {
    MatchHarness h;
    const MatchExport& exporter = h.exporter;
    testing::humanWinsAndSavesAsMax(h);
    ASSERT_EQ(h.flow.runFrom(FlowState::HumanTurnStart), GameFlow::Ending::Exit);

    ASSERT_EQ(h.files.files.count("VEMO.001"), 1u);
    ASSERT_EQ(h.files.files.count("VEMO.001.mat"), 1u);
    EXPECT_EQ(h.files.files["VEMO.001.mat"],
              "; [Jacoby \"Off\"]\n"
              "\n"
              " 0 point match\n"
              "\n"
              " Game 1\n"
              " Vemo : 0                       Max : 0\n"
              "  1)                             65: 1/0\n"
              "                                  Wins 2 points\n");
    EXPECT_TRUE(exporter.problems().empty());
}

// The program may end at the new-game prompt (end of input here; a signal
// or a closed terminal likewise): the saved game has its match file by then.
TEST(MatchExportInTheGame, TheMatchFileIsWrittenWithTheRecordBeforeTheNewGamePrompt) {
    MatchHarness h;
    h.g.fromEntry = "end";
    h.lines({"j", "Max"});  // no answer to "Neues Spiel j/n ?"
    ASSERT_EQ(h.flow.runFrom(FlowState::SavePrompt), GameFlow::Ending::InputEnded);
    EXPECT_EQ(h.text(24, 1, 17), "Neues Spiel j/n ?");
    EXPECT_EQ(h.files.files.count("VEMO.001"), 1u);
    ASSERT_EQ(h.files.files.count("VEMO.001.mat"), 1u);
    EXPECT_NE(h.files.files["VEMO.001.mat"].find(" Vemo : 0                       Max : 0\n"), std::string::npos);
}

// A match file whose record is gone (or that belongs to nothing) keeps its
// number: the record and its match file take the first number free for both.
TEST(MatchExportInTheGame, AStaleMatchFileIsLeftAloneAndItsNumberSkipped) {
    MatchHarness h;
    const MatchExport& exporter = h.exporter;
    for (const char* name : {"VEMO.001", "VEMO.002", "VEMO.003", "VEMO.004", "VEMO.005", "VEMO.006.mat"})
        h.files.files[name] = "old";
    h.g.fromEntry = "end";
    h.lines({"j", "", "n"}).keys({" "});
    ASSERT_EQ(h.flow.runFrom(FlowState::SavePrompt), GameFlow::Ending::Exit);
    EXPECT_EQ(h.files.files.count("VEMO.006"), 0u);
    EXPECT_EQ(h.files.files["VEMO.006.mat"], "old");
    EXPECT_EQ(h.files.files.count("VEMO.007"), 1u);
    EXPECT_EQ(h.files.files.count("VEMO.007.mat"), 1u);
    EXPECT_EQ(h.g.saveCounter, 7);
    EXPECT_TRUE(exporter.problems().empty());
}

// Should the match file's name be taken between the choice of the number and
// the write (by another program), it is still not replaced, and reported.
TEST(MatchExportInTheGame, AMatchFileMadeMeanwhileIsNotReplacedAndIsReported) {
    MemoryRecordFiles files;
    files.files["VEMO.003.mat"] = "made meanwhile";
    GameState g;
    g.saveCounter = 3;
    MatchExport exporter;
    exporter.saveCompanion(files, g);
    EXPECT_EQ(files.files["VEMO.003.mat"], "made meanwhile");
    ASSERT_EQ(exporter.problems().size(), 1u);
    EXPECT_EQ(exporter.problems()[0], "VEMO.003.mat: exists already, not replaced");
    files.failNext = true;
    g.saveCounter = 4;
    exporter.saveCompanion(files, g);
    ASSERT_EQ(exporter.problems().size(), 2u);
    EXPECT_EQ(exporter.problems()[1], "VEMO.004.mat: Schreibfehler");
}

TEST(MatchExportInTheGame, NoSaveNoMatchFile) {
    MatchHarness h;
    h.g.fromEntry = "end";
    h.lines({"n", "n"}).keys({" "});
    ASSERT_EQ(h.flow.runFrom(FlowState::SavePrompt), GameFlow::Ending::Exit);
    EXPECT_TRUE(h.files.files.empty());
}

TEST(MatchExportInTheGame, ClosedOutTurnsHaveNoRollInTheLog) {
    {
        MatchHarness h;
        const MatchExport& exporter = h.exporter;
        h.position({{1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {13, -3}, {12, 14}});
        h.g.humanBar = 1;
        h.g.cubeOwner = CubeOwner::Human;  // the computer may not double
        h.g.manualDice = true;
        h.keys({" "});
        h.flow.runFrom(FlowState::HumanTurnStart);  // ends at the computer's typed die
        ASSERT_EQ(exporter.log().actions.size(), 1u);
        EXPECT_TRUE(exporter.log().actions[0].human);
        EXPECT_EQ(exporter.log().actions[0].die1, 0);
    }
    {
        MatchHarness h;
        const MatchExport& exporter = h.exporter;
        h.position({{19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {12, 3}, {6, -14}});
        h.g.computerBar = 1;
        h.g.cubeOwner = CubeOwner::Human;
        h.flow.runFrom(FlowState::ComputerTurnStart);  // ends at the human's turn start wait
        ASSERT_EQ(exporter.log().actions.size(), 1u);
        EXPECT_FALSE(exporter.log().actions[0].human);
        EXPECT_EQ(exporter.log().actions[0].die1, 0);
    }
}

// ---------------------------------------------------------------------------
// Whole games: the robot plays the human's side.

struct FinishedGame {
    MatchLog log;
    std::vector<std::string> record;  // lines 3 .. recordLineNo
    bool recordFull = false;
    std::int64_t winnerScoreAfter = 0;
};

// Keeps every finished game's log and record; told after the exporter, so
// the log it copies holds the result.
class GameCollector final : public GameEvents {
public:
    GameCollector(const GameState& g, const MatchExport& exporter) : g_(g), exporter_(exporter) {}
    void won(bool human, std::int64_t) override {
        FinishedGame f;
        f.log = exporter_.log();
        for (int line = 3; line <= std::min(g_.recordLineNo, 502); ++line) f.record.push_back(g_.gameRecord[line]);
        f.recordFull = g_.recordFull;
        f.winnerScoreAfter = human ? g_.humanScore : g_.computerScore;
        games.push_back(f);
    }
    std::vector<FinishedGame> games;

private:
    const GameState& g_;
    const MatchExport& exporter_;
};

std::vector<FinishedGame> robotGames(std::uint64_t seed, int count) {
    testing::RobotSession session(seed, count, {.matchFiles = true, .helpLine = false});
    GameCollector collector(session.g, session.session.matchExport());
    session.flow.addListener(collector);
    EXPECT_EQ(session.flow.run(), GameFlow::Ending::Exit);
    return collector.games;
}

// The record lines the log stands for: a line per partial move, one per
// accepted double.
std::vector<std::string> recordOf(const MatchLog& log) {
    using Kind = MatchLog::Action::Kind;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < log.actions.size(); ++i) {
        const MatchLog::Action& a = log.actions[i];
        if (a.kind == Kind::Roll)
            for (const auto& m : a.moves)
                lines.push_back(a.human ? humanMoveLine(m.from, m.to, m.hit) : computerMoveLine(m.from, m.to, m.hit));
        const bool taken =
            a.kind == Kind::Double && i + 1 < log.actions.size() && log.actions[i + 1].kind == Kind::Take;
        if (taken)
            lines.push_back(a.human ? "Annahme   Dopp" + cubeText(a.cubeValue)
                                    : "Dopp" + cubeText(a.cubeValue) + "   Annahme");
    }
    return lines;
}

// Every move of a roll goes as far as one of its dice (a bearing-off move
// no farther than the higher die), counted from the mover's own side.
bool movesFitTheDice(const MatchLog::Action& a) {
    for (const auto& m : a.moves) {
        const int from = m.from >= 25 ? 25 : (a.human ? 25 - m.from : m.from);
        const int to = m.to == 30 ? 0 : (a.human ? 25 - m.to : m.to);
        const int distance = from - to;
        if (m.to == 30 ? distance > std::max(a.die1, a.die2) : distance != a.die1 && distance != a.die2) return false;
    }
    return true;
}

TEST(MatchExportInTheGame, RobotGamesAreLoggedAsTheGameRecordedThem) {
    int games = 0, cubeActions = 0, hits = 0;
    for (std::uint64_t seed : {11u, 12u}) {
        for (const FinishedGame& f : robotGames(seed, 4)) {
            ++games;
            SCOPED_TRACE("seed " + std::to_string(seed) + ", game " + std::to_string(f.log.gameNumber));
            if (!f.recordFull) {
                EXPECT_EQ(recordOf(f.log), f.record);
            }
            for (const auto& a : f.log.actions) {
                if (a.kind != MatchLog::Action::Kind::Roll) {
                    ++cubeActions;
                    continue;
                }
                for (const auto& m : a.moves) hits += m.hit ? 1 : 0;
                if (a.die1 == 0) continue;  // closed out
                EXPECT_TRUE(movesFitTheDice(a)) << a.die1 << a.die2;
            }
            const std::int64_t before =
                f.log.result == MatchLog::Result::HumanWon ? f.log.humanScore : f.log.computerScore;
            EXPECT_EQ(f.log.points, f.winnerScoreAfter - before);
        }
    }
    EXPECT_EQ(games, 8);
    EXPECT_GT(hits, 0);  // the games show what they must: hits and the cube
    EXPECT_GT(cubeActions, 0);
}

TEST(MatchExportInTheGame, GnubgReadsRobotGamesBackUnchanged) {
    const std::string gnubg = testing::gnubgProgram();
    if (gnubg.empty()) GTEST_SKIP() << "GNU Backgammon is not installed";
    std::size_t longest = 0;
    int closedOut = 0;
    for (std::uint64_t seed : {1u, 6u}) {  // sessions with a closed-out side among their games
        for (const FinishedGame& f : robotGames(seed, 4)) {
            for (const auto& a : f.log.actions) closedOut += a.kind == MatchLog::Action::Kind::Roll && a.die1 == 0;
            const std::string text = matchFileText(f.log, "Robot");
            const std::string back = testing::throughGnubg(gnubg, text);
            ASSERT_FALSE(back.empty()) << text;
            EXPECT_EQ(testing::matchEntries(back), testing::matchEntries(text)) << text << "\n--- back from gnubg:\n"
                                                                                << back;
            longest = std::max(longest, testing::matchEntries(text).size());
        }
    }
    EXPECT_GT(longest, 40u);  // at least one game went on to the bearing off
    EXPECT_GT(closedOut, 0);  // and the closed-out turns read back as dances
}

}  // namespace
}  // namespace vemo
