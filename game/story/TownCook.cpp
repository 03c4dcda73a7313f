/*
 * Gives an actor a solid collider and a gravity body, then launches it upwards on a timer. Tick
 * gathers frame time in timePassed and calls Jump, which looks up the Gravity ability afresh each
 * time.
 */
#include "game/story/TownCook.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/objects/Collision.h"
#include "game/objects/Gravity.h"
#include "game/story/TownThing.h"

namespace twofold {

void TownCook::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    actor->AddAbilityOf<TownThing>(AbilityType::TOWNTHING);
    if (auto* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION)) {
        collision->SetColliderSizeX(colliderSizeX);
        collision->SetColliderSizeY(colliderSizeY);
        collision->SetColliderOffsetX(0.0f);
        collision->SetColliderOffsetY(colliderOffsetY);
        collision->SetTrigger(false);
    }
    if (auto* gravity = actor->EnsureAbility<Gravity>(AbilityType::GRAVITY))
        gravity->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ROTATION);
}

void TownCook::Tick() {
    timePassed += TimeHelper::GetDeltaTime();
    // The test is strict and the reset drops any overshoot. With 0.5 s frames the sixth reaches
    // 3.0 and waits, the seventh reaches 3.5 and jumps, and counting restarts from 0.
    if (timePassed <= timeJumpIntervel) return;
    timePassed = 0.0f;
    Jump();
}

void TownCook::Jump() {
    auto* gravity = selfActor ? selfActor->GetAbility<Gravity>(AbilityType::GRAVITY) : nullptr;
    // Without Gravity this hop is skipped; the clock has already restarted, so the next try comes
    // an interval later.
    if (!gravity) return;
    gravity->SetVelocityY(MathUtil::GetDirJumpMax(engine::Physics2D::Get().GetGravity().y,
                                                  TimeHelper::GetFixedDeltaTime())
                              .y);
}

}  // namespace twofold
