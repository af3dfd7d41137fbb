// SPDX-License-Identifier: GPL-3.0-or-later
#include "selfplay/session.h"

#include <utility>

namespace vemo::selfplay {

namespace {

// Works on its own copy of the options; diceSeed replaces any seed the caller set in them.
SessionOptions seeded(SessionOptions options, std::uint64_t diceSeed) {
    options.seed = diceSeed;
    return options;
}

}  // namespace

RobotSession::RobotSession(std::uint64_t diceSeed, std::uint64_t robotSeed, Style style, int games,
                           bool checkInvariants, Sound* sound, SessionOptions options)
    : robot(g, robotSeed, style, games),
      session(g, {robot, sound ? *sound : silence, files}, seeded(std::move(options), diceSeed)) {
    // The hook keeps a pointer to this object, so the session must not be moved or copied while
    // the hook is in use.
    if (checkInvariants) io.afterPartialMove = [this](const GameState& state) { robot.afterPartialMove(state); };
}

KeySession::KeySession(std::uint64_t diceSeed)
    : session(g, {keys, silence, files}, seeded(classicOptions(), diceSeed)) {}

}  // namespace vemo::selfplay
