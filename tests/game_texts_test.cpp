// SPDX-License-Identifier: GPL-3.0-or-later
// The message catalogues: the .po reader, every catalogue complete and every
// translation fitting its field, and the lookup of texts and key words.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "game/texts.h"
#include "platform/cell_screen.h"

namespace vemo {
namespace {

// --- the .po reader ------------------------------------------------------------

TEST(PoReader, ReadsEntriesWithContinuationsEscapesAndComments) {
    // The adjacent literals form one text that mixes LF and CRLF line ends. An empty msgid is the
    // header only if no continuation follows; the second one here starts a long message split over
    // several lines.
    const PoCatalogue c = parsePo(
        "# a comment\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Language: en\\n\"\n"
        "\n"
        "#. row 1\n"
        "msgid \"Vemo\"\n"
        "msgstr \"Vemo\"\n"
        "\r\n"
        "msgid \"\"\n"
        "\"Das Terminal \"\n"
        "\"ist zu klein\"\n"
        "msgstr \"The \\\"terminal\\\" \\\\ \"\n"
        "  \"is too small\"\r\n"
        "msgid \"Würfelt:\"\n"
        "msgstr \"\"\n");
    ASSERT_EQ(c.error, "");
    ASSERT_EQ(c.entries.size(), 3u);  // the header is skipped
    EXPECT_EQ(c.entries[0].msgid, "Vemo");
    // An entry's line is that of its msgid, counted from 1 with comments, header and blank lines
    // included.
    EXPECT_EQ(c.entries[0].line, 7);
    EXPECT_EQ(c.entries[1].msgid, "Das Terminal ist zu klein");
    // Continuations are joined with nothing between them, so the space before "is" comes from the
    // first string. The escaped quotes and the doubled backslash become single characters.
    EXPECT_EQ(c.entries[1].msgstr, "The \"terminal\" \\ is too small");
    EXPECT_EQ(c.entries[2].msgid, "Würfelt:");
    // An empty translation is no error for the reader. The lookup falls back to German for it, and
    // the completeness test below reports it.
    EXPECT_EQ(c.entries[2].msgstr, "");
}

TEST(PoReader, RefusesWhatItDoesNotKnowWithTheLine) {
    struct Case {
        const char* text;
        int line;
        const char* error;
    };
    const Case cases[] = {
        {"msgctxt \"x\"\nmsgid \"a\"\nmsgstr \"b\"\n", 1, "unknown keyword 'msgctxt'"},
        {"msgid \"a\"\nmsgid_plural \"as\"\n", 2, "unknown keyword 'msgid_plural'"},
        {"msgid \"a\"\nmsgstr[0] \"b\"\n", 2, "unknown keyword 'msgstr[0]'"},
        {"msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"a\"\nmsgstr \"c\"\n", 4, "a second entry for \"a\""},
        {"msgstr \"b\"\n", 1, "msgstr without its msgid"},
        {"msgid \"a\"\nmsgstr \"b\"\nmsgstr \"c\"\n", 3, "msgstr without its msgid"},
        {"msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"c\"\n", 1, "msgid without msgstr"},
        {"msgid \"a\"\n", 1, "msgid without msgstr"},
        {"\"loose\"\n", 1, "a string without msgid or msgstr"},
        {"msgid \"a\\x\"\nmsgstr \"b\"\n", 1, "a malformed string"},
        {"msgid \"a\" \"b\"\nmsgstr \"b\"\n", 1, "a malformed string"},
        {"msgid \"a\nmsgstr \"b\"\n", 1, "a malformed string"},
        {"msgid a\nmsgstr \"b\"\n", 1, "a malformed string"},
    };
    for (const Case& c : cases) {
        const PoCatalogue parsed = parsePo(c.text);
        EXPECT_EQ(parsed.error, c.error) << c.text;
        EXPECT_EQ(parsed.errorLine, c.line) << c.text;
        // One error discards the whole catalogue, even the good entries read before it, as in the
        // case with the second "a".
        EXPECT_TRUE(parsed.entries.empty()) << c.text;
    }
}

// --- every catalogue of the build ----------------------------------------------------

std::set<std::string> placeholders(const std::string& text) {
    // A set ignores order and repetition, so a translation may move its placeholders about but not
    // drop, add or rename one.
    std::set<std::string> names;
    const std::regex placeholder(R"(\{[A-Za-z0-9]+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        names.insert(it->str());
    return names;
}

// The text with its values filled in: a record's name for {file}, five
// characters for any other value.
std::string widest(std::string text) {
    const std::regex placeholder(R"(\{[A-Za-z0-9]+\})");
    std::smatch m;
    // Each round replaces the first placeholder left. The loop ends because the values put in
    // contain no braces. "Fehler: {file} nicht gespeichert" becomes 34 characters wide.
    while (std::regex_search(text, m, placeholder))
        text.replace(static_cast<std::size_t>(m.position(0)), static_cast<std::size_t>(m.length(0)),
                     m.str(0) == "{file}" ? "VEMO.000" : "99999");
    return text;
}

TEST(Catalogues, TheBuildHasEnglishAndNoGermanFile) {
    EXPECT_EQ(Texts::languages().front(), "de");
    EXPECT_NE(Texts::forLanguage("en"), nullptr);
    // The addresses are compared: asking for "de" has to give the one built-in object, not an
    // equal copy.
    EXPECT_EQ(Texts::forLanguage("de"), &Texts::german());
    // An unknown or empty code gives a null pointer, not German, so a caller has to check before
    // using the result.
    EXPECT_EQ(Texts::forLanguage("xx"), nullptr);
    EXPECT_EQ(Texts::forLanguage(""), nullptr);
    for (const EmbeddedCatalogue& c : embeddedCatalogues()) EXPECT_NE(c.language, "de");
}

TEST(Catalogues, EveryCatalogueHasEveryMessageAndNoOther) {
    std::set<std::string_view> german;
    // The German text serves as the msgid, so two table rows with the same text could not be
    // translated differently. insert reports a duplicate through its second member.
    for (const TextInfo& info : textTable())
        EXPECT_TRUE(german.insert(info.german).second) << "twice: " << info.german;
    // Without a catalogue the loop below would pass having checked nothing.
    ASSERT_FALSE(embeddedCatalogues().empty());
    for (const EmbeddedCatalogue& c : embeddedCatalogues()) {
        SCOPED_TRACE("lang/" + std::string(c.language) + ".po");
        const PoCatalogue parsed = parsePo(c.text);
        // After a reader error the entries are empty, and going on would report every message as
        // missing. ASSERT ends the whole test, later catalogues included.
        ASSERT_EQ(parsed.error, "") << "line " << parsed.errorLine;
        std::map<std::string, std::string> entries;
        for (const PoEntry& e : parsed.entries) {
            // An entry whose msgid matches no German text exactly would never be looked up, for
            // instance after the German wording has changed.
            EXPECT_TRUE(german.count(e.msgid))
                << "line " << e.line << ": no such text in the game: \"" << e.msgid << "\"";
            entries[e.msgid] = e.msgstr;
        }
        for (const TextInfo& info : textTable()) {
            auto found = entries.find(std::string(info.german));
            if (found == entries.end())
                ADD_FAILURE() << "missing: \"" << info.german << "\"";
            else
                EXPECT_NE(found->second, "") << "untranslated: \"" << info.german << "\"";
        }
    }
}

TEST(Catalogues, EveryTranslationFitsItsField) {
    // The languages include "de", so the German texts are measured against their fields as well.
    for (const std::string& code : Texts::languages()) {
        SCOPED_TRACE(code);
        const Texts& texts = *Texts::forLanguage(code);
        for (const TextInfo& info : textTable()) {
            SCOPED_TRACE(std::string(info.german));
            const std::string& text = texts[info.id];
            const std::size_t width = charCount(widest(text));
            switch (info.fit) {
            // The lookup has already filled a short translation up with spaces, so the width has
            // to match exactly and a text that is too long shows up here.
            case Fit::Cells: EXPECT_EQ(width, static_cast<std::size_t>(info.field)) << "\"" << text << "\""; break;
            case Fit::Notice:
                // A notice with field 0 has no width limit, but its placeholders are still
                // compared.
                if (info.field > 0) {
                    EXPECT_LE(width, static_cast<std::size_t>(info.field)) << "\"" << text << "\"";
                }
                EXPECT_EQ(placeholders(text), placeholders(std::string(info.german)));
                break;
            case Fit::Key:
                EXPECT_GE(width, 1u);
                EXPECT_LE(width, static_cast<std::size_t>(info.field)) << "\"" << text << "\"";
                EXPECT_EQ(text.find(' '), std::string::npos) << "\"" << text << "\"";
                // Point numbers are typed at the same prompts as key words, so a key beginning
                // with a digit could be taken for a point.
                EXPECT_FALSE(text[0] >= '0' && text[0] <= '9') << "\"" << text << "\"";
                break;
            }
            // The text is decoded first so that whole characters are tested, not the bytes of a
            // multi-byte one.
            for (char32_t ch : decodeUtf8(text)) EXPECT_TRUE(ch >= 0x20 && ch != 0x7F) << "a control character";
        }
    }
}

// The keys one prompt accepts must tell its answers apart, the German ones
// included (they are accepted in every language).
TEST(Catalogues, KeysOfOnePromptStayApart) {
    for (const std::string& code : Texts::languages()) {
        SCOPED_TRACE(code);
        const Texts& texts = *Texts::forLanguage(code);
        for (auto [a, b] : {std::pair{Text::KeyYes, Text::KeyNo}, std::pair{Text::KeyBar, Text::KeyEnd}}) {
            // Both the translated and the German word are tried. A language whose yes were "n"
            // would fail, because "n" also means no everywhere.
            for (const std::string& typed : {texts[a], std::string(textInfo(a).german)})
                EXPECT_FALSE(texts.names(typed, b)) << typed;
            for (const std::string& typed : {texts[b], std::string(textInfo(b).german)})
                EXPECT_FALSE(texts.names(typed, a)) << typed;
        }
    }
}

// --- lookup --------------------------------------------------------------------------

TEST(Texts, GermanIsTheGameItself) {
    const Texts& de = Texts::german();
    for (const TextInfo& info : textTable()) EXPECT_EQ(de[info.id], info.german);
    EXPECT_EQ(de.filled(Text::RecordNotSaved, {{"file", "VEMO.007"}}), "Fehler: VEMO.007 nicht gespeichert");
}

TEST(Texts, AShortTranslationTakesTheGermanCellsAndAMissingOneStaysGerman) {
    // This catalogue is incomplete on purpose: "Würfelt:" is left empty and "Vemo" is absent, and
    // both have to come out in German.
    const PoCatalogue c = parsePo(
        "msgid \"Falsche Eingabe !\"\nmsgstr \"Faux !\"\n"
        "msgid \"Würfelt:\"\nmsgstr \"\"\n"
        "msgid \"j\"\nmsgstr \"o\"\n"
        "msgid \"Fehler: {file} nicht gespeichert\"\nmsgstr \"{file} : erreur\"\n");
    ASSERT_EQ(c.error, "");
    const Texts fr("fr", c);
    // "Faux !" has 6 characters and gets 11 spaces to cover the 17 cells of "Falsche Eingabe !".
    // Otherwise remains of earlier text could stay on the screen.
    EXPECT_EQ(fr[Text::WrongEntry], "Faux !           ");
    EXPECT_EQ(fr[Text::DieLabel], "Würfelt:");
    EXPECT_EQ(fr[Text::ComputerName], "Vemo");
    EXPECT_EQ(fr[Text::KeyYes], "o");  // a key is never filled up
    // A notice is not filled up either: this one stays at 17 characters where the German has 34.
    EXPECT_EQ(fr.filled(Text::RecordNotSaved, {{"file", "VEMO.001"}}), "VEMO.001 : erreur");
}

TEST(Texts, KeyWordsOfTheLanguageAndGermanAlike) {
    const Texts& de = Texts::german();
    const Texts& en = *Texts::forLanguage("en");
    struct Case {
        const Texts& texts;
        const char* typed;
        std::size_t keep;
        std::initializer_list<Text> keys;
        const char* entry;
    };
    // An initializer_list does not own its elements, and copying it into a case copies no array.
    // These two have to stay named locals that outlive the loop.
    const std::initializer_list<Text> from{Text::KeyBar, Text::KeyEnd}, to{Text::KeyBearOff};
    const Case cases[] = {
        // German exactly as the fields are cut: 3 characters from, 2 to.
        {de, "bar", 3, from, "bar"},
        {de, "ba", 3, from, "ba"},
        {de, "end", 3, from, "end"},
        {de, "13", 3, from, "13"},
        {de, "ab", 2, to, "ab"},
        {de, "abc", 2, to, "ab"},
        {de, "off", 2, to, "of"},
        {de, "241", 2, to, "24"},
        {de, "", 2, to, ""},
        // English: "off" bears off, and the German words still work.
        {en, "off", 2, to, "ab"},
        {en, "ab", 2, to, "ab"},
        {en, "of", 2, to, "of"},
        {en, "o", 2, to, "o"},
        {en, "bar", 3, from, "bar"},
        {en, "end", 3, from, "end"},
        {en, "241", 2, to, "24"},
    };
    // germanEntry compares the whole typed text with the key words before cutting it to the
    // characters kept. In English "off" thus becomes "ab", while in German it matches nothing and
    // is cut to "of". A beginning such as "of" does not count as the key.
    for (const Case& c : cases)
        EXPECT_EQ(c.texts.germanEntry(c.typed, c.keep, c.keys), c.entry) << c.texts.code() << " '" << c.typed << "'";

    EXPECT_TRUE(en.names("y", Text::KeyYes));
    EXPECT_TRUE(en.names("j", Text::KeyYes));
    EXPECT_FALSE(en.names("n", Text::KeyYes));
    // Key words are case-sensitive.
    EXPECT_FALSE(en.names("Y", Text::KeyYes));
    EXPECT_TRUE(en.names("d", Text::KeyDouble));
    EXPECT_TRUE(en.names("v", Text::KeyDouble));
    // The fallback goes one way: German words work in English, but English ones do not work in
    // German.
    EXPECT_FALSE(de.names("y", Text::KeyYes));
    EXPECT_FALSE(de.names("d", Text::KeyDouble));
}

}  // namespace
}  // namespace vemo
