// SPDX-License-Identifier: GPL-3.0-or-later
// vemo: backgammon against the computer on a 40 x 25 colour text screen.
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/end_of_game.h"
#include "game/texts.h"
#include "platform/append_file.h"
#include "platform/file_store.h"
#include "platform/journal_store.h"
#include "platform/plain_console.h"
#include "platform/terminal.h"
#include "session/journal_start.h"
#include "session/narrator.h"
#include "session/options.h"
#include "session/session.h"

namespace {

#ifdef VEMO_VERSION
constexpr const char* kProgramVersion = VEMO_VERSION;
#else
constexpr const char* kProgramVersion = "1.0.0";
#endif

// Mixes the wall clock in nanoseconds with the steady clock's count, moved up one bit, by
// exclusive or. With counts of 5 and 3 the result is 5 ^ 6 = 3. Both clocks move on between runs,
// so two starts close together still get different inputs.
std::uint64_t clockSeed() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto steady = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) ^
           (static_cast<std::uint64_t>(steady.count()) << 1);
}

// The local time as the --explain file's run separator shows it.
std::string localTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Starts as the empty string, so a failing localtime_r yields an empty text instead of unset
    // characters.
    char text[64] = "";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %z", &local);
    return text;
}

// The explanations are appended: an existing file is never truncated. False
// once the reason is told.
bool openExplainFile(const std::string& path, vemo::AppendFile& file) {
    std::string error;
    if (file.open(path, error)) return true;
    std::fprintf(stderr, "vemo: cannot open '%s' for --explain: %s\n", path.c_str(), error.c_str());
    return false;
}

// The terminal, or nothing once the reason is told.
std::unique_ptr<vemo::TerminalConsole> openTerminal(const vemo::Texts& texts) {
    std::string error;
    std::unique_ptr<vemo::TerminalConsole> console = vemo::TerminalConsole::open(error, [&texts](int cols, int rows) {
        return texts.filled(vemo::Text::TerminalTooSmall, {{"minCols", std::to_string(vemo::kScreenCols)},
                                                           {"minRows", std::to_string(vemo::kScreenRows)},
                                                           {"cols", std::to_string(cols)},
                                                           {"rows", std::to_string(rows)}});
    });
    if (!console) std::fprintf(stderr, "vemo: the terminal cannot be used: %s\n", error.c_str());
    return console;
}

// Without colours the sides differ by their glyphs alone: on a terminal that
// shows fewer than 8 colours and when NO_COLOR is set, as with --glyphs.
vemo::CheckerGlyphs colourPolicy(vemo::CheckerGlyphs asked, const vemo::TerminalConsole& console) {
    const char* noColor = std::getenv("NO_COLOR");
    const bool colourless = (noColor != nullptr && *noColor != '\0') || !console.showsColours();
    return colourless ? vemo::CheckerGlyphs::ComputerX : asked;
}

// The session's options, its explanations into explainFile.
vemo::SessionOptions programSession(const vemo::Options& options, vemo::AppendFile& explainFile) {
    vemo::SessionOptions session = options.session;
    session.runStarted = localTimeText();
    if (options.explainPath)
        session.explain = [&explainFile](const std::string& block, std::string& error) {
            return explainFile.append(block, error);
        };
    return session;
}

// How the games on the terminal ended.
struct Outcome {
    int signal = 0;                     // the signal that ended them; 0 for none
    std::vector<std::string> problems;  // what could not be written, for standard error
    std::vector<std::string> notes;     // told on standard error too, but no failure of the run
};

// The games on this console with this sound, and the journal of the game in
// progress in the user's state directory: an interrupted game is offered first.
// `adapt` sees the options the session plays with (a resumed one's are its
// journal's).
Outcome play(vemo::Console& console, vemo::Sound& sound, const vemo::Options& options, vemo::SessionOptions session,
             const std::function<void(vemo::SessionOptions&)>& adapt = {}) {
    vemo::DirectoryRecordFiles files(".");
    files.removeLeftovers();
    vemo::DirectoryJournalStore journalStore(vemo::userJournalDirectory());
    vemo::GameState state;
    vemo::JournaledSession journaled(state, {console, sound, files, clockSeed}, journalStore);
    Outcome outcome;
    try {
        const vemo::JournalStartUp& up = journaled.start(std::move(session), options.fresh, adapt);
        if (!up.keptAside.empty()) outcome.notes.push_back("the interrupted game could not go on: " + up.keptAside);
        if (!up.unkept.empty())
            outcome.notes.push_back("the game in progress is not kept for later (no lock on the journal): " +
                                    up.unkept);
        journaled.session().run();
    } catch (const vemo::TerminalSignal& s) {
        outcome.signal = s.signal;
    } catch (const vemo::EndOfInput&) {
        // the keys ended at the question about an interrupted game
    }
    outcome.problems = journaled.problems();
    if (!journaled.started()) return outcome;
    const vemo::Session& game = journaled.session();
    for (const std::string& problem : game.matchProblems()) outcome.problems.push_back("--mat: " + problem);
    if (!game.explainProblem().empty())
        outcome.problems.push_back("--explain: '" + *options.explainPath + "': " + game.explainProblem());
    return outcome;
}

// The terminal is restored: end the way the signal asked for, without the
// core file that SIGQUIT would leave.
int endBySignal(int signal) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return 128 + signal;
}

int internalError(const char* what) {
    std::fprintf(stderr, "vemo: internal error%s%s\n", what ? ": " : "", what ? what : "");
    return 70;
}

// The exit status of games that ended this way.
int exitStatus(const Outcome& outcome) {
    for (const std::string& note : outcome.notes) std::fprintf(stderr, "vemo: %s\n", note.c_str());
    for (const std::string& problem : outcome.problems) std::fprintf(stderr, "vemo: %s\n", problem.c_str());
    if (outcome.signal != 0) return endBySignal(outcome.signal);
    return outcome.problems.empty() ? 0 : 1;
}

// The games in plain lines (--plain): the narrator's sentences on standard
// output, the entries from standard input, no terminal needed.
int runPlain(const vemo::Options& options, vemo::AppendFile& explainFile) {
    const vemo::Texts& texts = *options.session.texts;
    vemo::PlainConsole console(stdin, stdout,
                               [&texts](const std::string& line) { return vemo::placeAskedFor(texts, line); });
    console.say(texts.filled(vemo::Text::SayPlainStart, {{"position", texts[vemo::Text::KeyPosition]},
                                                         {"bar", texts[vemo::Text::KeyBar]},
                                                         {"off", texts[vemo::Text::KeyBearOff]}}));
    vemo::SessionOptions session = programSession(options, explainFile);
    session.narration = true;
    vemo::SilentSound silent;
    std::optional<vemo::PlainSound> plainSound;
    if (!options.mute) plainSound.emplace(stdout);
    vemo::Sound& sound = options.mute ? static_cast<vemo::Sound&>(silent) : *plainSound;
    try {
        return exitStatus(play(console, sound, options, std::move(session)));
    } catch (const std::exception& e) {
        return internalError(e.what());
    } catch (...) {
        return internalError(nullptr);
    }
}

// Plays the games; the exit status.
int run(const vemo::Options& options) {
    vemo::AppendFile explainFile;
    if (options.explainPath && !openExplainFile(*options.explainPath, explainFile)) return 1;
    if (options.plain) return runPlain(options, explainFile);
    Outcome outcome;
    {
        std::unique_ptr<vemo::TerminalConsole> console = openTerminal(*options.session.texts);
        if (!console) return 1;
        // Clicks on the board enter points; --no-mouse and --classic leave the
        // mouse to the terminal, for selecting text.
        if (options.session.helpLine && !options.noMouse) console->enableMouse();
        try {
            vemo::SessionOptions session = programSession(options, explainFile);
            session.glyphs = colourPolicy(session.glyphs, *console);
            vemo::SilentSound silent;
            std::optional<vemo::TerminalSound> terminalSound;
            if (!options.mute) terminalSound.emplace(*console);
            vemo::Sound& sound = options.mute ? static_cast<vemo::Sound&>(silent) : *terminalSound;
            // A resumed game has the mouse as its journal's --classic says.
            outcome = play(*console, sound, options, std::move(session), [&](vemo::SessionOptions& played) {
                if (played.helpLine && !options.noMouse)
                    console->enableMouse();
                else
                    console->disableMouse();
            });
        } catch (const std::exception& e) {
            console.reset();
            return internalError(e.what());
        } catch (...) {
            console.reset();
            return internalError(nullptr);
        }
    }
    return exitStatus(outcome);
}

}  // namespace

int main(int argc, char** argv) {
    const vemo::CommandLine read = vemo::readCommandLine(argc, argv);
    if (read.fault) {
        std::fprintf(stderr, "vemo: %s\nTry 'vemo --help' for more information.\n",
                     vemo::commandLineMessage(*read.fault).c_str());
        return 2;
    }
    switch (read.options.show) {
    case vemo::Options::Show::Help: std::fputs(vemo::usageText().c_str(), stdout); return 0;
    case vemo::Options::Show::Version:
        std::printf("vemo %s\nBackgammon against the computer, after the program of 1984/1995 (V1.59).\n",
                    kProgramVersion);
        return 0;
    case vemo::Options::Show::Game: break;
    }
    return run(read.options);
}
