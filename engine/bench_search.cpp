// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/bench_search.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <vector>

#include "engine/bench.h"
#include "engine/state_json.h"
#include "game/game_events.h"
#include "model/board.h"
#include "model/features.h"

namespace vemo::engine {

using nlohmann::json;

namespace {

// Collects the state at the start of every computer turn of the games.
class TurnCollector final : public GameEvents {
public:
    explicit TurnCollector(std::vector<GameState>& pool) : pool_(pool) {}
    void computerChoosing(const GameState& g) override {
        if (g.moveNumber != 1) return;
        GameState copy = g;
        for (std::string& line : copy.gameRecord) line.clear();
        pool_.push_back(std::move(copy));
    }

private:
    std::vector<GameState>& pool_;
};

// The keys a stored position leaves out: the choice rebuilds them.
bool storedKey(const std::string& key) {
    for (const char* skip : {"gameRecord", "recordLineNo", "recordFull", "candidates", "candidateCount",
                             "bestCandidates", "scores", "keepMarks", "chosenMove", "bookMoves", "playerName"})
        if (key == skip) return false;
    return true;
}

// The state as a stored position: the keys whose value is not the new game's.
std::string storedPosition(const GameState& g) {
    const json fresh = writeState(newGameState());
    json diff = json::object();
    const json state = writeState(g);
    for (const auto& [key, value] : state.items())
        if (storedKey(key) && (!fresh.contains(key) || fresh.at(key) != value)) diff[key] = value;
    return diff.dump();
}

class Search {
public:
    explicit Search(std::uint64_t seed) : random_(seed) {}

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    // One checker of either side moves somewhere it may stand, hitting a
    // single; or enters from the bar, or is borne off.
    void moveChecker(GameState& g) {
        const bool computer = pick(0, 1) == 0;
        const int sign = computer ? -1 : 1;
        int& bar = computer ? g.computerBar : g.humanBar;
        int& off = computer ? g.computerOff : g.humanOff;
        int& otherBar = computer ? g.humanBar : g.computerBar;
        std::vector<int> from;
        for (int p = 1; p <= 24; ++p)
            if (g.board[p] * sign > 0) from.push_back(p);
        if (bar > 0) from.push_back(0);
        if (from.empty()) return;
        const int source = from[static_cast<std::size_t>(pick(0, static_cast<int>(from.size()) - 1))];
        const int target = pick(0, 25);  // 0 and 25: off the board (borne off, or to the bar)
        if (target == 0 || target == 25) {
            if (source == 0) return;
            g.board[source] -= sign;
            (pick(0, 1) ? off : bar) += 1;
            return;
        }
        if (g.board[target] * sign < -1) return;
        if (g.board[target] * sign == -1) {
            g.board[target] = 0;
            otherBar += 1;
        }
        if (source == 0)
            bar -= 1;
        else
            g.board[source] -= sign;
        g.board[target] += sign;
    }

    // One point takes a count: the checkers it gives up go to points their
    // side may stand on (or off the board), the ones it needs come from the
    // other points of its side (or from off the board).
    void setPoint(GameState& g) {
        const int p = pick(1, 24), count = pick(-5, 5);
        while (g.board[p] != 0 && (g.board[p] * count < 0 || std::abs(g.board[p]) > std::abs(count))) {
            const int sign = g.board[p] < 0 ? -1 : 1;
            g.board[p] -= sign;
            putElsewhere(g, p, sign);
        }
        const int sign = count < 0 ? -1 : 1;
        while (g.board[p] != count && takeElsewhere(g, p, sign)) g.board[p] += sign;
    }

    // A point other than p for a checker of this side: one of its own or an empty one.
    void putElsewhere(GameState& g, int p, int sign) {
        std::vector<int> to;
        for (int q = 1; q <= 24; ++q)
            if (q != p && g.board[q] * sign >= 0) to.push_back(q);
        if (to.empty())
            ++(sign < 0 ? g.computerOff : g.humanOff);
        else
            g.board[to[static_cast<std::size_t>(pick(0, static_cast<int>(to.size()) - 1))]] += sign;
    }

    bool takeElsewhere(GameState& g, int p, int sign) {
        int& off = sign < 0 ? g.computerOff : g.humanOff;
        std::vector<int> from;
        for (int q = 1; q <= 24; ++q)
            if (q != p && g.board[q] * sign > 0) from.push_back(q);
        if (off > 0 && (from.empty() || pick(0, 1) == 0)) {
            --off;
            return true;
        }
        if (from.empty()) return false;
        g.board[from[static_cast<std::size_t>(pick(0, static_cast<int>(from.size()) - 1))]] -= sign;
        return true;
    }

    void rollDice(GameState& g) {
        g.die1 = pick(1, 6);
        g.die2 = pick(0, 2) == 0 ? g.die1 : pick(1, 6);
    }

    // A flag or counter of the state takes another value in its range.
    void changeFlag(GameState& g) {
        static const char* const kFlags[] = {"computerWasHit",
                                             "humanFourPrime",
                                             "humanFivePrime",
                                             "humanSixPrime",
                                             "humanIdlePrime",
                                             "humanPrimeTop",
                                             "computerThreePrime",
                                             "computerFourPrime",
                                             "computerFivePrime",
                                             "computerSixPrime",
                                             "computerBrokenFivePrime",
                                             "computerPrimeStart",
                                             "primeBonus",
                                             "previousFromPoint",
                                             "barEntryCount",
                                             "homeCount",
                                             "topOpenHomePoint",
                                             "workFromMinusDice",
                                             "shooterPointsD1",
                                             "shooterPointsD2",
                                             "computerTopHomeSingle",
                                             "cubeOwner",
                                             "cubeValue"};
        const json state = writeState(g);
        const char* key = kFlags[pick(0, static_cast<int>(std::size(kFlags)) - 1)];
        const auto found = state.find(key);
        if (found == state.end() || !found->is_number_integer()) return;
        const int old = found->get<int>();
        json change = json::object();
        change[key] = pick(0, 3) == 0 ? pick(0, 24) : old + (pick(0, 1) ? 1 : -1);
        try {
            GameState changed = g;
            readState(change, changed);
            g = std::move(changed);
        } catch (const std::exception&) {
        }
    }

    // The position values the game recounts before the computer's turn.
    static void recount(GameState& g) {
        g.raceMode = 0;
        computePipCounts(g);
        computeRearmost(g);
        computeCounters(g);
        computeComputerPrimes(g);
        computeHumanPrimes(g);
        computeBrokenFivePrimes(g);
    }

    GameState mutate(const GameState& base) {
        GameState g = base;
        const int changes = pick(1, 4);
        bool board = false;
        for (int k = 0; k < changes; ++k) {
            switch (pick(0, 6)) {
            case 0:
            case 1:
                moveChecker(g);
                board = true;
                break;
            case 2:
                setPoint(g);
                board = true;
                break;
            case 3:
            case 4: rollDice(g); break;
            default: changeFlag(g); break;
            }
        }
        if (board) recount(g);
        return g;
    }

    std::mt19937_64 random_;
};

// Turns made by hand for rules whose conditions chance hardly meets, each
// with the rules it is made for; the search tries them and changes them too.
// Board: index 1..24, human checkers positive, the computer's negative.
const char* const kCrafted[] = {
    // BEWERT 229, W.999: the human bears off his last three from point 23,
    // the computer still holds point 24.
    R"({"board":[0,0,0,0,-4,-4,-5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3,-2],"humanOff":12,"die1":6,"die2":5})",
    R"({"board":[0,0,0,0,-4,-4,-6,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3,-1],"humanOff":12,"die1":4,"die2":3})",
    // BEWERT 253: his last two on point 23, one computer checker on 24.
    R"({"board":[0,0,0,0,-4,-5,-5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,-1],"humanOff":13,"die1":4,"die2":3})",
    R"({"board":[0,0,0,0,-4,-5,-5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,-1],"humanOff":13,"die1":6,"die2":6})",
    // ABSPIEL 67, 68: a back checker that has passed every human checker runs.
    R"({"board":[0,-2,-2,-2,-2,-2,-2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-1,8,7,-2],"die1":3,"die2":1})",
    // ABSPIEL 25: the human bears off; the computer's last two on point 24.
    R"({"board":[0,-3,-3,-3,-2,-2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,2,1,-2],"humanOff":10,"die1":6,"die2":5})",
    // PUNKT 114, 115: a single runs to point 21 beside the human's three home points.
    R"({"board":[0,0,0,0,0,-2,-4,0,-3,0,0,0,3,-4,4,0,0,0,2,2,2,0,2,-1,-1],"die1":3,"die2":2})",
    // PUNKT 229: the computer's board closed, its last three near the human's rearmost.
    R"({"board":[0,-2,-2,-2,-2,-2,-2,0,0,0,0,0,0,0,0,0,0,0,1,2,0,3,-3,4,5],"die1":2,"die2":1})",
    // FEIN 201: the human's board closed, the computer's last single close to his rearmost.
    R"({"board":[0,0,0,0,-3,-4,-5,0,-2,0,0,0,0,3,0,0,0,-1,0,2,2,2,2,2,2],"die1":4,"die2":2})",
    // PUNKT 122: the human's last back checker within reach of both dice from point 13.
    R"({"board":[0,0,-2,1,-3,-3,-3,0,0,0,0,0,0,-2,2,0,0,3,-2,3,3,3,0,0,0],"die1":6,"die2":4})",
    // PUNKT 97: a three-point prime on 8..10, the stack on 13 with ones to play.
    R"({"board":[0,0,2,0,0,0,-3,0,-2,-2,-2,0,-2,-4,0,0,0,0,0,5,4,4,0,0,0],"die1":1,"die2":1})",
    // BEWERT 123: two on the midpoint and one checker outside at the third six;
    // the computer trails, so that the midpoint stays for the first two sixes.
    R"({"board":[0,0,0,0,-3,-3,-4,0,-1,-1,0,-1,3,-2,0,0,0,0,0,0,4,4,4,0,0],"die1":6,"die2":6})",
    // FELD 65: a human single one die below the computer's checker in his home, behind his four-point prime.
    R"({"board":[0,-1,-2,-2,-2,-2,-2,0,0,0,0,0,3,-3,2,2,2,2,0,0,1,3,0,0,-1],"die1":4,"die2":1})",
};

// The source file of the stored positions.
std::string sourceFile(const SearchOptions& options, const std::vector<std::string>& kept) {
    std::ostringstream out;
    out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
           "// The bench's stored positions, written by `vemo-engine bench-positions`\n"
           "// (engine/bench_search.cpp); change them only through that command. Each run\n"
           "// keeps the positions stored before it that still reach a rule nothing earlier\n"
           "// reaches, then searches for more. The last run: --seed "
        << options.seed << " --tries " << options.tries
        << ".\n"
           "#include \"engine/bench.h\"\n\nnamespace vemo::engine {\n\n"
           "const std::vector<std::string_view>& benchPositions() {\n"
           "    static const std::vector<std::string_view> positions = {\n";
    for (const std::string& p : kept) out << "        R\"(" << p << ")\",\n";
    out << "    };\n    return positions;\n}\n\n}  // namespace vemo::engine\n";
    return out.str();
}

bool gameOver(const GameState& g) { return g.computerOff >= 15 || g.humanOff >= 15; }

}  // namespace

std::string searchBenchPositions(const SearchOptions& options) {
    // What the bench's games reach; the stored positions are tried again below.
    RuleLedger covered = selfplay::playBenchGames().rules;
    std::vector<std::string> kept;
    std::vector<GameState> pool;

    auto tryPosition = [&](const GameState& g) {
        if (gameOver(g)) return false;
        const std::string stored = storedPosition(g);
        RuleLedger ledger;
        playPosition(positionState(stored), ledger);
        const std::vector<std::string> beyond = ledger.firedBeyond(covered);
        if (beyond.empty()) return false;
        covered.merge(ledger);
        kept.push_back(stored);
        std::fprintf(stderr, "%zu positions, %zu rules:", kept.size(), covered.firedCount());
        for (const std::string& rule : beyond) std::fprintf(stderr, " %s", rule.c_str());
        std::fputc('\n', stderr);
        return true;
    };

    for (std::string_view position : benchPositions()) {
        GameState g = positionState(position);
        tryPosition(g);
        pool.push_back(g);
    }
    for (const char* crafted : kCrafted) {
        GameState g = positionState(crafted);
        Search::recount(g);
        tryPosition(g);
        pool.push_back(g);
    }
    TurnCollector collector(pool);
    selfplay::Options games;
    games.games = options.poolGames;
    games.seed = options.seed * 1000 + 7;
    games.listener = &collector;
    selfplay::runSelfPlay(games);
    for (GameState& g : pool) g.bookMoves = {};

    Search search(options.seed);
    for (long i = 0; i < options.tries; ++i) {
        const GameState& base = pool[static_cast<std::size_t>(search.pick(0, static_cast<int>(pool.size()) - 1))];
        GameState g = search.mutate(base);
        // A position kept joins the pool; now and then one that is not does
        // too, so that the search can walk through positions of no news.
        if (tryPosition(g) || search.pick(0, 50) == 0) pool.push_back(g);
    }

    return sourceFile(options, kept);
}

}  // namespace vemo::engine
