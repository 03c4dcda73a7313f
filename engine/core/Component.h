#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class Collision2D;
class Collider2D;

// Declares the copy hook that Instantiate uses; every concrete component class states it once.
#define ENGINE_CLONEABLE(Type)                                             \
    std::unique_ptr<::engine::Component> CloneComponent() const override { \
        return std::make_unique<Type>(*this);                              \
    }

// A behaviour attached to one GameObject. Hooks run on the main thread in creation order:
// OnCreate when the component first finds its object active in the hierarchy, OnBegin before its
// first Tick, then per frame FixedTick (0..n times), Tick and LateTick while active and enabled.
// OnShown / OnHidden follow every change of the object's active-in-hierarchy state.
class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other);  // copies fields for Instantiate, never identity
    Component& operator=(const Component&) = delete;
    ~Component() override;

    virtual void OnCreate() {}
    virtual void OnBegin() {}
    virtual void Tick() {}
    virtual void FixedTick() {}
    virtual void LateTick() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnDestroyed() {}
    virtual void OnContactEnter(const Collision2D&) {}
    virtual void OnContactStay(const Collision2D&) {}
    virtual void OnContactExit(const Collision2D&) {}
    virtual void OnOverlapEnter(Collider2D*) {}
    virtual void OnOverlapStay(Collider2D*) {}
    virtual void OnOverlapExit(Collider2D*) {}

    // Whether the stay hooks can do anything: the physics step delivers stays only to components
    // that hear them. Known from the class at AddComponent (one keeping the no-op hooks is deaf);
    // a component that forwards its hooks answers for what it forwards to. Cheap: asked per stay.
    virtual bool HearsContactStay() const { return hearsContactStay_; }
    virtual bool HearsOverlapStay() const { return hearsOverlapStay_; }
    // Grows whenever what an object's components hear of stays may have changed (a component
    // added or destroyed, a forwarder's answer changed): an answer got at this count holds.
    static uint64_t StayHearingCount() { return stayHearingCount_; }

    // Per-frame hooks the class declares; the engine dispatches each only to components that
    // declare it. Known from the class at AddComponent; anything else is assumed to declare all.
    enum FrameHook : uint8_t { TICK = 1, FIXED_TICK = 2, LATE_TICK = 4, ALL_FRAME_HOOKS = 7 };

    // What of it the physics world places, told without a cast on the sync's hot path.
    enum class PhysicsRole : uint8_t { NONE, BODY, COLLIDER };
    PhysicsRole GetPhysicsRole() const { return physicsRole_; }

    // A fresh copy of this component's fields (see ENGINE_CLONEABLE); null when not copyable.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    template <class T>
    T* GetComponent() const;

    // Enabled only gates the per-frame hooks.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsCreated() const { return created_; }
    bool IsBegun() const { return begun_; }

    // Routines owned by this component: started at once, run until their first wait, then
    // resumed once per frame; stopped when this component is destroyed or its object deactivated.
    uint64_t StartRoutine(Routine routine);
    void StopRoutine(uint64_t id);
    void StopAllRoutines();

    // Delayed calls by name in scaled seconds; a repeat interval above 0 makes them repeat.
    void Invoke(const std::string& name, float delay, std::function<void()> fn,
                float repeatInterval = -1.0f);
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;
    void CancelInvoke(const std::string& name);
    void CancelInvoke();

  protected:
    void MarkAsTransform() { isTransform_ = true; }
    // For a class that only forwards some frame hooks (see ForwardedFrameHooks): which of those
    // it has something to forward to now. Those it does not hear are not dispatched to it.
    void HearForwardedHooks(uint8_t heard);
    // A forwarder's HearsContactStay or HearsOverlapStay answer changed.
    static void MarkStayHearingChanged() { ++stayHearingCount_; }
    void MarkPhysicsRole(PhysicsRole role) { physicsRole_ = role; }

  private:
    friend class GameObject;
    friend class Engine;
    friend class Instantiator;
    friend void DestroyImmediate(GameObject*);
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool begun_ = false;
    bool destroyed_ = false;
    bool isTransform_ = false;
    PhysicsRole physicsRole_ = PhysicsRole::NONE;
    bool hearsContactStay_ = true;
    bool hearsOverlapStay_ = true;
    uint8_t frameHooks_ = ALL_FRAME_HOOKS;  // dispatched now
    uint8_t forwardedHooks_ = 0;            // of those declared, the ones only forwarded
    int tickSlot_ = -1;
    inline static uint64_t stayHearingCount_ = 1;  // only grows: answers of old counts stay stale
};

// Whether `T` (or a class between it and `Base`) declares the stay hook; an override it cannot
// name from here counts as declared.
template <class T, class Base>
constexpr bool DeclaresContactStay() {
    if constexpr (requires { &T::OnContactStay; })
        return !std::is_same_v<decltype(&T::OnContactStay), decltype(&Base::OnContactStay)>;
    return true;
}
template <class T, class Base>
constexpr bool DeclaresOverlapStay() {
    if constexpr (requires { &T::OnOverlapStay; })
        return !std::is_same_v<decltype(&T::OnOverlapStay), decltype(&Base::OnOverlapStay)>;
    return true;
}

// The per-frame hooks `T` declares (see Component::FrameHook); an override it cannot name from
// here counts as declared.
template <class T>
constexpr uint8_t DeclaredFrameHooks() {
    uint8_t hooks = 0;
    if constexpr (requires { &T::Tick; }) {
        if (!std::is_same_v<decltype(&T::Tick), decltype(&Component::Tick)>)
            hooks |= Component::TICK;
    } else {
        hooks |= Component::TICK;
    }
    if constexpr (requires { &T::FixedTick; }) {
        if (!std::is_same_v<decltype(&T::FixedTick), decltype(&Component::FixedTick)>)
            hooks |= Component::FIXED_TICK;
    } else {
        hooks |= Component::FIXED_TICK;
    }
    if constexpr (requires { &T::LateTick; }) {
        if (!std::is_same_v<decltype(&T::LateTick), decltype(&Component::LateTick)>)
            hooks |= Component::LATE_TICK;
    } else {
        hooks |= Component::LATE_TICK;
    }
    return hooks;
}

// The frame hooks `T` only forwards to parts it holds: a class names the one doing the
// forwarding as `FrameHookForwarder`; its hooks that `T` does not override again count.
template <class T>
constexpr uint8_t ForwardedFrameHooks() {
    if constexpr (requires { typename T::FrameHookForwarder; }) {
        using F = typename T::FrameHookForwarder;
        uint8_t hooks = 0;
        if (std::is_same_v<decltype(&T::Tick), decltype(&F::Tick)>) hooks |= Component::TICK;
        if (std::is_same_v<decltype(&T::FixedTick), decltype(&F::FixedTick)>)
            hooks |= Component::FIXED_TICK;
        if (std::is_same_v<decltype(&T::LateTick), decltype(&F::LateTick)>)
            hooks |= Component::LATE_TICK;
        return hooks & DeclaredFrameHooks<F>();
    }
    return 0;
}

}  // namespace engine
