// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/journal_format.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/console.h"

namespace vemo {

namespace {

// The letters of the entry kinds in the file, in the order of EntryKind.
constexpr std::string_view kEntryLetters = "KPLREcCX";

constexpr const char* kMagic = "vemo-journal";
// The format written. parseHeader() takes this number and, by a branch of its own, 1; raising it
// without such a branch for 2 would refuse the journals written until then.
constexpr int kFormat = 2;

// 32-bit FNV-1a, wrapping modulo 2^32. It makes both the line checksums and the position digests,
// so a change here makes existing journals unreadable. The bytes are taken as unsigned, so the
// result does not depend on the sign of char.
std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Leading zeros are kept, 255 gives "000000ff", because parseHex32() takes exactly eight digits.
std::string hex32(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

bool parseHex32(std::string_view text, std::uint32_t& value) {
    if (text.size() != 8) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops at the first character that is no hex digit, so "000000fg" is refused only
    // by the check of end.
    return ec == std::errc() && end == text.data() + text.size();
}

// Every byte outside the plain printable ones (and '%', ',') as %XX: an entry
// stays one line of words.
std::string escaped(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        // A blank separates words, a comma separates the keys of a line and '%' starts a code, so
        // none of them may stand for itself: "a b" becomes "a%20b".
        if (c > 0x20 && c < 0x7F && c != '%' && c != ',') {
            out += static_cast<char>(c);
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        }
    }
    return out;
}

// On false, out holds what was read up to the bad code.
bool unescaped(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        int value = 0;
        // Two characters must follow the '%': in "%4" i + 2 is 2, the size, and the text is
        // refused; "%41" has size 3 and gives "A".
        if (i + 2 >= text.size()) return false;
        auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        if (ec != std::errc() || end != text.data() + i + 3) return false;
        out += static_cast<char>(value);
        i += 2;
    }
    return true;
}

// A line's words and its checksum, the last word.
std::string sealed(const std::string& body) { return body + " " + hex32(fnv1a(body)) + "\n"; }

// Blanks are not merged: two in a row give an empty word between them, and one at the end gives an
// empty last word. An entry with an empty payload depends on this to have its three words. The
// words are views into the line and must not outlive its bytes.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t blank = line.find(' ');
        out.push_back(line.substr(0, blank));
        if (blank == std::string_view::npos) return out;
        line.remove_prefix(blank + 1);
    }
}

// The body of a sealed line, or nothing when its checksum does not hold.
std::optional<std::string_view> bodyOf(std::string_view line) {
    // The checksum is the last word, so the search goes from the end; the blank before it is not
    // part of the sum.
    const std::size_t blank = line.rfind(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    std::uint32_t sum = 0;
    if (!parseHex32(line.substr(blank + 1), sum) || sum != fnv1a(line.substr(0, blank))) return std::nullopt;
    return line.substr(0, blank);
}

// The first format: "vemo-journal 1 lang=de seed=7 mat=1 hints=1", read into
// the options as the second writes them (the advice on: no --classic).
bool parseFirstHeader(const std::vector<std::string_view>& w, JournalStart& start) {
    // The first two words were checked by parseHeader() already.
    if (w.size() != 6 || w[2].substr(0, 5) != "lang=" || w[3].substr(0, 5) != "seed=" ||
        (w[4] != "mat=0" && w[4] != "mat=1") || (w[5] != "hints=0" && w[5] != "hints=1"))
        return false;
    const std::string_view seed = w[3].substr(5);
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
    // A seed of "-" stands for none and is left out of the options: "lang=de seed=- mat=0 hints=1"
    // becomes "lang=de&mat=0&classic=0".
    if (seed != "-" && (ec != std::errc() || end != seed.data() + seed.size())) return false;
    start.options = std::string(w[2]) + (seed == "-" ? "" : "&" + std::string(w[3])) + "&" + std::string(w[4]) +
                    "&classic=" + (w[5] == "hints=1" ? "0" : "1");
    start.version.clear();
    return true;
}

// "vemo-journal 2 lang=de&seed=7&mat=1&classic=0 play=18244717774569936722".
bool parseHeader(std::string_view body, JournalStart& start) {
    const std::vector<std::string_view> w = words(body);
    if (w.size() < 2 || w[0] != kMagic) return false;
    if (w[1] == "1") return parseFirstHeader(w, start);
    if (w.size() != 4 || w[1] != std::to_string(kFormat) || w[3].substr(0, 5) != "play=") return false;
    return unescaped(w[2], start.options) && unescaped(w[3].substr(5), start.version);
}

bool parseEntry(std::string_view body, JournalEntry& entry) {
    const std::vector<std::string_view> w = words(body);
    // The first word is the kind's letter and the number of the wait with no blank between, "K12"
    // for letter K at wait 12, so it has at least two characters.
    if (w.size() != 3 || w[0].size() < 2) return false;
    const std::optional<EntryKind> kind = entryKindOf(w[0][0]);
    if (!kind) return false;
    entry.kind = *kind;
    auto [end, ec] = std::from_chars(w[0].data() + 1, w[0].data() + w[0].size(), entry.wait);
    if (ec != std::errc() || end != w[0].data() + w[0].size()) return false;
    return parseHex32(w[1], entry.digest) && unescaped(w[2], entry.payload);
}

}  // namespace

namespace {

bool endsALine(const std::string& k) {
    int row = 0, col = 0;
    return k == key::kEnter || key::isClick(k, row, col);
}

}  // namespace

std::string lineKeysText(const std::vector<std::string>& keys) {
    // A line's usual end, Enter after a key that does not end a line itself,
    // goes without saying.
    std::size_t count = keys.size();
    // {"a", Enter} is written "a", and Enter alone as an empty text. After a click the Enter
    // stays, since lineKeysFromText() adds none behind a key that ends a line itself.
    if (count > 0 && keys.back() == key::kEnter && (count == 1 || !endsALine(keys[count - 2]))) --count;
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += (i > 0 ? "," : "") + escaped(keys[i]);
    return out;
}

// Adds to keys without clearing it, so the caller passes an empty queue. The text is split before
// it is unescaped, because a comma typed as a key stands there as %2C.
bool lineKeysFromText(std::string_view text, std::deque<std::string>& keys) {
    std::string k;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        if (!unescaped(text.substr(0, comma), k)) return false;
        keys.push_back(k);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    if (keys.empty() || !endsALine(keys.back())) keys.emplace_back(key::kEnter);
    return true;
}

std::string journalHeaderLine(const JournalStart& start) {
    return sealed(std::string(kMagic) + " " + std::to_string(kFormat) + " " + escaped(start.options) +
                  " play=" + escaped(start.version));
}

std::string journalEntryLine(const JournalEntry& e) {
    return sealed(std::string(1, entryLetter(e.kind)) + std::to_string(e.wait) + " " + hex32(e.digest) + " " +
                  escaped(e.payload));
}

// Reads up to the first line that fails. pos then still stands at that line's start, so
// intactBytes ends before it; beginReplay() writes these bytes back when the last line was torn.
JournalText parseJournal(const std::string& bytes) {
    JournalText text;
    std::size_t pos = 0;  // the end of the last whole line read
    for (std::size_t lineNo = 0; pos < bytes.size(); ++lineNo) {
        const std::size_t end = bytes.find('\n', pos);
        const bool whole = end != std::string::npos;
        const std::string_view line = std::string_view(bytes).substr(pos, whole ? end - pos : std::string::npos);
        const std::optional<std::string_view> body = whole ? bodyOf(line) : std::nullopt;
        // A last line without its newline, or with a wrong checksum, counts as torn. One whose
        // checksum holds but whose words cannot be read is damaged, as is any bad entry line
        // before the last.
        const bool last = !whole || end + 1 == bytes.size();
        JournalEntry entry;
        const bool read = body && (lineNo == 0 ? parseHeader(*body, text.start) : parseEntry(*body, entry));
        if (!read) {
            // Only the last line can be torn by a crash, and never the first.
            if (last && lineNo > 0 && (!whole || !body))
                text.torn = true;
            else if (lineNo > 0)
                text.fault = JournalFault{JournalFault::Damaged, static_cast<int>(lineNo + 1)};
            else  // a header that is none, one with a wrong checksum, one this version does not read
                text.fault = JournalFault{line.substr(0, std::strlen(kMagic) + 1) != std::string(kMagic) + " "
                                              ? JournalFault::NotAJournal
                                          : !body ? JournalFault::Damaged
                                                  : JournalFault::OtherVersion,
                                          1};
            break;
        }
        if (lineNo > 0) text.entries.push_back(std::move(entry));
        pos = end + 1;
    }
    text.intactBytes = bytes.substr(0, pos);
    // Only empty input gets here with pos at 0 and no fault, since a first line that fails has set
    // one.
    if (pos == 0 && !text.fault) text.fault = JournalFault{JournalFault::NotAJournal, 1};
    return text;
}

// waiting() takes this digest at each wait, and replayed() compares it with the entry's. Adding,
// dropping or reordering a value makes the replay of older journals fail with a JournalMismatch.
// The commas keep 1, 12 apart from 11, 2.
std::uint32_t positionDigest(const GameState& g) {
    std::string text;
    for (int p = 1; p <= 24; ++p) text += std::to_string(g.board[p]) + ",";
    for (std::int64_t v : {std::int64_t{g.humanBar}, std::int64_t{g.computerBar}, std::int64_t{g.humanOff},
                           std::int64_t{g.computerOff}, std::int64_t{g.die1}, std::int64_t{g.die2},
                           std::int64_t{g.humanDie1}, std::int64_t{g.humanDie2}, std::int64_t{g.moveNumber},
                           std::int64_t{g.movesInTurn}, g.cubeValue, std::int64_t{cubeOwnerCode(g.cubeOwner)},
                           g.computerScore, g.humanScore, std::int64_t{g.recordLineNo}, std::int64_t{g.saveCounter}})
        text += std::to_string(v) + ",";
    // Only the current record line goes in, and recordLineNo must be a valid index of gameRecord.
    text += g.gameRecord[static_cast<std::size_t>(g.recordLineNo)];
    return fnv1a(text);
}

std::string sealedLine(const std::string& words) { return sealed(words); }

// The enum's value is the index, so a new kind needs its letter at the same place in
// kEntryLetters; the index is not checked.
char entryLetter(EntryKind kind) { return kEntryLetters[static_cast<std::size_t>(kind)]; }

std::optional<EntryKind> entryKindOf(char letter) {
    // Case matters: 'c' and 'C' are two different kinds.
    const std::size_t at = kEntryLetters.find(letter);
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<EntryKind>(at);
}

}  // namespace vemo
