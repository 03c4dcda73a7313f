/*
 * Keeps a box collider in step with a size and offset stored in canvas px. The stored values are
 * the source: setters write them first and RefreshColliderSize converts them for the box, so
 * values set before the box exists take effect when AddCollider makes it. Switching between solid
 * and trigger, or on and off, goes straight to the box and is not stored here.
 */
#include "game/objects/Collision.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Actor.h"
#include "game/core/ComponentHelper.h"
#include "game/core/MathUtil.h"

namespace twofold {

void Collision::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    AddCollider();
}

void Collision::AddCollider() {
    // A second call changes nothing while the handle still holds a box.
    if (boxCollider2D || !selfActor) return;
    // A new box is sized before it registers: resized after, it would be queued for a reshape
    // its first build makes anyway.
    constexpr float S = MathUtil::IMAGE_SCALE;
    boxCollider2D = ComponentHelper::EnsureComponent<engine::BoxCollider2D>(
        selfActor->GetGameObject(), engine::Component::PhysicsRole::COLLIDER,
        engine::Vector2{std::fabs(colliderSizeX / S), std::fabs(colliderSizeY / S)});
    // The size passed above carries no offset, so this call brings the offset in too.
    RefreshColliderSize();
}

void Collision::RefreshColliderSize() {
    engine::BoxCollider2D* box = boxCollider2D.Get();
    if (!box) return;
    constexpr float S = MathUtil::IMAGE_SCALE;
    box->SetSize({colliderSizeX / S, colliderSizeY / S});
    box->SetOffset({colliderOffsetX / S, colliderOffsetY / S});
}

void Collision::SetColliderSizeX(float value) {
    // Skipping equal values spares the box a reshape. Code that wrote the field directly must
    // therefore call RefreshColliderSize itself, since this setter would see no change.
    if (value == colliderSizeX) return;
    colliderSizeX = value;
    RefreshColliderSize();
}

void Collision::SetColliderSizeY(float value) {
    if (value == colliderSizeY) return;
    colliderSizeY = value;
    RefreshColliderSize();
}

void Collision::SetColliderOffsetX(float value) {
    if (value == colliderOffsetX) return;
    colliderOffsetX = value;
    RefreshColliderSize();
}

void Collision::SetColliderOffsetY(float value) {
    if (value == colliderOffsetY) return;
    colliderOffsetY = value;
    RefreshColliderSize();
}

void Collision::SetTrigger(bool isTrigger) {
    if (engine::BoxCollider2D* box = boxCollider2D.Get()) box->SetTrigger(isTrigger);
}

bool Collision::IsTrigger() const {
    if (const engine::BoxCollider2D* box = boxCollider2D.Get()) return box->IsTrigger();
    const engine::GameObject* object = selfActor ? selfActor->GetGameObject() : nullptr;
    engine::Log::Info("Collision.IsTrigger without a box collider: " +
                      (object ? object->GetName() : std::string("(no actor)")));
    return false;
}

void Collision::SetEnable(bool isEnable) {
    if (isEnable) {
        EnableCollider();
    } else {
        DisableCollider();
    }
}

void Collision::EnableCollider() {
    engine::BoxCollider2D* box = boxCollider2D.Get();
    // The state is compared first, so repeated calls, such as one on each change of world, do not
    // touch the collider again.
    if (box && !box->IsEnabled()) box->SetEnabled(true);
}

void Collision::DisableCollider() {
    engine::BoxCollider2D* box = boxCollider2D.Get();
    if (box && box->IsEnabled()) box->SetEnabled(false);
}

bool Collision::IsEnable() const {
    const engine::BoxCollider2D* box = boxCollider2D.Get();
    return box && box->IsEnabled();
}

Collision* Collision::EnsureBox(Actor* actor, float sizeX, float sizeY, float offsetX,
                                float offsetY, bool isTrigger) {
    // An existing Collision is reused and overwritten, so calling this twice leaves one box with
    // the latest values.
    auto* collision = actor ? actor->EnsureAbility<Collision>(AbilityType::COLLISION) : nullptr;
    if (!collision) return nullptr;
    collision->SetColliderSizeX(sizeX);
    collision->SetColliderSizeY(sizeY);
    collision->SetColliderOffsetX(offsetX);
    collision->SetColliderOffsetY(offsetY);
    collision->SetTrigger(isTrigger);
    return collision;
}

}  // namespace twofold
