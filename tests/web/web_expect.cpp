// SPDX-License-Identifier: GPL-3.0-or-later
// The browser tests' expectations, made by the native build at test time: the
// game run on the in-memory screen for a seed and a list of keys, printed as
// JSON: the screen at every wait for a key or a line (characters, foreground
// and background per cell, cursor), the sounds and the saved files' bytes.
//
//   vemo-web-expect [--screens N] [--journal] [OPTION]... < keys.json
//
// The options are the game's own (--seed N, --lang LANG, --mat, --glyphs, ...),
// as the page reads them from its address; without --seed the seed is 0.
// keys.json is an array of keys: one character each, "\r" for Enter, "\b" for
// Backspace. The game ends when the keys run out, as a closed stdin ends it.
// With --journal the session keeps its journal, as the page's would be where
// the keys ran out ("journal" in the output): built as vemo-web-expect-updated
// (BEWERT's rule 2 changed, another play version), it is the journal of a game
// cut off under a version of Vemo that plays otherwise.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/file_store.h"
#include "platform/journal_store.h"
#include "platform/memory_screen.h"
#include "session/journal_start.h"
#include "session/options.h"
#include "session/session.h"

namespace {

using nlohmann::json;

// Takes one key per wait, per key of a line and per poll (while keys are
// left), as the page's queue hands them out once all are typed.
class ScriptConsole final : public vemo::Console {
public:
    ScriptConsole(std::deque<std::string> keys, std::size_t maxScreens)
        : keys_(std::move(keys)), maxScreens_(maxScreens) {}

    std::string pollKey() override {
        if (keys_.empty()) return "";
        return take();
    }
    std::string waitKey() override { return request("wait"); }
    json screens = json::array();

protected:
    std::string lineKey() override { return request("line"); }

private:
    std::string request(const char* kind) {
        if (screens.size() < maxScreens_) screens.push_back(snapshot(kind));
        if (keys_.empty()) throw vemo::EndOfInput();
        return take();
    }
    std::string take() {
        std::string k = keys_.front();
        keys_.pop_front();
        return k;
    }
    json snapshot(const char* kind) const {
        static const char* const kHex = "0123456789abcdef";
        json text = json::array(), fg = json::array(), bg = json::array();
        for (int r = 1; r <= vemo::kScreenRows; ++r) {
            std::string f, b;
            for (int c = 1; c <= vemo::kScreenCols; ++c) {
                f += kHex[screen().cell(r, c).fg & 15];
                b += kHex[screen().cell(r, c).bg & 15];
            }
            text.push_back(screen().text(r));
            fg.push_back(f);
            bg.push_back(b);
        }
        return {{"kind", kind},
                {"text", text},
                {"fg", fg},
                {"bg", bg},
                {"row", screen().row()},
                {"col", screen().col()},
                {"cursor", screen().cursorVisible()}};
    }

    std::deque<std::string> keys_;
    std::size_t maxScreens_;
};

}  // namespace

int main(int argc, char** argv) {
    // --screens is the tool's own; the rest are the game's options.
    std::size_t maxScreens = static_cast<std::size_t>(-1);
    bool withJournal = false;
    std::vector<const char*> gameArgs{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--screens" && i + 1 < argc)
            maxScreens = std::stoul(argv[++i]);
        else if (std::string_view(argv[i]) == "--journal")
            withJournal = true;
        else
            gameArgs.push_back(argv[i]);
    }
    const vemo::CommandLine read = vemo::readCommandLine(static_cast<int>(gameArgs.size()), gameArgs.data());
    if (read.fault) {
        std::fprintf(stderr, "vemo-web-expect: %s\n", vemo::commandLineMessage(*read.fault).c_str());
        return 2;
    }
    std::string input(std::istreambuf_iterator<char>(std::cin), {});
    const json keys = json::parse(input);
    std::deque<std::string> script;
    for (const json& k : keys) script.push_back(k.get<std::string>());

    ScriptConsole console(std::move(script), maxScreens);
    vemo::RecordingSound sound;
    vemo::MemoryRecordFiles files;
    vemo::GameState state;
    bool ended = false;
    vemo::MemoryJournalStore journal;
    if (withJournal) {
        vemo::JournaledSession journaled(state, {console, sound, files}, journal);
        try {
            journaled.start(read.options.session, false);
            ended = journaled.session().run() == vemo::GameFlow::Ending::Exit;
        } catch (const vemo::EndOfInput&) {
            // cut off where the keys ran out: the journal stays
        }
    } else {
        vemo::Session game(state, {console, sound, files}, read.options.session);
        ended = game.run() == vemo::GameFlow::Ending::Exit;
    }

    json out = {{"screens", console.screens}, {"sounds", sound.played}, {"exited", ended}};
    if (withJournal) out["journal"] = journal.bytes;
    out["files"] = json::object();
    for (const auto& [name, bytes] : files.files) {
        json b = json::array();
        for (unsigned char c : bytes) b.push_back(c);
        out["files"][name] = b;
    }
    std::cout << out.dump() << '\n';
    return 0;
}
