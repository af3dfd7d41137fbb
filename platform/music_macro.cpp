// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/music_macro.h"

#include <cctype>
#include <cmath>
#include <optional>

namespace vemo {

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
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

double MusicMacro::noteFrequency(int noteNumber) {
    // Note 1 is C of octave 0; A of octave 3 (note 46) is 440 Hz.
    return 440.0 * std::pow(2.0, (noteNumber - 46) / 12.0);
}

std::vector<MusicEvent> MusicMacro::parse(std::string_view text) {
    std::vector<MusicEvent> events;
    Reader in(text);
    auto lengthSeconds = [this](int length, int dots) {
        double seconds = 4.0 * 60.0 / tempo_ / length;
        double extra = seconds;
        for (int i = 0; i < dots && i < 8; ++i) {
            extra /= 2;
            seconds += extra;
        }
        return seconds;
    };
    auto play = [&](int noteNumber, int length, int dots) {
        double seconds = lengthSeconds(length, dots);
        if (noteNumber <= 0) {
            events.push_back({0, seconds, 0});
        } else {
            events.push_back({noteFrequency(noteNumber), seconds, seconds * articulation_});
        }
    };
    while (!in.done()) {
        char c = in.take();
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
            auto n = in.number();
            int length = (n && *n >= 1 && *n <= 64) ? *n : length_;
            play(0, length, in.dots());
            break;
        }
        case 'N': {
            auto n = in.number();
            if (n && *n <= 84) play(*n, length_, in.dots());
            break;
        }
        case 'M': {
            char mode = in.take();
            if (mode == 'N') articulation_ = 7.0 / 8.0;
            if (mode == 'L') articulation_ = 1.0;
            if (mode == 'S') articulation_ = 3.0 / 4.0;
            break;  // MF and MB (fore- and background) change nothing here
        }
        case 'A':
        case 'B':
        case 'C':
        case 'D':
        case 'E':
        case 'F':
        case 'G': {
            int semitone = semitoneOf(c);
            if (in.peek() == '#' || in.peek() == '+') {
                in.take();
                ++semitone;
            } else if (in.peek() == '-') {
                in.take();
                --semitone;
            }
            auto n = in.number();
            int length = (n && *n >= 1 && *n <= 64) ? *n : length_;
            int dots = in.dots();
            int noteNumber = octave_ * 12 + semitone + 1;
            if (noteNumber < 1) noteNumber = 1;
            if (noteNumber > 84) noteNumber = 84;
            play(noteNumber, length, dots);
            break;
        }
        default: break;  // blanks, separators and anything unknown
        }
    }
    return events;
}

MusicEvent toneEvent(double frequency, int ticks) {
    double seconds = ticks / 18.2;
    return {frequency, seconds, seconds};
}

}  // namespace vemo
