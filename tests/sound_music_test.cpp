// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "platform/music_macro.h"
#include "platform/synth.h"

namespace vemo {
namespace {

// Checks the way from a music string to sound data. MusicMacro parses a string into events with a
// frequency and a length in seconds, where frequency 0 is a pause, and keeps octave and note
// length for the next string. toneEvent makes such an event from a frequency and timer ticks.
// renderSquareWave turns events into 16-bit samples, and wavFile puts a header before them.
constexpr double kWhole = 2.0;  // seconds of a whole note at the default tempo 120

TEST(MusicMacro, ClicksAreShortNotesInOctavesTwoAndOne) {
    MusicMacro m;
    // The click's note comes before its "L64": the very first click of a run
    // still sounds with the start length, a quarter; every later one is a 64th.
    auto first = m.parse("O2EL64");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0].seconds, kWhole / 4, 1e-9);
    // The same parser as above, so the L64 that came after the first note is now in force.
    auto click = m.parse("O2EL64");
    ASSERT_EQ(click.size(), 1u);
    EXPECT_NEAR(click[0].frequency, 164.81, 0.01);  // E of octave 2
    EXPECT_NEAR(click[0].seconds, kWhole / 64, 1e-9);
    auto hit = m.parse("O1EL64");
    ASSERT_EQ(hit.size(), 1u);
    // One octave lower is half the frequency: 164.81 / 2.
    EXPECT_NEAR(hit[0].frequency, 82.41, 0.01);
}

TEST(MusicMacro, ResultTunesHaveTheirNotesAndPauses) {
    struct Case {
        const char* tune;
        // Notes and pauses both count: a phrase has 3 notes and 2 pauses, and a pause between
        // phrases adds one, so two phrases give 5 + 1 + 5 = 11.
        std::size_t events;
        double seconds;
    };
    // A quarter is 0.5 s, a 12th pause 1/6 s, a 20th pause 0.1 s.
    const double phrase = 3 * 0.5 + 2 * (kWhole / 12);
    const Case cases[] = {
        {"O2CL4P12EL4P12GL4", 5, phrase},
        {"O2CL4P12EL4P12GL4P20CL4P12EL4P12GL4", 11, 2 * phrase + 0.1},
        {"O2CL4P12EL4P12GL4P20CL4P12EL4P12GL4P20CL4P12EL4P12GL4", 17, 3 * phrase + 0.2},
        {"O2GL4P12EL4P12CL4", 5, phrase},
        {"O2GL4P12EL4P12CL4P20GL4P12EL4P12CL4", 11, 2 * phrase + 0.1},
        {"O2GL4P12EL4P12CL4P20GL4P12EL4P12CL4P20GL4P12EL4P12CL4", 17, 3 * phrase + 0.2},
    };
    for (const Case& c : cases) {
        // A new parser for each tune, or the settings of the one before would carry over.
        MusicMacro m;
        auto events = m.parse(c.tune);
        ASSERT_EQ(events.size(), c.events) << c.tune;
        double total = 0;
        for (auto& e : events) total += e.seconds;
        EXPECT_NEAR(total, c.seconds, 1e-9) << c.tune;
        // Character 2, just after "O2", is the first note: C or G of octave 2.
        EXPECT_NEAR(events[0].frequency, c.tune[2] == 'C' ? 130.81 : 196.00, 0.01) << c.tune;
        EXPECT_EQ(events[1].frequency, 0) << "P12 is a pause";
    }
}

TEST(MusicMacro, OctaveAndLengthCarryOverToTheNextString) {
    MusicMacro m;
    m.parse("O1EL64");
    auto next = m.parse("C");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_NEAR(next[0].frequency, 65.41, 0.01);  // C of octave 1
    EXPECT_NEAR(next[0].seconds, kWhole / 64, 1e-9);
    EXPECT_EQ(m.octave(), 1);
    EXPECT_EQ(m.length(), 64);
}

TEST(MusicMacro, AccidentalsDotsNoteNumbersTempoAndOctaveSteps) {
    MusicMacro m;
    auto e = m.parse("O3A C# D- E+ A4. N46 N0 > A < < A T60 A");
    // Seven letter notes, the two N entries and the last A; octave steps and the tempo change
    // yield no events.
    ASSERT_EQ(e.size(), 10u);
    EXPECT_NEAR(e[0].frequency, 440.0, 1e-9);
    EXPECT_NEAR(e[1].frequency, 277.18, 0.01);
    EXPECT_NEAR(e[2].frequency, 277.18, 0.01);
    EXPECT_NEAR(e[3].frequency, 349.23, 0.01);  // E sharp is F
    EXPECT_NEAR(e[4].seconds, 0.75, 1e-9);      // dotted quarter
    EXPECT_NEAR(e[5].frequency, 440.0, 1e-9);
    // Note numbers start at 1 with the C of octave 0: 46 - 1 = 45 is 3 octaves and 9 semitones,
    // the A of octave 3.
    EXPECT_EQ(e[6].frequency, 0);
    EXPECT_NEAR(e[7].frequency, 880.0, 1e-9);
    EXPECT_NEAR(e[8].frequency, 220.0, 1e-9);
    // The > before had raised the octave to 4, and two < bring it down to 2.
    EXPECT_NEAR(e[9].seconds, 1.0, 1e-9);  // a quarter at tempo 60
}

TEST(MusicMacro, MalformedStringsPlayWhatTheyCan) {
    const char* bad[] = {"",
                         "O",
                         "O99C",
                         "L0C",
                         "L99999999999999999999C",
                         "N999",
                         "P",
                         "T1C",
                         "MZ",
                         "C........................................",
                         "#-+.<<<<<<<<<<>>>>>>>>>>>>C",
                         "\x01\xff"};
    for (const char* s : bad) {
        MusicMacro m;
        auto events = m.parse(s);
        for (auto& e : events) {
            EXPECT_GE(e.frequency, 0) << s;
            EXPECT_GT(e.seconds, 0) << s;
            // Catches values taken literally: at tempo 1 a quarter would last 60 s, and a factor
            // of 1.5 for every dot in a long row would grow without bound.
            EXPECT_LT(e.seconds, 20) << s;
        }
    }
    MusicMacro m;
    // The bad octave is skipped but the note after it still sounds.
    EXPECT_EQ(m.parse("O99C").size(), 1u);
    EXPECT_EQ(m.octave(), 4) << "an out-of-range octave leaves the setting";
}

TEST(Tone, FifteenTicksAt220Hz) {
    MusicEvent t = toneEvent(220, 15);
    // 18.2 timer ticks make a second, so 15 ticks last about 0.82 s.
    EXPECT_NEAR(t.seconds, 15 / 18.2, 1e-9);
    EXPECT_EQ(t.frequency, 220);
}

// Counts rising zero crossings to measure the frequency of the rendered samples.
double measuredFrequency(const std::vector<std::int16_t>& s, int rate) {
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] <= 0 && s[i] > 0) ++crossings;
    // Crossings divided by the length in seconds. Over 0.82 s one crossing more or less shifts the
    // result by about 1.2 Hz, hence the tolerance of 3 where this is used.
    return crossings / (static_cast<double>(s.size()) / rate);
}

TEST(Synth, SquareWaveHasTheNoteFrequencyAndLength) {
    auto samples = renderSquareWave({toneEvent(220, 15)});
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(15 / 18.2 * kSampleRate)));
    EXPECT_NEAR(measuredFrequency(samples, kSampleRate), 220, 3);
    EXPECT_EQ(samples.front(), 0) << "fades in";
    EXPECT_LT(std::abs(samples.back()), 400) << "fades out";
}

TEST(Synth, PausesAreSilentAndWavHeaderIsPcm) {
    MusicMacro m;
    auto samples = renderSquareWave(m.parse("P4"));
    // A quarter pause at the default tempo is 0.5 s, half a second's worth of samples.
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(kSampleRate / 2));
    for (auto s : samples) ASSERT_EQ(s, 0);
    std::string wav = wavFile(samples);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    // 44 bytes of header and two bytes for each sample.
    EXPECT_EQ(wav.size(), 44 + samples.size() * 2);
}

}  // namespace
}  // namespace vemo
