// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/journal.h"

#include <charconv>
#include <cstdio>

namespace vemo {

namespace {

constexpr const char* kMagic = "vemo-journal";
constexpr int kFormat = 1;

std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::string hex32(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

bool parseHex32(std::string_view text, std::uint32_t& value) {
    if (text.size() != 8) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return ec == std::errc() && end == text.data() + text.size();
}

// Every byte outside the plain printable ones (and '%', ',') as %XX: an entry
// stays one line of words.
std::string escaped(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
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

bool unescaped(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        int value = 0;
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
    const std::size_t blank = line.rfind(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    std::uint32_t sum = 0;
    if (!parseHex32(line.substr(blank + 1), sum) || sum != fnv1a(line.substr(0, blank))) return std::nullopt;
    return line.substr(0, blank);
}

bool parseHeader(std::string_view body, JournalStart& start) {
    const std::vector<std::string_view> w = words(body);
    if (w.size() != 6 || w[0] != kMagic || w[1] != std::to_string(kFormat)) return false;
    if (w[2].substr(0, 5) != "lang=" || w[3].substr(0, 5) != "seed=" || (w[4] != "mat=0" && w[4] != "mat=1") ||
        (w[5] != "hints=0" && w[5] != "hints=1"))
        return false;
    start.language = std::string(w[2].substr(5));
    start.matchFiles = w[4] == "mat=1";
    start.hints = w[5] == "hints=1";
    const std::string_view seed = w[3].substr(5);
    if (seed == "-") return true;
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
    if (ec != std::errc() || end != seed.data() + seed.size()) return false;
    start.seed = value;
    return true;
}

bool parseEntry(std::string_view body, JournalEntry& entry) {
    const std::vector<std::string_view> w = words(body);
    if (w.size() != 3 || w[0].size() < 2) return false;
    entry.kind = w[0][0];
    if (std::string_view("KPLREcC").find(entry.kind) == std::string_view::npos) return false;
    auto [end, ec] = std::from_chars(w[0].data() + 1, w[0].data() + w[0].size(), entry.wait);
    if (ec != std::errc() || end != w[0].data() + w[0].size()) return false;
    return parseHex32(w[1], entry.digest) && unescaped(w[2], entry.payload);
}

// The keys of a typed line (without its Enter), each escaped, between commas.
std::string lineKeysText(const std::vector<std::string>& keys) {
    std::string out;
    for (std::size_t i = 0; i < keys.size(); ++i) out += (i > 0 ? "," : "") + escaped(keys[i]);
    return out;
}

bool lineKeysFromText(std::string_view text, std::deque<std::string>& keys) {
    std::string k;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        if (!unescaped(text.substr(0, comma), k)) return false;
        keys.push_back(k);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return true;
}

}  // namespace

std::string journalHeaderLine(const JournalStart& start) {
    return sealed(std::string(kMagic) + " " + std::to_string(kFormat) + " lang=" + start.language +
                  " seed=" + (start.seed ? std::to_string(*start.seed) : "-") +
                  " mat=" + (start.matchFiles ? "1" : "0") + " hints=" + (start.hints ? "1" : "0"));
}

std::string journalEntryLine(const JournalEntry& e) {
    return sealed(std::string(1, e.kind) + std::to_string(e.wait) + " " + hex32(e.digest) + " " + escaped(e.payload));
}

JournalText parseJournal(const std::string& bytes) {
    JournalText text;
    std::size_t pos = 0;  // the end of the last whole line read
    for (std::size_t lineNo = 0; pos < bytes.size(); ++lineNo) {
        const std::size_t end = bytes.find('\n', pos);
        const bool whole = end != std::string::npos;
        const std::string_view line = std::string_view(bytes).substr(pos, whole ? end - pos : std::string::npos);
        const std::optional<std::string_view> body = whole ? bodyOf(line) : std::nullopt;
        const bool last = !whole || end + 1 == bytes.size();
        JournalEntry entry;
        const bool read = body && (lineNo == 0 ? parseHeader(*body, text.start) : parseEntry(*body, entry));
        if (!read) {
            // Only the last line can be torn by a crash, and never the first.
            if (last && lineNo > 0 && (!whole || !body))
                text.torn = true;
            else
                text.fault = JournalFault{lineNo == 0 ? JournalFault::Foreign : JournalFault::Damaged,
                                          static_cast<int>(lineNo + 1)};
            break;
        }
        if (lineNo > 0) text.entries.push_back(std::move(entry));
        pos = end + 1;
    }
    text.intactBytes = bytes.substr(0, pos);
    if (pos == 0 && !text.fault) text.fault = JournalFault{JournalFault::Foreign, 1};
    return text;
}

std::uint32_t positionDigest(const GameState& g) {
    std::string text;
    for (int p = 1; p <= 24; ++p) text += std::to_string(g.board[p]) + ",";
    for (std::int64_t v : {std::int64_t{g.humanBar}, std::int64_t{g.computerBar}, std::int64_t{g.humanOff},
                           std::int64_t{g.computerOff}, std::int64_t{g.die1}, std::int64_t{g.die2},
                           std::int64_t{g.humanDie1}, std::int64_t{g.humanDie2}, std::int64_t{g.moveNumber},
                           std::int64_t{g.movesInTurn}, g.cubeValue, std::int64_t{cubeOwnerCode(g.cubeOwner)},
                           g.computerScore, g.humanScore, std::int64_t{g.recordLineNo}, std::int64_t{g.saveCounter}})
        text += std::to_string(v) + ",";
    text += g.gameRecord[static_cast<std::size_t>(g.recordLineNo)];
    return fnv1a(text);
}

void GameJournal::beginFresh(const JournalStart& start) {
    entries_.clear();
    next_ = 0;
    live_ = true;
    if (!store_) return;
    std::string error;
    if (!store_->replace(journalHeaderLine(start), error)) stopWriting(error);
}

void GameJournal::beginReplay(const JournalText& text) {
    entries_ = text.entries;
    next_ = 0;
    live_ = false;
    std::string error;
    if (store_ && text.torn && !store_->replace(text.intactBytes, error)) stopWriting(error);
}

void GameJournal::waiting(const GameState& g, WaitFor what) {
    wait_ = static_cast<int>(what);
    digest_ = positionDigest(g);
    // The farewell screen: the session is over, nothing is left to continue.
    if (what == WaitFor::FarewellKey && live_ && store_) {
        store_->clear();
        store_ = nullptr;
    }
}

void GameJournal::stopWriting(const std::string& error) {
    // A journal with a hole would replay another game: what it holds is a
    // true start of this one, and stays until the session ends.
    problem_ = error;
    writing_ = false;
}

std::optional<std::string> GameJournal::replayed(char kind) {
    if (live_) return std::nullopt;
    if (next_ == entries_.size()) {
        live_ = true;
        for (const auto& f : whenLive_) f();
        return std::nullopt;
    }
    const JournalEntry& e = entries_[next_];
    if (e.kind != kind || e.wait != wait_ || e.digest != digest_) throw JournalMismatch(static_cast<int>(next_ + 1));
    ++next_;
    return e.payload;
}

void GameJournal::record(char kind, const std::string& payload) {
    if (!store_ || !writing_) return;
    std::string error;
    if (!store_->append(journalEntryLine({kind, wait_, digest_, payload}), error)) stopWriting(error);
}

std::uint64_t GameJournal::drawn(const std::function<std::uint64_t()>& live) {
    if (std::optional<std::string> p = replayed('R')) {
        std::uint64_t value = 0;
        auto [end, ec] = std::from_chars(p->data(), p->data() + p->size(), value);
        if (ec != std::errc() || end != p->data() + p->size()) throw JournalMismatch(static_cast<int>(next_));
        return value;
    }
    const std::uint64_t value = live();
    record('R', std::to_string(value));
    return value;
}

JournalConsole::JournalConsole(Console& inner, GameJournal& journal) : inner_(inner), journal_(journal) {
    journal_.whenLive([this] { goneLive(); });
}

void JournalConsole::goneLive() {
    show();
    if (helpLine_) setHelpLine(std::string(*helpLine_));
    if (keyBar_) inner_.setKeyBar(*keyBar_);
    if (described_) inner_.describePosition(*described_);
    if (announced_) inner_.announce(*announced_);
    announced_.reset();
    described_.reset();
}

void JournalConsole::show() {
    if (screen_.version() == shownVersion_ && screen_.cursorVisible() == inner_.screen().cursorVisible()) return;
    inner_.screen().copyFrom(screen_);
    shownVersion_ = screen_.version();
}

std::string JournalConsole::key(char kind, std::string (Console::*read)()) {
    if (std::optional<std::string> k = journal_.replayed(kind)) return *k;
    show();
    std::string k = (inner_.*read)();
    journal_.record(kind, k);
    return k;
}

std::string JournalConsole::pollKey() { return key('P', &Console::pollKey); }

std::string JournalConsole::waitKey() { return key('K', &Console::waitKey); }

std::string JournalConsole::lineKey() {
    if (replayLine_.empty() && typed_.empty()) {
        if (std::optional<std::string> line = journal_.replayed('L')) {
            if (!lineKeysFromText(*line, replayLine_)) throw JournalMismatch(journal_.entriesReplayed());
            replayLine_.emplace_back(key::kEnter);
        }
    }
    if (!replayLine_.empty()) {
        std::string k = std::move(replayLine_.front());
        replayLine_.pop_front();
        return k;
    }
    show();
    std::string k = inner_.typedLineKey();
    if (k != key::kEnter) {
        typed_.push_back(k);
        return k;
    }
    journal_.record('L', lineKeysText(typed_));
    typed_.clear();
    return k;
}

void JournalConsole::setHelpLine(std::string_view text) {
    helpLine_ = std::string(text);
    if (journal_.replaying()) return;
    if (!notice_.empty()) {
        inner_.setHelpLine(notice_);
        inner_.announce(notice_);
        notice_.clear();
        return;
    }
    inner_.setHelpLine(text);
}

void JournalConsole::setKeyBar(const std::vector<KeyButton>& keys) {
    keyBar_ = keys;
    if (!journal_.replaying()) inner_.setKeyBar(keys);
}

void JournalConsole::announce(std::string_view text) {
    if (journal_.replaying())
        announced_ = std::string(text);
    else
        inner_.announce(text);
}

void JournalConsole::describePosition(std::string_view text) {
    if (journal_.replaying())
        described_ = std::string(text);
    else
        inner_.describePosition(text);
}

void JournalSound::tone(int frequency, int ticks) {
    if (journal_.replaying()) return;
    console_.show();
    inner_.tone(frequency, ticks);
}

void JournalSound::play(std::string_view music) {
    if (journal_.replaying()) return;
    console_.show();
    inner_.play(music);
}

bool JournalFiles::exists(const std::string& name) const {
    if (std::optional<std::string> answer = journal_.replayed('E')) {
        if (answer->substr(0, answer->size() - 2) != name) throw JournalMismatch(journal_.entriesReplayed());
        return answer->back() == '1';
    }
    const bool there = inner_.exists(name);
    journal_.record('E', name + " " + (there ? "1" : "0"));
    return there;
}

RecordFiles::Created JournalFiles::create(const std::string& name, const std::string& bytes, std::string& error) {
    const bool announced = journal_.replayed('c').has_value();
    if (announced) {
        if (std::optional<std::string> made = journal_.replayed('C')) {
            const std::size_t blank = made->find(' ');
            error = made->substr(blank + 2);
            return (*made)[blank + 1] == 'Y'   ? Created::Yes
                   : (*made)[blank + 1] == 'A' ? Created::AlreadyExists
                                               : Created::Failed;
        }
        // Cut off between making the file and saying so: it is this game's.
        if (inner_.exists(name)) {
            journal_.record('C', name + " Y");
            return Created::Yes;
        }
    } else {
        journal_.record('c', name);
    }
    const Created made = inner_.create(name, bytes, error);
    const char code = made == Created::Yes ? 'Y' : made == Created::AlreadyExists ? 'A' : 'F';
    journal_.record('C', name + " " + code + (made == Created::Failed ? error : ""));
    return made;
}

}  // namespace vemo
