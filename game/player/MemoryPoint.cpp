/*
 * Switches a put-down marker between its animated outside look and its still inside picture, and
 * hides or shows whatever shares its cell. World changes drive it: entering the inside world sets
 * the plain picture and then lets CheckCover replace it, while leaving runs CheckCover again to
 * show the object. A covered jet cube is also remembered, so that CheckIsBoomFly can notice when
 * it reappears by other means.
 */
#include "game/player/MemoryPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Boom.h"
#include "game/objects/Gravity.h"

namespace twofold {

namespace {

// The first live actor of `type` in `point`'s cell that `isMatch` accepts; null when none.
template <class Match>
Actor* FindInCell(Actor* point, AbilityType type, Match&& isMatch) {
    // With several matches the order of the manager's list decides.
    for (const engine::Ref<Actor>& entry : ActorManager::GetInstance()->GetAbilityActors(type)) {
        if (!ActorManager::IsLive(entry)) continue;
        Actor* actor = entry.Get();
        if (actor != point && MathUtil::IsSameGird(actor, point) && isMatch(*actor)) return actor;
    }
    return nullptr;
}

bool Any(const Actor&) {
    return true;
}

void Show(Actor* actor, bool isShow) {
    if (isShow)
        actor->ShowGameObject();
    else
        actor->HideGameObject();
}

}  // namespace

void MemoryPoint::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    actor->AddAbility(AbilityType::COLLISIONINSIDE);
    if (Gravity* gravity = actor->EnsureAbility<Gravity>(AbilityType::GRAVITY)) {
        gravity->UseGravity(false);
        gravity->SetConstraints(engine::RigidbodyConstraints2D::FREEZE_ALL);
    }
}

void MemoryPoint::Tick() {
    Ability::Tick();
    // Inside, the loop must not start, or it would draw over the still picture. Outside, it takes
    // over once the put-down animation, played without looping, has ended.
    if (!selfActor || IsInside()) return;
    const auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (!animation || !animation->IsPlaying()) PlayOutSideAnimation();
}

void MemoryPoint::OnGameStateEnterRestart() {
    Ability::OnGameStateEnterRestart();
    SetAvailable();
}

void MemoryPoint::OnChangeToInsideWorld() {
    Ability::OnChangeToInsideWorld();
    // Has to precede CheckCover, whose picture of the covered object would otherwise be
    // overwritten.
    SetInsideSprite();
    CheckCover(true);
}

void MemoryPoint::OnChangeToOutsideWorld() {
    Ability::OnChangeToOutsideWorld();
    CheckCover(false);
}

void MemoryPoint::SetAvailable() {
    if (selfActor) selfActor->HideGameObject();
}

void MemoryPoint::SetInsideSprite() {
    if (!selfActor) return;
    // Stopped first, so that no later animation frame replaces the picture.
    if (auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->StopAnimation();
    SetSprite(insideSpriteName);
}

void MemoryPoint::PlayOutSideAnimation() {
    PlayAnimation(outSideAnimationName, true);
}

void MemoryPoint::PlayCreatAnimation() {
    PlayAnimation(animationName, false);
}

void MemoryPoint::PlayAnimation(const std::string& name, bool isLoop) {
    if (!selfActor) return;
    if (auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), name, true, isLoop,
                                 false);
}

void MemoryPoint::CheckCover(bool isCover) {
    if (!selfActor || !selfActor->GetImage()) return;
    const engine::GameObject* object = selfActor->GetGameObject();
    if (!object || !object->ActiveInHierarchy()) return;

    // A pushable that is also a flag is passed over here, so that the flag search below finds it
    // and picks the flag's picture.
    Actor* covered = FindInCell(selfActor, AbilityType::PUSHABLE, [](const Actor& a) {
        return !a.IsExistAbility(AbilityType::PUSHABLEHIDEINSIDE) &&
               !a.IsExistAbility(AbilityType::FLAG);
    });
    const std::string* picture = &spriteNameCoverWithPushable;
    if (!covered) {
        Actor* cube = FindInCell(selfActor, AbilityType::BOOM, [](const Actor& a) {
            const Boom* boom = a.GetAbility<Boom>(AbilityType::BOOM);
            return boom && !boom->IsFadedOut();
        });
        if (cube) {
            // The cube is remembered only while covered; uncovering clears it before showing the
            // cube, so CheckIsBoomFly then has nothing to react to.
            if (isCover) {
                SetSprite(spriteNameCoverWithBoom);
                actorBoom = cube;
            } else {
                actorBoom = nullptr;
            }
            Show(cube, !isCover);
            return;
        }
        covered = FindInCell(selfActor, AbilityType::FLAG, Any);
        picture = &spriteNameCoverWithFlag;
    }
    if (!covered) {
        covered = FindInCell(selfActor, AbilityType::CUBEINSIDE, Any);
        picture = &spriteNameCoverWithCubeInide;
    }
    if (!covered) return;
    // Uncovering leaves the picture alone; outside, Tick brings the loop back.
    if (isCover) SetSprite(*picture);
    Show(covered, !isCover);
}

void MemoryPoint::CheckIsBoomFly() {
    Actor* cube = actorBoom.Get();
    // CheckCover hid the cube, so a visible one was shown by something else. While it stays hidden
    // the call changes nothing and can be repeated.
    if (!cube || !cube->IsShowingGameObject()) return;
    actorBoom = nullptr;
    if (IsInside()) SetSprite(insideSpriteName);
}

}  // namespace twofold
