// The two-digit fields of a computer move text ("2418") or candidate text
// ("2418w1"): the from-point (25 = the bar) and the to-point (30 = bearing off).
#pragma once

#include <string_view>

namespace vemo {

// 0 for a text too short to hold the field.
inline int candidateFromPoint(std::string_view text) {
    return text.size() >= 2 ? (text[0] - '0') * 10 + (text[1] - '0') : 0;
}
inline int candidateToPoint(std::string_view text) {
    return text.size() >= 4 ? (text[2] - '0') * 10 + (text[3] - '0') : 0;
}

}  // namespace vemo
