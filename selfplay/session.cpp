// SPDX-License-Identifier: GPL-3.0-or-later
#include "selfplay/session.h"

namespace vemo::selfplay {

RobotSession::RobotSession(std::uint64_t diceSeed, std::uint64_t robotSeed, Style style, int games,
                           bool checkInvariants, Sound* sound)
    : SessionMachine(diceSeed),
      robot(g, robotSeed, style, games),
      io{robot, sound ? *sound : silence, files, dice} {
    if (checkInvariants) io.afterPartialMove = [this](const GameState& state) { robot.afterPartialMove(state); };
}

}  // namespace vemo::selfplay
