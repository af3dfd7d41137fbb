// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/po_catalogue.h"

#include <set>

namespace vemo {

namespace {

// Turns the text of a message catalogue into a list of entries, or into one error with its line.
// parsePo cuts the text into lines and hands them to a Reader, which keeps the entry being built
// between calls. finish() checks and stores that entry, and runs when the next msgid arrives and
// once more after the last line. The first failure ends the reading.
std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The text of one quoted string (the whole of `s`, quotes included) with its
// escapes undone; false when it is not one.
bool unquote(std::string_view s, std::string& out) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        char c = s[i];
        if (c == '"') return false;  // a quote inside must be escaped
        if (c != '\\') {
            // Appends without clearing out first, so continuation lines grow the same field: "ab"
            // followed by "cd" gives abcd.
            out += c;
            continue;
        }
        // Steps onto the escaped character, which must lie before the closing quote. In the four
        // characters "a\" the backslash is at index 2 and i becomes 3, the last index, so the
        // string is refused as unclosed.
        if (++i + 1 >= s.size()) return false;
        switch (s[i]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        default: return false;
        }
    }
    return true;
}

class Reader {
public:
    explicit Reader(PoCatalogue& out) : out_(out) {}

    bool line(std::string_view raw, int number) {
        std::string_view s = trimmed(raw);
        if (s.empty() || s.front() == '#') return true;
        if (s.front() == '"') {
            if (field_ == nullptr) return fail(number, "a string without msgid or msgstr");
            return unquote(s, *field_) || fail(number, "a malformed string");
        }
        const std::size_t blank = s.find_first_of(" \t");
        const std::string_view keyword = s.substr(0, blank);
        // A keyword with no blank after it leaves rest empty, which unquote then refuses as
        // malformed.
        const std::string_view rest = blank == std::string_view::npos ? std::string_view{} : trimmed(s.substr(blank));
        if (keyword == "msgid") {
            if (!finish()) return false;
            entry_ = PoEntry{};
            // Kept so that finish() reports a missing msgstr or a duplicate at the msgid, not at
            // the later line where it is noticed.
            entry_.line = number;
            hasId_ = true;
            field_ = &entry_.msgid;
        } else if (keyword == "msgstr") {
            if (!hasId_ || hasStr_) return fail(number, "msgstr without its msgid");
            hasStr_ = true;
            field_ = &entry_.msgstr;
        } else {
            return fail(number, "unknown keyword '" + std::string(keyword) + "'");
        }
        return unquote(rest, *field_) || fail(number, "a malformed string");
    }

    // The entry read last is complete.
    bool finish() {
        if (!hasId_) return true;
        if (!hasStr_) return fail(entry_.line, "msgid without msgstr");
        hasId_ = hasStr_ = false;
        field_ = nullptr;
        if (entry_.msgid.empty()) return true;  // the header
        if (!ids_.insert(entry_.msgid).second)
            return fail(entry_.line, "a second entry for \"" + entry_.msgid + "\"");
        out_.entries.push_back(entry_);
        return true;
    }

private:
    bool fail(int number, const std::string& what) {
        out_.error = what;
        out_.errorLine = number;
        return false;
    }

    PoCatalogue& out_;
    PoEntry entry_;
    bool hasId_ = false, hasStr_ = false;
    std::string* field_ = nullptr;
    std::set<std::string> ids_;
};

}  // namespace

PoCatalogue parsePo(std::string_view text) {
    PoCatalogue out;
    Reader reader(out);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!reader.line(line, ++number)) {
            out.entries.clear();
            return out;
        }
    }
    // No further msgid closes the last entry, so it is done here. A failure drops the entries
    // already stored, so an error comes with an empty list.
    if (!reader.finish()) out.entries.clear();
    return out;
}

}  // namespace vemo
