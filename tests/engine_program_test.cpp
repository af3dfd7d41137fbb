// SPDX-License-Identifier: GPL-3.0-or-later
// The vemo-engine program itself: JSON lines in, one answer line per request
// line, in order, also after malformed lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Runs the program on `input` and returns its output lines.
std::vector<std::string> runEngine(const std::string& input, int* status = nullptr) {
    // Without the variable there is no program to start, so the result is empty and `status` keeps
    // the value the caller gave it.
    const char* dir = std::getenv("VEMO_BINARY_DIR");
    if (dir == nullptr) return {};
    // The running test's name goes into the file names, so tests of different names do not
    // overwrite each other's input and output.
    const std::string base =
        testing::TempDir() + "vemo_engine_program_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    // The stream is a temporary that closes at the end of this statement, so the whole input is on
    // disk before the program starts. Binary mode keeps the \r\n and NUL bytes some tests send.
    std::ofstream(base + ".in", std::ios::binary) << input;
    const std::string command =
        std::string("\"") + dir + "/vemo-engine\" < \"" + base + ".in\" > \"" + base + ".out\"";
    const int rc = std::system(command.c_str());
    if (status) *status = rc;
    std::ifstream out(base + ".out", std::ios::binary);
    std::vector<std::string> lines;
    // getline drops the line end and also yields a last line that has none.
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    return lines;
}

class EngineProgram : public testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so runEngine is not called without a
    // directory.
    void SetUp() override {
        if (std::getenv("VEMO_BINARY_DIR") == nullptr) GTEST_SKIP() << "VEMO_BINARY_DIR is set by ctest";
    }
};

TEST_F(EngineProgram, AnswersEveryLineInOrder) {
    // The empty fourth line counts as a request too, the fifth ends in \r\n, and the sixth ends
    // with the input.
    const std::string input =
        "{\"op\":\"position\"}\n"
        "this is not json\n"
        "{\"op\":\"features\",\"state\":{\"unknownKey\":1}}\n"
        "\n"
        "{\"op\":\"turn\",\"state\":{\"die1\":6,\"die2\":5,\"bookMoves\":[\"2418\",\"1813\",\"\",\"\"]}}\r\n"
        "{\"op\":\"choose\",\"state\":{\"die1\":6,\"die2\":5,\"candidateDice\":[6,5],\"computerBar\":1,"
        "\"board\":[0,0,0,0,0,0,-14,0,0,0,0,0,0,0,0,0,0,0,0,2,0,0,0,0,0]}}";  // no line end at the end
    // Starting at -1 makes the check for 0 fail if runEngine returns before it has run anything.
    int status = -1;
    const std::vector<std::string> lines = runEngine(input, &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 6u);
    std::vector<json> answers;
    for (const std::string& line : lines) answers.push_back(json::parse(line));
    EXPECT_EQ(answers[0]["state"]["computerRearmost"], 24);
    EXPECT_EQ(answers[1]["error"], "not a JSON value");
    EXPECT_TRUE(answers[2].contains("error"));
    EXPECT_TRUE(answers[3].contains("error"));
    EXPECT_EQ(answers[4]["moves"], json::array({"2418", "1813"}));
    // From the bar the 6 leads to 25 - 6 = 19, held by two human checkers, so only the 5 enters,
    // on 20.
    EXPECT_EQ(answers[5]["chosen"], "2520");
}

TEST_F(EngineProgram, HostileLinesDoNotStopIt) {
    std::string input;
    // 3 << 20 is 3,145,728 characters.
    input += std::string(3 << 20, 'x') + "\n";  // longer than any request may be
    input += std::string(500000, '[') + "\n";   // nested far too deep
    input += "{\"op\":\"features\",\"state\":{\"die2\":123456789012345678901234567890}}\n";
    input += std::string("{\"op\":\"features\",\"state\":{\"playerName\":\"\xff\xfe\"}}\n");  // not UTF-8
    // The explicit length is needed: built from the literal alone, the string would end at the
    // first NUL and send nothing.
    input += std::string("\0\0\0\n", 4);
    // A good request comes last to show that the same process still answers after all the bad
    // ones.
    input += "{\"op\":\"features\"}\n";
    int status = -1;
    const std::vector<std::string> lines = runEngine(input, &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(json::parse(lines[0])["error"], "line too long");
    EXPECT_EQ(json::parse(lines[1])["error"], "nested too deeply");
    for (int i = 2; i <= 4; ++i) EXPECT_TRUE(json::parse(lines[i]).contains("error")) << lines[i];
    EXPECT_TRUE(json::parse(lines[5]).contains("state"));
}

TEST_F(EngineProgram, EmptyInputGivesNoOutput) {
    int status = -1;
    // No line at all gives no answer, unlike an empty line, which gets an error.
    EXPECT_TRUE(runEngine("", &status).empty());
    EXPECT_EQ(status, 0);
}

}  // namespace
