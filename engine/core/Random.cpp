/*
 * Seeds the generator, derives floats from its 64-bit output and owns the shared instance, which
 * InitState reseeds in place, so references to it stay valid.
 */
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

float Random::Value() {
    // The shift keeps the top 24 bits, which a float holds exactly, so the largest result is
    // 16777215/16777216 and never rounds up to 1.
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
