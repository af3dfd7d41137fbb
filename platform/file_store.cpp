// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

#include <cerrno>
#include <cstring>

namespace vemo {

namespace {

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

}  // namespace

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

bool DirectoryRecordFiles::exists(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::symlink_status(directory_ / name, ec).type() != std::filesystem::file_type::not_found;
}

RecordFiles::Created DirectoryRecordFiles::create(const std::string& name, const std::string& bytes,
                                                  std::string& error) {
    const std::string target = (directory_ / name).string();
    std::string temp = (directory_ / ("." + name + ".XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return Created::Failed;
    }
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int writeErrno = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        writeErrno = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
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
    if (result == Created::Yes) syncDirectory(directory_);
    return result;
}

}  // namespace vemo
