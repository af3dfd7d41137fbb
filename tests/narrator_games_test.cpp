// SPDX-License-Identifier: GPL-3.0-or-later
// The narrator in whole games: each thing said once in a robot's, and a game
// cut off and continued says what it would have said.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "game/title.h"
#include "platform/journal_store.h"
#include "platform/memory_screen.h"
#include "robot_session.h"
#include "session/journal_start.h"
#include "session/narrator.h"

namespace vemo {
namespace {

// A robot's whole games, told by a narrator beside them: the result of each
// game (or that it was abandoned) is said once, "Taste: weiter" at most once a game after Vemo's moves,
// and nothing is said empty. Prints how much is said per game.
TEST(Narrator, ARobotsWholeGamesTellEachResultOnce) {
    testing::RobotSession robot(3, 4);
    MemoryConsole said;
    Narrator narrator(said, Texts::german());
    robot.session.addListener(narrator);
    robot.flow.run();
    std::vector<std::vector<std::string>> games;
    for (const std::string& a : said.announcements()) {
        if (a.find("Neues Spiel. Taste") != std::string::npos) games.emplace_back();
        if (!games.empty()) games.back().push_back(a);
    }
    ASSERT_EQ(games.size(), 4u);
    std::size_t announcements = 0, characters = 0;
    for (const std::vector<std::string>& game : games) {
        int results = 0, continues = 0;
        for (const std::string& a : game) {
            EXPECT_FALSE(a.empty());
            results += a.find(" gewinnt") != std::string::npos;
            results += a.find("Spiel abgebrochen.") != std::string::npos;
            continues += a.size() >= 13 && a.compare(a.size() - 13, 13, "Taste: weiter") == 0 &&
                         a.find("Vemo zieht") != std::string::npos;
            characters += a.size();
        }
        EXPECT_EQ(results, 1) << "won or abandoned, said once";
        EXPECT_LE(continues, 1);
        announcements += game.size();
    }
    std::cout << "narrated per game: " << announcements / games.size() << " announcements, "
              << characters / games.size() << " bytes\n";
}

// Two games with typed dice on seed 7: the first ends when Spieler refuses
// Vemo's double and is saved, the second is abandoned; "K" a key, "L" a line.
const std::vector<std::pair<char, const char*>> kTwoGames = {
    {'K', "m"},  {'K', " "},  {'L', "7"},  {'K', " "},  {'L', "3"},   {'L', "1"},   {'K', " "},   {'L', "17"},
    {'L', "20"}, {'L', "19"}, {'L', "20"}, {'L', "6"},  {'L', "5"},   {'K', " "},   {'K', " "},   {'K', " "},
    {'L', "6"},  {'L', "4"},  {'L', "1"},  {'L', "7"},  {'L', "1"},   {'L', "5"},   {'L', "3"},   {'L', "1"},
    {'K', " "},  {'K', " "},  {'K', "v"},  {'K', " "},  {'L', "2"},   {'L', "6"},   {'L', "bar"}, {'L', "2"},
    {'L', "12"}, {'L', "18"}, {'L', "3"},  {'L', "3"},  {'K', " "},   {'K', " "},   {'K', " "},   {'K', " "},
    {'K', " "},  {'L', "1"},  {'L', "2"},  {'L', "13"}, {'K', " "},   {'L', "bar"}, {'L', "1"},   {'L', "bar"},
    {'L', "2"},  {'L', "n"},  {'K', " "},  {'K', " "},  {'K', " "},   {'L', "j"},   {'L', "Max"}, {'L', "j"},
    {'K', " "},  {'L', "4"},  {'L', "2"},  {'K', " "},  {'L', "end"}, {'L', "j"},   {'L', "Eva"}, {'L', "n"},
    {'K', " "},
};

// The announcements of the session on store with the entries from..to of kTwoGames after `first`.
std::vector<std::string> saidWith(MemoryJournalStore& store, std::size_t from, std::size_t to,
                                  const char* first = nullptr, const Texts& texts = Texts::german()) {
    MemoryConsole console;
    SilentSound sound;
    MemoryRecordFiles files;
    GameState g;
    JournaledSession journaled(g, {console, sound, files}, store);
    if (first) console.type(first);
    for (std::size_t i = from; i < to; ++i)
        if (kTwoGames[i].first == 'K')
            console.press(kTwoGames[i].second);
        else
            console.type(kTwoGames[i].second);
    journaled.start({.seed = 7, .texts = &texts, .helpLine = true, .narration = true}, false);
    journaled.session().run();
    return console.announcements();
}

// Cut off anywhere in a game and continued: after the question, the game
// says exactly what it said uncut from the wait where it stopped on.
TEST(Narrator, ACutGameGoesOnSayingWhatItWouldHaveSaid) {
    MemoryJournalStore uncutStore;
    const std::vector<std::string> uncut = saidWith(uncutStore, 0, kTwoGames.size());
    ASSERT_GT(uncut.size(), 40u);
    for (const std::size_t cut : {4u, 9u, 15u, 27u, 33u, 44u, 50u, 54u, 61u}) {
        SCOPED_TRACE("cut after entry " + std::to_string(cut));
        MemoryJournalStore store;
        const std::vector<std::string> before = saidWith(store, 0, cut);
        const std::vector<std::string> after = saidWith(store, cut, kTwoGames.size(), "j");
        ASSERT_GE(after.size(), 2u);
        EXPECT_EQ(after[0].rfind("Unterbrochenes Spiel (Vemo ", 0), 0u) << after[0];
        // the wait where it stopped, said again, and all that follows
        const std::vector<std::string> goesOn(after.begin() + 1, after.end());
        ASSERT_LE(goesOn.size(), uncut.size());
        EXPECT_EQ(goesOn, std::vector<std::string>(uncut.end() - static_cast<long>(goesOn.size()), uncut.end()));
        EXPECT_EQ(goesOn.front(), before.back());
    }
}

// From the title to the farewell in each language: the title screen's lines
// begin the first announcement, the farewell's words the last, each said
// once in the whole run and in the run's language.
TEST(Narrator, TheTitleAndTheFarewellAreSaidOnceInTheRunsLanguage) {
    for (const char* code : {"de", "en"}) {
        SCOPED_TRACE(code);
        const Texts& texts = *Texts::forLanguage(code);
        MemoryJournalStore store;
        const std::vector<std::string> said = saidWith(store, 0, kTwoGames.size(), nullptr, texts);
        ASSERT_GE(said.size(), 2u);
        std::string title;
        for (const std::string& line : titleLines(texts)) title += line + " ";
        EXPECT_EQ(said.front(), title + texts[Text::HelpTitleKey]);
        const std::string farewell = blanksCut(texts[Text::Farewell]) + " " + blanksCut(texts[Text::Goodbye]);
        EXPECT_EQ(said.back(), farewell + " " + texts[Text::HelpFarewellKey]);
        const auto count = [&](const std::string& part) {
            return std::count_if(said.begin(), said.end(),
                                 [&](const std::string& a) { return a.find(part) != std::string::npos; });
        };
        const std::vector<std::string> lines = titleLines(texts);
        ASSERT_EQ(lines.size(), 19u);               // the name to the version, the instructions, the last line
        EXPECT_EQ(count(lines[8]), 1) << lines[8];  // the instructions' heading
        EXPECT_EQ(count(lines[0]), 1) << lines[0];
        EXPECT_EQ(count(farewell), 1);
    }
    // the instructions as the screen shows them, blanks between columns cut to one
    EXPECT_EQ(titleLines(Texts::german()).back(), "Sonst: Weiter mit anderer Taste");
    EXPECT_EQ(blanksCut(Texts::forLanguage("en")->operator[](Text::Farewell)), "See you next time");
}

}  // namespace
}  // namespace vemo
