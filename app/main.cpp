// vemo: backgammon against the computer on a 40 x 25 colour text screen.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "game/display.h"
#include "game/explain.h"
#include "game/flow.h"
#include "game/match_export.h"
#include "platform/file_store.h"
#include "platform/terminal.h"

// Last, since curses names some of its functions by macros: tigetstr.
#include <curses.h>

namespace {

#ifdef VEMO_VERSION
constexpr const char* kVersion = VEMO_VERSION;
#else
constexpr const char* kVersion = "1.0.0";
#endif

void printUsage(std::FILE* out) {
    std::fprintf(out,
                 "Usage: vemo [OPTION]...\n"
                 "Play backgammon against the computer \"Vemo\" on a 40x25 colour text screen\n"
                 "(German texts). The terminal must be at least 40 columns by 25 rows.\n"
                 "\n"
                 "      --seed N        roll the dice from seed N instead of the clock: the same\n"
                 "                        seed and the same keys give the same game\n"
                 "      --mute          no sound at all (no tunes, clicks, tones or bell)\n"
                 "      --glyphs        draw Vemo's checkers as X instead of O, for screens\n"
                 "                        without colour (also when NO_COLOR is set)\n"
                 "      --mat           write each saved game also as a Jellyfish match file\n"
                 "                        VEMO.nnn.mat beside its record VEMO.nnn\n"
                 "      --explain FILE  append to FILE, for every partial move of Vemo, the\n"
                 "                        candidates, their scores and the rules that applied\n"
                 "      --help          display this help and exit\n"
                 "      --version       output version information and exit\n"
                 "\n"
                 "Keys: from/to points 1..24, \"bar\" to enter, \"ab\" to bear off, \"0\" to pass,\n"
                 "\"v\" to double, \"end\" to abandon a game. Saved games go to VEMO.001, ...\n"
                 "in the current directory.\n"
                 "\n"
                 "Exit status: 0 at the end of the game, 1 when the terminal cannot be used or\n"
                 "the --explain file cannot be opened, 2 for a wrong option.\n"
                 "The manual page vemo(6) tells the whole game.\n");
}

std::optional<std::uint64_t> parseSeed(std::string_view text) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        std::uint64_t next = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (next / 10 != value) return std::nullopt;
        value = next;
    }
    return value;
}

std::uint64_t clockSeed() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto steady = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) ^
           (static_cast<std::uint64_t>(steady.count()) << 1);
}

// --mute: every tone and tune is silent, and returns at once.
class SilentSound final : public vemo::Sound {
public:
    void tone(int, int) override {}
    void play(std::string_view) override {}
};

int usageError(const std::string& message) {
    std::fprintf(stderr, "vemo: %s\nTry 'vemo --help' for more information.\n", message.c_str());
    return 2;
}

// The game draws anywhere on the screen: a terminal that cannot place the
// cursor (TERM=dumb) cannot show it. Asked once the terminal is open.
bool cursorCanMove() {
    const char* cup = tigetstr("cup");
    return cup != nullptr && cup != reinterpret_cast<char*>(-1);
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::uint64_t> seed;
    bool mute = false, glyphs = false, mat = false;
    std::optional<std::string> explainPath;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--mute" || arg == "--glyphs" || arg == "--mat") {
            (arg == "--mute" ? mute : arg == "--glyphs" ? glyphs : mat) = true;
            continue;
        }
        if (arg == "--explain" || arg.substr(0, 10) == "--explain=") {
            if (arg == "--explain" && i + 1 >= argc) return usageError("option '--explain' requires an argument");
            explainPath = arg == "--explain" ? std::string(argv[++i]) : std::string(arg.substr(10));
            if (explainPath->empty()) return usageError("option '--explain' requires a file name");
            continue;
        }
        if (arg == "--help") {
            printUsage(stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("vemo %s\nBackgammon against the computer, after the program of 1984/1995 (V1.59).\n", kVersion);
            return 0;
        }
        std::string_view value;
        if (arg == "--seed") {
            if (i + 1 >= argc) return usageError("option '--seed' requires an argument");
            value = argv[++i];
        } else if (arg.substr(0, 7) == "--seed=") {
            value = arg.substr(7);
        } else {
            return usageError("unrecognized option '" + std::string(arg) + "'");
        }
        seed = parseSeed(value);
        if (!seed) return usageError("invalid seed '" + std::string(value) + "' (a whole number 0 or more)");
    }

    // The explanations are appended: an existing file is never truncated.
    std::ofstream explainFile;
    if (explainPath) {
        errno = 0;
        explainFile.open(*explainPath, std::ios::out | std::ios::app);
        if (!explainFile) {
            std::fprintf(stderr, "vemo: cannot open '%s' for --explain: %s\n", explainPath->c_str(),
                         errno != 0 ? std::strerror(errno) : "cannot be written");
            return 1;
        }
    }
    const char* noColor = std::getenv("NO_COLOR");
    vemo::setDistinctComputerCheckers(glyphs || (noColor != nullptr && *noColor != '\0'));

    vemo::SeededRandom random(seed.value_or(0));
    vemo::DirectoryRecordFiles files(".");
    vemo::GameState state;
    vemo::MatchExport matchExport(files);
    vemo::MoveExplainer explainer(explainFile);
    int raisedSignal = 0;
    {
        std::string error;
        std::unique_ptr<vemo::TerminalConsole> console = vemo::TerminalConsole::open(error);
        if (console && !cursorCanMove()) {
            console.reset();
            const char* term = std::getenv("TERM");
            error = std::string("the terminal type '") + (term ? term : "") + "' cannot place the cursor";
        }
        if (!console) {
            std::fprintf(stderr, "vemo: the terminal cannot be used: %s\n", error.c_str());
            return 1;
        }
        try {
            SilentSound silent;
            std::optional<vemo::TerminalSound> terminalSound;
            if (!mute) terminalSound.emplace(*console);
            vemo::Sound& sound = mute ? static_cast<vemo::Sound&>(silent) : *terminalSound;
            vemo::GameIo io{*console, sound, files, random};
            if (!seed) io.seedRandom = [&random] { random = vemo::SeededRandom(clockSeed()); };
            vemo::GameFlow flow(io, state);
            if (mat) flow.addListener(matchExport);
            if (explainPath) flow.addListener(explainer);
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
    if (raisedSignal != 0) {
        // The terminal is restored; end the way the signal asked for.
        std::signal(raisedSignal, SIG_DFL);
        std::raise(raisedSignal);
        return 128 + raisedSignal;
    }
    return 0;
}
