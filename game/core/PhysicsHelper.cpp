/*
 * Sets world gravity, casts lines and finds the top edge of an actor. Both public casts end in
 * Cast and differ just in the layer mask, so a change there reaches plain and laser lines alike.
 * GetColliderY makes no physics query: it works from the actor's canvas position and abilities and
 * answers in canvas pixels, while the casts take physics units.
 */
#include "game/core/PhysicsHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Physics2D.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"

namespace twofold {

void PhysicsHelper::SetNoneGravity() {
    engine::Physics2D::Get().SetGravity({0.0f, 0.0f});
}

void PhysicsHelper::SetNormalGravity() {
    engine::Physics2D::Get().SetGravity({0.0f, NORMAL_GRAVITY_Y});
}

engine::RaycastHit2D PhysicsHelper::GetClosestRaycastHit2D(engine::Vector2 startPos,
                                                           engine::Vector2 endPos,
                                                           const Actor* filterActor) {
    return Cast(startPos, endPos, filterActor, LAYER_MASK);
}

engine::RaycastHit2D PhysicsHelper::GetClosestRaycastHit2D_Laser(engine::Vector2 startPos,
                                                                 engine::Vector2 endPos,
                                                                 const Actor* filterActor) {
    return Cast(startPos, endPos, filterActor, LAYER_MASK_LASER);
}

engine::RaycastHit2D PhysicsHelper::Cast(engine::Vector2 startPos, engine::Vector2 endPos,
                                         const Actor* filterActor, int layerMask) {
    // Left out by the query itself, so the filter actor keeps whatever layer it is on.
    const engine::GameObject* ignore = filterActor ? filterActor->GetGameObject() : nullptr;
    const engine::RaycastHit2D hit =
        engine::Physics2D::Get().Linecast(startPos, endPos, layerMask, ignore);
    return hit ? hit : engine::RaycastHit2D{};
}

// The result 0 for a missing part cannot be told from a real top edge at canvas y 0.
float PhysicsHelper::GetColliderY(Actor* actor) {
    if (!actor) return 0.0f;
    const engine::RectTransform* rect = actor->GetRectTransform();
    if (!rect) return 0.0f;
    const engine::Vector2 pos = rect->GetAnchoredPosition();

    const bool hasGravity = actor->IsExistAbility(AbilityType::GRAVITY);
    const Ability* gravity = actor->GetAbility<Ability>(AbilityType::GRAVITY);
    // The null test guards the elevator question. Other actors with gravity stay on the cell rule
    // even while riding.
    const bool isRidingBoxOrBomb =
        gravity && gravity->GetIsOnElevator() &&
        (actor->IsExistAbility(AbilityType::PUSHABLE) || actor->IsExistAbility(AbilityType::BOOM));
    if (!hasGravity || isRidingBoxOrBomb) {
        const Ability* collision = actor->GetAbility<Ability>(AbilityType::COLLISION);
        if (!collision) return 0.0f;
        // The size is halved because the position is taken as the middle: y 100, height 60 and
        // offset 5 give 100 + 30 + 5 = 135.
        return pos.y + collision->GetColliderSizeY() * 0.5f + collision->GetColliderOffsetY();
    }
    // A falling body lands on whole cells, so its top is that of the cell it is in.
    const engine::Vector3 cell = MathUtil::GetGirdByUIPos(pos);
    // Going to the cell and back drops the actor's place within it, so the result moves in whole
    // cell steps while the body falls.
    const engine::Vector3 centre = MathUtil::GetScreenPosByGirdPos(
        engine::Mathf::TruncToInt(cell.x), engine::Mathf::TruncToInt(cell.y));
    return centre.y + static_cast<float>(MathUtil::GIRD_LENGTH) * 0.5f;
}

}  // namespace twofold
