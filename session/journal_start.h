// SPDX-License-Identifier: GPL-3.0-or-later
// The start of a session with a journal: an unfinished game found in the
// store is checked by replaying it in memory, then offered before the title
// screen ("Unterbrochenes Spiel ... fortsetzen j/n ?"). A journal that cannot
// be replayed exactly is put aside, never used and never deleted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/end_of_game.h"
#include "game/texts.h"
#include "session/journal_console.h"
#include "session/journal_devices.h"
#include "session/session.h"

namespace vemo {

// What a journal holds, found by replaying it in memory.
struct JournalFinding {
    enum Kind { Nothing, Unfinished, Broken } kind = Nothing;
    JournalText text;
    std::int64_t computerScore = 0, humanScore = 0;  // where it stopped
    WaitFor stoppedAt = WaitFor::TitleKey;
    JournalFault fault;  // for Broken
    // Written by a version that plays otherwise, and replayed another way
    // from an entry on: the game goes on from the wait before it, with the
    // journal up to there (bytes, headed by this version).
    bool updated = false;
    std::string bytes;
};
JournalFinding inspectJournal(const std::string& bytes);

struct JournalStartUp {
    JournalStart start;  // what the session plays with: the journal's when resumed
    bool resumed = false;
    std::string keptAside;      // a broken journal put aside: why and where, for the program's report
    std::string keptAsideText;  // the same in the session's language, for the page
    std::string unkept;         // why no journal is kept (no lock to be had), for the program's report
    bool updated = false;       // resumed from where a replay under this version stopped agreeing
};

// Sets the journal going for a session that would start from `own`: with
// `fresh` (--new) an unfinished game is put aside unasked; otherwise an
// unfinished game, or else the one declined last, is offered on the real
// console of `console` in the language of `texts`. When another program
// holds the store, or no lock can be had, the game plays without a journal
// and says so once on the help line.
JournalStartUp startJournal(JournalConsole& console, const Texts& texts, GameJournal& journal, JournalStore& store,
                            const JournalStart& own, bool helpLine, bool fresh);

// The platform's parts with the journal between them and the game.
class JournaledPlatform {
public:
    JournaledPlatform(const SessionPlatform& real, GameJournal& journal);
    // For the session: these parts, and the clock's seed as the journal has it.
    SessionPlatform platform();

    JournalConsole console;
    JournalSound sound;
    JournalFiles files;

private:
    GameJournal& journal_;
    std::function<std::uint64_t()> clockSeed_;
};

// The start of a session with these options, as its journal keeps it.
JournalStart journalStartOf(const SessionOptions& options);
// The options of the session after the start-up (a resumed one with the
// journal's options already): a resumed one is marked in the explanations;
// no block of them is written twice, none lost by a cut.
void playWithJournal(const JournalStartUp& up, GameJournal& journal, SessionOptions& options);

// A session kept in a journal, as every front end plays it: the platform's
// parts with the journal between them and the game, the question about an
// interrupted game, and the session built on them with the journal and the
// watch on records given up among its listeners.
class JournaledSession {
public:
    JournaledSession(GameState& g, const SessionPlatform& real, JournalStore& store);
    JournaledSession(const JournaledSession&) = delete;
    JournaledSession& operator=(const JournaledSession&) = delete;

    // Asks about an interrupted game (unless `fresh`) and builds the session
    // on `options`, with the journal's options that change a game when it is
    // continued, then made the platform's by `adapt`.
    const JournalStartUp& start(SessionOptions options, bool fresh,
                                const std::function<void(SessionOptions&)>& adapt = {});
    // After start().
    Session& session() { return *session_; }
    bool started() const { return session_.has_value(); }
    // The screen as the game left it, on the real console.
    void show() { journaled_.console.show(); }
    // What could not be kept: records given up on, and the journal itself
    // unless told apart (journalProblem()).
    std::vector<std::string> problems(bool withJournal = true) const;
    // Why the journal stopped being written, in the session's language ("" none).
    std::string journalProblem() const;

private:
    GameState& g_;
    JournalStore& store_;
    GameJournal journal_;
    JournaledPlatform journaled_;
    UnsavedRecords unsaved_;
    JournalStartUp up_;
    const Texts* texts_ = &Texts::german();
    std::optional<Session> session_;
};

}  // namespace vemo
