// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the keyboard input of the game flow. The input is the
// keys pressed in a whole session on the in-memory screen; the invariants of
// self-play (checker counts, pip counts, screen cells, the record replayed)
// are checked after every partial move of either side. The first
// eight bytes seed the dice. The help line is on, with Vemo's advice at "?"
// and the tutor.
//
// A byte below 0x80 is one key (0x0d Enter, 0x08 and 0x7f Backspace, 0x1b
// the escape key); a byte from 0x80 types one whole entry of the game's own
// vocabulary, so that the fuzzer can get through games; from 0xc0 to 0xfe a
// click on a cell of the board's rows (4..22).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/game_events.h"
#include "selfplay/invariants.h"
#include "selfplay/session.h"
#include "session/help_line.h"

namespace {

void pressByte(vemo::MemoryConsole& console, std::uint8_t b) {
    if (b < 0x80) {
        if (b == 0x0d || b == 0x0a)
            console.press(vemo::key::kEnter);
        else if (b == 0x08 || b == 0x7f)
            console.press(vemo::key::kBackspace);
        else
            console.press(std::string(1, static_cast<char>(b)));
        return;
    }
    static const char* const kEntries[] = {"bar", "ab", "0", "end", "j", "n", "v", "m", "", "7", "25", "BAR"};
    const int n = b - 0x80;
    if (n < 24)
        console.type(std::to_string(n + 1));
    else if (n < 24 + 12)
        console.type(kEntries[n - 24]);
    else if (n < 24 + 12 + 6)
        console.press(std::to_string(n - 35));  // a die 1..6 as a single key
    else if (n >= 0x40 && n < 0x7f)
        console.press(vemo::key::click(4 + (n - 0x40) % 19, 1 + (n - 0x40) * 13 % 40));
    else
        console.press(" ");
}

// Each new game starts the record replay from the start position.
class NewGames final : public vemo::GameEvents {
public:
    explicit NewGames(vemo::selfplay::RecordReplay& replay) : replay_(replay) {}
    void gameStarted(const vemo::GameState&) override { replay_.beginGame(); }

private:
    vemo::selfplay::RecordReplay& replay_;
};

[[noreturn]] void fault(const std::vector<std::string>& v) {
    for (const auto& s : v) std::fprintf(stderr, "game_keys_fuzz: %s\n", s.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint64_t seed = 0;
    const std::size_t seedBytes = size < 8 ? size : 8;
    std::memcpy(&seed, data, seedBytes);

    vemo::selfplay::KeySession session(seed);
    for (std::size_t i = seedBytes; i < size; ++i) pressByte(session.keys, data[i]);
    vemo::selfplay::RecordReplay replay;
    session.io.afterPartialMove = [&](const vemo::GameState& s) {
        std::vector<std::string> v = vemo::selfplay::checkCheckers(s);
        for (auto found : {vemo::selfplay::checkPipCounts(s), vemo::selfplay::checkScreen(session.keys.screen(), s),
                           replay.check(s)})
            v.insert(v.end(), found.begin(), found.end());
        if (!v.empty()) fault(v);
    };
    NewGames newGames(replay);
    session.flow.addListener(newGames);
    // "?" at "von :" asks for advice, and the tutor judges every turn.
    vemo::HelpLine help(session.keys, vemo::Texts::german());
    session.flow.addListener(help);
    session.io.hints = session.io.tutor = true;
    try {
        session.flow.run();  // ends when the keys run out, or when no new game is wanted
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game_keys_fuzz: the game threw: %s\n", e.what());
        std::abort();
    }
    return 0;
}
