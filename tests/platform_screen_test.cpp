// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/memory_screen.h"

namespace vemo {
namespace {

TEST(CellScreen, WritesUtf8AtTheCursorInTheCurrentColours) {
    CellScreen s;
    // Set before clear(), which fills the cells with the background current at that moment.
    s.setBackground(1);
    s.clear();
    s.moveTo(12, 11);
    s.setForeground(12);
    s.write("Bis zum nächsten Mal");
    // Rows and columns count from 1 and both ends are included: 20 characters fill columns 11 to
    // 30. The ä takes two bytes, so a cursor counting bytes would end at 32 instead of 31.
    EXPECT_EQ(s.text(12, 11, 30), "Bis zum nächsten Mal");
    EXPECT_EQ(s.cell(12, 20).ch, U'ä');
    EXPECT_EQ(s.cell(12, 20).fg, 12);
    EXPECT_EQ(s.cell(12, 20).bg, 1);
    EXPECT_EQ(s.cell(1, 1).bg, 1);  // clear fills with the background
    EXPECT_EQ(s.row(), 12);
    EXPECT_EQ(s.col(), 31);  // behind the text, counted in characters
}

TEST(CellScreen, WriteLineMovesToTheNextRowAndTheLastColumnWraps) {
    CellScreen s;
    s.moveTo(3, 5);
    s.writeLine("ab");
    EXPECT_EQ(s.row(), 4);
    EXPECT_EQ(s.col(), 1);
    // The two characters fill columns 39 and 40. The cursor then rests at 41, and only the next
    // character moves to row 6.
    s.moveTo(5, 39);
    s.write("xy");
    EXPECT_EQ(s.col(), 41);  // pending: nothing has wrapped yet
    EXPECT_EQ(s.row(), 5);
    s.write("z");
    EXPECT_EQ(s.text(6, 1, 1), "z");
    EXPECT_EQ(s.text(5, 39, 40), "xy");
}

TEST(CellScreen, OnlyALineFeedOnTheLastRowScrolls) {
    CellScreen s;
    s.moveTo(1, 1);
    s.write("top");
    s.moveTo(25, 2);
    // 37 characters from column 2 end at column 38, so the last row is written without scrolling.
    // The line feed that follows moves everything up by one row.
    s.write("Sonst:       Weiter mit anderer Taste");
    EXPECT_EQ(s.text(1, 1, 3), "top");
    s.writeLine("");
    EXPECT_EQ(s.text(24, 2, 7), "Sonst:");
    EXPECT_EQ(s.text(25, 1, 40), std::string(40, ' '));
}

TEST(LineReader, EchoesAfterABlankAndHandlesBackspace) {
    MemoryConsole c;
    // The backspace takes back the x, leaving 13. The reader puts a blank at column 17 and echoes
    // from 18 on.
    for (const char* k : {"1", "x", "\b", "3", "\r"}) c.press(k);
    c.screen().moveTo(23, 17);
    c.screen().setForeground(15);
    EXPECT_EQ(c.readLine(false), "13");
    EXPECT_EQ(c.screen().text(23, 17, 20), " 13 ");
    EXPECT_EQ(c.screen().cell(23, 18).fg, 15);
    EXPECT_EQ(c.screen().row(), 24);  // the cursor went to the next line
    EXPECT_EQ(c.screen().col(), 1);
}

TEST(LineReader, NeverEchoesControlOrSpecialKeysAndStopsAtTheLimit) {
    MemoryConsole c;
    // The escape is split from 259 because a hex escape takes in all hex digits that follow it.
    for (const char* k : {"\x1b",
                          "\x1b"
                          "259",
                          "\x01", "\t", "a", "b", "c", "d", "\r"})
        c.press(k);
    c.screen().moveTo(24, 12);
    // The control and special keys use up none of the three places, and the d finds the field
    // full. With true the cursor stays behind the text; with false it goes to the next line.
    EXPECT_EQ(c.readLine(true, 3), "abc");
    EXPECT_EQ(c.screen().text(24, 12, 17), " abc  ");
    EXPECT_EQ(c.screen().row(), 24);  // stays on the row
    EXPECT_EQ(c.screen().col(), 16);
}

TEST(LineReader, LeadingBlanksDoNotUseUpTheField) {
    MemoryConsole c;
    c.type("  12");
    c.press("\r");
    c.screen().moveTo(23, 17);
    // If the two blanks counted, only one place of three would be left and the result would lose
    // its 2.
    EXPECT_EQ(c.readLine(true, 3), "12");
    EXPECT_EQ(c.screen().text(23, 17, 20), " 12 ");
}

TEST(LineReader, BackspaceAtTheStartLeavesThePromptAlone) {
    MemoryConsole c;
    c.screen().moveTo(23, 1);
    c.screen().write("von :");
    // Both backspaces meet an empty line. If they erased anything, the prompt's colon would go.
    for (const char* k : {"\b", "\b", "5", "\r"}) c.press(k);
    EXPECT_EQ(c.readLine(true), "5");
    EXPECT_EQ(c.screen().text(23, 1, 7), "von : 5");
}

TEST(LineReader, NeverWritesPastColumn40) {
    MemoryConsole c;
    c.type("123456");
    c.screen().moveTo(1, 36);
    // After the blank at column 36 only 37 to 40 are left, so the 5 and the 6 are dropped instead
    // of wrapping into row 2.
    EXPECT_EQ(c.readLine(true), "1234");
    EXPECT_EQ(c.screen().text(1, 36, 40), " 1234");
    EXPECT_EQ(c.screen().text(2, 1, 3), "   ");
}

TEST(LineReader, AClickReplacesWhatWasTypedAndEndsTheLine) {
    // the cell (5, 39) stands for "1", (13, 1) for nothing
    const Console::ClickEntry entry = [](int row, int col) { return row == 5 && col == 39 ? std::string("1") : ""; };
    MemoryConsole c;
    // The click on (13, 1) yields nothing and leaves 24 standing. The one on (5, 39) puts 1 in its
    // place, clears the second digit on screen and ends the line without Enter.
    for (const std::string& k : {std::string("2"), std::string("4"), key::click(13, 1), key::click(5, 39)})
        c.press(k);
    c.press("9");  // after the line: not read
    c.screen().moveTo(23, 17);
    EXPECT_EQ(c.readLine(true, 3, entry), "1");
    EXPECT_EQ(c.screen().text(23, 17, 20), " 1  ");
    EXPECT_EQ(c.keysLeft(), 1u);
    // without a click entry, clicks are special keys that are never echoed
    MemoryConsole plain;
    for (const std::string& k : {key::click(5, 39), std::string("7"), std::string("\r")}) plain.press(k);
    EXPECT_EQ(plain.readLine(true, 3), "7");
}

TEST(ClickKeys, NameACellOfTheScreenAndNothingElse) {
    int row = 0, col = 0;
    EXPECT_TRUE(key::isClick(key::click(25, 40), row, col));
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(25, 40));
    EXPECT_TRUE(key::isClick(key::click(1, 1), row, col));
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(1, 1));
    // Row 0 and row 26, column 41, a wrong separator, a trailing character, a missing number, then
    // keys of another form.
    for (const char* k : {"\x1b@0,1", "\x1b@26,1", "\x1b@5,41", "\x1b@5;39", "\x1b@5,39x", "\x1b@,3", "\x1b@5,",
                          "\x1b[A", "\x1b", "5,39", ""})
        EXPECT_FALSE(key::isClick(k, row, col)) << k;
}

TEST(MemoryKeyboard, RunningOutOfKeysEndsTheInput) {
    MemoryConsole c;
    c.press("v");
    EXPECT_EQ(c.pollKey(), "v");
    // With no key left, polling returns an empty string, while waiting throws, as no key could
    // ever come.
    EXPECT_EQ(c.pollKey(), "");
    EXPECT_THROW(c.waitKey(), EndOfInput);
    // a line cut short by the end of the script
    MemoryConsole d;
    d.press("a");
    EXPECT_THROW(d.readLine(true), EndOfInput);
}

TEST(MemoryKeyboard, AutoContinueAnswersWaitsThatMeetATypedLine) {
    MemoryConsole c;
    c.autoContinue = true;
    c.type("13");
    c.press("v");
    // A typed line is next, so the wait is answered with a blank and takes nothing from the
    // script. Once the line is read, the v is next and is returned itself.
    EXPECT_EQ(c.waitKey(), " ");  // the line stays for the reader
    EXPECT_EQ(c.pollKey(), "");
    c.screen().moveTo(23, 17);
    EXPECT_EQ(c.readLine(false), "13");
    EXPECT_EQ(c.waitKey(), "v");
    // Only the two waitKey() calls count, not the poll or the line read.
    EXPECT_EQ(c.waits(), 2);
}

TEST(MemoryKeyboard, AResponderSuppliesLinesWhenTheScriptIsDone) {
    MemoryConsole c;
    int asked = 0;
    c.responder = [&]() -> std::optional<std::string> {
        if (++asked > 2) return std::nullopt;
        return "r" + std::to_string(asked);
    };
    c.screen().moveTo(1, 1);
    EXPECT_EQ(c.readLine(true), "r1");
    // Answered without asking the responder: the next line is still r2. The third request gets
    // nullopt, which ends the input.
    EXPECT_EQ(c.waitKey(), " ");
    EXPECT_EQ(c.readLine(true), "r2");
    EXPECT_THROW(c.readLine(true), EndOfInput);
}

TEST(Utf8, FirstCharsCountsCharactersNotBytes) {
    EXPECT_EQ(firstChars("Müllerstraße", 9), "Müllerstr");
    EXPECT_EQ(charCount("Tschüüüüss ....."), 16u);
    EXPECT_EQ(firstChars("ab", 3), "ab");
    // The invalid byte becomes one U+FFFD and decoding goes on with the b. The literal is split
    // because b is a hex digit and would join the escape.
    EXPECT_EQ(decodeUtf8("a\xff"
                         "b"),
              std::u32string(U"a\uFFFDb"));
}

}  // namespace
}  // namespace vemo
