/*
 * Creates two runs of pieces through Expand, lays them out along groupDir, and passes animation
 * and destruction on to both lists. Names and piece options are read while the pieces are made, so
 * they must be set before CreatGroup; direction and offset are read by RefreshPos, so a later
 * change shows at its next call.
 */
#include "game/objects/Group.h"

#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/objects/Expand.h"
#include "game/ui/UIUtils.h"

namespace twofold {

void Group::OnGameStateEnterIdle() {
    Ability::OnGameStateEnterIdle();
    Expand::MoveAboveOwner(selfActor, beforeActors);
    Expand::MoveAboveOwner(selfActor, afterActors);
}

void Group::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    Expand::MoveAboveOwner(selfActor, beforeActors);
    Expand::MoveAboveOwner(selfActor, afterActors);
}

void Group::OnDestroyed() {
    Ability::OnDestroyed();
    DestroyGroup();
}

// Appends without clearing the lists. A name that yields no piece is left out, so a place in a
// list need not match the place in its name list.
void Group::CreatGroup() {
    for (const std::string& name : nameBeforeExpand)
        if (Actor* piece = CreatAcotr(name)) beforeActors.emplace_back(piece);
    for (const std::string& name : nameAfterExpand)
        if (Actor* piece = CreatAcotr(name)) afterActors.emplace_back(piece);
    RefreshPos(false, {});
}

Actor* Group::CreatAcotr(const std::string& name) {
    return Expand::CreatPiece(selfActor, name, isAddCollision, isAddFrameAnimation, isMirror);
}

void Group::RefreshPos(bool isUseExpandLastPos, engine::Vector2 lastPos) {
    if (!selfActor || !selfActor->GetRectTransform()) return;
    const auto cell = static_cast<float>(MathUtil::GIRD_LENGTH);
    // The screen ratio stretches the horizontal step only.
    const engine::Vector2 step{MathUtil::GetScreenRatio() * groupDir.x * cell, groupDir.y * cell};
    const engine::Vector2 ownerPos = UIUtils::GetPosition(selfActor->GetRectTransform());

    engine::Vector2 pos = ownerPos + offset;
    bool hasBefore = false;
    for (const engine::Ref<Actor>& piece : beforeActors) {
        // A dead piece takes no step, so the pieces behind it close the gap.
        if (!ActorManager::IsLive(piece)) continue;
        // Longer name lists continue the run cell by cell.
        if (hasBefore) pos = pos + step;
        UIUtils::SetPosition(piece->GetRectTransform(), pos);
        Expand::KeepWithOwner(selfActor, piece.Get());
        hasBefore = true;
    }
    // With groupDir (1, 0), ratio 1, no offset and two live before-pieces, those stand 0 and 1
    // cells from the owner and the first after-piece at 2. Without before-pieces it stands at 1,
    // and the offset plays no part.
    engine::Vector2 base = isUseExpandLastPos ? lastPos : (hasBefore ? pos : ownerPos);
    for (const engine::Ref<Actor>& piece : afterActors) {
        if (!ActorManager::IsLive(piece)) continue;
        base = base + step;
        UIUtils::SetPosition(piece->GetRectTransform(), base);
        Expand::KeepWithOwner(selfActor, piece.Get());
    }
}

void Group::PlayAnimation() {
    Expand::PlayAnimation(beforeActors);
    Expand::PlayAnimation(afterActors);
}

void Group::PlayAnimationReverse() {
    Expand::PlayAnimationReverse(beforeActors);
    Expand::PlayAnimationReverse(afterActors);
}

void Group::StopAnimation() {
    Expand::StopAnimation(beforeActors);
    Expand::StopAnimation(afterActors);
}

void Group::DestroyGroup() {
    Expand::DestroyPieces(beforeActors);
    Expand::DestroyPieces(afterActors);
}

}  // namespace twofold
