// SPDX-License-Identifier: GPL-3.0-or-later
#include "selfplay/robot.h"

#include <cstdlib>

#include "model/human_move.h"

namespace vemo::selfplay {

namespace {

// Plays the human's part in whole games by answering every request for a key, and stops at the
// first contradiction. When lineKey() has no keys left, prompt() recognises the question on the
// screen, answer() chooses a line to suit the style, and its keys go out one by one.
// afterPartialMove() checks the state in between; endGame() checks the result at the save prompt,
// and beginGame() resets the counts of one game. Faults leave through fail() as an exception. The
// choices share one random source, so an added, dropped or moved draw changes the play that
// follows.
const std::string kPointTexts[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12",
                                   "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24"};

// One key per character, not per byte: "ü" is a single key of two bytes.
std::vector<std::string> keysOf(std::string_view text) {
    std::vector<std::string> keys;
    for (char32_t ch : decodeUtf8(text)) keys.push_back(encodeUtf8(ch));
    return keys;
}

// Only the exact spelling counts, so "05" gives 0, as does "bar"; callers use 0 for the bar.
int pointOf(const std::string& entry) {
    for (int p = 1; p <= 24; ++p)
        if (entry == kPointTexts[p - 1]) return p;
    return 0;
}

std::string trimmed(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The result word the game should show, from the loser's checkers.
std::string expectedResult(const GameState& g, bool humanWon) {
    const int loserOff = humanWon ? g.computerOff : g.humanOff;
    // One borne-off checker is enough for a simple loss, wherever the loser's others stand.
    if (loserOff > 0) return "Einfach";
    bool inWinnersHome = humanWon ? g.computerBar > 0 : g.humanBar > 0;
    // The winner's home is 19..24 for the human and 1..6 for the computer. A loser's checker
    // there, or on the bar, raises the result to "Backgammon".
    for (int p = humanWon ? 19 : 1; p <= (humanWon ? 24 : 6); ++p)
        if (humanWon ? g.board[p] < 0 : g.board[p] > 0) inWinnersHome = true;
    return inWinnersHome ? "Backgammon" : "Gammon";
}

}  // namespace

std::string_view styleName(Style s) {
    switch (s) {
    case Style::Legal: return "legal";
    case Style::RandomKeys: return "random-keys";
    case Style::TypedDice: return "typed-dice";
    }
    return "?";
}

// Compares with styleName(), so both directions use the same words. An unknown text leaves `style`
// as it was.
bool parseStyle(std::string_view text, Style& style) {
    for (Style s : kStyles)
        if (text == styleName(s)) {
            style = s;
            return true;
        }
    return false;
}

RobotConsole::RobotConsole(const GameState& g, std::uint64_t seed, Style style, int games)
    : g_(g), random_(seed), style_(style), gamesWanted_(games) {
    beginGame();
}

// Keeps the scores at the start, because endGame() finds the winner from how much each has risen.
// The total of partial moves and the outcomes run on over all games.
void RobotConsole::beginGame() {
    replay_.beginGame();
    humanScoreAtStart_ = g_.humanScore;
    computerScoreAtStart_ = g_.computerScore;
    gamePartialMoves_ = 0;
    gameLines_ = 0;
    waits_ = 0;
}

// Always throws, so code after a call is not reached; answer() relies on this and ends without a
// return. The number is that of the game being played: with two outcomes stored it says game 3.
void RobotConsole::fail(const std::string& what) const {
    throw SelfPlayFailure("game " + std::to_string(outcomes_.size() + 1) + ", partial move " +
                          std::to_string(gamePartialMoves_) + ": " + what);
}

// Folds the text into the signature byte by byte, so the order of the calls counts as well as
// their content.
void RobotConsole::mix(std::string_view text) {
    for (unsigned char c : text) {
        signature_ ^= c;
        signature_ *= 1099511628211ULL;
    }
    // Closes the text with a byte that UTF-8 never uses; otherwise "1" and "23" would give the
    // same signature as "12" and "3".
    signature_ ^= 0xFF;
    signature_ *= 1099511628211ULL;
}

void RobotConsole::mix(long long value) { mix(std::to_string(value)); }

// The style is tested first, so the other styles draw no random number here.
std::string RobotConsole::pollKey() { return style_ == Style::RandomKeys && chance(0.3) ? " " : ""; }

std::string RobotConsole::waitKey() {
    // Ends a game that keeps waiting without getting anywhere; the count starts again with each
    // game.
    if (++waits_ > kMaxWaitsPerGame)
        fail("more than " + std::to_string(kMaxWaitsPerGame) + " waits for a key in one game");
    if (screen_.text(2).find("V E M O") != std::string::npos) {  // the title screen: "m" types the dice in
        if (style_ == Style::TypedDice || (style_ == Style::RandomKeys && chance(0.3))) return "m";
        return " ";
    }
    if (style_ == Style::RandomKeys) {
        // The blank stands three times among 13 entries to make it more likely than the others. An
        // octal escape takes at most three digits, so "\033265" is the escape character followed
        // by "265".
        static const char* const kKeys[] = {" ", " ", " ", "v",  "\r", "\x1b", "\033265",
                                            "j", "n", "m", "\b", "ü",  "0"};
        return kKeys[below(static_cast<int>(std::size(kKeys)))];
    }
    return chance(0.04) ? "v" : " ";
}

// The prompt is read only when the queue is empty, that is at the first key of a line, so the
// screen must show the question by then. Enter is added here; the answers themselves leave it out.
std::string RobotConsole::lineKey() {
    if (keys_.empty()) {
        if (++gameLines_ > kMaxLinesPerGame)
            fail("more than " + std::to_string(kMaxLinesPerGame) + " typed lines in one game");
        for (std::string& k : answer(prompt())) keys_.push_back(std::move(k));
        keys_.push_back(std::string(key::kEnter));
    }
    std::string k = std::move(keys_.front());
    keys_.pop_front();
    return k;
}

// Both the cursor's place and the label to its left have to match, so an old label left elsewhere
// on the screen is not taken for the question. The two dice prompts share one value because they
// get the same kind of answer.
RobotConsole::Prompt RobotConsole::prompt() const {
    const int r = screen_.row(), c = screen_.col();
    auto text = [&](int from, int to) { return screen_.text(r, from, to); };
    if (r == 23 && c == 18 && text(12, 16) == "von :") return Prompt::From;
    if (r == 24 && c == 18 && text(12, 16) == "nach:") return Prompt::To;
    if (r == 2 && c == 11 && text(1, 9) == "Würfel 1:") return Prompt::Die;
    if (r == 3 && c == 11 && text(1, 9) == "Würfel 2:") return Prompt::Die;
    if (r == 3 && c == 18 && text(1, 15) == "Würfel Spieler:") return Prompt::OpeningHumanDie;
    if (r == 2 && c == 18 && text(1, 12) == "Würfel Vemo:") return Prompt::OpeningComputerDie;
    if (r == 3 && c == 31 && text(22, 29) == "Verdopp?") return Prompt::CubeAnswer;
    if (r == 23 && c == 19 && text(1, 17) == "Speichern   j/n ?") return Prompt::Save;
    if (r == 23 && c == 11 && text(1, 9) == "Spieler ?") return Prompt::Name;
    if (r == 24 && c == 19 && text(1, 17) == "Neues Spiel j/n ?") return Prompt::NewGame;
    return Prompt::Unknown;
}

std::vector<std::string> RobotConsole::answer(Prompt p) {
    // Asking for advice takes no number from the robot's own random source,
    // so the play that follows is the play without it.
    hintAsked_ = askHints_ && p == Prompt::From && !hintAsked_;
    // The flag flips at each from prompt: the first gets "?", the next a real entry. Without that
    // the robot would ask for advice for ever.
    if (hintAsked_) return keysOf("?");
    // Drawn before the switch for every prompt in this style, even for the new game question,
    // which makes no use of it.
    const bool roughNow = style_ == Style::RandomKeys && chance(0.45);
    switch (p) {
    case Prompt::From:
        if (roughNow) return rough(p);
        return keysOf(legalFrom());
    case Prompt::To:
        if (roughNow) return rough(p);
        return keysOf(legalTo());
    case Prompt::Die:
    case Prompt::OpeningHumanDie:
    case Prompt::OpeningComputerDie:
        if (roughNow) return rough(p);
        return keysOf(dieEntry());
    case Prompt::CubeAnswer:
        if (roughNow) return rough(p);
        return keysOf(chance(0.25) ? "n" : "j");
    case Prompt::Save:
        // Has to come before any answer is given, since it reads the result words from the screen
        // and the scores, cube and last from field from the state.
        endGame();
        if (roughNow) return rough(p);
        return keysOf(chance(0.05) ? "j" : "n");
    case Prompt::Name:
        if (roughNow) return rough(p);
        return keysOf(std::string("Robot").substr(0, 1 + below(5)));
    case Prompt::NewGame:
        // endGame() has already stored the finished game. With two games wanted, 1 < 2 starts
        // another and 2 < 2 does not. beginGame() runs before the "j" is sent, so the replay
        // stands at the start position when the first move comes.
        if (static_cast<int>(outcomes_.size()) < gamesWanted_) {
            beginGame();
            return keysOf("j");
        }
        return keysOf(chance(0.5) ? "n" : "N");
    case Prompt::Unknown: break;
    }
    fail("a line is read at row " + std::to_string(screen_.row()) + ", column " + std::to_string(screen_.col()) +
         " under no known prompt: '" + screen_.text(screen_.row()) + "'");
}

// The to fields worth trying from point p (0 for the bar): a die's distance
// on, and bearing off. (Any other point is a wrong entry or, for p itself,
// takes the partial move back.)
std::vector<std::string> RobotConsole::targetsFrom(int p) const {
    std::vector<std::string> targets;
    // Equal dice give one target, not two: from the bar with 3 and 3 only "3". From 20 with 6 and
    // 1 the 26 falls off the board, which leaves "21" and, below, "ab".
    for (int q : {p + g_.humanDie1, p + g_.humanDie2})
        if (q != p && q >= 1 && q <= 24 && (targets.empty() || targets.back() != kPointTexts[q - 1]))
            targets.push_back(kPointTexts[q - 1]);
    if (p >= 19) targets.push_back("ab");
    return targets;
}

// Tries every from field with every target, asks the game's own field checks about each pair and
// picks one of those accepted. The matching to field is kept in plannedTo_ for legalTo().
std::string RobotConsole::legalFrom() {
    struct Move {
        std::string from, to;
    };
    std::vector<Move> moves;
    for (int p = 0; p <= 24; ++p) {
        const std::string from = p == 0 ? "bar" : kPointTexts[p - 1];
        if (!fromFieldAccepted(g_, from)) continue;
        for (const std::string& to : targetsFrom(p))
            if (toFieldAccepted(g_, to, p)) moves.push_back({from, to});
    }
    if (moves.empty()) {
        // With no move left, "0" must be accepted; if it is refused too, the player could not go
        // on, and that is reported.
        if (!fromFieldAccepted(g_, "0"))
            fail("no from field leads to an accepted move and \"0\" is refused: " + describe(positionOf(g_)) +
                 ", dice " + std::to_string(g_.humanDie1) + " " + std::to_string(g_.humanDie2));
        // An old plan must not reach the next to prompt.
        plannedTo_.clear();
        return "0";
    }
    // Drawn among pairs, so a point with two targets is twice as likely as a point with one.
    const Move& m = moves[below(static_cast<int>(moves.size()))];
    // Now and then the same point twice, which takes the partial move back.
    plannedTo_ = m.from != "bar" && chance(0.03) ? m.from : m.to;
    return m.from;
}

std::string RobotConsole::legalTo() {
    const int p = g_.fromEntry == "bar" ? 0 : pointOf(g_.fromEntry);
    // The plan is tested again because a rough entry may have put another from point in the field
    // since. It is used once and then cleared; if it no longer fits, a target is drawn from those
    // accepted now.
    if (!plannedTo_.empty() && (plannedTo_ == g_.fromEntry || toFieldAccepted(g_, plannedTo_, p))) {
        std::string to = plannedTo_;
        plannedTo_.clear();
        return to;
    }
    std::vector<std::string> targets;
    for (const std::string& to : targetsFrom(p))
        if (toFieldAccepted(g_, to, p)) targets.push_back(to);
    if (!targets.empty()) return targets[below(static_cast<int>(targets.size()))];
    // Repeating the point takes a move back, but there is no such way out for the bar, so an
    // accepted "bar" must have a target.
    if (p == 0) fail("the from field \"bar\" was accepted, but no to field is: " + describe(positionOf(g_)));
    return g_.fromEntry;  // takes the partial move back
}

std::string RobotConsole::dieEntry() {
    static const char* const kWrong[] = {"7", "0", "x", "", "-1", "9"};
    if (chance(0.15)) return kWrong[below(static_cast<int>(std::size(kWrong)))];
    return std::to_string(1 + below(6));
}

// Picks one of nine kinds of awkward input with equal chance: near misses, control keys, overlong
// lines, corrections, wrong case, an empty line, characters outside ASCII and plain numbers.
std::vector<std::string> RobotConsole::rough(Prompt p) {
    // "end" abandons the game; "endlos" is cut to it.
    if (p == Prompt::From && chance(0.003)) return keysOf(chance(0.5) ? "end" : "endlos");
    switch (below(9)) {
    case 0: {
        static const char* const kWrong[] = {"25",  "26", "0",  "-1",  "007", "05", " 3", "3 ", "99",
                                             "1 2", "30", "ab", "bar", "v",   "j",  "n",  "12a"};
        return keysOf(kWrong[below(static_cast<int>(std::size(kWrong)))]);
    }
    case 1: return keysOf(garbageLine().substr(0, 1 + below(6)));
    case 2: {
        // A hexadecimal escape takes in every hex digit that follows, so the escape character and
        // its number are written as two literals.
        static const char* const kControl[] = {"\t",
                                               "\x01",
                                               "\x02",
                                               "\x1f",
                                               "\x7f",
                                               "\x1b",
                                               "\x1b"
                                               "260",
                                               "\x1b"
                                               "338",
                                               "\n"};
        std::vector<std::string> keys;
        for (int n = 1 + below(6); n > 0; --n)
            keys.push_back(chance(0.3) ? std::to_string(below(10))
                                       : kControl[below(static_cast<int>(std::size(kControl)))]);
        return keys;
    }
    case 3: {
        // The limit is drawn again at each turn, between 100 and 3099, so the line has at least
        // 100 characters and is usually far shorter than the upper limit.
        std::string line = garbageLine();
        while (line.size() < 100u + static_cast<unsigned>(below(3000))) line += garbageLine();
        return keysOf(line);
    }
    case 4: {
        // Typed, rubbed out (sometimes more than was typed) and typed again.
        std::vector<std::string> keys = keysOf(garbageLine().substr(0, 1 + below(4)));
        // Up to 6 backspaces meet at most 4 typed characters. After 4 characters and 2 backspaces,
        // two stay in front of the entry that follows.
        for (int n = below(7); n > 0; --n) keys.push_back(std::string(key::kBackspace));
        // legalFrom() also sets the plan here, which legalTo() can use if the entry gets through.
        std::vector<std::string> rest = keysOf(p == Prompt::From ? legalFrom() : p == Prompt::To ? legalTo() : "1");
        keys.insert(keys.end(), rest.begin(), rest.end());
        return keys;
    }
    case 5: {
        static const char* const kCase[] = {"BAR", "Bar", "END", "AB", "Ab", "J", "N", "barx", "ab c", "en d"};
        return keysOf(kCase[below(static_cast<int>(std::size(kCase)))]);
    }
    // lineKey() still adds Enter, so this is an empty line.
    case 6: return {};
    case 7: {
        static const char* const kWide[] = {"ü", "äöß", "€", "日本", "1ü", "💥"};
        return keysOf(kWide[below(static_cast<int>(std::size(kWide)))]);
    }
    default: return keysOf(std::to_string(below(40)));
    }
}

std::string RobotConsole::garbageLine() {
    std::string line;
    // Gives the printable ASCII characters 0x20 to 0x7E, 1 to 12 of them. Each is one byte, so
    // callers can cut the line anywhere.
    for (int n = 1 + below(12); n > 0; --n) line += static_cast<char>(0x20 + below(0x5F));
    return line;
}

void RobotConsole::endGame() {
    GameOutcome o;
    o.partialMoves = gamePartialMoves_;
    // Gains, not totals, tell who won, because the scores carry over from earlier games.
    const std::int64_t humanGain = g_.humanScore - humanScoreAtStart_;
    const std::int64_t computerGain = g_.computerScore - computerScoreAtStart_;
    if (humanGain > 0 && computerGain > 0) fail("both sides scored in one game");
    const bool humanWon = humanGain > 0;
    if (humanGain > 0 || computerGain > 0) {
        const bool refused = humanWon ? g_.computerDeclined : g_.humanDeclined;
        const std::string word = trimmed(humanWon ? screen_.text(24, 3, 12) : screen_.text(3, 22, 31));
        const std::string winner = humanWon ? "Spieler" : "Vemo";
        if (refused) {
            o.kind = winner + (humanWon ? ", Vemo lehnt ab" : ", Spieler lehnt ab");
            // After a refused double the position does not matter: the result has to read
            // "Einfach".
            if (word != "Einfach") fail("a refused double is shown as '" + word + "'");
        } else {
            if ((humanWon ? g_.humanOff : g_.computerOff) != 15)
                fail(winner + " wins without bearing off all checkers");
            if (word != expectedResult(g_, humanWon))
                fail(winner + " wins '" + word + "', the position says '" + expectedResult(g_, humanWon) + "'");
            o.kind = winner + " " + word;
        }
        // Holds for every result word: at cube value 4 the winner's score must have risen by
        // exactly 4.
        if ((humanWon ? humanGain : computerGain) != g_.cubeValue)
            fail("the winner gains " + std::to_string(humanWon ? humanGain : computerGain) +
                 " points at cube value " + std::to_string(g_.cubeValue));
    } else {
        // Nobody scored, so the game must have been given up through the from field.
        if (g_.fromEntry != "end") fail("a game ended without a winner and without \"end\"");
        o.kind = "abgebrochen";
    }
    for (int line = 1; line <= g_.recordLineNo && line <= kLastEventLine; ++line) mix(g_.gameRecord[line]);
    mix(o.kind);
    mix(g_.computerScore);
    mix(g_.humanScore);
    // Stored last, so that a failure above still names this game and not the next.
    outcomes_.push_back(o);
}

void RobotConsole::afterPartialMove(const GameState& g) {
    ++gamePartialMoves_;
    ++totalPartialMoves_;
    if (gamePartialMoves_ > kMaxPartialMovesPerGame)
        fail("more than " + std::to_string(kMaxPartialMovesPerGame) + " partial moves in one game");
    std::vector<std::string> v;
    // All four checks run before anything is reported. The replay moves on with each call, so it
    // must be called exactly once per partial move.
    for (std::vector<std::string> found :
         {checkCheckers(g), checkPipCounts(g), checkScreen(screen_, g), replay_.check(g)})
        v.insert(v.end(), found.begin(), found.end());
    if (!v.empty()) {
        std::string all;
        for (const auto& s : v) all += (all.empty() ? "" : "; ") + s;
        fail(all);
    }
    for (int p = 1; p <= 24; ++p) mix(g.board[p]);
    // The checks above have limited both counts to 0..15, so one number holds them apart: 2 and 1
    // give 201.
    mix(g.humanBar * 100 + g.computerBar);
    mix(g.humanOff * 100 + g.computerOff);
    // The owner code is 1..3 and fits the last digit: value 4 with owner 2 gives 42.
    mix(g.cubeValue * 10 + cubeOwnerCode(g.cubeOwner));
}

}  // namespace vemo::selfplay
