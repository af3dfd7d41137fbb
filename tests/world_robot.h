// Whole games of the robot (playing the human's side through the prompts)
// against the computer, on the in-memory screen, for tests that listen to
// the game's events.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/flow.h"
#include "platform/file_store.h"
#include "selfplay/robot.h"

namespace vemo::testing {

class SilentSound final : public Sound {
public:
    void tone(int, int) override {}
    void play(std::string_view) override {}
};

// Add listeners to flow, then run it: the robot plays `games` legal games.
struct RobotSession {
    RobotSession(std::uint64_t seed, int games)
        : dice(seed), robot(g, seed * 7919 + 1, selfplay::Style::Legal, games), io{robot, sound, files, dice} {
        io.afterPartialMove = [this](const GameState& state) { robot.afterPartialMove(state); };
    }

    GameState g;
    SeededRandom dice;
    selfplay::RobotConsole robot;
    SilentSound sound;
    MemoryRecordFiles files;
    GameIo io;
    GameFlow flow{io, g};
};

}  // namespace vemo::testing
