#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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

    // The hooks heard one by one: the engine dispatches each only to components that hear it.
    // What a component hears is known from its class at AddComponent (one keeping a no-op hook
    // does not hear it; anything unknown is assumed heard); a class that only forwards some
    // hooks to parts it holds hears those while a part does (see HearForwardedHooks).
    enum Hook : uint8_t {
        TICK = 1,
        FIXED_TICK = 2,
        LATE_TICK = 4,
        ALL_FRAME_HOOKS = 7,
        CONTACT_STAY = 8,
        OVERLAP_STAY = 16,
        ALL_HOOKS = 31,
    };
    // Whether the stay hooks can do anything: the physics step delivers stays only to components
    // that hear them. Cheap: asked per stay.
    bool HearsContactStay() const { return (heardHooks_ & CONTACT_STAY) != 0; }
    bool HearsOverlapStay() const { return (heardHooks_ & OVERLAP_STAY) != 0; }
    // Grows whenever what an object's components hear of stays may have changed (a component
    // added or destroyed, a forwarder's parts changed): an answer got at this count holds.
    static uint64_t StayHearingCount() { return stayHearingCount_; }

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
    // For a class that only forwards some hooks (see ForwardedHooks): which of those it has
    // something to forward to now (Hook bits). Those it does not hear are not dispatched to it.
    void HearForwardedHooks(uint8_t heard);
    // Of the hooks it forwards, those it hears now.
    uint8_t ForwardedHooksHeard() const { return heardHooks_ & forwardedHooks_; }
    void MarkPhysicsRole(PhysicsRole role) { physicsRole_ = role; }

  private:
    friend class GameObject;
    friend class Engine;
    friend class Instantiator;
    friend void DestroyImmediate(GameObject*);
    // What some object's components hear of stays may have changed.
    static void MarkStayHearingChanged() { ++stayHearingCount_; }

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool begun_ = false;
    bool destroyed_ = false;
    bool isTransform_ = false;
    PhysicsRole physicsRole_ = PhysicsRole::NONE;
    uint8_t heardHooks_ = ALL_HOOKS;  // dispatched now
    uint8_t forwardedHooks_ = 0;      // of those declared, the ones only forwarded
    int tickSlot_ = -1;
    inline static uint64_t stayHearingCount_ = 1;  // only grows: answers of old counts stay stale
};

}  // namespace engine
