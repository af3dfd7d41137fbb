// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/alsa_output.h"

#if VEMO_HAVE_ALSA
#include <alsa/asoundlib.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#endif

namespace vemo {

#if VEMO_HAVE_ALSA

namespace {
snd_pcm_t* pcm(void* handle) { return static_cast<snd_pcm_t*>(handle); }

// ALSA reports every failure on stderr by default, which would write across the
// game's screen; it stays quiet instead.
void quiet(const char*, int, const char*, int, const char*, ...) {}

// The samples go out in pieces of 10 ms, so that a wake-up is seen between them.
constexpr snd_pcm_uframes_t kPieceFrames = 441;
constexpr int kWaitMs = 10;

// Waits up to kWaitMs for the device (when given) to take more, or for wakeFd;
// true when wakeFd is readable.
bool wokenWhileWaiting(int wakeFd, snd_pcm_t* device) {
    pollfd fds[9];
    nfds_t n = 0;
    if (wakeFd >= 0) fds[n++] = {wakeFd, POLLIN, 0};
    if (device) {
        int count = snd_pcm_poll_descriptors(device, fds + n, 8);
        if (count > 0) n += static_cast<nfds_t>(count);
    }
    return ::poll(fds, n, kWaitMs) > 0 && wakeFd >= 0 && (fds[0].revents & POLLIN) != 0;
}

bool woken(int wakeFd) {
    pollfd fd{wakeFd, POLLIN, 0};
    return wakeFd >= 0 && ::poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN) != 0;
}
}  // namespace

std::unique_ptr<AlsaOutput> AlsaOutput::open(int sampleRate) {
    snd_lib_error_set_handler(quiet);
    snd_pcm_t* handle = nullptr;
    // Non-blocking, so that a tune can be stopped in the middle.
    if (snd_pcm_open(&handle, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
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

bool AlsaOutput::play(const std::vector<std::int16_t>& samples, int wakeFd) {
    snd_pcm_t* device = pcm(handle_);
    auto stop = [device] {
        snd_pcm_drop(device);
        snd_pcm_prepare(device);
        return false;
    };
    const std::int16_t* data = samples.data();
    snd_pcm_uframes_t left = samples.size();
    while (left > 0) {
        if (woken(wakeFd)) return stop();
        snd_pcm_sframes_t n = snd_pcm_writei(device, data, std::min(left, kPieceFrames));
        if (n == -EAGAIN) {
            if (wokenWhileWaiting(wakeFd, device)) return stop();
            continue;
        }
        if (n < 0) n = snd_pcm_recover(device, static_cast<int>(n), 1);
        if (n < 0) return true;  // the device went away: the rest is not played
        data += n;
        left -= static_cast<snd_pcm_uframes_t>(n);
    }
    // A sound shorter than the device's buffer has not started yet.
    if (snd_pcm_state(device) == SND_PCM_STATE_PREPARED) snd_pcm_start(device);
    // Played when the device holds nothing more.
    for (;;) {
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_state(device) != SND_PCM_STATE_RUNNING || snd_pcm_delay(device, &delay) < 0 || delay <= 0) break;
        if (wokenWhileWaiting(wakeFd, nullptr)) return stop();
    }
    snd_pcm_drop(device);
    snd_pcm_prepare(device);
    return true;
}

#else

std::unique_ptr<AlsaOutput> AlsaOutput::open(int) { return nullptr; }
AlsaOutput::~AlsaOutput() = default;
bool AlsaOutput::play(const std::vector<std::int16_t>&, int) { return true; }

#endif

}  // namespace vemo
