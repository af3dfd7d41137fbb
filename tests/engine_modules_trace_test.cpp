// SPDX-License-Identifier: GPL-3.0-or-later
// The rule modules seen through the vemo-engine program: a `choose` request in
// the start position shows, per candidate, the rules each module applied and
// the score after it, as the rule lists' own start-position examples give them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

json chooseThroughProgram(const std::string& request) {
    const char* dir = std::getenv("VEMO_BINARY_DIR");
    const std::string base =
        testing::TempDir() + "vemo_engine_modules_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ofstream(base + ".in", std::ios::binary) << request << "\n";
    const std::string command =
        std::string("\"") + dir + "/vemo-engine\" < \"" + base + ".in\" > \"" + base + ".out\"";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream out(base + ".out", std::ios::binary);
    std::string line;
    std::getline(out, line);
    return json::parse(line);
}

struct StageSeen {
    std::vector<std::string> fired;
    int change = 0;  // score after the stage minus the score before it
};

// The stages of every candidate, by its four-character move.
std::map<std::string, std::map<std::string, StageSeen>> stagesByMove(const json& answer) {
    std::map<std::string, std::map<std::string, StageSeen>> out;
    const json& candidates = answer.at("candidates");
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        int before = 0;
        for (const json& stage : answer.at("trace").at(i)) {
            const int after = stage.at("score").get<int>();
            out[candidates[i].get<std::string>().substr(0, 4)][stage.at("stage").get<std::string>()] =
                StageSeen{stage.at("fired").get<std::vector<std::string>>(), after - before};
            before = after;
        }
    }
    return out;
}

class EngineModuleTrace : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("VEMO_BINARY_DIR") == nullptr) GTEST_SKIP() << "VEMO_BINARY_DIR is set by ctest";
    }
};

// The start position, first partial move: every feature at its start value.
std::string startRequest(int d1, int d2) {
    return R"({"op":"choose","state":{"die1":)" + std::to_string(d1) + R"(,"die2":)" + std::to_string(d2) +
           R"(,"candidateDice":[)" + std::to_string(d1) + "," + std::to_string(d2) +
           R"(],"movesInTurn":2,"computerRearmost":24,"humanRearmost":1,"computerBoardPips":167}})";
}

TEST_F(EngineModuleTrace, BewertAndPunktInTheStartPosition) {
    struct Case {
        int d1, d2;
        const char* move;
        const char* module;
        std::vector<std::string> fired;
        int change;
    };
    const Case cases[] = {
        {6, 5, "2418", "BEWERT", {"2", "97", "99"}, 6},
        {6, 5, "1308", "BEWERT", {"29", "144"}, 0},
        {6, 5, "1307", "BEWERT", {"2", "13", "14", "24", "25", "35", "52", "60", "80"}, 6},
        {6, 5, "0803", "BEWERT", {"60", "159", "201"}, -5},
        {3, 1, "0807", "BEWERT", {"14", "25", "52", "55", "60", "201"}, -6},
        {3, 1, "0805", "BEWERT", {"13", "24", "51", "135", "201"}, 6},
        {3, 1, "0605", "BEWERT", {"20", "51", "135", "322"}, 16},
        {6, 5, "2418", "PUNKT", {}, 0},
        {6, 5, "0803", "PUNKT", {"225", "226"}, -11},
        {3, 1, "0805", "PUNKT", {"234", "235", "264", "265"}, 12},
        {3, 1, "0605", "PUNKT", {"236", "237", "264", "265"}, 12},
        {3, 1, "0603", "PUNKT", {"227", "228"}, -11},
        // Rows read off by hand: FEIN 1, 3, 7, 9, 24 for running a back checker
        // with 6-5; FELD 70 (the other die covers 3 from the 6-point) for 8 to 3 with 5-3.
        {6, 5, "2418", "FEIN", {"1", "3", "7", "9", "24"}, 18},
        {5, 3, "0803", "FELD", {"70"}, 6},
    };
    std::map<std::pair<int, int>, std::map<std::string, std::map<std::string, StageSeen>>> seen;
    for (const Case& c : cases) {
        auto key = std::make_pair(c.d1, c.d2);
        if (!seen.contains(key)) seen[key] = stagesByMove(chooseThroughProgram(startRequest(c.d1, c.d2)));
        auto& moves = seen[key];
        ASSERT_TRUE(moves.contains(c.move)) << c.d1 << "-" << c.d2 << " " << c.move;
        ASSERT_TRUE(moves[c.move].contains(c.module)) << c.move << " " << c.module;
        const StageSeen& s = moves[c.move][c.module];
        EXPECT_EQ(s.fired, c.fired) << c.d1 << "-" << c.d2 << " " << c.move << " " << c.module;
        EXPECT_EQ(s.change, c.change) << c.d1 << "-" << c.d2 << " " << c.move << " " << c.module;
    }
}

TEST_F(EngineModuleTrace, AbspielCoversTheLoneSingleInTheBearIn) {
    // Three on 6, two on 5, one on 3, a human checker on 2, 3-2 on the first
    // partial move: the rearmost-checker analysis gives +6 to moving the single
    // from 3 to 1 and +45 to covering it from 6 (and from 5).
    const json answer = chooseThroughProgram(
        R"({"op":"choose","state":{"die1":3,"die2":2,"candidateDice":[3,2],"movesInTurn":2,)"
        R"("board":[0,0,1,-1,0,-2,-3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"computerOff":9,"humanOff":14,)"
        R"("computerRearmost":6,"humanRearmost":2,"computerPips":25,"humanPips":23}})");
    auto moves = stagesByMove(answer);
    const std::pair<const char*, int> cases[] = {{"0301", 6}, {"0603", 45}, {"0503", 45}};
    for (auto [move, change] : cases) {
        ASSERT_TRUE(moves[move].contains("ABSPIEL")) << move;
        EXPECT_EQ(moves[move]["ABSPIEL"].fired, std::vector<std::string>{"A4"}) << move;
        EXPECT_EQ(moves[move]["ABSPIEL"].change, change) << move;
    }
}

TEST_F(EngineModuleTrace, EveryModuleRunsForAMoveOnTheBoardAndTheStagesComeInOrder) {
    const json answer = chooseThroughProgram(startRequest(6, 5));
    const std::vector<std::string> expected = {"closedBoard", "BEWERT", "FEIN", "ABSPIEL", "M", "PUNKT",
                                               "FELD",        "P",      "P20",  "C",       "L"};
    for (const json& stages : answer.at("trace")) {
        std::vector<std::string> names;
        for (const json& s : stages) names.push_back(s.at("stage").get<std::string>());
        EXPECT_EQ(names, expected);
    }
    EXPECT_FALSE(answer.at("chosen").is_null());
}

}  // namespace
