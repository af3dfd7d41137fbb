// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/title.h"

#include "game/display.h"

namespace vemo {

namespace {

constexpr const char* kFirstCredit = "Ada Wegner";
constexpr const char* kSecondCredit = "Jonas Brandt";

// Rows and columns count from 1. The order of the entries is also the spoken order, because
// titleLines walks the same table.
struct TitleLine {
    int row, col, colour;
    Text text;
};

// "Bedienungshinweise:" and the instructions, "Ziehen: Bei von/nach: 1...24
// eingeben" to "Manuell würfeln:         Weiter mit m".
constexpr TitleLine kInstructions[] = {
    {12, 11, colour::kLightRed, Text::TitleInstructions}, {14, 2, colour::kYellow, Text::TitleMove},
    {15, 2, colour::kLightGreen, Text::TitlePass},        {16, 2, colour::kWhite, Text::TitleEnter},
    {17, 2, colour::kLightRed, Text::TitleBearOff},       {18, 2, colour::kYellow, Text::TitleOffer},
    {19, 2, colour::kLightGreen, Text::TitleAccept},      {20, 2, colour::kWhite, Text::TitleRefuse},
    {21, 2, colour::kLightRed, Text::TitleQuit},          {22, 2, colour::kLightGreen, Text::TitleTypedDice},
};

// Half of the free cells go to the left of the text, and the 1 is added because columns count from
// 1. With an odd number of free cells the spare one falls on the right. The text must not be wider
// than the screen.
int centred(const char* text) { return (kScreenCols - static_cast<int>(charCount(text))) / 2 + 1; }

}  // namespace

std::string blanksCut(const std::string& text) {
    std::string out;
    // A blank is kept only after a character that is not one, so leading blanks vanish and a run
    // shrinks to its first: "  a   b  " becomes "a b ". At most one blank is then left at the end
    // for the last loop to drop. A text of blanks alone comes out empty.
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<std::string> titleLines(const Texts& t) {
    std::vector<std::string> lines = {t[Text::TitleName], t[Text::TitleA],   t[Text::TitleProgram], t[Text::TitleBy],
                                      kFirstCredit,       t[Text::TitleAnd], kSecondCredit,         kVersionLine};
    for (const auto& line : kInstructions) lines.emplace_back(t[line.text]);
    lines.emplace_back(t[Text::TitleOtherKey]);
    // Catalogue texts are padded to the width of the German ones and hold column gaps, which mean
    // nothing when spoken.
    for (std::string& line : lines) line = blanksCut(line);
    return lines;
}

void showTitleScreen(GameIo& io, GameState& g) {
    CellScreen& s = io.screen();
    const Texts& t = io.texts;
    s.setBackground(colour::kBlue);
    s.setForeground(colour::kLightRed);
    s.clear();
    s.setCursorVisible(true);
    writeAt(s, 2, 17, colour::kLightRed, t[Text::TitleName]);
    writeAt(s, 4, 19, colour::kLightGrey, t[Text::TitleA]);
    writeAt(s, 5, 12, colour::kYellow, t[Text::TitleProgram]);
    writeAt(s, 6, 19, colour::kLightGrey, t[Text::TitleBy]);
    // The credits are not catalogue texts with a fixed width, so their column is worked out from
    // their length.
    writeAt(s, 7, centred(kFirstCredit), colour::kLightGreen, kFirstCredit);
    writeAt(s, 8, 19, colour::kLightGrey, t[Text::TitleAnd]);
    writeAt(s, 9, centred(kSecondCredit), colour::kWhite, kSecondCredit);
    writeAt(s, 10, 13, colour::kLightGrey, kVersionLine);
    for (const auto& line : kInstructions) writeAt(s, line.row, line.col, line.colour, t[line.text]);
    // The last line ("Sonst:       Weiter mit anderer Taste") is written
    // without a line feed: the screen must not scroll.
    writeAt(s, 24, 2, colour::kLightRed, t[Text::TitleOtherKey]);

    // Told before waitKey, which blocks, so that the listeners know of the wait while it lasts.
    announceWait(io, g, WaitFor::TitleKey);
    std::string keyPressed = io.console.waitKey();
    s.clear();
    s.setForeground(colour::kLightRed);
    if (io.seedRandom) io.seedRandom();
    // Any other key leaves manualDice as it was; it is not set to false here.
    if (t.isKey(keyPressed, Text::KeyTypedDice)) g.manualDice = true;
}

}  // namespace vemo
