#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Spreads a small seed over the four words, so that seeds 0, 1, 2 give unrelated sequences and the
// state is never all zero.
uint32_t SplitMix32(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
}  // namespace

void RandomGenerator::Seed(uint32_t seed) {
    uint32_t x = seed;
    for (uint32_t& word : s) word = SplitMix32(x);
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

uint32_t RandomGenerator::NextU32() {
    uint32_t t = s[3];
    const uint32_t first = s[0];
    s[3] = s[2];
    s[2] = s[1];
    s[1] = first;
    t ^= t << 11;
    t ^= t >> 8;
    s[0] = t ^ first ^ (first >> 19);
    return s[0];
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextU32() % span));
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    const float v = minInclusive + (maxInclusive - minInclusive) * Value();
    return v > maxInclusive ? maxInclusive : v;  // rounding must not step past the named end
}

float RandomGenerator::Value() {
    // 24 bits fill a float's mantissa exactly, so both 0 and 1 can come out.
    return static_cast<float>(NextU32() >> 8) * (1.0f / 16777215.0f);
}

void Random::InitState(int seed) { Engine::Current().random().Seed(static_cast<uint32_t>(seed)); }
int Random::Range(int minInclusive, int maxExclusive) { return Engine::Current().random().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) {
    return Engine::Current().random().Range(minInclusive, maxInclusive);
}
float Random::value() { return Engine::Current().random().Value(); }

}  // namespace engine
