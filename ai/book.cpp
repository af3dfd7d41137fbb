// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/book.h"

#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "model/board.h"
#include "model/move_text.h"

namespace vemo {

namespace {

using RollKey = std::pair<int, int>;  // higher die, lower die

// Puts the higher die first, so 3-5 and 5-3 both give {5, 3}. The tables are keyed in that order,
// and a key built the other way round would find nothing.
RollKey rollKey(int die1, int die2) { return die1 >= die2 ? RollKey{die1, die2} : RollKey{die2, die1}; }

bool validDie(int d) { return d >= 1 && d <= 6; }

// "6-4" -> {6, 4}; {0, 0} for anything else.
RollKey parseRoll(const char* text) {
    if (std::strlen(text) != 3 || text[1] != '-') return {0, 0};
    int high = text[0] - '0', low = text[2] - '0';
    // A character that is not a digit lands outside 1..6 and fails here too. "4-6" is refused
    // because the lower die comes first; {0, 0} is no real roll, so callers can use it as the
    // failure mark.
    if (!validDie(high) || !validDie(low) || low > high) return {0, 0};
    return {high, low};
}

std::vector<std::string> splitMoves(const char* text) {
    std::vector<std::string> moves;
    std::string current;
    // The loop has no end condition because the terminating zero must still pass through the body,
    // where it stores the last move before the break. Repeated spaces add no empty moves.
    for (const char* c = text;; ++c) {
        if (*c == ' ' || *c == '\0') {
            if (!current.empty()) moves.push_back(current);
            current.clear();
            if (*c == '\0') break;
        } else {
            current += *c;
        }
    }
    return moves;
}

using ReplyTable = std::map<RollKey, std::vector<std::string>>;

ReplyTable replyTable(const char* text) {
    std::vector<RollReply> entries;
    parseReplies(text, entries);
    ReplyTable table;
    // If a roll is listed twice, the later entry replaces the earlier one.
    for (auto& e : entries) table[{e.high, e.low}] = std::move(e.moves);
    return table;
}

// The tables are constant; their parsed forms are built once.
const ReplyTable& standardTable() {
    static const ReplyTable table = replyTable(standardReplies());
    return table;
}

const std::vector<ReplyTable>& openingTables() {
    static const std::vector<ReplyTable> tables = [] {
        std::vector<ReplyTable> t;
        for (const auto& opening : replyOpenings()) t.push_back(replyTable(opening.replies));
        return t;
    }();
    return tables;
}

const FirstMoveRow* firstMoveRow(int die1, int die2) {
    if (!validDie(die1) || !validDie(die2)) return nullptr;
    RollKey key = rollKey(die1, die2);
    for (const auto& row : firstMoveRows())
        if (parseRoll(row.roll) == key) return &row;
    return nullptr;
}

bool optionHolds(const FirstMoveOption& option, int r) {
    switch (option.test) {
    case DrawTest::NoDraw:
    case DrawTest::Otherwise: return true;
    case DrawTest::AtMost: return r <= option.bound;
    case DrawTest::Below: return r < option.bound;
    case DrawTest::AtLeast: return r >= option.bound;
    case DrawTest::Above: return r > option.bound;
    }
    return false;
}

void fill(GameState& g, const std::vector<std::string>& moves) {
    // Entry 0 of bookMoves is skipped: moves[0] goes to entry 1, matching moveNumber. An empty
    // list changes nothing, which is how an unknown roll or opening leaves the book as it was.
    for (std::size_t k = 0; k < moves.size() && k + 1 < g.bookMoves.size(); ++k) g.bookMoves[k + 1] = moves[k];
}

}  // namespace

bool parseReplies(const char* text, std::vector<RollReply>& out) {
    out.clear();
    std::string all(text);
    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t end = all.find(';', pos);
        if (end == std::string::npos) end = all.size();
        std::string entry = all.substr(pos, end - pos);
        // For the last entry this steps past the end of the string and ends the loop.
        pos = end + 1;
        std::size_t first = entry.find_first_not_of(' ');
        if (first == std::string::npos) return false;
        entry = entry.substr(first);
        std::size_t colon = entry.find(':');
        if (colon == std::string::npos) return false;
        RollKey roll = parseRoll(entry.substr(0, colon).c_str());
        if (roll.first == 0) return false;
        std::vector<std::string> moves = splitMoves(entry.c_str() + colon + 1);
        std::size_t expected = roll.first == roll.second ? 4 : 2;
        if (moves.size() != expected) return false;
        for (const auto& m : moves)
            if (!isComputerMoveText(m)) return false;
        out.push_back({roll.first, roll.second, std::move(moves)});
    }
    return true;
}

bool firstMoveDraws(int die1, int die2) {
    const FirstMoveRow* row = firstMoveRow(die1, die2);
    return row != nullptr && row->options[0].test != DrawTest::NoDraw;
}

std::vector<std::string> firstMoveFor(int die1, int die2, int r) {
    const FirstMoveRow* row = firstMoveRow(die1, die2);
    if (row == nullptr) return {};
    // Order decides: with AtMost 50 before Otherwise, a draw of 50 takes the first option and 51
    // the second. The null check skips unfilled options, whose default NoDraw test would hold for
    // every r.
    for (const auto& option : row->options)
        if (option.moves != nullptr && optionHolds(option, r)) return splitMoves(option.moves);
    return {};
}

void firstMoveBook(GameState& g, RandomSource& random) {
    if (!firstMoveRow(g.die1, g.die2)) return;
    // A random value of 0.425 gives 42.5, floored to 42, so the draw is 43. Without a draw
    // bookDraw keeps its earlier value, which a NoDraw option ignores.
    if (firstMoveDraws(g.die1, g.die2)) g.bookDraw = static_cast<int>(std::floor(100.0 * random.next())) + 1;
    fill(g, firstMoveFor(g.die1, g.die2, g.bookDraw));
}

Board openingPosition(const ReplyOpening& opening) {
    Board board{};
    setStartPosition(board);
    for (int k = 0; k < 2; ++k) {
        if (opening.from[k] == 0) continue;
        // Human checkers are positive counts, so moving one subtracts at the from-point and adds
        // at the to-point.
        board[opening.from[k]] -= 1;
        board[opening.to[k]] += 1;
    }
    return board;
}

int recognizeOpening(const Board& board) {
    for (const auto& opening : replyOpenings())
        if (openingPosition(opening) == board) return opening.number;
    return 0;
}

std::vector<std::string> replyFor(int opening, int die1, int die2) {
    auto openings = replyOpenings();
    // The 0 that recognizeOpening returns for an unknown board ends here with an empty reply.
    if (opening < 1 || opening > static_cast<int>(openings.size())) return {};
    if (!validDie(die1) || !validDie(die2)) return {};
    RollKey key = rollKey(die1, die2);
    // Opening numbers start at 1 and the tables at 0, so the rows must stand in number order. The
    // opening's own replies come first; the standard table fills in the rolls they leave out.
    const ReplyTable& own = openingTables()[opening - 1];
    if (auto it = own.find(key); it != own.end()) return it->second;
    if (auto it = standardTable().find(key); it != standardTable().end()) return it->second;
    return {};
}

void replyBook(GameState& g) { fill(g, replyFor(recognizeOpening(g.board), g.die1, g.die2)); }

}  // namespace vemo
