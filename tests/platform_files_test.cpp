// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/append_file.h"
#include "platform/file_store.h"
#include "platform/journal_store.h"

namespace vemo {
namespace {

namespace fs = std::filesystem;

class DirectoryFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vemo_files_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    std::string read(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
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
    const std::string bytes = "  Vemo     Spieler\r\n\r\n\xe4\r\n";
    EXPECT_FALSE(files.exists("VEMO.001"));
    EXPECT_EQ(files.create("VEMO.001", bytes, error), RecordFiles::Created::Yes);
    EXPECT_TRUE(files.exists("VEMO.001"));
    EXPECT_EQ(read("VEMO.001"), bytes);
    EXPECT_EQ(names(), std::vector<std::string>{"VEMO.001"});
}

TEST_F(DirectoryFiles, NeverReplacesAnExistingFile) {
    std::ofstream(dir / "VEMO.001") << "old game";
    DirectoryRecordFiles files(dir);
    std::string error;
    EXPECT_EQ(files.create("VEMO.001", "new game", error), RecordFiles::Created::AlreadyExists);
    EXPECT_EQ(read("VEMO.001"), "old game");
    EXPECT_EQ(names(), std::vector<std::string>{"VEMO.001"});
}

TEST_F(DirectoryFiles, ReportsADirectoryThatCannotBeWritten) {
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
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{limit, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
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
        FileSizeLimit full(20);
        EXPECT_FALSE(file.append("block 2, longer than the room left\n\n", error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(read("explain.txt"), "block 1\n\n");
    }
    ASSERT_TRUE(file.append("[1 explanation missing here]\n\nblock 3\n\n", error)) << error;
    EXPECT_EQ(read("explain.txt"), "block 1\n\n[1 explanation missing here]\n\nblock 3\n\n");
}

TEST_F(DirectoryFiles, TheJournalIsTakenByOneProgramAtATime) {
    DirectoryJournalStore first(dir / "vemo"), second(dir / "vemo");
    ASSERT_TRUE(first.claim());
    EXPECT_FALSE(second.claim()) << "the flock is held";
    std::string error;
    ASSERT_TRUE(first.replace("head\n", error)) << error;
    ASSERT_TRUE(first.append("entry 1\n", error)) << error;
    EXPECT_EQ(first.read(), "head\nentry 1\n");
    const std::string kept = first.keepAside("broken");
    EXPECT_EQ(fs::path(kept).filename().string().rfind("game.journal.broken-", 0), 0u) << kept;
    std::ifstream in(kept, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "head\nentry 1\n");
    EXPECT_EQ(first.read(), "");
    ASSERT_TRUE(first.replace("head 2\n", error));
    first.clear();
    EXPECT_FALSE(fs::exists(first.path()));
}

TEST_F(DirectoryFiles, TheJournalLivesInTheUsersStateDirectory) {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    const std::string savedState = state ? state : "", savedHome = home ? home : "";
    ::setenv("HOME", (dir / "home").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
    EXPECT_EQ(userJournalDirectory(), dir / "state" / "vemo");
    ::setenv("XDG_STATE_HOME", "relative/not/allowed", 1);
    EXPECT_EQ(userJournalDirectory(), dir / "home" / ".local" / "state" / "vemo");
    state ? ::setenv("XDG_STATE_HOME", savedState.c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
    home ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace vemo
