// SPDX-License-Identifier: GPL-3.0-or-later
// The selection driver: scores the candidates of one partial move with its own
// rule groups and the five rule modules, clamps, and picks among the best.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "eval/context.h"
#include "platform/random.h"

namespace vemo {

// Collects, per candidate, the scoring stages in the order they ran, the score
// after each and the rules that applied in it with the score each left; also
// the raw scores before the clamp. Attach one to see why a move was chosen.
class DriverTrace final : public RuleTrace {
public:
    struct Stage {
        std::string name;
        int score = 0;
        std::vector<std::string> fired;  // rule numbers of a module, labels of the driver
        std::vector<int> scoreAfter{};   // entry k: the score just after fired[k] (before any clamp)
    };

    // Whether a stage is one of the five rule modules (its rules are numbers),
    // not one of the driver's own groups (its rules are labels).
    static bool isModuleStage(std::string_view name) {
        return name == "BEWERT" || name == "FEIN" || name == "ABSPIEL" || name == "PUNKT" || name == "FELD";
    }

    std::vector<std::vector<Stage>> candidates;  // entry i for candidate i (entry 0 unused)
    std::vector<int> raw;                        // entry i: score of candidate i before the clamp

    // score: the candidate's score cell, read after every rule that applies.
    void beginCandidate(int index, const int* score = nullptr) {
        if (candidates.size() <= static_cast<std::size_t>(index)) candidates.resize(index + 1);
        candidates[index].clear();
        current_ = index;
        score_ = score;
    }
    void beginStage(std::string_view name) { candidates[current_].push_back(Stage{std::string(name), 0, {}, {}}); }
    void endStage(int score) { candidates[current_].back().score = score; }
    void fired(int rule) override { fired(std::string_view(std::to_string(rule))); }
    void fired(std::string_view label) override {
        if (candidates[current_].empty()) return;
        Stage& stage = candidates[current_].back();
        stage.fired.emplace_back(label);
        stage.scoreAfter.push_back(score_ ? *score_ : 0);
    }

private:
    int current_ = 0;
    const int* score_ = nullptr;
};

// Choosing one partial move from the generated candidate list: same-point and
// single-die rules, position values, scoring, clamp, floors, best set, pick.
// Sets chosenMove (empty when there is no candidate) and updates candidateDice.
// Returns false when there is no move.
bool choosePartialMove(GameState& g, RandomSource& random, DriverTrace* trace = nullptr);

// The steps of that choice, for the driver and its tests.

// Race detection, board pip sums with pipGap (bar checkers 25 each), the pips to
// home of both sides and, while the computer's rearmost checker is on point 8 or
// higher, hitTarget.
void computePositionValues(GameState& g);

// Makes candidate i the one being scored: its index, from/to points and die
// tag in the state, its score 0. The first step of scoreCandidate.
void selectCandidate(GameState& g, int i);

// Scores candidate i from 0 with the driver's groups and the rule modules.
void scoreCandidate(GameState& g, int i, DriverTrace* trace = nullptr);

// Clamps the scores of candidates 1..candidateCount to -60..60 and, outside a
// race, raises the scores of moves from points 4..7 to their floors.
void clampScores(GameState& g);

// Fills bestCandidates 1..n with the candidates of the highest score, in list
// order, and returns n.
int collectBestCandidates(GameState& g);

// The driver's choice up to the draw: the filters and, with more than one
// candidate left, the scoring, the clamp and the best set in bestCandidates
// 1..count (count 0: no move). An only candidate is its own best set,
// unscored.
struct BestSet {
    int count = 0;
    bool scored = false;
};
BestSet findBestCandidates(GameState& g, DriverTrace* trace = nullptr);

// Plays bestCandidates entry k: sets chosenMove and updates candidateDice.
void playBestCandidate(GameState& g, int k);

// Picks bestCandidates entry INT(n * r) + 1 with one draw, sets chosenMove and
// updates candidateDice.
void pickAmongBest(GameState& g, int n, RandomSource& random);

}  // namespace vemo
