// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/append_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vemo {

AppendFile::~AppendFile() {
    if (file_) std::fclose(file_);
}

bool AppendFile::open(const std::string& path, std::string& error) {
    errno = 0;
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) {
        error = errno != 0 ? std::strerror(errno) : "cannot be written";
        return false;
    }
    // Unbuffered: every piece goes to the file at once, and a failed one
    // leaves nothing behind in a buffer to be written with the next.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    return true;
}

bool AppendFile::append(const std::string& bytes, std::string& error) {
    if (!file_) {
        error = "not open";
        return false;
    }
    // Where the piece begins: a piece cut off (the disk full in the middle of
    // it) is taken back, so that the file holds whole pieces only.
    struct stat before {};
    const bool sized = ::fstat(::fileno(file_), &before) == 0;
    errno = 0;
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file_);
    if (written == bytes.size()) return true;
    error = errno != 0 ? std::strerror(errno) : "cannot be written";
    std::clearerr(file_);
    if (sized && written > 0 && ::ftruncate(::fileno(file_), before.st_size) != 0)
        error += " (and its part written stays in the file)";
    return false;
}

}  // namespace vemo
