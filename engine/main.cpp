// vemo-engine: the engine API as JSON Lines on standard input and output.
#include <iostream>

#include "engine/engine.h"

int main() {
    std::ios::sync_with_stdio(false);
    vemo::engine::serve(std::cin, std::cout);
    return 0;
}
