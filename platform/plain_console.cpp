// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/plain_console.h"

#include <unistd.h>

#include <utility>

#include "platform/alsa_output.h"
#include "platform/cell_screen.h"
#include "platform/synth.h"

namespace vemo {

namespace {

// Runs the console over plain text streams, reading input a whole line at a time. nextEntry()
// answers the lines that the question callback recognises and passes on the others, which serve
// either a single-key wait or, split into keys queued in line_, line input. Sound goes to ALSA if
// it opened, else to the terminal bell, else nowhere.
bool isTerminal(std::FILE* f) { return f && ::isatty(::fileno(f)) == 1; }

// A line of input without its line end; false at the end of the input.
bool readInputLine(std::FILE* in, std::string& line) {
    line.clear();
    int c = 0;
    while ((c = std::getc(in)) != EOF && c != '\n') line += static_cast<char>(c);
    // A last line without a newline still counts; only an end with nothing read before it reports
    // false.
    if (c == EOF && line.empty()) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace

PlainConsole::PlainConsole(std::FILE* in, std::FILE* out, Question question)
    : in_(in), out_(out), question_(std::move(question)), echo_(!isTerminal(in)) {}

void PlainConsole::say(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
    ++lines_;
}

void PlainConsole::describePosition(std::string_view text) {
    description_.clear();
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // For the last piece end is npos, and substr cuts the oversized count to what is left:
        // "a\nb" gives entries 0 and 1.
        description_.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

std::string PlainConsole::nextEntry() {
    std::string line;
    for (;;) {
        if (!readInputLine(in_, line)) throw EndOfInput();
        if (echo_) say("> " + line);
        const int asked = question_ ? question_(line) : -1;
        // Negative means ordinary input; 0 or more picks an entry of the last description, and an
        // index past its end prints nothing before the next line is read.
        if (asked < 0) return line;
        if (static_cast<std::size_t>(asked) < description_.size()) say(description_[static_cast<std::size_t>(asked)]);
    }
}

std::string PlainConsole::waitKey() {
    const std::u32string line = decodeUtf8(nextEntry());
    if (line.empty()) return std::string(key::kEnter);
    // The rest of the line is dropped, not kept for the next wait.
    return encodeUtf8(line.front());
}

std::string PlainConsole::lineKey() {
    if (line_.empty()) {
        for (char32_t ch : decodeUtf8(nextEntry())) {
            if (ch == U'\b' || ch == 0x7F)
                line_.emplace_back(key::kBackspace);
            else if (ch >= 0x20)
                line_.push_back(encodeUtf8(ch));
        }
        // Added even for a blank line, so the queue has a front to take below.
        line_.emplace_back(key::kEnter);
    }
    std::string k = std::move(line_.front());
    line_.pop_front();
    return k;
}

PlainSound::PlainSound(std::FILE* out) : out_(out), bell_(isTerminal(out)), alsa_(AlsaOutput::open(kSampleRate)) {}

PlainSound::~PlainSound() = default;

void PlainSound::output(const std::vector<MusicEvent>& events) {
    if (alsa_) {
        alsa_->play(renderSquareWave(events), -1);
    } else if (bell_) {
        std::fputc('\a', out_);
        std::fflush(out_);
    }
}

void PlainSound::tone(int frequency, int ticks) { output({toneEvent(frequency, ticks)}); }

void PlainSound::play(std::string_view music) { output(macro_.parse(music)); }

}  // namespace vemo
