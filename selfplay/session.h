// SPDX-License-Identifier: GPL-3.0-or-later
// One session of the program played in memory: the game state, dice on a
// fixed seed, no sound, record files in memory, and the session built on
// them as every front end builds it (session/session.h). The keyboard is the
// robot (playing the human's side) or keys given in advance. Self-play, the
// timings, the fuzzer and the tests build their sessions here.
#pragma once

#include <cstdint>

#include "game/flow.h"
#include "platform/file_store.h"
#include "platform/memory_screen.h"
#include "platform/random.h"
#include "selfplay/robot.h"
#include "session/session.h"

namespace vemo::selfplay {

// What every session has besides its keyboard.
struct SessionMachine {
    GameState g;
    SilentSound silence;
    MemoryRecordFiles files;
};

// A session in memory is the classic game (no help line) unless its options
// say otherwise; their seed is the dice's.
inline SessionOptions classicOptions() { return {.helpLine = false}; }

// The robot at the keyboard for `games` games. With checkInvariants it checks
// the invariants after every partial move (io.afterPartialMove); without, the
// hook is the caller's. `sound`, when given, takes the place of the silence.
struct RobotSession : SessionMachine {
    RobotSession(std::uint64_t diceSeed, std::uint64_t robotSeed, Style style, int games, bool checkInvariants = true,
                 Sound* sound = nullptr, SessionOptions options = classicOptions());
    RobotConsole robot;
    Session session;
    GameIo& io = session.io();
    GameFlow& flow = session.flow();
};

// Keys given in advance: press or type them into `keys` before flow.run();
// the session ends when they run out.
struct KeySession : SessionMachine {
    explicit KeySession(std::uint64_t diceSeed);
    MemoryConsole keys;
    Session session;
    GameIo& io = session.io();
    GameFlow& flow = session.flow();
};

}  // namespace vemo::selfplay
