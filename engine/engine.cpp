// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tool: JSON Lines requests on the engine API.
#include "engine/engine.h"

#include <cmath>
#include <istream>
#include <optional>
#include <ostream>

#include "ai/apply_computer_move.h"
#include "ai/candidates.h"
#include "ai/choose_computer_move.h"
#include "ai/driver.h"
#include "engine/cube_book_ops.h"
#include "engine/tool_commands.h"
#include "model/board.h"
#include "model/features.h"
#include "platform/random.h"

namespace vemo::engine {

using nlohmann::json;

namespace {

json errorAnswer(const std::string& message) { return json{{"error", message}}; }

// Indent -1 keeps the answer on one line, which the line protocol depends on. With the replace
// handler, invalid UTF-8 in a text becomes a replacement character, where the default handler
// would throw.
std::string dumpLine(const json& answer) { return answer.dump(-1, ' ', false, json::error_handler_t::replace); }

// Nesting depth of lists and objects, counted without parsing, so that a
// hostile line cannot drive the parser deep.
bool nestedTooDeep(std::string_view line) {
    int depth = 0;
    // Brackets inside a JSON text are not nesting. The escaped flag keeps a quote after a
    // backslash from ending the text too early.
    bool inString = false, escaped = false;
    for (char c : line) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With kMaxDepth at 32, 32 open brackets pass and the 33rd stops the scan.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

json candidateList(const GameState& g) {
    json list = json::array();
    for (int i = 1; i <= g.candidateCount; ++i) list.push_back(g.candidates[i]);
    return list;
}

// Here i is the candidate's number, counted from 1 as in g.candidates. A candidate the trace does
// not reach gets an empty list, so "trace" still has one element for each candidate.
json traceOfCandidate(const DriverTrace& trace, int i) {
    json stages = json::array();
    if (static_cast<std::size_t>(i) >= trace.candidates.size()) return stages;
    for (const auto& stage : trace.candidates[i])
        stages.push_back(json{{"stage", stage.name}, {"score", stage.score}, {"fired", stage.fired}});
    return stages;
}

}  // namespace

json runFeatures(const json&, GameState& g) {
    computeCounters(g);
    computeComputerPrimes(g);
    computeHumanPrimes(g);
    computeBrokenFivePrimes(g);
    return json{{"state", writeState(g)}};
}

json runPosition(const json&, GameState& g) {
    computePipCounts(g);
    computeRearmost(g);
    return json{{"state", writeState(g)}};
}

json runChoose(const json& request, GameState& g) {
    ScriptedRandom random(readRandomNumber(request));
    clearCandidates(g);
    generateCandidates(g);
    // Copied before choosePartialMove gets the state: the answer shows this list as "generated"
    // and the one after the choice as "candidates".
    json generated = candidateList(g);

    DriverTrace trace;
    const bool moved = choosePartialMove(g, random, &trace);
    const int n = g.candidateCount;
    // An empty trace.raw is taken to mean that no scoring took place; "scores" then stays empty
    // instead of showing what g.scores happens to hold.
    const bool scored = !trace.raw.empty();

    json raw = json::array(), scores = json::array(), traces = json::array(), best = json::array();
    for (int i = 1; i <= n; ++i) {
        if (static_cast<std::size_t>(i) < trace.raw.size()) raw.push_back(trace.raw[i]);
        if (scored) scores.push_back(g.scores[i]);
        traces.push_back(traceOfCandidate(trace, i));
    }
    // The best moves end at the first empty entry. They are read only after a move was chosen;
    // otherwise "best" is empty and "chosen" is null.
    if (moved)
        for (int k = 1; k <= kMaxCandidates && !g.bestCandidates[k].empty(); ++k) best.push_back(g.bestCandidates[k]);

    return json{{"generated", generated},
                {"candidates", candidateList(g)},
                {"raw", raw},
                {"scores", scores},
                {"trace", traces},
                {"best", best},
                {"chosen", moved ? json(g.chosenMove) : json(nullptr)},
                {"state", writeState(g)}};
}

json runTurn(const json& request, GameState& g) {
    ScriptedRandom random(readRandomList(request));
    json moves = json::array(), record = json::array();
    // The turn is played in full before the first pass of the loop. Record lines are joined across
    // the moves: two moves with one and two lines give two elements in "moves" and three in
    // "record".
    for (const TurnMove& played : playComputerTurn(g, random)) {
        moves.push_back(played.move);
        for (const std::string& line : played.recordLines) record.push_back(line);
    }
    return json{{"moves", moves}, {"record", record}, {"state", writeState(g)}};
}

// Built once, on the first call. The key list in each row is binding: handleRequest refuses a
// request key that is not listed, so a handler that starts to read a new key needs it added here.
const std::map<std::string, Operation, std::less<>>& operations() {
    static const std::map<std::string, Operation, std::less<>> table = {
        {"features", {runFeatures, {}}},
        {"position", {runPosition, {}}},
        {"choose", {runChoose, {"random"}}},
        {"turn", {runTurn, {"random"}}},
        {"offer", {runOffer, {}}},
        {"take", {runTake, {}}},
        {"firstMove", {runFirstMove, {"random"}}},
        {"reply", {runReply, {}}},
        {"selfplay", {runSelfPlayRequest, {"games", "seed", "style"}}},
    };
    return table;
}

json handleRequest(const json& request) {
    if (!request.is_object()) throw RequestError("a request must be an object");
    if (!request.contains("op") || !request.at("op").is_string()) throw RequestError("op: expected a text");
    const std::string name = request.at("op").get<std::string>();
    const auto found = operations().find(name);
    if (found == operations().end()) throw RequestError("unknown op \"" + name + "\"");
    const Operation& op = found->second;
    // An unlisted key is an error and not ignored, so a misspelled key cannot quietly change what
    // a request means. For example, "random" is accepted for "choose" but refused for "offer".
    for (const auto& [key, value] : request.items()) {
        if (key == "op" || key == "state") continue;
        bool known = false;
        for (const auto& k : op.keys) known = known || k == key;
        if (!known) throw RequestError("unknown key \"" + key + "\" for op \"" + name + "\"");
    }
    // A request without "state" runs on this new game as it stands.
    GameState state = newGameState();
    if (request.contains("state")) readState(request.at("state"), state);
    return op.run(request, state);
}

std::string handleLine(std::string_view line) {
    if (nestedTooDeep(line)) return dumpLine(errorAnswer("nested too deeply"));
    // The last argument turns parse exceptions off; bad syntax gives a discarded value, tested on
    // the next line.
    const json request = json::parse(line.begin(), line.end(), nullptr, false);
    if (request.is_discarded()) return dumpLine(errorAnswer("not a JSON value"));
    try {
        // RequestError is itself a std::exception, so its handler must come first, or its message
        // would get the general prefix. The second handler turns other failures into an answer
        // too, so that one bad request does not end serve.
        return dumpLine(handleRequest(request));
    } catch (const RequestError& e) {
        return dumpLine(errorAnswer(e.what()));
    } catch (const std::exception& e) {
        return dumpLine(errorAnswer(std::string("cannot carry out the request: ") + e.what()));
    }
}

void serve(std::istream& in, std::ostream& out) {
    std::streambuf* input = in.rdbuf();
    std::string line;
    for (;;) {
        line.clear();
        bool tooLong = false, sawAny = false;
        // An int and not a char, so that the end of the input stays distinct from every byte
        // value.
        int c;
        while ((c = input->sbumpc()) != std::char_traits<char>::eof()) {
            sawAny = true;
            if (c == '\n') break;
            // Past the limit, characters are still read but dropped, so the next request starts at
            // the next line. A line of exactly kMaxLineLength characters is accepted; a carriage
            // return at its end counts towards that length.
            if (line.size() < kMaxLineLength)
                line.push_back(static_cast<char>(c));
            else
                tooLong = true;
        }
        // Only the end of the input leaves sawAny false. An empty line has read its line end, so
        // it goes to handleLine and gets an error answer, which keeps one answer for each line.
        if (!sawAny) break;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (tooLong)
            out << dumpLine(errorAnswer("line too long")) << '\n';
        else
            out << handleLine(line) << '\n';
        // A client may wait for this answer before it sends the next request, so the answer must
        // not stay in the buffer.
        out.flush();
        // Reached when the last line has no line end: it has been answered, and nothing follows
        // it.
        if (c == std::char_traits<char>::eof()) break;
    }
}

}  // namespace vemo::engine
