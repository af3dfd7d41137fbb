// The real terminal, on ncursesw: the 40 x 25 cell screen drawn centred in the
// terminal window, the keyboard (blocking waits, no polling loop), and the
// sound (ALSA when there is a device, else the terminal bell).
//
// The terminal is restored on every way out: the destructor, an exception
// unwinding through it, and SIGINT, SIGTERM and SIGHUP, which end the wait in
// progress by throwing TerminalSignal.
#pragma once

#include <array>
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
    // Nothing when the terminal cannot be used; error says why.
    static std::unique_ptr<TerminalConsole> open(std::string& error);
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    std::string pollKey() override;
    std::string waitKey() override;

    // Sends the cell screen to the terminal (done before every wait).
    void render();

    // Shown in the terminal's own colours on a row below the board, with one
    // row between them where there is room, when the terminal has at least
    // kHelpRows rows; never on the board's rows.
    void setHelpLine(std::string_view text) override;
    static constexpr int kHelpRows = kScreenRows + 2;

private:
    TerminalConsole() = default;
    bool tooSmall() const;
    // A key that is already there, or "" (a resize is handled on the way).
    std::string keyNow();
    // Sleeps until input, a signal or a resize; throws at the end of input.
    void block();
    void checkSignal();
    short pairFor(int fg, int bg);
    void renderHelpLine(int top, int left);

    unsigned long renderedVersion_ = ~0UL;
    bool forceRender_ = true;
    bool colours_ = false;
    bool sixteenColours_ = false;
    std::array<std::array<short, 16>, 16> pairs_{};
    short nextPair_ = 1;
    bool helpWanted_ = false;  // a help line was ever set: the board makes room for it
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
