// SPDX-License-Identifier: GPL-3.0-or-later
// GNU Backgammon as a reader of match files, for the tests: it imports a
// file and writes it out again. It corrects an impossible move silently, so a
// fault shows only when what comes back is compared entry by entry.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace vemo::testing {

// The program, or "" when it is not installed.
inline std::string gnubgProgram() {
    for (const char* candidate : {"/usr/games/gnubg", "/usr/bin/gnubg", "/usr/local/bin/gnubg"})
        if (std::filesystem::exists(candidate)) return candidate;
    return "";
}

// The entries of the move and result lines in order, each roll with its
// moves sorted: GNU Backgammon writes the moves of a roll in its own order,
// and marks a hit on the first of its moves that reaches the point, so the
// hits are compared as the points where they happened. Entries are found by
// their words (a roll "64:", "Doubles", "Takes", "Drops", "Wins"), since a
// long roll pushes the second column to the right; a result keeps its column.
inline std::vector<std::string> matchEntries(const std::string& text) {
    std::vector<std::vector<std::string>> entries;
    std::istringstream in(text);
    std::string line;
    bool inGame = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(" Game ", 0) == 0) {
            inGame = true;
            continue;
        }
        if (!inGame || line.find(" : ") != std::string::npos) continue;
        std::istringstream words(line);
        bool first = true;
        for (std::string w; words >> w; first = false) {
            if (first && w.back() == ')') continue;  // the line's number
            const bool roll = w.size() == 3 && w[2] == ':';
            if (roll || w == "Doubles" || w == "Takes" || w == "Drops") {
                entries.push_back({w});
            } else if (w == "Wins") {
                entries.push_back({line.find("Wins") > 30 ? "Wins(right)" : "Wins(left)"});
            } else if (!entries.empty()) {
                entries.back().push_back(w);
            }
        }
    }
    std::vector<std::string> out;
    for (std::vector<std::string>& w : entries) {
        std::vector<std::string> hits;
        for (std::size_t i = 1; i < w.size(); ++i) {
            if (w[i].back() != '*' || w[i].find('/') == std::string::npos) continue;
            w[i].pop_back();
            hits.push_back("*" + w[i].substr(w[i].find('/') + 1));
        }
        if (w[0].back() == ':') std::sort(w.begin() + 1, w.end());
        std::sort(hits.begin(), hits.end());
        std::string joined;
        for (const auto& word : w) joined += word + " ";
        for (const auto& hit : hits) joined += hit + " ";
        out.push_back(joined);
    }
    return out;
}

inline std::string readWholeFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A word for the shell: the text in single quotes.
inline std::string shellWord(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Imports the text into GNU Backgammon (money play without the Jacoby rule,
// as Vemo plays) and returns what it exports again; "" when that fails. Each
// run has a folder of its own with its own HOME and XDG folders in it, so that
// it never reads or writes the user's ~/.gnubg and two runs at once (the first
// run on a machine creates its settings there) cannot meet.
inline std::string throughGnubg(const std::string& program, const std::string& matText) {
    std::string pattern = (std::filesystem::temp_directory_path() / "gnubg_mat_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return "";
    const std::filesystem::path dir = pattern, home = dir / "home";
    std::filesystem::create_directories(home);
    std::ofstream(dir / "game.mat") << matText;
    std::ofstream(dir / "commands") << "set sound enable off\nset display off\nset jacoby off\n"
                                    << "import mat " << (dir / "game.mat").string() << "\n"
                                    << "export match mat " << (dir / "back.mat").string() << "\nquit\ny\n";
    const std::string h = shellWord(home.string());
    const std::string environment = "HOME=" + h + " XDG_CONFIG_HOME=" + h + "/.config XDG_DATA_HOME=" + h +
                                    "/.local/share XDG_CACHE_HOME=" + h + "/.cache XDG_STATE_HOME=" + h +
                                    "/.local/state ";
    const std::string command = "cd " + shellWord(dir.string()) + " && env " + environment + shellWord(program) +
                                " -t -q < " + shellWord((dir / "commands").string()) + " > " +
                                shellWord((dir / "log").string()) + " 2>&1";
    const int status = std::system(command.c_str());
    std::string back = status == 0 ? readWholeFile(dir / "back.mat") : "";
    std::filesystem::remove_all(dir);
    return back;
}

}  // namespace vemo::testing
