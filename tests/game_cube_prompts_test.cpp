// SPDX-License-Identifier: GPL-3.0-or-later
// The doubling cube on the screen: the human's "v" with the computer's
// answer, the computer's offer with the human's answer, the record lines and
// the cube fields. The positions are chosen so that the computer's decision
// is clear-cut.
#include <gtest/gtest.h>

#include "game_harness.h"

namespace vemo {
namespace {

using testing::computerAboutToWin;
using testing::computerWellAhead;
using testing::Harness;
using testing::humanWellAhead;

TEST(HumanDouble, TheComputerTakesAndOwnsTheCube) {
    Harness h;
    computerWellAhead(h);
    h.g.manualDice = true;
    h.keys({"v", " "});
    h.flow.runFrom(FlowState::HumanTurnStart);  // ends at the human's typed die
    EXPECT_EQ(h.g.cubeValue, 2);
    EXPECT_EQ(h.g.cubeOwner, CubeOwner::Computer);
    EXPECT_EQ(h.g.gameRecord[3], "Annahme   Dopp   2");
    EXPECT_EQ(h.text(2, 22, 39), "Dopp.:   2 Ab Pkt:");
    EXPECT_EQ(h.fg(2, 31), 14);
    EXPECT_EQ(h.fg(2, 22), 12);
    EXPECT_EQ(h.text(23, 22, 39), "           Ab Pkt:");  // the human's field is empty
    EXPECT_EQ(h.text(24, 3, 12), std::string(10, ' '));
    EXPECT_EQ(h.soundsFrom(0), (std::vector<std::string>{"O2EL64", "O2EL64"}));
    EXPECT_EQ(h.text(2, 1, 9), "Würfel 1:");  // the turn goes on to the roll
}

TEST(HumanDouble, TheAnswerIsShownBeforeTheKey) {
    Harness h;
    computerWellAhead(h);
    h.keys({"v"});
    h.flow.runFrom(FlowState::HumanTurnStart);  // ends in the wait after the answer
    EXPECT_EQ(h.text(24, 3, 12), "Verdopp? j");
    EXPECT_EQ(h.fg(24, 3), 10);
    EXPECT_EQ(h.fg(24, 12), 14);
}

TEST(HumanDouble, WhileTheComputerOwnsTheCubeOnlyTheToneSounds) {
    Harness h;
    computerWellAhead(h);
    h.g.cubeOwner = CubeOwner::Computer;
    h.g.cubeValue = 4;
    h.g.manualDice = true;
    h.keys({"v"});
    h.flow.runFrom(FlowState::HumanTurnStart);  // ends at the human's typed die
    EXPECT_EQ(h.sound.played, std::vector<std::string>{"tone 220 15"});
    EXPECT_EQ(h.g.cubeValue, 4);
    EXPECT_EQ(h.g.recordLineNo, 2);
    EXPECT_EQ(h.text(24, 3, 12), std::string(10, ' '));
    EXPECT_EQ(h.text(2, 1, 9), "Würfel 1:");
}

TEST(HumanDouble, TheComputerDropsAndTheHumanWinsASingleGame) {
    Harness h;
    humanWellAhead(h);
    h.g.cubeValue = 2;
    h.g.cubeOwner = CubeOwner::Human;
    h.keys({"v", " ", " ", " ", " "});
    h.lines({"j", "", "n"}).keys({" "});
    EXPECT_EQ(h.flow.runFrom(FlowState::HumanTurnStart), GameFlow::Ending::Exit);
    EXPECT_EQ(h.g.humanScore, 2);
    EXPECT_EQ(h.files.files["VEMO.001"], "  Vemo     Spieler\r\n\r\n\r\n        0 - 2\r\n");
    EXPECT_FALSE(h.g.computerDeclined);  // read and cleared by the save
    EXPECT_TRUE(h.played("O2GL4P12EL4P12CL4"));
}

TEST(HumanDouble, TheResultWordOverwritesTheOffer) {
    Harness h;
    humanWellAhead(h);
    h.keys({"v", " "});
    h.flow.runFrom(FlowState::HumanTurnStart);  // ends in the wait after the result
    EXPECT_EQ(h.text(24, 2, 12), " Einfach   ");
    EXPECT_TRUE(h.g.computerDeclined);
}

TEST(HumanDouble, TheHumanMayDoubleBeyond512) {
    Harness h;
    computerWellAhead(h);
    h.g.cubeValue = 512;
    h.g.cubeOwner = CubeOwner::Human;
    h.g.manualDice = true;
    h.keys({"v", " "});
    h.flow.runFrom(FlowState::HumanTurnStart);
    EXPECT_EQ(h.g.cubeValue, 1024);
    EXPECT_EQ(h.text(2, 22, 31), "Dopp. 1024");  // the value ends in column 31 and grows to the left
    EXPECT_EQ(h.g.gameRecord[3], "Annahme   Dopp 1024");
}

TEST(ComputerDouble, TheHumanRefusesAndTheComputerWinsTheCubeValue) {
    Harness h;
    computerAboutToWin(h);
    h.g.cubeValue = 2;
    h.g.cubeOwner = CubeOwner::Computer;
    h.lines({"n"}).keys({" ", " ", " "});
    h.lines({"j", "", "n"}).keys({" "});
    EXPECT_EQ(h.flow.runFrom(FlowState::ComputerTurnStart), GameFlow::Ending::Exit);
    EXPECT_EQ(h.g.computerScore, 2);
    EXPECT_EQ(h.g.computerOff, 13);  // the turn does not go on
    EXPECT_EQ(h.files.files["VEMO.001"], "  Vemo     Spieler\r\n\r\n\r\n        2 - 0\r\n");
}

TEST(ComputerDouble, TheOfferAndTheResultWordShareTheRow) {
    Harness h;
    computerAboutToWin(h);
    h.flow.runFrom(FlowState::ComputerTurnStart);  // ends at the human's answer
    EXPECT_EQ(h.text(3, 22, 30), "Verdopp? ");
    EXPECT_EQ(h.fg(3, 22), 12);
    EXPECT_EQ(h.sound.played, std::vector<std::string>{"O2EL64"});

    Harness r;
    computerAboutToWin(r);
    r.lines({"n"});
    r.flow.runFrom(FlowState::ComputerTurnStart);  // ends in the wait after the result
    EXPECT_EQ(r.text(3, 21, 31), " Einfach   ");
    EXPECT_TRUE(r.g.humanDeclined);
}

TEST(ComputerDouble, AnythingButALowerCaseNAccepts) {
    for (const char* reply : {"N", "", "j", "x"}) {
        Harness h;
        computerAboutToWin(h);
        h.lines({reply});
        h.flow.runFrom(FlowState::ComputerTurnStart);  // ends in the wait after the first move
        EXPECT_EQ(h.g.cubeValue, 2) << reply;
        EXPECT_EQ(h.g.cubeOwner, CubeOwner::Human);
        EXPECT_EQ(h.g.gameRecord[3], "Dopp   2   Annahme");
        EXPECT_EQ(h.text(23, 22, 31), "Dopp.:   2");
        EXPECT_EQ(h.fg(23, 22), 10);
        EXPECT_EQ(h.fg(23, 31), 14);
        EXPECT_EQ(h.text(2, 22, 31), std::string(10, ' '));
        EXPECT_EQ(h.text(3, 22, 31), std::string(10, ' '));
        // then the computer rolls and bears off
        EXPECT_EQ(h.text(2, 12, 18), "von : 1");
        EXPECT_EQ(h.text(3, 12, 19), "nach: ab");
        EXPECT_EQ(h.g.gameRecord[4], "  1 - ab");
    }
}

TEST(ComputerDouble, NeverAtCube512) {
    Harness h;
    computerAboutToWin(h);
    h.g.cubeValue = 512;
    h.flow.runFrom(FlowState::ComputerTurnStart);  // ends in the wait after the first move
    EXPECT_EQ(h.g.cubeValue, 512);
    EXPECT_EQ(h.g.gameRecord[3], "  1 - ab");
    EXPECT_EQ(h.text(2, 22, 31), "Dopp.: 512");
}

}  // namespace
}  // namespace vemo
