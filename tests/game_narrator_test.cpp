// SPDX-License-Identifier: GPL-3.0-or-later
// The game told in words for a screen reader: the sentence of each kind of
// event, the position read out, and a real game in which every wait is
// announced once, with what happened since the last wait and the help line's
// words for the wait itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/title.h"
#include "game_harness.h"
#include "platform/journal_store.h"
#include "session/help_line.h"
#include "session/journal_start.h"
#include "session/narrator.h"

namespace vemo {
namespace {

using testing::Harness;

// The events given, then a wait: the one announcement it makes.
struct EventCase {
    const char* what;
    // Every case is a lambda without captures, so it converts to this plain function pointer. A
    // case therefore cannot use variables of the test and has to put all it needs into its own
    // calls.
    void (*events)(Narrator&);
    const char* said;  // before the wait's own words
};

// Each case plays its events between the start of a game and the first wait. Three waits follow
// but only two announcements are expected: events pile up until a wait speaks them together with
// its own words, and a wait with nothing new stays silent.
TEST(Narrator, EachEventInWordsBeforeTheWaitsOwn) {
    // In the calls the leading bool is true for the human and false for Vemo. A move then gives
    // from, to and whether it hits, so moved(false, 13, 7, true) must become "von 13 nach 7 und
    // schlägt". A bar constant as the from point turns the sentence into entering, and kOff as the
    // target into bearing off.
    const EventCase cases[] = {
        {"Vemo's roll", [](Narrator& n) { n.rolled(false, 6, 5); }, "Vemo würfelt 6 und 5. "},
        {"a move that hits", [](Narrator& n) { n.moved(false, 13, 7, true); },
         "Vemo zieht von 13 nach 7 und schlägt. "},
        {"the human's move", [](Narrator& n) { n.moved(true, 1, 4, false); }, "Spieler zieht von 1 nach 4. "},
        {"Vemo enters", [](Narrator& n) { n.moved(false, kComputerBar, 20, false); }, "Vemo setzt auf 20 ein. "},
        {"the human enters and hits", [](Narrator& n) { n.moved(true, kHumanBar, 3, true); },
         "Spieler setzt auf 3 ein und schlägt. "},
        {"bearing off", [](Narrator& n) { n.moved(false, 2, kOff, false); }, "Vemo trägt von 2 ab. "},
        {"a whole turn in order",
         [](Narrator& n) {
             // Three events before one wait make one announcement, with the sentences in the order
             // of the calls and a space after each.
             n.rolled(false, 3, 1);
             n.moved(false, 8, 5, true);
             n.moved(false, 6, 5, false);
         },
         "Vemo würfelt 3 und 1. Vemo zieht von 8 nach 5 und schlägt. Vemo zieht von 6 nach 5. "},
        {"the human doubles (Vemo's answer is the wait's)", [](Narrator& n) { n.doubled(true, 2); },
         "Spieler verdoppelt auf 2. "},
        {"Vemo doubles: told by the wait", [](Narrator& n) { n.doubled(false, 2); }, ""},
        {"the human takes", [](Narrator& n) { n.answered(true, true); }, "Spieler nimmt an. "},
        {"the human gives up", [](Narrator& n) { n.answered(true, false); }, "Spieler gibt auf. "},
        {"Vemo cannot move at all",
         [](Narrator& n) {
             n.rolled(false, 6, 6);
             // The null choice is worded by what came before it. Straight after the roll it means
             // no move at all, and the dice are named again as "6-6".
             n.computerChose(GameState{}, nullptr, std::nullopt);
         },
         "Vemo würfelt 6 und 6. Vemo 6-6: kein Zug möglich. "},
        {"Vemo cannot move on",
         [](Narrator& n) {
             n.rolled(false, 6, 6);
             n.moved(false, 24, 18, false);
             // The same null choice as in the case above, but a move has been told since the roll,
             // so the sentence speaks of not moving on and leaves out the dice.
             n.computerChose(GameState{}, nullptr, std::nullopt);
         },
         "Vemo würfelt 6 und 6. Vemo zieht von 24 nach 18. Vemo kann nicht weiter ziehen. "},
        {"a closed board", [](Narrator& n) { n.closedOut(true); }, "Spieler kommt nicht herein (1-6 besetzt). "},
        {"the human's moves taken back",
         [](Narrator& n) {
             n.moved(true, 1, 4, false);
             // The move was not yet announced when it was taken back. It is still told, followed
             // by the taking back; the pending sentence is not deleted.
             n.movesTakenBack(GameState{});
         },
         "Spieler zieht von 1 nach 4. Zurückgenommen. "},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A console and narrator for each case, because both carry state from wait to wait: the
        // list of announcements, and which wait was told last.
        MemoryConsole console;
        Narrator narrator(console, Texts::german());
        GameState g;
        setUpNewGame(g);
        // Starting the game adds no sentence before this kind of wait: the expected text begins
        // directly with the event's words.
        narrator.gameStarted(g);
        c.events(narrator);
        narrator.waiting(g, WaitFor::ComputerMoveSeen);
        narrator.waiting(g, WaitFor::ComputerMoveSeen);  // nothing new: nothing said
        // A new event after the silent wait shows that the narrator goes on speaking, and that
        // what it says now holds only this move, without the events already told.
        narrator.moved(false, 6, 5, false);
        narrator.waiting(g, WaitFor::ComputerMoveSeen);  // the key is not told again
        // Comparing the whole list also proves the silence of the second wait, since an extra or
        // empty entry would make it longer than two. Where the case expects no words, as when Vemo
        // doubles, the first entry is just "Taste: weiter".
        EXPECT_EQ(console.announcements(),
                  (std::vector<std::string>{std::string(c.said) + "Taste: weiter", "Vemo zieht von 6 nach 5."}));
    }
}

// Both runs reach the question about saving in the same way; the call to won is the only
// difference. Without it the narrator has to conclude that the game was broken off.
TEST(Narrator, AnAbandonedGameIsToldOnceAWonOneByItsResult) {
    for (const bool abandoned : {true, false}) {
        MemoryConsole console;
        Narrator narrator(console, Texts::german());
        GameState g;
        setUpNewGame(g);
        narrator.gameStarted(g);
        if (!abandoned) narrator.won(true, 2);
        // In the won run no wait for HumanWinSeen came before, and the result is not made up for
        // here: the question stands alone.
        narrator.waiting(g, WaitFor::SaveAnswer);
        // The second question shows that "Spiel abgebrochen." was used up by the first one and is
        // not put in front again.
        narrator.waiting(g, WaitFor::NewGameAnswer);
        const std::string told = abandoned ? "Spiel abgebrochen. " : "";
        EXPECT_EQ(console.announcements(),
                  (std::vector<std::string>{told + "j + Enter: Spiel speichern (VEMO.nnn), sonst Enter",
                                            "j + Enter: neues Spiel, sonst Enter: Ende"}));
    }
}

TEST(Narrator, ThePositionInWords) {
    GameState g;
    setUpNewGame(g);
    // Points are read from 1 to 24 and empty ones are left out, as are an empty bar and checkers
    // borne off when there are none. The human moves upwards, so the count of 167 is 2×24 + 5×13 +
    // 3×8 + 5×6 for the points 1, 12, 17 and 19; Vemo's mirrored checkers give the same.
    EXPECT_EQ(
        positionWords(Texts::german(), g),
        "Punkt 1: 2 Steine Spieler. Punkt 6: 5 Steine Vemo. Punkt 8: 3 Steine Vemo. Punkt 12: 5 Steine Spieler. "
        "Punkt 13: 5 Steine Vemo. Punkt 17: 3 Steine Spieler. Punkt 19: 5 Steine Spieler. "
        "Punkt 24: 2 Steine Vemo. Augen: Spieler 167, Vemo 167. Doppler 1 in der Mitte. Stand: Spieler 0, Vemo 0.");

    // Late in a game: one checker on a point, both bars, checkers off, the cube owned.
    g.board.fill(0);
    // The sign of a point tells the owner and the amount the number of checkers: -1 is one of
    // Vemo's, 4 are four of the human's. The single checker also tests "1 Stein" against "2
    // Steine".
    g.board[3] = -1;
    g.board[20] = 4;
    // Bars and borne-off checkers fill each side up to 15: the human has 4 + 1 + 10, Vemo 1 + 2 +
    // 12.
    g.humanBar = 1;
    g.computerBar = 2;
    g.humanOff = 10;
    g.computerOff = 12;
    // The words take the pip counts from these fields and do not count the board again. The
    // human's checkers as placed would give 4×5 + 25 = 45, yet 105 is what must be read out.
    g.humanPips = 105;
    g.computerPips = 53;
    g.cubeValue = 4;
    g.cubeOwner = CubeOwner::Computer;
    g.humanScore = 3;
    g.computerScore = 12;
    EXPECT_EQ(positionWords(Texts::german(), g),
              "Punkt 3: 1 Stein Vemo. Punkt 20: 4 Steine Spieler. auf der Bar: 1 Stein Spieler. "
              "auf der Bar: 2 Steine Vemo. abgetragen: 10 Steine Spieler. abgetragen: 12 Steine Vemo. "
              "Augen: Spieler 105, Vemo 53. Doppler 4 bei Vemo. Stand: Spieler 3, Vemo 12.");
    // The same position with only the cube's owner changed, now in English. It covers the third
    // wording of the cube, after "in der Mitte" and "bei Vemo", and shows that order and numbers
    // do not depend on the language.
    g.cubeOwner = CubeOwner::Human;
    EXPECT_EQ(positionWords(*Texts::forLanguage("en"), g),
              "point 3: 1 checker of Vemo. point 20: 4 checkers of Player. on the bar: 1 checker of Player. "
              "on the bar: 2 checkers of Vemo. borne off: 10 checkers of Player. borne off: 12 checkers of Vemo. "
              "pips: Player 105, Vemo 53. cube 4 owned by Player. score: Player 3, Vemo 12.");
}

// Four waits give three announcements. The first three are of the same kind, so what is said at
// each depends on what changed in between: the result, then nothing, then the score.
TEST(Narrator, TheResultOnceThenTheScore) {
    MemoryConsole console;
    Narrator narrator(console, Texts::german());
    GameState g;
    setUpNewGame(g);
    narrator.gameStarted(g);
    narrator.moved(true, 20, kOff, false);
    // The result is reported before any wait, so it shares an announcement with the last checker
    // borne off and follows it there.
    narrator.won(true, 2);
    g.cubeValue = 2;  // the points won
    g.board.fill(0);
    g.humanOff = 15;
    narrator.waiting(g, WaitFor::HumanWinSeen);  // the word: GAMMON
    narrator.waiting(g, WaitFor::HumanWinSeen);  // the points beside the cube
    // The score changes only now, between two waits of the same kind. That change is what makes
    // the third wait speak, after the second had nothing to add.
    g.humanScore = 2;
    narrator.waiting(g, WaitFor::HumanWinSeen);  // the score
    // Since won was called, the question about saving must come without the sentence of an
    // abandoned game.
    narrator.waiting(g, WaitFor::SaveAnswer);
    EXPECT_EQ(console.announcements(),
              (std::vector<std::string>{"Spieler trägt von 20 ab. Spieler gewinnt Gammon: 2 Punkte. Taste: weiter",
                                        "Stand: Spieler 2, Vemo 0.",
                                        "j + Enter: Spiel speichern (VEMO.nnn), sonst Enter"}));
}

TEST(Narrator, AClosedBoardToldAtTheTurnStartIsNotToldAgain) {
    MemoryConsole console;
    Narrator narrator(console, Texts::german());
    GameState g;
    setUpNewGame(g);
    narrator.gameStarted(g);
    // Two of Vemo's checkers on each of the points 1 to 6 block every die with which the human
    // could enter. The loop also overwrites the human's two checkers on point 1.
    for (int p = 1; p <= 6; ++p) g.board[p] = -2;
    g.humanBar = 1;
    // The wait for the roll already tells that the human is shut out, so the event that follows
    // must not produce "Spieler kommt nicht herein" a second time.
    narrator.waiting(g, WaitFor::RollKey);
    narrator.closedOut(true);
    narrator.rolled(false, 6, 5);
    narrator.waiting(g, WaitFor::ComputerMoveSeen);
    ASSERT_EQ(console.announcements().size(), 2u);
    // A result of 0 from find means that the announcement begins with "Bar"; containing the word
    // somewhere would not be enough.
    EXPECT_EQ(console.announcements()[0].find("Bar"), 0u) << console.announcements()[0];
    EXPECT_EQ(console.announcements()[1], "Vemo würfelt 6 und 5. Taste: weiter");
}

TEST(Narrator, ATapThatEntersNothingIsAnsweredAsTheHelpLineAnswersIt) {
    MemoryConsole console;
    HelpLine help(console, Texts::german());
    // Unlike the narrators above, this one is given the help line, so that it can answer with the
    // same words the line shows.
    Narrator narrator(console, Texts::german(), &help);
    GameState g;
    setUpNewGame(g);
    g.humanDie1 = 3;
    g.humanDie2 = 1;
    g.movesInTurn = 2;
    g.moveNumber = 1;
    // The help line hears each event before the narrator, so its text is up to date when the
    // narrator speaks. The casts give the two pointers one common type, which the braced list
    // needs.
    for (GameEvents* l : {static_cast<GameEvents*>(&help), static_cast<GameEvents*>(&narrator)})
        l->waiting(g, WaitFor::FromField);
    for (GameEvents* l : {static_cast<GameEvents*>(&help), static_cast<GameEvents*>(&narrator)})
        l->clickIgnored(g, WaitFor::FromField);
    // Stops the test here if the count is wrong, because the lines below index the second entry.
    ASSERT_EQ(console.announcements().size(), 2u);
    EXPECT_EQ(console.announcements()[1], console.helpLine());
    EXPECT_NE(console.announcements()[1].find("1, 12, 17"), std::string::npos) << console.announcements()[1];
}

TEST(Narrator, FromTheFieldItNamesThePointsAndDescribesEachPlace) {
    MemoryConsole console;
    Narrator narrator(console, *Texts::forLanguage("en"));
    GameState g;
    setUpNewGame(g);
    narrator.gameStarted(g);
    // 6-5 from the start: 19 has no move (24 is Vemo's, 25 is off the board).
    g.humanDie1 = 6;
    // Dice and move counters are set by hand, since no roll is played here; the from field's words
    // and the list of points that can move are worked out from them.
    g.humanDie2 = 5;
    g.movesInTurn = 2;
    g.moveNumber = 1;
    narrator.waiting(g, WaitFor::FromField);
    EXPECT_EQ(console.announcements().back(), "from: 1, 12 or 17 + Enter, to play 6 and 5");
    // The description: the position and the wait, then 26 places, each alone.
    std::vector<std::string> lines;
    // Cuts the text at the line breaks. For "a\nb" the first pass takes "a" with end at 1, the
    // second starts at 2, finds no break, takes the rest and ends the loop. A last line without a
    // break is therefore kept.
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1)
        lines.push_back(console.position().substr(start, (end = console.position().find('\n', start)) - start));
    // One line for the position with the wait, 24 for the points and two for bar and borne off.
    // Line p is point p, which is why kBarPlace and kOffPlace can serve as indexes below.
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0].rfind("point 1: 2 checkers of Player. point 6: 5 checkers of Vemo.", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("score: Player 0, Vemo 0. from: 1, 12 or 17 + Enter"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[6], "point 6: 5 checkers of Vemo");
    EXPECT_EQ(lines[7], "point 7: empty");
    EXPECT_EQ(lines[kBarPlace], "on the bar: no checker");
    EXPECT_EQ(lines[kOffPlace], "borne off: no checker");
    // With a checker on the bar the game says where it enters; with no move, that 0 passes.
    g.humanBar = 1;
    // One of the two checkers on point 1 is the one now on the bar, so the human still has 15.
    g.board[1] = 1;
    g.computerOff = 2;
    narrator.waiting(g, WaitFor::FromField);
    EXPECT_EQ(console.announcements().back().rfind("from: bar + Enter", 0), 0u) << console.announcements().back();
    // The leading line break ties the match to the start of a line, and the one in the middle
    // demands that the borne-off line follows the bar directly. A side with no checker in a place
    // is not named.
    EXPECT_NE(console.position().find("\non the bar: 1 checker of Player\nborne off: 2 checkers of Vemo"),
              std::string::npos);
}

TEST(Narrator, WhatALineOfPlainInputAsksAbout) {
    const Texts& en = *Texts::forLanguage("en");
    // 0 asks for the whole position, 1 to 24 for a point, the two constants for bar and borne off,
    // and -1 means the line is no such question. Spaces around it do not matter, but a number
    // needs its "?", so a plain "6" stays a move. "0?" gives -1 although 0 is a valid answer for
    // "s" and "p".
    const std::pair<const char*, int> cases[] = {
        {"s", 0},           {" p ", 0}, {"6?", 6},    {"24?", 24}, {"bar?", kBarPlace}, {"off?", kOffPlace},
        {"ab?", kOffPlace}, {"?", -1},  {"6", -1},    {"0?", -1},  {"25?", -1},         {"x?", -1},
        {"end", -1},        {"", -1},   {"123?", -1},
    };
    for (const auto& [line, place] : cases) EXPECT_EQ(placeAskedFor(en, line), place) << "'" << line << "'";
    EXPECT_EQ(placeAskedFor(Texts::german(), "p"), -1) << "the English word is not German";
}

// The advice ("?" at "von :") and the tutor's verdict, said as the help line
// words them (whatever its words), in a real game: Spieler opens 3-1 (typed
// dice on seed 7).
class HelpWords final : public GameEvents {
public:
    // Keeps only a reference, so the session has to outlive this listener.
    explicit HelpWords(const Session& session) : session_(session) {}
    void waiting(const GameState&, WaitFor what) override {
        // The check for text is needed because the from field is waited for several times in a
        // turn, mostly with no advice on show.
        if (what == WaitFor::FromField && !session_.helpLine()->adviceText().empty())
            advice.push_back(session_.helpLine()->adviceText());
    }
    // Reads the help line while the verdict is being reported, so it counts on the help line
    // having taken in the same event already.
    void tutorVerdict(const GameState&, const Hint&, bool) override {
        tutor.push_back(session_.helpLine()->tutorText());
    }
    std::vector<std::string> advice, tutor;

private:
    const Session& session_;
};

TEST(Narrator, SaysTheAdviceAndTheTutorAsTheHelpLineWordsThem) {
    Harness h(SessionOptions{.seed = 7, .helpLine = true, .tutor = true, .narration = true});
    HelpWords shown(h.session);
    h.session.addListener(shown);
    // Spieler types 3 and 1 for the opening, asks with "?", then plays 17 to 20 and 19 to 20. The
    // final 6 and 5 are Vemo's dice; after them the input runs dry, which is the ending expected
    // below.
    h.keys({"m", " "}).lines({"3", "1"}).keys({" "}).lines({"?", "17", "20", "19", "20", "6", "5"});
    EXPECT_EQ(h.flow.run(), GameFlow::Ending::InputEnded);
    ASSERT_EQ(shown.advice.size(), 1u);
    ASSERT_EQ(shown.tutor.size(), 1u);
    // An empty text would be found in every string, so the searches below would no longer prove
    // that advice or verdict was spoken.
    ASSERT_FALSE(shown.advice[0].empty());
    ASSERT_FALSE(shown.tutor[0].empty());
    const std::vector<std::string>& said = h.console.announcements();
    // Counts the announcements that contain the part. Comparing with exactly 1 catches both a text
    // left out and one said twice.
    const auto saidWith = [&](const std::string& part) {
        return std::count_if(said.begin(), said.end(),
                             [&](const std::string& s) { return s.find(part) != std::string::npos; });
    };
    // The advice, then the from field again; the verdict after the turn, before Vemo's dice.
    EXPECT_EQ(saidWith(shown.advice[0] + " von: 1, 12, 17 oder 19 + Enter, zu ziehen 3 und 1"), 1)
        << ::testing::PrintToString(said);
    EXPECT_EQ(saidWith("Spieler zieht von 19 nach 20. " + shown.tutor[0] + " Wurf von Vemo"), 1)
        << ::testing::PrintToString(said);
}

// A game cut off and continued: the question is said, and after "j" the wait
// where the game stands, with the position for F2.
TEST(Narrator, TheContinueQuestionAndTheWaitAfterIt) {
    // The store lies outside the block below because it is all that passes from the first session
    // to the second; consoles, files and game state are made anew.
    MemoryJournalStore store;
    const SessionOptions options{.seed = 7, .helpLine = true, .narration = true};
    {
        MemoryConsole console;
        RecordingSound sound;
        MemoryRecordFiles files;
        GameState g;
        // Belongs to the inner block, so this session is gone before the second one opens the same
        // store.
        JournaledSession cut(g, {console, sound, files}, store);
        console.press("m");
        console.press(" ");
        console.type("3");
        console.type("1");
        console.press(" ");
        console.type("17");  // cut off at "nach:"
        cut.start(options, false);
        EXPECT_EQ(cut.session().run(), GameFlow::Ending::InputEnded);
    }
    MemoryConsole console;
    RecordingSound sound;
    MemoryRecordFiles files;
    GameState g;
    JournaledSession resumed(g, {console, sound, files}, store);
    // The answer is a typed line, not a single key press, as the question asks for "j + Enter".
    console.type("j");
    resumed.start(options, false);
    EXPECT_EQ(resumed.session().run(), GameFlow::Ending::InputEnded);
    // Exactly two entries: the moves and dice restored from the journal are not told again. The
    // chosen 17 is kept, so the wait offers 17 + 3 = 20 and 17 + 1 = 18.
    EXPECT_EQ(console.announcements(),
              (std::vector<std::string>{"Unterbrochenes Spiel (Vemo 0 : Spieler 0) fortsetzen j/n ? "
                                        "j + Enter: das Spiel fortsetzen, sonst Enter: neu beginnen",
                                        "nach: 20 oder 18 + Enter (17 = zurück)"}));
    // Choosing 17 moved no checker yet, so the position read out is still the starting one with
    // 167 pips on each side.
    EXPECT_EQ(console.position().rfind("Punkt 1: 2 Steine Spieler.", 0), 0u) << console.position();
    EXPECT_NE(console.position().find("Augen: Spieler 167, Vemo 167."), std::string::npos) << console.position();
}

// At every wait, the help line a listener beside the narrator shows then.
class HelpProbe final : public GameEvents {
public:
    explicit HelpProbe(const HelpLine& help) : help_(help) {}
    // Adds one line at every wait, empty or not, so the size of the list is the number of waits.
    void waiting(const GameState&, WaitFor) override { lines.push_back(help_.text()); }
    std::vector<std::string> lines;

private:
    const HelpLine& help_;
};

TEST(Narrator, ARealGameFromTheTitleToTheHumansFirstMove) {
    Harness h;
    // Built without a help line, so the narrator finds the words for each wait on its own,
    // although a help line listens to the same game.
    Narrator narrator(h.console, Texts::german());
    HelpLine help(h.console, Texts::german());
    HelpProbe probe(help);
    h.flow.addListener(narrator);
    h.flow.addListener(help);
    // Added after the help line, so that the probe would read the text of the current wait and not
    // that of the one before.
    h.flow.addListener(probe);
    h.keys({"m", " "}).lines({"2", "5"});                  // typed dice: Vemo's 5 beats the human's 2
    // Six keys and five lines answer eleven waits; the twelfth, for the target of the move from
    // 12, finds no input and ends the run. Vemo needs no typed roll, because the opening dice 5
    // and 2 are its first roll.
    h.keys({" ", " ", " ", " "}).lines({"6", "1", "12"});  // Vemo's opening; the human rolls 6-1, from 12
    EXPECT_EQ(h.flow.run(), GameFlow::Ending::InputEnded);
    const std::vector<std::string>& said = h.console.announcements();
    ASSERT_EQ(said.size(), probe.lines.size()) << "one announcement at every wait";
    std::string title;  // the title screen's lines, said with its wait
    for (const std::string& line : titleLines(Texts::german())) title += line + " ";
    // Typed dice are asked for one at a time, hence the equal entries in a row. "Taste: weiter" is
    // missing at Vemo's second move, as it was said just before. From 12 only 18 is offered: the 1
    // would lead to 13, where Vemo still has three checkers.
    const std::vector<std::string> expected = {
        title + "m: Würfel selbst eingeben, jede andere Taste: Würfel rollen",
        "Neues Spiel. Taste: Eröffnungswurf",
        "Eröffnung von Hand: Würfel 1-6 + Enter, beide verschieden",
        "Eröffnung von Hand: Würfel 1-6 + Enter, beide verschieden",
        "Eröffnung: Spieler 2, Vemo 5, Vemo beginnt. Taste: weiter",
        "Vemo würfelt 5 und 2. Vemo zieht von 13 nach 8. Taste: weiter",
        "Vemo zieht von 13 nach 11.",
        "Taste: würfeln, v: verdoppeln auf 2",
        "Wurf von Spieler von Hand: Würfel 1-6 + Enter",
        "Wurf von Spieler von Hand: Würfel 1-6 + Enter",
        "Spieler würfelt 6 und 1. von: 1, 12, 17 oder 19 + Enter, zu ziehen 6 und 1",
        "nach: 18 + Enter (12 = zurück)",
    };
    EXPECT_EQ(said, expected);
    // Vemo's move from 13 to 8 shows in the position as a fourth checker on point 8, so the text
    // for reading out was renewed during the game.
    EXPECT_EQ(
        h.console.position().rfind("Punkt 1: 2 Steine Spieler. Punkt 6: 5 Steine Vemo. Punkt 8: 4 Steine Vemo.", 0),
        0u)
        << h.console.position();
}

}  // namespace
}  // namespace vemo
