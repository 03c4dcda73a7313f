#pragma once

#include <utility>
#include <vector>

#include "engine/core/Cast.h"
#include "engine/core/GameObject.h"

namespace twofold {

// Null-safe component access by type. The forms taking a component (an actor, a transform, a
// button, an image ...) act on that component's object.
class ComponentHelper {
  public:
    template <class T>
    static T* FastGetComponent(const engine::GameObject* o) {
        return o ? o->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* FastGetComponent(const engine::Component* c) {
        return c ? FastGetComponent<T>(c->GetGameObject()) : nullptr;
    }
    // Depth first over the object and its descendants, skipping inactive objects.
    template <class T>
    static T* FastGetComponentInChildren(const engine::GameObject* o) {
        return o ? o->GetComponentInChildren<T>(false) : nullptr;
    }
    template <class T>
    static T* FastGetComponentInChildren(const engine::Component* c) {
        return c ? FastGetComponentInChildren<T>(c->GetGameObject()) : nullptr;
    }
    template <class T>
    static std::vector<T*> FastGetComponentsInChildren(const engine::GameObject* o) {
        return o ? o->GetComponentsInChildren<T>(false) : std::vector<T*>{};
    }
    template <class T>
    static T* FastGetComponentInParent(const engine::GameObject* o) {
        return o ? o->GetComponentInParent<T>() : nullptr;
    }
    template <class T>
    static T* FastAddComponent(engine::GameObject* o) {
        return o ? o->AddComponent<T>() : nullptr;
    }
    template <class T>
    static T* FastAddComponent(const engine::Component* c) {
        return c ? FastAddComponent<T>(c->GetGameObject()) : nullptr;
    }
    template <class T>
    static T* EnsureComponent(engine::GameObject* o) {
        return o ? o->EnsureComponent<T>() : nullptr;
    }
    template <class T>
    static T* EnsureComponent(const engine::Component* c) {
        return c ? EnsureComponent<T>(c->GetGameObject()) : nullptr;
    }
    // EnsureComponent for a physics class whose components carry `role`: only those are compared
    // by type, so the object's image and scripts cost no failed cast. A new one is made from
    // `args`.
    template <class T, class... Args>
    static T* EnsureComponent(engine::GameObject* o, engine::Component::PhysicsRole role,
                              Args&&... args) {
        if (!o) return nullptr;
        T* found = nullptr;
        o->ForEachComponent([&found, role](engine::Component* c) {
            if (!found && c->GetPhysicsRole() == role) found = engine::CastTo<T>(c);
        });
        return found ? found : o->AddComponent<T>(std::forward<Args>(args)...);
    }
    // Destroys the T of the component's object (at the end of the frame).
    template <class T>
    static void FastRemoveComponent(const engine::Component* c) {
        if (T* t = FastGetComponent<T>(c)) engine::Destroy(t);
    }
};

}  // namespace twofold
