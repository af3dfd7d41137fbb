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

    // Plays the samples and returns when they have been played.
    void play(const std::vector<std::int16_t>& samples);

private:
    explicit AlsaOutput(void* handle) : handle_(handle) {}
    void* handle_;
};

}  // namespace vemo
