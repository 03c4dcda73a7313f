/*
 * Switches a pushable box between a built and a crumbled form as the shown world changes. The
 * world hooks and CheckWorld end in PlayDestroyAnimation or PlayBulidAnimation, which play one set
 * of frames backwards or forwards and pass through EnableRigidbody, so body and light change
 * together. Building is refused while CheckCover finds the cell taken; the box then stays broken
 * until CheckIsBoomFly or another build call finds the cell free. isBroken carries that state
 * between calls.
 */
#include "game/objects/PushableHideInside.h"

#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Boom.h"
#include "game/objects/Collision.h"
#include "game/objects/CollisionInside.h"
#include "game/objects/Gravity.h"
#include "game/objects/LightLine.h"

namespace twofold {

void PushableHideInside::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    // Comes first because the Pushable brings the Collision and the Gravity that EnableRigidbody
    // later looks up.
    actor->AddAbility(AbilityType::PUSHABLE);
    if (auto* inside = actor->EnsureAbility<CollisionInside>(AbilityType::COLLISIONINSIDE))
        inside->SetReverse(true);
    isBroken = false;
}

void PushableHideInside::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    PlayLightAnimation();
    EnableRigidbody(true);
}

void PushableHideInside::OnChangeToInsideWorld() {
    Ability::OnChangeToInsideWorld();
    PlayDestroyAnimation();
}

void PushableHideInside::OnChangeToOutsideWorld() {
    Ability::OnChangeToOutsideWorld();
    PlayBulidAnimation();
}

void PushableHideInside::PlayBoxAnimation(bool isReverse) {
    auto* animation =
        selfActor ? selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION) : nullptr;
    if (!animation) return;
    animation->StopAnimation();
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), animationName, true,
                             false, false);
    // Playback is started forwards in both cases and then turned round for crumbling; the delay
    // set afterwards applies to both directions.
    if (isReverse) animation->PlayReverse(false);
    animation->SetDelay(ANIMATION_DELAY);
}

void PushableHideInside::PlayDestroyAnimation() {
    PlayBoxAnimation(true);
    EnableRigidbody(false);
    isBroken = true;
}

void PushableHideInside::PlayBulidAnimation() {
    // Leaving here changes nothing: the body stays out of the simulation, the light stays closed
    // and isBroken stays true, which is what lets CheckIsBoomFly try again.
    if (CheckCover()) return;
    PlayBoxAnimation(false);
    EnableRigidbody(true);
    isBroken = false;
}

void PushableHideInside::EnableRigidbody(bool enabled) {
    if (Gravity* gravity =
            selfActor ? selfActor->GetAbility<Gravity>(AbilityType::GRAVITY) : nullptr)
        gravity->EnableRigidbody2D(enabled);
    if (enabled)
        PlayLightAnimation();
    else
        StopLightAnimation();
}

void PushableHideInside::PlayLightAnimation() {
    if (!selfActor) return;
    if (auto* light = selfActor->EnsureAbility<LightLine>(AbilityType::LIGHTLINE))
        light->ShowLightAnimation(lightAnimationName);
}

void PushableHideInside::StopLightAnimation() {
    // Looks the light up without creating one, since a box that has no LightLine has nothing to
    // close.
    if (auto* light =
            selfActor ? selfActor->GetAbility<LightLine>(AbilityType::LIGHTLINE) : nullptr)
        light->CloseLightAnimation();
}

bool PushableHideInside::CheckCover() const {
    if (!selfActor) return false;
    const bool isInside = IsInside();
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::COLLISION)) {
        if (!ActorManager::IsLive(entry)) continue;
        Actor* actor = entry.Get();
        if (actor == selfActor || actor->IsPlayer() || !actor->IsShowingGameObject()) continue;
        if (const Boom* boom = actor->GetAbility<Boom>(AbilityType::BOOM);
            boom && boom->IsFadedOut())
            continue;
        // A memory point counts as cover only while the inside world is shown.
        if (!isInside && actor->IsExistAbility(AbilityType::MEMORYPOINT)) continue;
        const Collision* collision = actor->GetAbility<Collision>(AbilityType::COLLISION);
        if (!collision || collision->IsTrigger() || !collision->IsEnable()) continue;
        if (!MathUtil::IsSameGird(actor, selfActor)) continue;
        // Another hidden box holds a COLLISIONINSIDE too, so two such boxes in one cell do not
        // keep each other from being built.
        if (actor->IsExistAbility(AbilityType::TV) ||
            actor->IsExistAbility(AbilityType::COLLISIONINSIDE))
            continue;
        return true;
    }
    return false;
}

void PushableHideInside::CheckIsBoomFly() {
    // The isBroken test keeps a box that already stands from replaying its build animation.
    if (!IsInside() && isBroken && !CheckCover()) PlayBulidAnimation();
}

void PushableHideInside::CheckWorld() {
    if (IsInside())
        PlayDestroyAnimation();
    else
        PlayBulidAnimation();
}

}  // namespace twofold
