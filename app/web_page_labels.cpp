// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/web_page_labels.h"

#include <emscripten.h>

#include <string>
#include <utility>

// The JavaScript inside EM_JS is not C++: the formatter leaves it alone.
// clang-format off
// Lines of "name<TAB>text".
EM_JS(void, vemo_page_labels, (const char* lines), { Module.vemoPage.setLabels(UTF8ToString(lines)); });
// clang-format on

namespace vemo {

void sendPageLabels(const Texts& texts) {
    // The page's names for them (see web/a11y.js).
    static const std::pair<const char*, Text> kLabels[] = {
        {"screen", Text::PageScreen},
        {"keys", Text::PageKeys},
        {"announcements", Text::PageAnnouncements},
        {"read", Text::PageReadPosition},
        {"mute", Text::PageMute},
        {"help", Text::PageHelpLine},
        {"glyphs", Text::PageGlyphs},
        {"glyphsNext", Text::PageGlyphsNext},
        {"language", Text::PageLanguage},
        {"manual", Text::PageManual},
        {"records", Text::PageRecords},
        {"delete", Text::PageDelete},
        {"settings", Text::PageSettings},
        {"hint", Text::PageHint},
        {"tutor", Text::PageTutor},
        {"keybar", Text::PageKeyBar},
        {"points", Text::PagePoints},
        {"autoplay", Text::PageAutoPlay},
        {"keyboard", Text::PageKeyboard},
        {"newGame", Text::PageNewGame},
    };
    std::string lines;
    for (const auto& [name, id] : kLabels) lines += std::string(name) + "\t" + texts[id] + "\n";
    vemo_page_labels(lines.c_str());
}

}  // namespace vemo
