// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's doubling-cube decisions (pure; the flow does the prompts,
// the answers, the record lines and the cube fields on the screen).
//
// At the start of each of its turns the computer calls computerOffersDouble;
// when the human presses "v" and may double, the computer answers with
// computerTakesDouble. Both read and write only the GameState: the rearmost
// checkers, raceMode, the position features and doubleStrength are recomputed
// exactly where the decision rules need them, and left stale everywhere else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/game_state.h"

namespace vemo {

// Why the computer doubled, took or refused: the steps of the decision that
// applied, in order, the last one deciding, and how doubleStrength was made
// up when the decision used it. Attach one to a decision to see it; without
// one every rule costs a null-pointer test.
class CubeTrace {
public:
    struct Change {
        std::string rule;  // "base" (the base measure), "3a", "5k", "human prime", ...
        int amount = 0;
    };

    std::vector<std::string> steps;  // "take 4: doubleStrength above 8: refuse", ...
    std::vector<Change> strength;    // empty when the decision did not use doubleStrength

    void step(std::string_view text) { steps.emplace_back(text); }
    void changed(std::string_view rule, int amount) { strength.push_back(Change{std::string(rule), amount}); }
};

// The computer may double while the cube is centred or its own and below 512.
bool computerMayDouble(const GameState& g);

// The human may double while the cube is centred or the human's (no upper
// limit); otherwise "v" only gives the tone and the turn goes on to the roll.
bool humanMayDouble(const GameState& g);

// At the start of every computer turn: true when the computer offers a double.
// When it may not double this does what the turn start then needs - the
// rearmost checkers and all position features are recomputed (the prime
// routines' effects on doubleStrength included) - and answers false.
bool computerOffersDouble(GameState& g, CubeTrace* trace = nullptr);

// When the human doubles (and may): true when the computer takes.
bool computerTakesDouble(GameState& g, CubeTrace* trace = nullptr);

// --- the steps of the decisions, for the flow's turn start and for tests -----

// What the turn start does when the computer may not double: the rearmost
// checkers, then the computer primes (with the counters), the human primes and
// the broken five-primes, each with its effect on doubleStrength.
void recomputeFeaturesWithoutOffer(GameState& g);

// The race rules' working values: computerBoardPips and humanBoardPips are
// computed from the board and raised by 4 for each checker not yet borne off
// (computerAdj, humanAdj); pipGap := computerAdj - humanAdj (positive: the
// computer is behind).
void computeRaceMeasures(GameState& g);

// The pips the human still needs to bring every checker on points 1..18 to
// point 19, and the computer's to bring points 7..24 to point 6 less 4 for
// every checker it has borne off.
int humanWayHome(const GameState& g);
int computerWayHome(const GameState& g);

// The race rule lists (they compute the race measures first).
bool raceOfferRules(GameState& g, CubeTrace* trace = nullptr);
bool raceTakeRules(GameState& g, CubeTrace* trace = nullptr);

// The contact measure doubleStrength (larger is worse for the computer). The
// offer uses the full version; the take version leaves out the bonus for
// human blots the computer can hit.
enum class StrengthVersion { Full, Take };
void computeDoubleStrength(GameState& g, StrengthVersion version, CubeTrace* trace = nullptr);

// The effects of the three prime routines on doubleStrength, read from the
// flags the routines have just left.
void applyComputerPrimeStrength(GameState& g, CubeTrace* trace = nullptr);
void applyHumanPrimeStrength(GameState& g, CubeTrace* trace = nullptr);
// humanHadPrime / computerHadPrime: a plain five- or six-prime of that side was
// found before the broken five-prime search (the search is skipped for it).
void applyBrokenFivePrimeStrength(GameState& g, bool humanHadPrime, bool computerHadPrime,
                                  CubeTrace* trace = nullptr);

}  // namespace vemo
