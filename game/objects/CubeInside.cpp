/*
 * Switches a cube between its closed and open looks as the world changes, and lets it stand in for
 * an object in the same cell. The world hooks start the cube's own animation through CheckWorld,
 * then CheckCover may replace it with a still picture and hide the object, or show the object
 * again. A covered jet cube is also remembered in actorBoom, which CheckIsBoomFly watches to give
 * the cube its own look back.
 */
#include "game/objects/CubeInside.h"

#include "game/core/Actor.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Grass.h"

namespace twofold {

void CubeInside::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    actor->AddAbility(AbilityType::COLLISIONINSIDE);
    actor->AddAbility(AbilityType::FRAMEANIMATION);
}

void CubeInside::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    CheckWorld();
}

void CubeInside::OnGameStateEnterRestart() {
    Ability::OnGameStateEnterRestart();
    CheckWorld();
}

void CubeInside::OnChangeToInsideWorld() {
    Ability::OnChangeToInsideWorld();
    CheckWorld();
    // Has to follow CheckWorld: covering stops the closing run just started there, which would
    // otherwise draw over the cover picture.
    CheckCover(true);
}

void CubeInside::OnChangeToOutsideWorld() {
    Ability::OnChangeToOutsideWorld();
    CheckWorld();
    CheckCover(false);
}

void CubeInside::CheckWorld() {
    if (IsInside())
        PlayInsideAnimation();
    else
        PlayOutsideAnimation();
}

void CubeInside::CheckCover(bool isCover) {
    using Kind = Grass::CoverTarget::Kind;
    const Grass::CoverTarget target = Grass::FindCover(selfActor);
    if (target.kind == Kind::NONE) return;
    auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (!isCover) {
        target.actor->ShowGameObject();
        if (target.kind == Kind::BOOM) actorBoom = nullptr;
        return;
    }
    if (animation) {
        // A pending closing run would loop its closed frames over the cover picture.
        animation->ClearStopEvent();
        animation->StopAnimation();
    }
    if (target.kind == Kind::BOOM) {
        SetSprite(spriteNameCoverWithBoom);
        actorBoom = target.actor;
    } else {
        SetSprite(target.kind == Kind::PUSHABLE ? spriteNameCoverWithPushable
                                                : spriteNameCoverWithFlag);
    }
    target.actor->HideGameObject();
}

void CubeInside::CheckIsBoomFly() {
    // CheckCover hides the actor it stores, so a stored actor that is showing has been shown again
    // since.
    Actor* cube = actorBoom.Get();
    if (!cube || !cube->IsShowingGameObject()) return;
    actorBoom = nullptr;
    CheckWorld();
}

void CubeInside::PlayKeepingHidden(const std::string& name, bool isLoop, bool isReverse) {
    auto* animation =
        selfActor ? selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION) : nullptr;
    if (!animation) return;
    // A cube that a memory point covers stays hidden under its own frames.
    const bool isShown = selfActor->IsShowingGameObject();
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), name, true, isLoop,
                             false);
    if (isReverse) animation->PlayReverse(false);
    // Visibility was read before the play calls, so a cube that began hidden ends hidden whatever
    // they do to it.
    if (!isShown) selfActor->HideGameObject();
}

void CubeInside::PlayInsideAnimation() {
    auto* animation =
        selfActor ? selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION) : nullptr;
    if (!animation) return;
    // Cleared before the stop, so that ending the old run cannot start the closed loop left by an
    // earlier call.
    animation->ClearStopEvent();
    animation->StopAnimation();
    PlayKeepingHidden(turnAnimationName, false, false);
    // The loop hangs on the end of the single closing run; opening or covering the cube first
    // drops it through ClearStopEvent.
    animation->OnStop([this] { PlayKeepingHidden(turnOnAnimationName, true, false); });
}

void CubeInside::PlayOutsideAnimation() {
    auto* animation =
        selfActor ? selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION) : nullptr;
    if (!animation) return;
    animation->ClearStopEvent();
    animation->StopAnimation();
    PlayKeepingHidden(turnAnimationName, false, true);
}

}  // namespace twofold
