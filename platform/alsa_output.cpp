#include "platform/alsa_output.h"

#if VEMO_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace vemo {

#if VEMO_HAVE_ALSA

namespace {
snd_pcm_t* pcm(void* handle) { return static_cast<snd_pcm_t*>(handle); }

// ALSA reports every failure on stderr by default, which would write across the
// game's screen; it stays quiet instead.
void quiet(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

std::unique_ptr<AlsaOutput> AlsaOutput::open(int sampleRate) {
    snd_lib_error_set_handler(quiet);
    snd_pcm_t* handle = nullptr;
    if (snd_pcm_open(&handle, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return nullptr;
    if (snd_pcm_set_params(handle, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                           static_cast<unsigned>(sampleRate), 1, 100000) < 0) {
        snd_pcm_close(handle);
        return nullptr;
    }
    return std::unique_ptr<AlsaOutput>(new AlsaOutput(handle));
}

AlsaOutput::~AlsaOutput() {
    snd_pcm_drop(pcm(handle_));
    snd_pcm_close(pcm(handle_));
}

void AlsaOutput::play(const std::vector<std::int16_t>& samples) {
    const std::int16_t* data = samples.data();
    snd_pcm_uframes_t left = samples.size();
    while (left > 0) {
        snd_pcm_sframes_t n = snd_pcm_writei(pcm(handle_), data, left);
        if (n < 0) n = snd_pcm_recover(pcm(handle_), static_cast<int>(n), 1);
        if (n < 0) return;  // the device went away: the rest is not played
        data += n;
        left -= static_cast<snd_pcm_uframes_t>(n);
    }
    snd_pcm_drain(pcm(handle_));
    snd_pcm_prepare(pcm(handle_));
}

#else

std::unique_ptr<AlsaOutput> AlsaOutput::open(int) { return nullptr; }
AlsaOutput::~AlsaOutput() = default;
void AlsaOutput::play(const std::vector<std::int16_t>&) {}

#endif

}  // namespace vemo
