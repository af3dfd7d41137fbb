// SPDX-License-Identifier: GPL-3.0-or-later
// The narrator in a robot's whole games: each thing said once.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "platform/memory_screen.h"
#include "robot_session.h"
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

}  // namespace
}  // namespace vemo
