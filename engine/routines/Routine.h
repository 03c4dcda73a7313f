#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, ScaledUntil, RealUntil, Predicate, Child };
    Kind kind = Kind::None;
    double until = 0.0;           // ScaledUntil: scaled time; RealUntil: real time
    double duration = 0.0;        // seconds to wait, turned into `until` when the wait begins
    std::function<bool()> ready;  // Predicate
    int64_t frame = 0;            // frame in which the wait began
    uint64_t endPhase = 0;        // end-of-frame phases run before the wait began
};

// A C++20 coroutine run by the engine, once per frame, on the main thread. Write it as a
// function returning Routine that uses co_await on the waits below (or on another Routine,
// which runs to its end first). Start it with Component::StartRoutine.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it now and resumes the caller when it has finished.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept;

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
    Handle parent_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame's routine phase.
detail::WaitAwaiter NextFrame();
// Resumes at the end of this frame, after LateTick and before destroys and scene loads.
detail::WaitAwaiter EndOfFrame();
// Resumes once this many scaled seconds have passed (frozen at time scale 0).
detail::WaitAwaiter Seconds(double seconds);
// Resumes once this many real seconds have passed.
detail::WaitAwaiter RealSeconds(double seconds);
// Resumes in the first routine phase, from the next frame on, in which the predicate holds.
detail::WaitAwaiter Until(std::function<bool()> predicate);

}  // namespace engine
