// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game records are saved: named files in one directory.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace vemo {

class RecordFiles {
public:
    virtual ~RecordFiles() = default;

    virtual bool exists(const std::string& name) const = 0;
    // Whether the file of that name holds exactly these bytes.
    virtual bool holds(const std::string& name, const std::string& bytes) const = 0;

    enum class Created { Yes, AlreadyExists, Failed };
    // Creates a new file with exactly these bytes. An existing file is never
    // replaced, and the file appears whole or not at all. On failure, error
    // says why.
    virtual Created create(const std::string& name, const std::string& bytes, std::string& error) = 0;
};

// Files in a directory of the file system (the current directory for the game).
// The bytes go to a temporary file first, which is then linked under its
// name, so a crash never leaves a half-written record behind.
class DirectoryRecordFiles final : public RecordFiles {
public:
    explicit DirectoryRecordFiles(std::filesystem::path directory = ".") : directory_(std::move(directory)) {}
    bool exists(const std::string& name) const override;
    bool holds(const std::string& name, const std::string& bytes) const override;
    Created create(const std::string& name, const std::string& bytes, std::string& error) override;
    // Removes the temporaries of records that a kill left behind (hidden
    // .VEMO.nnn.xxxxxx files of this user, held by no save under way): at
    // the start, and before each save.
    void removeLeftovers() const;

private:
    std::filesystem::path directory_;
};

// Files held in memory, for the tests; failNext makes the next create fail,
// failures the next so many (a full disk).
class MemoryRecordFiles final : public RecordFiles {
public:
    bool exists(const std::string& name) const override { return files.count(name) > 0; }
    bool holds(const std::string& name, const std::string& bytes) const override {
        const auto f = files.find(name);
        return f != files.end() && f->second == bytes;
    }
    Created create(const std::string& name, const std::string& bytes, std::string& error) override {
        if (failNext || failures > 0) {
            failNext = false;
            failures -= failures > 0 ? 1 : 0;
            error = "Schreibfehler";
            return Created::Failed;
        }
        if (exists(name)) return Created::AlreadyExists;
        files[name] = bytes;
        return Created::Yes;
    }

    std::map<std::string, std::string> files;
    bool failNext = false;
    int failures = 0;
};

}  // namespace vemo
