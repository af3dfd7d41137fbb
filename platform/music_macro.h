// SPDX-License-Identifier: GPL-3.0-or-later
// The music-macro notation of the IBM PC's PLAY statement, turned into notes.
//
//   O n      octave 0..6 (octave 3 starts at middle C)     < >  octave down / up
//   A..G     a note; "#" or "+" sharp, "-" flat; then an optional length and dots
//   N n      note number 0..84 (0 is a rest; 1 is C of octave 0)
//   L n      length of the following notes: 1 whole, 4 quarter, ... 64
//   P n      pause of length n (dots allowed)
//   T n      tempo, quarter notes per minute, 32..255
//   MN ML MS normal (7/8 sounding), legato (all), staccato (3/4); MF MB accepted
//
// Octave, length, tempo and mode carry over from one string to the next, as they
// did on the original machine. A malformed string plays what it can: unknown
// characters are skipped and out-of-range numbers leave the setting unchanged.
#pragma once

#include <string_view>
#include <vector>

namespace vemo {

class MusicMacroReader;

struct MusicEvent {
    double frequency = 0;  // Hz; 0 for a pause
    double seconds = 0;    // the whole length of the note or pause
    double sounding = 0;   // how much of it sounds (the rest is silence)
};

class MusicMacro {
public:
    std::vector<MusicEvent> parse(std::string_view text);

    int octave() const { return octave_; }
    int length() const { return length_; }
    int tempo() const { return tempo_; }

    // Frequency of note number n (1..84) in equal temperament, A of octave 3 = 440 Hz.
    static double noteFrequency(int noteNumber);

private:
    void command(char c, MusicMacroReader& in, std::vector<MusicEvent>& events);
    void setMode(char mode);
    MusicEvent letterNote(char letter, MusicMacroReader& in) const;
    MusicEvent event(int noteNumber, int length, int dots) const;

    int octave_ = 4;
    int length_ = 4;
    int tempo_ = 120;
    double articulation_ = 7.0 / 8.0;
};

// The PC's tone: a frequency for a number of clock ticks at 18.2 ticks per second.
MusicEvent toneEvent(double frequency, int ticks);

}  // namespace vemo
