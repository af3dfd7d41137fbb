// SPDX-License-Identifier: GPL-3.0-or-later
// The help line fed with the game's events directly: the notation of Vemo's
// turn, the line at each kind of wait, the reasons of a refused entry, a
// closed-out turn, the result, and the width every line keeps to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/end_of_game.h"
#include "model/board.h"
#include "platform/memory_screen.h"
#include "session/help_line.h"

namespace vemo {
namespace {

TEST(TurnNotation, WritesTheBoardsPointsWithBarOffHitsAndCounts) {
    const struct {
        std::vector<PlayedMove> moves;
        std::string expected;
    } cases[] = {
        {{{13, 8, false}, {13, 7, true}}, "13/8 13/7*"},
        {{{25, 20, false}, {6, 30, false}}, "bar/20 6/off"},
        {{{24, 18, false}, {24, 18, false}, {13, 7, false}, {13, 7, false}}, "24/18(2) 13/7(2)"},
        // counted only in a row: read left to right, the moves keep their order
        {{{24, 30, false}, {24, 30, false}, {23, 24, false}, {24, 30, false}}, "24/off(2) 23/24 24/off"},
        {{{8, 2, true}, {6, 2, false}}, "8/2* 6/2"},  // the hit and the move onto it differ
        {{{6, 30, false}, {6, 30, false}, {6, 30, false}, {5, 30, false}}, "6/off(3) 5/off"},
        {{{26, 3, false}}, "bar/3"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(turnNotation(c.moves), c.expected);
    // a turn that was played is told with the same moves together
    EXPECT_EQ(turnNotation(groupedMoves({{24, 18, false}, {13, 7, false}, {24, 18, false}, {13, 7, false}})),
              "24/18(2) 13/7(2)");
}

// Vemo's longest turn: the line's context, which gives way before the state.
void vemoTurnForTheLine(HelpLine& help) {
    help.rolled(false, 5, 5);
    for (int from : {25, 24, 23, 22}) help.moved(false, from, from - 5, true);
}

class HelpLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        setUpNewGame(g);
        help.gameStarted(g);
    }

    // An empty board, then checkers as {point, count} (positive the human's).
    void position(std::initializer_list<std::pair<int, int>> points) {
        g.board.fill(0);
        for (auto [p, n] : points) g.board[p] = n;
        computePipCounts(g);
    }
    void humanDice(int d1, int d2, int moveNumber = 1) {
        g.humanDie1 = d1;
        g.humanDie2 = d2;
        g.movesInTurn = d1 == d2 ? 4 : 2;
        g.moveNumber = moveNumber;
    }
    std::string at(WaitFor what) {
        help.waiting(g, what);
        return console.helpLine();
    }
    // Vemo's turn: the roll and its partial moves.
    void vemoTurn(int d1, int d2, std::initializer_list<PlayedMove> moves) {
        help.rolled(false, d1, d2);
        for (const PlayedMove& m : moves) help.moved(false, m.from, m.to, m.hit);
    }

    MemoryConsole console;
    HelpLine help{console, Texts::german()};
    GameState g;
};

TEST_F(HelpLineTest, SaysWhatEachKeyWaitIsFor) {
    EXPECT_EQ(at(WaitFor::TitleKey), "m: Würfel selbst eingeben, jede andere Taste: Würfel rollen");
    EXPECT_EQ(at(WaitFor::NewGameKey), "Neues Spiel. Taste: Eröffnungswurf");
    g.die1 = 3;
    g.humanDie1 = 5;
    EXPECT_EQ(at(WaitFor::OpeningRollSeen), "Eröffnung: Spieler 5, Vemo 3, Spieler beginnt. Taste: weiter");
    g.die1 = 6;
    EXPECT_EQ(at(WaitFor::OpeningRollSeen), "Eröffnung: Spieler 5, Vemo 6, Vemo beginnt. Taste: weiter");
    EXPECT_EQ(at(WaitFor::ComputerMoveSeen), "Taste: weiter");
    // typed dice: the opening roll (no second die yet), the human's, Vemo's
    EXPECT_EQ(at(WaitFor::TypedDie), "Eröffnung von Hand: Würfel 1-6 + Enter, beide verschieden");
    g.humanDie2 = 2;
    EXPECT_EQ(at(WaitFor::TypedDie), "Wurf von Spieler von Hand: Würfel 1-6 + Enter");
    g.humanDie1 = g.humanDie2 = 0;
    g.die2 = 4;
    EXPECT_EQ(at(WaitFor::TypedDie), "Wurf von Vemo von Hand: Würfel 1-6 + Enter");
    EXPECT_EQ(at(WaitFor::BoreOffSeen), "Alle 15 Steine sind ab. Taste: weiter");
    EXPECT_EQ(at(WaitFor::FarewellKey), "Taste: Programm beenden");
}

TEST_F(HelpLineTest, TheRollKeyTellsWhetherVDoublesNow) {
    EXPECT_EQ(at(WaitFor::RollKey), "Taste: würfeln, v: verdoppeln auf 2");
    g.cubeOwner = CubeOwner::Human;  // the human's cube
    g.cubeValue = 4;
    EXPECT_EQ(at(WaitFor::RollKey), "Taste: würfeln, v: verdoppeln auf 8");
    g.cubeOwner = CubeOwner::Computer;
    EXPECT_EQ(at(WaitFor::RollKey), "Taste: würfeln (kein v: Doppler bei Vemo)");
    // on the bar against a closed board the key brings no roll
    position({{1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {12, 14}});
    g.humanBar = 1;
    EXPECT_EQ(at(WaitFor::RollKey), "Bar, 1-6 besetzt: kein Wurf. Taste: Vemo zieht");
    g.cubeOwner = CubeOwner::Centred;
    g.cubeValue = 1;
    EXPECT_EQ(at(WaitFor::RollKey), "Bar, 1-6 besetzt: Taste, dann zieht Vemo. v: verdoppeln auf 2");
}

TEST_F(HelpLineTest, TheFromFieldNamesTheDiceLeftAndWhenToPass) {
    humanDice(5, 3);
    EXPECT_EQ(at(WaitFor::FromField), "von: 1-24 + Enter, zu ziehen 5 und 3");
    humanDice(3, 3, 2);  // the second of a normal roll: both dice hold the one left
    g.movesInTurn = 2;
    EXPECT_EQ(at(WaitFor::FromField), "von: 1-24 + Enter, zu ziehen 3");
    humanDice(4, 4, 2);
    EXPECT_EQ(at(WaitFor::FromField), "von: 1-24 + Enter, zu ziehen 3 x 4");
    g.humanBar = 1;
    g.board[1] = 1;
    humanDice(6, 2);
    EXPECT_EQ(at(WaitFor::FromField), "von: bar + Enter (erst einsetzen), zu ziehen 6 und 2");
    humanDice(6, 6);  // point 6 is Vemo's
    EXPECT_EQ(at(WaitFor::FromField), "Kein Zug möglich: bei von 0 + Enter");
}

TEST_F(HelpLineTest, TheToFieldListsTheTargetsTheGameAccepts) {
    humanDice(5, 3);
    g.fromEntry = "12";
    EXPECT_EQ(at(WaitFor::ToField), "nach: 17 oder 15 + Enter (12 = zurück)");
    g.fromEntry = "1";  // 1 + 5 is Vemo's point 6
    EXPECT_EQ(at(WaitFor::ToField), "nach: 4 + Enter (1 = zurück)");
    g.humanBar = 1;
    g.board[1] = 1;
    g.fromEntry = "bar";
    EXPECT_EQ(at(WaitFor::ToField), "nach: 5 oder 3 + Enter");
    position({{20, 2}, {23, 13}, {3, -15}});
    g.humanBar = 0;
    humanDice(5, 1);
    g.fromEntry = "20";
    EXPECT_EQ(at(WaitFor::ToField), "nach: 21 oder ab + Enter (20 = zurück)");
}

TEST_F(HelpLineTest, TheCubeWaitsSayWhatTheAnswerDoes) {
    EXPECT_EQ(at(WaitFor::CubeOffer), "Vemo verdoppelt auf 2: n + Enter gibt auf (1 Punkt für Vemo), sonst Enter");
    g.cubeValue = 4;
    EXPECT_EQ(at(WaitFor::CubeOffer), "Vemo verdoppelt auf 8: n + Enter gibt auf (4 Punkte für Vemo), sonst Enter");
    g.cubeValue = 2;  // Vemo took the human's double
    EXPECT_EQ(at(WaitFor::CubeAnswerSeen), "Vemo nimmt an, Doppler bei Vemo auf 2. Taste: weiter");
    g.computerDeclined = true;
    EXPECT_EQ(at(WaitFor::CubeAnswerSeen), "Vemo gibt auf. Taste: weiter");
}

// The retry question after a failed save names what to do first by the
// failure's real cause: room for a full disk or every name taken, the right
// to write for a folder that may not be written, nothing for anything else.
TEST_F(HelpLineTest, TheSaveRetryNamesWhatToDoByTheCause) {
    const std::string room = "j + Enter: nochmal (erst Platz schaffen), sonst Enter";
    const std::string right = "j + Enter: nochmal (erst Schreibrecht geben), sonst Enter";
    const std::string plain = "j + Enter: nochmal, sonst Enter";
    const std::pair<std::string, std::string> cases[] = {
        {std::strerror(ENOSPC), room},  {std::strerror(EDQUOT), room},
        {kNoFreeRecordName, room},      {std::strerror(EACCES), right},
        {std::strerror(EROFS), right},  {std::strerror(EIO), plain},
        {std::strerror(ENOENT), plain}, {"Speicher des Browsers voll oder gesperrt", plain},
    };
    for (const auto& [why, then] : cases) {
        help.recordNotSaved("VEMO.001", why, false);
        EXPECT_EQ(at(WaitFor::SaveRetryAnswer), (why + ". " + then).substr(0, HelpLine::kMaxChars)) << "cut to fit";
    }
    HelpLine english(console, *Texts::forLanguage("en"));
    english.recordNotSaved("VEMO.001", std::strerror(EACCES), false);
    english.waiting(g, WaitFor::SaveRetryAnswer);
    EXPECT_EQ(console.helpLine(),
              std::string(std::strerror(EACCES)) + ". y + Enter: try again (allow writing first), else Enter");
}

TEST_F(HelpLineTest, EveryReasonOfAWrongEntryHasItsOwnLineThatFits) {
    EXPECT_EQ(at(WaitFor::WrongEntrySeen), "Falsche Eingabe. Taste: weiter");
    // a blocked point, in the to field, in the from field, and as the bar's entry points
    at(WaitFor::ToField);
    help.wrongEntry(g, EntryFault::PointBlocked);
    EXPECT_EQ(at(WaitFor::WrongEntrySeen), "Falsch: der Punkt ist besetzt (2 Steine von Vemo). Taste: weiter");
    at(WaitFor::FromField);
    help.wrongEntry(g, EntryFault::PointBlocked);
    EXPECT_EQ(at(WaitFor::WrongEntrySeen), "Falsch: von dort ist jedes Ziel besetzt. Taste: weiter");
    g.humanBar = 1;
    at(WaitFor::FromField);
    help.wrongEntry(g, EntryFault::PointBlocked);
    EXPECT_EQ(at(WaitFor::WrongEntrySeen), "Falsch: beide Einstiegspunkte besetzt, 0 eingeben. Taste: weiter");
    g.humanBar = 0;

    using enum EntryFault;
    std::set<std::string> lines;
    int count = 0;
    for (WaitFor field : {WaitFor::FromField, WaitFor::ToField, WaitFor::TypedDie}) {
        for (EntryFault why :
             {NotAPoint, NoChecker, NothingOnBar, BarFirst, PointBlocked, WrongWay, NoDieFits, OnlyBearOff, NotInHome,
              CheckersOutside, CheckerBehind, MovePossible, NotADie, SameOpeningDie}) {
            at(field);
            help.wrongEntry(g, why);
            const std::string line = at(WaitFor::WrongEntrySeen);
            EXPECT_EQ(line.rfind("Falsch: ", 0), 0u) << line;
            EXPECT_LE(charCount(line), HelpLine::kMaxChars) << line;
            lines.insert(line);
            ++count;
        }
    }
    // every fault its own words; a field of its own only for what differs by field
    EXPECT_EQ(count, 42);
    EXPECT_EQ(lines.size(), 16u);
}

TEST_F(HelpLineTest, VemosTurnStaysOnTheLineUntilItsNextTurn) {
    vemoTurn(6, 5, {{13, 7, true}});
    EXPECT_EQ(at(WaitFor::ComputerMoveSeen), "Vemo 6-5: 13/7*. Taste: weiter");
    help.moved(false, 13, 8, false);
    EXPECT_EQ(at(WaitFor::ComputerMoveSeen), "Vemo 6-5: 13/7* 13/8. Taste: weiter");
    EXPECT_EQ(at(WaitFor::RollKey), "Vemo 6-5: 13/7* 13/8. Taste: würfeln, v: verdoppeln auf 2");
    help.rolled(true, 4, 2);
    humanDice(4, 2);
    EXPECT_EQ(at(WaitFor::FromField), "Vemo 6-5: 13/7* 13/8. von: 1-24 + Enter, zu ziehen 4 und 2");
    help.moved(true, 1, 5, false);
    g.fromEntry = "12";
    EXPECT_EQ(at(WaitFor::ToField), "Vemo 6-5: 13/7* 13/8. nach: 16 oder 14 + Enter (12 = zurück)");
    // the next turn of Vemo starts afresh
    vemoTurn(2, 1, {{25, 23, false}});
    EXPECT_EQ(at(WaitFor::ComputerMoveSeen), "Vemo 2-1: bar/23. Taste: weiter");
    // a new game forgets the last one
    help.gameStarted(g);
    EXPECT_EQ(at(WaitFor::RollKey), "Taste: würfeln, v: verdoppeln auf 2");
}

TEST_F(HelpLineTest, VemoWithoutAMoveAndOnTheBarAgainstAClosedBoard) {
    vemoTurn(6, 6, {});
    help.computerChose(g, nullptr, std::nullopt);
    EXPECT_EQ(at(WaitFor::ComputerMoveSeen), "Vemo 6-6: kein Zug möglich. Taste: weiter");
    vemoTurn(6, 6, {{24, 18, false}});
    help.computerChose(g, nullptr, std::nullopt);
    EXPECT_EQ(at(WaitFor::RollKey), "Vemo 6-6: 24/18, dann kein Zug mehr. Taste: würfeln, v: verdoppeln auf 2");
    help.closedOut(false);
    EXPECT_EQ(at(WaitFor::RollKey), "Vemo kommt nicht herein (19-24 besetzt). Taste: würfeln, v: verdoppeln auf 2");
}

TEST_F(HelpLineTest, AHumanClosedOutIsToldThroughVemosTurn) {
    help.closedOut(true);
    vemoTurn(3, 1, {{8, 5, false}});
    EXPECT_EQ(at(WaitFor::ComputerMoveSeen),
              "Spieler kommt nicht herein (1-6 besetzt). Vemo 3-1: 8/5. Taste: weiter");
    help.moved(false, 6, 5, false);
    EXPECT_EQ(at(WaitFor::RollKey), "Vemo 3-1: 8/5 6/5. Taste: würfeln, v: verdoppeln auf 2");
}

TEST_F(HelpLineTest, TheResultSaysWhoWonHowManyPoints) {
    // Vemo bore off all 15 while a human checker is still in Vemo's home board
    // (at the result's waits the cube value is the points won)
    position({{3, 1}, {20, 14}});
    g.computerOff = 15;
    g.cubeValue = 6;
    EXPECT_EQ(at(WaitFor::ComputerWinSeen), "Vemo gewinnt Backgammon: 6 Punkte. Taste: weiter");
    position({{10, -1}});
    g.humanOff = 15;
    g.computerOff = 14;
    g.cubeValue = 1;
    EXPECT_EQ(at(WaitFor::HumanWinSeen), "Spieler gewinnt einfach: 1 Punkt. Taste: weiter");
    g.computerOff = 0;
    g.board[10] = -15;
    g.cubeValue = 2;
    EXPECT_EQ(at(WaitFor::HumanWinSeen), "Spieler gewinnt Gammon: 2 Punkte. Taste: weiter");
    g.humanOff = 0;
    g.computerDeclined = true;  // Vemo refused the human's double at 2
    g.cubeValue = 2;
    EXPECT_EQ(at(WaitFor::HumanWinSeen), "Spieler gewinnt, Vemo gab auf: 2 Punkte. Taste: weiter");
    g.computerDeclined = false;
    g.humanDeclined = true;
    EXPECT_EQ(at(WaitFor::ComputerWinSeen), "Vemo gewinnt, Spieler gab auf: 2 Punkte. Taste: weiter");

    // the prompts after it keep the result
    help.won(false, 2);
    EXPECT_EQ(at(WaitFor::SaveAnswer), "Vemo gewinnt 2 Punkte. j + Enter: Spiel speichern (VEMO.nnn), sonst Enter");
    EXPECT_EQ(at(WaitFor::PlayerName), "Vemo gewinnt 2 Punkte. Dateiname (bis 9 Zeichen) + Enter, leer: Spieler");
    EXPECT_EQ(at(WaitFor::NewGameAnswer), "Vemo gewinnt 2 Punkte. j + Enter: neues Spiel, sonst Enter: Ende");
    help.gameStarted(g);  // abandoned with "end": no result
    EXPECT_EQ(at(WaitFor::SaveAnswer), "Spiel abgebrochen. j + Enter: Spiel speichern (VEMO.nnn), sonst Enter");
}

TEST_F(HelpLineTest, EveryLineFitsAndVemosLongestTurnStaysBesideTheFields) {
    // the longest turns: four different moves, with hits and bar entries
    vemoTurn(6, 6, {{25, 19, true}, {25, 19, false}, {24, 18, true}, {13, 7, true}});
    vemoTurn(5, 5, {{25, 20, true}, {24, 19, true}, {23, 18, true}, {22, 17, true}});
    humanDice(5, 4);
    g.fromEntry = "12";
    for (WaitFor w : {WaitFor::RollKey, WaitFor::FromField, WaitFor::ToField, WaitFor::ComputerMoveSeen}) {
        const std::string line = at(w);
        EXPECT_LE(charCount(line), HelpLine::kMaxChars) << line;
        EXPECT_EQ(line.rfind("Vemo 5-5: bar/20* 24/19* 23/18* 22/17*. ", 0), 0u) << line;
    }
    g.cubeOwner = CubeOwner::Computer;
    g.humanBar = 1;
    for (int p = 1; p <= 6; ++p) g.board[p] = -2;
    g.fromEntry = "bar";
    for (WaitFor w : {WaitFor::RollKey, WaitFor::FromField, WaitFor::ToField})
        EXPECT_LE(charCount(at(w)), HelpLine::kMaxChars) << at(w);
    // a cube beyond any real game still gives a line of the width
    g.cubeValue = std::int64_t{1} << 61;
    g.humanDeclined = true;
    help.won(false, g.cubeValue);
    for (WaitFor w : {WaitFor::CubeOffer, WaitFor::ComputerWinSeen, WaitFor::SaveAnswer, WaitFor::PlayerName})
        EXPECT_LE(charCount(at(w)), HelpLine::kMaxChars) << at(w);
}

// The waits that read a typed line need Enter; the line says so, in each
// language, whatever the position; the waits for one key never ask for it.
TEST(HelpLineEnter, EveryLineReadingWaitMentionsEnterAndNoKeyWaitDoes) {
    const WaitFor lineWaits[] = {WaitFor::FromField,       WaitFor::ToField,      WaitFor::TypedDie,
                                 WaitFor::CubeOffer,       WaitFor::SaveAnswer,   WaitFor::PlayerName,
                                 WaitFor::SaveRetryAnswer, WaitFor::NewGameAnswer};
    const WaitFor keyWaits[] = {WaitFor::TitleKey,       WaitFor::NewGameKey,       WaitFor::OpeningRollSeen,
                                WaitFor::RollKey,        WaitFor::ComputerMoveSeen, WaitFor::CubeAnswerSeen,
                                WaitFor::WrongEntrySeen, WaitFor::BoreOffSeen,      WaitFor::ComputerWinSeen,
                                WaitFor::HumanWinSeen,   WaitFor::FarewellKey};
    for (const Texts* texts : {&Texts::german(), Texts::forLanguage("en")}) {
        // the start, on the bar against a closed board, bearing off, typed dice at each step
        for (int setUp = 0; setUp < 4; ++setUp) {
            MemoryConsole console;
            HelpLine help(console, *texts);
            GameState g;
            setUpNewGame(g);
            help.gameStarted(g);
            g.humanDie1 = 5;
            g.humanDie2 = 3;
            g.fromEntry = "12";
            if (setUp == 1) {
                g.humanBar = 1;
                for (int p = 1; p <= 6; ++p) g.board[p] = -2;
                g.fromEntry = "bar";
            }
            if (setUp == 2) {
                g.board.fill(0);
                g.board[20] = 15;
                g.fromEntry = "20";
            }
            if (setUp == 3) g.humanDie1 = g.humanDie2 = 0;  // the opening roll typed in
            vemoTurnForTheLine(help);
            for (WaitFor w : lineWaits) {
                help.waiting(g, w);
                EXPECT_NE(console.helpLine().find("Enter"), std::string::npos)
                    << texts->code() << ": " << console.helpLine();
                // every button of the key bar there ends the line, or one is Enter
                const std::vector<KeyButton>& bar = console.keyBar();
                const bool hasEnter = std::find(bar.begin(), bar.end(), KeyButton{"Enter", "\r"}) != bar.end();
                for (const KeyButton& k : bar)
                    EXPECT_TRUE(hasEnter || (k.key.size() > 1 && k.key.back() == '\r'))
                        << console.helpLine() << ": " << k.label;
            }
            for (WaitFor w : keyWaits) {
                help.waiting(g, w);
                EXPECT_EQ(console.helpLine().find("Enter"), std::string::npos)
                    << texts->code() << ": " << console.helpLine();
            }
        }
    }
}

// The key bar: a button for each key the wait takes, in the session's language.
TEST_F(HelpLineTest, TheKeyBarHasTheKeysTheWaitTakes) {
    auto labels = [this](WaitFor what) {
        help.waiting(g, what);
        std::string out;
        for (const KeyButton& k : console.keyBar()) out += (out.empty() ? "" : " ") + k.label;
        return out;
    };
    EXPECT_EQ(labels(WaitFor::TitleKey), "weiter m");
    EXPECT_EQ(console.keyBar()[0].key, " ");
    EXPECT_EQ(labels(WaitFor::ComputerMoveSeen), "weiter");
    EXPECT_EQ(labels(WaitFor::RollKey), "weiter v");
    g.cubeOwner = CubeOwner::Computer;  // Vemo's cube: no double
    EXPECT_EQ(labels(WaitFor::RollKey), "weiter");
    humanDice(5, 3);
    // "end" comes last and asks before it gives the game up
    EXPECT_EQ(labels(WaitFor::FromField), "\u232b Enter end");
    EXPECT_EQ(console.keyBar().back(), (KeyButton{"end", "end\r", "Spiel aufgeben? j/n"}));
    g.humanBar = 1;
    EXPECT_EQ(labels(WaitFor::FromField), "bar \u232b Enter end");
    EXPECT_EQ(console.keyBar()[0].key, "bar\r");   // one tap enters it
    for (int p = 1; p <= 6; ++p) g.board[p] = -2;  // closed: only a pass
    EXPECT_EQ(labels(WaitFor::FromField), "bar 0 \u232b Enter end");
    position({{20, 2}, {23, 13}, {3, -15}});
    humanDice(5, 1);
    g.fromEntry = "20";
    EXPECT_EQ(labels(WaitFor::ToField), "ab \u232b Enter");
    EXPECT_EQ(console.keyBar()[0].key, "ab\r");  // bearing off is one tap
    g.fromEntry = "23";                          // 20 stands behind it, and no die bears it off exactly
    EXPECT_EQ(labels(WaitFor::ToField), "\u232b Enter");
    g.humanDie1 = g.humanDie2 = 0;
    g.die2 = 0;
    EXPECT_EQ(labels(WaitFor::TypedDie), "1 2 3 4 5 6");
    EXPECT_EQ(console.keyBar()[2].key, "3\r");
    EXPECT_EQ(labels(WaitFor::PlayerName), "\u232b Enter");
    // at every j/n question a tap on j or n answers at once
    for (WaitFor w : {WaitFor::CubeOffer, WaitFor::SaveAnswer, WaitFor::SaveRetryAnswer, WaitFor::NewGameAnswer}) {
        help.waiting(g, w);
        EXPECT_EQ(console.keyBar(), (std::vector<KeyButton>{{"j", "j\r"}, {"n", "n\r"}}));
    }

    MemoryConsole english;
    HelpLine en(english, *Texts::forLanguage("en"));
    en.waiting(g, WaitFor::SaveAnswer);
    EXPECT_EQ(english.keyBar(), (std::vector<KeyButton>{{"y", "y\r"}, {"n", "n\r"}}));
    en.waiting(g, WaitFor::WrongEntrySeen);
    EXPECT_EQ(english.keyBar(), (std::vector<KeyButton>{{"go on", " "}}));
}

// With the take-back, "↶" takes the turn's moves back once a partial move
// was made, and at "nach:" always (it gives the chosen checker back too); a
// tap on the board says where it says "tippen", and a tap that enters nothing
// names the points to tap.
TEST(HelpLineAids, TakeBackButtonsTappingWordsAndTapsThatEnterNothing) {
    for (const Texts* texts : {&Texts::german(), Texts::forLanguage("en")}) {
        MemoryConsole console;
        HelpLine help(console, *texts, HelpLine::Aids{true, true});
        GameState g;
        setUpNewGame(g);
        help.gameStarted(g);
        g.humanDie1 = 3;
        g.humanDie2 = 1;
        g.movesInTurn = 2;
        g.moveNumber = 1;
        const KeyButton back{(*texts)[Text::HelpKeyTakeBack], "<\r"};
        auto hasBack = [&] {
            const auto& bar = console.keyBar();
            return std::find(bar.begin(), bar.end(), back) != bar.end();
        };
        help.waiting(g, WaitFor::FromField);
        EXPECT_FALSE(hasBack()) << "nothing to take back yet";
        EXPECT_EQ(console.helpLine(),
                  texts->filled(Text::HelpFromPointTap,
                                {{"dice", texts->filled(Text::HelpTwoDice, {{"d1", "3"}, {"d2", "1"}})}}));
        help.clickIgnored(g, WaitFor::FromField);
        EXPECT_EQ(console.helpLine(), texts->filled(Text::HelpTapFromPoints, {{"points", "1, 12, 17, 19"}}));
        g.fromEntry = "17";
        help.waiting(g, WaitFor::ToField);
        EXPECT_TRUE(hasBack());
        EXPECT_EQ(toFieldTargets(g), (std::vector<std::string>{"20", "18"}));
        EXPECT_NE(console.helpLine().find("20"), std::string::npos) << console.helpLine();
        help.clickIgnored(g, WaitFor::ToField);
        EXPECT_EQ(console.helpLine().rfind((*texts)[Text::HelpTapNothing] + " ", 0), 0u) << console.helpLine();
        EXPECT_NE(console.helpLine().find("20"), std::string::npos) << console.helpLine();
        g.moveNumber = 2;
        help.waiting(g, WaitFor::FromField);
        EXPECT_TRUE(hasBack());
        help.movesTakenBack(g);
        g.moveNumber = 1;
        help.waiting(g, WaitFor::FromField);
        EXPECT_NE(console.helpLine().find((*texts)[Text::HelpTakenBack]), std::string::npos) << console.helpLine();
    }
}

TEST_F(HelpLineTest, TheConsoleGetsEachNewLineOnce) {
    at(WaitFor::ComputerMoveSeen);
    at(WaitFor::ComputerMoveSeen);
    at(WaitFor::RollKey);
    EXPECT_EQ(console.helpLines(),
              (std::vector<std::string>{"Taste: weiter", "Taste: würfeln, v: verdoppeln auf 2"}));
    EXPECT_EQ(help.text(), "Taste: würfeln, v: verdoppeln auf 2");
}

}  // namespace
}  // namespace vemo
