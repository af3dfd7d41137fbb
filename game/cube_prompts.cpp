// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/cube_prompts.h"

#include "game/display.h"
#include "model/cube.h"
#include "model/record_lines.h"

namespace vemo {

// An offer the human isn't entitled to costs nothing: the tone sounds and play goes on with the
// state unchanged.
CubeOutcome humanOffersDouble(GameIo& io, GameState& g, CubeTrace* trace) {
    CellScreen& s = io.screen();
    if (!humanMayDouble(g)) {
        errorTone(io);
        return CubeOutcome::PlayOn;
    }
    writeAt(s, 24, 3, colour::kLightGreen, io.texts[Text::HumanOffers]);
    if (!computerTakesDouble(g, trace)) {
        writeAt(s, 24, 12, colour::kYellow, io.texts[Text::KeyNo]);
        // Set before cubeValue would double, so the game is given up at the old value.
        g.computerDeclined = true;
        click(io);
        waitForKey(io, g, WaitFor::CubeAnswerSeen);
        return CubeOutcome::Refused;
    }
    writeAt(s, 24, 12, colour::kYellow, io.texts[Text::KeyYes]);
    click(io);
    // Must precede the record line and the cube field, which both show the new value.
    g.cubeValue *= 2;
    addRecordLine(g, "Annahme   Dopp" + cubeText(g.cubeValue));
    waitForKey(io, g, WaitFor::CubeAnswerSeen);
    blankAt(s, 23, 22, 10);
    blankAt(s, 24, 3, 10);
    showCubeField(s, io.texts, false, g.cubeValue);
    // The taker gets the cube, so the next double is the computer's.
    g.cubeOwner = CubeOwner::Computer;
    click(io);
    return CubeOutcome::PlayOn;
}

// Without an offer, nothing is drawn and no key is awaited.
CubeOutcome computerCubeDecision(GameIo& io, GameState& g, CubeTrace* trace) {
    CellScreen& s = io.screen();
    if (!computerOffersDouble(g, trace)) return CubeOutcome::PlayOn;
    writeAt(s, 3, 22, colour::kLightRed, io.texts[Text::ComputerOffers]);
    click(io);
    s.setForeground(colour::kWhite);
    std::string reply = firstChars(readTrimmedLine(io, g, WaitFor::CubeOffer, true, 1), 1);
    // Anything other than the No key counts as taking.
    if (io.texts.isKey(reply, Text::KeyNo)) {
        g.humanDeclined = true;
        return CubeOutcome::Refused;
    }
    g.cubeValue *= 2;
    blankAt(s, 2, 22, 10);
    blankAt(s, 3, 22, 10);
    addRecordLine(g, "Dopp" + cubeText(g.cubeValue) + "   Annahme");
    showCubeField(s, io.texts, true, g.cubeValue);
    // Ownership passes to the human, who alone may double next.
    g.cubeOwner = CubeOwner::Human;
    click(io);
    return CubeOutcome::PlayOn;
}

}  // namespace vemo
