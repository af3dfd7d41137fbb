// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/journal_start.h"

#include <cstdint>
#include <filesystem>
#include <utility>

#include "game/display.h"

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

// No game in progress at these waits: nothing is lost by starting anew.
bool settled(WaitFor w) { return w == WaitFor::TitleKey || w == WaitFor::NewGameKey || w == WaitFor::FarewellKey; }

JournalFinding broken(JournalFinding f, JournalFault fault) {
    f.kind = JournalFinding::Broken;
    f.fault = fault;
    return f;
}

std::string faultText(const Texts& t, const JournalFault& fault) {
    switch (fault.kind) {
    case JournalFault::Damaged: return t.filled(Text::JournalDamaged, {{"line", std::to_string(fault.where)}});
    case JournalFault::Differs: return t.filled(Text::JournalDiffers, {{"entry", std::to_string(fault.where)}});
    case JournalFault::Foreign: break;
    }
    return t[Text::JournalForeign];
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
    return t.isKey(firstChars(answer, 1), Text::KeyYes);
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
    const Texts* texts = Texts::forLanguage(f.text.start.language);
    if (!texts) return broken(f, {JournalFault::Foreign, 1});
    GameJournal journal(nullptr);
    journal.beginReplay(f.text);
    // The session as the resumed program builds it, on a console that ends
    // the replay at the first wait the journal cannot answer.
    ReplayEnd end;
    SilentSound silence;
    MemoryRecordFiles memory;
    JournaledPlatform journaled({end, silence, memory, [] { return std::uint64_t{0}; }}, journal);
    SessionOptions options;
    options.seed = f.text.start.seed;
    options.texts = texts;
    options.matchFiles = f.text.start.matchFiles;
    options.helpLine = options.advice = f.text.start.hints;
    GameState g;
    Session session(g, journaled.platform(), std::move(options));
    session.addListener(journal);
    try {
        session.run();
        // The session came to its end within the journal: nothing to go on with,
        // unless entries are left over that the game never asked for.
        if (journal.replaying()) return broken(f, {JournalFault::Differs, journal.entriesReplayed() + 1});
        return f;
    } catch (const ReplayEnded&) {
        f.stoppedAt = journal.lastWait();
        f.kind = settled(f.stoppedAt) ? JournalFinding::Nothing : JournalFinding::Unfinished;
        f.computerScore = g.computerScore;
        f.humanScore = g.humanScore;
        return f;
    } catch (const JournalMismatch& m) {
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
    return {options.texts->code(), options.seed, options.matchFiles, options.helpLine && options.advice};
}

void playWithJournal(const JournalStartUp& up, const GameJournal& journal, SessionOptions& options) {
    options.replaying = [&journal] { return journal.replaying(); };
    if (!up.resumed) return;
    if (const Texts* texts = Texts::forLanguage(up.start.language)) options.texts = texts;
    options.seed = up.start.seed;
    options.matchFiles = up.start.matchFiles;
    // "?" must mean what it meant.
    options.advice = up.start.hints;
    options.helpLine = options.helpLine || up.start.hints;
    options.runOptions += " (an interrupted game continued)";
}

JournalStartUp startJournal(JournalConsole& console, const Texts& texts, GameJournal& journal, JournalStore& store,
                            const JournalStart& own, bool fresh) {
    JournalStartUp up{own, false, ""};
    if (!store.claim()) {
        journal.dropStore();
        console.noticeOnce(texts[Text::JournalBusy]);
        return up;
    }
    const std::string bytes = store.read();
    if (fresh) {
        if (!bytes.empty()) store.keepAside("declined");
        journal.beginFresh(own);
        return up;
    }
    const JournalFinding found = inspectJournal(bytes);
    if (found.kind == JournalFinding::Broken) {
        const std::string keptAs = store.keepAside("broken");
        const Texts* english = Texts::forLanguage("en");
        up.keptAside = faultText(english ? *english : Texts::german(), found.fault) + "; kept as " + keptAs;
        showBroken(console.real(), texts, found.fault, keptAs);
    } else if (found.kind == JournalFinding::Unfinished) {
        // the advice is on exactly when the session has its help line
        if (askToContinue(console.real(), texts, found, own.hints)) {
            up.start = found.text.start;
            up.resumed = true;
            journal.beginReplay(found.text);
            return up;
        }
        store.keepAside("declined");
    }
    journal.beginFresh(own);
    return up;
}

JournaledSession::JournaledSession(GameState& g, const SessionPlatform& real, JournalStore& store)
    : g_(g), store_(store), journal_(&store), journaled_(real, journal_) {}

const JournalStartUp& JournaledSession::start(SessionOptions options, bool fresh) {
    up_ = startJournal(journaled_.console, *options.texts, journal_, store_, journalStartOf(options), fresh);
    playWithJournal(up_, journal_, options);
    session_.emplace(g_, journaled_.platform(), std::move(options));
    session_->addListener(journal_);
    session_->addListener(unsaved_);
    return up_;
}

std::vector<std::string> JournaledSession::problems() const {
    std::vector<std::string> out;
    for (const std::string& problem : unsaved_.problems) out.push_back("not saved: " + problem);
    if (!journal_.problem().empty())
        out.push_back("the game in progress could not be kept for later: " + journal_.problem());
    return out;
}

}  // namespace vemo
