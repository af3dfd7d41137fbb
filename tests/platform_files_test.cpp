// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/append_file.h"
#include "platform/file_store.h"
#include "platform/journal_store.h"

namespace vemo {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty directory of its own and removes it afterwards. The tests hand dir, or
// a folder in it, to the class under test and then look at the disk themselves through read() and
// names(), so a wrong answer from that class cannot hide what it left there.
class DirectoryFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vemo_files_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that crashed may have left a directory of the same name, whose files would turn up
        // in names().
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // A test may have taken the write permission from dir, and without it remove_all could not
        // delete the entries inside.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    // Binary mode keeps every byte as it is on disk. A missing file reads as an empty string, so
    // only exists() or names() can tell it from an empty one.
    std::string read(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Hidden files are listed too, which is how a forgotten temporary shows up. Sorted, because a
    // directory is iterated in no fixed order.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path dir;
};

TEST_F(DirectoryFiles, CreatesTheFileWithExactlyTheBytesAndNoTemporaryLeft) {
    DirectoryRecordFiles files(dir);
    std::string error;
    // CR LF pairs and a lone \xe4, which is not valid UTF-8: a line end translated or a character
    // recoded on the way would show in the comparison.
    const std::string bytes = "  Vemo     Spieler\r\n\r\n\xe4\r\n";
    EXPECT_FALSE(files.exists("VEMO.001"));
    EXPECT_EQ(files.create("VEMO.001", bytes, error), RecordFiles::Created::Yes);
    EXPECT_TRUE(files.exists("VEMO.001"));
    EXPECT_EQ(read("VEMO.001"), bytes);
    EXPECT_EQ(names(), std::vector<std::string>{"VEMO.001"});
}

// A kill between a record's write and its link leaves its hidden temporary:
// the next start or save removes it, but not one whose save is still under
// way (locked), nor a file of another name, nor a fresh one.
TEST_F(DirectoryFiles, RemovesTheTemporariesAKillLeftBehindOnly) {
    const std::vector<std::string> leftBehind{".VEMO.001.a1B2c3", ".VEMO.017.mat.Zz9x0Q"};
    // Each of these differs from a leftover in one point: locked, fresh, a suffix too short, two
    // digits instead of three, another extension, no leading dot, a hyphen in the suffix, a
    // symbolic link.
    const std::vector<std::string> kept{".VEMO.002.underw", ".VEMO.003.fresh1",     ".VEMO.001.x",
                                        ".VEMO.01.abcdef",  ".VEMO.001.txt.abcdef", "VEMO.004.abcdef",
                                        ".VEMO.005.abc-ef", ".VEMO.006.link12"};
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const std::vector<std::string>* names : {&leftBehind, &kept})
        for (const std::string& name : *names) {
            // Writing here would make a plain file of that name, and the link could not be created
            // below.
            if (name == ".VEMO.006.link12") continue;
            std::ofstream(dir / name) << "part of a record";
            if (name != ".VEMO.003.fresh1") fs::last_write_time(dir / name, old);
        }
    // The link's target is one of the leftovers, so it dangles after the removal. names() lists
    // the entry all the same.
    fs::create_symlink(dir / ".VEMO.001.a1B2c3", dir / ".VEMO.006.link12");
    // another program's save under way holds its temporary's lock
    const int underway = ::open((dir / ".VEMO.002.underw").c_str(), O_RDONLY);
    ASSERT_GE(underway, 0);
    // A flock belongs to the open file description, so another open of the same file conflicts
    // with it even within this process. It holds until underway is closed, through both removals.
    ASSERT_EQ(::flock(underway, LOCK_EX), 0);

    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    DirectoryRecordFiles files(dir);
    files.removeLeftovers();
    EXPECT_EQ(names(), expected) << "at the start";

    // The first removal took these away. They are put back, old again, so that create() has
    // something to clear.
    for (const std::string& name : leftBehind) {
        std::ofstream(dir / name) << "part of a record";
        fs::last_write_time(dir / name, old);
    }
    std::string error;
    ASSERT_EQ(files.create("VEMO.001", "a record", error), RecordFiles::Created::Yes) << error;
    expected.push_back("VEMO.001");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(), expected) << "at a save";
    EXPECT_EQ(read("VEMO.001"), "a record");
    ::close(underway);
}

TEST_F(DirectoryFiles, NeverReplacesAnExistingFile) {
    // The unnamed stream is destroyed at the end of the statement, so the old content is on disk
    // before create() runs.
    std::ofstream(dir / "VEMO.001") << "old game";
    DirectoryRecordFiles files(dir);
    std::string error;
    EXPECT_EQ(files.create("VEMO.001", "new game", error), RecordFiles::Created::AlreadyExists);
    EXPECT_EQ(read("VEMO.001"), "old game");
    EXPECT_EQ(names(), std::vector<std::string>{"VEMO.001"});
}

TEST_F(DirectoryFiles, ReportsADirectoryThatCannotBeWritten) {
    // Permission bits do not stop root, so the create expected to fail would succeed.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    DirectoryRecordFiles files(dir);
    std::string error;
    EXPECT_EQ(files.create("VEMO.001", "x", error), RecordFiles::Created::Failed);
    EXPECT_FALSE(error.empty());
}

TEST_F(DirectoryFiles, ReportsAMissingDirectory) {
    DirectoryRecordFiles files(dir / "gone");
    std::string error;
    EXPECT_EQ(files.create("VEMO.001", "x", error), RecordFiles::Created::Failed);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vemo

namespace vemo {
namespace {

// The file may grow to `limit` bytes only, as on a disk that is full.
class FileSizeLimit {
public:
    // Lowers only the soft limit: an unprivileged process could not raise the hard one again.
    // SIGXFSZ would end the process by default, so it is ignored before the limit applies, and a
    // write beyond it fails with an error instead.
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{limit, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // Lifts the limit before the signal gets its old handling back, so no write meets the limit
    // with the signal armed. Both settings belong to the whole process and would otherwise reach
    // into later tests.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(DirectoryFiles, AnAppendCutOffByAFullDiskLeavesNothingOfItself) {
    AppendFile file;
    std::string error;
    ASSERT_TRUE(file.open((dir / "explain.txt").string(), error)) << error;
    ASSERT_TRUE(file.append("block 1\n\n", error));
    {
        // The file holds 9 bytes, so 11 of the 36 in the next block still fit. A partial write may
        // therefore reach the disk, and the append has to take it back for the file to read as
        // before.
        FileSizeLimit full(20);
        EXPECT_FALSE(file.append("block 2, longer than the room left\n\n", error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(read("explain.txt"), "block 1\n\n");
    }
    // The same AppendFile goes on after the failure, without being opened again, and the text
    // lands right behind the 9 bytes of block 1.
    ASSERT_TRUE(file.append("[1 explanation missing here]\n\nblock 3\n\n", error)) << error;
    EXPECT_EQ(read("explain.txt"), "block 1\n\n[1 explanation missing here]\n\nblock 3\n\n");
}

TEST_F(DirectoryFiles, TheJournalIsTakenByOneProgramAtATime) {
    std::string why;
    {
        // Two stores on one folder stand for two programs, since the lock keeps them apart within
        // one process too.
        DirectoryJournalStore first(dir / "vemo"), second(dir / "vemo");
        ASSERT_EQ(first.claim(why), JournalStore::Claim::Taken) << why;
        EXPECT_EQ(second.claim(why), JournalStore::Claim::Busy) << "the flock is held";
        std::string error;
        ASSERT_TRUE(first.replace("head\n", error)) << error;
        ASSERT_TRUE(first.append("entry 1\n", error)) << error;
        EXPECT_EQ(first.read(), "head\nentry 1\n");
        // Putting the journal aside moves it away under a new name: the returned path holds the
        // old content, and read() then finds nothing.
        const std::string kept = first.keepAside("broken");
        EXPECT_EQ(fs::path(kept).filename().string().rfind("game.journal.broken-", 0), 0u) << kept;
        std::ifstream in(kept, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "head\nentry 1\n");
        EXPECT_EQ(first.read(), "");
        ASSERT_TRUE(first.replace("head 2\n", error));
        first.clear();
        EXPECT_FALSE(fs::exists(first.path()));
    }
    // Checked behind the closing brace, because the lock file goes only when the stores are
    // destroyed, and here the journal had been cleared before.
    EXPECT_FALSE(fs::exists(dir / "vemo" / "game.journal.lock")) << "no empty lock left behind after the session";
    {
        DirectoryJournalStore first(dir / "vemo");
        ASSERT_EQ(first.claim(why), JournalStore::Claim::Taken) << why;
        std::string error;
        ASSERT_TRUE(first.replace("head\n", error)) << error;
    }
    EXPECT_TRUE(fs::exists(dir / "vemo" / "game.journal.lock")) << "kept beside a game to go on with";
    // The lock file still exists, yet the claim succeeds: what counts is the lock held on it,
    // which ended with the store above.
    DirectoryJournalStore again(dir / "vemo");
    EXPECT_EQ(again.claim(why), JournalStore::Claim::Taken) << why;
}

// A lock that cannot be had is no lock: the program is told, and plays
// without a journal (a second program could not be kept out).
TEST_F(DirectoryFiles, NoLockIsNoJournal) {
    fs::create_directories(dir / "vemo" / "game.journal.lock");  // a folder where the lock would be
    DirectoryJournalStore store(dir / "vemo");
    std::string why;
    EXPECT_EQ(store.claim(why), JournalStore::Claim::Unavailable);
    EXPECT_FALSE(why.empty());
    fs::remove(dir / "vemo" / "game.journal.lock");
    // The target does not exist. An open that followed the link and created the file would bring
    // "elsewhere" into being, which the last check would see.
    fs::create_symlink(dir / "elsewhere", dir / "vemo" / "game.journal.lock");
    EXPECT_EQ(store.claim(why), JournalStore::Claim::Unavailable) << "a link is not followed";
    EXPECT_FALSE(fs::exists(dir / "elsewhere"));
}

// Neither a link, nor a FIFO, nor a huge file hangs the program, exhausts its
// memory or has it write outside the folder.
TEST_F(DirectoryFiles, TheJournalIsReadAndWrittenOnlyAsAPlainFileOfItsOwn) {
    const fs::path folder = dir / "vemo";
    fs::create_directories(folder);
    std::ofstream(dir / "outside") << "not the journal's\n";
    std::string why, error;
    {
        // /dev/zero never ends, so a read that followed this link would not come to a stop by
        // itself.
        fs::create_symlink("/dev/zero", folder / "game.journal");
        DirectoryJournalStore store(folder);
        ASSERT_EQ(store.claim(why), JournalStore::Claim::Taken) << why;
        EXPECT_EQ(store.read(), "") << "a link is not read";
        fs::remove(folder / "game.journal");
        fs::create_symlink(dir / "outside", folder / "game.journal.new");
        ASSERT_TRUE(store.replace("head\n", error)) << error;
        EXPECT_EQ(read("outside"), "not the journal's\n") << "a stale link is not written through";
        EXPECT_EQ(store.read(), "head\n");
        fs::remove(folder / "game.journal");
        fs::create_symlink(dir / "outside", folder / "game.journal");
        DirectoryJournalStore later(folder);  // the next program
        EXPECT_FALSE(later.append("entry\n", error)) << "nor appended through";
        EXPECT_EQ(read("outside"), "not the journal's\n");
        fs::remove(folder / "game.journal");
        // A plain open of a FIFO for reading blocks until a writer comes, and here none does.
        ASSERT_EQ(::mkfifo((folder / "game.journal").c_str(), 0600), 0);
        EXPECT_EQ(store.read(), "") << "a FIFO is not waited on";
        fs::remove(folder / "game.journal");
        {
            std::ofstream huge(folder / "game.journal", std::ios::binary);
            const std::string block(1 << 20, 'x');
            // The division rounds down, so the four extra blocks put the file more than 3 MiB
            // beyond kMaxBytes, far above the slack allowed below.
            for (std::size_t i = 0; i < JournalStore::kMaxBytes / block.size() + 4; ++i) huge << block;
        }
        EXPECT_LE(store.read().size(), JournalStore::kMaxBytes + 65536) << "read no further than a journal can be";
    }
}

// Only the last few journals put aside are kept; the one declined last can
// be taken back.
TEST_F(DirectoryFiles, JournalsPutAsideAreTheLastFew) {
    DirectoryJournalStore store(dir / "vemo");
    std::string why, error;
    ASSERT_EQ(store.claim(why), JournalStore::Claim::Taken) << why;
    // Eight journals, as the list expected below needs kKeptAside to be 5: numbers 1 to 3 are
    // dropped, whatever their kind. Odd numbers are declined, even ones broken. A changed constant
    // needs a changed list.
    for (int n = 1; n <= JournalStore::kKeptAside + 3; ++n) {
        ASSERT_TRUE(store.replace("journal " + std::to_string(n) + "\n", error)) << error;
        store.keepAside(n % 2 ? "declined" : "broken");
    }
    std::vector<std::string> contents;
    for (const auto& entry : fs::directory_iterator(dir / "vemo")) {
        const std::string name = entry.path().filename().string();
        // The hyphen before the suffix marks a journal put aside; the names of the journal and its
        // lock have none.
        if (name.find('-') != std::string::npos) contents.push_back(read("vemo/" + name));
    }
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents,
              (std::vector<std::string>{"journal 4\n", "journal 5\n", "journal 6\n", "journal 7\n", "journal 8\n"}));
    // Number 8 is newer but broken, so the last declined is 7. Taken back, it is the current
    // journal and no longer counts as put aside.
    const std::string last = store.lastAside("declined");
    ASSERT_FALSE(last.empty());
    ASSERT_TRUE(store.takeBack(last));
    EXPECT_EQ(store.read(), "journal 7\n");
    EXPECT_NE(store.lastAside("declined"), last);
}

TEST_F(DirectoryFiles, TheJournalLivesInTheUsersStateDirectory) {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // Copied before the first setenv, which may invalidate the pointers getenv returned.
    const std::string savedState = state ? state : "", savedHome = home ? home : "";
    ::setenv("HOME", (dir / "home").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
    EXPECT_EQ(userJournalDirectory(), dir / "state" / "vemo");
    ::setenv("XDG_STATE_HOME", "relative/not/allowed", 1);
    // A relative XDG_STATE_HOME is ignored, and the default below HOME takes its place.
    EXPECT_EQ(userJournalDirectory(), dir / "home" / ".local" / "state" / "vemo");
    // A variable that was not set is removed again, not set to an empty string, which other code
    // could tell apart.
    state ? ::setenv("XDG_STATE_HOME", savedState.c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
    home ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace vemo
