#pragma once
// The engine's random generator: seedable and deterministic (xorshift128), one per Engine.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(int seed);
    static int Range(int minInclusive, int maxExclusive);       // min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // 0..1 inclusive
};

class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 0) { Seed(seed); }
    void Seed(uint32_t seed);
    uint32_t NextU32();
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value();

private:
    uint32_t s[4];
};

}  // namespace engine
