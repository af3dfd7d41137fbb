// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/options.h"

#include <algorithm>
#include <cstdint>

namespace vemo {

namespace {

using Fault = OptionFault::Kind;

// The effects below are called by apply only once readValue has accepted the text. An effect may
// read just the field of OptionValue that its row's kind fills in; the others still hold their
// defaults.
void setSeed(Options& o, const OptionValue& v) { o.session.seed = v.number; }
void setLanguage(Options& o, const OptionValue& v) { o.session.texts = v.texts; }
void setMute(Options& o, const OptionValue& v) { o.mute = v.on; }
void setGlyphs(Options& o, const OptionValue& v) {
    o.session.glyphs = v.on ? CheckerGlyphs::ComputerX : CheckerGlyphs::AllO;
}
void setMatchFiles(Options& o, const OptionValue& v) { o.session.matchFiles = v.on; }
void setExplain(Options& o, const OptionValue& v) { o.explainPath = v.text; }
// The option is stored the other way round: classic on means helpLine false. classicValue turns it
// back, so "classic=1" in a journal text and helpLine == false are the same state.
void setClassic(Options& o, const OptionValue& v) { o.session.helpLine = !v.on; }
void setTutor(Options& o, const OptionValue& v) { o.session.tutor = v.on; }
void setFresh(Options& o, const OptionValue& v) { o.fresh = v.on; }
void setNoMouse(Options& o, const OptionValue& v) { o.noMouse = v.on; }
void setPlain(Options& o, const OptionValue& v) { o.plain = v.on; }
// The value is ignored. Setting show to something other than Game is also what ends the loop in
// readCommandLine.
void showHelp(Options& o, const OptionValue&) { o.show = Options::Show::Help; }

// The options that change a game, as the journal keeps them.
std::string seedValue(const SessionOptions& o) { return o.seed ? std::to_string(*o.seed) : ""; }
// Copies an absent seed too: if the text being read back had none, a seed already in `into` is
// cleared.
void keepSeed(SessionOptions& into, const SessionOptions& from) { into.seed = from.seed; }
// Dereferences texts without a check, so a language must be set before the options are written
// out.
std::string languageValue(const SessionOptions& o) { return o.texts->code(); }
void keepLanguage(SessionOptions& into, const SessionOptions& from) { into.texts = from.texts; }
std::string matchFilesValue(const SessionOptions& o) { return o.matchFiles ? "1" : "0"; }
void keepMatchFiles(SessionOptions& into, const SessionOptions& from) { into.matchFiles = from.matchFiles; }
std::string classicValue(const SessionOptions& o) { return o.helpLine ? "0" : "1"; }
void keepClassic(SessionOptions& into, const SessionOptions& from) { into.helpLine = from.helpLine; }
void showVersion(Options& o, const OptionValue&) { o.show = Options::Show::Version; }

// A whole number 0 or more that fits 64 bits.
std::optional<Fault> readSeed(std::string_view text, std::uint64_t& value) {
    // Without this test an empty text would pass both loops and be read as seed 0.
    if (text.empty()) return Fault::NotANumber;
    // All characters are checked before any arithmetic, so a long number with a letter at its end
    // is reported as NotANumber and not as TooLarge. Signs and spaces are refused here as well.
    for (char c : text)
        if (c < '0' || c > '9') return Fault::NotANumber;
    value = 0;
    for (char c : text) {
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, since an unsigned overflow would wrap silently. The maximum is
        // 18446744073709551615: with value 1844674407370955161 and digit 5 the limit is (max - 5)
        // / 10 = 1844674407370955161, which passes; with digit 6 the limit is one lower and the
        // number is refused.
        if (value > (UINT64_MAX - digit) / 10) return Fault::TooLarge;
        value = value * 10 + digit;
    }
    return std::nullopt;
}

std::optional<Fault> readFlag(std::string_view text, bool& on) {
    // An empty text means on: readArgument passes "" for a bare flag, and "?mute" or "?mute=" in
    // an address arrives the same way. The comparison is exact, so "TRUE" or "yes" ends in
    // FlagValue.
    on = text.empty() || text == "1" || text == "true";
    if (on || text == "0" || text == "false") return std::nullopt;
    return Fault::FlagValue;
}

// The value of an option of this kind, or why it is not one.
std::optional<Fault> readValue(OptionKind kind, std::string_view text, OptionValue& value) {
    switch (kind) {
    case OptionKind::Flag: return readFlag(text, value.on);
    case OptionKind::Seed: return readSeed(text, value.number);
    case OptionKind::Language:
        // A null pointer stands for an unknown code. It is turned into a fault here, so
        // setLanguage isn't called with null.
        value.texts = Texts::forLanguage(text);
        return value.texts ? std::nullopt : std::optional<Fault>(Fault::UnknownLanguage);
    case OptionKind::File:
        value.text = std::string(text);
        return text.empty() ? std::optional<Fault>(Fault::NoFileName) : std::nullopt;
    case OptionKind::Show: return std::nullopt;
    }
    return std::nullopt;
}

// Decides whether readArgument may take the following argument as a value. A flag counts as taking
// none, although an address can give it 1 or 0.
bool takesValue(const OptionRow& row) { return row.kind != OptionKind::Flag && row.kind != OptionKind::Show; }

// The match is exact, without abbreviations. An option that exists but isn't read at this place is
// treated like an unknown name. The pointer returned stays valid, because the rows live in a
// static vector.
const OptionRow* rowNamed(std::string_view name, OptionPlaces place) {
    for (const OptionRow& row : optionRows())
        if (row.name == name && (row.places & place) != 0) return &row;
    return nullptr;
}

// Applies the value to options; the fault when it is none.
std::optional<OptionFault> apply(const OptionRow& row, std::string_view text, Options& options) {
    OptionValue value;
    // On a fault the function returns before the effect runs, so options keep what they held. The
    // fault gets its own copies of the name and the text, and does not depend on the views passed
    // in.
    if (const std::optional<Fault> fault = readValue(row.kind, text, value))
        return OptionFault{*fault, std::string(row.name), std::string(text)};
    row.effect(options, value);
    return std::nullopt;
}

// One argument of the command line, and the next when it holds the value.
std::optional<OptionFault> readArgument(int argc, const char* const* argv, int& i, Options& options) {
    const std::string_view arg = argv[i];
    const std::size_t eq = arg.find('=');
    // For "--seed=7" eq is 6 and the name is substr(2, 4), "seed". Without "=" eq is npos, and
    // npos - 2 is still far larger than the argument, so substr takes the rest. The "--" test
    // comes first and ensures that at least two characters are there to skip.
    const OptionRow* row = arg.substr(0, 2) == "--" ? rowNamed(arg.substr(2, eq - 2), kCommandLine) : nullptr;
    // A flag written with a value, such as "--mute=1", is refused here as a whole, and the fault
    // names the argument as typed, dashes included.
    if (!row || (eq != std::string_view::npos && !takesValue(*row)))
        return OptionFault{Fault::UnknownOption, std::string(arg), ""};
    if (!takesValue(*row)) return apply(*row, "", options);
    // An empty value after "=" is still passed on, so "--explain=" is answered with NoFileName and
    // "--seed=" with NotANumber, not with MissingValue.
    if (eq != std::string_view::npos) return apply(*row, arg.substr(eq + 1), options);
    if (i + 1 >= argc) return OptionFault{Fault::MissingValue, std::string(row->name), ""};
    // i is the caller's loop counter, so advancing it here keeps the value from being read as an
    // option next. The argument is taken whatever it looks like: "--explain --mute" names a file
    // "--mute".
    return apply(*row, argv[++i], options);
}

// Takes both cases of the letters; -1 marks a character that is no hex digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%C3%BC" and "+" as a browser writes them into an address; a "%" without
// two hex digits stays as it is.
std::string decodeQueryPart(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds test covers both digits, so a "%" or "%C" at the end of the text reads
        // nothing past it and is copied unchanged.
        const int high = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && high >= 0 && low >= 0) {
            // Each escape gives one byte: "C3" is 12 * 16 + 3 = 195. A character of several UTF-8
            // bytes comes together from successive escapes. Decoded output isn't scanned again, so
            // "%2541" becomes "%41" and not "A".
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

const std::vector<OptionRow>& optionRows() {
    // Built at the first call and kept for the whole run, which rowNamed relies on. A row that
    // ends after its effect leaves gameValue and keepGame null, and that is how gameOptionsText
    // and withGameOptions tell that the option doesn't belong to the game.
    static const std::vector<OptionRow> rows{
        {"seed", OptionKind::Seed, kEverywhere, "N",
         "roll the dice from seed N instead of the clock: the same\nseed and the same keys give the same game",
         setSeed, seedValue, keepSeed},
        {"lang", OptionKind::Language, kEverywhere, "LANG",
         "the language of the game's texts and keys: {languages}\n(de, German, is the default)", setLanguage,
         languageValue, keepLanguage},
        {"mute", OptionKind::Flag, kEverywhere, "", "no sound at all (no tunes, clicks, tones or bell)", setMute},
        {"glyphs", OptionKind::Flag, kEverywhere, "",
         "draw Vemo's checkers as X instead of O, for screens\nwithout colour (also when NO_COLOR is set, and on\n"
         "a terminal that shows fewer than 8 colours)",
         setGlyphs},
        {"mat", OptionKind::Flag, kEverywhere, "",
         "write each saved game also as a Jellyfish match file\nVEMO.nnn.mat beside its record VEMO.nnn",
         setMatchFiles, matchFilesValue, keepMatchFiles},
        {"explain", OptionKind::File, kCommandLine, "FILE",
         "append to FILE, for every partial move of Vemo, the\ncandidates, their scores and the rules that applied,\n"
         "and for Vemo's cube decisions the rules behind them",
         setExplain},
        {"classic", OptionKind::Flag, kEverywhere, "",
         "no help line below the board (shown from 27 rows on:\n"
         "what the keys do now, Vemo's last turn, why an\n"
         "entry was refused, who won, Vemo's advice for your\n"
         "roll when you type ? at \"von :\"); the mouse stays the\n"
         "terminal's",
         setClassic, classicValue, keepClassic},
        {"no-mouse", OptionKind::Flag, kCommandLine, "",
         "leave the mouse to the terminal (for selecting text);\n"
         "otherwise a click on a point at \"von :\" or \"nach:\"\n"
         "enters it, and a click goes on where any key does",
         setNoMouse},
        {"plain", OptionKind::Flag, kCommandLine, "",
         "play in plain lines, for a screen reader or a braille\n"
         "display (also through a pipe, without a terminal): the\n"
         "game in sentences on standard output, every entry a\n"
         "line; \"s\" reads the position, \"6?\" point 6",
         setPlain},
        {"tutor", OptionKind::Flag, kEverywhere, "",
         "after each of your turns the help line says whether\nVemo would have played the same, and if not what\n"
         "it would have played (not with --classic)",
         setTutor},
        {"new", OptionKind::Flag, kEverywhere, "",
         "start a new session even when a game was interrupted\n(the interrupted one is kept aside, not continued)",
         setFresh},
        {"help", OptionKind::Show, kCommandLine, "", "display this help and exit", showHelp},
        {"version", OptionKind::Show, kCommandLine, "", "output version information and exit", showVersion},
    };
    return rows;
}

std::string gameOptionsText(const SessionOptions& options) {
    std::string text;
    for (const OptionRow& row : optionRows()) {
        if (!row.gameValue) continue;
        const std::string value = row.gameValue(options);
        // The parts follow the order of the rows, with "&" before each but the first. Without a
        // seed the text starts at the language, as in "lang=de&mat=0&classic=0".
        if (!value.empty()) text += (text.empty() ? "" : "&") + std::string(row.name) + "=" + value;
    }
    return text;
}

bool withGameOptions(std::string_view text, SessionOptions& options) {
    // Reads into fresh options, so the caller's stay untouched if the text turns out to be
    // refused.
    const Address read = readAddress(text);
    if (read.fault || !read.ignored.empty()) return false;
    for (std::string_view part = text; !part.empty();) {
        const std::size_t amp = part.find('&');
        const OptionRow* row = rowNamed(part.substr(0, part.find('=')), kAddress);
        // readAddress accepts all options of the page, so a text like "mute=1" gets this far and
        // is refused here for having no gameValue. The names are compared undecoded, and a leading
        // "?" or an empty part between two "&" is refused too.
        if (!row || !row->gameValue) return false;
        part = amp == std::string_view::npos ? std::string_view() : part.substr(amp + 1);
    }
    // Copies every game option, including those the text left out, which then take their defaults
    // from the fresh options. The caller's other choices, such as the tutor or the glyphs, are
    // kept.
    for (const OptionRow& row : optionRows())
        if (row.keepGame) row.keepGame(options, read.options.session);
    return true;
}

CommandLine readCommandLine(int argc, const char* const* argv) {
    CommandLine read;
    std::string& typed = read.options.session.runOptions;
    // Joins all arguments with single spaces before any is read, so the line is complete even when
    // reading stops early. Quoting is lost: an argument containing a space looks like two.
    for (int i = 1; i < argc; ++i) typed += (i > 1 ? " " : "") + std::string(argv[i]);
    // The first event decides: "--help --bogus" shows the help, while "--bogus --help" reports the
    // fault. Options read before a fault have already been applied.
    for (int i = 1; i < argc && !read.fault && read.options.show == Options::Show::Game; ++i)
        read.fault = readArgument(argc, argv, i, read.options);
    return read;
}

std::string commandLineMessage(const OptionFault& fault) {
    // Fits faults whose name is the row's, without dashes. UnknownOption carries the argument as
    // typed and therefore builds its own wording.
    const std::string option = "option '--" + fault.name + "'";
    switch (fault.kind) {
    case Fault::UnknownOption: return "unrecognized option '" + fault.name + "'";
    case Fault::MissingValue: return option + " requires an argument";
    case Fault::NoFileName: return option + " requires a file name";
    case Fault::FlagValue: return option + " takes no value";
    case Fault::UnknownLanguage: return "unknown language '" + fault.value + "' (" + Texts::languageList(", ") + ")";
    case Fault::NotANumber: return "invalid seed '" + fault.value + "' (a whole number 0 or more)";
    case Fault::TooLarge: return "seed '" + fault.value + "' is too large (0 to " + std::to_string(UINT64_MAX) + ")";
    }
    return option;
}

std::string usageText() {
    std::string options;
    for (const OptionRow& row : optionRows()) {
        if ((row.places & kCommandLine) == 0) continue;
        std::string name =
            "--" + std::string(row.name) + (row.valueName.empty() ? "" : " ") + std::string(row.valueName);
        // Pads the name to 16 characters but keeps at least two spaces after it. "--seed N" has 8
        // and gets 8 more; a name longer than 14 would push its help text to the right instead of
        // touching it.
        name.resize(std::max<std::size_t>(name.size() + 2, 16), ' ');
        const std::string help = replacedAll(std::string(row.help), "{languages}", Texts::languageList(", "));
        options += "      " + name + replacedAll(help, "\n", "\n                        ") + "\n";
    }
    return "Usage: vemo [OPTION]...\n"
           "Play backgammon against the computer \"Vemo\" on a 40x25 colour text screen\n"
           "(German texts, or English with --lang en). The terminal must be at least\n"
           "40 columns by 25 rows, 27 rows for the help line.\n"
           "\n" +
           options +
           "\n"
           "Keys: from/to points 1..24, \"bar\" to enter, \"ab\" to bear off, \"0\" to pass,\n"
           "\"v\" to double, \"end\" to abandon a game, \"?\" at \"von :\" for Vemo's advice\n"
           "(on the help line). Saved games go to VEMO.001, ...\n"
           "in the current directory. In English: \"y\" for yes, \"d\" to double, \"off\" to\n"
           "bear off (the German keys work too); the saved games stay German.\n"
           "\n"
           "Without seeing the screen: --plain writes the game as sentences, one a line,\n"
           "for a screen reader or a braille display, and reads every entry as a line\n"
           "(an empty line for \"any key\"); \"s\" (English \"p\") reads the position,\n"
           "\"6?\" point 6, \"bar?\" and \"ab?\" the bar and the checkers borne off.\n"
           "\n"
           "Exit status: 0 at the end of the game, 1 when the terminal cannot be used,\n"
           "the --explain file cannot be opened, or a record, match file, explanation\n"
           "or the journal of the game in progress could not be written, 2 for a wrong\n"
           "option, 70 for an internal error; ended by a signal, 128 plus its number.\n"
           "The game in progress is kept in $XDG_STATE_HOME/vemo/ (by default\n"
           "~/.local/state/vemo/) and offered again when the program was cut off.\n"
           "The manual page vemo(6) tells the whole game.\n";
}

Address readAddress(std::string_view query) {
    Address read;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        // Moves on before the part is looked at, so that the continue statements below can't
        // repeat the same part forever.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (part.empty()) continue;
        const std::size_t eq = part.find('=');
        // The query is split at "&" and "=" first and decoded afterwards, so an escaped "%26" or
        // "%3D" stays inside its name or value.
        const std::string name = decodeQueryPart(part.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? "" : decodeQueryPart(part.substr(eq + 1));
        const OptionRow* row = rowNamed(name, kAddress);
        if (!row) {
            read.ignored.push_back(name);
            continue;
        }
        // Applied at once, so of a repeated parameter the last valid one counts: "?seed=1&seed=2"
        // gives 2. A refused value leaves the earlier one in place.
        std::optional<OptionFault> fault = apply(*row, value, read.options);
        if (fault && !read.fault) read.fault = std::move(fault);
    }
    return read;
}

std::string addressMessage(const OptionFault& fault, const Texts& texts) {
    // Hands the same four fillings to whichever text is chosen, so a translation can use the name,
    // the value, the limit or the languages.
    const auto told = [&](Text problem) {
        return texts.filled(problem, {{"name", fault.name},
                                      {"value", fault.value},
                                      {"max", std::to_string(UINT64_MAX)},
                                      {"languages", Texts::languageList(", ")}});
    };
    std::string problem;
    switch (fault.kind) {
    case Fault::NotANumber: problem = told(Text::AddressSeedNotANumber); break;
    case Fault::TooLarge: problem = told(Text::AddressSeedTooLarge); break;
    case Fault::UnknownLanguage: problem = told(Text::AddressUnknownLanguage); break;
    case Fault::FlagValue: problem = told(Text::AddressFlagValue); break;
    // Not in an address: its unknown parameters are ignored, and no
    // option of the page takes a file.
    case Fault::UnknownOption:
    case Fault::MissingValue:
    case Fault::NoFileName: problem = commandLineMessage(fault); break;
    }
    // The problem is worded first and then set into the sentence around it, both through texts.
    return texts.filled(Text::AddressRefused, {{"problem", problem}});
}

}  // namespace vemo
