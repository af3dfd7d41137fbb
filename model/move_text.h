// SPDX-License-Identifier: GPL-3.0-or-later
// The two-digit fields of a computer move text ("2418") or candidate text
// ("2418w1"): the from-point (25 = the bar) and the to-point (30 = bearing off).
#pragma once

#include <string>
#include <string_view>

#include "model/game_state.h"

namespace vemo {

// A partial move in the game's codes: from 1..24, 25 Vemo's bar, 26 the
// human's bar; to 1..24, 30 bearing off.
struct PlayedMove {
    int from = 0, to = 0;
    bool hit = false;
    bool operator==(const PlayedMove&) const = default;
};

// 0 for a text too short to hold the field.
inline Point candidateFromPoint(std::string_view text) {
    return text.size() >= 2 ? (text[0] - '0') * 10 + (text[1] - '0') : 0;
}
inline Point candidateToPoint(std::string_view text) {
    return text.size() >= 4 ? (text[2] - '0') * 10 + (text[3] - '0') : 0;
}

// The tag after the four digits: "w1" the first die, "w2" the second; None
// for a text without either.
inline DieTag candidateDieTag(std::string_view text) {
    const std::string_view tag = text.size() > 4 ? text.substr(4, 2) : std::string_view{};
    return tag == "w1" ? DieTag::First : tag == "w2" ? DieTag::Second : DieTag::None;
}
inline const char* dieTagText(DieTag tag) {
    switch (tag) {
    case DieTag::First: return "w1";
    case DieTag::Second: return "w2";
    case DieTag::None: break;
    }
    return "";
}

// The four-digit move text of from (1..25) and to (1..24, 30): "2418", "0630".
inline std::string computerMoveText(Point from, Point to) {
    auto twoDigits = [](int n) {
        return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    };
    return twoDigits(from) + twoDigits(to);
}

// A computer move text: four digits, a from-point 1..24 or the bar (25) and a
// to-point 1..24 or bearing off (30).
inline bool isComputerMoveText(const std::string& text) {
    if (text.size() != 4) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const Point from = candidateFromPoint(text), to = candidateToPoint(text);
    return from >= 1 && from <= kComputerBar && ((to >= 1 && to <= 24) || to == kOff);
}

}  // namespace vemo
