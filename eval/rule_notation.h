// The few pieces of notation every rule table shares.
#pragma once

#include "game/board.h"

namespace vemo::rules {

// INT(x / y)
using vemo::floorDiv;

// x in lo..hi
constexpr bool in(int x, int lo, int hi) { return lo <= x && x <= hi; }

// x equals one of the values
template <class... V>
constexpr bool oneOf(int x, V... values) {
    return ((x == values) || ...);
}

}  // namespace vemo::rules
