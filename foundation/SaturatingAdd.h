#pragma once
// The player's counters (plays, clears, seconds played, stars, scores, coins, boosters) may have reached
// the top of an int in a long-kept or edited save: they stop there instead of wrapping round to a negative
// number, which the sanitizer build would stop on and a player would see as a loss.
#include <limits>

constexpr int SaturatingAdd(int value, int amount) {
    int sum = 0;
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
