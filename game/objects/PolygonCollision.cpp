/*
 * Gives a tile object its polygon collider when the ability is added, then switches that collider
 * on and off through a reference that is checked for null at each use.
 */
#include "game/objects/PolygonCollision.h"

#include "game/core/Actor.h"
#include "game/core/ComponentHelper.h"

namespace twofold {

// The corners run in order round the outline, starting at the bottom tip.
PolygonCollision::PolygonCollision()
    : points{{0.0f, -13.5f}, {-13.5f, 0.0f}, {-13.5f, 13.5f}, {13.5f, 13.5f}, {13.5f, 0.0f}} {
    abilityType = AbilityType::POLYGONCOLLISION;
}

void PolygonCollision::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    AddPolygonCollider();
}

void PolygonCollision::AddPolygonCollider() {
    // A collider already taken is kept and its points are not written again; without an actor
    // there is nothing to attach one to.
    if (polygonCollider2D || !selfActor) return;
    polygonCollider2D = ComponentHelper::EnsureComponent<engine::PolygonCollider2D>(selfActor);
    // The engine's polygon collider holds exactly one path.
    if (polygonCollider2D) polygonCollider2D->SetPoints(points);
}

bool PolygonCollision::IsEnable() const {
    const engine::PolygonCollider2D* polygon = polygonCollider2D.Get();
    return polygon && polygon->IsEnabled();
}

void PolygonCollision::EnableCollider() {
    engine::PolygonCollider2D* polygon = polygonCollider2D.Get();
    if (polygon && !polygon->IsEnabled()) polygon->SetEnabled(true);
}

void PolygonCollision::DisableCollider() {
    engine::PolygonCollider2D* polygon = polygonCollider2D.Get();
    if (polygon && polygon->IsEnabled()) polygon->SetEnabled(false);
}

}  // namespace twofold
