// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games on the in-memory screen: the opening roll both ways, closed-out
// sides, bearing off with the results, "end", the save and new-game prompts,
// and complete games against the real computer player.
#include <gtest/gtest.h>

#include <regex>

#include "game/display.h"
#include "game/move_entry.h"
#include "game/record_save.h"
#include "game_harness.h"
#include "model/human_move.h"
#include "screen_player.h"

namespace vemo {
namespace {

using testing::Harness;
using testing::humanAboutToWin;
using testing::ScreenPlayer;

TEST(OpeningRoll, HumanWinsWithTypedDiceAndMovesFirstWithoutRolling) {
    Harness h;
    h.keys({"m", " "});          // typed dice; the new game's key
    h.lines({"6"});              // "Würfel Spieler: "
    h.lines({"6"}).keys({" "});  // "Würfel Vemo:    " the same value is refused
    h.lines({"3"}).keys({" "});  // then the dice are shown and a key pressed
    h.lines({"12", "18", "12", "15"});
    h.flow.run();  // ends at the computer's first question

    EXPECT_TRUE(h.g.manualDice);
    EXPECT_TRUE(h.g.openingReplyPending);
    EXPECT_EQ(h.g.gameRecord[3], "           12 - 18");
    EXPECT_EQ(h.g.gameRecord[4], "           12 - 15");
    EXPECT_EQ(h.g.board[12], 3);
    EXPECT_EQ(h.g.board[18], 1);
    EXPECT_EQ(h.g.board[15], 1);
    EXPECT_EQ(h.g.humanPips, 167 - 9);
    EXPECT_EQ(h.text(24, 28, 31), " 158");
    EXPECT_EQ(h.text(1, 36, 39), "  +9");
    // the human's dice are gone at the end of the turn
    EXPECT_EQ(h.g.humanDie1, 0);
    EXPECT_EQ(h.text(23, 1, 10), std::string(10, ' '));
    EXPECT_EQ(h.text(24, 1, 10), std::string(10, ' '));
    // click of the new screen, tone of the refused die, click of the opening dice, two moves
    EXPECT_EQ(h.soundsFrom(0), (std::vector<std::string>{"O2EL64", "tone 220 15", "O2EL64", "O2EL64", "O2EL64"}));
}

TEST(OpeningRoll, TheOpeningDiceAreShownOnBothSides) {
    Harness h;
    h.keys({"m", " "}).lines({"2", "5"});
    h.flow.run();  // ends in the wait after the opening dice
    EXPECT_EQ(h.text(2, 1, 10), "Würfelt: 5");
    EXPECT_EQ(h.fg(2, 1), 12);
    EXPECT_EQ(h.fg(2, 10), 15);
    EXPECT_EQ(h.text(23, 1, 10), "Würfelt: 2");
    EXPECT_EQ(h.fg(23, 1), 10);
    EXPECT_EQ(h.text(3, 1, 18), std::string(18, ' '));  // the typed-dice prompts are gone
}

TEST(OpeningRoll, ComputerWinsAndPlaysBothDiceBeforeTheHumansFirstRoll) {
    Harness h;
    h.console.autoContinue = true;
    h.keys({"m"}).lines({"2", "5"});  // the computer's 5 beats the human's 2
    h.lines({"3", "1"});              // the human's first roll, typed
    h.flow.run();                     // ends at the human's first from field

    EXPECT_EQ(h.g.computerPips, 167 - 7);  // 5 and 2 played
    EXPECT_EQ(h.g.recordLineNo, 4);
    EXPECT_NE(h.g.gameRecord[3].substr(0, 3), "   ");  // both lines are the computer's
    EXPECT_NE(h.g.gameRecord[4].substr(0, 3), "   ");
    EXPECT_FALSE(h.g.openingReplyPending);
    EXPECT_EQ(h.g.die1, 0);
    EXPECT_EQ(h.text(2, 1, 20), std::string(20, ' '));  // the computer's dice and move lines cleared
    EXPECT_EQ(h.text(3, 1, 20), std::string(20, ' '));
    EXPECT_EQ(h.text(23, 1, 16), "Würfelt: 3 von :");
    EXPECT_EQ(h.text(24, 1, 10), "Würfelt: 1");
    EXPECT_EQ(h.count(true), 15);
    EXPECT_EQ(h.count(false), 15);
}

TEST(ClosedOut, AHumanOnTheBarAgainstAClosedBoardGetsNoDice) {
    Harness h;
    h.position({{1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {13, -3}, {12, 14}});
    h.g.humanBar = 1;
    h.g.cubeOwner = CubeOwner::Human;  // the computer may not double
    h.g.manualDice = true;
    h.keys({" "});                              // the human's turn start
    h.flow.runFrom(FlowState::HumanTurnStart);  // ends at the computer's typed die
    EXPECT_EQ(h.console.waits(), 1);
    EXPECT_EQ(h.g.humanDie1, 0);
    EXPECT_EQ(h.text(23, 1, 10), std::string(10, ' '));
    EXPECT_EQ(h.text(2, 1, 9), "Würfel 1:");
}

TEST(ClosedOut, AComputerOnTheBarAgainstAClosedBoardGoesStraightToTheHuman) {
    Harness h;
    h.position({{19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {12, 3}, {6, -14}});
    h.g.computerBar = 1;
    h.g.cubeOwner = CubeOwner::Human;
    h.g.manualDice = true;
    h.flow.runFrom(FlowState::ComputerTurnStart);  // ends at the human's turn start wait
    EXPECT_EQ(h.g.die1, 0);
    EXPECT_EQ(h.text(2, 1, 10), std::string(10, ' '));
    EXPECT_EQ(h.console.waits(), 1);
    EXPECT_TRUE(h.sound.played.empty());
}

TEST(ComputerMove, AForcedEntryThatHitsIsShownRecordedAndClicked) {
    Harness h;
    h.computerLastCheckerOnTheBar();
    h.lines({"5", "3"});
    h.flow.runFrom(FlowState::ComputerTurnStart);  // ends in the wait after the entry
    EXPECT_EQ(h.g.gameRecord[3], "bar x 20");
    EXPECT_EQ(h.text(2, 12, 20), "von : bar");
    EXPECT_EQ(h.text(3, 12, 19), "nach: 20");
    EXPECT_EQ(h.fg(2, 18), 15);
    EXPECT_EQ(h.g.humanBar, 1);
    EXPECT_EQ(h.g.board[20], -1);
    CheckerCell bar = checkerCell(kHumanBar, 1), point = checkerCell(20, 1), origin = checkerCell(kComputerBar, 1);
    EXPECT_EQ(h.screen().cell(bar.row, bar.col).ch, U'O');
    EXPECT_EQ(h.fg(bar.row, bar.col), 10);
    EXPECT_EQ(h.fg(point.row, point.col), 12);
    EXPECT_EQ(h.screen().cell(origin.row, origin.col).ch, U' ');
    EXPECT_EQ(h.soundsFrom(0), (std::vector<std::string>{"O1EL64", "O2EL64"}));
}

TEST(ComputerMove, ThePartialMovesOfATurnEachWaitAndTheDiceFollow) {
    Harness h;
    h.computerLastCheckerOnTheBar();
    h.lines({"5", "3"}).keys({" "});
    h.flow.runFrom(FlowState::ComputerTurnStart);  // ends in the wait after the second move
    EXPECT_EQ(h.g.gameRecord[4], " 20 - 17");
    EXPECT_EQ(h.text(2, 1, 10), std::string(10, ' '));  // the 5 was used
    EXPECT_EQ(h.text(3, 1, 10), "Würfelt: 3");
    EXPECT_EQ(h.text(2, 12, 19), "von : 20");
    // the pip counts follow once the key after a move is pressed
    EXPECT_EQ(h.g.computerPips, 20);
    EXPECT_EQ(h.text(1, 28, 31), "  20");
}

TEST(ComputerMove, EveryPartialMoveOfADoubleWaitsForAKeyTheFourthToo) {
    Harness h;
    h.position({{24, -1}, {1, 15}});  // one computer checker: every move is forced
    h.g.computerOff = 14;
    h.g.cubeOwner = CubeOwner::Human;
    h.g.manualDice = true;
    h.lines({"4", "4"}).keys({" ", " ", " "});
    h.flow.runFrom(FlowState::ComputerTurnStart);  // ends in the wait after the fourth move
    EXPECT_EQ(h.g.movesInTurn, 4);
    EXPECT_EQ(h.g.moveNumber, 4);
    EXPECT_EQ(h.g.gameRecord[3], " 24 - 20");
    EXPECT_EQ(h.g.gameRecord[6], " 12 -  8");
    EXPECT_EQ(h.text(2, 12, 19), "von : 12");
    EXPECT_EQ(h.text(3, 12, 19), "nach: 8 ");
    EXPECT_EQ(h.console.waits(), 4);
}

TEST(EndOfGame, HumanGammonWithTheRecordSavedByteForByte) {
    Harness h;
    humanAboutToWin(h, {{6, -5}, {5, -5}, {4, -5}});
    h.g.humanScore = 3;
    h.keys({" "});  // turn start; any roll bears the last checker off
    h.lines({"24", "ab"});
    h.keys({" ", " ", " ", " "});  // 15 off; the result; the points; the score
    h.lines({"j", "Max", "n"});
    h.keys({" "});  // the farewell
    EXPECT_EQ(h.flow.runFrom(FlowState::HumanTurnStart), GameFlow::Ending::Exit);

    EXPECT_EQ(h.g.humanOff, 15);
    EXPECT_EQ(h.g.cubeValue, 2);
    EXPECT_EQ(h.g.humanScore, 5);
    ASSERT_EQ(h.files.files.count("VEMO.001"), 1u);
    EXPECT_EQ(h.files.files["VEMO.001"], "  Vemo     Max\r\n\r\n           24 - ab\r\n\r\n        0 - 2\r\n");
    EXPECT_EQ(h.g.saveCounter, 1);
    const std::vector<std::string> tail = h.soundsFrom(h.sound.played.size() - 6);
    EXPECT_EQ(tail, (std::vector<std::string>{"O2GL4P12EL4P12CL4P20GL4P12EL4P12CL4", "O2EL64", "O2EL64", "O2EL64",
                                              "O2EL64", "O2EL64"}));
    EXPECT_EQ(h.console.keysLeft(), 0u);
}

TEST(EndOfGame, TheResultAndScoreFieldsAreShownBeforeTheSavePrompt) {
    Harness h;
    humanAboutToWin(h, {{6, -5}, {5, -5}, {20, -5}});  // a computer checker in the human's home
    h.keys({" "}).lines({"24", "ab"}).keys({" ", " ", " ", " "});
    h.flow.runFrom(FlowState::HumanTurnStart);  // ends at the save prompt
    EXPECT_EQ(h.text(24, 2, 12), " Backgammon");
    EXPECT_EQ(h.fg(24, 3), 10);
    EXPECT_EQ(h.g.cubeValue, 3);
    EXPECT_EQ(h.text(23, 22, 31), "Dopp.:   3");
    EXPECT_EQ(h.fg(23, 31), 14);
    EXPECT_EQ(h.text(24, 36, 39), "   3");
    EXPECT_EQ(h.text(24, 33, 34), "15");
    EXPECT_EQ(h.text(23, 1, 17), "Speichern   j/n ?");
    EXPECT_EQ(h.fg(23, 1), 12);
    EXPECT_TRUE(h.played("O2GL4P12EL4P12CL4P20GL4P12EL4P12CL4P20GL4P12EL4P12CL4"));
}

TEST(EndOfGame, ComputerGammonAtCubeTwoGivesFourPoints) {
    Harness h;
    h.position({{1, -1}, {10, 5}, {12, 5}, {15, 5}});
    h.g.computerOff = 14;
    h.g.cubeValue = 2;
    h.g.cubeOwner = CubeOwner::Human;
    computePipCounts(h.g);
    h.keys({" ", " ", " ", " "});  // the move; the result; the points; the score
    h.lines({"j", "Alexander Bell", "n"}).keys({" "});
    EXPECT_EQ(h.flow.runFrom(FlowState::ComputerTurnStart), GameFlow::Ending::Exit);
    EXPECT_EQ(h.g.computerOff, 15);
    EXPECT_EQ(h.g.computerScore, 4);
    EXPECT_EQ(h.g.playerName, "Alexander");
    EXPECT_EQ(h.files.files["VEMO.001"], "  Vemo     Alexander\r\n\r\n  1 - ab\r\n\r\n        4 - 0\r\n");
    EXPECT_EQ(h.screen().text(12, 11, 30), std::string(20, ' '));  // the farewell is cleared at the end
}

TEST(EndOfGame, ComputerResultFieldsAndTheSinglesTune) {
    Harness h;
    h.position({{1, -1}, {10, 5}, {12, 5}, {15, 4}});
    h.g.computerOff = 14;
    h.g.humanOff = 1;
    h.g.cubeOwner = CubeOwner::Human;
    computePipCounts(h.g);
    h.keys({" ", " ", " ", " "});
    h.flow.runFrom(FlowState::ComputerTurnStart);  // ends at the save prompt
    EXPECT_EQ(h.text(3, 21, 31), " Einfach   ");
    EXPECT_EQ(h.fg(3, 22), 12);
    EXPECT_EQ(h.text(2, 22, 31), "Dopp.:   1");
    EXPECT_EQ(h.text(3, 33, 39), "15    1");
    EXPECT_TRUE(h.played("O2CL4P12EL4P12GL4"));
}

TEST(EndOfGame, EndSkipsTheResultAndANewGameKeepsTheScores) {
    Harness h;
    h.position({{1, 2}, {12, 13}, {6, -15}});
    h.g.humanDie1 = 3;
    h.g.humanDie2 = 1;
    h.g.humanScore = 7;
    h.g.computerScore = 2;
    h.lines({"end", "j", "", "j"});
    h.keys({});
    h.flow.runFrom(FlowState::HumanTurnSetUp);  // ends in the new game's first wait
    EXPECT_EQ(h.files.files["VEMO.001"], "  Vemo     Spieler\r\n\r\n\r\n       Ende\r\n");
    EXPECT_EQ(h.g.humanScore, 7);
    EXPECT_EQ(h.text(24, 36, 39), "   7");
    EXPECT_EQ(h.text(3, 36, 39), "   2");
    EXPECT_EQ(h.text(4, 1, 39), "12 11 10  9  8  7 BAR  6  5  4  3  2  1");
    EXPECT_EQ(h.g.board[19], 5);
    EXPECT_EQ(h.g.recordLineNo, 2);
    EXPECT_TRUE(h.g.fromEntry.empty());
}

TEST(EndOfGame, AnythingButAFirstLowerCaseJEndsTheProgram) {
    for (const char* reply : {"J", "", "nein", " x"}) {
        Harness h;
        h.position({{1, 2}, {12, 13}, {6, -15}});
        h.g.humanDie1 = 3;
        h.g.humanDie2 = 1;
        h.lines({"end", "n", reply}).keys({" "});
        EXPECT_EQ(h.flow.runFrom(FlowState::HumanTurnSetUp), GameFlow::Ending::Exit) << reply;
        EXPECT_TRUE(h.files.files.empty());
        EXPECT_EQ(h.console.keysLeft(), 0u);
    }
}

TEST(EndOfGame, TheFarewellWaitsForAKey) {
    Harness h;
    h.position({{1, 2}, {12, 13}, {6, -15}});
    h.g.humanDie1 = 3;
    h.g.humanDie2 = 1;
    h.lines({"end", "n", "n"});
    EXPECT_EQ(h.flow.runFrom(FlowState::HumanTurnSetUp), GameFlow::Ending::InputEnded);
    EXPECT_EQ(h.text(12, 11, 30), "Bis zum nächsten Mal");
    EXPECT_EQ(h.fg(12, 11), 12);
    EXPECT_EQ(h.text(14, 13, 28), "Tschüüüüss .....");
    EXPECT_EQ(h.fg(14, 13), 10);
}

TEST(TitleScreen, ShowsTheInstructionsAndAnUpperCaseMRollsTheDice) {
    Harness h;
    h.keys({"M"});
    h.flow.run();  // ends in the new game's wait
    EXPECT_FALSE(h.g.manualDice);
    Harness t;
    t.flow.run();  // ends on the title screen itself
    EXPECT_EQ(t.text(2, 17, 23), "V E M O");
    EXPECT_EQ(t.text(5, 12, 29), "Backgammonprogramm");
    EXPECT_EQ(t.text(10, 13, 27), "1984/1995 V1.59");
    EXPECT_EQ(t.text(22, 2, 38), "Manuell würfeln:         Weiter mit m");
    EXPECT_EQ(t.text(24, 2, 38), "Sonst:       Weiter mit anderer Taste");
    EXPECT_EQ(t.fg(24, 2), 12);
    EXPECT_EQ(t.screen().cell(1, 1).bg, 1);
    for (int r : {7, 9}) {  // the credit lines, roughly centred
        std::string line = t.row(r);
        std::size_t first = line.find_first_not_of(' '), last = line.find_last_not_of(' ');
        ASSERT_NE(first, std::string::npos);
        EXPECT_LE(std::abs(static_cast<int>(first) - static_cast<int>(39 - last)), 1) << line;
    }
}

// The same seed and the same keys give the same game.
TEST(Session, TheSameSeedAndKeysGiveTheSameGame) {
    auto play = [](std::uint64_t seed) {
        auto h = std::make_unique<Harness>(seed);
        h->console.autoContinue = true;
        h->keys({"x"}).lines({"end"});
        h->flow.run();  // ends at the save prompt
        return h;
    };
    auto a = play(99), b = play(99);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(a->row(r), b->row(r)) << r;
    EXPECT_EQ(a->g.gameRecord, b->g.gameRecord);
    EXPECT_EQ(a->sound.played, b->sound.played);
    EXPECT_EQ(a->text(23, 1, 17), "Speichern   j/n ?");
}

TEST(WholeGames, ThreeGamesAgainstTheComputerEndInResultsAndRecords) {
    for (std::uint64_t seed : {11u, 2024u}) {
        Harness h(seed);
        ScreenPlayer player(h, 3);
        h.console.responder = [&] { return player.answer(); };
        h.keys({"x"});
        EXPECT_EQ(h.flow.run(), GameFlow::Ending::Exit) << "seed " << seed;
        EXPECT_EQ(player.stuck, 0);
        ASSERT_EQ(player.scores_.size(), 3u);
        ASSERT_EQ(h.files.files.size(), 3u);
        std::int64_t computer = 0, human = 0;
        const std::regex resultLine(R"(\r\n\r\n( {7} (\d+) - 0|  {7}0 - (\d+))\r\n$)");
        for (int game = 0; game < 3; ++game) {
            const std::string& file = h.files.files[recordFileName(game + 1)];
            EXPECT_EQ(file.rfind("  Vemo     Bot\r\n\r\n", 0), 0u);
            std::smatch m;
            ASSERT_TRUE(std::regex_search(file, m, resultLine)) << file.substr(file.size() - 40);
            auto [c, hu] = player.scores_[game];
            if (m[2].matched) {
                EXPECT_EQ(c - computer, std::stoll(m[2])) << "seed " << seed << " game " << game;
                EXPECT_EQ(hu, human);
            } else {
                EXPECT_EQ(hu - human, std::stoll(m[3])) << "seed " << seed << " game " << game;
                EXPECT_EQ(c, computer);
            }
            computer = c;
            human = hu;
        }
        EXPECT_GT(player.moves, 30);
    }
}

TEST(WholeGames, TheSameSeedPlaysTheSameGames) {
    auto play = [](std::uint64_t seed) {
        Harness h(seed);
        ScreenPlayer player(h, 2);
        h.console.responder = [&] { return player.answer(); };
        h.keys({"x"});
        h.flow.run();
        return std::make_pair(h.files.files, std::make_pair(h.g.computerScore, h.g.humanScore));
    };
    auto a = play(7), b = play(7);
    EXPECT_EQ(a.first.size(), 2u);
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace vemo
