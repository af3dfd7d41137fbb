// The few pieces of notation every rule table shares.
#pragma once

namespace vemo::rules {

// INT(x / y) with an exact division: rounds towards minus infinity.
constexpr int floorDiv(int x, int y) {
    int q = x / y;
    if (x % y != 0 && (x < 0) != (y < 0)) --q;
    return q;
}

// x in lo..hi
constexpr bool in(int x, int lo, int hi) { return lo <= x && x <= hi; }

// x equals one of the values
template <class... V>
constexpr bool oneOf(int x, V... values) {
    return ((x == values) || ...);
}

static_assert(floorDiv(-7, 5) == -2 && floorDiv(7, 5) == 1 && floorDiv(-10, 5) == -2);

}  // namespace vemo::rules
