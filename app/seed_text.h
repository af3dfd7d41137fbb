// SPDX-License-Identifier: GPL-3.0-or-later
// The seed as the player writes it, on the command line (--seed N) and in the
// page's address (?seed=N): a whole number 0 or more that fits 64 bits. Each
// program words its own refusal.
#pragma once

#include <cstdint>
#include <string_view>

namespace vemo {

enum class SeedText { kValid, kNotANumber, kTooLarge };

// kValid with the number in value; kNotANumber for an empty text or one with
// anything but the digits 0..9; kTooLarge for digits beyond 2^64 - 1.
inline SeedText parseSeed(std::string_view text, std::uint64_t& value) {
    if (text.empty()) return SeedText::kNotANumber;
    for (char c : text)
        if (c < '0' || c > '9') return SeedText::kNotANumber;
    value = 0;
    for (char c : text) {
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (value > (UINT64_MAX - digit) / 10) return SeedText::kTooLarge;
        value = value * 10 + digit;
    }
    return SeedText::kValid;
}

}  // namespace vemo
