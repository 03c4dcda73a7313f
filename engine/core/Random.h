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
    uint64_t NextU64();

    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform between min and max, both ends reachable; min == max gives min.
    float Range(float min, float max);
    // Uniform in [0, 1), in steps of 2^-24.
    float Value();

    // The process-wide instance; seeded from the clock until InitState is called.
    static Random& Shared();
    static void InitState(uint64_t seed);

  private:
    std::array<uint64_t, 4> state_{};
};

}  // namespace engine
