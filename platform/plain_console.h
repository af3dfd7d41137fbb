// SPDX-License-Identifier: GPL-3.0-or-later
// The game in plain lines, for a screen reader or a braille display in a
// terminal, and for a pipe: what the game says to a screen reader (its
// announcements) goes to the output as lines, and the player's entries come
// from the input as lines. The 40 x 25 cells stay in memory and are never
// drawn: no cursor addressing, no colours, no redraw, and no terminal needed.
//
// A wait for one key takes the first character of the next line (an empty
// line is Enter); a typed line takes the whole line (DEL or Backspace in it
// takes the character before back). A line that asks about the position is
// answered from the last description and never reaches the game. The end of
// the input ends the game as a closed stdin does.
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/music_macro.h"

namespace vemo {

class AlsaOutput;

class PlainConsole final : public Console {
public:
    // Which line of the description a line of input asks for: 0 the first,
    // 1 and on a line after it; -1 when the line is an entry for the game.
    using Question = std::function<int(const std::string& line)>;

    // Entries that come from elsewhere than a terminal (a pipe, a file) are
    // written to the output as they are read, after "> ", so that the
    // output reads as the whole dialogue.
    PlainConsole(std::FILE* in, std::FILE* out, Question question);

    // Nothing is ever typed ahead of a line.
    std::string pollKey() override { return ""; }
    std::string waitKey() override;

    // Each announcement is a line of the output.
    void announce(std::string_view text) override { say(text); }
    // Lines: the first is read out when asked for, the others on request one by one.
    void describePosition(std::string_view text) override;

    // A line of the output, written at once.
    void say(std::string_view text);
    std::size_t linesWritten() const { return lines_; }

protected:
    std::string lineKey() override;

private:
    // The next line of input that is an entry for the game (questions are
    // answered on the way); throws EndOfInput at the end of the input.
    std::string nextEntry();

    std::FILE* in_;
    std::FILE* out_;
    Question question_;
    bool echo_ = false;
    std::size_t lines_ = 0;
    std::vector<std::string> description_;
    std::deque<std::string> line_;  // the keys of the typed line not yet taken, Enter last
};

// The game's sound beside plain lines: through ALSA where there is a
// device, else the terminal's bell when the output is a terminal.
class PlainSound final : public Sound {
public:
    explicit PlainSound(std::FILE* out);
    ~PlainSound() override;
    void tone(int frequency, int ticks) override;
    void play(std::string_view music) override;

private:
    void output(const std::vector<MusicEvent>& events);
    std::FILE* out_;
    bool bell_;
    std::unique_ptr<AlsaOutput> alsa_;
    MusicMacro macro_;
};

}  // namespace vemo
