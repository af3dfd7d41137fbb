// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/journal_start.h"

#include <cstdint>
#include <filesystem>
#include <utility>

#include "game/display.h"
#include "session/options.h"
#include "session/play_version.h"

namespace vemo {

namespace {

// The end of the journal in the replay in memory.
struct ReplayEnded {};

// The console behind the replay in memory: the first wait the journal cannot
// answer ends it.
class ReplayEnd final : public Console {
public:
    std::string pollKey() override { throw ReplayEnded(); }
    std::string waitKey() override { throw ReplayEnded(); }
};

// Whether a game of the session has come to its end ("Neues Spiel j/n ?").
struct GamesEnded final : GameEvents {
    void waiting(const GameState&, WaitFor what) override { any = any || what == WaitFor::NewGameAnswer; }
    bool any = false;
};

// No game in progress at these waits, and no score to keep: nothing is lost
// by starting anew. The board of a later game holds the session's score.
bool settled(WaitFor w, bool gamesEnded) {
    return w == WaitFor::TitleKey || w == WaitFor::FarewellKey || (w == WaitFor::NewGameKey && !gamesEnded);
}

JournalFinding broken(JournalFinding f, JournalFault fault) {
    f.kind = JournalFinding::Broken;
    f.fault = fault;
    return f;
}

std::string faultText(const Texts& t, const JournalFault& fault) {
    switch (fault.kind) {
    case JournalFault::Damaged: return t.filled(Text::JournalDamaged, {{"line", std::to_string(fault.where)}});
    case JournalFault::Differs: return t.filled(Text::JournalDiffers, {{"entry", std::to_string(fault.where)}});
    case JournalFault::NotAJournal: return t[Text::JournalNotAJournal];
    case JournalFault::OtherVersion: break;
    }
    return t[Text::JournalForeign];
}

// The answer as meant: j as in German, y as in English, in either case.
bool meansYes(const Texts& t, const std::string& answer) {
    const std::string first = firstChars(answer, 1);
    return t.isKey(first, Text::KeyYes) || first == "j" || first == "J" || first == "y" || first == "Y";
}

void showRows(CellScreen& s, std::initializer_list<std::pair<int, std::string>> rows) {
    s.setBackground(colour::kBlue);
    s.clear();
    for (const auto& [row, text] : rows) writeAt(s, row, 1, row == 10 ? colour::kLightRed : colour::kWhite, text);
}

// The question of an interrupted game; with the help line below the screen
// it says that the answer ends with Enter, as the game's other questions do.
bool askToContinue(Console& console, const Texts& t, const JournalFinding& f, bool helpLine) {
    CellScreen& s = console.screen();
    if (helpLine) {
        console.setHelpLine(t[Text::HelpContinueAnswer]);
        // a tap on j or n answers at once
        console.setKeyBar({{t[Text::KeyYes], t[Text::KeyYes] + std::string(key::kEnter)},
                           {t[Text::KeyNo], t[Text::KeyNo] + std::string(key::kEnter)}});
    }
    const std::string score =
        t.filled(Text::JournalAskScore, {{"vemo", numberText(f.computerScore)}, {"human", numberText(f.humanScore)}});
    showRows(s, {{10, t[Text::JournalAskGame]}, {11, score}});
    // A screen reader hears the question, and again on request.
    const std::string question = t[Text::JournalAskGame] + " " +
                                 t.filled(Text::JournalAskScore, {{"vemo", std::to_string(f.computerScore)},
                                                                  {"human", std::to_string(f.humanScore)}}) +
                                 " " + t[Text::JournalAskPrompt] + " " + t[Text::HelpContinueAnswer];
    console.announce(question);
    console.describePosition(question);
    writeAt(s, 13, 1, colour::kLightGreen, t[Text::JournalAskPrompt]);
    s.setForeground(colour::kWhite);
    std::string answer = console.readLine(true, 1);
    s.clear();
    if (helpLine) {
        console.setHelpLine("");
        console.setKeyBar({});
    }
    return meansYes(t, answer);
}

void showBroken(Console& console, const Texts& t, const JournalFault& fault, const std::string& keptAs) {
    CellScreen& s = console.screen();
    showRows(s, {{10, t[Text::JournalCannotGoOn]},
                 {11, faultText(t, fault)},
                 {13, t[Text::JournalKeptAs]},
                 {14, firstChars(std::filesystem::path(keptAs).filename().string(), kScreenCols)}});
    writeAt(s, 24, 1, colour::kLightRed, t[Text::JournalAnyKey]);
    const std::string told = t[Text::JournalCannotGoOn] + " " + faultText(t, fault) + ". " + t[Text::JournalKeptAs] +
                             " " + std::filesystem::path(keptAs).filename().string() + ". " + t[Text::JournalAnyKey];
    console.announce(told);
    console.describePosition(told);
    console.setKeyBar({{t[Text::HelpKeyContinue], " "}});
    console.waitKey();
    console.setKeyBar({});
    s.clear();
}

}  // namespace

JournalFinding inspectJournal(const std::string& bytes) {
    JournalFinding f;
    if (bytes.empty()) return f;
    f.text = parseJournal(bytes);
    if (f.text.fault) return broken(f, *f.text.fault);
    // The options the journal names, as the resumed program takes them.
    SessionOptions options;
    if (!withGameOptions(f.text.start.options, options)) return broken(f, {JournalFault::OtherVersion, 1});
    GameJournal journal(nullptr);
    journal.beginReplay(f.text);
    // The session as the resumed program builds it, on a console that ends
    // the replay at the first wait the journal cannot answer.
    ReplayEnd end;
    SilentSound silence;
    MemoryRecordFiles memory;
    JournaledPlatform journaled({end, silence, memory, [] { return std::uint64_t{0}; }}, journal);
    GameState g;
    Session session(g, journaled.platform(), std::move(options));
    session.addListener(journal);
    GamesEnded ended;
    session.addListener(ended);
    try {
        session.run();
        // The session came to its end within the journal: nothing to go on with,
        // unless entries are left over that the game never asked for.
        if (journal.replaying()) return broken(f, {JournalFault::Differs, journal.entriesReplayed() + 1});
        return f;
    } catch (const ReplayEnded&) {
        f.stoppedAt = journal.lastWait();
        f.kind = settled(f.stoppedAt, ended.any) ? JournalFinding::Nothing : JournalFinding::Unfinished;
        f.computerScore = g.computerScore;
        f.humanScore = g.humanScore;
        return f;
    } catch (const JournalMismatch& m) {
        // Another version, which played otherwise: the game goes on from the
        // last wait where the replay still agreed, under this version.
        if (f.text.start.version != kPlaySignature && m.entry > 1) {
            JournalText agreed = f.text;
            agreed.start.version = std::string(kPlaySignature);
            std::string kept = journalHeaderLine(agreed.start);
            for (int e = 0; e + 1 < m.entry; ++e)
                kept += journalEntryLine(agreed.entries[static_cast<std::size_t>(e)]);
            JournalFinding taken = inspectJournal(kept);
            if (taken.kind == JournalFinding::Broken) return broken(f, {JournalFault::Differs, m.entry});
            taken.updated = true;
            taken.bytes = std::move(kept);
            return taken;
        }
        return broken(f, {JournalFault::Differs, m.entry});
    } catch (const std::exception&) {
        return broken(f, {JournalFault::Differs, journal.entriesReplayed()});
    }
}

JournaledPlatform::JournaledPlatform(const SessionPlatform& real, GameJournal& journal)
    : console(real.console, journal), sound(real.sound, console, journal), files(real.files, journal),
      journal_(journal), clockSeed_(real.clockSeed) {}

SessionPlatform JournaledPlatform::platform() {
    std::function<std::uint64_t()> seed;
    if (clockSeed_) seed = [this] { return journal_.drawn(clockSeed_); };
    return {console, sound, files, seed};
}

JournalStart journalStartOf(const SessionOptions& options) {
    return {gameOptionsText(options), std::string(kPlaySignature)};
}

void playWithJournal(const JournalStartUp& up, GameJournal& journal, SessionOptions& options) {
    // Every block written is journaled; one the replay meets again is in the
    // file already, and one the cut kept from the file is written now.
    options.explainedBefore = [&journal] { return journal.explainedBefore(); };
    if (options.explain)
        options.explain = [&journal, write = std::move(options.explain)](const std::string& block,
                                                                         std::string& error) {
            if (!write(block, error)) return false;
            journal.record(EntryKind::Explained, "");
            return true;
        };
    if (!up.resumed) return;
    options.explainLegend = false;
    options.runOptions +=
        options.runOptions.empty() ? "an interrupted game continued" : " (an interrupted game continued)";
}

JournalStartUp startJournal(JournalConsole& console, const Texts& texts, GameJournal& journal, JournalStore& store,
                            const JournalStart& own, bool helpLine, bool fresh) {
    JournalStartUp up;
    up.start = own;
    std::string why;
    switch (store.claim(why)) {
    case JournalStore::Claim::Taken: break;
    case JournalStore::Claim::Busy:
        journal.dropStore();
        console.noticeOnce(texts[Text::JournalBusy]);
        return up;
    case JournalStore::Claim::Unavailable:
        // No lock, no journal: a second program could write into it too.
        journal.dropStore();
        console.noticeOnce(texts[Text::JournalNoLock]);
        up.unkept = why;
        return up;
    }
    JournalFinding found = inspectJournal(store.read());
    if (fresh) {
        // --new: a game that could go on is put aside unasked; a journal of no
        // game in progress is simply replaced.
        if (found.kind != JournalFinding::Nothing)
            store.keepAside(found.kind == JournalFinding::Broken ? "broken" : "declined");
        journal.beginFresh(own);
        return up;
    }
    // No game to go on with: the one declined last is offered once more
    // (answered "n" by mistake), never again after that.
    bool offeredAgain = false;
    if (found.kind == JournalFinding::Nothing) {
        const std::string last = store.lastAside("declined");
        if (!last.empty()) {
            store.clear();
            if (store.takeBack(last)) {
                found = inspectJournal(store.read());
                offeredAgain = true;
                if (found.kind != JournalFinding::Unfinished) {
                    store.keepAside("passed");
                    found = JournalFinding{};
                }
            }
        }
    }
    if (found.kind == JournalFinding::Broken) {
        const std::string keptAs = store.keepAside("broken");
        const Texts* english = Texts::forLanguage("en");
        const std::string name = std::filesystem::path(keptAs).filename().string();
        up.keptAside = faultText(english ? *english : Texts::german(), found.fault) + "; kept as " + keptAs;
        up.keptAsideText = texts[Text::JournalCannotGoOn] + " " + faultText(texts, found.fault) + "; " +
                           texts[Text::JournalKeptAs] + " " + name;
        showBroken(console.real(), texts, found.fault, keptAs);
    } else if (found.kind == JournalFinding::Unfinished) {
        // the advice is on exactly when the session has its help line
        if (askToContinue(console.real(), texts, found, helpLine)) {
            up.start = found.text.start;
            up.resumed = true;
            if (found.updated) {
                // The journal as the other version wrote it stays aside.
                store.keepAside("updated");
                std::string error;
                if (!store.replace(found.bytes, error)) journal.dropStore();
                console.noticeOnce(texts[Text::JournalUpdated]);
                up.updated = true;
            }
            journal.beginReplay(found.text);
            return up;
        }
        store.keepAside(offeredAgain ? "passed" : "declined");
    }
    journal.beginFresh(own);
    return up;
}

JournaledSession::JournaledSession(GameState& g, const SessionPlatform& real, JournalStore& store)
    : g_(g), store_(store), journal_(&store), journaled_(real, journal_) {
    // Said once on the help line, as the game goes on without it.
    journal_.whenStopped([this](const std::string&) { journaled_.console.noticeOnce(journalProblem()); });
}

std::string JournaledSession::journalProblem() const {
    const std::string& why = journal_.problem();
    if (why.empty()) return "";
    const bool full = why == "storage full" || why.find("No space left") != std::string::npos ||
                      why.find("quota") != std::string::npos;
    return texts_->filled(Text::JournalNotWritten, {{"why", full ? (*texts_)[Text::JournalNoRoom] : why}});
}

const JournalStartUp& JournaledSession::start(SessionOptions options, bool fresh,
                                              const std::function<void(SessionOptions&)>& adapt) {
    up_ = startJournal(journaled_.console, *options.texts, journal_, store_, journalStartOf(options),
                       options.helpLine && options.advice, fresh);
    // A resumed game plays with the options its journal names, whatever
    // this program was given: "?" means what it meant, the dice fall as
    // they fell.
    if (up_.resumed) withGameOptions(up_.start.options, options);
    if (adapt) adapt(options);
    playWithJournal(up_, journal_, options);
    texts_ = options.texts;
    session_.emplace(g_, journaled_.platform(), std::move(options));
    session_->addListener(journal_);
    session_->addListener(unsaved_);
    return up_;
}

std::vector<std::string> JournaledSession::problems(bool withJournal) const {
    std::vector<std::string> out;
    for (const std::string& problem : unsaved_.problems) out.push_back("not saved: " + problem);
    if (withJournal && !journal_.problem().empty())
        out.push_back("the game in progress could not be kept for later: " + journal_.problem());
    return out;
}

}  // namespace vemo
