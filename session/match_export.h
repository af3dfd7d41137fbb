// SPDX-License-Identifier: GPL-3.0-or-later
// A game as a match file in the Jellyfish ".mat" text format, which GNU
// Backgammon reads with "import mat" and most backgammon programs read too.
//
// A MatchLog holds one game as the file tells it (rolls, partial moves, cube
// actions, the result); matchFileText turns it into the file's text. Both are
// pure: no files, no screen. MatchExport fills the log from the game flow's
// events and writes the file beside every saved record, at the moment the
// record is saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game_events.h"
#include "game/record_save.h"
#include "platform/file_store.h"

namespace vemo {

struct MatchLog {
    // A partial move in the game's own codes: from 1..24, 25 the computer's
    // bar, 26 the human's bar; to 1..24, 30 bearing off.
    struct Move {
        Point from = 0, to = 0;
        bool hit = false;
    };

    struct Action {
        enum class Kind { Roll, Double, Take, Drop } kind = Kind::Roll;
        bool human = false;
        int die1 = 0, die2 = 0;      // Roll: both 0 when the side was closed out and did not roll
        std::vector<Move> moves;     // Roll: the partial moves played with it
        std::int64_t cubeValue = 0;  // Double: the value offered
    };

    enum class Result { None, ComputerWon, HumanWon };

    int gameNumber = 1;                              // the game of this run
    std::int64_t computerScore = 0, humanScore = 0;  // the running score before the game
    std::vector<Action> actions;
    Result result = Result::None;  // None: abandoned with "end"
    std::int64_t points = 0;

    // A new game: forgets the last one.
    void startGame(int number, std::int64_t computerScoreBefore, std::int64_t humanScoreBefore);
    // The opening roll counts as the first roll of the side that opens.
    void roll(bool human, int die1, int die2);
    void closedOut(bool human);
    // Belongs to the side's last roll; a move without one is dropped.
    void move(bool human, Point from, Point to, bool hit);
    // The human's moves of its last roll are taken back; the roll stays.
    void takeBackHumanMoves();
    void offerDouble(bool human, std::int64_t newValue);
    void answerDouble(bool human, bool take);
    void win(bool human, std::int64_t pointsWon);
};

// The whole file: a money session ("0 point match") of this one game, the
// computer's column first. A closed-out turn, which the game does not roll,
// is written as a roll of 1 and 1 without a move, since every turn of the
// file needs dice (and every roll dances then). A game abandoned with "end"
// (no result) ends before the human's unfinished last turn. An empty human
// name is written as "Spieler".
std::string matchFileText(const MatchLog& log, const std::string& humanName);

// "VEMO.001.mat" beside the record "VEMO.001".
std::string matchFileName(int recordNumber);

// The listener behind --mat: keeps the log of the game in play and, as the
// companion of the record (GameIo::recordCompanion), writes the match file
// under the record's number with the name typed at the save. An existing
// file is never replaced: the record takes a number whose match file name is
// free.
class MatchExport final : public GameEvents, public RecordCompanion {
public:
    MatchExport() = default;

    void gameStarted(const GameState& g) override;
    void rolled(bool human, int die1, int die2) override { log_.roll(human, die1, die2); }
    void closedOut(bool human) override { log_.closedOut(human); }
    void moved(bool human, Point from, Point to, bool hit) override { log_.move(human, from, to, hit); }
    void movesTakenBack(const GameState&) override { log_.takeBackHumanMoves(); }
    void doubled(bool human, std::int64_t newValue) override { log_.offerDouble(human, newValue); }
    void answered(bool human, bool take) override { log_.answerDouble(human, take); }
    void won(bool human, std::int64_t points) override { log_.win(human, points); }

    std::string companionName(int recordNumber) const override { return matchFileName(recordNumber); }
    void saveCompanion(RecordFiles& files, const GameState& g) override;

    const MatchLog& log() const { return log_; }
    // The files that could not be written, each with the reason, for the
    // program to report once the terminal is restored.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    MatchLog log_;
    int games_ = 0;
    std::vector<std::string> problems_;
};

}  // namespace vemo
