// SPDX-License-Identifier: GPL-3.0-or-later
// The real terminal, on ncursesw: the 40 x 25 cell screen drawn centred in the
// terminal window, the keyboard (blocking waits, no polling loop), and the
// sound (ALSA when there is a device, else the terminal bell).
//
// The terminal is restored on every way out: the destructor, an exception
// unwinding through it, and SIGINT, SIGTERM, SIGHUP and SIGQUIT, which end the
// wait or the sound in progress by throwing TerminalSignal. A signal the
// program was started with ignored (as under nohup) stays ignored.
//
// The output follows the locale's character set: a character it cannot show
// is written as a plain letter ("u" for "ü"), one per cell as on the screen.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/console.h"
#include "platform/music_macro.h"

namespace vemo {

class AlsaOutput;

// A signal asked the program to end; the caller re-raises it once the
// terminal is restored.
struct TerminalSignal : std::runtime_error {
    explicit TerminalSignal(int s) : std::runtime_error("signal"), signal(s) {}
    int signal;
};

class TerminalConsole final : public Console {
public:
    // The notice shown in place of the screen while the window (cols x rows)
    // is smaller than it; the game supplies it in the session's language.
    using TooSmallNotice = std::function<std::string(int cols, int rows)>;

    // Nothing when the terminal cannot be used (it must be able to place the
    // cursor anywhere); error says why.
    static std::unique_ptr<TerminalConsole> open(std::string& error, TooSmallNotice tooSmallNotice);
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    std::string pollKey() override;
    std::string waitKey() override;

    // Sends the cell screen to the terminal (done before every wait).
    void render();

    // Shown in the terminal's own colours on a row below the board, with one
    // row between them where there is room, when the terminal has at least
    // kHelpRows rows; never on the board's rows. A text of several lines
    // ("\n" between them) takes the rows below as far as the terminal has
    // them: the second from kHelpRows + 1 rows on.
    void setHelpLine(std::string_view text) override;
    static constexpr int kHelpRows = kScreenRows + 2;

    // Clicks of the first mouse button on the board come as key::click keys
    // (the xterm mouse protocol, where the terminal reports it). Left off, the
    // mouse stays the terminal's own, for selecting text; disableMouse gives
    // it back.
    void enableMouse();
    void disableMouse();

    // False when the terminal shows no colours (or fewer than 8): the two
    // sides' checkers then differ only by their glyphs.
    bool showsColours() const { return colours_; }

    // Readable once an ending signal has arrived (a sound waits on it too).
    int signalWakeFd() const;
    // Throws TerminalSignal when an ending signal has arrived.
    void checkSignal();

private:
    TerminalConsole() = default;
    bool tooSmall() const;
    // The key of a mouse event: a click on a cell of the board, else "".
    std::string mouseKey();
    // A key that is already there, or "" (a resize is handled on the way).
    std::string keyNow();
    // After an escape, or the start of a mouse report with the mouse off: the
    // rest of its sequence, read and dropped.
    enum class SequenceRest { AfterEscape, MouseReport };
    void dropEscapeSequence(SequenceRest rest);
    // Sleeps until input, a signal or a resize; throws at the end of input.
    void block();
    short pairFor(int fg, int bg);
    void renderHelpLine(int top, int left);

    unsigned long renderedVersion_ = ~0UL;
    bool forceRender_ = true;
    bool colours_ = false;
    bool sixteenColours_ = false;
    TooSmallNotice tooSmallNotice_;
    std::array<std::array<short, 16>, 16> pairs_{};
    short nextPair_ = 1;
    int top_ = 0, left_ = 0;  // where the board's first cell is drawn
    bool mouse_ = false;
    bool sgrMouseReports_ = false;  // the terminal's mouse reports start ESC [ < (else ESC [ M)
    bool helpWanted_ = false;       // a help line was ever set: the board makes room for it
    bool stdinTerminal_ = false;    // the keys come from the screen's own terminal
    std::string helpLine_;
};

class TerminalSound final : public Sound {
public:
    explicit TerminalSound(TerminalConsole& console);
    ~TerminalSound() override;
    void tone(int frequency, int ticks) override;
    void play(std::string_view music) override;

private:
    void output(const std::vector<MusicEvent>& events);
    TerminalConsole& console_;
    std::unique_ptr<AlsaOutput> alsa_;
    MusicMacro macro_;
};

}  // namespace vemo
