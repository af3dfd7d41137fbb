#include "game/title.h"

#include "game/display.h"

namespace vemo {

namespace {

constexpr const char* kFirstCredit = "Ada Wegner";
constexpr const char* kSecondCredit = "Jonas Brandt";

struct TitleLine {
    int row, col, colour;
    const char* text;
};

constexpr TitleLine kInstructions[] = {
    {12, 11, colour::kLightRed, "Bedienungshinweise:"},
    {14, 2, colour::kYellow, "Ziehen: Bei von/nach: 1...24 eingeben"},
    {15, 2, colour::kLightGreen, "Passen:     Bei von : 0      eingeben"},
    {16, 2, colour::kWhite, "Einsetzen:  Bei von : bar    eingeben"},
    {17, 2, colour::kLightRed, "Abtragen:   Bei nach: ab     eingeben"},
    {18, 2, colour::kYellow, "Verdopplung anbieten: v      eingeben"},
    {19, 2, colour::kLightGreen, "Verdopplung annehmen: j      eingeben"},
    {20, 2, colour::kWhite, "Verdopplung ablehnen: n      eingeben"},
    {21, 2, colour::kLightRed, "Beenden:    Bei von : end    eingeben"},
    {22, 2, colour::kLightGreen, "Manuell würfeln:         Weiter mit m"},
};

int centred(const char* text) { return (kScreenCols - static_cast<int>(charCount(text))) / 2 + 1; }

}  // namespace

void showTitleScreen(GameIo& io, GameState& g) {
    CellScreen& s = io.screen();
    s.setBackground(colour::kBlue);
    s.setForeground(colour::kLightRed);
    s.clear();
    s.setCursorVisible(true);
    writeAt(s, 2, 17, colour::kLightRed, "V E M O");
    writeAt(s, 4, 19, colour::kLightGrey, "Ein");
    writeAt(s, 5, 12, colour::kYellow, "Backgammonprogramm");
    writeAt(s, 6, 19, colour::kLightGrey, "von");
    writeAt(s, 7, centred(kFirstCredit), colour::kLightGreen, kFirstCredit);
    writeAt(s, 8, 19, colour::kLightGrey, "und");
    writeAt(s, 9, centred(kSecondCredit), colour::kWhite, kSecondCredit);
    writeAt(s, 10, 13, colour::kLightGrey, kVersionLine);
    for (const auto& line : kInstructions) writeAt(s, line.row, line.col, line.colour, line.text);
    // The last line is written without a line feed: the screen must not scroll.
    writeAt(s, 24, 2, colour::kLightRed, "Sonst:       Weiter mit anderer Taste");

    announceWait(io, g, WaitFor::TitleKey);
    std::string keyPressed = io.console.waitKey();
    s.clear();
    s.setForeground(colour::kLightRed);
    if (io.seedRandom) io.seedRandom();
    if (keyPressed == "m") g.manualDice = "j";
}

}  // namespace vemo
