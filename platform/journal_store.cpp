// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/journal_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// The order of the journals put aside: by the time in the name, then by the
// number after it (none: 1).
std::pair<std::string, int> asideOrder(const std::string& name) {
    const std::string stamp = name.substr(name.find('-') + 1);
    const std::size_t dash = stamp.find('-');
    return {stamp.substr(0, dash), dash == std::string::npos ? 1 : std::atoi(stamp.c_str() + dash + 1)};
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
    if (lockFd_ < 0) return;
    // No game left to continue: the lock goes too, taken away while it is
    // held (a program that opened it meanwhile sees it is gone and opens the
    // new one, see claim()).
    struct stat st {};
    if (::lstat(path().c_str(), &st) != 0 && errno == ENOENT) ::unlink(lockPath().c_str());
    ::close(lockFd_);  // and with it the lock
}

void DirectoryJournalStore::closeJournal() {
    if (journalFd_ >= 0) ::close(journalFd_);
    journalFd_ = -1;
}

JournalStore::Claim DirectoryJournalStore::claim(std::string& why) {
    if (directory_.empty()) {
        why = "neither XDG_STATE_HOME nor HOME is set";
        return Claim::Unavailable;
    }
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    if (ec) {
        why = ec.message();
        return Claim::Unavailable;
    }
    // The lock is taken on the file that is there under its name: one taken
    // on a file removed meanwhile (by the program that held it) is no lock.
    for (int tries = 0; tries < 10; ++tries) {
        const int fd = ::open(lockPath().c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            why = std::strerror(errno);
            return Claim::Unavailable;
        }
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            why = "the lock is not a plain file";
            ::close(fd);
            return Claim::Unavailable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return Claim::Busy;
            why = std::strerror(error);
            return Claim::Unavailable;
        }
        if (::lstat(lockPath().c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev) {
            lockFd_ = fd;
            return Claim::Taken;
        }
        ::close(fd);
    }
    why = "the lock keeps changing";
    return Claim::Unavailable;
}

std::string DirectoryJournalStore::read() {
    // Neither a link (to /dev/zero, or out of the folder), nor a FIFO that
    // would never answer, nor a file too large for a journal is read.
    const int fd = ::open(path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "";
    struct stat st {};
    std::string bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buffer[65536];
        while (bytes.size() <= kMaxBytes) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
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
    // A fresh file of our own: whatever was left under the name (a link
    // included) is removed, never written through.
    const std::filesystem::path temporary = directory_ / "game.journal.new";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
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
    journalFd_ = ::open(path().c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    return true;
}

bool DirectoryJournalStore::append(const std::string& bytes, std::string& error) {
    if (journalFd_ < 0)
        journalFd_ = ::open(path().c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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

std::vector<std::string> DirectoryJournalStore::asideNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    const std::string prefix = std::string(kFileName) + ".";
    for (const auto& entry : std::filesystem::directory_iterator(directory_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && name.find('-') != std::string::npos && name != "game.journal.lock" &&
            name != "game.journal.new")
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return asideOrder(a) < asideOrder(b); });
    return names;
}

std::string DirectoryJournalStore::keepAside(const std::string& reason) {
    closeJournal();
    // Numbered after the time when more than one is put aside in a second,
    // whatever their reasons: the names give the order.
    const std::string stamp = timeStamp();
    int number = 1;
    for (const std::string& n : asideNames())
        if (asideOrder(n).first == stamp) number = std::max(number, asideOrder(n).second + 1);
    const std::string name =
        std::string(kFileName) + "." + reason + "-" + stamp + (number > 1 ? "-" + std::to_string(number) : "");
    if (::rename(path().c_str(), (directory_ / name).c_str()) != 0) return path().string();
    std::vector<std::string> names = asideNames();
    for (std::size_t i = 0; i + kKeptAside < names.size(); ++i) ::unlink((directory_ / names[i]).c_str());
    syncDirectory(directory_);
    return (directory_ / name).string();
}

std::string DirectoryJournalStore::lastAside(const std::string& reason) {
    const std::vector<std::string> names = asideNames();
    for (auto n = names.rbegin(); n != names.rend(); ++n)
        if (n->rfind(std::string(kFileName) + "." + reason + "-", 0) == 0) return *n;
    return "";
}

bool DirectoryJournalStore::takeBack(const std::string& name) {
    closeJournal();
    struct stat st {};
    if (::lstat(path().c_str(), &st) == 0) keepAside("replaced");
    if (::rename((directory_ / name).c_str(), path().c_str()) != 0) return false;
    syncDirectory(directory_);
    return true;
}

}  // namespace vemo
