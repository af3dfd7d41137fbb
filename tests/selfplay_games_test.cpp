// SPDX-License-Identifier: GPL-3.0-or-later
// Whole self-play games: every style plays through without a violation, the
// signature is reproducible, and a planted fault is caught with its seed.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/display.h"
#include "selfplay/selfplay.h"
#include "selfplay/session.h"

namespace vemo::selfplay {
namespace {

// Drives self-play from the outside. The first tests hand Options to runSelfPlay and read the
// Summary it returns, and the engine test compares that with the engine's JSON answer. The fault
// tests build a PlantedSession instead, which gets between the game and the robot's check after a
// partial move and turns a SelfPlayFailure into text. Runs are repeatable for a given seed and
// style, and the tests rely on it when they name a partial move by number.
int resultCount(const Summary& s) {
    int n = 0;
    for (const auto& [kind, count] : s.results) n += count;
    return n;
}

TEST(SelfPlayGames, EveryStylePlaysWholeGames) {
    for (Style style : kStyles) {
        Options o;
        o.games = 60;
        o.seed = 500;
        o.style = style;
        const Summary s = runSelfPlay(o);
        // ASSERT ends the test at the first style that fails, so later styles are not run and the
        // message names the culprit.
        ASSERT_FALSE(s.failure) << styleName(style) << ": " << formatSummary(s);
        EXPECT_EQ(s.games, 60) << styleName(style);
        EXPECT_EQ(resultCount(s), 60) << styleName(style);
        EXPECT_EQ(s.sessions, 15) << styleName(style);
        // A total, not a limit per game: 60 games must bring more than 1200 partial moves, so
        // games that end almost at once would show.
        EXPECT_GT(s.partialMoves, 60 * 20) << styleName(style);
    }
}

TEST(SelfPlayGames, MixedStylesOverManySeeds) {
    Options o;
    o.games = 300;
    o.seed = 90000;
    const Summary s = runSelfPlay(o);
    ASSERT_FALSE(s.failure) << formatSummary(s);
    EXPECT_EQ(resultCount(s), 300);
    // Vemo wins by bearing off against the random player, and the rough styles abandon games with "end".
    EXPECT_GT(s.results.count("Vemo Gammon") + s.results.count("Vemo Backgammon"), 0u);
    EXPECT_GT(s.results.count("abgebrochen"), 0u);
}

TEST(SelfPlayGames, TheSignatureFollowsTheSeed) {
    Options o;
    o.games = 12;
    o.seed = 77;
    const std::uint64_t first = runSelfPlay(o).signature;
    EXPECT_EQ(runSelfPlay(o).signature, first);
    o.seed = 78;
    EXPECT_NE(runSelfPlay(o).signature, first);
    // Back to seed 77, so that the style alone differs from the first run.
    o.seed = 77;
    o.style = Style::Legal;
    EXPECT_NE(runSelfPlay(o).signature, first);
}

// Counts the tones; plays nothing.
class CountingSound final : public Sound {
public:
    void tone(int, int) override { ++tones; }
    void play(std::string_view) override {}
    int tones = 0;
};

// A session on a flow whose hook may plant a fault before the robot checks.
struct PlantedSession {
    // Members are built in this order: sound comes before the session that takes its address, and
    // g and robot refer into the session.
    CountingSound sound;
    RobotSession session;
    GameState& g = session.g;
    RobotConsole& robot = session.robot;
    int moves = 0;

    PlantedSession(Style style, std::function<void(GameState&, CellScreen&, int)> plant)
        : session(11, 5, style, 2, false, &sound) {
        // This replaces the hook, so the robot's check has to be called from here. The plant runs
        // first so that the fault is caught in the same partial move, and ++moves makes the first
        // one number 1. The lambda holds this, so the object must stay where it was built.
        session.io.afterPartialMove = [this, plant](const GameState& s) {
            plant(g, robot.screen(), ++moves);
            robot.afterPartialMove(s);
        };
    }
    // An empty string means the flow ended without a SelfPlayFailure; other exceptions pass
    // through to the test.
    std::string run() {
        try {
            session.flow.run();
        } catch (const SelfPlayFailure& e) {
            return e.what();
        }
        return "";
    }
};

TEST(SelfPlayGames, PlantedFaultsAreCaught) {
    struct Case {
        const char* what;
        std::function<void(GameState&, CellScreen&, int)> plant;
        const char* named;
    };
    const Case cases[] = {
        {"a checker vanishes",
         [](GameState& g, CellScreen&, int n) {
             // Tests for one number, not a range, so the fault is planted once: 15 checkers and
             // one more borne off give the 16 in the message.
             if (n == 30) g.humanOff = g.humanOff + 1;
         },
         "partial move 30: the human's checker count is 16"},
        {"a stale pip count",
         [](GameState& g, CellScreen&, int n) {
             if (n == 12) g.computerPips += 1;
         },
         "computerPips"},
        {"a cell left over",
         [](GameState& g, CellScreen& s, int n) {
             if (n != 20) return;
             int p = 1;
             while (g.board[p] != 0) ++p;
             // Only the screen is spoilt, on the lowest empty point; the board stays right.
             drawChecker(s, p, 1, false, CheckerGlyphs::AllO);
         },
         "checker 1 at row"},
        {"a move without its record line",
         [](GameState& g, CellScreen&, int n) {
             // The board has moved but the last record line is no longer counted, so the replayed
             // lines fall one move behind.
             if (n == 9) g.recordLineNo -= 1;
         },
         "partial move 9: the record lines give"},
        {"a record line garbled",
         [](GameState& g, CellScreen&, int n) {
             if (n == 5) g.gameRecord[g.recordLineNo] = "?";
         },
         "partial move 5: record line"},
    };
    // A new session for each case, built with the same arguments, keeps one fault from reaching
    // the next.
    for (const Case& c : cases) {
        PlantedSession session(Style::Legal, c.plant);
        const std::string failure = session.run();
        EXPECT_NE(failure.find(c.named), std::string::npos) << c.what << ": " << failure;
    }
    // The control run: the same session with a plant that does nothing must end without a failure.
    PlantedSession clean(Style::Legal, [](GameState&, CellScreen&, int) {});
    EXPECT_EQ(clean.run(), "");
    EXPECT_EQ(clean.robot.outcomes().size(), 2u);
}

TEST(SelfPlayGames, TheRoughStylesGoThroughTheWrongEntryPath) {
    PlantedSession rough(Style::RandomKeys, [](GameState&, CellScreen&, int) {});
    EXPECT_EQ(rough.run(), "");
    EXPECT_GT(rough.sound.tones, 10);  // "Falsche Eingabe !" sounds its tone
    PlantedSession typed(Style::TypedDice, [](GameState&, CellScreen&, int) {});
    EXPECT_EQ(typed.run(), "");
    EXPECT_TRUE(typed.g.manualDice);
    EXPECT_GT(typed.sound.tones, 0);  // wrong dice are typed too
}

TEST(SelfPlayGames, AFailureNamesTheCommandThatReproducesIt) {
    const Failure f{123, Style::RandomKeys, 3, "game 3, partial move 40: ..."};
    EXPECT_EQ(f.reproduce(), "vemo-engine selfplay --seed 123 --games 3 --style random-keys");
}

TEST(SelfPlayGames, TheEngineToolAnswersASelfPlayRequest) {
    const nlohmann::json answer =
        nlohmann::json::parse(engine::handleLine(R"({"op":"selfplay","games":6,"seed":4,"style":"typed-dice"})"));
    EXPECT_EQ(answer.at("games"), 6);
    EXPECT_FALSE(answer.contains("failure")) << answer.dump();
    Options o;
    o.games = 6;
    o.seed = 4;
    o.style = Style::TypedDice;
    // The signature comes back as a decimal string and must equal that of a direct run with the
    // same options.
    EXPECT_EQ(answer.at("signature"), std::to_string(runSelfPlay(o).signature));
    // An unknown style must still give well-formed JSON, with an "error" entry.
    EXPECT_TRUE(nlohmann::json::parse(engine::handleLine(R"({"op":"selfplay","style":"fast"})")).contains("error"));
}

}  // namespace
}  // namespace vemo::selfplay
