// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memory_screen.h"

namespace vemo {

// Feeds a console from a scripted queue whose keys are each marked as pressed alone or as part of
// a typed line; polls, single-key waits and line reading all draw from its front.
void MemoryConsole::press(std::string_view key) { keys_.push_back(Key{std::string(key), false}); }

void MemoryConsole::type(std::string_view line) {
    for (char32_t ch : decodeUtf8(line)) keys_.push_back(Key{encodeUtf8(ch), true});
    keys_.push_back(Key{std::string(key::kEnter), true});
}

std::string MemoryConsole::pollKey() {
    // With autoContinue, the keys of a typed line stay queued for lineKey(), so polling cannot eat
    // its first letter.
    if (keys_.empty() || (autoContinue && keys_.front().inLine)) return "";
    std::string k = keys_.front().text;
    keys_.pop_front();
    return k;
}

std::string MemoryConsole::waitKey() {
    ++waits_;
    if (keys_.empty() && responder) return " ";
    if (keys_.empty()) throw EndOfInput();
    if (autoContinue && keys_.front().inLine) return " ";
    std::string k = keys_.front().text;
    keys_.pop_front();
    return k;
}

std::string MemoryConsole::lineKey() {
    if (keys_.empty() && responder) {
        std::optional<std::string> line = responder();
        if (!line) throw EndOfInput();
        // Queued through type(), so even an empty answer leaves an Enter key to return below.
        type(*line);
    }
    if (keys_.empty()) throw EndOfInput();
    std::string k = keys_.front().text;
    keys_.pop_front();
    return k;
}

void RecordingSound::tone(int frequency, int ticks) {
    played.push_back("tone " + std::to_string(frequency) + " " + std::to_string(ticks));
}

}  // namespace vemo
