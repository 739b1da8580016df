#pragma once
// The counter achievements of the game service come in steps: a table of (threshold, achievement) pairs in
// rising order, of which a count reaches the highest threshold at or below it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

template <std::size_t N>
using AchievementSteps = std::array<std::pair<int64_t, int>, N>;

// The achievement of the highest threshold that `value` reaches, or -1 below the first.
template <std::size_t N>
constexpr int AchievementFor(int64_t value, const AchievementSteps<N>& table) {
    int achievement = -1;
    for (const auto& [threshold, id] : table)
        if (value >= threshold) achievement = id;
    return achievement;
}
