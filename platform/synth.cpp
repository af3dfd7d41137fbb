// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth.h"

#include <algorithm>
#include <cmath>

namespace vemo {

namespace {
// A quarter of full scale: peaks round to 8192 and -8192.
constexpr double kAmplitude = 0.25 * 32767;
constexpr double kFadeSeconds = 0.002;
}  // namespace

std::vector<std::int16_t> renderSquareWave(const std::vector<MusicEvent>& events, int sampleRate) {
    std::vector<std::int16_t> samples;
    for (const MusicEvent& e : events) {
        // Each event is rounded to whole samples by itself, so 0.1 s at 44100 gives 4410.
        const auto total = static_cast<std::size_t>(std::lround(e.seconds * sampleRate));
        auto sounding = static_cast<std::size_t>(std::lround(e.sounding * sampleRate));
        // Keeps the loop's writes inside the range this event adds.
        sounding = std::min(sounding, total);
        const std::size_t start = samples.size();
        // The new samples are zeros, so a rest, or the gap after the sounding part, is already
        // silent.
        samples.resize(start + total, 0);
        if (e.frequency <= 0 || sounding == 0) continue;
        const double fade = std::max(1.0, kFadeSeconds * sampleRate);
        for (std::size_t i = 0; i < sounding; ++i) {
            // Phase of the square wave: high in the first half of each period.
            const double phase = std::fmod(static_cast<double>(i) * e.frequency / sampleRate, 1.0);
            double level = phase < 0.5 ? 1.0 : -1.0;
            const double in = static_cast<double>(i) / fade;
            const double out = static_cast<double>(sounding - i) / fade;
            // The nearer end sets the level. At 44100 a fade is 88.2 samples: sample 0 is silent,
            // sample 44 is at about half. A note shorter than two fades never reaches full level.
            level *= std::min({1.0, in, out});
            samples[start + i] = static_cast<std::int16_t>(std::lround(level * kAmplitude));
        }
    }
    return samples;
}

std::string wavFile(const std::vector<std::int16_t>& samples, int sampleRate) {
    std::string out;
    auto put32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data header make 36.
    put32(36 + dataBytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<std::uint32_t>(sampleRate));
    put32(static_cast<std::uint32_t>(sampleRate * 2));
    put16(2);
    put16(16);
    out += "data";
    put32(dataBytes);
    // The cast keeps the bit pattern: -2 becomes 0xFFFE, written low byte first as FE FF.
    for (std::int16_t s : samples) put16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace vemo
