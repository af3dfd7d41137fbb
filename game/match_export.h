// A game as a match file in the Jellyfish ".mat" text format, which GNU
// Backgammon reads with "import mat" and most backgammon programs read too.
//
// The game flow fills a MatchLog while it plays (rolls, partial moves, cube
// actions, the result); matchFileText turns it into the file's text. Both are
// pure: no files, no screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vemo {

struct MatchLog {
    // A partial move in the game's own codes: from 1..24, 25 the computer's
    // bar, 26 the human's bar; to 1..24, 30 bearing off.
    struct Move {
        int from = 0, to = 0;
        bool hit = false;
    };

    struct Action {
        enum class Kind { Roll, Double, Take, Drop } kind = Kind::Roll;
        bool human = false;
        int die1 = 0, die2 = 0;        // Roll: both 0 when the side was closed out and did not roll
        std::vector<Move> moves;       // Roll: the partial moves played with it
        std::int64_t cubeValue = 0;    // Double: the value offered
    };

    enum class Result { None, ComputerWon, HumanWon };

    int gameNumber = 1;                            // the game of this run
    std::int64_t computerScore = 0, humanScore = 0;  // the running score before the game
    std::vector<Action> actions;
    Result result = Result::None;                  // None: abandoned with "end"
    std::int64_t points = 0;

    // A new game: forgets the last one.
    void startGame(int number, std::int64_t computerScoreBefore, std::int64_t humanScoreBefore);
    // The opening roll counts as the first roll of the side that opens.
    void roll(bool human, int die1, int die2);
    void closedOut(bool human);
    // Belongs to the side's last roll; a move without one is dropped.
    void move(bool human, int from, int to, bool hit);
    void offerDouble(bool human, std::int64_t newValue);
    void answerDouble(bool human, bool take);
    void win(bool human, std::int64_t pointsWon);
};

// The whole file: a money session ("0 point match") of this one game, the
// computer's column first. A closed-out turn, which the game does not roll,
// is written as a roll of 1 and 1 without a move, since every turn of the
// file needs dice (and every roll dances then). An empty human name is
// written as "Spieler".
std::string matchFileText(const MatchLog& log, const std::string& humanName);

// "VEMO.001.mat" beside the record "VEMO.001".
std::string matchFileName(int recordNumber);

}  // namespace vemo
