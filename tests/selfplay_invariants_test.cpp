// SPDX-License-Identifier: GPL-3.0-or-later
// The invariants of self-play: each check passes on a sound game and names
// the fault on a corrupted one.
#include <gtest/gtest.h>

#include <functional>

#include "game/display.h"
#include "model/board.h"
#include "selfplay/invariants.h"

namespace vemo::selfplay {
namespace {

// Holds a start position together with the screen drawn from it, so that a test can spoil one of
// them and see which check speaks up. The checks return lists of messages, and joined() makes one
// text of them, empty when nothing is wrong. The later tests turn to the game record: lines are
// parsed one by one, then replayed from the start position and compared with the board. Human
// checkers are positive and move up the board, computer checkers are negative and move down.
struct Fixture {
    GameState g;
    CellScreen screen;
    // The order matters: the pip counts come from the board, and the screen shows both, so drawing
    // has to be last.
    Fixture() {
        setUpNewGame(g);
        computePipCounts(g);
        screen.setBackground(colour::kBlue);
        screen.clear();
        drawNewGameScreen(screen, Texts::german(), g, CheckerGlyphs::AllO);
    }
    std::vector<std::string> all() {
        std::vector<std::string> v;
        // All three checks run even if the first finds something, so one fault may give several
        // messages.
        for (auto found : {checkCheckers(g), checkPipCounts(g), checkScreen(screen, g)})
            v.insert(v.end(), found.begin(), found.end());
        return v;
    }
};

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + "\n";
    return s;
}

TEST(SelfPlayInvariants, SoundPositionsPass) {
    Fixture f;
    EXPECT_EQ(joined(f.all()), "");
    // A hit checker on the bar and two borne off, redrawn as the game draws them.
    f.g.board[1] = 1;
    // Together with board[1] going from 2 to 1 this keeps the human at 15 checkers; below, point 6
    // goes from 5 to 3 with 2 borne off.
    f.g.humanBar = 1;
    f.g.board[6] = -3;
    f.g.computerOff = 2;
    // The counts must follow the board before it is drawn: the human has 168 (25 on the bar
    // instead of 24), the computer 155 (two checkers fewer on point 6).
    computePipCounts(f.g);
    // Cleared first so that no checker cell of the start position can be left over.
    f.screen.clear();
    drawPosition(f.screen, Texts::german(), f.g, CheckerGlyphs::AllO);
    EXPECT_EQ(joined(f.all()), "");
}

TEST(SelfPlayInvariants, EachCorruptionIsNamed) {
    struct Case {
        const char* what;
        std::function<void(GameState&, CellScreen&)> corrupt;
        const char* named;
    };
    // The numbers in the expected texts follow from the start position, with 15 checkers and 167
    // pips a side.
    const Case cases[] = {
        {"a human checker lost", [](GameState& g, CellScreen&) { g.board[19] = 4; },
         "the human's checker count is 14"},
        {"a computer checker too many", [](GameState& g, CellScreen&) { g.computerBar = 1; },
         "the computer's checker count is 16"},
        {"slot 0 used", [](GameState& g, CellScreen&) { g.board[0] = 1; }, "board slot 0"},
        {"a stale human pip count", [](GameState& g, CellScreen&) { g.humanPips = 166; },
         "humanPips is 166, should be 167"},
        {"a stale computer pip count", [](GameState& g, CellScreen&) { g.computerPips = 170; },
         "computerPips is 170"},
        {"a wrong difference", [](GameState& g, CellScreen&) { g.pipDifference = 3; },
         "pipDifference is 3, should be 0"},
        {"a cube of three", [](GameState& g, CellScreen&) { g.cubeValue = 3; }, "no power of two"},
        {"a centred cube at 2", [](GameState& g, CellScreen&) { g.cubeValue = 2; }, "centred at value 2"},
        {"a checker cell blanked",
         [](GameState&, CellScreen& s) { blankAt(s, checkerCell(6, 5).row, checkerCell(6, 5).col, 1); },
         "slot 6 checker 5"},
        {"a checker in the wrong colour",
         [](GameState&, CellScreen& s) { drawChecker(s, 12, 3, false, CheckerGlyphs::AllO); }, "slot 12 checker 3"},
        {"a checker drawn on an empty point",
         [](GameState&, CellScreen& s) { drawChecker(s, 2, 1, true, CheckerGlyphs::AllO); }, "slot 2 checker 1"},
        {"a checker left on the bar",
         [](GameState&, CellScreen& s) { drawChecker(s, kHumanBar, 1, true, CheckerGlyphs::AllO); },
         "slot 26 checker 1"},
        {"the borne-off count blanked", [](GameState&, CellScreen& s) { blankAt(s, 3, 33, 2); },
         "the computer's borne-off count"},
        {"a pip count not shown", [](GameState&, CellScreen& s) { blankAt(s, 24, 28, 4); }, "the human's pip count"},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.corrupt(f.g, f.screen);
        const std::string found = joined(f.all());
        // Searches for the named message instead of comparing the whole text, since a fault can
        // have side effects: the checker lost from point 19 also leaves humanPips 6 too high.
        EXPECT_NE(found.find(c.named), std::string::npos) << c.what << ": " << found;
    }
}

TEST(SelfPlayInvariants, RecordLinesAreReadBack) {
    struct Case {
        const char* line;
        bool parsed, human;
        // Besides the points 1 to 24, 25 is the computer's bar, 26 the human's bar and 30 stands
        // for borne off.
        int from, to;
        bool hit;
    };
    // The side is told by the position in the line: a human move is the same eight characters as a
    // computer move, set in by ten blanks. Numbers are padded to that width with blanks, so a
    // shifted line is refused.
    const Case cases[] = {
        {"  6 x  3", true, false, 6, 3, true},
        {" 24 - 18", true, false, 24, 18, false},
        {"bar - 22", true, false, 25, 22, false},
        {"  3 - ab", true, false, 3, 30, false},
        {"          bar x  4", true, true, 26, 4, true},
        {"           19 - ab", true, true, 19, 30, false},
        {"          12 - 17", false, false, 0, 0, false},  // one blank short
        {" 06 - 03", false, false, 0, 0, false},           // leading zero
        {"Annahme   Dopp   2", false, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        RecordMove m;
        ASSERT_EQ(parseRecordMove(c.line, m), c.parsed) << c.line;
        // For a refused line the move's fields are not compared.
        if (!c.parsed) continue;
        EXPECT_EQ(m.human, c.human) << c.line;
        EXPECT_EQ(m.from, c.from) << c.line;
        EXPECT_EQ(m.to, c.to) << c.line;
        EXPECT_EQ(m.hit, c.hit) << c.line;
    }
    EXPECT_TRUE(isCubeLine("Annahme   Dopp   2"));
    EXPECT_TRUE(isCubeLine("Dopp  64   Annahme"));
    // A value of four digits makes the line one character longer; the blank before it stays.
    EXPECT_TRUE(isCubeLine("Annahme   Dopp 1024"));
    EXPECT_FALSE(isCubeLine("Annahme   Dopp   x"));
    EXPECT_FALSE(isCubeLine("Dopp   2   Annahm"));
}

// A game with these record lines after the start position, and the board the
// game holds afterwards; the replay's verdict.
std::string replayed(std::vector<std::string> lines, const std::function<void(GameState&)>& board) {
    GameState g;
    setUpNewGame(g);
    // Raised before storing, so recordLineNo is the index of the last line in use.
    for (const auto& line : lines) g.gameRecord[++g.recordLineNo] = line;
    board(g);
    RecordReplay replay;
    replay.beginGame();
    return joined(replay.check(g));
}

TEST(SelfPlayInvariants, RecordReplayFollowsTheBoard) {
    // The computer plays 13/8, the cube is taken, the human plays 1/5.
    auto played = [](GameState& g) {
        // Five checkers on 13 and three on 8 become four and four; the human's pair on 1 splits
        // into one on 1 and one on 5.
        g.board[13] = -4, g.board[8] = -4;
        g.board[1] = 1, g.board[5] = 1;
    };
    // The cube line between the two moves is accepted and leaves the board as it is.
    EXPECT_EQ(replayed({" 13 -  8", "Dopp   2   Annahme", "            1 -  5"}, played), "");
    // The board is right here; the badly spaced first line alone causes the verdict.
    EXPECT_NE(replayed({"  13 - 8", "            1 -  5"}, played).find("neither a move nor a cube line"),
              std::string::npos);

    // The board does not show what the lines say.
    EXPECT_NE(replayed({" 13 -  8"}, [](GameState&) {}).find("the record lines give"), std::string::npos);
    // Moves no position allows.
    EXPECT_NE(replayed({" 13 -  6"}, [](GameState&) {}).find("moves 7 pips"), std::string::npos);
    // A hit needs exactly one human checker on the target, but point 8 holds three of the
    // computer's own.
    EXPECT_NE(replayed({" 13 x  8"}, [](GameState&) {}).find("no single checker"), std::string::npos);
    EXPECT_NE(replayed({"  6 - ab"}, [](GameState&) {}).find("checkers outside the home board"), std::string::npos);
    EXPECT_NE(replayed({"bar - 20"}, [](GameState&) {}).find("empty bar"), std::string::npos);
    // Point 12 belongs to the human at the start, so the computer has nothing to move from there.
    EXPECT_NE(replayed({" 12 - 10"}, [](GameState&) {}).find("without its checker"), std::string::npos);
    // The move itself is possible; the verdict comes from the comparison at the end, as the board
    // was left unmoved.
    EXPECT_NE(replayed({"           17 - 19"}, [](GameState&) {}).find("the record lines give"), std::string::npos);
    // Point 13 holds five computer checkers.
    EXPECT_NE(replayed({"           12 - 13"}, [](GameState&) {}).find("blocked point"), std::string::npos);
}

TEST(SelfPlayInvariants, RecordReplayCountsAHit) {
    // The human's checker stands alone on 7 when the computer hits it from 13, so it ends on the
    // bar: one human checker is left on 1, and 7 now holds one of the computer's.
    const std::string verdict = replayed({"            1 -  7", " 13 x  7"}, [](GameState& g) {
        g.board[1] = 1, g.board[13] = -4, g.board[7] = -1;
        g.humanBar = 1;
    });
    EXPECT_EQ(verdict, "");
}

}  // namespace
}  // namespace vemo::selfplay
