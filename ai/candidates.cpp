#include "ai/candidates.h"

namespace vemo {

// Not yet written.
void generateCandidates(GameState&) {}
void applySamePointRule(GameState&) {}
void applySingleDieRule(GameState&) {}
void clearCandidates(GameState& g) {
    for (auto& c : g.candidates) c.clear();
    g.candidateCount = 0;
}

}  // namespace vemo
