// SPDX-License-Identifier: GPL-3.0-or-later
// The sound and the record files with the journal between them and the game.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/file_store.h"
#include "session/journal.h"
#include "session/journal_console.h"

namespace vemo {

// No sound while replaying; the screen is shown before every sound after.
class JournalSound final : public Sound {
public:
    JournalSound(Sound& inner, JournalConsole& console, GameJournal& journal)
        : inner_(inner), console_(console), journal_(journal) {}
    void tone(int frequency, int ticks) override;
    void play(std::string_view music) override;

private:
    Sound& inner_;
    JournalConsole& console_;
    GameJournal& journal_;
};

// The record files as the game saw them: replayed answers, and no file written
// twice. A file the game was about to make when it was cut off, and that is
// there now with the game's bytes, is the one it made.
class JournalFiles final : public RecordFiles {
public:
    JournalFiles(RecordFiles& inner, GameJournal& journal) : inner_(inner), journal_(journal) {}
    bool exists(const std::string& name) const override;
    bool holds(const std::string& name, const std::string& bytes) const override { return inner_.holds(name, bytes); }
    Created create(const std::string& name, const std::string& bytes, std::string& error) override;

private:
    RecordFiles& inner_;
    GameJournal& journal_;
};

}  // namespace vemo
