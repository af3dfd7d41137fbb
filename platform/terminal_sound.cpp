// SPDX-License-Identifier: GPL-3.0-or-later
#include <curses.h>

#include "platform/alsa_output.h"
#include "platform/synth.h"
#include "platform/terminal.h"

namespace vemo {

TerminalSound::TerminalSound(TerminalConsole& console) : console_(console), alsa_(AlsaOutput::open(kSampleRate)) {}

TerminalSound::~TerminalSound() = default;

void TerminalSound::output(const std::vector<MusicEvent>& events) {
    console_.render();  // the screen is shown while the sound plays
    console_.checkSignal();
    // An ending signal stops the sound at once; the bell has nothing to wait for.
    if (alsa_ && !alsa_->play(renderSquareWave(events), console_.signalWakeFd())) console_.checkSignal();
    if (!alsa_) beep();
}

void TerminalSound::tone(int frequency, int ticks) { output({toneEvent(frequency, ticks)}); }

void TerminalSound::play(std::string_view music) { output(macro_.parse(music)); }

}  // namespace vemo
