#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Seedable generator (xoshiro256** seeded through splitmix64) with its own range math, so a
// seed gives the same sequence on every platform and standard library.
class Random {
  public:
    explicit Random(uint64_t seed);

    void Seed(uint64_t seed);
    // Inline, with the ranges below: a constant span folds its division at the call.
    uint64_t NextU64() {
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

    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        const uint64_t span =
            static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        // Rejecting the low remainder removes modulo bias. That remainder is below span, so a
        // draw of span or more is kept without working it out.
        uint64_t r = NextU64();
        if (r < span) {
            const uint64_t threshold = (0 - span) % span;
            while (r < threshold)
                r = NextU64();
        }
        return static_cast<int>(static_cast<int64_t>(minInclusive) +
                                static_cast<int64_t>(r % span));
    }
    // Uniform between min and max, both ends reachable; min == max gives min.
    float Range(float min, float max) {
        const float t = static_cast<float>(NextU64() >> 40) / 16777215.0f;
        const float value = min + (max - min) * t;
        // Rounding may step just past an end; keep the result between min and max.
        const float low = min < max ? min : max;
        const float high = min < max ? max : min;
        return value < low ? low : (value > high ? high : value);
    }
    // Uniform in [0, 1), in steps of 2^-24.
    float Value();

    // The process-wide instance; seeded from the clock until InitState is called.
    static Random& Shared();
    static void InitState(uint64_t seed);

  private:
    static uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<uint64_t, 4> state_{};
};

}  // namespace engine
