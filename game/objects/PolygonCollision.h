#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"

namespace twofold {

// The level-object ability of type POLYGONCOLLISION; made by the ability factory. For now it
// switches the polygon collider already on the actor's object; making its pointed outline
// arrives with the level objects.
class PolygonCollision : public Ability {
  public:
    PolygonCollision() { abilityType = AbilityType::POLYGONCOLLISION; }

    // The polygon collider exists and is enabled.
    bool IsEnable() const {
        const engine::PolygonCollider2D* polygon = GetPolygon();
        return polygon && polygon->IsEnabled();
    }
    // On or off when the polygon collider exists.
    void EnableCollider() {
        if (engine::PolygonCollider2D* polygon = GetPolygon()) polygon->SetEnabled(true);
    }
    void DisableCollider() {
        if (engine::PolygonCollider2D* polygon = GetPolygon()) polygon->SetEnabled(false);
    }

  private:
    engine::PolygonCollider2D* GetPolygon() const {
        engine::GameObject* object = selfActor ? selfActor->GetGameObject() : nullptr;
        return object ? object->GetComponent<engine::PolygonCollider2D>() : nullptr;
    }
};

}  // namespace twofold
