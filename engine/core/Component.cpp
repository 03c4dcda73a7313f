/*
 * Holds a component's own enabled and heard-hook state, and passes routines and delayed calls on
 * to the current engine's schedulers, keyed by this component. The engine is told of a state
 * change only when its lists could be affected.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/routines/DelayedCalls.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

// The owner, the created, begun and destroyed flags and the tick slot keep their defaults, so a
// copy starts its life from the beginning.
Component::Component(const Component& other)
    : Object(other),
      enabled_(other.enabled_),
      isTransform_(other.isTransform_),
      physicsRole_(other.physicsRole_),
      heardHooks_(other.heardHooks_),
      forwardedHooks_(other.forwardedHooks_) {}

Component::~Component() = default;

Transform* Component::GetTransform() const {
    return gameObject_ ? gameObject_->GetTransform() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // One that has already begun needs no new listing; its enabled flag is enough. Without a
    // current engine the flag still changes.
    if (enabled && !begun_) {
        if (Engine* engine = Engine::TryCurrent()) engine->ListForBegin(this);
    }
}

void Component::HearForwardedHooks(uint8_t heard) {
    // Bits outside forwardedHooks_ keep their value, and `heard` decides the rest: with
    // heardHooks_ 5, forwardedHooks_ 3 and heard 2, the result is 4 | 2 = 6, and changed is 3.
    const auto hooks =
        static_cast<uint8_t>((heardHooks_ & ~forwardedHooks_) | (heard & forwardedHooks_));
    const auto changed = static_cast<uint8_t>(hooks ^ heardHooks_);
    if (changed == 0) return;
    // Stored before the engine relists, so that it finds the new mask.
    heardHooks_ = hooks;
    if (changed & (CONTACT_STAY | OVERLAP_STAY)) MarkStayHearingChanged();
    if ((changed & ALL_FRAME_HOOKS) && tickSlot_ >= 0) {
        if (Engine* engine = Engine::TryCurrent()) engine->RelistFrameHooks(this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy() && !destroyed_;
}

uint64_t Component::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(uint64_t id) {
    Engine::Current().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    Engine::Current().Routines().StopAll(this);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn,
                       float repeatInterval) {
    // The delay becomes an absolute due time at the moment of the call.
    Engine::Current().Invokes().Add(this, name, Time::Now() + delay, repeatInterval, std::move(fn));
}

bool Component::IsInvoking(const std::string& name) const {
    return Engine::Current().Invokes().IsPending(this, name);
}

bool Component::IsInvoking() const {
    return Engine::Current().Invokes().IsPending(this);
}

void Component::CancelInvoke(const std::string& name) {
    Engine::Current().Invokes().Cancel(this, name);
}

void Component::CancelInvoke() {
    Engine::Current().Invokes().Cancel(this);
}

}  // namespace engine
