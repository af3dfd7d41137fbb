// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the computer's move choice: a whole partial move in positions
// from self-play, one candidate through the five rule modules and through the
// driver with tracing off and on, a hint for the human's turn and its words,
// and whole self-play games.
//
//   vemo-timings --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>

#include "ai/candidates.h"
#include "ai/driver.h"
#include "ai/driver_rules.h"
#include "ai/hint.h"
#include "eval/modules.h"
#include "model/mirror.h"
#include "selfplay/session.h"
#include "session/move_words.h"
#include "timing/positions.h"

namespace vemo::timing {

namespace {

// Counts the rules that apply, as cheaply as a sink can.
class CountingTrace final : public RuleTrace {
public:
    void fired(int) override { ++count; }
    void fired(std::string_view) override { ++count; }
    long count = 0;
};

const TimedPosition& position(int i) { return timedPositions().at(static_cast<std::size_t>(i)); }

// The copy of the state each measured choice starts from.
void BM_StateCopy(benchmark::State& st) {
    const GameState& source = position(0).state;
    for (auto _ : st) {
        GameState g = source;
        benchmark::DoNotOptimize(g);
    }
}

// Candidate generation, the filters, the position values, the scoring of every
// candidate, the clamp and the pick: one partial move of the computer.
void BM_PartialMove(benchmark::State& st) {
    const TimedPosition& p = position(static_cast<int>(st.range(0)));
    st.SetLabel(p.name + ", " + std::to_string(p.candidates) + " candidates");
    SeededRandom random(1);
    for (auto _ : st) {
        GameState g = p.state;
        clearCandidates(g);
        generateCandidates(g);
        benchmark::DoNotOptimize(choosePartialMove(g, random));
        benchmark::DoNotOptimize(g.chosenMove);
    }
}

// The state with candidates generated and the position values computed,
// ready to score candidate after candidate.
GameState preparedForScoring(const TimedPosition& p) {
    GameState g = withFilteredCandidates(p.state);
    computePositionValues(g);
    return g;
}

// One candidate through BEWERT, FEIN, ABSPIEL, PUNKT and FELD, cycling
// through the candidates that stay on the board. range(1): 1 with a trace sink.
void BM_FiveModules(benchmark::State& st) {
    const TimedPosition& p = position(static_cast<int>(st.range(0)));
    GameState g = preparedForScoring(p);
    std::vector<int> onBoard;
    for (int i = 1; i <= g.candidateCount; ++i)
        if (candidateToPoint(g.candidates[i]) != kOff && candidateFromPoint(g.candidates[i]) != kComputerBar)
            onBoard.push_back(i);
    if (onBoard.empty()) {
        st.SkipWithError("no candidate stays on the board");
        return;
    }
    CountingTrace counter;
    EvaluationContext ctx{g, st.range(1) ? &counter : nullptr};
    std::size_t k = 0;
    for (auto _ : st) {
        selectCandidate(g, onBoard[k]);
        k = k + 1 == onBoard.size() ? 0 : k + 1;
        evaluateBewert(ctx);
        evaluateFein(ctx);
        evaluateAbspiel(ctx);
        evaluatePunkt(ctx);
        evaluateFeld(ctx);
        benchmark::DoNotOptimize(g.scores[g.candidateIndex]);
    }
    st.SetLabel(p.name + (st.range(1) ? ", trace on" : ", trace off"));
    if (st.range(1))
        st.counters["rules/candidate"] = static_cast<double>(counter.count) / static_cast<double>(st.iterations());
}

// One candidate through the driver's whole scoring (its rule groups, the
// modules, the look-ahead), with no trace or with the full DriverTrace.
void BM_ScoreCandidate(benchmark::State& st) {
    const TimedPosition& p = position(static_cast<int>(st.range(0)));
    GameState g = preparedForScoring(p);
    DriverTrace trace;
    const bool traced = st.range(1) != 0;
    int i = 1;
    for (auto _ : st) {
        scoreCandidate(g, i, traced ? &trace : nullptr);
        benchmark::DoNotOptimize(g.scores[i]);
        i = i == g.candidateCount ? 1 : i + 1;
    }
    st.SetLabel(p.name + (traced ? ", DriverTrace" : ", trace off"));
}

// Whole games, the robot (legal style) against the computer, on the in-memory
// screen. range(0): 1 with the invariant checks after every partial move.
void BM_SelfPlayGame(benchmark::State& st) {
    std::uint64_t seed = 1;
    long games = 0;
    for (auto _ : st) {
        selfplay::RobotSession session(seed, seed * 31, selfplay::Style::Legal, 1, st.range(0) != 0);
        session.flow.run();
        ++seed;
        ++games;
    }
    st.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    st.SetLabel(st.range(0) ? "with invariants" : "without invariants");
}

// Vemo's turns of self-play games at their start, as the human's turns of
// the mirrored game: the turns a hint is asked for.
class TurnStarts final : public GameEvents {
public:
    void computerChoosing(const GameState& g) override {
        const bool book =
            std::any_of(g.bookMoves.begin(), g.bookMoves.end(), [](const std::string& m) { return !m.empty(); });
        if (g.moveNumber == 1 && !book) turns.push_back(HumanTurnSoFar{mirroredSides(g), {}, false});
    }
    std::vector<HumanTurnSoFar> turns;
};

struct HintPosition {
    std::string name;
    HumanTurnSoFar turn;
};

// Two of the human turns in a fixed set of games, fixed here so that every run
// times the same positions: the turn whose hint took longest when the set was
// measured (dice 2-2, the worst case of the set) and the median one (dice 6-5).
// Turns count from 0 in the order the games reach them.
constexpr std::size_t kWorstHintTurn = 169;
constexpr std::size_t kMedianHintTurn = 84;

const std::vector<HintPosition>& hintPositions() {
    static const std::vector<HintPosition> positions = [] {
        TurnStarts starts;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            selfplay::RobotSession session(seed, seed * 31, selfplay::Style::Legal, 1, false);
            session.flow.addListener(starts);
            session.flow.run();
        }
        const auto describe = [&](const char* what, std::size_t k) {
            const GameState& g = starts.turns.at(k).start;
            return HintPosition{std::string(what) + ", turn " + std::to_string(k) + " of " +
                                    std::to_string(starts.turns.size()) + ", dice " + std::to_string(g.humanDie1) +
                                    "-" + std::to_string(g.humanDie2),
                                starts.turns[k]};
        };
        return std::vector<HintPosition>{describe("worst", kWorstHintTurn), describe("median", kMedianHintTurn)};
    }();
    return positions;
}

// A whole hint: the mirrored game, the rest of the turn through the book and
// the driver, every equal best move followed. range(1): 1 with the scored
// choices kept, as for --explain.
void BM_Hint(benchmark::State& st) {
    const HintPosition& p = hintPositions().at(static_cast<std::size_t>(st.range(0)));
    std::size_t lines = 0;
    for (auto _ : st) {
        const Hint hint = hintForHuman(p.turn, st.range(1) != 0);
        lines = hint.lines.size();
        benchmark::DoNotOptimize(lines);
    }
    st.SetLabel(p.name + ", " + std::to_string(lines) + " ways" + (st.range(1) ? ", with choices" : ""));
}

// The advice in words, once the hint is found: the effects of the advised
// way and of the next best, their comparison and the lines. range(1): 1 in
// English.
void BM_AdviceWords(benchmark::State& st) {
    const HintPosition& p = hintPositions().at(static_cast<std::size_t>(st.range(0)));
    const Texts& texts = st.range(1) != 0 ? *Texts::forLanguage("en") : Texts::german();
    const Hint hint = hintForHuman(p.turn);
    std::size_t chars = 0;
    for (auto _ : st) {
        const std::vector<std::string> lines = adviceLines(texts, hint, 80);
        chars = 0;
        for (const std::string& line : lines) chars += line.size();
        benchmark::DoNotOptimize(chars);
    }
    st.SetLabel(p.name + ", " + texts.code() + ", " + std::to_string(chars) + " bytes");
}

void allPositions(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < static_cast<int>(timedPositions().size()); ++i) b->Arg(i);
}

void modulePositions(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < static_cast<int>(timedPositions().size()); ++i) {
        const std::string& name = timedPositions()[static_cast<std::size_t>(i)].name;
        if (name == "race" || name == "barEntry") continue;  // scored by the driver's own rules only
        b->Args({i, 0});
        b->Args({i, 1});
    }
}

void tracedPositions(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < static_cast<int>(timedPositions().size()); ++i) {
        b->Args({i, 0});
        b->Args({i, 1});
    }
}

// Registered from main: the positions come from self-play, which must not
// run before main.
void registerAll() {
    benchmark::RegisterBenchmark("BM_StateCopy", BM_StateCopy);
    allPositions(benchmark::RegisterBenchmark("BM_PartialMove", BM_PartialMove)->Unit(benchmark::kMicrosecond));
    modulePositions(benchmark::RegisterBenchmark("BM_FiveModules", BM_FiveModules)->Unit(benchmark::kMicrosecond));
    tracedPositions(
        benchmark::RegisterBenchmark("BM_ScoreCandidate", BM_ScoreCandidate)->Unit(benchmark::kMicrosecond));
    benchmark::RegisterBenchmark("BM_Hint", BM_Hint)
        ->Args({0, 0})
        ->Args({0, 1})
        ->Args({1, 0})
        ->Args({1, 1})
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_AdviceWords", BM_AdviceWords)
        ->Args({0, 0})
        ->Args({0, 1})
        ->Args({1, 0})
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_SelfPlayGame", BM_SelfPlayGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

}  // namespace

}  // namespace vemo::timing

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    vemo::timing::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
