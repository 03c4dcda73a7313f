#pragma once

#include <cstdint>

namespace engine {

// The running engine's time. Scaled values stop at time scale 0; unscaled and real ones do not.
// While a fixed step runs, DeltaTime() is the fixed step.
class Time {
  public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double TimeSinceLevelStart();
    // Scaled seconds since start-up.
    static double Now();
    static double UnscaledNow();
    // Real seconds since start-up, unaffected by the time scale or by pauses of the loop.
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static double FixedNow();
    static bool InFixedStep();
    // Frames completed so far; 0 during the first frame.
    static int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

// Time state owned by the engine; the static facade above reads the current engine's copy.
struct TimeState {
    double lastClock = 0.0;
    double startClock = 0.0;
    bool started = false;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double levelStartTime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    bool inFixedStep = false;
    int64_t frameCount = 0;
    int targetFrameRate = -1;
    float maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace engine
