// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/music_macro.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace vemo {

// The characters of one string, read one command at a time.
class MusicMacroReader {
public:
    explicit MusicMacroReader(std::string_view text) : text_(text) {}
    bool done() const { return pos_ >= text_.size(); }
    char peek() const {
        return done() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_])));
    }
    char take() {
        char c = peek();
        ++pos_;
        return c;
    }
    // A decimal number; nothing when no digit follows. Long digit runs saturate.
    std::optional<int> number() {
        if (done() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) return std::nullopt;
        long value = 0;
        while (!done() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            if (value < 100000) value = value * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        return static_cast<int>(value);
    }
    // A note or pause length 1..64; the current length when none, or one out of range, follows.
    int lengthOr(int current) {
        const auto n = number();
        return (n && *n >= 1 && *n <= 64) ? *n : current;
    }
    int dots() {
        int n = 0;
        while (peek() == '.') {
            ++pos_;
            ++n;
        }
        return n;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

namespace {

// Semitones of the note letters above C.
int semitoneOf(char letter) {
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    default: return 11;  // B
    }
}

}  // namespace

// Twelve notes make an octave, so each step of 12 doubles or halves the frequency: note 58 gives
// 880 Hz, note 34 gives 220 Hz.
double MusicMacro::noteFrequency(int noteNumber) {
    // Note 1 is C of octave 0; A of octave 3 (note 46) is 440 Hz.
    return 440.0 * std::pow(2.0, (noteNumber - 46) / 12.0);
}

std::vector<MusicEvent> MusicMacro::parse(std::string_view text) {
    std::vector<MusicEvent> events;
    MusicMacroReader in(text);
    while (!in.done()) command(in.take(), in, events);
    return events;
}

void MusicMacro::command(char c, MusicMacroReader& in, std::vector<MusicEvent>& events) {
    switch (c) {
    case 'O':
        if (auto n = in.number(); n && *n <= 6) octave_ = *n;
        break;
    case '<':
        if (octave_ > 0) --octave_;
        break;
    case '>':
        if (octave_ < 6) ++octave_;
        break;
    case 'L':
        if (auto n = in.number(); n && *n >= 1 && *n <= 64) length_ = *n;
        break;
    case 'T':
        if (auto n = in.number(); n && *n >= 32 && *n <= 255) tempo_ = *n;
        break;
    case 'P': {
        const int length = in.lengthOr(length_);
        events.push_back(event(0, length, in.dots()));
        break;
    }
    case 'N':
        if (auto n = in.number(); n && *n <= 84) events.push_back(event(*n, length_, in.dots()));
        break;
    case 'M': setMode(in.take()); break;
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
    case 'G': events.push_back(letterNote(c, in)); break;
    default: break;  // blanks, separators and anything unknown
    }
}

void MusicMacro::setMode(char mode) {
    if (mode == 'N') articulation_ = 7.0 / 8.0;
    if (mode == 'L') articulation_ = 1.0;
    if (mode == 'S') articulation_ = 3.0 / 4.0;
    // MF and MB (fore- and background) change nothing here
}

// A..G, a sharp or flat, an optional length and dots; kept within notes 1..84.
MusicEvent MusicMacro::letterNote(char letter, MusicMacroReader& in) const {
    int semitone = semitoneOf(letter);
    if (in.peek() == '#' || in.peek() == '+') {
        in.take();
        ++semitone;
    } else if (in.peek() == '-') {
        in.take();
        --semitone;
    }
    const int length = in.lengthOr(length_);
    const int dots = in.dots();
    const int noteNumber = std::clamp(octave_ * 12 + semitone + 1, 1, 84);
    return event(noteNumber, length, dots);
}

// A note (or a pause, note number 0) of the given length and dots at the current tempo.
MusicEvent MusicMacro::event(int noteNumber, int length, int dots) const {
    double seconds = 4.0 * 60.0 / tempo_ / length;
    double extra = seconds;
    for (int i = 0; i < dots && i < 8; ++i) {
        extra /= 2;
        seconds += extra;
    }
    if (noteNumber <= 0) return {0, seconds, 0};
    return {noteFrequency(noteNumber), seconds, seconds * articulation_};
}

// Unlike a note from parse(), a tone sounds for its whole length, with no articulation gap: 15
// ticks are about 0.82 s.
MusicEvent toneEvent(double frequency, int ticks) {
    double seconds = ticks / 18.2;
    return {frequency, seconds, seconds};
}

}  // namespace vemo
