// SPDX-License-Identifier: GPL-3.0-or-later
// The bench reaches every rule: each numbered rule of the five rule modules
// and each labelled rule of the driver fires at least once in the bench's
// games and stored positions, so that a changed amount or condition of any
// of them moves the bench signature. The rules that cannot fire stand in the
// table below with the reason, read from the rule's own conditions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bench.h"
#include "selfplay/selfplay.h"

namespace {

using vemo::engine::BenchResult;
using vemo::engine::RuleLedger;

using RuleSet = std::map<std::string, std::set<std::string>>;

std::set<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::set<std::string> out;
    for (std::string w; in >> w;) out.insert(w);
    return out;
}

std::set<std::string> numbers(int last, std::set<int> unused = {}) {
    std::set<std::string> out;
    for (int n = 1; n <= last; ++n)
        if (unused.count(n) == 0) out.insert(std::to_string(n));
    return out;
}

// Every rule there is, as the rule lists number and label them.
RuleSet everyRule() {
    RuleSet all{{"BEWERT", numbers(343, {328})},  // 342 rules; 328 is not used
                {"FEIN", numbers(342)},
                {"ABSPIEL", numbers(80)},
                {"PUNKT", numbers(266)},
                {"FELD", numbers(220)},
                {"driver", words("C1 C2 C3 C4 C5 C6 C7 C8 C9 "
                                 "E1 E2 E3 E4 E5 E6 E7 E8 E9 E10 E11 E12 E13 E14 E15 E16 E17 E18 E19 "
                                 "F1 F2 F3 F4 F5 F6 F7 F8 H1 H2 H3 H4 H5 H6 H7 H8 H9 H10 H11 H12 M1 "
                                 "O1 O2 O3 O4 O5 P1 P2 P4 P5 P6 P7 P8 P9 P10 P11 P12 P13 P14 P15 P16 P17 P18 "
                                 "P19 P20 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11 R12 "
                                 "W1 W2 W3 W4 W5 W6 W7 W8 W9 W10 W11 W12 W13 W14 W15 "
                                 // the steps inside the groups that change the score
                                 "B.1 B.2 H.4 L.closed R.home R.last R.off T.3 T.4 W.999 X.5 Y.2 closedBoard")}};
    for (const char* step : {"A4", "A5", "A7"}) all["ABSPIEL"].insert(step);  // the rearmost-checker analysis
    return all;
}

// The rules that can never fire, with the reason.
struct Unreachable {
    const char* group;
    const char* rule;
    const char* why;
};
const char kLoneBearOff[] =
    "it bears off from the rearmost point (f = computerRearmost, t = 30) at the last partial move (m = M): "
    "both candidate dice are then the one die left, at least f, and with it no other checker can move, so "
    "the driver plays the lone candidate without scoring it";
const Unreachable kUnreachable[] = {
    {"PUNKT", "49",
     "it needs f >= 13 and f < s + 4 with computerFourPrime = 1, but the four-point prime is looked for on "
     "points 1..11 only, so s + 3 <= 11 and f <= 11"},
    {"PUNKT", "94",
     "it needs f >= 13 and f < s + 3 with computerThreePrime = 1, but the three-point prime is looked for on "
     "points 1..11 only, so s + 2 <= 11 and f <= 11"},
    {"PUNKT", "167", kLoneBearOff},
    {"FELD", "17", kLoneBearOff},
    {"FELD", "19", kLoneBearOff},
};

bool unreachable(const std::string& group, const std::string& rule) {
    for (const Unreachable& u : kUnreachable)
        if (group == u.group && rule == u.rule) return true;
    return false;
}

class BenchRules : public testing::Test {
protected:
    static void SetUpTestSuite() { bench = new BenchResult(vemo::engine::runBench()); }
    static void TearDownTestSuite() {
        delete bench;
        bench = nullptr;
    }
    static BenchResult* bench;
};
BenchResult* BenchRules::bench = nullptr;

TEST_F(BenchRules, EveryRuleThatCanFireFires) {
    const RuleLedger all = vemo::engine::allRules(*bench);
    for (const auto& [group, rules] : everyRule()) {
        const auto found = all.fired().find(group);
        const std::set<std::string> fired = found == all.fired().end() ? std::set<std::string>{} : found->second;
        for (const std::string& rule : rules)
            EXPECT_EQ(fired.count(rule) == 1, !unreachable(group, rule))
                << group << " " << rule
                << (fired.count(rule) ? " fires but is listed as unreachable" : " never fires");
    }
}

TEST_F(BenchRules, NothingFiresThatIsNotARule) {
    const RuleSet all = everyRule();
    const RuleLedger ledger = vemo::engine::allRules(*bench);
    for (const auto& [group, rules] : ledger.fired()) {
        ASSERT_EQ(all.count(group), 1u) << group;
        for (const std::string& rule : rules) EXPECT_EQ(all.at(group).count(rule), 1u) << group << " " << rule;
    }
}

TEST_F(BenchRules, TheUnreachableTableNamesRules) {
    const RuleSet all = everyRule();
    for (const Unreachable& u : kUnreachable) {
        ASSERT_EQ(all.count(u.group), 1u) << u.group;
        EXPECT_EQ(all.at(u.group).count(u.rule), 1u) << u.group << " " << u.rule;
        EXPECT_GT(std::string(u.why).size(), 20u) << u.group << " " << u.rule << ": give the reason";
    }
}

// The report of `bench --rules` lists what the ledger holds: per group the
// rules fired out of all, and the others by name.
TEST_F(BenchRules, TheRuleReportCountsEveryGroup) {
    const RuleLedger all = vemo::engine::allRules(*bench);
    const std::string report = all.report();
    for (const auto& [group, rules] : everyRule()) {
        const auto found = all.fired().find(group);
        const std::size_t fired = found == all.fired().end() ? 0 : found->second.size();
        EXPECT_NE(
            report.find(group + ": " + std::to_string(fired) + " of " + std::to_string(rules.size()) + " fired"),
            std::string::npos)
            << report;
    }
}

// Tracing the choices changes no decision: the games play as without it.
TEST_F(BenchRules, TracingLeavesTheGamesAsTheyPlay) {
    struct WantsTraces final : vemo::GameEvents {
        bool wantsTrace() const override { return true; }
    } listener;
    vemo::selfplay::Options traced = vemo::selfplay::benchOptions();
    traced.listener = &listener;
    const vemo::selfplay::Summary untraced = vemo::selfplay::runSelfPlay(vemo::selfplay::benchOptions());
    EXPECT_EQ(vemo::selfplay::runSelfPlay(traced).signature, untraced.signature);
    EXPECT_EQ(bench->games.summary.partialMoves, untraced.partialMoves);
    EXPECT_EQ(bench->positions, static_cast<int>(vemo::engine::benchPositions().size()));
}

// Every stored position is one the game can hold: fifteen checkers a side,
// no point held by both, dice rolled and the game not over.
TEST(BenchPositions, AreGamePositions) {
    for (std::string_view position : vemo::engine::benchPositions()) {
        const vemo::GameState g = vemo::engine::positionState(position);
        int human = g.humanBar + g.humanOff, computer = g.computerBar + g.computerOff;
        for (int p = 1; p <= 24; ++p) (g.board[p] > 0 ? human : computer) += std::abs(g.board[p]);
        EXPECT_EQ(human, 15) << position;
        EXPECT_EQ(computer, 15) << position;
        EXPECT_TRUE(g.die1 >= 1 && g.die1 <= 6 && g.die2 >= 1 && g.die2 <= 6) << position;
        EXPECT_TRUE(g.humanOff < 15 && g.computerOff < 15) << position;
    }
}

// The signature folds the score each rule left: two traces alike in every
// rule and stage score but one rule's score differ in signature.
TEST(RuleLedgerSignature, FoldsTheScoreAfterEveryRule) {
    auto traced = [](int scoreAfterFirst) {
        vemo::DriverTrace trace;
        trace.beginCandidate(1);
        trace.beginStage("FEIN");
        trace.fired(12);
        trace.fired(40);
        trace.candidates[1][0].scoreAfter = {scoreAfterFirst, 5};
        trace.endStage(5);
        RuleLedger ledger;
        ledger.add(trace);
        return ledger.signature();
    };
    EXPECT_EQ(traced(3), traced(3));
    EXPECT_NE(traced(3), traced(4));
}

}  // namespace
