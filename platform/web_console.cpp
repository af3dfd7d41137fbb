#include "platform/web_console.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/synth.h"

// The page's side (web/vemo-page.js) is reached through Module.vemoPage.

EM_JS(void, vemo_render, (const std::uint32_t* cells, int row, int col, int cursorVisible), {
    Module.vemoPage.render(HEAPU32.subarray(cells >> 2, (cells >> 2) + 2000), row, col, cursorVisible != 0);
});

EM_JS(void, vemo_set_help_line, (const char* text), { Module.vemoPage.setHelpLine(UTF8ToString(text)); });

EM_JS(int, vemo_poll_key, (char* buffer, int size), {
    const k = Module.vemoPage.pollKey();
    if (!k) return 0;
    stringToUTF8(k, buffer, size);
    return 1;
});

EM_ASYNC_JS(int, vemo_wait_key, (char* buffer, int size), {
    const k = await Module.vemoPage.nextKey();
    stringToUTF8(k, buffer, size);
    return 1;
});

EM_ASYNC_JS(void, vemo_play_samples, (const std::int16_t* samples, int count, int rate, const char* label), {
    await Module.vemoPage.playSamples(HEAP16.subarray(samples >> 1, (samples >> 1) + count), rate,
                                      UTF8ToString(label));
});

EM_JS(int, vemo_store_has, (const char* name), { return Module.vemoPage.storeHas(UTF8ToString(name)) ? 1 : 0; });

// "" when stored, else why not (a full or refused storage).
EM_JS(char*, vemo_store_put, (const char* name, const char* bytes, int size), {
    const why = Module.vemoPage.storePut(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
    const length = lengthBytesUTF8(why) + 1;
    const out = _malloc(length);
    stringToUTF8(why, out, length);
    return out;
});

namespace vemo {

namespace {
// One key is one character of UTF-8 or a short escape sequence.
constexpr int kKeyBytes = 16;
}  // namespace

void WebConsole::render() {
    const int row = screen_.row(), col = screen_.col();
    const bool cursor = screen_.cursorVisible();
    if (screen_.version() == shownVersion_ && row == shownRow_ && col == shownCol_ && cursor == shownCursor_) return;
    packed_.resize(2 * kScreenRows * kScreenCols);
    std::size_t i = 0;
    for (int r = 1; r <= kScreenRows; ++r)
        for (int c = 1; c <= kScreenCols; ++c) {
            const Cell& cell = screen_.cell(r, c);
            packed_[i++] = static_cast<std::uint32_t>(cell.ch);
            packed_[i++] = static_cast<std::uint32_t>((cell.fg & 15) | ((cell.bg & 15) << 4));
        }
    vemo_render(packed_.data(), row, col, cursor ? 1 : 0);
    shownVersion_ = screen_.version();
    shownRow_ = row;
    shownCol_ = col;
    shownCursor_ = cursor;
}

std::string WebConsole::pollKey() {
    char buffer[kKeyBytes] = {};
    if (vemo_poll_key(buffer, kKeyBytes) == 0) return "";
    return buffer;
}

std::string WebConsole::waitKey() {
    render();
    char buffer[kKeyBytes] = {};
    vemo_wait_key(buffer, kKeyBytes);
    return buffer;
}

void WebConsole::setHelpLine(std::string_view text) { vemo_set_help_line(std::string(text).c_str()); }

void WebSound::output(const std::vector<MusicEvent>& events, const std::string& label) {
    console_.render();  // the screen is shown while the sound plays
    const std::vector<std::int16_t> samples = renderSquareWave(events);
    vemo_play_samples(samples.data(), static_cast<int>(samples.size()), kSampleRate, label.c_str());
}

void WebSound::tone(int frequency, int ticks) {
    output({toneEvent(frequency, ticks)}, "tone " + std::to_string(frequency) + " " + std::to_string(ticks));
}

void WebSound::play(std::string_view music) { output(macro_.parse(music), std::string(music)); }

bool WebRecordFiles::exists(const std::string& name) const { return vemo_store_has(name.c_str()) != 0; }

RecordFiles::Created WebRecordFiles::create(const std::string& name, const std::string& bytes, std::string& error) {
    if (exists(name)) return Created::AlreadyExists;
    char* why = vemo_store_put(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    error = why;
    std::free(why);
    return error.empty() ? Created::Yes : Created::Failed;
}

}  // namespace vemo
