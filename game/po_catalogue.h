// SPDX-License-Identifier: GPL-3.0-or-later
// The message catalogues of the game's languages, in the .po format of GNU
// gettext, so that a translator edits them without reading C++: every entry is
// the German text exactly as the game shows it (msgid) and its translation
// (msgstr). The files lang/<language>.po are compiled into the program at build
// time; German itself needs no file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vemo {

struct PoEntry {
    std::string msgid, msgstr;
    int line = 0;  // where the msgid stands
};

struct PoCatalogue {
    std::vector<PoEntry> entries;  // in file order, without the header entry
    std::string error;             // empty when the text was read whole
    int errorLine = 0;
};

// Reads the subset of the format the catalogues use: "#" comment lines,
// msgid and msgstr each with one or more quoted strings (the following lines
// that hold only a quoted string continue it), and the escapes \" \\ \n \t.
// The header entry (msgid "") is skipped. Anything else (msgctxt, plural
// forms, a second entry with the same msgid, an unknown escape) is an error
// with its line.
PoCatalogue parsePo(std::string_view text);

// A catalogue compiled into the program: its language code, from the file
// name ("en" for lang/en.po), and the file's text.
struct EmbeddedCatalogue {
    std::string_view language;
    std::string_view text;
};

// Every lang/*.po of the build, ordered by language code.
const std::vector<EmbeddedCatalogue>& embeddedCatalogues();

}  // namespace vemo
