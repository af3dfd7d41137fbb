// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games of the robot (playing the human's side through the prompts)
// against the computer, on the in-memory screen, for tests that listen to
// the game's events.
#pragma once

#include <cstdint>
#include <utility>

#include "selfplay/session.h"

namespace vemo::testing {

// Add listeners to flow, then run it: the robot plays `games` legal games,
// checking the invariants after every partial move, in a session with these
// options (the classic game unless told).
struct RobotSession : selfplay::RobotSession {
    RobotSession(std::uint64_t seed, int games, SessionOptions options = selfplay::classicOptions())
        : selfplay::RobotSession(seed, seed * 7919 + 1, selfplay::Style::Legal, games, true, nullptr,
                                 std::move(options)) {}
};

}  // namespace vemo::testing
