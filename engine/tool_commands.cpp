// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tool_commands.h"

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

#include "engine/bench.h"
#include "engine/bench_search.h"
#include "engine/state_json.h"
#include "selfplay/selfplay.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer through the macro tested above, Clang through __has_feature. The
// feature test has an #if of its own because a preprocessor that lacks __has_feature could not
// parse the call beside the defined() test.
#define VEMO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEMO_ASAN 1
#endif
#endif
#ifdef VEMO_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace vemo::engine {

using nlohmann::json;

namespace {

// The session being played, written out before it starts, so that a crash
// or a hang still names the seed that reproduces it.
char crashNote[160] = "";
// Raised by noteSession and read by the watchdog, which asks only whether the number has changed,
// not how far.
std::atomic<std::uint64_t> sessionsStarted{0};

// Can run inside a signal handler, so it keeps to write and strlen: stdio may be halfway through a
// change of its buffers when the signal arrives. An empty note prints nothing.
void writeCrashNote() {
    if (crashNote[0] != '\0') [[maybe_unused]]
        auto n = ::write(STDERR_FILENO, crashNote, std::strlen(crashNote));
}

#ifndef VEMO_ASAN
extern "C" void onCrash(int s) {
    writeCrashNote();
    // With the default action back in place, the raise ends the process by the same signal, so the
    // parent still sees the real cause of death. Without the reset the raise would lead back into
    // this handler.
    std::signal(s, SIG_DFL);
    std::raise(s);
}
#endif

// Handed to runSelfPlay as its callback. The note is filled first and the counter raised after it;
// snprintf cuts the text to the buffer and keeps it terminated, which the strlen in writeCrashNote
// relies on.
void noteSession(std::uint64_t seed, selfplay::Style style) {
    std::snprintf(crashNote, sizeof crashNote,
                  "selfplay: died in the session of seed %llu; reproduce: vemo-engine selfplay --seed %llu --games "
                  "%d --style %s\n",
                  static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed),
                  selfplay::kGamesPerSession, std::string(selfplay::styleName(style)).c_str());
    sessionsStarted.fetch_add(1, std::memory_order_relaxed);
}

// Under AddressSanitizer its own report comes first (it catches the faults
// and signals itself), then the note; otherwise the fatal signals write it.
void installCrashNotes() {
#ifdef VEMO_ASAN
    __sanitizer_set_death_callback(writeCrashNote);
#else
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(s, onCrash);
#endif
}

// A session that makes no progress for this long is taken for a hang.
constexpr auto kHangLimit = std::chrono::seconds(120);

// Lives as long as one play() call. Its thread compares sessionsStarted with the last value seen
// and restarts the clock on a change; if the value stands still for longer than kHangLimit, the
// thread ends the whole process.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::uint64_t seen = sessionsStarted.load();
              auto since = std::chrono::steady_clock::now();
              while (!stop_.load()) {
                  // The nap bounds two delays: how late a hang is noticed after the limit, and how
                  // long the destructor waits for the thread to see stop_.
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  const std::uint64_t now = sessionsStarted.load();
                  if (now != seen) {
                      seen = now;
                      since = std::chrono::steady_clock::now();
                  } else if (std::chrono::steady_clock::now() - since > kHangLimit) {
                      static const char kHang[] = "selfplay: a session made no progress for 120 s (a hang)\n";
                      [[maybe_unused]] auto n = ::write(STDERR_FILENO, kHang, sizeof kHang - 1);
                      writeCrashNote();
                      // The stuck session cannot be unwound, so the process ends without
                      // destructors or exit handlers. Status 3 keeps a hang apart from 0, 1 and 2,
                      // which the commands return.
                      std::_Exit(3);
                  }
              }
          }) {}
    // A std::thread destroyed while still joinable calls std::terminate, so the flag is set and
    // the thread joined first.
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }

private:
    // Must stay declared before thread_: members are initialised in this order, and the thread
    // reads the flag as soon as it starts.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Without a message the help was asked for: standard output and status 0. With one, the text goes
// to standard error and the status is 2.
int usage(const char* message) {
    if (message) std::fprintf(stderr, "vemo-engine: %s\n", message);
    std::fprintf(message ? stderr : stdout,
                 "Usage: vemo-engine                 JSON Lines requests on standard input\n"
                 "       vemo-engine selfplay [--games N] [--seed S] [--style legal|random-keys|typed-dice]\n"
                 "       vemo-engine bench [--rules] the fixed bench games and positions, their signature\n"
                 "                                  and, with --rules, the rules fired and those never fired\n"
                 "       vemo-engine bench-positions [--seed S] [--tries N]\n"
                 "                                  searches the bench's positions; prints their source file\n");
    return message ? 2 : 0;
}

// Takes decimal digits only, so null, empty text, a sign or a space give false. On failure value
// may hold the digits read so far: with a max of 1000, "1001" passes 100 and fails at 1001.
// Callers use it only after true.
bool parseNumber(const char* text, std::uint64_t& value, std::uint64_t max) {
    if (!text || !*text) return false;
    value = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(*c - '0');
        if (value > max) return false;
    }
    return true;
}

int play(const selfplay::Options& options) {
    installCrashNotes();
    Watchdog watchdog;
    selfplay::Summary s = selfplay::runSelfPlay(options, noteSession);
    // Once the sessions are over, a crash while the summary is printed must not be blamed on the
    // last seed.
    crashNote[0] = '\0';
    std::fputs(selfplay::formatSummary(s).c_str(), stdout);
    std::fflush(stdout);
    return s.failure ? 1 : 0;
}

int bench(bool rules) {
    const BenchResult r = runBench();
    std::fputs(formatBench(r, rules).c_str(), stdout);
    std::fflush(stdout);
    return r.games.summary.failure ? 1 : 0;
}

int benchPositions(int argc, char** argv) {
    SearchOptions options;
    for (int i = 2; i < argc; i += 2) {  // an option and its value
        const std::string_view arg = argv[i];
        std::uint64_t n = 0;
        // The value is checked before the name, so "--foo" alone is told that it needs a number,
        // and "--foo 5" that it is unknown.
        if (!parseNumber(i + 1 < argc ? argv[i + 1] : nullptr, n, 1ULL << 40))
            return usage((std::string(arg) + " needs a whole number").c_str());
        if (arg == "--seed")
            options.seed = n;
        else if (arg == "--tries")
            options.tries = static_cast<long>(n);
        else
            return usage(("unknown option '" + std::string(arg) + "'").c_str());
    }
    std::fputs(searchBenchPositions(options).c_str(), stdout);
    return 0;
}

}  // namespace

// argv[1] is read at once, so the caller must make sure that argc is at least 2.
int runCommand(int argc, char** argv) {
    const std::string_view command = argv[1];
    if (command == "--help" || command == "-h") return usage(nullptr);
    if (command == "bench") {
        const bool rules = argc == 3 && std::string_view(argv[2]) == "--rules";
        if (argc != 2 && !rules) return usage("bench takes no option but --rules");
        return bench(rules);
    }
    if (command == "bench-positions") return benchPositions(argc, argv);
    if (command != "selfplay") return usage(("unknown command '" + std::string(command) + "'").c_str());
    selfplay::Options options;
    for (int i = 2; i < argc; i += 2) {  // an option and its value
        const std::string_view arg = argv[i];
        // A missing last value becomes null, which parseNumber and the style test both refuse.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        std::uint64_t n = 0;
        if (arg == "--games") {
            if (!parseNumber(value, n, 100000000)) return usage("--games needs a whole number");
            options.games = static_cast<int>(n);
        } else if (arg == "--seed") {
            if (!parseNumber(value, n, 1ULL << 62)) return usage("--seed needs a whole number");
            options.seed = n;
        } else if (arg == "--style") {
            selfplay::Style style;
            if (!value || !selfplay::parseStyle(value, style))
                return usage("--style is legal, random-keys or typed-dice");
            options.style = style;
        } else {
            return usage(("unknown option '" + std::string(arg) + "'").c_str());
        }
    }
    return play(options);
}

// Options left out of the request keep their defaults. The run gets no callback, so this path has
// neither crash note nor watchdog. A failed game is not an error here: it comes back as a
// "failure" object in the answer.
json runSelfPlayRequest(const json& request, GameState&) {
    selfplay::Options options;
    if (request.contains("games")) options.games = readInt(request.at("games"), "games", 0, 1000);
    if (request.contains("seed"))
        options.seed = static_cast<std::uint64_t>(readInt(request.at("seed"), "seed", 0, 1 << 30));
    if (request.contains("style")) {
        const json& value = request.at("style");
        selfplay::Style style;
        // is_string comes first because get would throw the JSON library's own type error instead
        // of a RequestError.
        if (!value.is_string() || !selfplay::parseStyle(value.get<std::string>(), style))
            throw RequestError("style: expected \"legal\", \"random-keys\" or \"typed-dice\"");
        options.style = style;
    }
    const selfplay::Summary s = selfplay::runSelfPlay(options);
    // The signature travels as text, since a reader that holds JSON numbers as doubles would round
    // large integers beyond 2^53.
    json answer{{"games", s.games},
                {"sessions", s.sessions},
                {"partialMoves", s.partialMoves},
                {"results", s.results},
                {"signature", std::to_string(s.signature)}};
    if (s.failure)
        answer["failure"] = json{{"seed", s.failure->seed},
                                 {"style", std::string(selfplay::styleName(s.failure->style))},
                                 {"game", s.failure->game},
                                 {"what", s.failure->what},
                                 {"reproduce", s.failure->reproduce()}};
    return answer;
}

}  // namespace vemo::engine
