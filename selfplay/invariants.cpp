// SPDX-License-Identifier: GPL-3.0-or-later
#include "selfplay/invariants.h"

#include <cstdlib>
#include <sstream>

#include "game/display.h"

namespace vemo::selfplay {

namespace {

// Looks for contradictions in a backgammon game's state and returns them as sentences, so that a
// caller can report several at once. The checks of checkers, pips and screen depend only on their
// arguments. RecordReplay keeps state between calls: after beginGame(), each check() parses the
// record lines added since the last one, plays them on shadow_ through apply() and compares the
// result with the real position. Throughout, positive board numbers are the human's checkers,
// which move up towards 24, and negative ones the computer's, which move down towards 1.
std::string stateLine(const std::string& what, long long value, long long expected) {
    return what + " is " + std::to_string(value) + ", should be " + std::to_string(expected);
}

// Only positive points count, so a point held by the computer adds nothing instead of lowering the
// sum.
int humanCheckers(const Position& p) {
    int n = p.humanBar + p.humanOff;
    for (int i = 1; i <= 24; ++i)
        if (p.board[i] > 0) n += p.board[i];
    return n;
}

// The board numbers are negative here, so subtracting them raises the count: a point at -3 adds 3.
int computerCheckers(const Position& p) {
    int n = p.computerBar + p.computerOff;
    for (int i = 1; i <= 24; ++i)
        if (p.board[i] < 0) n -= p.board[i];
    return n;
}

// Looks for a checker outside the home board: on the bar, on 1..18 for the human or on 7..24 for
// the computer. Borne-off checkers do not matter.
bool allHome(const Position& p, bool human) {
    if (human ? p.humanBar > 0 : p.computerBar > 0) return false;
    for (int i = human ? 1 : 7; i <= (human ? 18 : 24); ++i)
        if (human ? p.board[i] > 0 : p.board[i] < 0) return false;
    return true;
}

// "bar", "ab" or a point 1..24 written without a leading zero; 0 otherwise.
int pointOfText(const std::string& text, bool fromField, bool human) {
    // The computer's 25 also serves as a place on the track, one above point 24, so apply() can
    // subtract from it; the human's 26 is turned into 0 there.
    if (fromField && text == "bar") return human ? 26 : 25;
    if (!fromField && text == "ab") return 30;
    for (int p = 1; p <= 24; ++p)
        if (text == std::to_string(p)) return p;
    return 0;
}

std::string trimmed(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    // Without this return a text of blanks alone would call substr with npos, which throws.
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

Position positionOf(const GameState& g) {
    return Position{g.board, g.humanBar, g.computerBar, g.humanOff, g.computerOff};
}

// Both sides have 15 checkers and 167 pips, for the human 2 * 24 + 5 * 13 + 3 * 8 + 5 * 6. The
// signs follow the board: plus for the human, minus for the computer.
Position startPosition() {
    Position p;
    p.board[1] = 2, p.board[12] = 5, p.board[17] = 3, p.board[19] = 5;
    p.board[24] = -2, p.board[13] = -5, p.board[8] = -3, p.board[6] = -5;
    return p;
}

// Empty points are left out; the start position begins "board 1:2 6:-5 8:-3 12:5".
std::string describe(const Position& p) {
    std::ostringstream out;
    out << "board";
    for (int i = 1; i <= 24; ++i)
        if (p.board[i] != 0) out << ' ' << i << ':' << p.board[i];
    out << " bar H" << p.humanBar << " C" << p.computerBar << " off H" << p.humanOff << " C" << p.computerOff;
    return out.str();
}

std::vector<std::string> checkCheckers(const GameState& g) {
    std::vector<std::string> v;
    const Position p = positionOf(g);
    if (int n = humanCheckers(p); n != 15) v.push_back(stateLine("the human's checker count", n, 15));
    if (int n = computerCheckers(p); n != 15) v.push_back(stateLine("the computer's checker count", n, 15));
    if (g.board[0] != 0) v.push_back(stateLine("board slot 0", g.board[0], 0));
    for (int i = 1; i <= 24; ++i)
        if (std::abs(g.board[i]) > 15)
            v.push_back("point " + std::to_string(i) + " holds " + std::to_string(g.board[i]));
    // The sums above can hide a bad count, as -1 on the bar and 16 elsewhere still make 15, so
    // each count is tested alone.
    for (int n : {g.humanBar, g.computerBar, g.humanOff, g.computerOff})
        if (n < 0 || n > 15) v.push_back("a bar or borne-off count is " + std::to_string(n));
    // A power of two shares no bit with the number below it: 8 & 7 is 0, but 6 & 5 is 4. The test
    // for less than 1 comes first because 0 would pass the bit test.
    if (g.cubeValue < 1 || (g.cubeValue & (g.cubeValue - 1)) != 0)
        v.push_back("the cube value " + std::to_string(g.cubeValue) + " is no power of two");
    if (const int owner = cubeOwnerCode(g.cubeOwner); owner < 1 || owner > 3)
        v.push_back(stateLine("cubeOwner", owner, 3));
    if (g.cubeOwner == CubeOwner::Centred && g.cubeValue != 1)
        v.push_back("the cube is centred at value " + std::to_string(g.cubeValue));
    return v;
}

// Counts the pips afresh from board and bars and compares the stored numbers with that, never with
// each other. The difference is computer minus human, so it is positive when the human has fewer
// pips left.
std::vector<std::string> checkPipCounts(const GameState& g) {
    int human = 25 * g.humanBar, computer = 25 * g.computerBar;
    for (int p = 1; p <= 24; ++p) {
        if (g.board[p] > 0) human += g.board[p] * (25 - p);
        if (g.board[p] < 0) computer += -g.board[p] * p;
    }
    std::vector<std::string> v;
    if (g.humanPips != human) v.push_back(stateLine("humanPips", g.humanPips, human));
    if (g.computerPips != computer) v.push_back(stateLine("computerPips", g.computerPips, computer));
    if (g.pipDifference != computer - human)
        v.push_back(stateLine("pipDifference", g.pipDifference, computer - human));
    return v;
}

std::vector<std::string> checkScreen(const CellScreen& s, const GameState& g) {
    std::vector<std::string> v;
    auto slot = [&](int sl, int count, bool human) {
        // All 15 places are looked at, not just the first `count`, so a checker left on the screen
        // after a move is found too. The first wrong cell ends the slot, which keeps one fault
        // from filling the report.
        for (int n = 1; n <= 15; ++n) {
            const CheckerCell c = checkerCell(sl, n);
            const Cell& cell = s.cell(c.row, c.col);
            const bool shown = cell.ch == U'O';
            const bool wanted = n <= count;
            const int colour = human ? colour::kLightGreen : colour::kLightRed;
            // The colour matters only where a checker belongs; an empty place may have any colour
            // as long as it shows no "O".
            if (shown != wanted || (wanted && cell.fg != colour)) {
                v.push_back("slot " + std::to_string(sl) + " checker " + std::to_string(n) + " at row " +
                            std::to_string(c.row) + " column " + std::to_string(c.col) + " shows '" +
                            encodeUtf8(cell.ch) + "' in colour " + std::to_string(cell.fg) + ", the slot holds " +
                            std::to_string(count) + (human ? " human" : " computer") + " checkers");
                return;
            }
        }
    };
    // For an empty point the side passed is the computer, which has no effect because the count is
    // 0.
    for (int p = 1; p <= 24; ++p) slot(p, std::abs(g.board[p]), g.board[p] > 0);
    slot(kComputerBar, g.computerBar, false);
    slot(kHumanBar, g.humanBar, true);

    auto field = [&](int row, int endCol, const std::string& wanted, const char* what) {
        // The text is compared right-aligned: three characters ending at column 31 are read from
        // columns 29 to 31.
        const std::string shown = s.text(row, endCol - static_cast<int>(wanted.size()) + 1, endCol);
        if (shown != wanted)
            v.push_back(std::string(what) + " on the screen is '" + shown + "', should be '" + wanted + "'");
    };
    field(3, 34, numberText(g.computerOff), "the computer's borne-off count");
    field(24, 34, numberText(g.humanOff), "the human's borne-off count");
    field(1, 31, numberText(g.computerPips), "the computer's pip count");
    field(24, 31, numberText(g.humanPips), "the human's pip count");
    return v;
}

// The columns are fixed: three for the from field, three for the mark, two for the to field. "  6
// x  3" has 8 characters, so it is the computer's hit from 6 to 3. On false, m may already be
// partly filled in and must not be used.
bool parseRecordMove(const std::string& line, RecordMove& m) {
    std::string body;
    if (line.size() == 8) {
        body = line;
        m.human = false;
    } else if (line.size() == 18 && line.compare(0, 10, std::string(10, ' ')) == 0) {
        body = line.substr(10);
        m.human = true;
    } else {
        return false;
    }
    const std::string mark = body.substr(3, 3);
    if (mark != " - " && mark != " x ") return false;
    m.hit = mark == " x ";
    m.from = pointOfText(trimmed(body.substr(0, 3)), true, m.human);
    m.to = pointOfText(trimmed(body.substr(6, 2)), false, m.human);
    return m.from != 0 && m.to != 0;
}

// Accepts the double on either side of the acceptance. In "Dopp   2   Annahme" the last 10
// characters are cut off and "Dopp   2" goes to isCube, which wants a blank after the word and
// digits without a leading zero.
bool isCubeLine(const std::string& line) {
    // "Dopp" and the value, right-aligned in 4 (wider from 1024 on: the human may double without limit).
    auto isCube = [](const std::string& t) {
        if (t.size() < 8 || t.compare(0, 4, "Dopp") != 0 || t[4] != ' ') return false;
        const std::string value = trimmed(t.substr(4));
        if (value.empty() || value[0] == '0') return false;
        for (char c : value)
            if (c < '0' || c > '9') return false;
        return true;
    };
    const std::string accepted = "   Annahme";
    if (line.compare(0, 10, "Annahme   ") == 0) return isCube(line.substr(10));
    // The length test has to come first: the sizes are unsigned, and for a shorter line the
    // subtraction would wrap round.
    return line.size() > accepted.size() &&
           line.compare(line.size() - accepted.size(), accepted.size(), accepted) == 0 &&
           isCube(line.substr(0, line.size() - accepted.size()));
}

void RecordReplay::beginGame() {
    shadow_ = startPosition();
    lineNo_ = 2;
    overflowed_ = false;
}

// Plays one move on shadow_ and returns "" or what is wrong with it. The checker is lifted before
// the target is tested, so after a fault the shadow may lack it.
std::string RecordReplay::apply(const RecordMove& m) {
    Board& b = shadow_.board;
    const int own = m.human ? 1 : -1;
    // From the bar, from a point holding one of the mover's checkers.
    if (m.from == (m.human ? kHumanBar : kComputerBar)) {
        int& bar = m.human ? shadow_.humanBar : shadow_.computerBar;
        if (bar == 0) return "enters from an empty bar";
        --bar;
    } else {
        // The test against 24 comes first and keeps a bar code from being used as a board index.
        if (m.from > 24 || b[m.from] * own <= 0) return "moves from a point without its checker";
        b[m.from] -= own;
    }
    if (m.to == kOff) {
        // Bearing off: the checker left its home board, and every other checker was home.
        const bool fromHome = m.human ? m.from >= 19 : m.from <= 6;
        if (!fromHome) return "bears off from outside the home board";
        if (!allHome(shadow_, m.human)) return "bears off with checkers outside the home board";
        (m.human ? shadow_.humanOff : shadow_.computerOff) += 1;
        return "";
    }
    // Entering from the bar then counts like any move: the human reaches point 3 with 3 - 0 = 3
    // pips, the computer point 22 with 25 - 22 = 3. A move in the wrong direction comes out
    // negative and is refused.
    const int start = m.from == kHumanBar ? 0 : m.from;
    const int pips = m.human ? m.to - start : start - m.to;
    if (pips < 1 || pips > 6) return "moves " + std::to_string(pips) + " pips";
    const int there = b[m.to] * own;  // the mover's view: negative for opposing checkers
    if (there <= -2) return "lands on a blocked point";
    // Checked both ways: a hit mark needs exactly one opposing checker, and a single opposing
    // checker needs the mark.
    if ((there == -1) != m.hit)
        return m.hit ? "is recorded as a hit, but no single checker stood there" : "hits without the hit mark";
    if (m.hit) {
        // The hit checker has to go before the mover's is added; otherwise -1 and +1 would cancel
        // and leave the point empty.
        b[m.to] = 0;
        (m.human ? shadow_.computerBar : shadow_.humanBar) += 1;
    }
    b[m.to] += own;
    return "";
}

std::vector<std::string> RecordReplay::check(const GameState& g) {
    std::vector<std::string> v;
    if (g.recordLineNo < lineNo_) {
        v.push_back("recordLineNo went back from " + std::to_string(lineNo_) + " to " +
                    std::to_string(g.recordLineNo));
        return v;
    }
    // Stays set until beginGame(), since moves missing from the record cannot be replayed later.
    if (g.recordLineNo > kLastEventLine || g.recordFull) overflowed_ = true;
    // Several lines may have come since the last call. The second bound stops at the last event
    // line even when the line number has run past it.
    for (int line = lineNo_ + 1; line <= g.recordLineNo && line <= kLastEventLine; ++line) {
        const std::string& text = g.gameRecord[line];
        RecordMove m;
        if (parseRecordMove(text, m)) {
            std::string fault = apply(m);
            if (!fault.empty()) v.push_back("record line " + std::to_string(line) + " '" + text + "' " + fault);
        } else if (!isCubeLine(text)) {
            v.push_back("record line " + std::to_string(line) + " '" + text + "' is neither a move nor a cube line");
        }
    }
    lineNo_ = g.recordLineNo;
    // Once the record is full the lines no longer tell the moves; the replay follows the board from then on.
    const Position actual = positionOf(g);
    if (overflowed_) {
        shadow_ = actual;
    } else if (v.empty() && !(shadow_ == actual)) {
        // Compared only when every line was playable, because a faulty line already explains a
        // difference. Taking over the real position afterwards keeps this difference from being
        // reported again at the next call.
        v.push_back("the record lines give " + describe(shadow_) + ", the game has " + describe(actual));
        shadow_ = actual;
    }
    return v;
}

}  // namespace vemo::selfplay
