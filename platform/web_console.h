// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's console: the 40 x 25 cells drawn into the page and
// the keys from the page's key queue (web/vemo-page.js). Every wait is an
// await of a JavaScript promise, so a page waiting for a key uses no time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace vemo {

class WebConsole final : public Console {
public:
    std::string pollKey() override;
    std::string waitKey() override;
    void setHelpLine(std::string_view text) override;
    // To the page's live region and its position readout.
    void announce(std::string_view text) override;
    void describePosition(std::string_view text) override;
    void setKeyBar(const std::vector<KeyButton>& keys) override;

    // Sends the cells and the cursor to the page when they changed since the
    // last time.
    void render();

private:
    std::vector<std::uint32_t> packed_;
    unsigned long shownVersion_ = ~0UL;
    int shownRow_ = 0, shownCol_ = 0;
    bool shownCursor_ = false;
};

}  // namespace vemo
