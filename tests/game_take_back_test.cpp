// SPDX-License-Identifier: GPL-3.0-or-later
// "<" at "von :" or "nach:" (the key bar's take-back button): the partial
// moves of the turn go back, typed or tapped, and the game goes on as if only
// the moves finally played had been made: the same record, match file and
// screen. Under the classic game "<" stays a wrong entry.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/display.h"
#include "game_harness.h"
#include "session/match_export.h"

namespace vemo {
namespace {

using testing::Harness;

// A cell of the board that a tap on enters the point.
std::string tapOn(Point p) {
    for (int r = 1; r <= kScreenRows; ++r)
        for (int c = 1; c <= kScreenCols; ++c)
            if (pointAtCell(r, c) == p) return key::click(r, c);
    return "";
}

// The human opens 3-1 with typed dice on seed 1 and the session plays on
// until the script runs out; each step is a typed line, or a tap when it
// starts with "@".
struct Played {
    std::vector<std::string> record;
    std::vector<std::string> screen;
    std::string matchLog;
    std::vector<std::string> helpLines;
};
Played play(std::initializer_list<const char*> steps, bool helpLine = true) {
    Harness h(SessionOptions{.seed = 1, .matchFiles = true, .helpLine = helpLine});
    h.console.autoContinue = true;
    h.keys({"m"}).lines({"3", "1"});  // typed dice: Spieler 3, Vemo 1
    for (const char* s : steps) {
        if (s[0] == '@')
            h.keys({tapOn(std::stoi(s + 1)).c_str()});
        else
            h.lines({s});
    }
    h.lines({"6", "5"});  // Vemo's reply, typed
    h.flow.run();         // ends at the next line the script does not hold
    Played out;
    for (int i = 1; i <= h.g.recordLineNo; ++i) out.record.push_back(h.g.gameRecord[static_cast<std::size_t>(i)]);
    for (int r = 1; r <= kScreenRows; ++r) out.screen.push_back(h.row(r));
    const MatchLog& log = h.session.matchExport().log();
    for (const MatchLog::Action& a : log.actions) {
        out.matchLog += a.human ? "S" : "V";
        for (const MatchLog::Move& m : a.moves)
            out.matchLog += " " + std::to_string(m.from) + "/" + std::to_string(m.to);
        out.matchLog += ";";
    }
    out.helpLines = h.console.helpLines();
    return out;
}

TEST(TakeBack, TypedOrTappedTheTurnGoesOnAsIfOnlyTheFinalMovesWereMade) {
    const Played straight = play({"17", "20", "19", "20"});
    ASSERT_GE(straight.record.size(), 4u);
    ASSERT_NE(straight.matchLog.find("S 17/20 19/20;"), std::string::npos) << straight.matchLog;
    const std::initializer_list<const char*> takenBack[] = {
        {"1", "4", "<", "17", "20", "19", "20"},                      // after the first partial move
        {"1", "4", "12", "<", "17", "20", "19", "20"},                // at "nach:" of the second
        {"17", "<", "17", "20", "19", "20"},                          // at "nach:" of the first
        {"@1", "@4", "@12", "@13", "<", "@17", "@20", "@19", "@20"},  // all by taps: a whole turn back
    };
    for (const auto& steps : takenBack) {
        const Played again = play(steps);
        EXPECT_EQ(again.record, straight.record);
        EXPECT_EQ(again.screen, straight.screen);
        EXPECT_EQ(again.matchLog, straight.matchLog);
    }
    // told on the help line at the "von :" that follows
    const Played told = play({"1", "4", "<", "17", "20", "19", "20"});
    bool said = false;
    for (const std::string& line : told.helpLines) said = said || line.find("Zurückgenommen.") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST(TakeBack, InTheClassicGameItIsAWrongEntry) {
    Harness h;  // no help line
    h.console.autoContinue = true;
    h.keys({"m"}).lines({"3", "1", "1", "4", "<"});
    h.flow.run();
    EXPECT_EQ(h.text(3, 1, 17), "Falsche Eingabe !");
    EXPECT_EQ(h.g.board[4], 1);  // the move made stays
}

}  // namespace
}  // namespace vemo
