// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book in the game: the first-move book when the computer wins the
// opening roll (its die and the human's die as its roll), and the reply book on
// the computer's first turn after the human's opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_harness.h"
#include "model/move_text.h"
#include "model/record_lines.h"

namespace vemo {
namespace {

using testing::Harness;

// The record lines of the computer's book moves ("1307" -> " 13 -  7").
std::vector<std::string> recordLines(const std::vector<std::string>& moves, const std::vector<bool>& hits) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < moves.size(); ++k)
        lines.push_back(computerMoveLine(candidateFromPoint(moves[k]), candidateToPoint(moves[k]), hits[k]));
    return lines;
}

struct OpeningCase {
    const char* computerDie;
    const char* humanDie;
    std::vector<std::string> moves;
};

// The opening rolls whose book entry needs no draw, so the seed does not matter.
const OpeningCase kComputerOpens[] = {
    {"6", "5", {"2418", "1813"}}, {"6", "1", {"1307", "0807"}}, {"5", "2", {"1308", "1311"}},
    {"4", "2", {"0804", "0604"}}, {"3", "1", {"0805", "0605"}},
};

TEST(BookInTheGame, TheComputerOpensWithItsDieAndTheHumansDie) {
    for (const auto& c : kComputerOpens) {
        SCOPED_TRACE(std::string(c.computerDie) + "-" + c.humanDie);
        Harness h;
        h.console.autoContinue = true;
        h.keys({"m"}).lines({c.humanDie, c.computerDie});  // "Würfel Spieler: ", "Würfel Vemo:    "
        h.lines({"3", "1"});                               // the human's first roll
        h.flow.run();                                      // ends at the human's first from field
        ASSERT_EQ(h.g.recordLineNo, 4);
        EXPECT_EQ((std::vector<std::string>{h.g.gameRecord[3], h.g.gameRecord[4]}),
                  recordLines(c.moves, {false, false}));
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(h.g.bookMoves[k].empty());
    }
}

TEST(BookInTheGame, TheComputersFirstTurnRepliesToTheHumansOpening) {
    struct ReplyCase {
        const char* humanDie;
        const char* computerDie;
        std::vector<const char*> humanMoves;  // from, to, from, to
        const char* roll1;
        const char* roll2;
        std::vector<std::string> reply;
        std::vector<bool> hits;
    };
    const ReplyCase cases[] = {
        // 6-1 made the 18 point: 6-6 plays four checkers from 13 to 7
        {"6",
         "1",
         {"12", "18", "17", "18"},
         "6",
         "6",
         {"1307", "1307", "1307", "1307"},
         {false, false, false, false}},
        // 6-3 as 1/7 12/15: 6-5 hits on 7 and goes on to hit the blot left on 1
        {"6", "3", {"1", "7", "12", "15"}, "5", "6", {"1307", "0601"}, {true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.humanDie) + "-" + c.computerDie + ", reply to " + c.roll1 + "-" + c.roll2);
        Harness h;
        h.console.autoContinue = true;
        h.keys({"m"}).lines({c.humanDie, c.computerDie});
        for (const char* entry : c.humanMoves) h.console.type(entry);
        h.lines({c.roll1, c.roll2});  // the computer's first roll, typed
        h.lines({"3", "1"});          // the human's second roll
        h.flow.run();                 // ends at the human's from field
        EXPECT_FALSE(h.g.openingReplyPending);
        std::vector<std::string> played;
        for (std::size_t k = 0; k < c.reply.size(); ++k) played.push_back(h.g.gameRecord[5 + k]);
        EXPECT_EQ(played, recordLines(c.reply, c.hits));
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(h.g.bookMoves[k].empty());
    }
}

}  // namespace
}  // namespace vemo
