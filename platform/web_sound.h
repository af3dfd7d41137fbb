// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's sound, through the page's WebAudio.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/music_macro.h"
#include "platform/web_console.h"

namespace vemo {

// The same square-wave samples as the terminal's sound device gets, played by
// the page; each call returns once the sound has had its time. The page's mute
// control silences it (and then it returns at once).
class WebSound final : public Sound {
public:
    explicit WebSound(WebConsole& console) : console_(console) {}
    void tone(int frequency, int ticks) override;
    void play(std::string_view music) override;

private:
    void output(const std::vector<MusicEvent>& events, const std::string& label);

    WebConsole& console_;
    MusicMacro macro_;
};

}  // namespace vemo
