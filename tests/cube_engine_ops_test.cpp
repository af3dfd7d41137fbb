// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool's cube and book operations: offer, take, firstMove, reply.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace vemo::engine {
namespace {

using nlohmann::json;

// Sends one request line through handleLine and parses the answer text; an answer that is not JSON
// makes json::parse throw, which gtest reports as a failure of the calling test.
json ask(const std::string& line) { return json::parse(handleLine(line)); }

TEST(CubeEngineOps, OfferAnswersTheDecisionAndTheMeasure) {
    // The human on the bar behind a computer six-prime 3..8.
    json a = ask(R"({"op":"offer","state":{"board":[0,0,0,-2,-2,-2,-2,-2,-2,0,0,0,0,-3,0,0,0,0,0,4,4,3,3,0,0],
                   "humanBar":1,"computerPips":105,"humanPips":90,"pipDifference":15}})");
    // Stops the test here with the answer printed, since after an error answer the field checks
    // below would fail without showing the cause.
    ASSERT_FALSE(a.contains("error")) << a.dump();
    EXPECT_EQ(a["double"], true);
    EXPECT_EQ(a["state"]["doubleStrength"], -7);
    EXPECT_EQ(a["state"]["computerSixPrime"], 1);

    // Only the cube is given; at 512 the computer may not double.
    json atLimit = ask(R"({"op":"offer","state":{"cubeValue":512}})");
    EXPECT_EQ(atLimit["double"], false);
}

TEST(CubeEngineOps, TakeAnswersTheDecision) {
    json start = ask(R"({"op":"take"})");
    EXPECT_EQ(start["take"], true);
    EXPECT_EQ(start["state"]["doubleStrength"], 3);

    // The human with 11 off and 4 pips against 3 computer checkers on the ace.
    json drop = ask(R"({"op":"take","state":{"board":[0,-3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4],
                      "computerOff":12,"humanOff":11,"computerPips":3,"humanPips":4}})");
    EXPECT_EQ(drop["take"], false);
}

TEST(CubeEngineOps, FirstMoveDrawsFromRandom) {
    // The expected draws fit the whole part of random * 100, plus 1: 0.951 gives 95 + 1 = 96, 0.95
    // still gives 96, and 0.949 gives 94 + 1 = 95, where the book answers with another move.
    json a = ask(R"({"op":"firstMove","state":{"die1":1,"die2":5},"random":0.951})");
    EXPECT_EQ(a["bookDraw"], 96);
    EXPECT_EQ(a["bookMoves"], json::parse(R"(["2423","2318","",""])"));

    json b = ask(R"({"op":"firstMove","state":{"die1":5,"die2":1},"random":0.95})");
    EXPECT_EQ(b["bookDraw"], 96);
    json c = ask(R"({"op":"firstMove","state":{"die1":5,"die2":1},"random":0.949})");
    EXPECT_EQ(c["bookDraw"], 95);
    EXPECT_EQ(c["bookMoves"], json::parse(R"(["1308","0605","",""])"));

    // By the same count 1.0 would draw 101, so an error is expected.
    EXPECT_TRUE(ask(R"({"op":"firstMove","random":1.0})").contains("error"));
}

TEST(CubeEngineOps, ReplyRecognisesTheOpening) {
    // The human's 6-1 played 12/18 17/18.
    json a = ask(R"({"op":"reply","state":{"die1":6,"die2":6,
                   "board":[0,2,0,0,0,0,-5,0,-3,0,0,0,4,-5,0,0,0,2,2,5,0,0,0,0,-2]}})");
    // The two checkers on 24 cannot play a 6 because two human checkers hold 18, so the four sixes
    // go from 13 to 7.
    EXPECT_EQ(a["opening"], 7);
    EXPECT_EQ(a["bookMoves"], json::parse(R"(["1307","1307","1307","1307"])"));

    json start = ask(R"({"op":"reply","state":{"die1":6,"die2":5}})");
    EXPECT_EQ(start["opening"], 0);
    EXPECT_EQ(start["bookMoves"], json::parse(R"(["","","",""])"));
}

}  // namespace
}  // namespace vemo::engine
