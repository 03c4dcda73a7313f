#pragma once

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/Ability.h"

namespace twofold {

// The actor's box collider, sized in canvas px. The actor's image is drawn at IMAGE_SCALE, so
// the collider holds size and offset / IMAGE_SCALE in the object's own units (108 px -> 27).
// The collider is made once, in OnAdd; before that every switch is a no-op and queries answer
// false. The ability holds it through a handle; the object owns it.
class Collision final : public Ability {
  public:
    Collision() { abilityType = AbilityType::COLLISION; }
    ENGINE_SCENE_POOLED(Collision)

    // Takes (or adds) the object's box collider and sizes it.
    void OnAdd(Actor* actor) override;

    // Takes the object's box collider, adding one when missing, once; then sizes it.
    void AddCollider();
    // Hands the stored px size and offset to the collider; call after writing the fields.
    void RefreshColliderSize();
    // px; an equal value changes nothing.
    void SetColliderSizeX(float value);
    void SetColliderSizeY(float value);
    void SetColliderOffsetX(float value);
    void SetColliderOffsetY(float value);
    // px, the stored values.
    float GetColliderSizeY() const override { return colliderSizeY; }
    float GetColliderOffsetX() const { return colliderOffsetX; }
    float GetColliderOffsetY() const override { return colliderOffsetY; }

    // Pass-through (true) or solid; nothing without a collider.
    void SetTrigger(bool isTrigger);
    // The actor's collider (made when missing) as a box of that size and offset, px, solid or a
    // trigger; null without an actor.
    static Collision* EnsureBox(Actor* actor, float sizeX, float sizeY, float offsetX,
                                float offsetY, bool isTrigger);
    // Without a collider the actor's name goes to the log and the answer is false.
    bool IsTrigger() const override;
    void SetEnable(bool isEnable);
    void EnableCollider() override;
    void DisableCollider() override;
    // The collider exists and is enabled.
    bool IsEnable() const override;
    // Null before OnAdd or once the collider is gone.
    engine::BoxCollider2D* GetBoxCollider2D() const { return boxCollider2D.Get(); }

    // px, written as a group by their owners, who then call RefreshColliderSize.
    float colliderSizeX = DEFAULT_SIZE;
    float colliderSizeY = DEFAULT_SIZE;
    float colliderOffsetX = 0.0f;
    float colliderOffsetY = 0.0f;

  private:
    static constexpr float DEFAULT_SIZE = 108.0f;  // px, one cell

    engine::Ref<engine::BoxCollider2D> boxCollider2D;
};

}  // namespace twofold
