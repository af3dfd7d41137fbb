// SPDX-License-Identifier: GPL-3.0-or-later
// Turns notes into PCM: a square wave like the PC speaker's, with short fades at
// both ends of every note so that notes start and stop without a click.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/music_macro.h"

namespace vemo {

inline constexpr int kSampleRate = 44100;

// Mono 16-bit samples at kSampleRate.
std::vector<std::int16_t> renderSquareWave(const std::vector<MusicEvent>& events, int sampleRate = kSampleRate);

// A RIFF/WAVE file image (PCM, mono, 16 bit) of the samples.
std::string wavFile(const std::vector<std::int16_t>& samples, int sampleRate = kSampleRate);

}  // namespace vemo
