// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal.h"

#include "platform/wrap_text.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vemo {

namespace {

// The self-pipe that wakes the blocking wait when a signal arrives.
int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t pendingSignal = 0;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kEndingSignalCount = sizeof kEndingSignals / sizeof kEndingSignals[0];
struct sigaction previousActions[kEndingSignalCount];
bool handled[kEndingSignalCount] = {};

extern "C" void onEndingSignal(int s) {
    pendingSignal = s;
    if (signalPipe[1] >= 0) {
        int saved = errno;
        char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(signalPipe[1], &byte, 1);
        errno = saved;
    }
}

void installSignalHandlers() {
    if (::pipe(signalPipe) == 0) {
        for (int fd : signalPipe) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kEndingSignalCount; ++i) {
        // A signal ignored by whoever started the program (nohup) stays ignored.
        handled[i] = ::sigaction(kEndingSignals[i], nullptr, &previousActions[i]) == 0 &&
                     previousActions[i].sa_handler != SIG_IGN &&
                     ::sigaction(kEndingSignals[i], &action, nullptr) == 0;
    }
}

void removeSignalHandlers() {
    for (int i = 0; i < kEndingSignalCount; ++i) {
        if (handled[i]) ::sigaction(kEndingSignals[i], &previousActions[i], nullptr);
        handled[i] = false;
    }
    for (int& fd : signalPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// The text colour numbers (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey, 8..15 their bright forms) in curses' numbering.
short cursesColour(int c) {
    static constexpr short base[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                      COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    return base[c & 7];
}

// The plain letters for the few characters of the game's texts that a
// terminal's character set may lack ("Würfelt", "Tschüüüüss", "nächsten").
// An umlaut becomes its one letter, as a cell has room for no more, so the
// board and the lines outside it spell alike ("wurfeln").
struct Plain {
    wchar_t ch;
    const wchar_t* text;
};
constexpr Plain kPlainForms[] = {{L'\u00e4', L"a"}, {L'\u00f6', L"o"}, {L'\u00fc', L"u"},  {L'\u00c4', L"A"},
                                 {L'\u00d6', L"O"}, {L'\u00dc', L"U"}, {L'\u00df', L"ss"}, {L'\u00d7', L"x"}};

// Whether the locale's character set can show the character in one column.
bool shownAsIs(wchar_t ch) { return ::wcwidth(ch) == 1; }

// The character as the terminal can show it: itself, or its plain form
// ("ue" for "ü"); "?" for anything else it cannot show.
std::wstring shown(wchar_t ch) {
    if (shownAsIs(ch)) return std::wstring(1, ch);
    for (const Plain& p : kPlainForms)
        if (p.ch == ch) return p.text;
    return L"?";
}

// A text (UTF-8) as the terminal can show it, for the lines outside the cells.
std::wstring shownText(std::string_view utf8) {
    std::wstring out;
    for (char32_t ch : decodeUtf8(utf8)) out += shown(static_cast<wchar_t>(ch));
    return out;
}

// The keys come from the terminal the screen is drawn on (not from a file, a
// pipe or another terminal): when that one goes away, it is the hangup.
bool keysFromTheScreensTerminal() {
    struct stat in {
    }, out{};
    return ::isatty(STDIN_FILENO) && ::fstat(STDIN_FILENO, &in) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 &&
           in.st_rdev == out.st_rdev;
}

}  // namespace

std::unique_ptr<TerminalConsole> TerminalConsole::open(std::string& error, TooSmallNotice tooSmallNotice) {
    if (!::isatty(STDOUT_FILENO)) {
        error = "standard output is not a terminal";
        return nullptr;
    }
    // The terminal's character set is the locale's: curses converts to it.
    std::setlocale(LC_ALL, "");
    installSignalHandlers();
    const char* term = std::getenv("TERM");
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (!screen) {
        removeSignalHandlers();
        error = std::string("cannot use the terminal type '") + (term ? term : "") + "'";
        return nullptr;
    }
    set_term(screen);
    std::unique_ptr<TerminalConsole> console(new TerminalConsole());
    console->tooSmallNotice_ = std::move(tooSmallNotice);
    console->stdinTerminal_ = keysFromTheScreensTerminal();
    // The game draws anywhere on the screen: a terminal that cannot place the
    // cursor (TERM=dumb) cannot show it.
    const char* cup = tigetstr("cup");
    if (cup == nullptr || cup == reinterpret_cast<char*>(-1)) {
        console.reset();
        error = std::string("the terminal type '") + (term ? term : "") + "' cannot place the cursor";
        return nullptr;
    }
    const char* kmous = tigetstr("kmous");
    console->sgrMouseReports_ = kmous != nullptr && kmous != reinterpret_cast<char*>(-1) &&
                                std::string_view(kmous).size() >= 1 && std::string_view(kmous).back() == '<';
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(25);
    curs_set(1);
    // Fewer than 8 colours cannot tell the sides apart: then no colours at all
    // (COLORS is known once the colours are started).
    if (has_colors() && start_color() == OK && COLORS >= 8) {
        console->colours_ = true;
        console->sixteenColours_ = COLORS >= 16;
    }
    return console;
}

void TerminalConsole::enableMouse() {
    // Presses are reported at once, without waiting to tell a click from a
    // drag. Every event of every button is taken (only the first button's
    // presses enter a point): an event outside the mask sends curses back to
    // a blocking read() for the next one, where a resize would not be shown
    // until the next key.
    mouseinterval(0);
    mouse_ = mousemask(ALL_MOUSE_EVENTS, nullptr) != 0;
}

void TerminalConsole::disableMouse() {
    if (mouse_) mousemask(0, nullptr);
    mouse_ = false;
}

TerminalConsole::~TerminalConsole() {
    if (mouse_) mousemask(0, nullptr);
    curs_set(1);
    endwin();
    if (SCREEN* screen = set_term(nullptr)) delscreen(screen);
    removeSignalHandlers();
}

short TerminalConsole::pairFor(int fg, int bg) {
    short& pair = pairs_[fg & 15][bg & 15];
    if (pair == 0 && nextPair_ < COLOR_PAIRS) {
        short f = cursesColour(fg), b = cursesColour(bg);
        if (sixteenColours_) {
            if (fg >= 8) f = static_cast<short>(f + 8);
            if (bg >= 8) b = static_cast<short>(b + 8);
        }
        init_pair(nextPair_, f, b);
        pair = nextPair_++;
    }
    return pair;
}

bool TerminalConsole::tooSmall() const { return LINES < kScreenRows || COLS < kScreenCols; }

void TerminalConsole::render() {
    if (!forceRender_ && renderedVersion_ == screen_.version()) return;
    if (forceRender_) erase();
    forceRender_ = false;
    renderedVersion_ = screen_.version();
    if (tooSmall()) {
        erase();
        curs_set(0);
        if (tooSmallNotice_) {
            const std::vector<std::wstring> lines =
                wrapAtBlanks(shownText(tooSmallNotice_(COLS, LINES)), static_cast<std::size_t>(std::max(COLS, 1)));
            for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(LINES); ++i)
                mvaddwstr(static_cast<int>(i), 0, lines[i].c_str());
        }
        refresh();
        return;
    }
    int top = (LINES - kScreenRows) / 2;
    const int left = (COLS - kScreenCols) / 2;
    // Room for the help line below the board, and from one more row on for
    // a second line: up by a row at the most.
    if (helpWanted_ && LINES >= kHelpRows) top = std::min(top, std::max(0, LINES - kHelpRows - 1));
    top_ = top;
    left_ = left;
    for (int r = 1; r <= kScreenRows; ++r) {
        for (int c = 1; c <= kScreenCols; ++c) {
            const Cell& cell = screen_.cell(r, c);
            attr_t attrs = A_NORMAL;
            short pair = 0;
            if (colours_) {
                pair = pairFor(cell.fg, cell.bg);
                if (!sixteenColours_ && cell.fg >= 8) attrs |= A_BOLD;
            }
            // one cell, one column: of a plain form only its first letter
            wchar_t text[2] = {shown(static_cast<wchar_t>(cell.ch))[0], L'\0'};
            cchar_t cc;
            setcchar(&cc, text, attrs, pair, nullptr);
            mvadd_wch(top + r - 1, left + c - 1, &cc);
        }
    }
    renderHelpLine(top, left);
    curs_set(screen_.cursorVisible() ? 1 : 0);
    move(top + screen_.row() - 1, left + std::min(screen_.col(), kScreenCols) - 1);
    refresh();
}

void TerminalConsole::setHelpLine(std::string_view text) {
    if (helpWanted_ && text == helpLine_) return;
    helpWanted_ = true;
    helpLine_ = text;
    forceRender_ = true;
}

void TerminalConsole::renderHelpLine(int top, int left) {
    if (!helpWanted_ || LINES < kHelpRows) return;
    // Every line starts in the same column: under the board where the longest
    // fits beside it, else further left; a narrow terminal shows what fits.
    // Further lines of the text go on the rows below while the terminal has them.
    const int col = std::max(0, std::min(left, COLS - static_cast<int>(kHelpLineChars)));
    attrset(A_NORMAL);  // the terminal's own colours
    std::size_t start = 0;
    for (int row = top + kHelpRows - 1; row < LINES; ++row) {
        const std::size_t end = std::min(helpLine_.find('\n', start), helpLine_.size());
        std::wstring text = start <= helpLine_.size() ? shownText(helpLine_.substr(start, end - start)) : L"";
        if (text.size() > static_cast<std::size_t>(COLS - col)) text.resize(static_cast<std::size_t>(COLS - col));
        move(row, 0);
        clrtoeol();
        mvaddwstr(row, col, text.c_str());
        start = end + 1;
    }
}

int TerminalConsole::signalWakeFd() const { return signalPipe[0]; }

void TerminalConsole::checkSignal() {
    if (pendingSignal != 0) throw TerminalSignal(pendingSignal);
}

std::string TerminalConsole::keyNow() {
    for (;;) {
        wint_t ch = 0;
        int kind = get_wch(&ch);
        if (kind == ERR) return "";
        if (kind == KEY_CODE_YES) {
            if (ch == KEY_RESIZE) {
                forceRender_ = true;
                render();
                continue;
            }
            if (ch == KEY_MOUSE) {
                if (!mouse_) {  // curses names the report's start but leaves the rest
                    dropEscapeSequence(SequenceRest::MouseReport);
                    continue;
                }
                std::string click = mouseKey();
                if (click.empty()) continue;
                return click;
            }
            if (ch == KEY_ENTER) return std::string(key::kEnter);
            if (ch == KEY_BACKSPACE) return std::string(key::kBackspace);
            return std::string(key::kSpecial) + std::to_string(static_cast<int>(ch));
        }
        if (ch == L'\r' || ch == L'\n') return std::string(key::kEnter);
        if (ch == 0x7F || ch == 0x08) return std::string(key::kBackspace);
        if (ch == 0x1B) {
            dropEscapeSequence(SequenceRest::AfterEscape);
            return std::string(key::kSpecial);
        }
        return encodeUtf8(static_cast<char32_t>(ch));
    }
}

// curses names the keys of the terminal type in TERM; a terminal of another
// type sends its own sequences (the End key of the Linux console and of rxvt
// is ESC [ 4 ~, its F1 ESC [ [ A), which come as an escape followed by
// characters. They are read to their end and dropped, so that no "[4~"
// reaches a field: the control sequences of ECMA-48 (ESC [, parameters,
// intermediates, a final character; rxvt's shifted keys end in "$"), xterm's
// mouse reports (ESC [ M and three bytes), the Linux console's F1..F5, the
// SS3 keys (ESC O and one character, or with parameters) and an escape
// followed by one character (a key with Alt). An escape followed by nothing
// within a moment is the Escape key alone. With the mouse off, curses still
// knows the start of a mouse report (ESC [ M or ESC [ <) and leaves the rest:
// three bytes, or (where the report starts ESC [ <) parameters up to "M" or
// "m".
void TerminalConsole::dropEscapeSequence(SequenceRest rest) {
    constexpr int kWithinMillis = 50;  // the rest of a sequence arrives with it
    timeout(kWithinMillis);
    auto next = [this](wint_t& c) {
        const int kind = get_wch(&c);
        if (kind == ERR) return false;
        if (kind != KEY_CODE_YES) return true;
        if (c == KEY_RESIZE) forceRender_ = true;
        return false;  // a key curses knows ends the sequence, and goes with it
    };
    // Parameters and intermediates (0x20..0x3f) up to the final character,
    // or anything else that ends the sequence.
    auto parameters = [&next](wint_t& c) {
        while (next(c) && c >= 0x20 && c <= 0x3F && c != L'$') {
        }
    };
    wint_t c = 0;
    if (rest == SequenceRest::MouseReport) {
        if (sgrMouseReports_) {
            parameters(c);
        } else {
            for (int i = 0; i < 3 && next(c); ++i) {
            }
        }
        nodelay(stdscr, TRUE);
        return;
    }
    bool more = next(c);
    while (more && c == 0x1B) more = next(c);  // ESC ESC ...: a key with Alt
    if (more && c == L'[') {
        if (next(c)) {
            if (c == L'[') {
                next(c);
            } else if (c == L'M') {
                for (int i = 0; i < 3 && next(c); ++i) {
                }
            } else if (c >= 0x20 && c <= 0x3F && c != L'$') {
                parameters(c);
            }
        }
    } else if (more && c == L'O') {
        if (next(c) && c >= 0x20 && c <= 0x3F) parameters(c);
    }
    nodelay(stdscr, TRUE);
}

std::string TerminalConsole::mouseKey() {
    MEVENT event{};
    if (getmouse(&event) != OK || (event.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED)) == 0 || tooSmall()) return "";
    const int row = event.y - top_ + 1, col = event.x - left_ + 1;
    if (row < 1 || row > kScreenRows || col < 1 || col > kScreenCols) return "";
    return key::click(row, col);
}

void TerminalConsole::block() {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signalPipe[0], POLLIN, 0}};
    int n = ::poll(fds, signalPipe[0] >= 0 ? 2 : 1, -1);
    if (n < 0) return;  // a signal (a resize shows up as a key, an ending signal as pendingSignal)
    if (fds[1].revents & POLLIN) {
        char drain[16];
        while (::read(signalPipe[0], drain, sizeof drain) > 0) {
        }
    }
    // Readable (or hung up) with nothing to read: the input has ended. A
    // terminal that went away (its window closed) often reports that before
    // its SIGHUP arrives: that is the hangup, not the end of the keys.
    if (fds[0].revents != 0) {
        int waiting = 0;
        const bool readable = ::ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0;
        const int why = errno;
        if (!readable) waiting = 0;
        if (waiting != 0) return;
        checkSignal();
        if (stdinTerminal_ && ((fds[0].revents & (POLLHUP | POLLERR)) != 0 || (!readable && why == EIO)))
            throw TerminalSignal(SIGHUP);
        throw EndOfInput();
    }
}

std::string TerminalConsole::pollKey() {
    render();
    checkSignal();
    std::string k = keyNow();
    return tooSmall() ? "" : k;
}

std::string TerminalConsole::waitKey() {
    for (;;) {
        render();
        checkSignal();
        std::string k = keyNow();
        if (!k.empty() && !tooSmall()) return k;
        if (k.empty()) block();  // while the window is too small, keys are dropped
    }
}

}  // namespace vemo
