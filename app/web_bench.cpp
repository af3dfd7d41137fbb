// SPDX-License-Identifier: GPL-3.0-or-later
// The self-play bench as a WebAssembly program for node: the same fixed games
// as `vemo-engine bench`, through the same self-play code, printing the same
// summary with its signature.
#include <cstdio>

#include "selfplay/selfplay.h"

int main() {
    const vemo::selfplay::Summary s = vemo::selfplay::playBenchGames().summary;
    std::fputs(vemo::selfplay::formatSummary(s).c_str(), stdout);
    return s.failure ? 1 : 0;
}
