// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options, each defined once as a row: its name, the kind of
// its value, where it is read (the command line, "--seed 7"; the page's
// address, "?seed=7"), its line in --help and its effect. The command line,
// the page's address and --help are all read from the rows, and the manual
// lists the command line's rows in the same order.
//
// A new option is one row in optionRows() (options.cpp) with its effect on
// Options, plus whatever reads that field when the session is built.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/texts.h"
#include "session/session.h"

namespace vemo {

// What the player chose.
struct Options {
    enum class Show { Game, Help, Version };
    Show show = Show::Game;
    SessionOptions session;  // its runOptions: the command line as typed
    bool mute = false;
    bool fresh = false;    // --new: an interrupted game is not offered again
    bool noMouse = false;  // the terminal's mouse stays the terminal's (also with --classic)
    bool plain = false;    // the game as a dialogue of lines on standard output (--plain)
    std::optional<std::string> explainPath;
};

enum class OptionKind {
    Flag,      // no value on the command line; in the address none, 1 or
               // true for on, 0 or false for off
    Seed,      // a whole number 0 to 2^64 - 1
    Language,  // a code of Texts::languages()
    File,      // a file name, not empty
    Show,      // --help, --version: the command line is read no further
};

// Where an option is read.
enum OptionPlaces : unsigned { kCommandLine = 1, kAddress = 2, kEverywhere = kCommandLine | kAddress };

// A value as its kind reads it.
struct OptionValue {
    bool on = true;                // Flag
    std::uint64_t number = 0;      // Seed
    const Texts* texts = nullptr;  // Language
    std::string text;              // File
};

struct OptionRow {
    std::string_view name;  // --name on the command line, ?name in the address
    OptionKind kind;
    unsigned places;             // OptionPlaces
    std::string_view valueName;  // "N" for --seed N; "" without a value
    // The lines of --help, "\n" between them; "{languages}" stands for the
    // list of languages.
    std::string_view help;
    void (*effect)(Options& options, const OptionValue& value);
    // An option that changes a game (the dice, the texts, what is saved,
    // what "?" does): the journal of a game in progress keeps it, written
    // and read back as the address has it, and a resumed game plays with the
    // journal's. Its value in the address ("" for none: a seed drawn from
    // the clock), and the fields it sets, taken from one session's options
    // into another's.
    std::string (*gameValue)(const SessionOptions& options) = nullptr;
    void (*keepGame)(SessionOptions& into, const SessionOptions& from) = nullptr;
};

// Every option, in the order of --help and of the manual.
const std::vector<OptionRow>& optionRows();

// The options of these that change a game, as an address writes them
// ("lang=de&seed=7&mat=1&classic=0"), for the journal.
std::string gameOptionsText(const SessionOptions& options);
// The options with the game's options of such a text (an option it leaves
// out is as when it is not given); false for a text that is none (a
// parameter that is no such option, a wrong value).
bool withGameOptions(std::string_view text, SessionOptions& options);

// Why an option cannot be used.
struct OptionFault {
    enum class Kind { UnknownOption, MissingValue, NotANumber, TooLarge, UnknownLanguage, NoFileName, FlagValue };
    Kind kind = Kind::UnknownOption;
    std::string name;   // the row's name; for UnknownOption the argument as typed
    std::string value;  // the value as given
};

// The arguments after the program's name, read left to right up to the
// first fault, or up to --help or --version.
struct CommandLine {
    Options options;
    std::optional<OptionFault> fault;
};
CommandLine readCommandLine(int argc, const char* const* argv);
// The fault as the program's standard error words it.
std::string commandLineMessage(const OptionFault& fault);
// What --help prints.
std::string usageText();

// The page's address ("?seed=7&mute", %xx and + decoded). A parameter that
// is not an option of the page is ignored and named in `ignored` (sites add
// their own to a link: fbclid, utm_source). Every parameter is read; the
// first fault is kept, so that it can be told in the language the address
// chose.
struct Address {
    Options options;
    std::optional<OptionFault> fault;
    std::vector<std::string> ignored;
};
Address readAddress(std::string_view query);
// The fault as the page shows it, in the language of texts.
std::string addressMessage(const OptionFault& fault, const Texts& texts);

}  // namespace vemo
