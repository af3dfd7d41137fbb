// SPDX-License-Identifier: GPL-3.0-or-later
// The GameState as a JSON object, read and written through tables of its
// variables so that both directions name exactly the same keys.
#include "engine/state_json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "model/board.h"
#include "model/move_text.h"

namespace vemo::engine {

using nlohmann::json;

namespace {

// Any count or measure: far from the int limits, so that no sum of them can overflow.
constexpr int kMeasure = 1'000'000;

// One row serves both directions, since the member pointer can be read and assigned through. The
// bounds are inclusive and are checked on reading only; writeState writes the value as it is.
struct IntField {
    const char* name;
    int GameState::*member;
    int low, high;
};

// These rows carry no bounds: a value that fits 64 signed bits is accepted.
struct WideField {
    const char* name;
    std::int64_t GameState::*member;
};

struct TextField {
    const char* name;
    std::string GameState::*member;
};

// A yes/no flag of the state, written as the texts the game has always used
// for it: `set` when it holds, `clear` when not.
struct FlagField {
    const char* name;
    bool GameState::*member;
    const char* set;
    const char* clear;
};

// An int variable needs only a row here to be both read and written. A value outside its range is
// refused, not clamped. The limits of candidateCount and candidateIndex match the longest
// candidate list that readKey accepts.
const IntField kIntFields[] = {
    {"humanBar", &GameState::humanBar, 0, 15},
    {"computerBar", &GameState::computerBar, 0, 15},
    {"humanOff", &GameState::humanOff, 0, 15},
    {"computerOff", &GameState::computerOff, 0, 15},
    {"die1", &GameState::die1, 0, 6},
    {"die2", &GameState::die2, 0, 6},
    {"humanDie1", &GameState::humanDie1, 0, 6},
    {"humanDie2", &GameState::humanDie2, 0, 6},
    {"moveNumber", &GameState::moveNumber, 1, 5},
    {"movesInTurn", &GameState::movesInTurn, 1, 4},
    {"humanPips", &GameState::humanPips, -kMeasure, kMeasure},
    {"computerPips", &GameState::computerPips, -kMeasure, kMeasure},
    {"pipDifference", &GameState::pipDifference, -kMeasure, kMeasure},
    {"computerBoardPips", &GameState::computerBoardPips, -kMeasure, kMeasure},
    {"humanBoardPips", &GameState::humanBoardPips, -kMeasure, kMeasure},
    {"pipGap", &GameState::pipGap, -kMeasure, kMeasure},
    {"computerPipsToHome", &GameState::computerPipsToHome, -kMeasure, kMeasure},
    {"humanPipsToHome", &GameState::humanPipsToHome, -kMeasure, kMeasure},
    {"raceMode", &GameState::raceMode, 0, 1},
    {"computerRearmost", &GameState::computerRearmost, 0, 24},
    {"humanRearmost", &GameState::humanRearmost, 0, 24},
    {"doubleStrength", &GameState::doubleStrength, -kMeasure, kMeasure},
    {"computerWasHit", &GameState::computerWasHit, 0, 1},
    {"saveCounter", &GameState::saveCounter, 0, kMeasure},
    {"moveFrom", &GameState::moveFrom, 0, 30},
    {"moveTo", &GameState::moveTo, 0, 30},
    {"recordLineNo", &GameState::recordLineNo, 0, kMeasure},
    {"humanBackCount", &GameState::humanBackCount, -kMeasure, kMeasure},
    {"humanOccupied1to6", &GameState::humanOccupied1to6, -kMeasure, kMeasure},
    {"humanOccupied7to12", &GameState::humanOccupied7to12, -kMeasure, kMeasure},
    {"humanOccupied13to18", &GameState::humanOccupied13to18, -kMeasure, kMeasure},
    {"humanSinglesInHome", &GameState::humanSinglesInHome, -kMeasure, kMeasure},
    {"computerSinglesInHome", &GameState::computerSinglesInHome, -kMeasure, kMeasure},
    {"computerTopHomeSingle", &GameState::computerTopHomeSingle, 0, 24},
    {"computerAnchors", &GameState::computerAnchors, -kMeasure, kMeasure},
    {"humanAnchors", &GameState::humanAnchors, -kMeasure, kMeasure},
    {"computerSinglesInHumanHome", &GameState::computerSinglesInHumanHome, -kMeasure, kMeasure},
    {"humanHomePoints", &GameState::humanHomePoints, -kMeasure, kMeasure},
    {"computerHomePoints", &GameState::computerHomePoints, -kMeasure, kMeasure},
    {"computerOutside", &GameState::computerOutside, -kMeasure, kMeasure},
    {"computerFarBack", &GameState::computerFarBack, -kMeasure, kMeasure},
    {"computerSingles", &GameState::computerSingles, -kMeasure, kMeasure},
    {"computerThreePrime", &GameState::computerThreePrime, 0, 1},
    {"computerFourPrime", &GameState::computerFourPrime, 0, 1},
    {"computerFivePrime", &GameState::computerFivePrime, 0, 1},
    {"computerSixPrime", &GameState::computerSixPrime, 0, 1},
    {"computerBrokenFivePrime", &GameState::computerBrokenFivePrime, 0, 1},
    {"computerPrimeStart", &GameState::computerPrimeStart, 0, 24},
    {"primeBonus", &GameState::primeBonus, -kMeasure, kMeasure},
    {"humanFourPrime", &GameState::humanFourPrime, 0, 1},
    {"humanFivePrime", &GameState::humanFivePrime, 0, 1},
    {"humanSixPrime", &GameState::humanSixPrime, 0, 1},
    {"humanIdlePrime", &GameState::humanIdlePrime, 0, 1},
    {"humanPrimeTop", &GameState::humanPrimeTop, 0, 24},
    {"candidateCount", &GameState::candidateCount, 0, kMaxCandidates},
    {"candidateIndex", &GameState::candidateIndex, 0, kMaxCandidates},
    {"barEntryCount", &GameState::barEntryCount, -kMeasure, kMeasure},
    {"previousFromPoint", &GameState::previousFromPoint, 0, 25},
    {"homeBoardStrength", &GameState::homeBoardStrength, -kMeasure, kMeasure},
    {"homeCount", &GameState::homeCount, -kMeasure, kMeasure},
    {"hitTarget", &GameState::hitTarget, 0, 24},
    {"fromPoint", &GameState::fromPoint, 0, 25},
    {"toPoint", &GameState::toPoint, 0, 30},
    {"workFromMinusDice", &GameState::workFromMinusDice, -kMeasure, kMeasure},
    {"shooterPointsD1", &GameState::shooterPointsD1, -kMeasure, kMeasure},
    {"shooterPointsD2", &GameState::shooterPointsD2, -kMeasure, kMeasure},
    {"topOpenHomePoint", &GameState::topOpenHomePoint, 0, 25},
    {"exposure", &GameState::exposure, -kMeasure, kMeasure},
    {"humanLowPoints", &GameState::humanLowPoints, -kMeasure, kMeasure},
    {"closeoutPoint", &GameState::closeoutPoint, 0, 25},
    {"lookAheadBest", &GameState::lookAheadBest, -kMeasure, kMeasure},
    {"continuationScore", &GameState::continuationScore, -kMeasure, kMeasure},
    {"bookDraw", &GameState::bookDraw, 0, 100},
};

const WideField kWideFields[] = {
    {"cubeValue", &GameState::cubeValue},
    {"computerScore", &GameState::computerScore},
    {"humanScore", &GameState::humanScore},
};

const TextField kTextFields[] = {
    {"lastKey", &GameState::lastKey}, {"playerName", &GameState::playerName}, {"fromEntry", &GameState::fromEntry},
    {"toEntry", &GameState::toEntry}, {"chosenMove", &GameState::chosenMove}, {"fromText", &GameState::fromText},
};

// Both texts are compared exactly, and the text for "no" differs between rows: "n", an empty text
// or "0". An empty text is therefore refused for manualDice, while openingReplyPending needs it.
const FlagField kFlagFields[] = {
    {"manualDice", &GameState::manualDice, "j", "n"},
    {"openingReplyPending", &GameState::openingReplyPending, "j", ""},
    {"humanDeclined", &GameState::humanDeclined, "1", ""},
    {"computerDeclined", &GameState::computerDeclined, "1", ""},
    {"recordFull", &GameState::recordFull, "1", "0"},
};

// The keep marks of the candidate filter: "j" for a marked candidate.
constexpr FlagField kKeepMark{"keepMarks", nullptr, "j", ""};

// Since it never returns, functions with a result, such as readFlag and readDieTag, can end in a
// call to it without a return statement.
[[noreturn]] void fail(const std::string& message) { throw RequestError(message); }

std::int64_t readWide(const json& value, const char* name) {
    // The library stores parsed integers without a minus sign as unsigned, so they need a check of
    // their own before the conversion: 9223372036854775808, one above the signed maximum, would
    // otherwise turn negative.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            fail(std::string(name) + ": number out of range");
        return static_cast<std::int64_t>(value.get<std::uint64_t>());
    }
    // Numbers written with a fraction or exponent are stored as floating point and refused here,
    // even 1.0.
    if (!value.is_number_integer()) fail(std::string(name) + ": expected an integer");
    return value.get<std::int64_t>();
}

std::string readText(const json& value, const std::string& name) {
    if (!value.is_string()) fail(name + ": expected a text");
    return value.get<std::string>();
}

// Hands back the value it was given, so a caller can check and index in one step. The caller must
// keep the JSON value alive while it uses the result.
const json& readList(const json& value, const char* name, std::size_t minSize, std::size_t maxSize) {
    if (!value.is_array()) fail(std::string(name) + ": expected a list");
    if (value.size() < minSize || value.size() > maxSize) {
        if (minSize == maxSize) fail(std::string(name) + ": expected " + std::to_string(minSize) + " entries");
        // Callers with unequal bounds pass 0 as the minimum, so at this point the list can only be
        // too long.
        fail(std::string(name) + ": at most " + std::to_string(maxSize) + " entries");
    }
    return value;
}

// Uses the name and the two texts but not the member pointer, which is why kKeepMark can leave
// that null.
bool readFlag(const json& value, const FlagField& f) {
    const std::string text = readText(value, f.name);
    if (text == f.set) return true;
    if (text == f.clear) return false;
    fail(std::string(f.name) + ": expected \"" + f.set + "\" or \"" + f.clear + "\"");
}

DieTag readDieTag(const json& value) {
    const std::string text = readText(value, "dieTagOfCandidate");
    // Compares with dieTagText, which writeState also uses, so the spelling read and the spelling
    // written cannot drift apart.
    for (DieTag tag : {DieTag::None, DieTag::First, DieTag::Second})
        if (text == dieTagText(tag)) return tag;
    fail("dieTagOfCandidate: expected \"w1\", \"w2\" or \"\"");
}

// A candidate is a four-character move followed by "w1" or "w2". The length is tested first, which
// keeps the two index accesses inside the text.
bool isCandidateText(const std::string& text) {
    return text.size() == 6 && isComputerMoveText(text.substr(0, 4)) && text[4] == 'w' &&
           (text[5] == '1' || text[5] == '2');
}

// Lists whose entries run from 1: entry i of the array is list element i - 1.
template <std::size_t N>
void readTexts(const json& value, const char* name, std::array<std::string, N>& out, std::size_t count,
               bool (*valid)(const std::string&)) {
    // The length is checked before the old entries are cleared. The caller's count must be at most
    // N - 1, because element i is stored at i + 1.
    const json& list = readList(value, name, 0, count);
    // Clearing first means that a short list replaces the whole array: entries beyond its end
    // become empty and do not keep their old text. Entry 0 is left alone.
    for (std::size_t i = 1; i < N; ++i) out[i].clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string text = readText(list[i], name);
        // An empty text skips the form check, since writeTrimmed writes one for each gap between
        // filled entries.
        if (valid && !text.empty() && !valid(text)) fail(std::string(name) + ": malformed entry \"" + text + "\"");
        out[i + 1] = std::move(text);
    }
}

// Only the empty entries after the last filled one are dropped. With entries 1 and 3 filled, the
// list has three elements and the middle one is empty, so reading it back puts each text at its
// old index. If no entry is filled, last stays 0 and the list is empty.
template <std::size_t N>
json writeTrimmed(const std::array<std::string, N>& in) {
    std::size_t last = 0;
    for (std::size_t i = 1; i < N; ++i)
        if (!in[i].empty()) last = i;
    json list = json::array();
    for (std::size_t i = 1; i <= last; ++i) list.push_back(in[i]);
    return list;
}

// A key of one value (a number, a text, a flag or a code); false for any other key.
bool readValueKey(const std::string& key, const json& value, GameState& g) {
    // The tables are searched in turn and the first match wins, so a name must appear in only one
    // row of all the tables.
    for (const auto& f : kIntFields)
        if (key == f.name) {
            // This reads as g.*(f.member): the table row gives the member and g gives the object.
            // The assignment happens only after readInt has accepted the value.
            g.*f.member = readInt(value, f.name, f.low, f.high);
            return true;
        }
    for (const auto& f : kWideFields)
        if (key == f.name) {
            g.*f.member = readWide(value, f.name);
            return true;
        }
    for (const auto& f : kTextFields)
        if (key == f.name) {
            g.*f.member = readText(value, f.name);
            return true;
        }
    for (const auto& f : kFlagFields)
        if (key == f.name) {
            g.*f.member = readFlag(value, f);
            return true;
        }
    if (key == "cubeOwner") {
        // The range check comes before the cast, so no number other than 1, 2 or 3 is turned into
        // a CubeOwner.
        g.cubeOwner = static_cast<CubeOwner>(readInt(value, "cubeOwner", 1, 3));
    } else if (key == "dieTagOfCandidate") {
        g.dieTagOfCandidate = readDieTag(value);
    } else {
        return false;
    }
    return true;
}

// Keys with a single value are tried first, then the lists by name. Each key sets one member and
// depends on no other key, so the order of the keys in the request does not matter.
void readKey(const std::string& key, const json& value, GameState& g) {
    if (readValueKey(key, value, g)) return;
    if (key == "board") {
        // Unlike the other lists, the board includes its slot 0, so list index and slot number
        // agree. That is why it has 25 elements.
        const json& list = readList(value, "board", 25, 25);
        for (int p = 0; p <= 24; ++p) g.board[p] = readInt(list[p], "board", -15, 15);
        // Tested after the slots are stored, so a refused board has already replaced the old one
        // in g.
        if (g.board[0] != 0) fail("board: slot 0 must be 0");
    } else if (key == "candidateDice") {
        const json& list = readList(value, "candidateDice", 2, 2);
        g.candidateDice[1] = readInt(list[0], "candidateDice", 0, 6);
        g.candidateDice[2] = readInt(list[1], "candidateDice", 0, 6);
    } else if (key == "bookMoves") {
        // Called for its check alone: readTexts would accept fewer than four entries, and this
        // list must be complete.
        readList(value, "bookMoves", 4, 4);
        readTexts(value, "bookMoves", g.bookMoves, 4, isComputerMoveText);
    } else if (key == "gameRecord") {
        readTexts(value, "gameRecord", g.gameRecord, kRecordLines, nullptr);
    } else if (key == "candidates") {
        readTexts(value, "candidates", g.candidates, kMaxCandidates, isCandidateText);
    } else if (key == "bestCandidates") {
        readTexts(value, "bestCandidates", g.bestCandidates, kMaxCandidates, isCandidateText);
    } else if (key == "keepMarks") {
        const json& list = readList(value, "keepMarks", 0, 15);
        // The list may end early because writeState drops trailing unmarked entries; those not
        // sent must read as unmarked.
        g.keepMarks.fill(false);
        for (std::size_t i = 0; i < list.size(); ++i) g.keepMarks[i + 1] = readFlag(list[i], kKeepMark);
    } else if (key == "scores") {
        const json& list = readList(value, "scores", 0, kMaxCandidates);
        // Scores not sent become 0, which restores the trailing zeros that writeState leaves out.
        g.scores.fill(0);
        for (std::size_t i = 0; i < list.size(); ++i)
            g.scores[i + 1] = readInt(list[i], "scores", -kMeasure, kMeasure);
    } else {
        fail("unknown state key \"" + key + "\"");
    }
}

}  // namespace

// The range is compared in 64 bits and only then narrowed, so 5000000000 is reported as out of
// range and not cut down to some other int. The limits themselves are allowed.
int readInt(const json& value, const char* name, int low, int high) {
    const std::int64_t v = readWide(value, name);
    if (v < low || v > high)
        fail(std::string(name) + ": " + std::to_string(v) + " is not in " + std::to_string(low) + ".." +
             std::to_string(high));
    return static_cast<int>(v);
}

GameState newGameState() {
    GameState g;
    setUpNewGame(g);
    return g;
}

// Only the members named by the keys change. Calling it on a state that is not fresh therefore
// lays the new values over the old ones.
void readState(const json& object, GameState& state) {
    if (!object.is_object()) fail("state: expected an object");
    for (const auto& [key, value] : object.items()) readKey(key, value, state);
}

// Its keys are those that readKey accepts, so an answer's state can be sent as the state of the
// next request. A variable outside the four tables needs a line here and a matching branch in the
// reading code.
json writeState(const GameState& g) {
    json out = json::object();
    for (const auto& f : kIntFields) out[f.name] = g.*f.member;
    for (const auto& f : kWideFields) out[f.name] = g.*f.member;
    for (const auto& f : kTextFields) out[f.name] = g.*f.member;
    for (const auto& f : kFlagFields) out[f.name] = g.*f.member ? f.set : f.clear;
    out["cubeOwner"] = cubeOwnerCode(g.cubeOwner);
    out["dieTagOfCandidate"] = dieTagText(g.dieTagOfCandidate);
    out["board"] = g.board;
    // Element 0 of the array is not used, so the list holds entries 1 and 2, as the reader
    // expects.
    out["candidateDice"] = json::array({g.candidateDice[1], g.candidateDice[2]});
    json book = json::array();
    for (int k = 1; k <= 4; ++k) book.push_back(g.bookMoves[k]);
    out["bookMoves"] = book;
    out["gameRecord"] = writeTrimmed(g.gameRecord);
    out["candidates"] = writeTrimmed(g.candidates);
    out["bestCandidates"] = writeTrimmed(g.bestCandidates);
    std::size_t lastMark = 0;
    // Finds the last marked entry. Unmarked entries before it are written as empty texts to hold
    // their places: marks at 1 and 3 give "j", "", "j".
    for (std::size_t i = 1; i < g.keepMarks.size(); ++i)
        if (g.keepMarks[i]) lastMark = i;
    json marks = json::array();
    for (std::size_t i = 1; i <= lastMark; ++i) marks.push_back(g.keepMarks[i] ? kKeepMark.set : kKeepMark.clear);
    out["keepMarks"] = marks;
    std::size_t last = 0;
    // A score of 0 counts as empty here, so the list can be shorter than the number of candidates:
    // scores 5, 0, 7, 0 are written as 5, 0, 7. Only the trailing zero is lost, and reading fills
    // it in again.
    for (std::size_t i = 1; i < g.scores.size(); ++i)
        if (g.scores[i] != 0) last = i;
    json scores = json::array();
    for (std::size_t i = 1; i <= last; ++i) scores.push_back(g.scores[i]);
    out["scores"] = scores;
    return out;
}

namespace {

// Integers pass the type check too, so 0 is valid, while 1 fails the range.
double readProbability(const nlohmann::json& value) {
    if (!value.is_number()) throw RequestError("random: expected a number");
    const double r = value.get<double>();
    // NaN is neither below 0 nor at least 1 and would pass both comparisons, so isfinite has to
    // catch it.
    if (!std::isfinite(r) || r < 0.0 || r >= 1.0) throw RequestError("random: numbers must lie in [0, 1)");
    return r;
}

}  // namespace

// Returns a vector of at most one number; the braces make the value its single element, not its
// length. Without "random" the vector is empty, and it is up to the operation whether a number is
// needed.
std::vector<double> readRandomNumber(const nlohmann::json& request) {
    if (!request.contains("random")) return {};
    return {readProbability(request.at("random"))};
}

// Keeps the order of the request. An absent key and an empty list give the same empty result, and
// one bad number refuses the whole list.
std::vector<double> readRandomList(const nlohmann::json& request) {
    if (!request.contains("random")) return {};
    const nlohmann::json& list = request.at("random");
    if (!list.is_array()) throw RequestError("random: expected a list of numbers");
    std::vector<double> values;
    for (const nlohmann::json& value : list) values.push_back(readProbability(value));
    return values;
}

}  // namespace vemo::engine
