// The browser edition's machine: the 40 x 25 cells drawn into the page, keys
// from the page's key queue, tunes through WebAudio and the records kept in
// the browser's own storage. Every wait is an await of a JavaScript promise,
// so a page waiting for a key uses no time at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/music_macro.h"
#include "platform/record_files.h"

namespace vemo {

class WebConsole final : public Console {
public:
    std::string pollKey() override;
    std::string waitKey() override;
    void setHelpLine(std::string_view text) override;

    // Sends the cells and the cursor to the page when they changed since the
    // last time.
    void render();

private:
    std::vector<std::uint32_t> packed_;
    unsigned long shownVersion_ = ~0UL;
    int shownRow_ = 0, shownCol_ = 0;
    bool shownCursor_ = false;
};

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

// Records in the browser's localStorage, one entry per file, holding exactly
// the bytes the terminal edition writes to its file. The page lists them for
// download; a name that is taken is never replaced.
class WebRecordFiles final : public RecordFiles {
public:
    bool exists(const std::string& name) const override;
    Created create(const std::string& name, const std::string& bytes, std::string& error) override;
};

}  // namespace vemo
