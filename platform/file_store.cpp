// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace vemo {

namespace {

// One write() may take only part of the bytes: if 4 of 10 go out, the next call offers the other 6
// from offset 4.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A link is durable once the directory itself is synced.
void syncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Whether `file` is the name of a record's temporary: "." and the record's
// name (VEMO.nnn or VEMO.nnn.mat), "." and the six characters of mkstemp.
bool isRecordTemporary(const std::string& file) {
    const std::string start = ".VEMO.";
    if (file.size() < start.size() + 3 + 7 || file.compare(0, start.size(), start) != 0) return false;
    const std::string record = file.substr(1, file.size() - 8);
    const std::string unique = file.substr(file.size() - 6);
    if (file[file.size() - 7] != '.') return false;
    for (char c : unique)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    const std::string number = record.substr(5, 3);
    for (char c : number)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const std::string rest = record.substr(8);
    return rest.empty() || rest == ".mat";
}

// A temporary younger than this may still be on its way to its lock.
constexpr std::time_t kTemporaryAge = 10;

}  // namespace

void DirectoryRecordFiles::removeLeftovers() const {
    std::error_code ec;
    std::filesystem::directory_iterator entries(directory_, ec);
    if (ec) return;
    const std::time_t now = std::time(nullptr);
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string file = entry.path().filename().string();
        if (!isRecordTemporary(file)) continue;
        // Ours, a plain file, not written for some seconds, and no program
        // holding its lock (a save under way holds it until its link).
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            now - st.st_mtime >= kTemporaryAge && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(entry.path().c_str());
        ::close(fd);
    }
}

bool DirectoryRecordFiles::holds(const std::string& name, const std::string& bytes) const {
    const int fd = ::open((directory_ / name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) == bytes.size();
    std::string there;
    char buffer[65536];
    while (same && there.size() <= bytes.size()) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        there.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return same && there == bytes;
}

// A dangling symbolic link counts as existing, and so does a name whose status cannot be read, as
// only not_found gives false.
bool DirectoryRecordFiles::exists(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::symlink_status(directory_ / name, ec).type() != std::filesystem::file_type::not_found;
}

RecordFiles::Created DirectoryRecordFiles::create(const std::string& name, const std::string& bytes,
                                                  std::string& error) {
    const std::string target = (directory_ / name).string();
    removeLeftovers();
    std::string temp = (directory_ / ("." + name + ".XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return Created::Failed;
    }
    // Locked until linked, so that no other program takes it for one left
    // behind by a kill; `held` keeps the lock past the close.
    ::flock(fd, LOCK_EX);
    const int held = ::dup(fd);
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int writeErrno = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        writeErrno = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        if (held >= 0) ::close(held);
        error = std::strerror(writeErrno);
        return Created::Failed;
    }
    // mkstemp makes the file private; a record is an ordinary file.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(temp.c_str(), 0666 & ~mask);
    // link() refuses to replace an existing name, which rename() would not.
    Created result = Created::Yes;
    if (::link(temp.c_str(), target.c_str()) != 0) {
        int linkErrno = errno;
        if (linkErrno == EEXIST) {
            result = Created::AlreadyExists;
        } else if (linkErrno == EPERM || linkErrno == ENOTSUP || linkErrno == EOPNOTSUPP) {
            // A file system without hard links: rename without replacing.
            if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
                syncDirectory(directory_);
                if (held >= 0) ::close(held);
                return Created::Yes;
            }
            result = errno == EEXIST ? Created::AlreadyExists : Created::Failed;
            error = std::strerror(errno);
        } else {
            result = Created::Failed;
            error = std::strerror(linkErrno);
        }
    }
    ::unlink(temp.c_str());
    if (held >= 0) ::close(held);
    if (result == Created::Yes) syncDirectory(directory_);
    return result;
}

}  // namespace vemo
