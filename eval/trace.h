// SPDX-License-Identifier: GPL-3.0-or-later
// Reporting of the rules that apply while a candidate is scored. Tracing is off
// when no sink is attached: every report is then one null-pointer test.
#pragma once

#include <string_view>

namespace vemo {

class RuleTrace {
public:
    virtual ~RuleTrace() = default;
    // A numbered rule of a rule module applied.
    virtual void fired(int rule) = 0;
    // A labelled rule of the driver (C7, H4, E19, ...) applied.
    virtual void fired(std::string_view label) = 0;
};

}  // namespace vemo
