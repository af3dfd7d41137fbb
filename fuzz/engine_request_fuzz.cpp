// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the engine tool's request parser. The input is what
// vemo-engine reads on standard input; every line must get exactly one answer
// line, and every answer must be a JSON object.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace {

[[noreturn]] void fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "engine_request_fuzz: %s: %s\n", what, detail.substr(0, 400).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Whole self-play sessions take seconds; they are fuzzed through the game's keyboard instead.
    if (input.find("selfplay") != std::string::npos) return 0;

    std::istringstream in(input);
    std::ostringstream out;
    vemo::engine::serve(in, out);

    std::size_t lines = 0;
    for (std::size_t i = 0; i < input.size(); ++i)
        if (input[i] == '\n') ++lines;
    if (!input.empty() && input.back() != '\n') ++lines;

    std::istringstream answers(out.str());
    std::string answer;
    std::size_t answered = 0;
    while (std::getline(answers, answer)) {
        ++answered;
        const nlohmann::json j = nlohmann::json::parse(answer, nullptr, false);
        if (j.is_discarded() || !j.is_object()) fault("an answer is no JSON object", answer);
    }
    if (answered != lines)
        fault("lines and answers differ in number", std::to_string(lines) + " / " + std::to_string(answered));
    return 0;
}
