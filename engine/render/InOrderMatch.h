#pragma once
// Which entries two lists share in the same order: the longest common run of pairs, found by Myers' difference
// algorithm in time proportional to the lists' length times the number of differences. A frame's drawing calls
// against the last frame's: the calls left unpaired are what changed. Engine-internal.
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

// Sets kept[i] (of the old list) and keptNew[j] for every entry paired with an equal one of the other list,
// pairs never crossing. When the lists differ by more than `maxEdits` insertions and removals, pairs equal
// entries at equal positions instead (still in order, only not the most), and returns false.
bool MatchInOrder(std::size_t oldCount, std::size_t newCount, const std::function<bool(std::size_t, std::size_t)>& equal,
                  int maxEdits, std::vector<bool>& keptOld, std::vector<bool>& keptNew);

}  // namespace engine
