// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's requests through the library: the operations' answers,
// the state conversion both ways, and every kind of bad request.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace vemo::engine {
namespace {

using nlohmann::json;

// handleLine returns its answer as text. Parsing it here also checks that each answer, errors
// included, is valid JSON, because parse throws otherwise and the test fails.
json answer(const std::string& line) { return json::parse(handleLine(line)); }

// The index is the point and slot 0 stays 0. Positive counts are human checkers, negative ones the
// computer's. Both sides come to 167 pips; for the computer that is 5*6 + 3*8 + 5*13 + 2*24.
const char* kStartPosition = "[0,2,0,0,0,0,-5,0,-3,0,0,0,5,-5,0,0,0,3,0,5,0,0,0,0,-2]";

TEST(EngineRequests, AbsentKeysTakeNewGameValues) {
    // With no state in the request, everything in the answer comes from the new-game values or
    // from what the operation computes.
    const json a = answer(R"({"op":"position"})");
    ASSERT_TRUE(a.contains("state")) << a.dump();
    const json& s = a["state"];
    EXPECT_EQ(s["board"], json::parse(kStartPosition));
    EXPECT_EQ(s["humanPips"], 167);
    EXPECT_EQ(s["computerRearmost"], 24);  // recomputed by the operation
    EXPECT_EQ(s["humanRearmost"], 1);
    // The five checkers on 6 are the computer's only ones on points 1 to 6, and 5 is the highest
    // of those points it does not hold.
    EXPECT_EQ(s["homeCount"], 5);
    EXPECT_EQ(s["topOpenHomePoint"], 5);
    EXPECT_EQ(s["gameRecord"], json::array({"  Vemo     Spieler"}));
    EXPECT_EQ(s["bookMoves"], json::array({"", "", "", ""}));
}

// The given humanPips and computerRearmost disagree with the board on purpose, so the answer shows
// which values are recomputed and which pass through.
TEST(EngineRequests, FeaturesRecomputeCountersAndPrimes) {
    // Computer six-prime 2..7 in front of a human checker on 1.
    const json a =
        answer(R"({"op":"features","state":{"board":[0,1,-2,-2,-2,-2,-2,-2,0,0,0,0,0,0,0,0,0,0,0,2,0,0,0,0,0],
        "humanPips":1,"computerRearmost":3}})");
    ASSERT_TRUE(a.contains("state")) << a.dump();
    const json& s = a["state"];
    EXPECT_EQ(s["computerSixPrime"], 1);
    EXPECT_EQ(s["primeBonus"], 120);
    EXPECT_EQ(s["computerPrimeStart"], 2);
    // The prime covers six points, but 7 lies outside points 1 to 6, which leaves 2 to 6.
    EXPECT_EQ(s["computerHomePoints"], 5);
    EXPECT_EQ(s["humanBackCount"], 1);
    EXPECT_EQ(s["humanPips"], 1);  // taken as given: features do not count pips
    // Also taken as given: the board has computer checkers as far back as 7, and a recomputed
    // value would differ.
    EXPECT_EQ(s["computerRearmost"], 3);
}

TEST(EngineRequests, ChooseReportsEveryStep) {
    // With a 6 and a 5 from the start position, 24 to 19 and 6 to 1 are blocked by human points,
    // which leaves five moves.
    const json a = answer(R"({"op":"choose","state":{"die1":6,"die2":5,"candidateDice":[6,5],
        "computerRearmost":24,"humanRearmost":1},"random":0.5})");
    ASSERT_TRUE(a.contains("chosen")) << a.dump();
    // The ending names the die: w1 is the first entry of candidateDice and w2 the second. So
    // 2418w1 uses the 6 (24 - 18) and 1308w2 the 5 (13 - 8). The comparison also fixes the order
    // of the list.
    EXPECT_EQ(a["generated"], json::parse(R"(["2418w1","1307w1","1308w2","0802w1","0803w2"])"));
    EXPECT_EQ(a["candidates"], a["generated"]);
    // scores, raw and trace each have one entry per candidate. The size checks use ASSERT because
    // the loops below would pass unnoticed on empty lists.
    ASSERT_EQ(a["scores"].size(), 5u);
    ASSERT_EQ(a["raw"].size(), 5u);
    ASSERT_EQ(a["trace"].size(), 5u);
    for (const json& stages : a["trace"]) {
        ASSERT_FALSE(stages.empty());
        for (const json& stage : stages) {
            EXPECT_TRUE(stage["stage"].is_string());
            EXPECT_TRUE(stage["score"].is_number_integer());
            EXPECT_TRUE(stage["fired"].is_array());
        }
    }
    for (const json& s : a["scores"]) {
        EXPECT_GE(s.get<int>(), -60);
        EXPECT_LE(s.get<int>(), 60);
    }
    ASSERT_TRUE(a["chosen"].is_string());
    // The entries of best keep their die ending while chosen has only the four-character move, so
    // "2418w1" must be cut to "2418" before comparing. Looking for membership keeps the test valid
    // whichever of several equal moves was drawn.
    bool inBest = false;
    for (const json& b : a["best"]) inBest = inBest || b.get<std::string>().substr(0, 4) == a["chosen"];
    EXPECT_TRUE(inBest) << a["best"].dump();
    // The chosen move's die is used: both tag dice hold the other one.
    const json dice = a["state"]["candidateDice"];
    // The request had 6 and 5 here. Playing 2418 uses the 6 and leaves 5 and 5, while 1308 uses
    // the 5 and leaves 6 and 6. Testing for equality covers both cases.
    EXPECT_EQ(dice[0], dice[1]);
    EXPECT_EQ(a["state"]["chosenMove"], a["chosen"]);
}

TEST(EngineRequests, ChooseWithOneOrNoCandidate) {
    // One checker on the bar, 19 closed: 2520w2 is played without scoring.
    const json one = answer(R"({"op":"choose","state":{"die1":6,"die2":5,"candidateDice":[6,5],"computerBar":1,
        "board":[0,0,0,0,0,0,-14,0,0,0,0,0,0,0,0,0,0,0,0,2,0,0,0,0,0]}})");
    // The 6 would enter on 25 - 6 = 19, which two human checkers hold. The 5 enters on the empty
    // 20, and the checker on the bar has to move first, so this is the only candidate.
    EXPECT_EQ(one["chosen"], "2520");
    EXPECT_EQ(one["candidates"], json::array({"2520w2"}));
    EXPECT_EQ(one["best"], json::array({"2520w2"}));
    // A single candidate still appears in candidates and best, but code that reads raw or scores
    // by candidate index must expect them to be empty here.
    EXPECT_TRUE(one["raw"].empty());
    EXPECT_TRUE(one["scores"].empty());

    // Now 20 is held by two human checkers as well, so neither die enters. Having no move is a
    // normal answer with chosen null, not an error.
    const json none = answer(R"({"op":"choose","state":{"die1":6,"die2":5,"candidateDice":[6,5],"computerBar":1,
        "board":[0,0,0,0,0,0,-14,0,0,0,0,0,0,0,0,0,0,0,0,2,2,0,0,0,0]}})");
    EXPECT_TRUE(none["chosen"].is_null()) << none.dump();
    EXPECT_TRUE(none["candidates"].empty());
}

TEST(EngineRequests, TurnTakesTheBookFirst) {
    // The two book moves use up the roll, 24 to 18 with the 6 and 18 to 13 with the 5. The empty
    // entries add no moves.
    const json a = answer(R"({"op":"turn","state":{"die1":6,"die2":5,"bookMoves":["2418","1813","",""]}})");
    ASSERT_TRUE(a.contains("moves")) << a.dump();
    EXPECT_EQ(a["moves"], json::array({"2418", "1813"}));
    EXPECT_EQ(a["record"], json::array({" 24 - 18", " 18 - 13"}));
    const json& s = a["state"];
    // The book entries are cleared once played, so a state sent back in a later request does not
    // play them again.
    EXPECT_EQ(s["bookMoves"], json::array({"", "", "", ""}));
    EXPECT_EQ(s["die1"], 0);
    EXPECT_EQ(s["moveNumber"], 3);
    // 167 pips at the start less the 11 of the roll.
    EXPECT_EQ(s["computerPips"], 156);
    // The list counts from 0 with the heading line first; the turn's second move is its fourth
    // entry.
    EXPECT_EQ(s["gameRecord"][3], " 18 - 13");
}

TEST(EngineRequests, TurnConsumesTheRandomListInOrder) {
    // The same turn twice with the same draws gives the same moves.
    const std::string request =
        R"({"op":"turn","state":{"die1":3,"die2":3,"computerRearmost":24},"random":[0.9,0.1,0.5,0.7]})";
    // Both calls get the same text, so a difference would mean that something carried over from
    // the first call or that a draw did not come from the list.
    const json first = answer(request), second = answer(request);
    // A double is played as four partial moves, and the request gives four draws.
    ASSERT_EQ(first["moves"].size(), 4u) << first.dump();
    EXPECT_EQ(first["moves"], second["moves"]);
    EXPECT_EQ(first["record"].size(), 4u);
}

TEST(EngineRequests, StateRoundTrip) {
    // A state answered by one request and read back is the same state.
    const json turn = answer(R"({"op":"turn","state":{"die1":6,"die2":5,"computerRearmost":24}})");
    ASSERT_TRUE(turn.contains("state")) << turn.dump();
    // Starting from a new game makes the check count: a value that readState passed over would
    // stay at its new-game value and differ wherever the turn had changed it.
    GameState g = newGameState();
    readState(turn["state"], g);
    EXPECT_EQ(writeState(g), turn["state"]);
}

// The flags and codes the state holds as bools and enums are read and written
// as the texts and numbers the game has always used for them.
TEST(EngineRequests, FlagsAndCodesKeepTheirTexts) {
    // The texts for "no" are not uniform: manualDice has "n", recordFull "0" and the other flags
    // an empty text. A shared reader or writer for all flags would break saved states.
    const json fresh = writeState(newGameState());
    const json newGame = json::parse(R"({"manualDice":"n","openingReplyPending":"","humanDeclined":"",
        "computerDeclined":"","recordFull":"0","cubeOwner":3,"dieTagOfCandidate":"","keepMarks":[]})");
    // Only the listed keys are compared. A missing key makes at() throw, which fails the test as
    // well.
    for (const auto& [key, value] : newGame.items()) EXPECT_EQ(fresh.at(key), value) << key;

    // Each value here differs from its new-game value, so a key that is not read or not written
    // shows up.
    const json set = json::parse(R"({"manualDice":"j","openingReplyPending":"j","humanDeclined":"1",
        "computerDeclined":"1","recordFull":"1","cubeOwner":2,"dieTagOfCandidate":"w2","keepMarks":["","j"]})");
    GameState g = newGameState();
    readState(set, g);
    EXPECT_TRUE(g.manualDice && g.openingReplyPending && g.humanDeclined && g.computerDeclined && g.recordFull);
    EXPECT_EQ(g.cubeOwner, CubeOwner::Computer);
    EXPECT_EQ(g.dieTagOfCandidate, DieTag::Second);
    // The JSON list counts from 0 but keepMarks from 1, so the entries "" and "j" land in slots 1
    // and 2.
    EXPECT_FALSE(g.keepMarks[1]);
    EXPECT_TRUE(g.keepMarks[2]);
    const json written = writeState(g);
    for (const auto& [key, value] : set.items()) EXPECT_EQ(written.at(key), value) << key;

    // Reading into the same g, which still holds the earlier values, shows that a read replaces
    // what was there. It also covers the remaining cube owner 1 and die tag w1.
    json mirrored = set;
    mirrored["cubeOwner"] = 1;
    mirrored["dieTagOfCandidate"] = "w1";
    readState(mirrored, g);
    EXPECT_EQ(g.cubeOwner, CubeOwner::Human);
    EXPECT_EQ(g.dieTagOfCandidate, DieTag::First);
    EXPECT_EQ(writeState(g).at("cubeOwner"), 1);
    EXPECT_EQ(writeState(g).at("dieTagOfCandidate"), "w1");
}

// One row of the table below. The text is searched for inside the error message, so the wording
// around it may change, while a changed key name or range text must be changed here too.
struct BadRequest {
    const char* line;
    const char* error;  // a part of the message
};

// The large humanPips values are chosen for their conversions: 4294967296 is 2^32 and would become
// 0 in 32 bits, -2147483649 is one below the 32-bit minimum, and 18446744073709551615 would turn
// into -1 as a signed number. 1e400 fits no double, so the parser itself refuses it. The random
// rows fix the range, 0 or more and below 1, and the form: one number for choose, a list for turn,
// and no such key for features.
const BadRequest kBadRequests[] = {
    {"not json", "not a JSON value"},
    {"", "not a JSON value"},
    {R"({"op":"features")", "not a JSON value"},
    {"[1,2]", "must be an object"},
    {R"({"state":{}})", "op"},
    {R"({"op":5})", "op"},
    {R"({"op":"nope"})", "unknown op"},
    {R"({"op":"features","random":0.5})", "unknown key \"random\""},
    {R"({"op":"features","state":[]})", "state: expected an object"},
    {R"({"op":"features","state":{"bogus":1}})", "unknown state key \"bogus\""},
    {R"({"op":"features","state":{"die1":"6"}})", "die1: expected an integer"},
    {R"({"op":"features","state":{"die1":true}})", "die1: expected an integer"},
    {R"({"op":"features","state":{"die1":2.5}})", "die1: expected an integer"},
    {R"({"op":"features","state":{"die1":7}})", "die1: 7 is not in 0..6"},
    {R"({"op":"features","state":{"humanPips":4294967296}})", "humanPips"},
    {R"({"op":"features","state":{"humanPips":-2147483649}})", "humanPips"},
    {R"({"op":"features","state":{"humanPips":18446744073709551615}})", "humanPips"},
    {R"({"op":"features","state":{"humanPips":1e400}})", "not a JSON value"},
    {R"({"op":"features","state":{"cubeValue":9223372036854775808}})", "cubeValue"},
    {R"({"op":"features","state":{"board":[0,1]}})", "board: expected 25 entries"},
    {R"({"op":"features","state":{"board":[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}})", "slot 0"},
    {R"({"op":"features","state":{"board":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,16]}})", "board"},
    {R"({"op":"features","state":{"candidateDice":[6]}})", "candidateDice: expected 2 entries"},
    {R"({"op":"features","state":{"bookMoves":["2418","x","",""]}})", "bookMoves: malformed entry"},
    {R"({"op":"features","state":{"bookMoves":["2431","","",""]}})", "bookMoves: malformed entry"},
    {R"({"op":"features","state":{"candidates":["2418w3"]}})", "candidates: malformed entry"},
    {R"({"op":"features","state":{"gameRecord":[1]}})", "gameRecord: expected a text"},
    {R"({"op":"features","state":{"computerRearmost":25}})", "computerRearmost"},
    {R"({"op":"features","state":{"cubeOwner":0}})", "cubeOwner: 0 is not in 1..3"},
    {R"({"op":"features","state":{"manualDice":"y"}})", "manualDice: expected \"j\" or \"n\""},
    {R"({"op":"features","state":{"recordFull":""}})", "recordFull: expected \"1\" or \"0\""},
    {R"({"op":"features","state":{"humanDeclined":"0"}})", "humanDeclined: expected \"1\" or \"\""},
    {R"({"op":"features","state":{"openingReplyPending":true}})", "openingReplyPending: expected a text"},
    {R"({"op":"features","state":{"dieTagOfCandidate":"w3"}})", "dieTagOfCandidate: expected"},
    {R"({"op":"features","state":{"keepMarks":["x"]}})", "keepMarks: expected \"j\" or \"\""},
    {R"({"op":"choose","random":1.0})", "random"},
    {R"({"op":"choose","random":-0.1})", "random"},
    {R"({"op":"choose","random":"0.5"})", "random"},
    {R"({"op":"turn","random":0.5})", "random: expected a list"},
    {R"({"op":"turn","random":[0.5,2]})", "random"},
};

TEST(EngineRequests, BadRequestsGetAnError) {
    for (const BadRequest& bad : kBadRequests) {
        // Adds the request to each failure message, since all rows share the same checks.
        SCOPED_TRACE(bad.line);
        const json a = answer(bad.line);
        ASSERT_TRUE(a.contains("error")) << a.dump();
        // An error stands alone in the answer, so a caller never gets a half-read state along with
        // it.
        EXPECT_EQ(a.size(), 1u);
        EXPECT_NE(a["error"].get<std::string>().find(bad.error), std::string::npos) << a["error"];
    }
}

TEST(EngineRequests, DeepNestingIsRefusedUnparsed) {
    // The brackets are never closed, so a parser would call this "not a JSON value". Getting the
    // nesting message instead shows that the depth is checked before parsing.
    const std::string deep(200000, '[');
    EXPECT_EQ(answer(deep)["error"], "nested too deeply");
    // The same check inside a request: 40 brackets within two objects are already too deep, and
    // the text is again left incomplete.
    const std::string inState = R"({"op":"features","state":{"lastKey":)" + std::string(40, '[') + "]";
    EXPECT_EQ(answer(inState)["error"], "nested too deeply");
    // Brackets inside texts do not count.
    const json a = answer(R"({"op":"features","state":{"playerName":")" + std::string(100, '[') + R"("}})");
    // A hundred brackets inside the name are well over the depth refused above, so the check has
    // to follow where texts begin and end.
    EXPECT_TRUE(a.contains("state")) << a.dump();
}

TEST(EngineRequests, OperationTableNamesEveryOp) {
    // Checks only that these names are present; a further operation in the table does not fail the
    // test.
    for (const char* name : {"features", "position", "choose", "turn"})
        EXPECT_TRUE(operations().contains(name)) << name;
}

}  // namespace
}  // namespace vemo::engine
