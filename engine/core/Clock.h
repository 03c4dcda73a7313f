#pragma once

#include <chrono>

namespace engine {

// Source of seconds for the frame loop: real in the app, manual in tests.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
};

class RealClock final : public Clock {
  public:
    RealClock();
    double Now() override;

  private:
    std::chrono::steady_clock::time_point start_;
};

class ManualClock final : public Clock {
  public:
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

  private:
    double now_ = 0.0;
};

}  // namespace engine
