// SPDX-License-Identifier: GPL-3.0-or-later
// vemo-engine: the engine API as JSON Lines on standard input and output.
#include <iostream>

#include "engine/engine.h"
#include "engine/tool_commands.h"

int main(int argc, char** argv) {
    if (argc > 1) return vemo::engine::runCommand(argc, argv);
    std::ios::sync_with_stdio(false);
    vemo::engine::serve(std::cin, std::cout);
    return 0;
}
