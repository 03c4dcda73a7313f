#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"

namespace twofold {

// The level-object ability of type COLLISION; made by the ability factory. For now it reads
// the actor's box collider back in canvas px (collider units x IMAGE_SCALE; a 108 x 108 box at
// offset 0 without one) and switches it; making and sizing the collider arrive with the level
// objects.
class Collision : public Ability {
  public:
    Collision() { abilityType = AbilityType::COLLISION; }

    float GetColliderSizeY() const {
        const engine::BoxCollider2D* box = GetBox();
        return box ? box->GetSize().y * MathUtil::IMAGE_SCALE : DEFAULT_SIZE;
    }
    float GetColliderOffsetY() const {
        const engine::BoxCollider2D* box = GetBox();
        return box ? box->GetOffset().y * MathUtil::IMAGE_SCALE : 0.0f;
    }

    // Pass-through (true) or solid; nothing without a box collider.
    void SetTrigger(bool isTrigger) {
        if (engine::BoxCollider2D* box = GetMutableBox()) box->SetTrigger(isTrigger);
    }

    // The box collider exists and is enabled.
    bool IsEnable() const {
        const engine::BoxCollider2D* box = GetBox();
        return box && box->IsEnabled();
    }
    // Callers only ask actors that hold a box collider; false without one.
    bool IsTrigger() const {
        const engine::BoxCollider2D* box = GetBox();
        return box && box->IsTrigger();
    }
    // On or off when the box collider exists.
    void EnableCollider() {
        if (engine::BoxCollider2D* box = GetMutableBox()) box->SetEnabled(true);
    }
    void DisableCollider() {
        if (engine::BoxCollider2D* box = GetMutableBox()) box->SetEnabled(false);
    }

  private:
    static constexpr float DEFAULT_SIZE = 108.0f;  // px, one cell

    engine::BoxCollider2D* GetMutableBox() const {
        engine::GameObject* object = selfActor ? selfActor->GetGameObject() : nullptr;
        return object ? object->GetComponent<engine::BoxCollider2D>() : nullptr;
    }
    const engine::BoxCollider2D* GetBox() const {
        const engine::GameObject* object = selfActor ? selfActor->GetGameObject() : nullptr;
        return object ? object->GetComponent<engine::BoxCollider2D>() : nullptr;
    }
};

}  // namespace twofold
