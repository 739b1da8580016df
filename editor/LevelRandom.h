#pragma once
// The random numbers of the level-set authoring tools (splitmix64): the same sequence from the same seed
// on every machine and library, so that a regenerated level set is byte for byte the one in the tree.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class LevelRandom final {
public:
    explicit LevelRandom(uint64_t seed) : state(seed) {}

    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1 (0 when n is 1 or less).
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    // low to high, both included.
    int Range(int low, int high) { return high <= low ? low : low + Below(high - low + 1); }
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
    bool Chance(double p) { return Unit() < p; }
    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Next() % i]);
    }

private:
    uint64_t state;
};
