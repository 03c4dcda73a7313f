/*
 * Counts seconds from construction on a monotonic clock, unaffected by wall-clock changes.
 */
#include "engine/core/Clock.h"

namespace engine {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace engine
