// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/file_store.h"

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
