// SPDX-License-Identifier: GPL-3.0-or-later
// A text file that only grows at its end, one whole piece at a time (the
// explanations of --explain): opened for appending and never truncated.
#pragma once

#include <cstdio>
#include <string>

namespace vemo {

class AppendFile {
public:
    AppendFile() = default;
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;
    ~AppendFile();

    // Opens the file, creating it if need be; false with the reason in error.
    bool open(const std::string& path, std::string& error);
    // Appends the bytes at the file's end; false with the reason in error.
    // The bytes go in whole or not at all: what a failed append wrote is cut
    // off again. The file stays open: the next append tries again.
    bool append(const std::string& bytes, std::string& error);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace vemo
