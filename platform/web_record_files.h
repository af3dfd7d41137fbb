// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's record store, in the page's localStorage.
#pragma once

#include <string>

#include "platform/file_store.h"

namespace vemo {

// Records in the browser's localStorage, one entry per file, holding exactly
// the bytes the terminal edition writes to its file. The page lists them for
// download; a name that is taken is never replaced.
class WebRecordFiles final : public RecordFiles {
public:
    bool exists(const std::string& name) const override;
    bool holds(const std::string& name, const std::string& bytes) const override;
    Created create(const std::string& name, const std::string& bytes, std::string& error) override;
};

}  // namespace vemo
