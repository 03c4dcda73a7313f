#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class RectTransform;
}

namespace twofold {

// Base of the game's engine-driven components (actors, the level flow, the pages). Caches its
// transform and scene object when created; the caches are weak handles.
class BaseBehaviour : public engine::Component {
  public:
    BaseBehaviour() = default;
    // A copy starts without caches; its own OnCreate fills them.
    BaseBehaviour(const BaseBehaviour& other) : engine::Component(other) {}

    void OnCreate() override;
    void OnBegin() override {}
    void Tick() override {}
    void FixedTick() override {}
    void LateTick() override {}
    // Deactivates the cached scene object (nothing when it is gone).
    virtual void HideGameObject();
    // Caches the scene object when not cached yet, then activates it.
    virtual void ShowGameObject();
    // The cached scene object exists and is active in the hierarchy.
    virtual bool IsShowingGameObject() const;
    // The cached transform when it is a canvas rectangle, else null.
    virtual engine::RectTransform* GetRectTransform();

    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::GameObject> myGameObject;
};

}  // namespace twofold
