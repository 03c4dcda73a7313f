/*
 * Gives static access to the time state of the current engine, looked up afresh on each call, so
 * an engine must be current. Most values are stored fields that stay put between engine updates.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
TimeState& T() {
    return Engine::Current().TimeData();
}
}  // namespace

float Time::DeltaTime() {
    return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
double Time::TimeSinceLevelStart() {
    // Uses the frame time even inside a fixed step, where Now() switches to the fixed time.
    return T().time - T().levelStartTime;
}
double Time::Now() {
    return T().inFixedStep ? T().fixedTime : T().time;
}
double Time::UnscaledNow() {
    return T().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    Engine& e = Engine::Current();
    // Reads the clock at the moment of the call, so two calls within one frame can differ.
    return e.GetClock().Now() - e.TimeData().startClock;
}
float Time::TimeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so scaled time can stop but not run backwards.
    T().timeScale = std::max(0.0f, scale);
}
float Time::FixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    // Zero and negative steps are ignored and the previous step stays.
    if (step > 0.0f) T().fixedDeltaTime = step;
}
double Time::FixedNow() {
    return T().fixedTime;
}
bool Time::InFixedStep() {
    return T().inFixedStep;
}
int64_t Time::FrameCount() {
    return T().frameCount;
}
int Time::TargetFrameRate() {
    return T().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    T().targetFrameRate = fps;
}

}  // namespace engine
