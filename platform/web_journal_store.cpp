// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_journal_store.h"

#include <emscripten.h>

#include <cstdlib>

// The JavaScript inside EM_JS is not C++: the formatter leaves it alone.
// clang-format off
// The page's side (web/vemo-page.js): Module.vemoPage.journal*.
// 1 taken, 0 another tab holds it, -1 no lock to be had.
EM_ASYNC_JS(int, vemo_journal_claim, (), { return await Module.vemoPage.journalClaim(); });

EM_JS(char*, vemo_journal_call, (const char* what, const char* text), {
    const out = Module.vemoPage.journalCall(UTF8ToString(what), UTF8ToString(text));
    const length = lengthBytesUTF8(out) + 1;
    const buffer = _malloc(length);
    stringToUTF8(out, buffer, length);
    return buffer;
});
// clang-format on

namespace vemo {

namespace {

// "read", "replace", "append", "clear", "aside", "last", "back": what the
// call gives back (the journal, why it failed, the name it was put aside
// under, the name of the last one put aside for a reason, "" once taken back).
std::string call(const char* what, const std::string& text = "") {
    char* out = vemo_journal_call(what, text.c_str());
    std::string result = out;
    std::free(out);
    return result;
}

}  // namespace

JournalStore::Claim WebJournalStore::claim(std::string& why) {
    const int claimed = vemo_journal_claim();
    if (claimed < 0) why = "no storage";
    return claimed > 0 ? Claim::Taken : claimed == 0 ? Claim::Busy : Claim::Unavailable;
}

std::string WebJournalStore::read() { return call("read"); }

bool WebJournalStore::replace(const std::string& bytes, std::string& error) {
    error = call("replace", bytes);
    return error.empty();
}

bool WebJournalStore::append(const std::string& bytes, std::string& error) {
    error = call("append", bytes);
    return error.empty();
}

void WebJournalStore::clear() { call("clear"); }

std::string WebJournalStore::keepAside(const std::string& reason) { return call("aside", reason); }

std::string WebJournalStore::lastAside(const std::string& reason) { return call("last", reason); }

bool WebJournalStore::takeBack(const std::string& name) { return call("back", name).empty(); }

}  // namespace vemo
