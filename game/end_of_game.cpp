// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/end_of_game.h"

#include "game/display.h"
#include "game/record_save.h"

namespace vemo {

namespace {

struct ResultShow {
    Text word;
    int factor;
    const char* tune;
};

ResultShow computerShow(Result r) {
    switch (r) {
    case Result::Single: return {Text::Single, 1, "O2CL4P12EL4P12GL4"};
    case Result::Backgammon: return {Text::Backgammon, 3, "O2CL4P12EL4P12GL4P20CL4P12EL4P12GL4P20CL4P12EL4P12GL4"};
    case Result::Gammon: break;
    }
    return {Text::Gammon, 2, "O2CL4P12EL4P12GL4P20CL4P12EL4P12GL4"};
}

ResultShow humanShow(Result r) {
    switch (r) {
    case Result::Single: return {Text::Single, 1, "O2GL4P12EL4P12CL4"};
    case Result::Backgammon: return {Text::Backgammon, 3, "O2GL4P12EL4P12CL4P20GL4P12EL4P12CL4P20GL4P12EL4P12CL4"};
    case Result::Gammon: break;
    }
    return {Text::Gammon, 2, "O2GL4P12EL4P12CL4P20GL4P12EL4P12CL4"};
}

// The places of one side: where the result word goes, the cube field and the
// score, the side's colour, and what the waits of its result are for.
struct Side {
    int wordRow, wordCol, cubeRow, scoreRow, colour;
    WaitFor resultSeen;
};
constexpr Side kComputerSide{3, 22, 2, 3, colour::kLightRed, WaitFor::ComputerWinSeen};
constexpr Side kHumanSide{24, 3, 23, 24, colour::kLightGreen, WaitFor::HumanWinSeen};

void showWin(GameIo& io, GameState& g, const Side& side, const ResultShow& show, std::int64_t& score) {
    CellScreen& s = io.screen();
    writeAt(s, side.wordRow, side.wordCol - 1, side.colour, " ");
    writeAt(s, side.wordRow, side.wordCol, side.colour, io.texts[show.word]);
    // From here on the cube value is the points won (the tune does not read
    // it); the wait is told before the tune, which shows the screen.
    g.cubeValue *= show.factor;
    announceWait(io, g, side.resultSeen);
    io.sound.play(show.tune);
    // After a single game a key pressed during the (short) tune ends the wait.
    if (show.factor != 1 || (g.lastKey = io.console.pollKey()).empty()) g.lastKey = io.console.waitKey();

    score += g.cubeValue;
    writeAt(s, side.cubeRow, 22, side.colour, io.texts[Text::CubeValueLabel]);
    writeEndingAt(s, side.cubeRow, 31, colour::kYellow, numberText(g.cubeValue));
    click(io);
    waitForKey(io, g, side.resultSeen);

    writeEndingAt(s, side.scoreRow, 39, side.colour, numberText(score));
    click(io);
    waitForKey(io, g, side.resultSeen);
}

// A typed answer is yes when its first character is the yes key.
bool answeredYes(GameIo& io, const GameState& g, WaitFor what) {
    io.screen().setForeground(colour::kWhite);
    return io.texts.isKey(firstChars(readTrimmedLine(io, g, what, true, 1), 1), Text::KeyYes);
}

void reportSaveProblem(GameIo& io, const SaveOutcome& outcome) {
    CellScreen& s = io.screen();
    blankAt(s, 23, 1, kScreenCols);
    if (outcome.kind == SaveOutcome::NoFreeName)
        writeAt(s, 23, 1, colour::kYellow, io.texts[Text::NoFreeRecordName]);
    else
        writeAt(s, 23, 1, colour::kYellow, io.texts.filled(Text::RecordNotSaved, {{"file", outcome.fileName}}));
    errorTone(io);
}

// Why a save failed, as the report at the end says it.
std::string saveProblem(const SaveOutcome& outcome) {
    if (outcome.kind == SaveOutcome::NoFreeName) return kNoFreeRecordName;
    return outcome.error.empty() ? "cannot be written" : outcome.error;
}

// Until the record is saved or the player gives up on it.
void saveUntilDone(GameIo& io, GameState& g) {
    CellScreen& s = io.screen();
    for (;;) {
        const SaveOutcome outcome = saveGameRecord(io.files, g, io.recordCompanion);
        if (outcome.kind == SaveOutcome::Saved) return;
        reportSaveProblem(io, outcome);
        const std::string why = saveProblem(outcome);
        if (io.events) io.events->recordNotSaved(outcome.fileName, why, false);
        writeAt(s, 24, 1, colour::kLightRed, io.texts[Text::SaveRetryPrompt]);
        const bool again = answeredYes(io, g, WaitFor::SaveRetryAnswer);
        blankAt(s, 24, 1, kScreenCols);
        if (!again) {
            if (io.events) io.events->recordNotSaved(outcome.fileName, why, true);
            return;
        }
        blankAt(s, 23, 1, kScreenCols);
    }
}

void saveRecord(GameIo& io, GameState& g) {
    CellScreen& s = io.screen();
    blankAt(s, 23, 1, 19);
    writeAt(s, 23, 1, colour::kLightRed, io.texts[Text::NamePrompt]);
    click(io);
    s.setForeground(colour::kWhite);
    g.playerName = firstChars(readTrimmedLine(io, g, WaitFor::PlayerName, true, 9), 9);
    if (!g.playerName.empty()) g.gameRecord[1] = g.gameRecord[1].substr(0, 11) + g.playerName;
    g.gameRecord[kRecordLines] = makeResultLine(g);
    saveUntilDone(io, g);
}

}  // namespace

void showComputerWin(GameIo& io, GameState& g, bool refused) {
    showWin(io, g, kComputerSide, computerShow(computerWinResult(g, refused)), g.computerScore);
}

void showHumanWin(GameIo& io, GameState& g, bool refused) {
    showWin(io, g, kHumanSide, humanShow(humanWinResult(g, refused)), g.humanScore);
}

bool savePromptAndNewGame(GameIo& io, GameState& g) {
    CellScreen& s = io.screen();
    writeAt(s, 23, 1, colour::kLightRed, io.texts[Text::SavePrompt]);
    click(io);
    if (answeredYes(io, g, WaitFor::SaveAnswer)) saveRecord(io, g);
    writeAt(s, 24, 1, colour::kLightGreen, io.texts[Text::NewGamePrompt]);
    click(io);
    bool again = answeredYes(io, g, WaitFor::NewGameAnswer);
    s.clear();
    return again;
}

}  // namespace vemo
