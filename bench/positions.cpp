/*
 * Finds one heavy test position for each kind of situation, judged by how many candidate moves are
 * left for the computer after the filters. Sixty games with fixed seeds are played by a robot, and
 * a hook after each partial move offers the positions met there for comparison. Where the
 * computer's turn is about to start, every roll is tried on a copy, so the game itself is not
 * disturbed.
 */
#include "bench/positions.h"

#include <map>

#include "ai/candidates.h"
#include "ai/choose_computer_move.h"
#include "game/cube.h"
#include "game/flow.h"
#include "platform/file_store.h"
#include "selfplay/robot.h"

namespace vemo::bench {

namespace {

class SilentSound final : public Sound {
public:
    void tone(int, int) override {}
    void play(std::string_view) override {}
};

// The computer's checkers are negative numbers on the board, and its home is points 1 to 6.
bool computerAllHome(const GameState& g) {
    if (g.computerBar > 0) return false;
    for (int p = 7; p <= 24; ++p)
        if (g.board[p] < 0) return false;
    return true;
}

// No contact left: every computer checker below every human checker.
bool noContact(const GameState& g) {
    if (g.computerBar > 0 || g.humanBar > 0) return false;
    // 25 stands for no human checker on the board; the second loop then checks nothing and there
    // is no contact.
    int lowestHuman = 25;
    for (int p = 24; p >= 1; --p)
        if (g.board[p] > 0) lowestHuman = p;
    for (int p = lowestHuman; p <= 24; ++p)
        if (g.board[p] < 0) return false;
    return true;
}

// The order decides where several kinds fit: a doubles roll with all checkers home counts as
// "bearOff", not "doubles".
const char* categoryOf(const GameState& g) {
    if (g.computerBar > 0) return "barEntry";
    if (noContact(g) && !computerAllHome(g)) return "race";
    if (computerAllHome(g)) return "bearOff";
    if (g.movesInTurn == 4) return "doubles";
    return "contact";
}

// Takes a copy because generating and filtering write the candidates into the state.
int candidatesAfterFilters(GameState g) {
    clearCandidates(g);
    generateCandidates(g);
    applySamePointRule(g);
    applySingleDieRule(g);
    return g.candidateCount;
}

std::vector<BenchPosition> collect() {
    std::map<std::string, BenchPosition> worst;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        GameState g;
        SeededRandom dice(seed);
        selfplay::RobotConsole robot(g, seed * 7919, selfplay::Style::Legal, 4);
        SilentSound sound;
        MemoryRecordFiles files;
        GameIo io{robot, sound, files, dice};
        auto consider = [&](const GameState& s) {
            const int n = candidatesAfterFilters(s);
            BenchPosition& w = worst[categoryOf(s)];
            // On a tie the earlier position stays, so the result depends only on the fixed seeds.
            if (n <= w.candidates) return;
            w = BenchPosition{categoryOf(s), s, n};
            w.state.gameRecord.fill(std::string());
        };
        io.afterPartialMove = [&](const GameState& s) {
            // Between two partial moves of the computer the state is what its next choice sees.
            if (s.die1 != 0 && s.moveNumber <= s.movesInTurn && s.bookMoves[s.moveNumber].empty()) consider(s);
            // The human's turn is over: the computer's turn starts as the game starts it, for every roll.
            if (s.die1 == 0 && s.moveNumber > s.movesInTurn && s.humanOff < 15) {
                GameState start = s;
                start.humanDie1 = start.humanDie2 = 0;
                if (computerOffersDouble(start)) return;
                // Starting d2 at d1 takes each roll once, 3-5 but not also 5-3: 21 rolls instead
                // of 36.
                for (int d1 = 1; d1 <= 6; ++d1)
                    for (int d2 = d1; d2 <= 6; ++d2) {
                        GameState roll = start;
                        roll.die1 = d1;
                        roll.die2 = d2;
                        beginComputerTurn(roll);
                        if (roll.bookMoves[1].empty()) consider(roll);
                    }
            }
        };
        GameFlow flow(io, g);
        flow.run();
    }
    std::vector<BenchPosition> list;
    for (const char* name : {"contact", "doubles", "barEntry", "race", "bearOff"})
        if (worst.count(name)) list.push_back(worst[name]);
    return list;
}

}  // namespace

const std::vector<BenchPosition>& benchPositions() {
    // The games are played once, at the first call; later calls return the same list.
    static const std::vector<BenchPosition> positions = collect();
    return positions;
}

}  // namespace vemo::bench
