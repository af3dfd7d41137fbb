// SPDX-License-Identifier: GPL-3.0-or-later
// PCM output through ALSA's default device, when the machine has one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vemo {

class AlsaOutput {
public:
    // Nothing when no device can be opened (or the program was built without ALSA).
    static std::unique_ptr<AlsaOutput> open(int sampleRate);
    ~AlsaOutput();
    AlsaOutput(const AlsaOutput&) = delete;
    AlsaOutput& operator=(const AlsaOutput&) = delete;

    // Plays the samples and returns true when they have been played. When
    // wakeFd (if not -1) becomes readable first, the sound stops at once (what
    // the device still holds is dropped) and it returns false.
    bool play(const std::vector<std::int16_t>& samples, int wakeFd);

private:
    explicit AlsaOutput(void* handle) : handle_(handle) {}
    void* handle_;
};

}  // namespace vemo
