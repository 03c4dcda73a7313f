/*
 * Changes the block's look when the world switches between inside and outside, and hides or shows
 * one object standing in the same cell. Going outside plays the turn animation and then covers
 * that object; going inside plays the turn and then uncovers it. FindCover picks the object anew
 * at each change. Only a covered cube is remembered, in actorBoom, so that CheckIsBoomFly can
 * notice when it is showing again.
 */
#include "game/objects/Grass.h"

#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Boom.h"
#include "game/objects/CollisionInside.h"

namespace twofold {

namespace {

// Returns the first live actor in registry order that shares the block's cell and passes isMatch;
// the block itself never counts.
template <class Match>
Actor* FindInCell(Actor* block, AbilityType type, Match&& isMatch) {
    for (const engine::Ref<Actor>& entry : ActorManager::GetInstance()->GetAbilityActors(type)) {
        if (!ActorManager::IsLive(entry)) continue;
        Actor* actor = entry.Get();
        if (actor != block && MathUtil::IsSameGird(actor, block) && isMatch(*actor)) return actor;
    }
    return nullptr;
}

}  // namespace

Grass::CoverTarget Grass::FindCover(Actor* block) {
    using Kind = CoverTarget::Kind;
    if (!block) return {};
    // The order of the searches is the priority: box, then cube, then flag. In a cell with a box
    // and a flag, only the box is returned. Flags carry PUSHABLE as well, so without the exclusion
    // here they would be taken for boxes and get the wrong cover sprite.
    if (Actor* box = FindInCell(block, AbilityType::PUSHABLE, [](const Actor& a) {
            return !a.IsExistAbility(AbilityType::PUSHABLEHIDEINSIDE) &&
                   !a.IsExistAbility(AbilityType::FLAG);
        }))
        return {Kind::PUSHABLE, box};
    if (Actor* cube = FindInCell(block, AbilityType::BOOM, [](const Actor& a) {
            const Boom* boom = a.GetAbility<Boom>(AbilityType::BOOM);
            // A cube that has faded out is passed over, so a flag in the same cell can still be
            // found.
            return boom && !boom->IsFadedOut();
        }))
        return {Kind::BOOM, cube};
    if (Actor* flag = FindInCell(block, AbilityType::FLAG, [](const Actor&) { return true; }))
        return {Kind::FLAG, flag};
    return {};
}

void Grass::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (auto* inside = actor->EnsureAbility<CollisionInside>(AbilityType::COLLISIONINSIDE))
        inside->SetReverse(true);
}

void Grass::OnGameStateEnterRestart() {
    Ability::OnGameStateEnterRestart();
    PlayOutsideAnimation();
}

void Grass::OnChangeToInsideWorld() {
    Ability::OnChangeToInsideWorld();
    PlayInsideAnimation();
    CheckCover(false);
}

void Grass::OnChangeToOutsideWorld() {
    Ability::OnChangeToOutsideWorld();
    PlayOutsideAnimation();
    // Has to come after the turn animation has started: covering stops that animation and sets the
    // cover sprite, which the turn would otherwise replace.
    CheckCover(true);
}

void Grass::CheckSprite() {
    SetSprite(IsInside() ? spriteNameInSide : spriteNameOutSide);
}

void Grass::CheckCover(bool isCover) {
    using Kind = CoverTarget::Kind;
    const CoverTarget target = FindCover(selfActor);
    // FindCover gives NONE for a null block, so selfActor is known to be set from here on.
    if (target.kind == Kind::NONE) return;
    auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (target.kind == Kind::BOOM) {
        if (isCover) {
            if (Boom* boom = target.actor->GetAbility<Boom>(AbilityType::BOOM))
                boom->RemoveFromConveyor();
            // Stopped before the sprite is set, so that no later frame draws over the cover
            // sprite.
            if (animation) animation->StopAnimation();
            SetSprite(spriteNameCoverWithBoom);
            target.actor->HideGameObject();
            actorBoom = target.actor;
        } else {
            target.actor->ShowGameObject();
            actorBoom = nullptr;
        }
        return;
    }
    if (isCover) {
        if (animation) animation->StopAnimation();
        SetSprite(target.kind == Kind::PUSHABLE ? spriteNameCoverWithPushable
                                                : spriteNameCoverWithFlag);
        target.actor->HideGameObject();
    } else {
        target.actor->ShowGameObject();
    }
}

// Acts when the remembered cube is showing although this block did not uncover it, since
// CheckCover(false) drops the handle itself. Dropping it here too makes the plain sprite come back
// once per covering.
void Grass::CheckIsBoomFly() {
    Actor* cube = actorBoom.Get();
    if (!cube || !cube->IsShowingGameObject()) return;
    actorBoom = nullptr;
    CheckSprite();
}

void Grass::PlayInsideAnimation() {
    if (!selfActor) return;
    auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (!animation) return;
    // Any running animation, such as an unfinished turn the other way, is stopped before the new
    // turn starts. Both directions use turnAnimationName; this one then calls PlayReverse, which
    // has to come after PlayAnimation has chosen the frames.
    animation->StopAnimation();
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), turnAnimationName, true,
                             false, false);
    animation->PlayReverse(false);
}

void Grass::PlayOutsideAnimation() {
    if (!selfActor) return;
    auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (!animation) return;
    animation->StopAnimation();
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), turnAnimationName, true,
                             false, false);
}

}  // namespace twofold
