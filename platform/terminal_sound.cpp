#include <curses.h>

#include "platform/alsa_output.h"
#include "platform/synth.h"
#include "platform/terminal.h"

namespace vemo {

TerminalSound::TerminalSound(TerminalConsole& console) : console_(console), alsa_(AlsaOutput::open(kSampleRate)) {}

TerminalSound::~TerminalSound() = default;

void TerminalSound::output(const std::vector<MusicEvent>& events) {
    console_.render();  // the screen is shown while the sound plays
    if (alsa_)
        alsa_->play(renderSquareWave(events));
    else
        beep();
}

void TerminalSound::tone(int frequency, int ticks) { output({toneEvent(frequency, ticks)}); }

void TerminalSound::play(std::string_view music) { output(macro_.parse(music)); }

}  // namespace vemo
