// SPDX-License-Identifier: GPL-3.0-or-later
// vemo in the browser: the same game on the page's 40 x 25 cells. The options
// come from the page's address, as the terminal edition's from its command
// line: ?seed=N, ?lang=de|en, ?mute, ?glyphs, ?mat, and ?classic (no help line
// below the screen).
#include <emscripten.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "app/seed_text.h"
#include "game/display.h"
#include "game/flow.h"
#include "game/help_line.h"
#include "game/match_export.h"
#include "game/texts.h"
#include "platform/web_console.h"
#include "platform/web_record_files.h"
#include "platform/web_sound.h"

EM_JS(char*, vemo_address_query, (), {
    const q = Module.vemoPage.query();
    const length = lengthBytesUTF8(q) + 1;
    const out = _malloc(length);
    stringToUTF8(q, out, length);
    return out;
});
EM_JS(void, vemo_page_options, (int mute, int classic), { Module.vemoPage.applyOptions(mute != 0, classic != 0); });
EM_JS(void, vemo_page_seed, (const char* seed), { Module.vemoPage.setSeed(UTF8ToString(seed)); });
// The languages there are ("de,en") and the one of this game, for the page's choice.
EM_JS(void, vemo_page_languages, (const char* codes, const char* current),
      { Module.vemoPage.setLanguages(UTF8ToString(codes).split(","), UTF8ToString(current)); });
EM_JS(void, vemo_page_message, (const char* kind, const char* text),
      { Module.vemoPage.showMessage(UTF8ToString(kind), UTF8ToString(text)); });
EM_JS(void, vemo_page_finished, (), { Module.vemoPage.finished(); });
// The time of day in microseconds, as the page's clock has it.
EM_JS(double, vemo_clock_microseconds, (), { return Math.floor((performance.timeOrigin + performance.now()) * 1000); });
// Shown with the seed that replays the game.
EM_JS(void, vemo_page_internal_error, (const char* what), { Module.vemoPage.internalError(UTF8ToString(what)); });

namespace {

struct Options {
    std::optional<std::uint64_t> seed;
    bool mute = false, glyphs = false, mat = false, classic = false;
    const vemo::Texts* texts = &vemo::Texts::german();
};

// "%C3%BC" and "+" as a browser writes them into an address.
std::string decodeQueryPart(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            int value = 0;
            auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
            if (ec != std::errc() || end != text.data() + i + 3) {
                out += text[i];
                continue;
            }
            out += static_cast<char>(value);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The options of the address ("?seed=7&mute"); error tells what is wrong.
std::optional<Options> parseOptions(std::string_view query, std::string& error) {
    Options options;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (part.empty()) continue;
        const std::size_t eq = part.find('=');
        const std::string name = decodeQueryPart(part.substr(0, eq));
        const bool hasValue = eq != std::string_view::npos;
        const std::string value = hasValue ? decodeQueryPart(part.substr(eq + 1)) : std::string();
        if (name == "seed") {
            std::uint64_t seed = 0;
            switch (vemo::parseSeed(value, seed)) {
                case vemo::SeedText::kValid:
                    options.seed = seed;
                    continue;
                case vemo::SeedText::kNotANumber:
                    error = "seed=" + value + ": the seed is a whole number 0 or more, for example ?seed=7";
                    return std::nullopt;
                case vemo::SeedText::kTooLarge:
                    error = "seed=" + value + ": the seed is too large (0 to " + std::to_string(UINT64_MAX) + ")";
                    return std::nullopt;
            }
        }
        if (name == "lang") {
            options.texts = vemo::Texts::forLanguage(value);
            if (!options.texts) {
                error = "lang=" + value + ": no such language (known: " + vemo::Texts::languageList(", ") +
                        "), for example ?lang=en";
                return std::nullopt;
            }
            continue;
        }
        bool* flag = name == "mute"      ? &options.mute
                     : name == "glyphs"  ? &options.glyphs
                     : name == "mat"     ? &options.mat
                     : name == "classic" ? &options.classic
                                         : nullptr;
        if (flag == nullptr) {
            error = "unknown option '" + name + "' (known: seed=N, lang=" + vemo::Texts::languageList("|") +
                    ", mute, glyphs, mat, classic)";
            return std::nullopt;
        }
        if (hasValue && !value.empty()) {
            error = "the option '" + name + "' takes no value: write ?" + name;
            return std::nullopt;
        }
        *flag = true;
    }
    return options;
}

}  // namespace

int main() {
    std::string error;
    char* query = vemo_address_query();
    const std::optional<Options> options = parseOptions(query, error);
    std::free(query);
    if (!options) {
        vemo_page_message("error", ("This address cannot be used: " + error).c_str());
        return 2;
    }
    vemo_page_options(options->mute, options->classic);
    vemo_page_languages(vemo::Texts::languageList(",").c_str(), options->texts->code().c_str());
    vemo::setDistinctComputerCheckers(options->glyphs);

    // The seed the page names with an internal error: ?seed=N from the start,
    // or else the clock's, taken when the title screen is left.
    const std::uint64_t seed = options->seed.value_or(0);
    vemo_page_seed(std::to_string(seed).c_str());
    vemo::SeededRandom random(seed);
    vemo::WebRecordFiles files;
    vemo::GameState state;
    vemo::MatchExport matchExport;
    vemo::WebConsole console;
    vemo::WebSound sound(console);
    try {
        vemo::GameIo io{console, sound, files, random, *options->texts};
        if (!options->seed)
            io.seedRandom = [&random] {
                const auto clockSeed = static_cast<std::uint64_t>(vemo_clock_microseconds());
                random = vemo::SeededRandom(clockSeed);
                vemo_page_seed(std::to_string(clockSeed).c_str());
            };
        std::optional<vemo::HelpLine> helpLine;
        vemo::GameFlow flow(io, state);
        if (options->mat) {
            flow.addListener(matchExport);
            io.recordCompanion = &matchExport;
        }
        if (!options->classic) flow.addListener(helpLine.emplace(console, *options->texts));
        flow.run();
    } catch (const std::exception& e) {
        console.render();
        vemo_page_internal_error(e.what());
        return 70;
    } catch (...) {
        console.render();
        vemo_page_internal_error("unknown exception");
        return 70;
    }
    console.render();
    for (const std::string& problem : matchExport.problems()) vemo_page_message("warning", ("?mat: " + problem).c_str());
    vemo_page_finished();
    return 0;
}
