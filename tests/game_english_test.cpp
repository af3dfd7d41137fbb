// SPDX-License-Identifier: GPL-3.0-or-later
// The game in English: the title and new-game screens cell by cell, whole
// games that play and record exactly as the German ones with the same seed and
// keys, and the English keys beside the German ones.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

#include "game/display.h"
#include "game/texts.h"
#include "game_harness.h"
#include "screen_player.h"
#include "session/help_line.h"

namespace vemo {
namespace {

using testing::computerAboutToWin;
using testing::computerWellAhead;
using testing::Harness;
using testing::humanAboutToWin;
using testing::ScreenPlayer;

const Texts& english() {
    const Texts* en = Texts::forLanguage("en");
    if (en == nullptr) throw std::logic_error("no English catalogue");
    return *en;
}

std::unique_ptr<Harness> englishGame(std::uint64_t seed = 1) { return std::make_unique<Harness>(seed, english()); }

// The same script up to the same wait, in German and in English.
struct BothLanguages {
    Harness de;
    std::unique_ptr<Harness> en = englishGame();

    explicit BothLanguages(std::initializer_list<const char*> keys) {
        for (Harness* h : {&de, en.get()}) {
            h->keys(keys);
            h->flow.run();
        }
    }
};

// The English screen reads `rows` where they are given and as the German
// screen elsewhere; every cell has the German cell's colours (an English text
// takes the German text's cells, blanks included), and the cursor stands where
// the German one does.
void expectAsGermanBut(const BothLanguages& both, const std::map<int, const char*>& rows) {
    const Harness &de = both.de, &en = *both.en;
    for (int r = 1; r <= 25; ++r) {
        auto given = rows.find(r);
        EXPECT_EQ(en.row(r), given != rows.end() ? given->second : de.row(r)) << "row " << r;
        for (int c = 1; c <= 40; ++c) {
            EXPECT_EQ(en.fg(r, c), de.fg(r, c)) << "row " << r << " col " << c;
            EXPECT_EQ(en.screen().cell(r, c).bg, 1) << "row " << r << " col " << c;
        }
    }
    EXPECT_EQ(std::make_pair(en.screen().row(), en.screen().col()),
              std::make_pair(de.screen().row(), de.screen().col()));
}

TEST(EnglishScreens, TheTitleScreenCellByCell) {
    const BothLanguages both({});  // ends on the title screen itself
    expectAsGermanBut(
        both, {
                  {2, "                V E M O                 "},  {4, "                   A                    "},
                  {5, "           Backgammon program           "},  {6, "                  by                    "},
                  {7, "               Ada Wegner               "},  {8, "                  and                   "},
                  {9, "              Jonas Brandt              "},  {10, "            1984/1995 V1.59             "},
                  {12, "             Instructions:              "}, {14, " Move:      at from/to: type 1...24     "},
                  {15, " Pass:      at from   : type 0          "}, {16, " Bar entry: at from   : type bar        "},
                  {17, " Bear off:  at to     : type off        "}, {18, " Offer a double:        type d          "},
                  {19, " Accept a double:       type y          "}, {20, " Refuse a double:       type n          "},
                  {21, " Quit game: at from   : type end        "}, {22, " Dice by hand:         continue with m  "},
                  {24, " Otherwise:      continue with any key  "},
              });
    EXPECT_EQ(both.de.fg(14, 2), 14);  // the colours are the title's, not one for all
    EXPECT_EQ(both.de.fg(15, 2), 10);
}

// The rows with words by the table; the point labels and the checkers are the
// German screen's, cell for cell.
TEST(EnglishScreens, TheNewGameScreenCellByCell) {
    const BothLanguages both({"x"});  // ends in the new game's wait
    expectAsGermanBut(both, {
                                {1, "                    Vemo    167 D:    0 "},
                                {2, "                     Cube :   1 Off Pts "},
                                {3, "                                 0    0 "},
                                {23, "                     Cube :   1 Off Pts "},
                                {24, "                    Player  167  0    0 "},
                            });
    EXPECT_EQ(both.en->row(4), "12 11 10  9  8  7 BAR  6  5  4  3  2  1 ");
    EXPECT_EQ(both.en->row(5), " O           O         O              O ");
    EXPECT_EQ(both.de.fg(2, 31), 14);
}

// --- whole games, German and English --------------------------------------------------

// What a game looks like at one of the player's answers, apart from the words:
// the cursor, the board rows, the colour of every cell that holds a character
// in both languages, the position and the dice.
struct Moment {
    int row, col;
    std::vector<std::string> boardRows;
    std::vector<int> colours;  // -1 where a cell is blank
    Board board;
    int dice[4];

    static Moment of(const Harness& h) {
        Moment m{h.screen().row(),
                 h.screen().col(),
                 {},
                 {},
                 h.g.board,
                 {h.g.die1, h.g.die2, h.g.humanDie1, h.g.humanDie2}};
        for (int r = 4; r <= 22; ++r) m.boardRows.push_back(h.row(r));
        for (int r = 1; r <= 25; ++r)
            for (int c = 1; c <= 40; ++c) m.colours.push_back(h.screen().cell(r, c).ch == U' ' ? -1 : h.fg(r, c));
        return m;
    }
};

// The German texts the English screen must never show (those that differ).
std::vector<std::string> germanOnlyTexts() {
    std::vector<std::string> words;
    for (const TextInfo& info : textTable()) {
        std::string german(info.german);
        german.erase(german.find_last_not_of(' ') + 1);
        if (info.fit != Fit::Key && german.size() >= 4 && english()[info.id].rfind(german, 0) != 0)
            words.push_back(german);
    }
    return words;
}

// Games with the help line.
struct PlayedGames {
    std::unique_ptr<Harness> h;
    std::vector<Moment> moments;
    int moves = 0;
};

PlayedGames playGames(std::uint64_t seed, const Texts& texts, int games) {
    PlayedGames s{std::make_unique<Harness>(SessionOptions{.seed = seed, .texts = &texts, .helpLine = true}), {}, 0};
    Harness& h = *s.h;
    ScreenPlayer player(h, games);
    const std::vector<std::string> foreign =
        &texts == &Texts::german() ? std::vector<std::string>{} : germanOnlyTexts();
    h.console.responder = [&] {
        s.moments.push_back(Moment::of(h));
        for (int r = 1; r <= 25; ++r)
            for (const std::string& word : foreign)
                EXPECT_EQ(h.row(r).find(word), std::string::npos)
                    << "\"" << word << "\" in row " << r << ": " << h.row(r);
        return player.answer();
    };
    h.keys({"x"});
    EXPECT_EQ(h.flow.run(), GameFlow::Ending::Exit);
    EXPECT_EQ(player.stuck, 0);
    s.moves = player.moves;
    return s;
}

TEST(EnglishGames, PlayAndRecordExactlyAsTheGermanGamesWithTheSameSeedAndKeys) {
    for (std::uint64_t seed : {11u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayedGames de = playGames(seed, Texts::german(), 2);
        PlayedGames en = playGames(seed, english(), 2);
        EXPECT_GT(en.moves, 30);
        EXPECT_EQ(en.moves, de.moves);
        EXPECT_EQ(en.h->files.files, de.h->files.files);  // the records, byte for byte
        EXPECT_EQ(en.h->files.files.size(), 2u);
        EXPECT_EQ(en.h->sound.played, de.h->sound.played);
        EXPECT_EQ(en.h->g.computerScore, de.h->g.computerScore);
        EXPECT_EQ(en.h->g.humanScore, de.h->g.humanScore);
        // The help line below the screen is English too, and keeps to its width.
        EXPECT_GT(en.h->console.helpLines().size(), 100u);
        for (const std::string& line : en.h->console.helpLines()) {
            EXPECT_LE(testing::longestRow(line), HelpLine::kMaxChars) << line;
            for (const char* german : {"Taste", "weiter", "Würfel", "würfeln", "Zug", "besetzt", "gewinnt", "verdopp",
                                       "eingeben", "Eröffnung", "Punkt", "Spiel "})
                EXPECT_EQ(line.find(german), std::string::npos) << line;
        }
        ASSERT_EQ(en.moments.size(), de.moments.size());
        for (std::size_t i = 0; i < en.moments.size(); ++i) {
            const Moment &e = en.moments[i], &d = de.moments[i];
            ASSERT_EQ(std::make_pair(e.row, e.col), std::make_pair(d.row, d.col)) << "answer " << i;
            ASSERT_EQ(e.boardRows, d.boardRows) << "answer " << i;
            ASSERT_EQ(e.board, d.board) << "answer " << i;
            ASSERT_TRUE(std::equal(std::begin(e.dice), std::end(e.dice), std::begin(d.dice))) << "answer " << i;
            for (std::size_t c = 0; c < e.colours.size(); ++c) {
                if (e.colours[c] >= 0 && d.colours[c] >= 0) {
                    ASSERT_EQ(e.colours[c], d.colours[c])
                        << "answer " << i << " row " << c / 40 + 1 << " col " << c % 40 + 1;
                }
            }
        }
    }
}

// --- the prompts stand where the German ones stand -------------------------------------

// An abandoned game on an ordinary position with the human to move.
void humanToMove(Harness& h) {
    h.position({{1, 2}, {12, 13}, {6, -15}});
    h.g.humanDie1 = 3;
    h.g.humanDie2 = 1;
}

// Each script runs in German and in English up to a prompt (or a wait); the
// English words must stand in the German cells, in the German colour, with the
// cursor where the German game has it.
TEST(EnglishPrompts, StandInTheGermanCellsWithTheGermanCursor) {
    struct Place {
        int row, from, to;
        const char* english;
    };
    struct Case {
        const char* what;
        FlowState start;
        std::function<void(Harness&, const Texts&)> script;
        std::vector<Place> places;
    };
    auto yes = [](const Texts& t) { return t[Text::KeyYes].c_str(); };
    const Case cases[] = {
        {"the to field",
         FlowState::HumanTurnSetUp,
         [](Harness& h, const Texts&) { h.lines({"12"}); },
         {{23, 12, 20, "from: 12 "}, {24, 12, 17, "to  : "}}},
        {"a wrong entry",
         FlowState::HumanTurnSetUp,
         [](Harness& h, const Texts&) { h.lines({"5"}); },
         {{3, 1, 17, "Invalid entry !  "}}},
        {"the save question",
         FlowState::HumanTurnSetUp,
         [](Harness& h, const Texts&) { h.lines({"end"}); },
         {{23, 1, 18, "Save game   y/n ? "}}},
        {"the name",
         FlowState::HumanTurnSetUp,
         [&](Harness& h, const Texts& t) {
             h.lines({"end", yes(t)});
         },
         {{23, 1, 10, "   Name ? "}}},
        {"the new-game question",
         FlowState::HumanTurnSetUp,
         [](Harness& h, const Texts&) {
             h.lines({"end", "n"});
         },
         {{24, 1, 18, "New game    y/n ? "}}},
        {"the farewell",
         FlowState::HumanTurnSetUp,
         [](Harness& h, const Texts&) {
             h.lines({"end", "n", "n"});
         },
         {{12, 11, 30, " See you next time  "}, {14, 13, 28, "Byeeeeee ......."}}},
        {"the typed opening dice",
         FlowState::StartUp,
         [](Harness& h, const Texts& t) {
             h.keys({t[Text::KeyTypedDice].c_str(), " "}).lines({"6", "6"}).keys({" "});
         },
         {{3, 1, 18, "Die for Player:  6"}, {2, 1, 17, "Die for Vemo:    "}}},
        {"a typed turn die",
         FlowState::HumanTurnStart,
         [](Harness& h, const Texts&) {
             h.g.manualDice = true;
             h.keys({"x"});
         },
         {{2, 1, 10, "   Die 1: "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness de;
        auto en = englishGame();
        for (Harness* h : {&de, en.get()}) {
            if (c.start != FlowState::StartUp) humanToMove(*h);
            c.script(*h, h->io.texts);
            h->flow.runFrom(c.start);
        }
        EXPECT_EQ(std::make_pair(en->screen().row(), en->screen().col()),
                  std::make_pair(de.screen().row(), de.screen().col()));
        for (const Place& p : c.places) {
            EXPECT_EQ(en->text(p.row, p.from, p.to), p.english);
            EXPECT_EQ(en->fg(p.row, p.from + 3), de.fg(p.row, p.from + 3)) << "row " << p.row;
        }
    }
}

// --- the help line below the screen --------------------------------------------------

// A harness whose flow tells the help line in English.
struct EnglishHelp {
    std::unique_ptr<Harness> h =
        std::make_unique<Harness>(SessionOptions{.seed = 1, .texts = &english(), .helpLine = true});
    const std::vector<std::string>& lines() const { return h->console.helpLines(); }
};

TEST(EnglishHelpLine, TheFirstWaitsOfARunInEnglish) {
    EnglishHelp e;
    e.h->keys({"m", " "}).lines({"2", "5"});                   // typed dice: Vemo's 5 beats the human's 2
    e.h->keys({" ", " ", " "});                                // the opening dice; Vemo's two partial moves
    EXPECT_EQ(e.h->flow.run(), GameFlow::Ending::InputEnded);  // at the human's roll
    ASSERT_EQ(e.lines().size(), 7u);
    EXPECT_EQ(e.lines()[0], "m: type the dice yourself, any other key: roll the dice");
    EXPECT_EQ(e.lines()[1], "New game. Key: opening roll");
    EXPECT_EQ(e.lines()[2], "Opening by hand: a die 1-6 + Enter, both different");
    EXPECT_EQ(e.lines()[3], "Opening: Player 2, Vemo 5, Vemo starts. Key: go on");
    EXPECT_EQ(e.lines()[6].rfind("Vemo 5-2: ", 0), 0u) << e.lines()[6];
    EXPECT_NE(e.lines()[6].find(". Key: roll, d: double to 2"), std::string::npos) << e.lines()[6];
}

TEST(EnglishHelpLine, TheToFieldNamesOffAndAWrongEntrySaysWhyInEnglish) {
    EnglishHelp e;
    humanAboutToWin(*e.h, {{6, -5}, {5, -5}, {4, -5}});
    e.h->keys({" "}).lines({"24", "5"});
    e.h->flow.runFrom(FlowState::HumanTurnStart);  // ends in the wait of the wrong entry
    const auto& lines = e.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "to: off + Enter (24 = take back)");
    EXPECT_EQ(lines.back(), "Wrong: from 24 only off. Key: go on");
}

TEST(EnglishHelpLine, AWinAndTheQuestionsAfterIt) {
    EnglishHelp e;
    humanAboutToWin(*e.h, {{6, -5}, {5, -5}, {4, -5}});
    e.h->keys({" "}).lines({"24", "off"}).keys({" ", " ", " ", " "}).lines({"y"});
    e.h->flow.runFrom(FlowState::HumanTurnStart);  // ends at the name
    const auto& lines = e.lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "Player wins Gammon: 2 points. Key: go on");
    EXPECT_EQ(lines[lines.size() - 2], "Player wins 2 points. y + Enter: save the game (VEMO.nnn), else Enter");
    EXPECT_EQ(lines.back(), "Player wins 2 points. File name (up to 9 characters) + Enter, empty: Spieler");
}

// --- English keys, and the German ones too --------------------------------------------

TEST(EnglishKeys, YesIsYOrJAtTheSaveAndNewGameQuestions) {
    struct Case {
        const char* save;
        bool saved;
        const char* again;
        bool newGame;
    };
    const Case cases[] = {
        {"y", true, "y", true},   {"j", true, "j", true},  {"yes", true, "n", false},
        {"n", false, "Y", false}, {"Y", false, "", false}, {"", false, "J", false},
    };
    for (const Case& c : cases) {
        auto h = englishGame();
        humanToMove(*h);
        h->lines({"end", c.save});
        if (c.saved) h->lines({"Bob"});
        h->lines({c.again});
        if (!c.newGame) h->keys({" "});  // the farewell
        const GameFlow::Ending ending = h->flow.runFrom(FlowState::HumanTurnSetUp);
        EXPECT_EQ(h->files.files.count("VEMO.001"), c.saved ? 1u : 0u) << c.save;
        if (c.saved) {
            EXPECT_EQ(h->files.files["VEMO.001"], "  Vemo     Bob\r\n\r\n\r\n       Ende\r\n");
        }
        if (c.newGame) {
            EXPECT_EQ(ending, GameFlow::Ending::InputEnded) << c.again;  // in the new game's first wait
            EXPECT_EQ(h->text(24, 21, 27), "Player ");
        } else {
            EXPECT_EQ(ending, GameFlow::Ending::Exit) << c.again;
        }
    }
}

TEST(EnglishKeys, OffAndAbBothBearOffAndTheRecordSaysAb) {
    for (const char* word : {"off", "ab", "offside"}) {
        auto h = englishGame();
        humanAboutToWin(*h, {{6, -5}, {5, -5}, {4, -5}});
        h->keys({" "}).lines({"24", word}).keys({" ", " ", " ", " "}).lines({"y", "", "n"}).keys({" "});
        EXPECT_EQ(h->flow.runFrom(FlowState::HumanTurnStart), GameFlow::Ending::Exit) << word;
        EXPECT_EQ(h->g.humanOff, 15) << word;
        EXPECT_EQ(h->files.files["VEMO.001"], "  Vemo     Spieler\r\n\r\n           24 - ab\r\n\r\n        0 - 2\r\n")
            << word;
    }
    auto h = englishGame();  // "of" is neither
    humanAboutToWin(*h, {{6, -5}, {5, -5}, {4, -5}});
    h->keys({" "}).lines({"24", "of"});
    h->flow.runFrom(FlowState::HumanTurnStart);  // ends in the wait of the wrong entry
    EXPECT_EQ(h->text(3, 1, 17), "Invalid entry !  ");
    EXPECT_EQ(h->fg(3, 1), 14);
    EXPECT_EQ(h->g.humanOff, 14);
}

TEST(EnglishKeys, TheResultWordsAndCubeFieldsOfAWin) {
    auto h = englishGame();
    humanAboutToWin(*h, {{6, -5}, {5, -5}, {4, -5}});
    h->g.board[20] = -1;  // a computer checker in the human's home: backgammon
    h->g.board[4] = -4;
    computePipCounts(h->g);
    h->keys({" "}).lines({"24", "off"}).keys({" ", " ", " ", " "});
    h->flow.runFrom(FlowState::HumanTurnStart);  // ends at the save prompt
    EXPECT_EQ(h->text(24, 2, 12), " Backgammon");
    EXPECT_EQ(h->text(23, 22, 39), "Cube :   3 Off Pts");
    EXPECT_EQ(h->text(24, 33, 39), "15    3");
}

TEST(EnglishKeys, DOrVOffersADoubleAndTheComputerAnswersY) {
    for (const char* key : {"d", "v"}) {
        auto h = englishGame();
        computerWellAhead(*h);
        h->keys({key});
        h->flow.runFrom(FlowState::HumanTurnStart);  // ends in the wait after the answer
        EXPECT_EQ(h->text(24, 3, 12), "Double ? y") << key;
        EXPECT_EQ(h->fg(24, 12), 14);
        EXPECT_EQ(h->g.cubeValue, 2) << key;
        EXPECT_EQ(h->g.gameRecord[3], "Annahme   Dopp   2");
    }
    auto h = englishGame();  // any other key rolls
    computerWellAhead(*h);
    h->g.manualDice = true;
    h->keys({"x"});
    h->flow.runFrom(FlowState::HumanTurnStart);  // ends at the typed first die
    EXPECT_EQ(h->g.cubeValue, 1);
    EXPECT_EQ(h->text(2, 1, 9), "   Die 1:");
    EXPECT_EQ(h->screen().col(), 11);
}

TEST(EnglishKeys, NRefusesTheComputersDoubleAnythingElseTakes) {
    struct Case {
        const char* reply;
        bool refused;
    };
    for (const Case& c : {Case{"n", true}, Case{"no", true}, Case{"y", false}, Case{"j", false}, Case{"", false}}) {
        auto h = englishGame();
        computerAboutToWin(*h);
        h->lines({c.reply});
        h->flow.runFrom(FlowState::ComputerTurnStart);
        EXPECT_EQ(h->g.cubeValue == 1 || h->g.humanDeclined, c.refused) << c.reply;
        EXPECT_EQ(h->g.cubeOwner == CubeOwner::Human, !c.refused) << c.reply;
    }
    auto h = englishGame();
    computerAboutToWin(*h);
    h->flow.runFrom(FlowState::ComputerTurnStart);  // ends at the answer
    EXPECT_EQ(h->text(3, 22, 29), "Double ?");
    EXPECT_EQ(h->screen().col(), 31);
}

TEST(EnglishKeys, TheComputersMoveShowsFromToBarAndOff) {
    struct Case {
        std::initializer_list<std::pair<int, int>> position;
        int computerBar, computerOff;
        const char *from, *to, *record;  // the to line and the record line as far as given
    };
    const Case cases[] = {
        {{{1, -1}, {10, 5}, {12, 5}, {15, 5}}, 0, 14, "from: 1  ", "to  : off", "  1 - ab"},  // the last checker off
        {{{6, -14}, {12, 5}, {13, 5}, {14, 5}}, 1, 0, "from: bar", "to  : ", "bar"},          // a forced entry
    };
    for (const Case& c : cases) {
        auto h = englishGame();
        h->position(c.position);
        h->g.computerBar = c.computerBar;
        h->g.computerOff = c.computerOff;
        computePipCounts(h->g);
        h->flow.runFrom(FlowState::ComputerTurnStart);  // ends in the wait after the move
        EXPECT_EQ(h->text(2, 12, 20), c.from);
        EXPECT_EQ(h->text(3, 12, 11 + static_cast<int>(std::string(c.to).size())), c.to);
        EXPECT_EQ(h->g.gameRecord[3].substr(0, std::string(c.record).size()), c.record);
    }
}

}  // namespace
}  // namespace vemo
