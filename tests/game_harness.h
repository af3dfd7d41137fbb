// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game on the in-memory screen: console, recording sound, files in
// memory, a fixed seed, the session built on them as every front end builds
// it, and helpers to prepare positions and read the screen.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/flow.h"
#include "model/board.h"
#include "platform/memory_screen.h"
#include "session/session.h"

namespace vemo::testing {

struct Harness {
    // The classic game (no help line) in the language of texts (German
    // unless told).
    explicit Harness(std::uint64_t seed = 1, const Texts& texts = Texts::german())
        : Harness(SessionOptions{.seed = seed, .texts = &texts, .helpLine = false}) {}
    // A session with these options.
    explicit Harness(SessionOptions options) : session(g, {console, sound, files}, std::move(options)) {}

    MemoryConsole console;
    RecordingSound sound;
    MemoryRecordFiles files;
    GameState g;
    Session session;
    GameIo& io = session.io();
    GameFlow& flow = session.flow();

    const CellScreen& screen() const { return console.screen(); }
    std::string row(int r) const { return screen().text(r); }
    std::string text(int r, int from, int to) const { return screen().text(r, from, to); }
    int fg(int r, int c) const { return screen().cell(r, c).fg; }

    // Pressed keys and typed lines, in order.
    Harness& keys(std::initializer_list<const char*> ks) {
        for (const char* k : ks) console.press(k);
        return *this;
    }
    Harness& lines(std::initializer_list<const char*> ls) {
        for (const char* l : ls) console.type(l);
        return *this;
    }

    // An empty board with the game set up otherwise as new; then checkers as
    // {point, count} (positive human, negative computer).
    void position(std::initializer_list<std::pair<int, int>> points) {
        setUpNewGame(g);
        g.board.fill(0);
        for (auto [p, n] : points) g.board[p] = n;
        computePipCounts(g);
    }

    // The computer's last checker is on the bar; only point 20 (a 5) is open,
    // and a human blot stands there. The computer may not double; the dice
    // are typed in.
    void computerLastCheckerOnTheBar() {
        position({{19, 2}, {20, 1}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {12, 4}});
        g.computerBar = 1;
        g.computerOff = 14;
        g.cubeOwner = CubeOwner::Human;
        g.manualDice = true;
    }

    int count(bool human) const {
        int n = human ? g.humanBar + g.humanOff : g.computerBar + g.computerOff;
        for (int p = 1; p <= 24; ++p)
            if (human ? g.board[p] > 0 : g.board[p] < 0) n += std::abs(g.board[p]);
        return n;
    }

    // The sounds played so far, from index `from` on.
    std::vector<std::string> soundsFrom(std::size_t from) const {
        return {sound.played.begin() + static_cast<long>(std::min(from, sound.played.size())), sound.played.end()};
    }
    bool played(const std::string& s) const {
        return std::find(sound.played.begin(), sound.played.end(), s) != sound.played.end();
    }
};

// Clear-cut positions for the cube and the end of a game.

// The computer has 10 off and 5 checkers on points 1 and 2: it takes any double.
// The longest of the lines of a help text ("\n" between them), in characters.
inline std::size_t longestRow(const std::string& text) {
    std::size_t longest = 0, start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        longest = std::max(longest, charCount(text.substr(start, end == std::string::npos ? end : end - start)));
        if (end == std::string::npos) return longest;
        start = end + 1;
    }
}

inline void computerWellAhead(Harness& h) {
    h.position({{1, -3}, {2, -2}, {12, 5}, {17, 5}, {19, 5}});
    h.g.computerOff = 10;
    computePipCounts(h.g);
}

// The human has 11 off and 4 checkers on point 24, the computer none off: it drops.
inline void humanWellAhead(Harness& h) {
    h.position({{24, 4}, {6, -5}, {5, -5}, {4, -5}});
    h.g.humanOff = 11;
    computePipCounts(h.g);
}

// The computer has 13 off and 2 checkers on point 1, the human one off: it doubles.
inline void computerAboutToWin(Harness& h) {
    h.position({{1, -2}, {20, 7}, {22, 7}});
    h.g.computerOff = 13;
    h.g.humanOff = 1;
    computePipCounts(h.g);
}

// The human with one checker left on point 24.
inline void humanAboutToWin(Harness& h, std::initializer_list<std::pair<int, int>> computer) {
    h.position(computer);
    h.g.board[24] = 1;
    h.g.humanOff = 14;
    computePipCounts(h.g);
}

// The human bears off the last checker with typed dice of 6 and 5 at the
// turn's start, saves the game as "Max" and wants no new one.
inline void humanWinsAndSavesAsMax(Harness& h) {
    humanAboutToWin(h, {{6, -5}, {5, -5}, {4, -5}});
    h.g.manualDice = true;
    h.keys({" "}).lines({"6", "5", "24", "ab"});
    h.keys({" ", " ", " ", " "});  // 15 off; the result; the points; the score
    h.lines({"j", "Max", "n"}).keys({" "});
}

}  // namespace vemo::testing
