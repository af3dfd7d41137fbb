// SPDX-License-Identifier: GPL-3.0-or-later
// Robot sessions on the journaled session of every front end, typed and
// clicked, cut off at waits of every kind and at random keys and brought back
// from their journal: each is offered as an unfinished game, the resumed
// session shows the screen and the help line of the wait where it stopped,
// and with the same keys it ends with the same record and match files, byte
// for byte, as the session that was never cut off, whatever options the
// program is started with the second time. The replay is neither heard nor
// explained twice.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "game/display.h"
#include "game/flow.h"
#include "platform/memory_screen.h"
#include "selfplay/robot.h"
#include "session/explain.h"
#include "session/help_line.h"
#include "session/journal_start.h"
#include "session/match_export.h"
#include "session/play_version.h"

namespace vemo {
namespace {

// What outlives the program: the record files and the journal.
struct Disk {
    MemoryRecordFiles files;
    MemoryJournalStore journal;
};

// The program cut off at the key it asks for.
struct Killed {};

// One key handed to the game, with what the screen showed as it was asked.
struct LoggedKey {
    EntryKind kind;  // a wait's key, a poll, a key of a typed line
    std::string key;
    WaitFor wait;
    CellScreen screen;
    std::string helpLine;
    std::vector<KeyButton> keyBar;
    bool endsLine = true;  // a key of a wait or a poll, or the key that ended a line
};

// What the game waits for, as the keyboard learns it.
struct WaitProbe final : GameEvents {
    void waiting(const GameState&, WaitFor what) override { wait = what; }
    WaitFor wait = WaitFor::TitleKey;
};

// How the robot enters a point at "von :" and "nach:".
enum class Input {
    Typed,    // the digits and Enter
    Clicked,  // a click (a tap) on the point's cell, now and then after a stray one that enters nothing
};

// Where a click enters this text at "von :" or "nach:" ("12", "bar", "ab").
std::optional<std::string> clickFor(const std::string& entry) {
    for (int r = 1; r <= kScreenRows; ++r)
        for (int c = 1; c <= kScreenCols; ++c)
            if (!entry.empty() && entryAtCell(Texts::german(), r, c) == entry) return key::click(r, c);
    return std::nullopt;
}

// The robot at the keyboard, logging every key it gives; the n-th one (from
// 1) is never given: the program is cut off there. Every save prompt is
// answered yes, so that the sessions write records, and a failed save is
// tried again.
class LoggingRobot final : public Console {
public:
    LoggingRobot(const GameState& g, const WaitProbe& probe, std::uint64_t seed, selfplay::Style style, int games,
                 Input input, long killAt)
        : robot_(g, seed, style, games), probe_(probe), input_(input), strays_(seed), killAt_(killAt) {}
    std::string pollKey() override {
        return give(EntryKind::Poll, [&] { return robot_.pollKey(); });
    }
    std::string waitKey() override {
        return give(EntryKind::Key, [&] { return robot_.waitKey(); });
    }
    void setHelpLine(std::string_view text) override { helpLine_ = text; }
    void setKeyBar(const std::vector<KeyButton>& keys) override { keyBar_ = keys; }
    std::vector<LoggedKey> log;

protected:
    std::string lineKey() override {
        return give(EntryKind::Line, [&] { return nextLineKey(); });
    }

private:
    // The robot's line, or a click for it at the from and to fields.
    std::string nextLineKey() {
        if (line_.empty()) {
            std::string text;
            for (std::string k; (k = robot_.typedLineKey()) != key::kEnter;) {
                line_.push_back(k);
                text += k;
            }
            line_.emplace_back(key::kEnter);
            const bool field = probe_.wait == WaitFor::FromField || probe_.wait == WaitFor::ToField;
            const std::optional<std::string> click = clickFor(text);
            if (input_ == Input::Clicked && field && click) {
                line_ = {*click};
                // A click on the middle row enters nothing; the line goes on.
                if (strays_.next() < 0.2) line_.push_front(key::click(13, 13));
            }
            if (input_ == Input::Clicked && field && !click && strays_.next() < 0.3)
                line_.insert(line_.end() - 1, key::click(13, 13));
        }
        std::string k = std::move(line_.front());
        line_.pop_front();
        return k;
    }
    std::string give(EntryKind kind, const std::function<std::string()>& next) {
        if (static_cast<long>(log.size()) + 1 == killAt_) throw Killed();
        robot_.screen() = screen_;
        const bool retry = probe_.wait == WaitFor::SaveRetryAnswer;
        std::string k = retry ? (retryTyped_ ? std::string(key::kEnter) : "j") : next();
        retryTyped_ = retry && !retryTyped_;
        if (probe_.wait == WaitFor::SaveAnswer && k != key::kEnter) k = "j";
        const bool ends = kind != EntryKind::Line || (retry ? k == key::kEnter : line_.empty());
        log.push_back({kind, k, probe_.wait, screen_, helpLine_, keyBar_, ends});
        return k;
    }
    selfplay::RobotConsole robot_;
    const WaitProbe& probe_;
    Input input_;
    SeededRandom strays_;
    long killAt_;
    std::deque<std::string> line_;
    bool retryTyped_ = false;
    std::string helpLine_;
    std::vector<KeyButton> keyBar_;
};

// Keys given in advance; a poll takes only a poll's key.
class ScriptedKeys final : public Console {
public:
    std::deque<LoggedKey> keys;
    std::optional<CellScreen> firstScreen;  // as the first wait of the game found it
    std::string firstHelpLine, helpLine;
    std::vector<KeyButton> firstKeyBar, keyBar;
    CellScreen lastAsked;                // as the last key was asked for
    std::vector<std::string> announced;  // what a screen reader was told, in order
    int keysGiven = 0;
    std::string pollKey() override {
        if (keys.empty() || keys.front().kind != EntryKind::Poll) return "";
        return take();
    }
    std::string waitKey() override { return take(); }
    void setHelpLine(std::string_view text) override {
        helpLine = text;
        helpLines.emplace_back(text);
    }
    std::vector<std::string> helpLines;  // every one, in order
    void setKeyBar(const std::vector<KeyButton>& buttons) override { keyBar = buttons; }
    void announce(std::string_view text) override { announced.emplace_back(text); }

protected:
    std::string lineKey() override { return take(); }

private:
    std::string take() {
        lastAsked = screen_;
        if (keys.empty()) throw EndOfInput();
        if (!firstScreen && !answering) {
            if (onFirstKey) onFirstKey();
            firstScreen = screen_;
            firstHelpLine = helpLine;
            firstKeyBar = keyBar;
            announcedBeforeFirstKey = announced;
        }
        if (answering) askedHelpLine = helpLine;
        ++keysGiven;
        std::string k = keys.front().key;
        keys.pop_front();
        return k;
    }

public:
    bool answering = false;     // the start-up question is not the game's first wait
    std::string askedHelpLine;  // the help line as the start-up question was answered
    std::vector<std::string> announcedBeforeFirstKey;
    std::function<void()> onFirstKey;  // called as the game's first key is asked for
};

// Counts what is played.
struct CountingSound final : Sound {
    void tone(int, int) override { ++sounds; }
    void play(std::string_view) override { ++sounds; }
    int sounds = 0;
};

// The options of the sessions here: match files, the help line with its
// advice, the seed given or drawn from the clock.
SessionOptions optionsWith(std::optional<std::uint64_t> seed) {
    SessionOptions o;
    o.seed = seed;
    o.matchFiles = true;
    return o;
}

// A run of the program on the disk: the journaled session of every front end.
struct Program {
    Program(Disk& onDisk, const std::function<std::unique_ptr<Console>(const GameState&, const WaitProbe&)>& keyboard)
        : disk(onDisk), keys(keyboard(g, probe)),
          journaled(g, {*keys, sound, disk.files, [] { return std::uint64_t{424242}; }}, disk.journal) {}
    JournalStartUp start(SessionOptions options, bool fresh = false) {
        JournalStartUp up = journaled.start(std::move(options), fresh);
        journaled.session().addListener(probe);
        return up;
    }
    void run() { journaled.session().run(); }

    Disk& disk;
    WaitProbe probe;
    GameState g;
    std::unique_ptr<Console> keys;
    CountingSound sound;
    JournaledSession journaled;
};

struct RobotSession {
    std::uint64_t seed;
    selfplay::Style style;
    int games;
    bool clockSeed;
    int failedSaves = 0;  // the first saves fail (a full disk), and are tried again
    Input input = Input::Typed;
};

// The robot's program; killAt 0 plays it to its end.
std::vector<LoggedKey> runRobot(Disk& disk, const RobotSession& s, long killAt, SessionOptions options) {
    disk.files.failures = s.failedSaves;
    LoggingRobot* robot = nullptr;
    Program p(disk, [&](const GameState& g, const WaitProbe& probe) {
        auto r = std::make_unique<LoggingRobot>(g, probe, s.seed * 31 + 7, s.style, s.games, s.input, killAt);
        robot = r.get();
        return r;
    });
    EXPECT_FALSE(p.start(std::move(options)).resumed);
    try {
        p.run();
        EXPECT_EQ(killAt, 0) << "the session ended before its cut";
    } catch (const Killed&) {
    }
    return robot->log;
}
std::vector<LoggedKey> runRobot(Disk& disk, const RobotSession& s, long killAt) {
    return runRobot(disk, s, killAt, optionsWith(s.clockSeed ? std::nullopt : std::optional<std::uint64_t>(s.seed)));
}

// How many of the keys given the journal holds: the keys of a line count once
// it is whole.
std::size_t keysJournaled(const std::string& bytes) {
    std::size_t count = 0;
    for (const JournalEntry& e : parseJournal(bytes).entries) {
        if (e.kind == EntryKind::Key || e.kind == EntryKind::Poll) ++count;
        std::deque<std::string> keys;
        if (e.kind == EntryKind::Line && lineKeysFromText(e.payload, keys)) count += keys.size();
    }
    return count;
}

bool sameCells(const CellScreen& a, const CellScreen& b) {
    for (int r = 1; r <= kScreenRows; ++r)
        for (int c = 1; c <= kScreenCols; ++c)
            if (!(a.cell(r, c) == b.cell(r, c))) return false;
    return a.row() == b.row() && a.col() == b.col();
}

// No game in progress at these waits: a journal cut off there is not offered.
bool settled(const std::vector<LoggedKey>& log, std::size_t at) {
    const WaitFor w = log[at].wait;
    if (w == WaitFor::TitleKey || w == WaitFor::FarewellKey) return true;
    // The board of the first game: nothing played yet.
    return w == WaitFor::NewGameKey &&
           std::none_of(log.begin(), log.begin() + static_cast<long>(at),
                        [](const LoggedKey& k) { return k.wait == WaitFor::NewGameAnswer; });
}

// Where to cut: the first key asked for at each kind of wait, the second key
// of the first typed from field (in the middle of a line), the board of the
// second game, late in the session, and a few keys drawn at random.
std::vector<long> cuts(const std::vector<LoggedKey>& log, std::uint64_t seed) {
    std::vector<long> out;
    std::set<WaitFor> seen = {WaitFor::TitleKey, WaitFor::NewGameKey, WaitFor::FarewellKey};
    bool midLine = false, secondBoard = false;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (seen.insert(log[i].wait).second) out.push_back(static_cast<long>(i) + 1);
        if (!midLine && log[i].wait == WaitFor::FromField && i > 0 && log[i - 1].wait == WaitFor::FromField &&
            log[i - 1].kind == EntryKind::Line && !log[i - 1].endsLine) {
            midLine = true;
            out.push_back(static_cast<long>(i) + 1);
        }
        if (!secondBoard && log[i].wait == WaitFor::NewGameKey && !settled(log, i)) {
            secondBoard = true;
            out.push_back(static_cast<long>(i) + 1);
        }
    }
    out.push_back(static_cast<long>(log.size() * 9 / 10));
    SeededRandom random(seed);
    for (int n = 0; n < 4; ++n) out.push_back(1 + static_cast<long>(random.next() * static_cast<double>(log.size())));
    return out;
}

// The keys before the cut that the journal must hold: all but those of a
// line not yet ended.
std::size_t keysBefore(const std::vector<LoggedKey>& log, long cut) {
    std::size_t done = static_cast<std::size_t>(cut - 1);
    while (done > 0 && !log[done - 1].endsLine) --done;
    return done;
}

// A program on the disk whose keys are given in advance (into *script).
std::unique_ptr<Program> scriptedProgram(Disk& disk, ScriptedKeys*& script) {
    return std::make_unique<Program>(disk, [&script](const GameState&, const WaitProbe&) {
        auto k = std::make_unique<ScriptedKeys>();
        script = k.get();
        return k;
    });
}

// The program started again on the disk: the answer to the question, then
// the log's keys from `from` on.
struct Restart {
    Restart(Disk& disk, const std::vector<LoggedKey>& log, std::size_t from, const char* answer = "j")
        : program(scriptedProgram(disk, script)) {
        for (const char* k : {answer, "\r"})
            script->keys.push_back({EntryKind::Line, k, WaitFor::TitleKey, {}, "", {}, true});
        for (std::size_t i = from; i < log.size(); ++i) script->keys.push_back(log[i]);
        script->answering = true;
    }
    // The question answered: the game's first wait is the next.
    JournalStartUp start(SessionOptions options = optionsWith(std::nullopt)) {
        JournalStartUp up = program->start(std::move(options));
        script->answering = false;
        return up;
    }
    ScriptedKeys* script = nullptr;
    std::unique_ptr<Program> program;
};

class Resume : public ::testing::TestWithParam<RobotSession> {};

TEST_P(Resume, EveryCutGoesOnToTheSameFilesWithTheScreenAsItWas) {
    const RobotSession s = GetParam();
    Disk whole;
    const std::vector<LoggedKey> log = runRobot(whole, s, 0);
    ASSERT_GT(whole.files.files.size(), 1u) << "the session saves records and match files";
    EXPECT_EQ(whole.journal.bytes, "") << "a session that ended leaves no journal";
    if (s.input == Input::Clicked) {
        const long clicks = std::count_if(log.begin(), log.end(), [](const LoggedKey& k) {
            int row = 0, col = 0;
            return k.endsLine && key::isClick(k.key, row, col);
        });
        ASSERT_GT(clicks, 10) << "points entered by clicks";
    }

    std::set<WaitFor> kinds;
    for (long cut : cuts(log, s.seed)) {
        SCOPED_TRACE("cut at key " + std::to_string(cut) + " of " + std::to_string(log.size()) + ", a wait " +
                     std::to_string(static_cast<int>(log[static_cast<std::size_t>(cut - 1)].wait)));
        Disk disk;
        runRobot(disk, s, cut);
        const std::size_t done = keysJournaled(disk.journal.bytes);
        ASSERT_EQ(done, keysBefore(log, cut)) << "every key of every whole line is journaled";
        const JournalFinding found = inspectJournal(disk.journal.bytes);
        if (settled(log, done)) {
            EXPECT_EQ(found.kind, JournalFinding::Nothing);
            continue;
        }
        ASSERT_EQ(found.kind, JournalFinding::Unfinished) << "an unfinished game, never a broken one";
        kinds.insert(log[done].wait);

        Restart again(disk, log, done);
        ScriptedKeys* script = again.script;
        const LoggedKey& resumedAt = log[done];
        const std::size_t before = script->keys.size();
        ASSERT_TRUE(again.start().resumed);
        ASSERT_EQ(script->keys.size(), before - 2);
        again.program->run();

        ASSERT_TRUE(script->firstScreen.has_value());
        EXPECT_TRUE(sameCells(*script->firstScreen, resumedAt.screen)) << "the screen of the wait where it stopped";
        EXPECT_EQ(script->firstHelpLine, resumedAt.helpLine);
        EXPECT_EQ(script->firstKeyBar, resumedAt.keyBar);
        EXPECT_EQ(disk.files.files, whole.files.files);
        EXPECT_EQ(disk.journal.bytes, "");
        EXPECT_TRUE(script->keys.empty());
    }
    std::vector<WaitFor> wanted = {WaitFor::OpeningRollSeen, WaitFor::RollKey,          WaitFor::FromField,
                                   WaitFor::ToField,         WaitFor::ComputerMoveSeen, WaitFor::CubeOffer,
                                   WaitFor::CubeAnswerSeen,  WaitFor::SaveAnswer,       WaitFor::PlayerName,
                                   WaitFor::NewGameAnswer};
    if (s.games > 1) wanted.push_back(WaitFor::NewGameKey);
    const bool typedDice =
        std::any_of(log.begin(), log.end(), [](const LoggedKey& k) { return k.wait == WaitFor::TypedDie; });
    if (s.style == selfplay::Style::TypedDice || typedDice) wanted.push_back(WaitFor::TypedDie);
    if (s.failedSaves > 0) wanted.push_back(WaitFor::SaveRetryAnswer);
    for (WaitFor w : wanted) EXPECT_TRUE(kinds.count(w)) << "no cut at a wait " << static_cast<int>(w);
}

INSTANTIATE_TEST_SUITE_P(RobotSessions, Resume,
                         ::testing::Values(RobotSession{3, selfplay::Style::Legal, 3, false},
                                           RobotSession{17, selfplay::Style::Legal, 4, true},
                                           RobotSession{5, selfplay::Style::TypedDice, 2, false},
                                           RobotSession{29, selfplay::Style::RandomKeys, 2, true},
                                           RobotSession{41, selfplay::Style::Legal, 6, false, 2},
                                           RobotSession{11, selfplay::Style::Legal, 2, false, 0, Input::Clicked},
                                           RobotSession{23, selfplay::Style::RandomKeys, 2, true, 1,
                                                        Input::Clicked}));

// A journal's first line for these options, written by this version.
std::string header(const char* options) { return journalHeaderLine({options, std::string(kPlaySignature)}); }

// A robot session cut off in the middle of its first game.
const RobotSession kShort{7, selfplay::Style::Legal, 1, false};
constexpr long kShortCut = 60;

std::string cutJournal() {
    Disk disk;
    runRobot(disk, kShort, kShortCut);
    return disk.journal.bytes;
}

// A resumed session plays with the journal's seed, language and match files,
// whatever the command line says this time.
TEST(ResumeWithOtherOptions, TheJournalsOptionsHold) {
    struct Case {
        const char* what;
        RobotSession session;
        std::function<void(SessionOptions&)> change;
    };
    const Case cases[] = {
        {"another seed", kShort, [](SessionOptions& o) { o.seed = 99; }},
        {"the clock's seed instead", kShort, [](SessionOptions& o) { o.seed.reset(); }},
        {"a seed for a session whose seed was drawn",
         {9, selfplay::Style::Legal, 1, true},
         [](SessionOptions& o) { o.seed = 5; }},
        {"English", kShort, [](SessionOptions& o) { o.texts = Texts::forLanguage("en"); }},
        {"no match files", kShort, [](SessionOptions& o) { o.matchFiles = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Disk whole;
        const std::vector<LoggedKey> log = runRobot(whole, c.session, 0);
        Disk disk;
        runRobot(disk, c.session, kShortCut);
        const std::size_t done = keysJournaled(disk.journal.bytes);
        Restart again(disk, log, done);
        SessionOptions options = optionsWith(c.session.clockSeed ? std::nullopt : std::optional(c.session.seed));
        c.change(options);
        ASSERT_NE(options.texts, nullptr);
        ASSERT_TRUE(again.start(options).resumed);
        again.program->run();
        EXPECT_TRUE(sameCells(*again.script->firstScreen, log[done].screen));
        EXPECT_EQ(disk.files.files, whole.files.files) << "the record and match file of the session";
        EXPECT_TRUE(again.script->keys.empty());
    }
}

// A journal written by a version that plays otherwise: here its positions
// from an entry on are ones this version never reaches (their digests
// differ), as after a changed rule. The game goes on from the last wait
// where the replay agreed, says so once, keeps the old journal aside, and
// with the keys from there ends as the session played through.
TEST(ResumeAfterAnUpdate, TheTurnGoesOnFromWhereTheReplayAgrees) {
    const RobotSession s{3, selfplay::Style::Legal, 2, false};
    Disk whole;
    const std::vector<LoggedKey> log = runRobot(whole, s, 0);
    for (const bool otherVersion : {true, false}) {
        SCOPED_TRACE(otherVersion ? "another version" : "this version");
        Disk disk;
        runRobot(disk, s, static_cast<long>(log.size() * 3 / 4));
        const JournalText cut = parseJournal(disk.journal.bytes);
        const std::size_t from = cut.entries.size() / 2;  // the first entry the new version does not meet
        std::string old = journalHeaderLine({cut.start.options, otherVersion ? "1234" : cut.start.version});
        std::string agreed;
        for (std::size_t e = 0; e < cut.entries.size(); ++e) {
            JournalEntry entry = cut.entries[e];
            if (e >= from) entry.digest ^= 1;
            old += journalEntryLine(entry);
            if (e < from) agreed += journalEntryLine(entry);
        }
        disk.journal.bytes = old;
        const std::size_t done = keysJournaled(header("seed=3&lang=de&mat=1&classic=0") + agreed);

        Restart again(disk, log, done);
        const JournalStartUp up = again.start(optionsWith(s.seed));
        if (!otherVersion) {
            EXPECT_FALSE(up.resumed) << "the same version replaying otherwise: a damaged journal";
            continue;
        }
        ASSERT_TRUE(up.resumed);
        EXPECT_TRUE(up.updated);
        ASSERT_EQ(disk.journal.aside.size(), 1u);
        EXPECT_EQ(disk.journal.aside.begin()->first.rfind("game.journal.updated-", 0), 0u);
        EXPECT_EQ(disk.journal.aside.begin()->second, old) << "kept as the other version wrote it";
        EXPECT_EQ(disk.journal.bytes, header("seed=3&lang=de&mat=1&classic=0") + agreed) << "under this version";
        again.program->run();
        EXPECT_EQ(again.script->firstHelpLine, "Vemo wurde erneuert: der Zug geht ab hier neu weiter");
        EXPECT_EQ(std::count(again.script->helpLines.begin(), again.script->helpLines.end(),
                             "Vemo wurde erneuert: der Zug geht ab hier neu weiter"),
                  1);
        EXPECT_TRUE(sameCells(*again.script->firstScreen, log[done].screen));
        EXPECT_EQ(disk.files.files, whole.files.files);
    }
}

// --classic (no help line, no advice) and the advice come back as the
// journal has them, whatever the command line says this time.
TEST(ResumeWithOtherOptions, TheHelpLineAndTheAdviceAsTheJournalHasThem) {
    for (const bool classicFirst : {true, false}) {
        SCOPED_TRACE(classicFirst ? "begun under --classic" : "continued under --classic");
        SessionOptions first = optionsWith(kShort.seed), second = optionsWith(kShort.seed);
        (classicFirst ? first : second).helpLine = false;
        Disk whole;
        const std::vector<LoggedKey> log = runRobot(whole, kShort, 0, first);
        Disk disk;
        runRobot(disk, kShort, kShortCut, first);
        Restart again(disk, log, keysJournaled(disk.journal.bytes));
        ASSERT_TRUE(again.start(second).resumed);
        Session& session = again.program->journaled.session();
        EXPECT_EQ(session.helpLine() == nullptr, classicFirst);
        EXPECT_EQ(session.io().hints, !classicFirst) << "\"?\" means what it meant";
        again.program->run();
        EXPECT_EQ(disk.files.files, whole.files.files);
    }
}

// While the journal is replayed, neither a screen reader nor the loudspeaker
// hears the replayed session; from the wait where it stopped on, both do,
// and the screen reader, after the start-up question, first hears where the
// game stands.
TEST(ResumeQuietly, NoWordAndNoSoundOfTheReplay) {
    // Typed entries, and rough ones with their error tones.
    for (const RobotSession& s : {RobotSession{3, selfplay::Style::Legal, 1, false},
                                  RobotSession{29, selfplay::Style::RandomKeys, 1, false}}) {
        SCOPED_TRACE(std::string(selfplay::styleName(s.style)));
        SessionOptions options = optionsWith(s.seed);
        options.narration = true;
        Disk whole;
        const std::vector<LoggedKey> log = runRobot(whole, s, 0, options);
        Disk disk;
        runRobot(disk, s, static_cast<long>(log.size() / 2), options);
        const std::size_t done = keysJournaled(disk.journal.bytes);
        Restart again(disk, log, done);
        int soundsBeforeFirstKey = -1;
        again.script->onFirstKey = [&] { soundsBeforeFirstKey = again.program->sound.sounds; };
        ASSERT_TRUE(again.start(options).resumed);
        again.program->run();
        EXPECT_EQ(soundsBeforeFirstKey, 0) << "no sound of the replay";
        // the start-up question, then only where the game stands
        ASSERT_EQ(again.script->announcedBeforeFirstKey.size(), 2u);
        EXPECT_EQ(again.script->announcedBeforeFirstKey.front().rfind("Unterbrochenes Spiel (Vemo ", 0), 0u)
            << again.script->announcedBeforeFirstKey.front();
        EXPECT_GT(again.program->sound.sounds, 0) << "the live game sounds";
        EXPECT_GT(again.script->announced.size(), again.script->announcedBeforeFirstKey.size() + 10)
            << "the live game is told";
        EXPECT_EQ(disk.files.files, whole.files.files);
    }
}

// The journal with its n-th line (from 1) changed by edit and sealed again.
std::string withLine(const std::string& bytes, int n, const std::function<void(JournalEntry&)>& edit) {
    std::string out;
    std::size_t pos = 0;
    for (int line = 1; pos < bytes.size(); ++line) {
        const std::size_t end = bytes.find('\n', pos) + 1;
        if (line == n) {
            JournalText one = parseJournal(bytes.substr(0, bytes.find('\n') + 1) + bytes.substr(pos, end - pos));
            edit(one.entries.at(0));
            out += journalEntryLine(one.entries[0]);
        } else {
            out += bytes.substr(pos, end - pos);
        }
        pos = end;
    }
    return out;
}

struct StartCase {
    const char* what;
    std::function<std::string(const std::string&)> journal;
    const char* answer;  // to the question, or to the notice
    bool resumed;
    const char* keptAs;  // the reason of the name it is kept under ("" none)
    const char* shown;   // the notice's row 11 starts so ("" no notice)
};

// A journal as it is, changed, cut, or replaced by something else: each is
// continued, or offered and kept aside, or kept aside with a notice naming
// why; none is lost.
TEST(JournalAtStartUp, EachJournalIsUsedOrKeptAsideNeverLost) {
    const std::string cut = cutJournal();
    const std::size_t lines = static_cast<std::size_t>(std::count(cut.begin(), cut.end(), '\n'));
    ASSERT_GT(lines, 20u);
    const std::string body = cut.substr(cut.find('\n') + 1);
    const std::string firstLine = cut.substr(0, cut.find('\n'));
    const StartCase cases[] = {
        {"whole, continued", [](const std::string& j) { return j; }, "j", true, "", ""},
        {"whole, continued with J", [](const std::string& j) { return j; }, "J", true, "", ""},
        {"whole, continued with y", [](const std::string& j) { return j; }, "y", true, "", ""},
        {"whole, continued with Y", [](const std::string& j) { return j; }, "Y", true, "", ""},
        {"whole, declined", [](const std::string& j) { return j; }, "n", false, "declined", ""},
        {"whole, declined by Enter", [](const std::string& j) { return j; }, "", false, "declined", ""},
        {"a last line torn in its write", [](const std::string& j) { return j + "K5 1a2b"; }, "j", true, "", ""},
        {"a last line with a wrong checksum", [](const std::string& j) { return j + "K5 1a2b3c4d %20 00000000\n"; },
         "j", true, "", ""},
        {"a byte changed in the middle",
         [](const std::string& j) {
             std::string b = j;
             b[b.find('\n', b.size() / 2) + 3] ^= 1;
             return b;
         },
         " ", false, "broken", "Zeile "},
        {"a byte of the header changed",
         [](const std::string& j) {
             std::string b = j;
             b[20] ^= 1;
             return b;
         },
         " ", false, "broken", "Zeile 1 ist beschädigt"},
        {"not a journal", [](const std::string&) { return std::string("VEMO.001\r\nnot a journal\n"); }, " ", false,
         "broken", "kein aufgehobenes Vemo-Spiel"},
        {"binary noise",
         [](const std::string&) {
             return std::string(
                 "\x7f"
                 "ELF\x02\x01\x01\0\0\0",
                 10);
         },
         " ", false, "broken", "kein aufgehobenes Vemo-Spiel"},
        {"a journal of a later format",
         [&](const std::string&) { return sealedLine("vemo-journal 9 lang=de") + body; }, " ", false, "broken",
         "kein Spiel dieser Vemo-Version"},
        {"a journal of a language this version lacks",
         [&](const std::string&) { return header("lang=xx&seed=7&mat=1&classic=0") + body; }, " ", false, "broken",
         "kein Spiel dieser Vemo-Version"},
        {"an entry that replays another way",
         [&](const std::string& j) {
             return withLine(j, 12, [](JournalEntry& e) { e.payload = e.kind == EntryKind::Line ? "ab" : "v"; });
         },
         " ", false, "broken", "Eintrag "},
        {"a journal of another seed",
         [&](const std::string&) { return header("lang=de&seed=8&mat=1&classic=0") + body; }, " ", false, "broken",
         "Eintrag "},
        {"a journal of the first format",
         [&](const std::string&) { return sealedLine("vemo-journal 1 lang=de seed=7 mat=1 hints=1") + body; }, "j",
         true, "", ""},
        {"a journal naming an option that changes no game",
         [&](const std::string&) { return header("lang=de&seed=7&mat=1&classic=0&mute=1") + body; }, " ", false,
         "broken", "kein Spiel dieser Vemo-Version"},
        {"only a header", [&](const std::string&) { return firstLine + "\n"; }, "", false, "", ""},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        Disk disk;
        const std::string bytes = c.journal(cut);
        disk.journal.bytes = bytes;
        Restart again(disk, {}, 0, c.answer);
        ScriptedKeys* script = again.script;
        const JournalStartUp up = again.start();
        EXPECT_EQ(up.resumed, c.resumed);
        if (*c.shown) {
            EXPECT_EQ(script->lastAsked.text(10).rfind("Das Spiel kann nicht weitergehen:", 0), 0u);
            EXPECT_EQ(script->lastAsked.text(11).rfind(c.shown, 0), 0u) << script->lastAsked.text(11);
            EXPECT_NE(up.keptAside.find("kept as game.journal.broken-"), std::string::npos) << up.keptAside;
            EXPECT_EQ(up.keptAsideText.rfind(std::string("Das Spiel kann nicht weitergehen: ") + c.shown, 0), 0u)
                << up.keptAsideText;
        } else {
            EXPECT_EQ(up.keptAsideText, "");
        }
        if (*c.keptAs) {
            ASSERT_EQ(disk.journal.aside.size(), 1u);
            EXPECT_EQ(disk.journal.aside.begin()->first.rfind(std::string("game.journal.") + c.keptAs, 0), 0u);
            EXPECT_EQ(disk.journal.aside.begin()->second, bytes) << "kept as it was";
            EXPECT_EQ(disk.journal.bytes, header("lang=de&mat=1&classic=0")) << "a fresh start";
        } else if (c.resumed) {
            EXPECT_TRUE(disk.journal.aside.empty());
            EXPECT_EQ(disk.journal.bytes, parseJournal(bytes).intactBytes) << "a torn line is cut off, the rest kept";
        } else {
            EXPECT_TRUE(disk.journal.aside.empty()) << "nothing worth keeping";
        }
    }
}

// A game declined by mistake is offered once more at the next start, and
// not again after that.
TEST(JournalAtStartUp, TheGameDeclinedLastIsOfferedOnceMore) {
    const std::string cut = cutJournal();
    for (const char* second : {"j", "n"}) {
        SCOPED_TRACE(std::string("answered ") + second + " the second time");
        Disk disk;
        disk.journal.bytes = cut;
        {
            Restart declined(disk, {}, 0, "n");
            EXPECT_FALSE(declined.start().resumed);
        }
        disk.journal.bytes.clear();  // that session ended
        Restart again(disk, {}, 0, second);
        const JournalStartUp up = again.start();
        EXPECT_EQ(again.script->keysGiven, 2) << "asked";
        EXPECT_EQ(up.resumed, *second == 'j');
        if (up.resumed) {
            EXPECT_EQ(disk.journal.bytes, cut);
            continue;
        }
        disk.journal.bytes.clear();
        Restart third(disk, {}, 0, "j");
        EXPECT_FALSE(third.start().resumed);
        EXPECT_EQ(third.script->keysGiven, 0) << "not asked a third time";
        EXPECT_EQ(disk.journal.aside.size(), 1u);
        EXPECT_EQ(disk.journal.aside.begin()->second, cut) << "still kept";
    }
}

// With the help line the question says that its answer ends with Enter, and
// the line is empty again for the game; without it (--classic) nothing is said.
TEST(JournalAtStartUp, TheQuestionsHelpLineNamesEnter) {
    for (const bool helpLine : {true, false}) {
        SCOPED_TRACE(helpLine ? "help line" : "classic");
        Disk disk;
        disk.journal.bytes = cutJournal();
        Restart again(disk, {}, 0, "n");
        SessionOptions options = optionsWith(std::nullopt);
        options.helpLine = helpLine;
        EXPECT_FALSE(again.start(options).resumed);
        EXPECT_EQ(again.script->askedHelpLine,
                  helpLine ? "j + Enter: das Spiel fortsetzen, sonst Enter: neu beginnen" : "");
        EXPECT_EQ(again.script->helpLine, "");
    }
}

TEST(JournalAtStartUp, NewStartsAfreshAndKeepsTheOldJournalAside) {
    const std::string cut = cutJournal();
    for (const std::string& old : {cut, cut.substr(0, cut.find('\n') + 1)}) {
        const bool game = old == cut;
        SCOPED_TRACE(game ? "a game to go on with" : "only a header");
        Disk disk;
        disk.journal.bytes = old;
        ScriptedKeys* script = nullptr;
        std::unique_ptr<Program> p = scriptedProgram(disk, script);
        const JournalStartUp up = p->start(optionsWith(4), true);
        EXPECT_FALSE(up.resumed);
        EXPECT_EQ(script->keysGiven, 0) << "nothing asked";
        EXPECT_EQ(disk.journal.aside.size(), game ? 1u : 0u) << "a journal of no game is not kept";
        EXPECT_EQ(disk.journal.bytes, header("seed=4&lang=de&mat=1&classic=0"));
    }
}

// Without a lock there is no journal: the game plays, says so on the help
// line, and writes nothing a second program could also write.
TEST(JournalAtStartUp, NoLockNoJournalAndTheHelpLineSaysSo) {
    Disk disk;
    disk.journal.bytes = cutJournal();
    disk.journal.unavailable = true;
    ScriptedKeys* script = nullptr;
    std::unique_ptr<Program> p = scriptedProgram(disk, script);
    for (const char* k : {" ", " ", " "})
        script->keys.push_back({EntryKind::Key, k, WaitFor::TitleKey, {}, "", {}, true});
    const JournalStartUp up = p->start(optionsWith(4));
    EXPECT_FALSE(up.resumed);
    EXPECT_EQ(up.unkept, "Permission denied");
    p->run();
    EXPECT_EQ(script->firstHelpLine, "Kein Aufheben möglich: dieses Spiel geht bei einem Abbruch verloren");
    EXPECT_EQ(disk.journal.bytes, cutJournal()) << "nothing written";
}

TEST(JournalAtStartUp, ASecondProgramPlaysWithoutTheJournalAndSaysSoOnce) {
    Disk disk;
    disk.journal.bytes = cutJournal();
    disk.journal.busy = true;
    ScriptedKeys* script = nullptr;
    std::unique_ptr<Program> p = scriptedProgram(disk, script);
    for (const char* k : {" ", " ", " "})
        script->keys.push_back({EntryKind::Key, k, WaitFor::TitleKey, {}, "", {}, true});
    const JournalStartUp up = p->start(optionsWith(4));
    EXPECT_FALSE(up.resumed);
    p->run();
    EXPECT_EQ(script->firstHelpLine, Texts::german()[Text::JournalBusy]);
    EXPECT_NE(script->helpLine, Texts::german()[Text::JournalBusy]) << "once";
    EXPECT_EQ(disk.journal.bytes, cutJournal()) << "the first program's journal untouched";
    EXPECT_TRUE(disk.journal.aside.empty());
}

// The explanations without the run headings and legends.
std::string blocksOf(std::string text) {
    for (std::size_t at; (at = text.find("===== Vemo, run started")) != std::string::npos;) {
        std::size_t end = text.find("=====\n", at + 6) + 6;
        end = text.compare(end, 7, "Legend\n") == 0 ? text.find("\n\n", end) + 2 : end + 1;
        text.erase(at, end - at);
    }
    return text;
}

// The session's options with its explanations into `out` (and each write
// kept apart in `writes`), the run named `run`.
SessionOptions explainedInto(std::ostream& out, std::uint64_t seed, const char* run,
                             std::vector<std::string>* writes = nullptr) {
    SessionOptions o = optionsWith(seed);
    o.explain = [&out, writes](const std::string& block, std::string&) {
        out << block;
        if (writes) writes->push_back(block);
        return true;
    };
    o.runStarted = run;
    return o;
}

// A continued run writes every block once, none lost: those written before
// the cut are not written again, one the cut kept from the file (cut off
// right after the key that handed the turn to Vemo) is written now. The run
// is marked, and the legend stays once in the file.
TEST(JournalAndExplanations, AContinuedRunWritesEveryBlockOnceAndIsMarked) {
    const RobotSession s{3, selfplay::Style::Legal, 2, false};
    std::ostringstream whole;
    Disk played;
    const std::vector<LoggedKey> log = runRobot(played, s, 0, explainedInto(whole, s.seed, "whole"));
    long vemoMoved = 0;  // the first key asked after a move of Vemo's, from key 150 on
    for (std::size_t i = 150; i < log.size() && vemoMoved == 0; ++i)
        if (log[i].wait == WaitFor::ComputerMoveSeen) vemoMoved = static_cast<long>(i) + 1;
    for (const auto& [cut, blockLost] : {std::pair{150L, false}, {400L, false}, {vemoMoved, true}}) {
        SCOPED_TRACE("cut at key " + std::to_string(cut) + (blockLost ? ", the last block not yet written" : ""));
        Disk disk;
        std::ostringstream first;
        std::vector<std::string> writes;
        runRobot(disk, s, cut, explainedInto(first, s.seed, "first", &writes));
        std::ostringstream file;
        if (blockLost) {
            // The journal's last entry is the block's; without both, the cut came first.
            std::string& bytes = disk.journal.bytes;
            const std::size_t last = bytes.rfind('\n', bytes.size() - 2) + 1;
            ASSERT_EQ(bytes[last], 'X') << bytes.substr(last);
            bytes.erase(last);
            writes.pop_back();
        }
        for (const std::string& w : writes) file << w;
        const std::size_t done = keysJournaled(disk.journal.bytes);

        Restart again(disk, log, done);
        ASSERT_TRUE(again.start(explainedInto(file, s.seed, "second")).resumed);
        again.program->run();

        const std::string text = file.str();
        EXPECT_NE(text.find("===== Vemo, run started second, seed 3, options: an interrupted game continued ====="),
                  std::string::npos);
        EXPECT_EQ(blocksOf(text), blocksOf(whole.str())) << "every block once";
        std::size_t legends = 0;
        for (std::size_t at = 0; (at = text.find("\nLegend\n", at)) != std::string::npos; ++at) ++legends;
        EXPECT_EQ(legends, 1u);
    }
}

TEST(JournalWrites, AJournalThatCannotBeWrittenIsReportedAndStillClearedAtTheEnd) {
    const RobotSession s{3, selfplay::Style::Legal, 1, false};
    Disk played;
    const std::vector<LoggedKey> log = runRobot(played, s, 0);
    Disk disk;
    ScriptedKeys* script = nullptr;
    std::unique_ptr<Program> p = scriptedProgram(disk, script);
    for (const LoggedKey& k : log) script->keys.push_back(k);
    ASSERT_FALSE(p->start(optionsWith(s.seed)).resumed);
    disk.journal.failAppends = true;  // the disk full from the first entry on
    p->run();
    ASSERT_EQ(p->journaled.problems().size(), 1u);
    EXPECT_EQ(p->journaled.problems()[0], "the game in progress could not be kept for later: kein Platz");
    const std::string told = "Das Spiel wird nicht mehr für später aufgehoben: kein Platz";
    EXPECT_EQ(p->journaled.journalProblem(), told);
    EXPECT_EQ(std::count(script->helpLines.begin(), script->helpLines.end(), told), 1) << "told once, as it happened";
    EXPECT_EQ(script->helpLines.at(1), told) << "at the next wait";
    EXPECT_EQ(disk.files.files, played.files.files) << "the game played on";
    EXPECT_EQ(disk.journal.bytes, "") << "nothing left to offer once the session ended";
}

TEST(JournalWrites, ARecordMadeJustBeforeTheCutIsNotMadeAgain) {
    // Cut off after the record was written and before the journal said so:
    // the journal ends with the file about to be made, the file is there,
    // its match file not yet.
    const RobotSession s{3, selfplay::Style::Legal, 2, false};
    Disk whole;
    const std::vector<LoggedKey> log = runRobot(whole, s, 0);
    const auto newGame =
        std::find_if(log.begin(), log.end(), [](const LoggedKey& k) { return k.wait == WaitFor::NewGameAnswer; });
    ASSERT_NE(newGame, log.end());
    Disk disk;
    runRobot(disk, s, static_cast<long>(newGame - log.begin()) + 1);
    const std::string& bytes = disk.journal.bytes;
    const std::size_t intent = bytes.find("\nc");
    ASSERT_NE(intent, std::string::npos);
    disk.journal.bytes = bytes.substr(0, bytes.find('\n', intent + 1) + 1);
    ASSERT_NE(disk.journal.bytes.find("VEMO.001 "), std::string::npos);
    ASSERT_EQ(disk.files.files.erase("VEMO.001.mat"), 1u);

    Restart again(disk, log, keysJournaled(disk.journal.bytes));
    ASSERT_TRUE(again.start(optionsWith(s.seed)).resumed);
    again.program->run();
    EXPECT_EQ(disk.files.files, whole.files.files);
    EXPECT_TRUE(again.program->journaled.session().matchProblems().empty());
}

// The same cut, and meanwhile another program saved a file of that name: it
// is not taken for the game's own record, which goes under the next number.
TEST(JournalWrites, AFileOfTheSameNameFromElsewhereIsNotTakenForTheRecord) {
    const RobotSession s{3, selfplay::Style::Legal, 2, false};
    Disk whole;
    const std::vector<LoggedKey> log = runRobot(whole, s, 0);
    const auto newGame =
        std::find_if(log.begin(), log.end(), [](const LoggedKey& k) { return k.wait == WaitFor::NewGameAnswer; });
    Disk disk;
    runRobot(disk, s, static_cast<long>(newGame - log.begin()) + 1);
    const std::string& bytes = disk.journal.bytes;
    const std::size_t intent = bytes.find("\nc");
    ASSERT_NE(intent, std::string::npos);
    disk.journal.bytes = bytes.substr(0, bytes.find('\n', intent + 1) + 1);
    disk.files.files.clear();
    disk.files.files["VEMO.001"] = "another program's record\r\n";

    Restart again(disk, log, keysJournaled(disk.journal.bytes));
    ASSERT_TRUE(again.start(optionsWith(s.seed)).resumed);
    again.program->run();
    EXPECT_EQ(disk.files.files["VEMO.001"], "another program's record\r\n") << "left alone";
    ASSERT_TRUE(disk.files.files.count("VEMO.002"));
    EXPECT_EQ(disk.files.files["VEMO.002"], whole.files.files["VEMO.001"]) << "the game's record, not lost";
}

}  // namespace
}  // namespace vemo
