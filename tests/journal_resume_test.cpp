// SPDX-License-Identifier: GPL-3.0-or-later
// Robot sessions cut off at waits of every kind and brought back from their
// journal: the resumed session shows the screen and the help line of the wait
// where it stopped, and with the same keys it ends with the same record and
// match files, byte for byte, as the session that was never cut off.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "game/flow.h"
#include "platform/memory_screen.h"
#include "selfplay/robot.h"
#include "session/explain.h"
#include "session/help_line.h"
#include "session/journal_start.h"
#include "session/match_export.h"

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
};

// The robot at the keyboard, logging every key it gives; the n-th one (from
// 1) is never given: the program is cut off there. Every save prompt is
// answered yes, so that the sessions write records, and a failed save is
// tried again.
class LoggingRobot final : public Console {
public:
    LoggingRobot(const GameState& g, const GameJournal& journal, std::uint64_t seed, selfplay::Style style, int games,
                 long killAt)
        : robot_(g, seed, style, games), journal_(journal), killAt_(killAt) {}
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
        std::string k = give(EntryKind::Line, [&] { return robot_.typedLineKey(); });
        return k;
    }

private:
    std::string give(EntryKind kind, const std::function<std::string()>& next) {
        if (static_cast<long>(log.size()) + 1 == killAt_) throw Killed();
        robot_.screen() = screen_;
        const bool retry = journal_.lastWait() == WaitFor::SaveRetryAnswer;
        std::string k = retry ? (retryTyped_ ? std::string(key::kEnter) : "j") : next();
        retryTyped_ = retry && !retryTyped_;
        if (journal_.lastWait() == WaitFor::SaveAnswer && k != key::kEnter) k = "j";
        log.push_back({kind, k, journal_.lastWait(), screen_, helpLine_, keyBar_});
        return k;
    }
    selfplay::RobotConsole robot_;
    const GameJournal& journal_;
    long killAt_;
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
    CellScreen lastAsked;  // as the last key was asked for
    std::string pollKey() override {
        if (keys.empty() || keys.front().kind != EntryKind::Poll) return "";
        return take();
    }
    std::string waitKey() override { return take(); }
    void setHelpLine(std::string_view text) override { helpLine = text; }
    void setKeyBar(const std::vector<KeyButton>& buttons) override { keyBar = buttons; }

protected:
    std::string lineKey() override { return take(); }

private:
    std::string take() {
        lastAsked = screen_;
        if (keys.empty()) throw EndOfInput();
        if (!firstScreen && !answering) {
            firstScreen = screen_;
            firstHelpLine = helpLine;
            firstKeyBar = keyBar;
        }
        if (answering) askedHelpLine = helpLine;
        std::string k = keys.front().key;
        keys.pop_front();
        return k;
    }

public:
    bool answering = false;     // the start-up question is not the game's first wait
    std::string askedHelpLine;  // the help line as the start-up question was answered
};

// A run of the program on the disk.
struct Program {
    Program(Disk& onDisk, std::function<std::unique_ptr<Console>(const GameState&, const GameJournal&)> keyboard,
            std::optional<std::uint64_t> fixedSeed)
        : disk(onDisk), keys(keyboard(g, journal)), random(0), seed(fixedSeed) {
        flow.addListener(journal);
        flow.addListener(match);
        io.recordCompanion = &match;
        flow.addListener(help);
    }
    // The session's start as the program takes it: its own, or the journal's.
    JournalStartUp start() {
        JournalStartUp up =
            startJournal(console, Texts::german(), journal, disk.journal, {"de", seed, true, hints}, false);
        random = SeededRandom(up.start.seed.value_or(0));
        if (!up.start.seed) io.seedRandom = [this] { random = SeededRandom(journal.drawn([] { return 424242; })); };
        return up;
    }

    Disk& disk;
    GameState g;
    GameJournal journal{&disk.journal};
    std::unique_ptr<Console> keys;
    JournalConsole console{*keys, journal};
    SilentSound silence;
    JournalSound sound{silence, console, journal};
    JournalFiles files{disk.files, journal};
    SeededRandom random;
    std::optional<std::uint64_t> seed;
    bool hints = false;  // the help line with its advice: the session's own start
    GameIo io{console, sound, files, random};
    MatchExport match;
    HelpLine help{console, Texts::german()};
    GameFlow flow{io, g};
};

struct RobotSession {
    std::uint64_t seed;
    selfplay::Style style;
    int games;
    bool clockSeed;
    int failedSaves = 0;  // the first saves fail (a full disk), and are tried again
};

// The robot's program; killAt 0 plays it to its end.
std::vector<LoggedKey> runRobot(Disk& disk, const RobotSession& s, long killAt, GameEvents* listener = nullptr) {
    disk.files.failures = s.failedSaves;
    LoggingRobot* robot = nullptr;
    Program p(
        disk,
        [&](const GameState& g, const GameJournal& j) {
            auto r = std::make_unique<LoggingRobot>(g, j, s.seed * 31 + 7, s.style, s.games, killAt);
            robot = r.get();
            return r;
        },
        s.clockSeed ? std::nullopt : std::optional<std::uint64_t>(s.seed));
    EXPECT_FALSE(p.start().resumed);
    if (listener) p.flow.addListener(*listener);
    try {
        p.flow.run();
        EXPECT_EQ(killAt, 0) << "the session ended before its cut";
    } catch (const Killed&) {
    }
    return robot->log;
}

// How many of the keys given the journal holds: the keys of a line count once
// it is whole.
std::size_t keysJournaled(const std::string& bytes) {
    std::size_t count = 0;
    for (const JournalEntry& e : parseJournal(bytes).entries) {
        if (e.kind == EntryKind::Key || e.kind == EntryKind::Poll) ++count;
        if (e.kind == EntryKind::Line)
            count += (e.payload.empty() ? 0 : std::count(e.payload.begin(), e.payload.end(), ',') + 1) + 1;
    }
    return count;
}

bool sameCells(const CellScreen& a, const CellScreen& b) {
    for (int r = 1; r <= kScreenRows; ++r)
        for (int c = 1; c <= kScreenCols; ++c)
            if (!(a.cell(r, c) == b.cell(r, c))) return false;
    return a.row() == b.row() && a.col() == b.col();
}

// Where to cut: the first key asked for at each kind of wait, and the second
// key of the first typed from field (in the middle of a line).
std::vector<long> cuts(const std::vector<LoggedKey>& log) {
    std::vector<long> out;
    std::set<WaitFor> seen = {WaitFor::TitleKey, WaitFor::NewGameKey, WaitFor::FarewellKey};
    bool midLine = false;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (seen.insert(log[i].wait).second) out.push_back(static_cast<long>(i) + 1);
        if (!midLine && log[i].wait == WaitFor::FromField && i > 0 && log[i - 1].wait == WaitFor::FromField &&
            log[i - 1].kind == EntryKind::Line && log[i - 1].key != key::kEnter) {
            midLine = true;
            out.push_back(static_cast<long>(i) + 1);
        }
    }
    // And late in the session, where the journal holds earlier games.
    out.push_back(static_cast<long>(log.size() * 9 / 10));
    return out;
}

// A program on the disk whose keys are given in advance (into *script).
std::unique_ptr<Program> scriptedProgram(Disk& disk, ScriptedKeys*& script, std::optional<std::uint64_t> seed = {}) {
    return std::make_unique<Program>(
        disk,
        [&script](const GameState&, const GameJournal&) {
            auto k = std::make_unique<ScriptedKeys>();
            script = k.get();
            return k;
        },
        seed);
}

// The program started again on the disk: the answer to the question, then
// the log's keys from `from` on.
struct Restart {
    Restart(Disk& disk, const std::vector<LoggedKey>& log, std::size_t from, const char* answer = "j")
        : program(scriptedProgram(disk, script)) {
        for (const char* k : {answer, "\r"})
            script->keys.push_back({EntryKind::Line, k, WaitFor::TitleKey, {}, "", {}});
        for (std::size_t i = from; i < log.size(); ++i) script->keys.push_back(log[i]);
        script->answering = true;
    }
    // The question answered: the game's first wait is the next.
    JournalStartUp start() {
        JournalStartUp up = program->start();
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

    std::set<WaitFor> kinds;
    for (long cut : cuts(log)) {
        SCOPED_TRACE("cut at key " + std::to_string(cut) + " of " + std::to_string(log.size()) + ", a wait " +
                     std::to_string(static_cast<int>(log[static_cast<std::size_t>(cut - 1)].wait)));
        kinds.insert(log[static_cast<std::size_t>(cut - 1)].wait);
        Disk disk;
        runRobot(disk, s, cut);
        const std::size_t done = keysJournaled(disk.journal.bytes);
        ASSERT_LT(done, static_cast<std::size_t>(cut));

        Restart again(disk, log, done);
        ScriptedKeys* script = again.script;
        const LoggedKey& resumedAt = log[done];
        const std::size_t before = script->keys.size();
        ASSERT_TRUE(again.start().resumed);
        ASSERT_EQ(script->keys.size(), before - 2);
        again.program->flow.run();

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
    if (s.style != selfplay::Style::Legal) wanted.push_back(WaitFor::TypedDie);
    if (s.failedSaves > 0) wanted.push_back(WaitFor::SaveRetryAnswer);
    for (WaitFor w : wanted) EXPECT_TRUE(kinds.count(w)) << "no cut at a wait " << static_cast<int>(w);
}

INSTANTIATE_TEST_SUITE_P(RobotSessions, Resume,
                         ::testing::Values(RobotSession{3, selfplay::Style::Legal, 3, false},
                                           RobotSession{17, selfplay::Style::Legal, 4, true},
                                           RobotSession{5, selfplay::Style::TypedDice, 2, false},
                                           RobotSession{29, selfplay::Style::RandomKeys, 2, true},
                                           RobotSession{41, selfplay::Style::Legal, 6, false, 2}));

// A journal of a robot session cut off in the middle of its first game.
std::string cutJournal() {
    Disk disk;
    runRobot(disk, {7, selfplay::Style::Legal, 1, false}, 60);
    return disk.journal.bytes;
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
    const char* keptAs;       // the reason of the name it is kept under ("" none)
    const char* shownReason;  // on the notice's row 11 ("" no notice)
};

TEST(JournalAtStartUp, EachJournalIsUsedOrKeptAsideNeverLost) {
    const std::string cut = cutJournal();
    const std::size_t lines = static_cast<std::size_t>(std::count(cut.begin(), cut.end(), '\n'));
    ASSERT_GT(lines, 20u);
    const StartCase cases[] = {
        {"whole, continued", [](const std::string& j) { return j; }, "j", true, "", ""},
        {"whole, declined", [](const std::string& j) { return j; }, "n", false, "declined", ""},
        {"a last line torn in its write", [](const std::string& j) { return j + "K5 1a2b"; }, "j", true, "", ""},
        {"a last line with a wrong checksum", [](const std::string& j) { return j + "K5 1a2b3c4d %20 00000000\n"; },
         "j", true, "", ""},
        {"a byte changed in the middle",
         [](const std::string& j) {
             std::string b = j;
             b[b.find('\n', b.size() / 2) + 3] ^= 1;
             return b;
         },
         " ", false, "broken", "Zeile"},
        {"not a journal", [](const std::string&) { return std::string("VEMO.001\r\nnot a journal\n"); }, " ", false,
         "broken", "kein Spiel dieser Vemo-Version"},
        {"an entry that replays another way",
         [&](const std::string& j) {
             return withLine(j, 12, [](JournalEntry& e) { e.payload = e.kind == EntryKind::Line ? "ab" : "v"; });
         },
         " ", false, "broken", "Eintrag"},
        {"a journal of another seed",
         [](const std::string& j) {
             std::string b = journalHeaderLine({"de", 8, true}) + j.substr(j.find('\n') + 1);
             return b;
         },
         " ", false, "broken", "Eintrag"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        Disk disk;
        const std::string bytes = c.journal(cut);
        disk.journal.bytes = bytes;
        Restart again(disk, {}, 0, c.answer);
        ScriptedKeys* script = again.script;
        const JournalStartUp up = again.program->start();
        EXPECT_EQ(up.resumed, c.resumed);
        EXPECT_EQ(std::string(script->lastAsked.text(11)).find(c.shownReason) != std::string::npos, true)
            << script->lastAsked.text(11);
        if (*c.shownReason) {
            EXPECT_NE(up.keptAside.find("kept as game.journal.broken-"), std::string::npos) << up.keptAside;
        }
        if (*c.keptAs) {
            ASSERT_EQ(disk.journal.aside.size(), 1u);
            EXPECT_EQ(disk.journal.aside.begin()->first.rfind(std::string("game.journal.") + c.keptAs, 0), 0u);
            EXPECT_EQ(disk.journal.aside.begin()->second, bytes) << "kept as it was";
            EXPECT_EQ(disk.journal.bytes, journalHeaderLine({"de", std::nullopt, true})) << "a fresh start";
        } else {
            EXPECT_TRUE(disk.journal.aside.empty());
            EXPECT_EQ(disk.journal.bytes, cut) << "the torn line is cut off, the rest kept";
        }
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
        again.program->hints = helpLine;
        EXPECT_FALSE(again.start().resumed);
        EXPECT_EQ(again.script->askedHelpLine,
                  helpLine ? "j + Enter: das Spiel fortsetzen, sonst Enter: neu beginnen" : "");
        EXPECT_EQ(again.script->helpLine, "");
    }
}

TEST(JournalAtStartUp, NewStartsAfreshAndKeepsTheOldJournalAside) {
    Disk disk;
    disk.journal.bytes = cutJournal();
    GameJournal journal(&disk.journal);
    MemoryConsole keys;
    JournalConsole console(keys, journal);
    const JournalStartUp up = startJournal(console, Texts::german(), journal, disk.journal, {"de", 4, false}, true);
    EXPECT_FALSE(up.resumed);
    EXPECT_EQ(keys.waits(), 0) << "nothing asked";
    ASSERT_EQ(disk.journal.aside.size(), 1u);
    EXPECT_EQ(disk.journal.bytes, journalHeaderLine({"de", 4, false}));
}

TEST(JournalAtStartUp, ASecondProgramPlaysWithoutTheJournalAndSaysSoOnce) {
    Disk disk;
    disk.journal.bytes = cutJournal();
    disk.journal.busy = true;
    ScriptedKeys* script = nullptr;
    std::unique_ptr<Program> p = scriptedProgram(disk, script, 4);
    for (const char* k : {" ", " ", " "}) script->keys.push_back({EntryKind::Key, k, WaitFor::TitleKey, {}, "", {}});
    const JournalStartUp up = p->start();
    EXPECT_FALSE(up.resumed);
    p->flow.run();
    EXPECT_EQ(script->firstHelpLine, Texts::german()[Text::JournalBusy]);
    EXPECT_NE(script->helpLine, Texts::german()[Text::JournalBusy]) << "once";
    EXPECT_EQ(disk.journal.bytes, cutJournal()) << "the first program's journal untouched";
    EXPECT_TRUE(disk.journal.aside.empty());
}

// The explanations without the run headings and legends.
std::string blocksOf(std::string text) {
    for (std::size_t at; (at = text.find("===== Vemo, run started")) != std::string::npos;)
        text.erase(at, text.find("\n\n", text.find("Legend\n", at)) + 2 - at);
    return text;
}

TEST(JournalAndExplanations, AContinuedRunWritesNoBlockTwiceAndIsMarked) {
    const RobotSession s{3, selfplay::Style::Legal, 2, false};
    std::ostringstream whole;
    Disk played;
    MoveExplainer explainer(whole);
    const std::vector<LoggedKey> log = runRobot(played, s, 0, &explainer);
    for (long cut : {150L, 400L}) {
        SCOPED_TRACE("cut at key " + std::to_string(cut));
        Disk disk;
        std::ostringstream file;
        MoveExplainer first(file);
        first.describeRun("first", "");
        runRobot(disk, s, cut, &first);
        const std::size_t done = keysJournaled(disk.journal.bytes);

        Restart again(disk, log, done);
        MoveExplainer second(file);
        second.describeRun("second (an interrupted game continued)", "");
        second.quietWhile([&] { return again.program->journal.replaying(); });  // as the program does
        again.program->flow.addListener(second);
        ASSERT_TRUE(again.start().resumed);
        again.program->flow.run();

        const std::string text = file.str();
        EXPECT_NE(text.find("===== Vemo, run started second (an interrupted game continued)"), std::string::npos);
        EXPECT_EQ(blocksOf(text), blocksOf(whole.str()));
    }
}

TEST(JournalWrites, AJournalThatCannotBeWrittenIsReportedAndStillClearedAtTheEnd) {
    const RobotSession s{3, selfplay::Style::Legal, 1, false};
    Disk played;
    const std::vector<LoggedKey> log = runRobot(played, s, 0);
    Disk disk;
    ScriptedKeys* script = nullptr;
    std::unique_ptr<Program> p = scriptedProgram(disk, script, s.seed);
    for (const LoggedKey& k : log) script->keys.push_back(k);
    ASSERT_FALSE(p->start().resumed);
    disk.journal.failAppends = true;  // the disk full from the first entry on
    p->flow.run();
    EXPECT_EQ(p->journal.problem(), "kein Platz");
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
    ASSERT_TRUE(again.start().resumed);
    again.program->flow.run();
    EXPECT_EQ(disk.files.files, whole.files.files);
    EXPECT_TRUE(again.program->match.problems().empty());
}

}  // namespace
}  // namespace vemo
