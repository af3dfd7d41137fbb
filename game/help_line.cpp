/*
 * Turns the reports of the game flow into the single German line of help. The event handlers only
 * note facts: Vemo's dice and partial moves, a closed-out side, the winner, the reason for a
 * refused entry. The line itself is built in waiting, which picks what is worth telling from those
 * notes, adds the text for the present wait from the game state, and lets show shorten the result
 * and hand it to the console. So an event has to arrive before the wait whose line should mention
 * it.
 */
#include "game/help_line.h"

#include <initializer_list>
#include <utility>

#include "game/cube.h"
#include "game/end_of_game.h"
#include "game/human_move.h"

namespace vemo {

namespace {

// Every text of the help line, whole phrases with their values marked as
// {name}: short, plain German like the game's own texts.
namespace text {
// What happened before the wait.
constexpr const char* kVemoTurn = "Vemo {dice}: {moves}.";
constexpr const char* kVemoTurnThenStuck = "Vemo {dice}: {moves}, dann kein Zug mehr.";
constexpr const char* kVemoCannotMove = "Vemo {dice}: kein Zug möglich.";
constexpr const char* kVemoClosedOut = "Vemo kommt nicht herein (19-24 besetzt).";
constexpr const char* kHumanClosedOut = "Spieler kommt nicht herein (1-6 besetzt).";
constexpr const char* kHumanWon = "Spieler gewinnt {points}.";
constexpr const char* kVemoWon = "Vemo gewinnt {points}.";
constexpr const char* kAbandoned = "Spiel abgebrochen.";
constexpr const char* kOnePoint = "1 Punkt";
constexpr const char* kPoints = "{n} Punkte";
constexpr const char* kTwoDice = "{d1} und {d2}";
constexpr const char* kBar = "bar";  // the notation's words for the bar and bearing off
constexpr const char* kOff = "off";
constexpr const char* kTimesDie = "{n} x {d}";

// What the game waits for, and what the keys do now.
constexpr const char* kTitleKey = "m: Würfel selbst eingeben, jede andere Taste: Würfel rollen";
constexpr const char* kNewGameKey = "Neues Spiel. Taste: Eröffnungswurf";
constexpr const char* kOpeningHumanStarts = "Eröffnung: Spieler {human}, Vemo {vemo}, Spieler beginnt. Taste: weiter";
constexpr const char* kOpeningVemoStarts = "Eröffnung: Spieler {human}, Vemo {vemo}, Vemo beginnt. Taste: weiter";
constexpr const char* kRollOrDouble = "Taste: würfeln, v: verdoppeln auf {cube}";
constexpr const char* kRollNoDouble = "Taste: würfeln (kein v: Doppler bei Vemo)";
constexpr const char* kClosedOutOrDouble = "Bar, 1-6 besetzt: Taste, dann zieht Vemo. v: verdoppeln auf {cube}";
constexpr const char* kClosedOutNoDouble = "Bar, 1-6 besetzt: kein Wurf. Taste: Vemo zieht";
constexpr const char* kFromPoint = "von: Punkt 1-24, zu ziehen {dice}";
constexpr const char* kFromBar = "von: bar (erst einsetzen), zu ziehen {dice}";
constexpr const char* kMustPass = "Kein Zug möglich: bei von 0 eingeben";
constexpr const char* kToTargets = "nach: {targets}";
constexpr const char* kToTargetsOrBack = "nach: {targets} ({from} = Zug zurück)";
constexpr const char* kToAny = "nach: Punkt 1-24 oder ab";
constexpr const char* kTargetOr = " oder ";
constexpr const char* kTypedOpeningDie = "Eröffnung von Hand: Würfel 1-6, beide verschieden";
constexpr const char* kTypedHumanDie = "Wurf von Spieler von Hand: Würfel 1-6 eingeben";
constexpr const char* kTypedVemoDie = "Wurf von Vemo von Hand: Würfel 1-6 eingeben";
constexpr const char* kContinue = "Taste: weiter";
constexpr const char* kCubeOffer = "Vemo verdoppelt auf {cube}: n gibt auf ({points} für Vemo), sonst annehmen";
constexpr const char* kVemoTakes = "Vemo nimmt an, Doppler bei Vemo auf {cube}. Taste: weiter";
constexpr const char* kVemoDrops = "Vemo gibt auf. Taste: weiter";
constexpr const char* kWrong = "Falsch: {reason}. Taste: weiter";
constexpr const char* kWrongWithoutReason = "Falsche Eingabe. Taste: weiter";
constexpr const char* kBoreOff = "Alle 15 Steine sind ab. Taste: weiter";
constexpr const char* kWinResult = "{winner} gewinnt {kind}: {points}. Taste: weiter";
constexpr const char* kWinByRefusal = "{winner} gewinnt, {loser} gab auf: {points}. Taste: weiter";
constexpr const char* kSingle = "einfach";
constexpr const char* kGammon = "Gammon";
constexpr const char* kBackgammon = "Backgammon";
constexpr const char* kHuman = "Spieler";
constexpr const char* kVemo = "Vemo";
constexpr const char* kSaveAnswer = "j: Spiel speichern (VEMO.nnn), sonst nicht";
constexpr const char* kPlayerName = "Name für die Datei (bis 9 Zeichen), leer: Spieler";
constexpr const char* kNewGameAnswer = "j: neues Spiel, sonst Ende";
constexpr const char* kFarewellKey = "Taste: Programm beenden";

// Why an entry was refused, in the words of the field it was typed in.
const char* reason(EntryFault why, bool toField, bool onBar) {
    // EntryFault::None ends in the empty string, which the WrongEntrySeen wait takes as "no reason
    // known" and shows without one.
    switch (why) {
    case EntryFault::None: break;
    case EntryFault::NotAPoint: return toField ? "bei nach nur 1-24 oder ab" : "bei von nur 1-24, bar, 0 oder end";
    case EntryFault::NoChecker: return "dort steht kein eigener Stein";
    case EntryFault::NothingOnBar: return "kein Stein auf der Bar";
    case EntryFault::BarFirst: return "erst den Stein auf der Bar einsetzen (bar)";
    // The same fault reads three ways: at the to field the target itself is held, at the from
    // field with a checker on the bar both entry points are, and otherwise each target from that
    // point is.
    case EntryFault::PointBlocked:
        if (toField) return "der Punkt ist besetzt (2 Steine von Vemo)";
        return onBar ? "beide Einstiegspunkte besetzt, 0 eingeben" : "von dort ist jedes Ziel besetzt";
    case EntryFault::WrongWay: return "Spieler zieht von 1 nach 24";
    case EntryFault::NoDieFits: return "kein Würfel passt";
    case EntryFault::OnlyBearOff: return "von 24 nur noch ab";
    case EntryFault::NotInHome: return "abtragen nur von 19-24";
    case EntryFault::CheckersOutside: return "abtragen erst, wenn alle Steine auf 19-24 stehen";
    case EntryFault::CheckerBehind: return "erst die hinteren Steine ziehen";
    case EntryFault::MovePossible: return "passen geht nicht, ein Zug ist möglich";
    case EntryFault::NotADie: return "ein Würfel zeigt 1 bis 6";
    case EntryFault::SameOpeningDie: return "die beiden Würfel müssen verschieden sein";
    }
    return "";
}
}  // namespace text

using Values = std::initializer_list<std::pair<const char*, std::string>>;

// The phrase with each {name} replaced by its value.
std::string fill(const char* phrase, Values values) {
    // "{n} Punkte" with n = 3 becomes "3 Punkte". A mark that gets no value stays in the line as
    // typed, so the names in a phrase and in its fill call must agree.
    std::string out = phrase;
    for (const auto& [name, value] : values) {
        const std::string mark = std::string("{") + name + "}";
        // The search goes on behind the inserted value, so a value that contained its own mark
        // could not loop forever.
        for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + value.size()))
            out.replace(at, mark.size(), value);
    }
    return out;
}

// Both bars get the same word, since the notation tells only one side's turn at a time.
std::string pointText(int code) {
    if (code == 25 || code == 26) return text::kBar;
    if (code == 30) return text::kOff;
    return std::to_string(code);
}

// Only exactly 1 takes the singular; 0 reads "0 Punkte".
std::string pointsText(std::int64_t points) {
    return points == 1 ? text::kOnePoint : fill(text::kPoints, {{"n", std::to_string(points)}});
}

// The dice the human still has to play in this turn.
std::string humanDiceText(const GameState& g) {
    // The move now being asked for counts as still to play: move 2 of a double's 4 leaves 4 - 2 +
    // 1 = 3, shown as "3 x 5" for fives.
    const int left = g.movesInTurn - g.moveNumber + 1;
    if (g.humanDie1 != g.humanDie2)
        return fill(text::kTwoDice, {{"d1", std::to_string(g.humanDie1)}, {"d2", std::to_string(g.humanDie2)}});
    // The last move of a double needs no count, just the die.
    if (left <= 1) return std::to_string(g.humanDie1);
    return fill(text::kTimesDie, {{"n", std::to_string(left)}, {"d", std::to_string(g.humanDie1)}});
}

// The cube has not been turned yet at this wait, so the value a double would reach is twice the
// present one: 2 shows "verdoppeln auf 4". A closed-out human may still have the right to double,
// hence four phrases.
std::string rollKeyText(const GameState& g) {
    const std::string cube = std::to_string(2 * g.cubeValue);
    if (humanClosedOut(g))  // no roll this turn
        return humanMayDouble(g) ? fill(text::kClosedOutOrDouble, {{"cube", cube}}) : text::kClosedOutNoDouble;
    return humanMayDouble(g) ? fill(text::kRollOrDouble, {{"cube", cube}}) : text::kRollNoDouble;
}

// Asks the check for the from field itself whether "0" would pass. This comes before the look at
// the bar, so a human who cannot enter is told to type 0 and not to enter first.
std::string fromFieldText(const GameState& g) {
    if (fromFieldAccepted(g, "0")) return text::kMustPass;
    return fill(g.humanBar > 0 ? text::kFromBar : text::kFromPoint, {{"dice", humanDiceText(g)}});
}

// The to fields the game accepts after the from field it accepted.
std::string toFieldText(const GameState& g) {
    const int from = pointNumber(g.fromEntry);  // 0 for "bar"
    std::string targets;
    // Each candidate is tried as if it had been typed, so no rule of movement is repeated here.
    auto add = [&](const std::string& entry) {
        if (!toFieldAccepted(g, entry, from)) return;
        targets += (targets.empty() ? "" : text::kTargetOr) + entry;
    };
    // The start point is left out because typing it again means taking the move back, which the
    // phrase tells separately. If 17 and 15 pass from 12, the line is "nach: 17 oder 15 (12 = Zug
    // zurück)".
    for (int q = 24; q >= 1; --q)
        if (q != from) add(std::to_string(q));
    add("ab");
    // With no candidate accepted the general phrase stands in, so the line never ends in an empty
    // list.
    if (targets.empty()) return text::kToAny;
    // From the bar there is no point number to offer as the way back.
    if (from == 0) return fill(text::kToTargets, {{"targets", targets}});
    return fill(text::kToTargetsOrBack, {{"targets", targets}, {"from", g.fromEntry}});
}

// The loser's declined flag, "1" once it gave up the cube, decides between a win by refusal and
// one by play; a refusal is told without a kind.
std::string winText(const GameState& g, bool human) {
    const bool refused = human ? g.computerDeclined == "1" : g.humanDeclined == "1";
    const Result result = human ? humanWinResult(g, refused) : computerWinResult(g, refused);
    const std::string points = pointsText(g.cubeValue);  // already the points won
    const char* winner = human ? text::kHuman : text::kVemo;
    if (refused)
        return fill(text::kWinByRefusal, {{"winner", winner}, {"loser", human ? text::kVemo : text::kHuman}, {"points", points}});
    // The kind is only a word here; multiplying the points by it would count a gammon or
    // backgammon twice.
    const char* kind = result == Result::Single ? text::kSingle : result == Result::Gammon ? text::kGammon : text::kBackgammon;
    return fill(text::kWinResult, {{"winner", winner}, {"kind", kind}, {"points", points}});
}

}  // namespace

// Counts equal moves in the order each was first played, even when others lie between: 24/18,
// 13/7, 24/18 gives "24/18(2) 13/7". An empty turn gives "", which vemoContext uses to tell that
// nothing was moved.
std::string turnNotation(const std::vector<PlayedMove>& moves) {
    std::vector<std::pair<PlayedMove, int>> counted;
    for (const PlayedMove& m : moves) {
        // Equality includes the hit, so of two moves 13/7 where the first one hits, the result is
        // "13/7* 13/7" and not a count of 2.
        auto it = counted.begin();
        while (it != counted.end() && !(it->first == m)) ++it;
        if (it == counted.end())
            counted.push_back({m, 1});
        else
            ++it->second;
    }
    std::string out;
    for (const auto& [m, n] : counted) {
        if (!out.empty()) out += " ";
        out += pointText(m.from) + "/" + pointText(m.to) + (m.hit ? "*" : "");
        if (n > 1) out += "(" + std::to_string(n) + ")";
    }
    return out;
}

// Drops what belongs to the last game. text_ stays, because show compares against the line the
// console was last given.
void HelpLine::gameStarted(const GameState&) {
    vemoDie1_ = vemoDie2_ = 0;
    vemoMoves_.clear();
    vemoTurnSeen_ = vemoStuck_ = vemoClosedOut_ = humanClosedOut_ = false;
    wrong_.clear();
    // Without this, a game broken off later would be reported with the previous game's winner.
    winner_.reset();
}

// A roll of Vemo opens a new turn, so its old moves go here; the human's rolls are ignored to keep
// Vemo's last turn on the line while the human plays.
void HelpLine::rolled(bool human, int die1, int die2) {
    if (human) return;
    vemoDie1_ = die1;
    vemoDie2_ = die2;
    vemoMoves_.clear();
    vemoTurnSeen_ = true;
    vemoStuck_ = vemoClosedOut_ = false;
}

void HelpLine::closedOut(bool human) {
    if (human) {
        // Stays set through the waits of Vemo's following turn, until the human's next RollKey.
        humanClosedOut_ = true;
        return;
    }
    // The old dice may remain, since vemoContext looks at vemoClosedOut_ first and does not read
    // them then.
    vemoMoves_.clear();
    vemoTurnSeen_ = vemoClosedOut_ = true;
    vemoStuck_ = false;
}

// Only appends; it relies on rolled or closedOut having emptied the list at the start of the turn.
void HelpLine::moved(bool human, int from, int to, bool hit) {
    if (!human) vemoMoves_.push_back({from, to, hit});
}

void HelpLine::computerChose(const GameState&, const DriverTrace*, const std::optional<std::string>& move) {
    // An absent move can follow some that were played, as when the second die does not fit; the
    // moves are kept and the line adds "dann kein Zug mehr".
    if (!move) vemoStuck_ = true;
}

void HelpLine::won(bool human, std::int64_t points) { winner_ = std::make_pair(human, points); }

void HelpLine::wrongEntry(const GameState& g, EntryFault why) {
    // lastWait_ still names the field the entry was typed in, because showWrongEntry reports the
    // fault before it announces its own wait. In the other order a fault at the to field would be
    // worded for the from field.
    wrong_ = text::reason(why, lastWait_ == WaitFor::ToField, g.humanBar > 0);
}

// The parts go from oldest to newest, the order in which show gives them up.
std::vector<std::string> HelpLine::vemoContext() const {
    std::vector<std::string> parts;
    if (humanClosedOut_) parts.push_back(text::kHumanClosedOut);
    if (vemoClosedOut_) {
        parts.push_back(text::kVemoClosedOut);
    } else if (vemoTurnSeen_) {
        const std::string dice = std::to_string(vemoDie1_) + "-" + std::to_string(vemoDie2_);
        const std::string moves = turnNotation(vemoMoves_);
        // Having rolled without a move or a failed choice so far adds nothing. Dice 6-1 with 13/7
        // and 8/7 give "Vemo 6-1: 13/7 8/7."
        if (moves.empty() && vemoStuck_)
            parts.push_back(fill(text::kVemoCannotMove, {{"dice", dice}}));
        else if (!moves.empty())
            parts.push_back(fill(vemoStuck_ ? text::kVemoTurnThenStuck : text::kVemoTurn, {{"dice", dice}, {"moves", moves}}));
    }
    return parts;
}

std::vector<std::string> HelpLine::endContext() const {
    // won is not reported for a game broken off, so a missing winner means just that.
    if (!winner_) return {text::kAbandoned};
    return {fill(winner_->first ? text::kHumanWon : text::kVemoWon, {{"points", pointsText(winner_->second)}})};
}

std::string HelpLine::stateText(const GameState& g, WaitFor what) const {
    switch (what) {
    case WaitFor::TitleKey: return text::kTitleKey;
    case WaitFor::NewGameKey: return text::kNewGameKey;
    case WaitFor::OpeningRollSeen:
        // Each side has one die here and the higher one opens: 5 for the human against 3 gives
        // "Spieler beginnt".
        return fill(g.humanDie1 > g.die1 ? text::kOpeningHumanStarts : text::kOpeningVemoStarts,
                    {{"human", std::to_string(g.humanDie1)}, {"vemo", std::to_string(g.die1)}});
    case WaitFor::RollKey: return rollKeyText(g);
    case WaitFor::FromField: return fromFieldText(g);
    case WaitFor::ToField: return toFieldText(g);
    case WaitFor::TypedDie:
        // the opening roll is typed while neither side has a second die
        if (g.die2 == 0 && g.humanDie2 == 0) return text::kTypedOpeningDie;
        return g.humanDie1 != 0 ? text::kTypedHumanDie : text::kTypedVemoDie;
    case WaitFor::ComputerMoveSeen: return text::kContinue;
    case WaitFor::CubeOffer:
        // The offer is not yet in cubeValue: at 2 the line says "auf 4", while giving up costs the
        // present 2 points.
        return fill(text::kCubeOffer, {{"cube", std::to_string(2 * g.cubeValue)}, {"points", pointsText(g.cubeValue)}});
    case WaitFor::CubeAnswerSeen:
        // After a take cubeValue is shown as it stands, unlike at the offer, where it is still
        // doubled for the text.
        return g.computerDeclined == "1" ? std::string(text::kVemoDrops)
                                         : fill(text::kVemoTakes, {{"cube", std::to_string(g.cubeValue)}});
    case WaitFor::WrongEntrySeen:
        return wrong_.empty() ? std::string(text::kWrongWithoutReason) : fill(text::kWrong, {{"reason", wrong_}});
    case WaitFor::BoreOffSeen: return text::kBoreOff;
    case WaitFor::ComputerWinSeen: return winText(g, false);
    case WaitFor::HumanWinSeen: return winText(g, true);
    case WaitFor::SaveAnswer: return text::kSaveAnswer;
    case WaitFor::PlayerName: return text::kPlayerName;
    case WaitFor::NewGameAnswer: return text::kNewGameAnswer;
    case WaitFor::FarewellKey: return text::kFarewellKey;
    }
    return "";
}

void HelpLine::waiting(const GameState& g, WaitFor what) {
    lastWait_ = what;
    std::vector<std::string> context;
    switch (what) {
    case WaitFor::RollKey:
        humanClosedOut_ = false;  // told during Vemo's turn that followed it
        context = vemoContext();
        break;
    case WaitFor::FromField:
    case WaitFor::ToField:
    case WaitFor::ComputerMoveSeen:
        context = vemoContext();
        break;
    case WaitFor::SaveAnswer:
    case WaitFor::PlayerName:
    case WaitFor::NewGameAnswer:
        context = endContext();
        break;
    // The other waits get no context; the win waits, for instance, name winner and points in their
    // own text.
    default: break;
    }
    show(context, stateText(g, what));
}

void HelpLine::show(const std::vector<std::string>& context, const std::string& state) {
    // What happened gives way to what the keys do, its oldest part first,
    // when the line would be too long.
    std::string line;
    // Starts with all parts and drops one from the front each round; the last round leaves the
    // state alone. Parts of 41 and 28 characters and "Taste: weiter" make 84 with their blanks,
    // too wide for 80 columns; without the first part 42 remain.
    for (std::size_t first = 0; first <= context.size(); ++first) {
        line.clear();
        for (std::size_t i = first; i < context.size(); ++i) line += context[i] + " ";
        line += state;
        if (charCount(line) <= kMaxChars) break;
    }
    // A long list of targets can exceed the limit even without context, so the end is cut.
    line = firstChars(line, kMaxChars);
    // An unchanged line is not sent to the console again.
    if (line == text_) return;
    text_ = line;
    console_.setHelpLine(text_);
}

}  // namespace vemo
