// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_sound.h"

#include <emscripten.h>

#include "platform/synth.h"

// The JavaScript inside EM_JS is not C++: the formatter leaves it alone.
// clang-format off
// Plays the samples (or, muted, only notes them) and resolves once their time
// has passed (web/vemo-page.js).
EM_ASYNC_JS(void, vemo_play_samples, (const std::int16_t* samples, int count, int rate, const char* label), {
    await Module.vemoPage.playSamples(HEAP16.subarray(samples >> 1, (samples >> 1) + count), rate,
                                      UTF8ToString(label));
});
// clang-format on

namespace vemo {

void WebSound::output(const std::vector<MusicEvent>& events, const std::string& label) {
    console_.render();  // the screen is shown while the sound plays
    const std::vector<std::int16_t> samples = renderSquareWave(events);
    vemo_play_samples(samples.data(), static_cast<int>(samples.size()), kSampleRate, label.c_str());
}

void WebSound::tone(int frequency, int ticks) {
    output({toneEvent(frequency, ticks)}, "tone " + std::to_string(frequency) + " " + std::to_string(ticks));
}

void WebSound::play(std::string_view music) { output(macro_.parse(music), std::string(music)); }

}  // namespace vemo
