// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's journal of the game in progress: in the page's
// localStorage beside the records, taken by one tab at a time (a Web Lock
// held while the page lives).
#pragma once

#include <string>

#include "platform/journal_store.h"

namespace vemo {

class WebJournalStore final : public JournalStore {
public:
    Claim claim(std::string& why) override;
    std::string read() override;
    bool replace(const std::string& bytes, std::string& error) override;
    bool append(const std::string& bytes, std::string& error) override;
    void clear() override;
    std::string keepAside(const std::string& reason) override;
    std::string lastAside(const std::string& reason) override;
    bool takeBack(const std::string& name) override;
};

}  // namespace vemo
