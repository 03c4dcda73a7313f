#include "engine/core/Random.h"

#include <chrono>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    x += 0x9E3779B97F4A7C15ULL;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

constexpr float TWO_POW_MINUS_24 = 1.0f / 16777216.0f;

}  // namespace

Random::Random(uint64_t seed) {
    Seed(seed);
}

void Random::Seed(uint64_t seed) {
    // splitmix64 never yields four zero words, which would stall xoshiro.
    uint64_t x = seed;
    for (uint64_t& word : state_)
        word = SplitMix64(x);
}

uint64_t Random::NextU64() {
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejecting the low remainder removes modulo bias. That remainder is below span, so a draw
    // of span or more is kept without working it out.
    uint64_t r = NextU64();
    if (r < span) {
        const uint64_t threshold = (0 - span) % span;
        while (r < threshold)
            r = NextU64();
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(r % span));
}

float Random::Range(float min, float max) {
    const float t = static_cast<float>(NextU64() >> 40) / 16777215.0f;
    const float value = min + (max - min) * t;
    // Rounding may step just past an end; keep the result between min and max.
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    return value < low ? low : (value > high ? high : value);
}

float Random::Value() {
    return static_cast<float>(NextU64() >> 40) * TWO_POW_MINUS_24;
}

Random& Random::Shared() {
    static Random shared(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return shared;
}

void Random::InitState(uint64_t seed) {
    Shared().Seed(seed);
}

}  // namespace engine
