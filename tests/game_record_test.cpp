// SPDX-License-Identifier: GPL-3.0-or-later
// The game record: result lines, the file's bytes, numbering of the files,
// never overwriting one, and what the player sees when a save fails.
#include <gtest/gtest.h>

#include "game/end_of_game.h"
#include "game/record_save.h"
#include "game_harness.h"
#include "model/record_lines.h"

namespace vemo {
namespace {

using testing::Harness;

// With no flag set, the last record line decides the winner: a move in the right-hand column is
// the human's, one in the left-hand column the computer's. The result has the computer's points on
// the left and the human's on the right, so "  1 - ab" at cube value 4 gives "4 - 0". An abandoned
// game or a full record gives "Ende" and no points, even with a cube value of 1.
TEST(ResultLine, NamesTheWinnerAndThePoints) {
    struct Case {
        const char* name;
        std::string fromEntry;
        bool recordFull, humanDeclined, computerDeclined;
        std::string lastLine;
        std::int64_t points;
        const char* expected;
    } cases[] = {
        {"abandoned", "end", false, false, false, "           1 -  5", 1, "       Ende"},
        {"record full", "13", true, false, false, "           1 -  5", 1, "       Ende"},
        {"human refused", "13", false, true, false, "           1 -  5", 2, "        2 - 0"},
        {"computer refused", "13", false, false, true, "  6 -  4", 16, "        0 - 16"},
        {"human moved last", "13", false, false, false, "          24 - ab", 3, "        0 - 3"},
        {"computer moved last", "13", false, false, false, "  1 - ab", 4, "        4 - 0"},
    };
    for (const auto& c : cases) {
        GameState g;
        g.fromEntry = c.fromEntry;
        g.recordFull = c.recordFull;
        g.humanDeclined = c.humanDeclined;
        g.computerDeclined = c.computerDeclined;
        addRecordLine(g, c.lastLine);
        g.cubeValue = c.points;
        EXPECT_EQ(makeResultLine(g), c.expected) << c.name;
        // makeResultLine changes the state it is given: it clears both refusal flags, so a second
        // call would no longer see the refusal.
        EXPECT_FALSE(g.humanDeclined || g.computerDeclined) << c.name;
    }
}

TEST(RecordFile, SkipsEmptyEventLinesAndDropsEventsBeyondLine502) {
    GameState g;
    g.gameRecord[1] = "  Vemo     Spieler";
    for (int i = 0; i < 505; ++i) addRecordLine(g, "  6 -  4");
    EXPECT_TRUE(g.recordFull);
    // The line number counts on for the dropped events too: 2 + 505 = 507. It is therefore no
    // count of the lines stored.
    EXPECT_EQ(g.recordLineNo, 507);
    g.gameRecord[504] = makeResultLine(g);
    EXPECT_EQ(g.gameRecord[504], "       Ende");
    const std::string bytes = recordFileBytes(g);
    std::string expected = "  Vemo     Spieler\r\n\r\n";
    for (int i = 3; i <= 502; ++i) expected += "  6 -  4\r\n";
    expected += "\r\n       Ende\r\n";
    EXPECT_EQ(bytes, expected);
}

TEST(RecordFile, NamesHaveThreeDigits) {
    EXPECT_EQ(recordFileName(1), "VEMO.001");
    EXPECT_EQ(recordFileName(42), "VEMO.042");
    EXPECT_EQ(recordFileName(999), "VEMO.999");
    EXPECT_EQ(recordFileName(0), "VEMO.000");
}

// The search begins one past saveCounter and the counter then takes the number used. From 0 it
// finds 1 taken and uses 2; the next save finds 3 taken and uses 4.
TEST(RecordFile, ExistingFilesAreSkippedNeverOverwritten) {
    MemoryRecordFiles files;
    files.files["VEMO.001"] = "an earlier run";
    files.files["VEMO.003"] = "another";
    GameState g;
    g.gameRecord[kRecordLines] = "       Ende";
    SaveOutcome first = saveGameRecord(files, g);
    EXPECT_EQ(first.kind, SaveOutcome::Saved);
    EXPECT_EQ(first.fileName, "VEMO.002");
    SaveOutcome second = saveGameRecord(files, g);
    EXPECT_EQ(second.fileName, "VEMO.004");
    EXPECT_EQ(g.saveCounter, 4);
    EXPECT_EQ(files.files["VEMO.001"], "an earlier run");
    EXPECT_EQ(files.files["VEMO.003"], "another");
}

TEST(RecordFile, AfterVemo999TheNumbersWrapToTheFreeOnes) {
    MemoryRecordFiles files;
    GameState g;
    // After 999 comes 0, not 1: the number runs through 0 to 999, and VEMO.000 is an ordinary
    // name.
    g.saveCounter = 998;
    EXPECT_EQ(saveGameRecord(files, g).fileName, "VEMO.999");
    EXPECT_EQ(saveGameRecord(files, g).fileName, "VEMO.000");
    EXPECT_EQ(saveGameRecord(files, g).fileName, "VEMO.001");
}

TEST(RecordFile, WhenAllNamesAreTakenNothingIsWritten) {
    MemoryRecordFiles files;
    for (int n = 0; n < 1000; ++n) files.files[recordFileName(n)] = "old";
    GameState g;
    // The search has to end after one round of the thousand names instead of looking for ever.
    SaveOutcome outcome = saveGameRecord(files, g);
    EXPECT_EQ(outcome.kind, SaveOutcome::NoFreeName);
    EXPECT_EQ(g.saveCounter, 0);
    for (auto& [name, bytes] : files.files) EXPECT_EQ(bytes, "old") << name;
}

// "end" at once, then the save prompt.
void abandonAndSave(Harness& h, const char* name) {
    // Positive counts are the human's checkers and negative ones the computer's, 15 for each side.
    h.position({{1, 2}, {12, 13}, {6, -15}});
    h.g.humanDie1 = 3;
    h.g.humanDie2 = 1;
    // The answers are used up in order: "end" as the move, "j" to save, then the name. Tests queue
    // what follows, such as the answer to a retry question, after this call.
    h.lines({"end", "j", name});
}

// Every wait's screen row, as the wait began.
struct RowAtWaits final : GameEvents {
    RowAtWaits(const CellScreen& s, int screenRow) : screen(s), row(screenRow) {}
    // The text is copied at each wait because later prompts overwrite the row; after the run a
    // question already answered can only be found here.
    void waiting(const GameState&, WaitFor what) override { rows.emplace_back(what, screen.text(row)); }
    // Only a reference is held, so the screen has to outlive the listener.
    const CellScreen& screen;
    int row;
    std::vector<std::pair<WaitFor, std::string>> rows;
};

TEST(SavePrompt, AFailedWriteIsReportedOfferedAgainAndDeclined) {
    Harness h;
    abandonAndSave(h, "Eva");
    h.lines({"n"});  // not again
    h.files.failNext = true;
    UnsavedRecords unsaved;
    RowAtWaits row24(h.screen(), 24);
    h.flow.addListener(unsaved);
    h.flow.addListener(row24);
    h.flow.runFrom(FlowState::HumanTurnSetUp);  // ends at the new-game prompt
    EXPECT_EQ(h.text(23, 1, 34), "Fehler: VEMO.001 nicht gespeichert");
    EXPECT_EQ(h.fg(23, 1), 14);
    EXPECT_EQ(h.text(24, 1, 17), "Neues Spiel j/n ?");
    // The retry question is 23 characters long and the new-game prompt 17. Without clearing the
    // row, the old question's tail would remain from column 18 on.
    EXPECT_EQ(h.text(24, 18, 40), std::string(23, ' ')) << "the retry question is gone";
    EXPECT_TRUE(h.files.files.empty());
    EXPECT_TRUE(h.played("tone 220 15"));
    // A failed save uses up no number.
    EXPECT_EQ(h.g.saveCounter, 0);
    ASSERT_GE(row24.rows.size(), 2u);
    const auto retry = std::find_if(row24.rows.begin(), row24.rows.end(),
                                    [](const auto& r) { return r.first == WaitFor::SaveRetryAnswer; });
    // The iterator is dereferenced below, so the test has to stop here if no such wait was seen.
    ASSERT_NE(retry, row24.rows.end());
    EXPECT_EQ(retry->second.substr(0, 23), "Nochmal versuchen j/n ?");
    EXPECT_EQ(unsaved.problems, std::vector<std::string>{"VEMO.001: Schreibfehler"});
}

TEST(SavePrompt, TriedAgainAfterRoomIsMadeTheRecordIsSaved) {
    Harness h;
    abandonAndSave(h, "Eva");
    h.lines({"j", "j"});  // again, and again
    // The first write and the first retry fail; the second "j" leads to the third write, which
    // succeeds under the same name.
    h.files.failures = 2;
    UnsavedRecords unsaved;
    h.flow.addListener(unsaved);
    h.flow.runFrom(FlowState::HumanTurnSetUp);
    ASSERT_EQ(h.files.files.count("VEMO.001"), 1u);
    EXPECT_NE(h.files.files["VEMO.001"].find("Eva"), std::string::npos);
    EXPECT_EQ(h.g.saveCounter, 1);
    EXPECT_EQ(h.text(23, 1, 40), std::string(40, ' ')) << "no message once saved";
    EXPECT_EQ(h.text(24, 1, 17), "Neues Spiel j/n ?");
    // Failures that a later try makes good are not passed on as unsaved records.
    EXPECT_TRUE(unsaved.problems.empty());
}

TEST(SavePrompt, AllNamesTakenIsReported) {
    Harness h;
    abandonAndSave(h, "Eva");
    h.lines({"n"});
    for (int n = 0; n < 1000; ++n) h.files.files[recordFileName(n)] = "old";
    h.flow.runFrom(FlowState::HumanTurnSetUp);
    EXPECT_EQ(h.text(23, 1, 38), "Nicht gespeichert: VEMO.000-999 belegt");
    EXPECT_EQ(h.text(24, 1, 17), "Neues Spiel j/n ?");
}

TEST(SavePrompt, ThePromptsAndTheNameOnScreen) {
    Harness h;
    abandonAndSave(h, "Jürgen");
    h.flow.runFrom(FlowState::HumanTurnSetUp);  // ends at the new-game prompt
    // The "ü" is two bytes in UTF-8 but takes one cell, so the name fills six cells from column
    // 11.
    EXPECT_EQ(h.text(23, 1, 19), "Spieler ? Jürgen   ");
    EXPECT_EQ(h.fg(23, 1), 12);
    EXPECT_EQ(h.fg(23, 11), 15);
    EXPECT_EQ(h.files.files["VEMO.001"], "  Vemo     Jürgen\r\n\r\n\r\n       Ende\r\n");
    EXPECT_EQ(h.fg(24, 1), 10);
    // clicks: "Speichern", "Spieler ?", "Neues Spiel"
    EXPECT_EQ(h.sound.played, (std::vector<std::string>{"O2EL64", "O2EL64", "O2EL64"}));
}

TEST(SavePrompt, SavingTwiceInARunNumbersTheFiles) {
    Harness h;
    abandonAndSave(h, "");
    h.lines({"j"}).keys({" "}).keys({" "});  // new game: its wait and the opening roll's
    h.lines({"end"});                        // whoever opened, the human ends
    h.console.autoContinue = true;
    // The second game's answers: save, an empty name, no further game.
    h.lines({"j", "", "n"});
    EXPECT_EQ(h.flow.runFrom(FlowState::HumanTurnSetUp), GameFlow::Ending::InputEnded);
    EXPECT_EQ(h.files.files.size(), 2u);
    EXPECT_EQ(h.files.files.count("VEMO.001"), 1u);
    EXPECT_EQ(h.files.files.count("VEMO.002"), 1u);
    // An empty name is recorded as "Spieler".
    EXPECT_EQ(h.files.files["VEMO.002"].substr(0, 20), "  Vemo     Spieler\r\n");
}

}  // namespace
}  // namespace vemo
