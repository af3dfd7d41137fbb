// SPDX-License-Identifier: GPL-3.0-or-later
// The option rows as the command line and the page's address read them: what
// each option does, every refusal word for word, the parameters of a link
// that are no options, a setting's values; and --help and the manual listing
// the command line's rows in their order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "session/options.h"

namespace vemo {
namespace {

// Runs the option readers on small inputs and compares whole results. Command lines go through
// this helper, which puts a program name in front as main would get it, and addresses go straight
// to the address reader; both yield options, which are folded into one line of text, or a fault,
// which is turned into its message. The later tests take the option table as the measure and
// search the usage text and the manual for the same rows. The last one sends a game's options
// through the journal's text and back.
CommandLine read(std::vector<const char*> args) {
    args.insert(args.begin(), "vemo");
    return readCommandLine(static_cast<int>(args.size()), args.data());
}

// What the options set, in one line, to compare whole.
std::string summary(const Options& o) {
    // Indexed by the numeric value of show, so the order of the names has to follow the order of
    // that enumeration.
    const char* shows[] = {"game", "help", "version"};
    std::ostringstream out;
    // A seed that was not given appears as "clock". Settings that are off print nothing, and the
    // help line is on by default, so --classic is visible in the result only by the missing "
    // help".
    out << shows[static_cast<int>(o.show)] << " seed=" << (o.session.seed ? std::to_string(*o.session.seed) : "clock")
        << " lang=" << o.session.texts->code() << (o.session.glyphs == CheckerGlyphs::ComputerX ? " X" : " O")
        << (o.session.matchFiles ? " mat" : "") << (o.session.helpLine ? " help" : "") << (o.mute ? " mute" : "")
        << (o.explainPath ? " explain=" + *o.explainPath : "");
    return out.str();
}

TEST(CommandLine, EachOptionDoesItsPart) {
    // The arguments are a vector of their own for each case, so that their number may differ and
    // an empty list is possible.
    struct Case {
        std::vector<const char*> args;
        const char* options;
    };
    // A later option overrules an earlier one, as with the two languages. A value is taken as it
    // stands, even "--mute" after "--explain=". The large seed is 2^64 - 1, the highest that fits.
    const Case cases[] = {
        {{}, "game seed=clock lang=de O help"},
        {{"--seed", "7"}, "game seed=7 lang=de O help"},
        {{"--seed=18446744073709551615"}, "game seed=18446744073709551615 lang=de O help"},
        {{"--lang", "en"}, "game seed=clock lang=en O help"},
        {{"--lang=de", "--lang=en"}, "game seed=clock lang=en O help"},
        {{"--mute", "--glyphs", "--mat", "--classic"}, "game seed=clock lang=de X mat mute"},
        {{"--explain", "why.txt"}, "game seed=clock lang=de O help explain=why.txt"},
        {{"--explain=--mute"}, "game seed=clock lang=de O help explain=--mute"},
        // --help and --version end the reading: nothing after them is looked at.
        {{"--mute", "--help", "--bogus"}, "help seed=clock lang=de O help mute"},
        {{"--version", "--seed", "x"}, "version seed=clock lang=de O help"},
    };
    for (const Case& c : cases) {
        const CommandLine line = read(c.args);
        // Checked apart from the summary, which does not show a fault.
        EXPECT_FALSE(line.fault) << c.options;
        EXPECT_EQ(summary(line.options), c.options);
    }
    // The arguments are kept as one text, joined by single spaces without quotes: the file name "a
    // b" cannot be told from two words there.
    EXPECT_EQ(read({"--mute", "--seed", "2", "--explain", "a b"}).options.session.runOptions,
              "--mute --seed 2 --explain a b");
}

TEST(CommandLine, ARefusalNamesWhatIsWrong) {
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    // Names must match in full, so "--see" is no short form of "--seed", and an option without a
    // value refuses "=1". A missing value and an empty one have different messages. In "--seed
    // --mute" the second word is taken as the value, which makes it a bad seed and not a missing
    // argument. 18446744073709551616 is one more than the largest seed.
    const Case cases[] = {
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"play"}, "unrecognized option 'play'"},
        {{"-h"}, "unrecognized option '-h'"},
        {{"--mute=1"}, "unrecognized option '--mute=1'"},
        {{"--help=x"}, "unrecognized option '--help=x'"},
        {{"--see", "7"}, "unrecognized option '--see'"},
        {{"--explain"}, "option '--explain' requires an argument"},
        {{"--mute", "--seed"}, "option '--seed' requires an argument"},
        {{"--explain="}, "option '--explain' requires a file name"},
        {{"--explain", ""}, "option '--explain' requires a file name"},
        {{"--seed", "x"}, "invalid seed 'x' (a whole number 0 or more)"},
        {{"--seed=-3"}, "invalid seed '-3' (a whole number 0 or more)"},
        {{"--seed="}, "invalid seed '' (a whole number 0 or more)"},
        {{"--seed", "--mute"}, "invalid seed '--mute' (a whole number 0 or more)"},
        {{"--seed", "18446744073709551616"}, "seed '18446744073709551616' is too large (0 to 18446744073709551615)"},
        {{"--lang", "fr"}, "unknown language 'fr' (de, en)"},
        {{"--lang=EN"}, "unknown language 'EN' (de, en)"},
        // The first fault wins, also before --help.
        {{"--bogus", "--help"}, "unrecognized option '--bogus'"},
        {{"--seed", "x", "--lang", "fr"}, "invalid seed 'x' (a whole number 0 or more)"},
    };
    for (const Case& c : cases) {
        const CommandLine line = read(c.args);
        // Ends the test when there is no fault, because the next line reads it.
        ASSERT_TRUE(line.fault) << c.message;
        EXPECT_EQ(commandLineMessage(*line.fault), c.message);
    }
}

TEST(Address, ReadsTheOptionsOfThePageAndIgnoresTheRest) {
    struct Case {
        const char* query;
        const char* options;
        // The names the reader did not know, without their values, in the order of the address and
        // with their escapes decoded.
        std::vector<std::string> ignored;
    };
    // Escapes count in names and values alike: %73 is "s" and %32 is "2", so "%73eed=1%32" reads
    // as seed=12. A broken escape such as "%zz" stays as written. Empty pieces between two "&"
    // vanish, but "=7" has an empty name and is listed as ignored. Names are case sensitive, and
    // of two equal ones the last counts.
    const Case cases[] = {
        {"", "game seed=clock lang=de O help", {}},
        {"?utm_source=x&fbclid=y&seed=7", "game seed=7 lang=de O help", {"utm_source", "fbclid"}},
        {"seed=7&&lang=en&", "game seed=7 lang=en O help", {}},
        {"?%73eed=1%32&lang=e%6E", "game seed=12 lang=en O help", {}},
        {"?utm_campaign=a+b%20c&mat", "game seed=clock lang=de O mat help", {"utm_campaign"}},
        {"?x%-1=1&y%4=2&z%zz&%", "game seed=clock lang=de O help", {"x%-1", "y%4", "z%zz", "%"}},
        {"?%C3%BC=1&seed=%37", "game seed=7 lang=de O help", {"\xC3\xBC"}},
        // The command line's own options are none of the page's.
        {"?explain=why.txt&help&version", "game seed=clock lang=de O help", {"explain", "help", "version"}},
        {"?=7&Seed=3", "game seed=clock lang=de O help", {"", "Seed"}},
        {"?mute&glyphs&mat&classic", "game seed=clock lang=de X mat mute", {}},
        {"?mute=1&glyphs=true&classic=1", "game seed=clock lang=de X mute", {}},
        {"?mute=0&glyphs=false&classic=0&mat=0", "game seed=clock lang=de O help", {}},
        {"?mute&mute=false", "game seed=clock lang=de O help", {}},
    };
    for (const Case& c : cases) {
        const Address address = readAddress(c.query);
        // A parameter the page does not know is no fault, so a link with foreign additions still
        // starts the game.
        EXPECT_FALSE(address.fault) << c.query;
        EXPECT_EQ(summary(address.options), c.options) << c.query;
        EXPECT_EQ(address.ignored, c.ignored) << c.query;
    }
}

TEST(Address, ABadValueIsToldInTheLanguageTheAddressChose) {
    struct Case {
        const char* query;
        const char* message;
    };
    // The language is looked for in the whole address, also behind the faulty part:
    // "?seed=abc&lang=en" is answered in English. If the language itself is unknown, the message
    // comes in German, the default. A bare "seed" is treated like "seed=" with an empty value.
    const Case cases[] = {
        {"?seed=abc",
         "Mit dieser Adresse startet das Spiel nicht: seed=abc: der Startwert ist eine ganze Zahl ab 0, "
         "zum Beispiel ?seed=7"},
        {"?seed=abc&lang=en",
         "This address cannot be used: seed=abc: the seed is a whole number 0 or more, "
         "for example ?seed=7"},
        {"?lang=en&seed",
         "This address cannot be used: seed=: the seed is a whole number 0 or more, for example ?seed=7"},
        {"?seed=18446744073709551616&lang=en",
         "This address cannot be used: seed=18446744073709551616: the seed is too "
         "large (0 to 18446744073709551615)"},
        {"?seed=18446744073709551616",
         "Mit dieser Adresse startet das Spiel nicht: seed=18446744073709551616: der "
         "Startwert ist zu groß (0 bis 18446744073709551615)"},
        {"?mute=2&lang=en", "This address cannot be used: mute=2: ?mute or ?mute=1 turns it on, ?mute=0 off"},
        {"?classic=ja",
         "Mit dieser Adresse startet das Spiel nicht: classic=ja: ?classic oder ?classic=1 schaltet "
         "ein, ?classic=0 aus"},
        {"?lang=fr&seed=x",
         "Mit dieser Adresse startet das Spiel nicht: lang=fr: diese Sprache gibt es nicht "
         "(bekannt: de, en), zum Beispiel ?lang=en"},
        // The first fault is told.
        {"?lang=en&mute=x&seed=y", "This address cannot be used: mute=x: ?mute or ?mute=1 turns it on, ?mute=0 off"},
    };
    for (const Case& c : cases) {
        const Address address = readAddress(c.query);
        ASSERT_TRUE(address.fault) << c.query;
        // The options are used here although the reading failed: their texts carry the language
        // chosen for the message.
        EXPECT_EQ(addressMessage(*address.fault, *address.options.session.texts), c.message);
    }
}

// "--seed N" for each row the command line reads, in the rows' order.
std::vector<std::string> commandLineRows() {
    std::vector<std::string> rows;
    // The places of a row are bits, so a row may belong to the command line and the address at
    // once; rows for the address alone are passed over.
    for (const OptionRow& row : optionRows())
        if ((row.places & kCommandLine) != 0)
            rows.push_back("--" + std::string(row.name) +
                           (row.valueName.empty() ? "" : " " + std::string(row.valueName)));
    return rows;
}

// Each match of the pattern's groups 1 and (when it matched) 2, as "--1 2";
// the manual's "\-" in a name ("no\-mouse") read as "-".
std::vector<std::string> optionsIn(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    // A default-made iterator marks the end. The matches point into the text and the pattern, so
    // each is copied into a string of its own before the function returns.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back("--" + std::regex_replace((*it)[1].str(), std::regex(R"(\\-)"), "-") +
                        ((*it)[2].matched ? " " + (*it)[2].str() : ""));
    return found;
}

// Gives the manual from one heading up to the next one named. The caller has to name the heading
// that really follows, or the text would take in further sections.
std::string manualSection(const std::string& heading, const std::string& next) {
    const char* source = std::getenv("VEMO_SOURCE_DIR");
    // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    // The test goes on with the current directory as the source.
    EXPECT_NE(source, nullptr) << "VEMO_SOURCE_DIR";
    std::ifstream in(std::string(source ? source : ".") + "/doc/vemo.6");
    // Reads the whole file; the empty braces are the end iterator. A file that cannot be opened
    // gives an empty text, and then the checks for the headings fail.
    const std::string manual((std::istreambuf_iterator<char>(in)), {});
    // The line breaks on both sides make sure that a whole heading line is found and not the same
    // word in running text or in a longer heading.
    const std::size_t from = manual.find("\n.SH " + heading + "\n"), to = manual.find("\n.SH " + next + "\n");
    EXPECT_NE(from, std::string::npos) << heading;
    EXPECT_NE(to, std::string::npos) << next;
    // substr throws when it starts at npos, so a missing heading gives an empty section and the
    // failures noted above remain readable.
    return from == std::string::npos || to == std::string::npos ? "" : manual.substr(from, to - from);
}

TEST(OptionRows, HelpAndTheManualListTheCommandLinesRowsInTheirOrder) {
    const std::vector<std::string> rows = commandLineRows();
    // Guards against an empty or shortened table, with which the comparisons below could agree and
    // prove little.
    ASSERT_GE(rows.size(), 9u);
    // An option's line is known by its six leading spaces, and two spaces must follow the name or
    // value. A line starting with "--seed N" and two spaces gives "--seed N"; names mentioned
    // inside the explanations do not match.
    EXPECT_EQ(optionsIn(usageText(), std::regex(R"(\n {6}--([a-z-]+)(?: ([A-Z]+))?  )")), rows);
    // .TP, then ".B \-\-mute" or ".BI \-\-seed " N\fR, \fP" \-\-seed= N".
    EXPECT_EQ(optionsIn(manualSection("OPTIONS", "FILES"),
                        std::regex(R"(\n\.TP\n\.BI? \\-\\-((?:[a-z]|\\-)+)(?: " ([A-Z]+))?)")),
              rows);
    // ".RB [ \-\-seed" with ".IR N ]" on the next line, "\-\-help " | " \-\-version".
    std::vector<std::string> synopsis = optionsIn(manualSection("SYNOPSIS", "DESCRIPTION"),
                                                  std::regex(R"(\\-\\-((?:[a-z]|\\-)+)(?:\n\.IR ([A-Z]+))?)"));
    // Equal as whole lists, so an option missing from the synopsis, named twice or out of order
    // fails.
    EXPECT_EQ(synopsis, rows);
}

// Every status of the manual's EXIT STATUS (".TP", ".B 70") is in --help's
// "Exit status:" paragraph, as a number of its own.
TEST(OptionRows, HelpListsEveryExitStatusOfTheManual) {
    const std::string statuses = manualSection("EXIT STATUS", "SEE ALSO");
    const std::string usage = usageText();
    const std::size_t from = usage.find("Exit status:");
    ASSERT_NE(from, std::string::npos);
    // The paragraph ends at the first blank line. If none follows, the length is larger than what
    // is left and substr takes everything to the end.
    const std::string paragraph = usage.substr(from, usage.find("\n\n", from) - from);
    // Takes only list entries whose tag is a bare number on a line of its own, so numbers in the
    // describing text are left out.
    const std::regex status(R"(\n\.TP\n\.B ([0-9]+)\n)");
    std::vector<std::string> listed;
    for (auto it = std::sregex_iterator(statuses.begin(), statuses.end(), status); it != std::sregex_iterator(); ++it)
        listed.push_back((*it)[1].str());
    // Fixes the list itself, because with an empty one the loop below would check nothing and
    // pass. A new status in the manual has to be added here too.
    EXPECT_EQ(listed, (std::vector<std::string>{"0", "1", "2", "70"}));
    // The number must follow a space, a colon or the start and be followed by a space. Without
    // that the status 0 would be found inside "70 ".
    for (const std::string& number : listed)
        EXPECT_TRUE(std::regex_search(paragraph, std::regex("(^|[ :])" + number + " ")))
            << number << " is not in --help's paragraph:\n"
            << paragraph;
    // and the signals' statuses, which the manual tells after the list
    EXPECT_NE(statuses.find("128 plus its number"), std::string::npos);
    EXPECT_NE(paragraph.find("128 plus its number"), std::string::npos) << paragraph;
}

TEST(OptionRows, EveryRowIsReadWhereItSaysAndHasItsHelp) {
    for (const OptionRow& row : optionRows()) {
        SCOPED_TRACE(std::string(row.name));
        // A row with no place would be read nowhere and could not be noticed from outside.
        EXPECT_NE(row.places, 0u);
        EXPECT_FALSE(row.help.empty());
        // Holds in both directions: flags and the rows that only show something have no value
        // name, and every other kind must have one for the help to print.
        EXPECT_EQ(row.valueName.empty(), row.kind == OptionKind::Flag || row.kind == OptionKind::Show);
        // A setting of the page is a flag there and on the command line alike.
        const std::string flag = "--" + std::string(row.name);
        if (row.kind == OptionKind::Flag) {
            // A flag not meant for the command line must be refused there, not quietly accepted.
            // The name is held in a string of its own because only a pointer to its characters is
            // passed on.
            EXPECT_EQ(bool(read({flag.c_str()}).fault), (row.places & kCommandLine) == 0);
            // The bare name is a complete query, as in "?mute". An empty list of ignored names
            // means that the address knows it.
            EXPECT_EQ(readAddress(row.name).ignored.empty(), (row.places & kAddress) != 0);
        }
    }
}

// The options that change a game are the rows marked so: the journal keeps
// them as the address writes them, and takes them back through the rows.
TEST(GameOptions, TheJournalKeepsThemAsTheAddressHasThem) {
    const Address read = readAddress("?seed=7&lang=en&mat&classic&mute&glyphs&tutor");
    ASSERT_FALSE(read.fault);
    // Only four of the seven parameters return: mute, glyphs and tutor do not change a game. A
    // flag given without a value is written out as "=1".
    EXPECT_EQ(gameOptionsText(read.options.session), "seed=7&lang=en&mat=1&classic=1");
    // Settings that are off are written as "=0" and not left out, so that reading the text back
    // can also switch them off. Only the seed may be absent.
    EXPECT_EQ(gameOptionsText(SessionOptions{}), "lang=de&mat=0&classic=0") << "a seed drawn from the clock: none";

    SessionOptions other;
    // Values that differ from the text to be read: the seed has to be replaced, while tutor and
    // glyphs have to survive.
    other.seed = 99;
    other.tutor = true;
    other.glyphs = CheckerGlyphs::ComputerX;
    ASSERT_TRUE(withGameOptions("seed=7&lang=en&mat=1&classic=1", other));
    EXPECT_EQ(other.seed, 7u);
    EXPECT_EQ(other.texts->code(), "en");
    EXPECT_TRUE(other.matchFiles);
    // "classic=1" arrives as the help line switched off; there is no field of its own for it in
    // these checks.
    EXPECT_FALSE(other.helpLine);
    EXPECT_TRUE(other.tutor) << "an option that changes no game stays as given";
    EXPECT_EQ(other.glyphs, CheckerGlyphs::ComputerX);
    // Read into the options just filled, so that this text has to undo the first: the seed 7
    // disappears and the help line returns.
    ASSERT_TRUE(withGameOptions("lang=de&mat=0&classic=0", other));
    EXPECT_EQ(other.seed, std::nullopt) << "left out: drawn from the clock";
    EXPECT_TRUE(other.helpLine);
    // Stricter than an address: a foreign name such as fbclid, which a link may carry, is refused
    // here, and so is a real option that changes no game, such as mute.
    for (const char* bad : {"lang=xx", "seed=x&lang=de", "lang=de&mute=1", "lang=de&fbclid=1", "lang=de&explain=f"}) {
        // Each bad text gets a fresh copy, so nothing a refused text may have set reaches the next
        // round.
        SessionOptions kept = other;
        EXPECT_FALSE(withGameOptions(bad, kept)) << bad;
    }
}

}  // namespace
}  // namespace vemo
