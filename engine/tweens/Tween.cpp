#include "engine/tweens/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tweens/TweenManager.h"

namespace engine {

namespace {

// A play within this many seconds of its end counts as finished, so float frame deltas that
// add up to the duration (5 x 0.02 s = 0.0999999) finish on the frame they should.
constexpr float TIME_EPSILON = 1e-5f;

}  // namespace

void Tween::Reset(uint64_t id, TweenTrack&& track) {
    // A new or recycled tween (id 0) is already in its released state.
    if (id_ != 0) Release();
    id_ = id;
    // Only the weak handle keeps the target: track_.target stays null.
    hasTarget_ = track.target != nullptr;
    target_ = Ref<Object>(track.target);
    track_.channels = std::clamp(track.channels, 1, 4);
    track_.read = track.read;
    track_.write = track.write;
    // Released tweens hold no setter, so most starts have none to move.
    if (track.setter) track_.setter = std::move(track.setter);
    track_.from = track.from;
    track_.to = track.to;
    track_.duration = track.duration > 0.0f ? track.duration : 0.0f;
    SetLoops(track.loops, track.loopType);
    dead_ = false;
}

void Tween::Release() {
    id_ = 0;
    track_.target = nullptr;
    track_.channels = 1;
    track_.read = nullptr;
    track_.write = nullptr;
    track_.setter = nullptr;
    track_.from = {};
    track_.to = {};
    track_.duration = 0.0f;
    target_.Reset();
    hasTarget_ = false;
    start_ = {};
    end_ = {};
    delay_ = 0.0f;
    ease_ = Ease::Linear;
    loops_ = 1;
    loopType_ = LoopType::Restart;
    unscaled_ = false;
    relative_ = false;
    onStart_ = nullptr;
    onComplete_ = nullptr;
    started_ = false;
    dead_ = true;
    delayElapsed_ = 0.0f;
    play_ = 0;
    playTime_ = 0.0f;
}

bool Tween::IsLive() const {
    return !dead_ && (!hasTarget_ || target_.IsAlive());
}

bool Tween::Targets(const Object* target) const {
    return target != nullptr && hasTarget_ && target_.GetObject() == target;
}

void Tween::SetDelay(float seconds) {
    delay_ = seconds > 0.0f ? seconds : 0.0f;
}

void Tween::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loopType_ = type;
}

void Tween::Advance(float seconds) {
    if (!IsLive()) return;
    if (!(seconds > 0.0f)) seconds = 0.0f;
    if (!started_) {
        delayElapsed_ += seconds;
        if (delayElapsed_ + TIME_EPSILON < delay_) return;
        // The part of this step past the delay already counts as play time.
        seconds = std::max(0.0f, delayElapsed_ - delay_);
        if (!Begin()) return;
    }
    Step(seconds);
}

void Tween::Kill(bool complete) {
    if (!IsLive()) return;
    if (!complete) {
        dead_ = true;
        return;
    }
    if (!started_ && !Begin()) return;
    if (loops_ < 0) {
        Apply(0, 1.0f);
        dead_ = true;
        return;
    }
    Finish();
}

bool Tween::Begin() {
    started_ = true;
    if (track_.read) {
        track_.read(target_.GetObject(), start_.data());
    } else {
        start_ = track_.from;
    }
    for (int i = 0; i < track_.channels; ++i) {
        end_[i] = relative_ ? start_[i] + track_.to[i] : track_.to[i];
    }
    if (onStart_) {
        // Moved out first: the callback may replace it through a handle while it runs.
        auto fn = std::move(onStart_);
        onStart_ = nullptr;
        fn();
    }
    return IsLive();
}

void Tween::Step(float seconds) {
    const float duration = track_.duration;
    if (duration <= 0.0f) {
        if (loops_ >= 0) {
            Finish();
            return;
        }
        // Endless and instant: one play per update, or it would never yield.
        Apply(play_, 1.0f);
        ++play_;
        return;
    }
    playTime_ += seconds;
    if (playTime_ + TIME_EPSILON < duration) {
        Apply(play_, playTime_ / duration);
        return;
    }
    const auto finished =
        std::max<int64_t>(1, static_cast<int64_t>((playTime_ + TIME_EPSILON) / duration));
    if (loops_ >= 0 && play_ + finished >= loops_) {
        Finish();
        return;
    }
    play_ += finished;
    playTime_ -= static_cast<float>(finished) * duration;
    if (playTime_ < TIME_EPSILON) {
        // Landed on a play boundary: show the end of the play just finished.
        playTime_ = 0.0f;
        Apply(play_ - 1, 1.0f);
    } else {
        Apply(play_, playTime_ / duration);
    }
}

void Tween::Apply(int64_t play, float t) {
    const bool backwards = loopType_ == LoopType::Yoyo && play % 2 != 0;
    const float eased = EvaluateEase(ease_, backwards ? 1.0f - t : t);
    std::array<float, 4> values{};
    for (int i = 0; i < track_.channels; ++i) {
        // a + (b - a) * 1 can miss b by a rounding step; a finished play lands on b exactly.
        values[i] = eased == 1.0f ? end_[i] : Mathf::LerpUnclamped(start_[i], end_[i], eased);
    }
    if (track_.write) {
        track_.write(target_.GetObject(), values.data());
    } else if (track_.setter) {
        track_.setter(values[0]);
    }
}

void Tween::Finish() {
    Apply(loops_ > 0 ? loops_ - 1 : 0, 1.0f);
    // Dead before the callback, so killing this tween (or its target's tweens) from it is a no-op.
    dead_ = true;
    if (onComplete_) {
        auto fn = std::move(onComplete_);
        onComplete_ = nullptr;
        fn();
    }
}

Tween* TweenHandle::Resolve() const {
    TweenManager* manager = manager_ ? *manager_ : nullptr;
    return manager ? manager->Find(id_) : nullptr;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* t = Resolve()) t->SetDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* t = Resolve()) t->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (Tween* t = Resolve()) t->SetLoops(count, type);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (Tween* t = Resolve()) t->SetUnscaled(unscaledTime);
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (Tween* t = Resolve()) t->SetRelative(relative);
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    if (Tween* t = Resolve()) t->SetOnStart(std::move(fn));
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (Tween* t = Resolve()) t->SetOnComplete(std::move(fn));
    return *this;
}

void TweenHandle::Kill(bool complete) {
    TweenManager* manager = manager_ ? *manager_ : nullptr;
    if (manager) manager->KillTween(id_, complete);
}

}  // namespace engine
