// vemo: backgammon against the computer on a 40 x 25 colour text screen.
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/seed_text.h"
#include "game/display.h"
#include "game/explain.h"
#include "game/flow.h"
#include "game/help_line.h"
#include "game/match_export.h"
#include "game/texts.h"
#include "platform/append_file.h"
#include "platform/file_store.h"
#include "platform/terminal.h"

namespace {

#ifdef VEMO_VERSION
constexpr const char* kProgramVersion = VEMO_VERSION;
#else
constexpr const char* kProgramVersion = "1.0.0";
#endif

void printUsage(std::FILE* out) {
    const std::string languages = vemo::Texts::languageList(", ");
    std::fprintf(out,
                 "Usage: vemo [OPTION]...\n"
                 "Play backgammon against the computer \"Vemo\" on a 40x25 colour text screen\n"
                 "(German texts). The terminal must be at least 40 columns by 25 rows.\n"
                 "\n"
                 "      --lang LANG     the language of the game's texts and keys: %s\n"
                 "                        (de, German, is the default)\n"
                 "      --seed N        roll the dice from seed N instead of the clock: the same\n"
                 "                        seed and the same keys give the same game\n"
                 "      --mute          no sound at all (no tunes, clicks, tones or bell)\n"
                 "      --glyphs        draw Vemo's checkers as X instead of O, for screens\n"
                 "                        without colour (also when NO_COLOR is set, and on\n"
                 "                        a terminal that shows fewer than 8 colours)\n"
                 "      --mat           write each saved game also as a Jellyfish match file\n"
                 "                        VEMO.nnn.mat beside its record VEMO.nnn\n"
                 "      --explain FILE  append to FILE, for every partial move of Vemo, the\n"
                 "                        candidates, their scores and the rules that applied,\n"
                 "                        and for Vemo's cube decisions the rules behind them\n"
                 "      --classic       no help line below the board (shown from 27 rows on:\n"
                 "                        what the keys do now, Vemo's last turn, why an\n"
                 "                        entry was refused, who won)\n"
                 "      --help          display this help and exit\n"
                 "      --version       output version information and exit\n"
                 "\n"
                 "Keys: from/to points 1..24, \"bar\" to enter, \"ab\" to bear off, \"0\" to pass,\n"
                 "\"v\" to double, \"end\" to abandon a game. Saved games go to VEMO.001, ...\n"
                 "in the current directory. In English: \"y\" for yes, \"d\" to double, \"off\" to\n"
                 "bear off (the German keys work too); the saved games stay German.\n"
                 "\n"
                 "Exit status: 0 at the end of the game, 1 when the terminal cannot be used,\n"
                 "the --explain file cannot be opened, or a match file or explanation could\n"
                 "not be written, 2 for a wrong option.\n"
                 "The manual page vemo(6) tells the whole game.\n", languages.c_str());
}

std::uint64_t clockSeed() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto steady = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) ^
           (static_cast<std::uint64_t>(steady.count()) << 1);
}

struct Options {
    enum class Show { kGame, kHelp, kVersion };
    Show show = Show::kGame;
    std::optional<std::uint64_t> seed;
    bool mute = false;
    bool glyphs = false;
    bool mat = false;
    bool classic = false;  // no help line
    std::optional<std::string> explainPath;
    const vemo::Texts* texts = &vemo::Texts::german();
    std::string typed;  // the options as typed, for the --explain file's run separator
};

// The local time as the --explain file's run separator shows it.
std::string localTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[64] = "";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %z", &local);
    return text;
}

// The options of the command line, or nothing with error saying what is wrong.
// --help and --version end the reading: what follows them is not looked at.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) options.typed += (i > 1 ? " " : "") + std::string(argv[i]);
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--mute" || arg == "--glyphs" || arg == "--mat") {
            (arg == "--mute" ? options.mute : arg == "--glyphs" ? options.glyphs : options.mat) = true;
            continue;
        }
        if (arg == "--classic") {
            options.classic = true;
            continue;
        }
        if (arg == "--help" || arg == "--version") {
            options.show = arg == "--help" ? Options::Show::kHelp : Options::Show::kVersion;
            return options;
        }
        const bool explain = arg == "--explain" || arg.substr(0, 10) == "--explain=";
        const bool seed = arg == "--seed" || arg.substr(0, 7) == "--seed=";
        const bool lang = arg == "--lang" || arg.substr(0, 7) == "--lang=";
        if (!explain && !seed && !lang) {
            error = "unrecognized option '" + std::string(arg) + "'";
            return std::nullopt;
        }
        std::string_view value;
        if (arg == "--explain" || arg == "--seed" || arg == "--lang") {
            if (i + 1 >= argc) {
                error = "option '" + std::string(arg) + "' requires an argument";
                return std::nullopt;
            }
            value = argv[++i];
        } else {
            value = arg.substr(arg.find('=') + 1);
        }
        if (explain) {
            if (value.empty()) {
                error = "option '--explain' requires a file name";
                return std::nullopt;
            }
            options.explainPath = std::string(value);
            continue;
        }
        if (lang) {
            options.texts = vemo::Texts::forLanguage(value);
            if (!options.texts) {
                error = "unknown language '" + std::string(value) + "' (" + vemo::Texts::languageList(", ") + ")";
                return std::nullopt;
            }
            continue;
        }
        std::uint64_t number = 0;
        switch (vemo::parseSeed(value, number)) {
            case vemo::SeedText::kValid:
                options.seed = number;
                break;
            case vemo::SeedText::kNotANumber:
                error = "invalid seed '" + std::string(value) + "' (a whole number 0 or more)";
                return std::nullopt;
            case vemo::SeedText::kTooLarge:
                error = "seed '" + std::string(value) + "' is too large (0 to " + std::to_string(UINT64_MAX) + ")";
                return std::nullopt;
        }
    }
    return options;
}

// Plays the games; the exit status.
int run(const Options& options) {
    // The explanations are appended: an existing file is never truncated.
    vemo::AppendFile explainFile;
    if (options.explainPath) {
        std::string error;
        if (!explainFile.open(*options.explainPath, error)) {
            std::fprintf(stderr, "vemo: cannot open '%s' for --explain: %s\n", options.explainPath->c_str(), error.c_str());
            return 1;
        }
    }

    vemo::SeededRandom random(options.seed.value_or(0));
    vemo::DirectoryRecordFiles files(".");
    vemo::GameState state;
    vemo::MatchExport matchExport;
    vemo::MoveExplainer explainer(
        [&explainFile](const std::string& block, std::string& error) { return explainFile.append(block, error); });
    explainer.describeRun(localTimeText(), options.typed);
    if (options.seed) explainer.seeded(*options.seed, false);
    int raisedSignal = 0;
    {
        std::string error;
        std::unique_ptr<vemo::TerminalConsole> console = vemo::TerminalConsole::open(error, [&options](int cols, int rows) {
            return options.texts->filled(vemo::Text::TerminalTooSmall,
                                         {{"minCols", std::to_string(vemo::kScreenCols)},
                                          {"minRows", std::to_string(vemo::kScreenRows)},
                                          {"cols", std::to_string(cols)},
                                          {"rows", std::to_string(rows)}});
        });
        if (!console) {
            std::fprintf(stderr, "vemo: the terminal cannot be used: %s\n", error.c_str());
            return 1;
        }
        // Without colours the sides differ by their glyphs alone.
        const char* noColor = std::getenv("NO_COLOR");
        vemo::setDistinctComputerCheckers(options.glyphs || (noColor != nullptr && *noColor != '\0') ||
                                          !console->showsColours());
        try {
            vemo::SilentSound silent;  // --mute
            std::optional<vemo::TerminalSound> terminalSound;
            if (!options.mute) terminalSound.emplace(*console);
            vemo::Sound& sound = options.mute ? static_cast<vemo::Sound&>(silent) : *terminalSound;
            vemo::GameIo io{*console, sound, files, random, *options.texts};
            if (!options.seed)
                io.seedRandom = [&random, &explainer] {
                    const std::uint64_t drawn = clockSeed();
                    random = vemo::SeededRandom(drawn);
                    explainer.seeded(drawn, true);
                };
            std::optional<vemo::HelpLine> helpLine;
            vemo::GameFlow flow(io, state);
            if (options.mat) {
                flow.addListener(matchExport);
                io.recordCompanion = &matchExport;
            }
            if (options.explainPath) flow.addListener(explainer);
            if (!options.classic) flow.addListener(helpLine.emplace(*console, *options.texts));
            flow.run();
        } catch (const vemo::TerminalSignal& s) {
            raisedSignal = s.signal;
        } catch (const std::exception& e) {
            console.reset();
            std::fprintf(stderr, "vemo: internal error: %s\n", e.what());
            return 70;
        } catch (...) {
            console.reset();
            std::fprintf(stderr, "vemo: internal error\n");
            return 70;
        }
    }
    for (const std::string& problem : matchExport.problems()) std::fprintf(stderr, "vemo: --mat: %s\n", problem.c_str());
    const std::string explainProblem = explainer.problem();
    if (!explainProblem.empty())
        std::fprintf(stderr, "vemo: --explain: '%s': %s\n", options.explainPath->c_str(), explainProblem.c_str());
    if (raisedSignal != 0) {
        // The terminal is restored; end the way the signal asked for, without
        // the core file that SIGQUIT would leave.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(raisedSignal, SIG_DFL);
        std::raise(raisedSignal);
        return 128 + raisedSignal;
    }
    return matchExport.problems().empty() && explainProblem.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<Options> options = parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "vemo: %s\nTry 'vemo --help' for more information.\n", error.c_str());
        return 2;
    }
    switch (options->show) {
        case Options::Show::kHelp:
            printUsage(stdout);
            return 0;
        case Options::Show::kVersion:
            std::printf("vemo %s\nBackgammon against the computer, after the program of 1984/1995 (V1.59).\n", kProgramVersion);
            return 0;
        case Options::Show::kGame:
            break;
    }
    return run(*options);
}
