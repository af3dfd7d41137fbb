// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/journal_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

namespace vemo {

namespace {

bool writeAll(int fd, const std::string& bytes, std::string& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fdatasync(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

// A rename is durable once the directory itself is synced.
void syncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// "20270102T190312", the local time for the names of journals kept aside.
std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "unknown";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return text;
}

}  // namespace

std::filesystem::path userJournalDirectory() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state == '/') return std::filesystem::path(state) / "vemo";
    const char* home = std::getenv("HOME");
    if (home && *home != '\0') return std::filesystem::path(home) / ".local" / "state" / "vemo";
    return {};
}

DirectoryJournalStore::~DirectoryJournalStore() {
    closeJournal();
    if (lockFd_ >= 0) ::close(lockFd_);  // and with it the lock
}

void DirectoryJournalStore::closeJournal() {
    if (journalFd_ >= 0) ::close(journalFd_);
    journalFd_ = -1;
}

bool DirectoryJournalStore::claim() {
    // A directory that cannot be made is no one else's journal: the writes
    // fail and say why.
    if (directory_.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    if (ec) return true;
    lockFd_ = ::open((directory_ / "game.journal.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0 || ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
    ::close(lockFd_);
    lockFd_ = -1;
    return false;
}

std::string DirectoryJournalStore::read() {
    const int fd = ::open(path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "";
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool DirectoryJournalStore::replace(const std::string& bytes, std::string& error) {
    closeJournal();
    if (directory_.empty()) {
        error = "neither XDG_STATE_HOME nor HOME is set";
        return false;
    }
    const std::filesystem::path temporary = directory_ / "game.journal.new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = writeAll(fd, bytes, error);
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), path().c_str()) != 0) {
        if (written) error = std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectory(directory_);
    journalFd_ = ::open(path().c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    return true;
}

bool DirectoryJournalStore::append(const std::string& bytes, std::string& error) {
    if (journalFd_ < 0) journalFd_ = ::open(path().c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (journalFd_ < 0) {
        error = std::strerror(errno);
        return false;
    }
    return writeAll(journalFd_, bytes, error);
}

void DirectoryJournalStore::clear() {
    closeJournal();
    ::unlink(path().c_str());
    syncDirectory(directory_);
}

std::string DirectoryJournalStore::keepAside(const std::string& reason) {
    closeJournal();
    const std::string base = std::string(kFileName) + "." + reason + "-" + timeStamp();
    std::string name = base;
    for (int n = 2; std::filesystem::exists(directory_ / name); ++n) name = base + "-" + std::to_string(n);
    if (::rename(path().c_str(), (directory_ / name).c_str()) != 0) return path().string();
    syncDirectory(directory_);
    return (directory_ / name).string();
}

}  // namespace vemo
