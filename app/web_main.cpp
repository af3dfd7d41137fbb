// SPDX-License-Identifier: GPL-3.0-or-later
// vemo in the browser: the same game on the page's 40 x 25 cells. The options
// come from the page's address, as the terminal edition's from its command
// line, read from the same rows (session/options.h): ?seed=N, ?lang=de|en, ?mute,
// ?glyphs, ?mat, ?classic (no help line below the screen), ?tutor (Vemo's
// verdict on every turn of the player; the page's control turns it on and off
// during the game) and ?new (an interrupted game is not offered); a setting is
// also ?mute=1 or ?mute=true, and ?mute=0 or ?mute=false turns it off.
#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/web_page_labels.h"
#include "game/display.h"
#include "game/end_of_game.h"
#include "game/texts.h"
#include "platform/web_console.h"
#include "platform/web_journal_store.h"
#include "platform/web_record_files.h"
#include "platform/web_sound.h"
#include "session/journal_start.h"
#include "session/options.h"
#include "session/session.h"

// The JavaScript inside EM_JS is not C++: the formatter leaves it alone.
// clang-format off
EM_JS(char*, vemo_address_query, (), {
    const q = Module.vemoPage.query();
    const length = lengthBytesUTF8(q) + 1;
    const out = _malloc(length);
    stringToUTF8(q, out, length);
    return out;
});
EM_JS(void, vemo_page_options, (int mute, int classic, int tutor),
      { Module.vemoPage.applyOptions(mute != 0, classic != 0, tutor != 0); });
// The hint button works where "?" asks for advice: at "von :".
EM_JS(void, vemo_page_hint_ready, (int ready), { Module.vemoPage.hintReady(ready != 0); });
EM_JS(void, vemo_page_seed, (const char* seed), { Module.vemoPage.setSeed(UTF8ToString(seed)); });
// The languages there are ("de,en") and the one of this game, for the page's choice.
EM_JS(void, vemo_page_languages, (const char* codes, const char* current),
      { Module.vemoPage.setLanguages(UTF8ToString(codes).split(","), UTF8ToString(current)); });
EM_JS(void, vemo_page_message, (const char* kind, const char* text),
      { Module.vemoPage.showMessage(UTF8ToString(kind), UTF8ToString(text)); });
EM_JS(void, vemo_page_finished, (), { Module.vemoPage.finished(); });
// What the game waits for ("from", "to", "vemo-move", ... or "" for any other
// wait) and the cells of the board a tap on enters a legal target (1000 digits
// row by row, "1" for such a cell; "" for none).
EM_JS(void, vemo_page_wait, (const char* kind, const char* targets), {
    if (Module.vemoPage.waitingFor) Module.vemoPage.waitingFor(UTF8ToString(kind), UTF8ToString(targets));
});
// Whether the page takes taps or clicks on the board.
EM_JS(int, vemo_page_taps, (), { return Module.vemoPage.taps ? 1 : 0; });
EM_JS(void, vemo_page_note, (const char* text), { console.info(UTF8ToString(text)); });
// The time of day in microseconds, as the page's clock has it.
EM_JS(double, vemo_clock_microseconds, (), { return Math.floor((performance.timeOrigin + performance.now()) * 1000); });
// Shown with the seed that replays the game.
EM_JS(void, vemo_page_internal_error, (const char* what), { Module.vemoPage.internalError(UTF8ToString(what)); });
// clang-format on

namespace {

// The address's parameters that are no options of the page, named once in
// the browser's console.
void noteIgnored(const std::vector<std::string>& ignored) {
    if (ignored.empty()) return;
    std::string names;
    for (const std::string& name : ignored) names += (names.empty() ? "" : ", ") + name;
    vemo_page_note(("Vemo: not an option of the page, ignored: " + names).c_str());
}

// The page's seed, for the message of an internal error: ?seed=N from the
// start, or else the clock's, drawn when the title screen is left.
std::uint64_t pageClockSeed() {
    const auto seed = static_cast<std::uint64_t>(vemo_clock_microseconds());
    vemo_page_seed(std::to_string(seed).c_str());
    return seed;
}

// Tells the page's hint button whether the game waits at "von :".
class HintButton final : public vemo::GameEvents {
public:
    void waiting(const vemo::GameState&, vemo::WaitFor what) override {
        const bool ready = what == vemo::WaitFor::FromField;
        if (ready || ready != ready_) vemo_page_hint_ready(ready ? 1 : 0);
        ready_ = ready;
    }

private:
    bool ready_ = false;
};

// Tells the page the seed the game plays, once it is known (a resumed game's
// drawn seed comes from its journal, not from the clock).
class SeedReport final : public vemo::GameEvents {
public:
    explicit SeedReport(const vemo::Session& session) : session_(session) {}
    void waiting(const vemo::GameState&, vemo::WaitFor) override {
        if (session_.seed() == reported_) return;
        reported_ = session_.seed();
        if (reported_) vemo_page_seed(std::to_string(*reported_).c_str());
    }

private:
    const vemo::Session& session_;
    std::optional<std::uint64_t> reported_;
};

// Tells the page what each wait is for (it plays Vemo's moves on by itself
// where the player asked for it) and, at "nach:", which cells of the board
// enter a point the chosen checker may move to.
class PageWaits final : public vemo::GameEvents {
public:
    explicit PageWaits(bool marks) : marks_(marks) {}
    void waiting(const vemo::GameState& g, vemo::WaitFor what) override {
        std::string cells;
        if (marks_ && what == vemo::WaitFor::ToField) {
            const std::vector<std::string> targets = vemo::toFieldTargets(g);
            for (int r = 1; r <= vemo::kScreenRows; ++r)
                for (int c = 1; c <= vemo::kScreenCols; ++c) {
                    const vemo::Point p = vemo::pointAtCell(r, c);
                    const std::string entry = p == vemo::kOff ? "ab" : p >= 1 && p <= 24 ? std::to_string(p) : "";
                    const bool target =
                        !entry.empty() && std::find(targets.begin(), targets.end(), entry) != targets.end();
                    cells += target ? '1' : '0';
                }
        }
        vemo_page_wait(kind(what), cells.c_str());
    }

private:
    static const char* kind(vemo::WaitFor what) {
        switch (what) {
        case vemo::WaitFor::FromField: return "from";
        case vemo::WaitFor::ToField: return "to";
        case vemo::WaitFor::ComputerMoveSeen: return "vemo-move";
        default: return "";
        }
    }
    bool marks_;
};

// The game's machine while it runs, for the page's tutor control.
vemo::GameIo* runningIo = nullptr;

// The games on the page; the exit status.
// The journal of the game in progress is kept beside the records: an
// interrupted game is offered first.
int play(const vemo::Options& options) {
    vemo::WebRecordFiles files;
    vemo::GameState state;
    vemo::WebConsole console;
    vemo::WebSound sound(console);
    vemo::WebJournalStore journalStore;
    vemo::JournaledSession journaled(state, {console, sound, files, pageClockSeed}, journalStore);
    try {
        // The page keeps the help line under ?classic and hides it (its own
        // control shows it again); the advice follows ?classic. A screen
        // reader hears the game in words either way. A resumed game has the
        // journal's ?classic, ?lang, ?seed and ?mat.
        bool classic = !options.session.helpLine;
        const vemo::JournalStartUp& up =
            journaled.start(options.session, options.fresh, [&classic](vemo::SessionOptions& session) {
                classic = !session.helpLine;
                session.advice = session.helpLine;
                session.helpLine = true;
                session.narration = true;
                session.taps = vemo_page_taps() != 0;
            });
        if (!up.keptAsideText.empty()) vemo_page_message("warning", up.keptAsideText.c_str());
        vemo::Session& game = journaled.session();
        if (up.resumed) {
            vemo_page_languages(vemo::Texts::languageList(",").c_str(), game.io().texts.code().c_str());
            vemo_page_options(options.mute, classic, options.session.tutor);
        }
        HintButton hintButton;
        if (game.io().hints) game.addListener(hintButton);
        SeedReport seedReport(game);
        game.addListener(seedReport);
        // the targets are marked outside ?classic
        PageWaits pageWaits(game.io().hints);
        game.addListener(pageWaits);
        runningIo = &game.io();
        game.run();
        runningIo = nullptr;
        journaled.show();
        // the program has ended: nothing more to do or to tap
        console.setHelpLine("");
        console.setKeyBar({});
        console.render();
        for (const std::string& problem : game.matchProblems())
            vemo_page_message("warning", ("?mat: " + problem).c_str());
        // The journal's in the page's language; a record that could not be
        // kept is told as the record's own message said it.
        for (std::string problem : journaled.problems(false)) {
            problem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(problem[0])));
            vemo_page_message("warning", problem.c_str());
        }
        if (!journaled.journalProblem().empty()) vemo_page_message("warning", journaled.journalProblem().c_str());
    } catch (const std::exception& e) {
        journaled.show();
        console.render();
        vemo_page_internal_error(e.what());
        return 70;
    } catch (...) {
        journaled.show();
        console.render();
        vemo_page_internal_error("unknown exception");
        return 70;
    }
    vemo_page_finished();
    return 0;
}

}  // namespace

// The page's tutor control: on (1) or off (0) from the next turn of the
// player; never without the help line, where the verdict is told.
extern "C" EMSCRIPTEN_KEEPALIVE void vemo_set_tutor(int on) {
    if (runningIo) runningIo->tutor = on != 0 && runningIo->hints;
}

int main() {
    char* query = vemo_address_query();
    const vemo::Address address = vemo::readAddress(query);
    std::free(query);
    noteIgnored(address.ignored);
    const vemo::Options& options = address.options;
    vemo_page_languages(vemo::Texts::languageList(",").c_str(), options.session.texts->code().c_str());
    vemo::sendPageLabels(*options.session.texts);
    if (address.fault) {
        vemo_page_message("error", vemo::addressMessage(*address.fault, *options.session.texts).c_str());
        return 2;
    }
    vemo_page_options(options.mute, !options.session.helpLine, options.session.tutor);
    vemo_page_seed(std::to_string(options.session.seed.value_or(0)).c_str());
    return play(options);
}
