// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/dice.h"
#include "game_harness.h"
#include "model/board.h"

namespace vemo {
namespace {

using testing::Harness;

// The draws bracket the step between two faces: 0.1666 times 6 is 0.9996, which is cut to 0 and
// makes a 1, while a sixth times 6 reaches 1 and makes a 2. The last draw gives 5.99994 and must
// still be a 6.
TEST(Dice, ARollIsTheIntegerPartOfSixTimesTheDrawPlusOne) {
    ScriptedRandom r({0.0, 0.1666, 1.0 / 6.0, 0.5, 0.99999});
    std::vector<int> rolls;
    for (int i = 0; i < 5; ++i) rolls.push_back(rollDie(r));
    EXPECT_EQ(rolls, (std::vector<int>{1, 1, 2, 4, 6}));
}

TEST(Dice, TheOpeningRollNeverTies) {
    Harness h;
    h.g.manualDice = false;
    ScriptedRandom r({0.5, 0.5, 0.55, 0.0});  // 4, then 4 again, 4, then 1
    GameIo io{h.console, h.sound, h.files, r};
    h.keys({" "});
    rollOpeningDice(io, h.g);
    EXPECT_EQ(h.g.die1, 4);
    EXPECT_EQ(h.g.humanDie1, 1);
    // 0.55 times 6 is 3.3 and makes a third 4, so the fourth draw is the first to show another
    // face, and exactly four must be taken.
    EXPECT_EQ(r.used(), 4u);
}

TEST(TypedDice, OnlyAFirstCharacterOneToSixIsTaken) {
    Harness h;
    h.g.manualDice = true;
    h.g.humanDie1 = 1;  // the human's roll
    h.g.humanDie2 = 1;
    // Three wrong entries, each followed by the key that ends its message, then 6x, which counts
    // as a 6 because only its first character matters.
    h.lines({"0"}).keys({" "}).lines({"7"}).keys({" "}).lines({""}).keys({" "}).lines({"6x"});
    h.lines({"2"});
    ScriptedRandom r({0.1, 0.2});
    GameIo io{h.console, h.sound, h.files, r};
    rollHumanDice(io, h.g);
    EXPECT_EQ(h.g.humanDie1, 6);
    EXPECT_EQ(h.g.humanDie2, 2);
    EXPECT_EQ(r.used(), 2u);  // the random dice are drawn all the same
    EXPECT_EQ(h.text(23, 1, 10), "Würfelt: 6");
    EXPECT_EQ(h.text(24, 1, 10), "Würfelt: 2");
    EXPECT_EQ(h.text(2, 1, 18), std::string(18, ' '));
    EXPECT_EQ(h.text(3, 1, 18), std::string(18, ' '));
    // One tone for each of the three wrong entries; the two good ones add none.
    EXPECT_EQ(std::count(h.sound.played.begin(), h.sound.played.end(), "tone 220 15"), 3);
}

TEST(TypedDice, WrongEntriesAreReportedWhereTheFormSays) {
    struct Case {
        const char* name;
        bool opening;
        std::vector<const char*> goodLines;  // lines typed before the wrong one
        int messageRow, messageCol;
    } cases[] = {
        {"first die", false, {}, 3, 1},
        {"second die", false, {"3"}, 3, 14},
        {"the human's opening die", true, {}, 2, 1},
        {"the computer's opening die", true, {"4"}, 23, 1},
    };
    for (const auto& c : cases) {
        Harness h;
        h.g.manualDice = true;
        if (!c.opening) h.g.die1 = h.g.die2 = 1;  // the computer's roll
        for (const char* l : c.goodLines) h.console.type(l);
        h.lines({"9"});
        ScriptedRandom r({0.1, 0.5, 0.9});
        GameIo io{h.console, h.sound, h.files, r};
        // The wrong 9 is the last input, so the call runs dry while the message still stands and
        // can be read from the screen. A key after it would let the message be wiped first.
        try {
            c.opening ? rollOpeningDice(io, h.g) : rollComputerDice(io, h.g);
        } catch (const EndOfInput&) {
        }
        // The end column is inclusive: the starting column plus 16 spans the 17 characters of the
        // message.
        EXPECT_EQ(h.text(c.messageRow, c.messageCol, c.messageCol + 16), "Falsche Eingabe !") << c.name;
        EXPECT_EQ(h.fg(c.messageRow, c.messageCol), 14) << c.name;
    }
}

TEST(TypedDice, AWrongDieIsBlankedAsFarAsItWasEchoed) {
    // leading blanks are echoed too: all of it goes before the field is read again
    Harness h;
    h.g.manualDice = true;
    h.g.die1 = h.g.die2 = 1;  // the computer's roll
    h.lines({"  9 7"}).keys({" "});
    ScriptedRandom r({0.1, 0.5});
    GameIo io{h.console, h.sound, h.files, r};
    EXPECT_THROW(rollComputerDice(io, h.g), EndOfInput);  // ends at the second try
    // The field starts in column 11, so the echo of five characters put the 9 in column 13 and the
    // 7 in column 15. Blanking a single character would leave part of it standing.
    EXPECT_EQ(h.text(2, 1, 18), "Würfel 1:         ");
    EXPECT_EQ(h.screen().row(), 2);
    EXPECT_EQ(h.screen().col(), 11);  // behind the blank before the typed text
}

TEST(TypedDice, TheComputersOpeningDieMustDifferFromTheHumans) {
    Harness h;
    h.g.manualDice = true;
    // The human's 4 is taken, then the computer's 4 is refused as equal, and so is 44, whose first
    // character decides. Each refusal uses up a key before the next line is read.
    h.lines({"4", "4"}).keys({" "}).lines({"44"}).keys({" "}).lines({"5"}).keys({" "});
    ScriptedRandom r({0.1, 0.5});
    GameIo io{h.console, h.sound, h.files, r};
    rollOpeningDice(io, h.g);
    EXPECT_EQ(h.g.humanDie1, 4);
    EXPECT_EQ(h.g.die1, 5);
    EXPECT_EQ(h.text(2, 1, 10), "Würfelt: 5");
    EXPECT_EQ(h.text(23, 1, 17), "Würfelt: 4       ");  // the message is gone again
    EXPECT_EQ(h.text(2, 11, 20), std::string(10, ' '));
}

TEST(TypedDice, EqualTypedDiceGiveFourPartialMoves) {
    Harness h;
    h.position({{1, 2}, {12, 13}, {6, -15}});
    h.g.manualDice = true;
    h.keys({" "}).lines({"2", "2"});
    // Three from and to pairs out of the four that a double 2 allows. They take three of the 13
    // checkers on point 12 to point 14, and the input ends before a fourth pair.
    h.lines({"12", "14", "12", "14", "12", "14"});
    h.flow.runFrom(FlowState::HumanTurnStart);  // ends at the fourth partial move
    EXPECT_EQ(h.g.movesInTurn, 4);
    EXPECT_EQ(h.g.moveNumber, 4);
    EXPECT_EQ(h.g.board[14], 3);
}

}  // namespace
}  // namespace vemo
