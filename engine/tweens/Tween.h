#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tweens/Ease.h"

namespace engine {

class TweenManager;

// Restart replays every loop from the start value; Yoyo plays every other loop backwards.
enum class LoopType { Restart, Yoyo };

// Read or write up to four float channels of a tween's target. The target is alive whenever
// they are called.
using TweenReader = void (*)(const Object* target, float* out);
using TweenWriter = void (*)(Object* target, const float* values);

// What a tween animates. The start is read from the target through `read` when the tween starts;
// without a reader it is `from`. Values go to `write`, or to `setter` (one channel) without one.
// A target, when given, bounds the tween's life and is what kill-by-target matches.
struct TweenTrack {
    Object* target = nullptr;
    int channels = 1;  // 1..4
    TweenReader read = nullptr;
    TweenWriter write = nullptr;
    std::function<void(float)> setter;
    std::array<float, 4> from{};
    std::array<float, 4> to{};
    float duration = 0.0f;  // seconds; 0 jumps to the end at the first update
    int loops = 1;          // as Tween::SetLoops
    LoopType loopType = LoopType::Restart;
};

// One running tween, owned and stepped by the TweenManager; game code holds a TweenHandle.
// Callbacks may kill any tween (this one included) or destroy any object: every step re-checks
// that the tween and its target are still alive after each callback.
class Tween {
  public:
    Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Makes this a fresh, not yet started tween; a released tween takes the track field by field.
    void Reset(uint64_t id, TweenTrack&& track);
    // Drops the track and the callbacks so a pooled tween keeps nothing alive.
    void Release();

    uint64_t Id() const { return id_; }
    // Not finished, not killed, and its target (if it has one) still exists.
    bool IsLive() const;
    bool Targets(const Object* target) const;
    bool IsUnscaled() const { return unscaled_; }

    // Delay and relative are read when the tween starts; later changes have no effect.
    void SetDelay(float seconds);
    void SetEase(Ease ease) { ease_ = ease; }
    // count = total plays, any negative value loops forever, 0 counts as 1.
    void SetLoops(int count, LoopType type);
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void SetRelative(bool relative) { relative_ = relative; }
    void SetOnStart(std::function<void()> fn) { onStart_ = std::move(fn); }
    void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

    // Advances by `seconds` of this tween's own time (scaled or unscaled).
    void Advance(float seconds);
    // Ends the tween. With complete it first starts if still delayed (OnStart runs), jumps to the
    // value after its last play and runs OnComplete; an endless tween jumps to the end value of
    // a forward play and has no OnComplete.
    void Kill(bool complete);

  private:
    bool Begin();
    void Step(float seconds);
    void Apply(int64_t play, float t);
    void Finish();

    uint64_t id_ = 0;
    TweenTrack track_;
    Ref<Object> target_;
    bool hasTarget_ = false;
    std::array<float, 4> start_{};
    std::array<float, 4> end_{};

    float delay_ = 0.0f;
    Ease ease_ = Ease::Linear;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool relative_ = false;
    std::function<void()> onStart_;
    std::function<void()> onComplete_;

    bool started_ = false;
    bool dead_ = true;
    float delayElapsed_ = 0.0f;
    int64_t play_ = 0;  // index of the current play
    float playTime_ = 0.0f;
};

// Game code's handle on a tween: the manager plus the tween's id. Every call on a handle whose
// tween has ended (or whose manager is gone) does nothing. Setters return the handle to chain.
class TweenHandle {
  public:
    TweenHandle() = default;

    bool IsActive() const { return Resolve() != nullptr; }

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    // count = total plays; -1 loops forever.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // True: advance on unscaled time, so the tween keeps moving at time scale 0.
    TweenHandle& SetUpdate(bool unscaledTime);
    // True: the end is the start plus the given value, the start being read when the tween starts.
    TweenHandle& SetRelative(bool relative);
    // Runs when the delay is over and the tween starts.
    TweenHandle& OnStart(std::function<void()> fn);
    // Runs after the last play; never for endless loops.
    TweenHandle& OnComplete(std::function<void()> fn);
    void Kill(bool complete = false);

  private:
    friend class TweenManager;
    TweenHandle(std::shared_ptr<TweenManager*> manager, uint64_t id)
        : manager_(std::move(manager)), id_(id) {}
    Tween* Resolve() const;

    std::shared_ptr<TweenManager*> manager_;
    uint64_t id_ = 0;
};

}  // namespace engine
