/*
 * Links routines to the scheduler through the wait record in each promise. Awaiting a wait stores
 * what to wait for, and awaiting another routine chains parent and child, so the scheduler can
 * walk from the root to the innermost one.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

// The exception stops here: the routine still reaches its final suspend, so an awaiting parent
// resumes as after a normal end.
void Routine::promise_type::unhandled_exception() {
    Log::Error("a routine ended with an exception");
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    parent_ = parent;
    parent.promise().wait = RoutineWait{};
    parent.promise().wait.kind = RoutineWait::Kind::Child;
    parent.promise().child = handle_;
    handle_.promise().continuation = parent;
    // Returning the handle starts the child at once; its final suspend later jumps to the
    // continuation set above.
    return handle_;
}

void Routine::await_resume() noexcept {
    // Null when the child was already done and the parent never suspended.
    if (parent_) {
        parent_.promise().wait = RoutineWait{};
        parent_.promise().child = {};
    }
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineWait w = wait;
    w.frame = Time::FrameCount();
    w.endPhase = RoutineScheduler::EndPhaseCount();
    // The deadline counts from the co_await, not from the creation of the awaiter: Seconds(2)
    // awaited at 10.0 gives 12.0.
    if (w.kind == RoutineWait::Kind::ScaledUntil) w.until = Time::Now() + w.duration;
    if (w.kind == RoutineWait::Kind::RealUntil) w.until = Time::RealtimeSinceStartup() + w.duration;
    h.promise().wait = std::move(w);
}
}  // namespace detail

namespace {
detail::WaitAwaiter Make(RoutineWait::Kind kind, double duration = 0.0,
                         std::function<bool()> ready = {}) {
    detail::WaitAwaiter a;
    a.wait.kind = kind;
    a.wait.duration = duration;
    a.wait.ready = std::move(ready);
    return a;
}
}  // namespace

detail::WaitAwaiter NextFrame() {
    return Make(RoutineWait::Kind::NextFrame);
}
detail::WaitAwaiter EndOfFrame() {
    return Make(RoutineWait::Kind::EndOfFrame);
}
detail::WaitAwaiter Seconds(double seconds) {
    return Make(RoutineWait::Kind::ScaledUntil, seconds);
}
detail::WaitAwaiter RealSeconds(double seconds) {
    return Make(RoutineWait::Kind::RealUntil, seconds);
}
detail::WaitAwaiter Until(std::function<bool()> predicate) {
    return Make(RoutineWait::Kind::Predicate, 0.0, std::move(predicate));
}

}  // namespace engine
