/*
 * Keeps a run of separate piece actors in step with their owner. TryExpand adds or removes one
 * piece and then RefreshPos places the whole run again from list positions, so a piece's place
 * follows from its index and is stored nowhere else. The member methods mostly pass selfActor and
 * middleActorList to static helpers that work on any owner and list. The list holds handles that
 * may outlive their actors, so the placing, stacking and animation loops test each entry with
 * IsLive first.
 */
#include "game/objects/Expand.h"

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/Image.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/DebugHelper.h"
#include "game/core/GameObjetHelper.h"
#include "game/core/MathUtil.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Append.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

engine::Vector2 PosOf(Actor* actor) {
    return UIUtils::GetPosition(actor->GetRectTransform());
}

// Null both for a piece that is gone and for one made without a FrameAnimation, so the animation
// loops can skip either with one test.
FrameAnimation* AnimationOf(const engine::Ref<Actor>& piece) {
    if (!ActorManager::IsLive(piece)) return nullptr;
    return piece->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
}

}  // namespace

// CreatPiece puts new pieces beneath the owner; entering idle or start is what raises them above
// it.
void Expand::OnGameStateEnterIdle() {
    Ability::OnGameStateEnterIdle();
    MoveAboveOwner(selfActor, middleActorList);
}

void Expand::OnGameStateEnterStart() {
    Ability::OnGameStateEnterStart();
    MoveAboveOwner(selfActor, middleActorList);
}

// The pieces are siblings of the owner, not its children, so they would not go away with its
// object and have to be destroyed here.
void Expand::OnDestroyed() {
    Ability::OnDestroyed();
    DestroyExpand();
}

void Expand::TryExpand(bool isExpand) {
    if (isExpand) {
        if (Actor* piece = CreatMiddleActor()) middleActorList.emplace_back(piece);
    } else {
        if (middleActorList.empty()) return;
        // Removal takes the oldest piece, and the rest move up one index. With pieces at 1, 2 and
        // 3 cells, the one at 1 goes and RefreshPos brings the others from 2 and 3 to 1 and 2.
        GameObjetHelper::Destroy(middleActorList.front());
        middleActorList.erase(middleActorList.begin());
    }
    RefreshPos();
}

Actor* Expand::CreatMiddleActor() {
    return CreatPiece(selfActor, middleSpriteName, isAddCollision, isAddFrameAnimation, isMirror);
}

// Only the x step is scaled by the screen ratio. A dead entry keeps its index and leaves a gap:
// with three entries and the second one dead, the third (i = 2, k = 3) still stands three cells
// out.
void Expand::RefreshPos() {
    const float ratio = MathUtil::GetScreenRatio();
    const auto cell = static_cast<float>(MathUtil::GIRD_LENGTH);
    for (size_t i = 0; i < middleActorList.size(); ++i) {
        if (!ActorManager::IsLive(middleActorList[i])) continue;
        Actor* piece = middleActorList[i].Get();
        const auto k = static_cast<float>(i + 1);
        UIUtils::SetPosition(piece->GetRectTransform(),
                             originPos.x + ratio * k * expandDir.x * cell,
                             originPos.y + k * expandDir.y * cell);
        KeepWithOwner(selfActor, piece);
    }
}

// Searches from the back, so dead pieces at the end of the list are passed over and the last live
// one counts.
engine::Vector2 Expand::GetLastPos() const {
    for (auto it = middleActorList.rbegin(); it != middleActorList.rend(); ++it)
        if (ActorManager::IsLive(*it)) return PosOf(it->Get());
    return originPos;
}

int Expand::GetMiddleCountInConfig() {
    if (!selfActor) return 0;
    const std::string& config = selfActor->GetConfig();
    bool isValid = true;
    const int count = ParseMiddleCount(config, isValid);
    // Only the latest reported text is remembered: repeated calls with the same bad config log
    // once, and a different bad config logs again.
    if (!isValid && (!isReported || reportedConfig != config)) {
        isReported = true;
        reportedConfig = config;
        const engine::Vector3 cell = MathUtil::GetGirdByImage(selfActor->GetImage());
        DebugHelper::Warning("middle count \"" + config + "\" of the object at cell (" +
                             std::to_string(engine::Mathf::TruncToInt(cell.x)) + ", " +
                             std::to_string(engine::Mathf::TruncToInt(cell.y)) + ") taken as " +
                             std::to_string(count));
    }
    return count;
}

// For example, "12" gives 12 and is valid, "250" gives 200 and is not, and "-3" gives 0 and is
// not. An empty config is a valid 0, so it causes no warning.
int Expand::ParseMiddleCount(const std::string& config, bool& isValid) {
    isValid = true;
    if (config.empty()) return 0;
    int64_t count = 0;
    if (!engine::NumberFormat::ParseInt64(config, count, engine::NumberFormat::Syntax::Strict) ||
        count < 0) {
        isValid = false;
        return 0;
    }
    // Compared while still 64 bits wide; the cast to int below then only sees 0 to 200 and cannot
    // lose digits.
    if (count > MAX_MIDDLE_COUNT) {
        isValid = false;
        return MAX_MIDDLE_COUNT;
    }
    return static_cast<int>(count);
}

void Expand::PlayAnimation() {
    PlayAnimation(middleActorList);
}

void Expand::PlayAnimationReverse() {
    PlayAnimationReverse(middleActorList);
}

void Expand::StopAnimation() {
    StopAnimation(middleActorList);
}

void Expand::DestroyExpand() {
    DestroyPieces(middleActorList);
}

Actor* Expand::CreatPiece(Actor* owner, const std::string& name, bool isAddCollision,
                          bool isAddFrameAnimation, bool isMirror) {
    if (!owner || !owner->GetRectTransform()) return nullptr;
    engine::Image* image = UIUtils::CreatImage();
    engine::GameObject* object = image->GetGameObject();
    object->SetName(name);
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, name));
    engine::Transform* ownerTransform = owner->GetTransform();
    // The parent comes before the index, because a sibling index counts within the current parent.
    // Taking the owner's index pushes the owner up by one: with the owner at 4, the piece gets 4
    // and the owner becomes 5.
    UIUtils::SetParent(object->GetTransform(), UIUtils::GetParent(ownerTransform));
    UIUtils::SetSiblingIndex(object->GetTransform(), UIUtils::GetSiblingIndex(ownerTransform));
    // The native size is taken from the sprite, so this has to follow SetSprite.
    UIUtils::SetNativeSize(image);
    Actor* piece = object->EnsureComponent<Actor>();
    if (isAddCollision) piece->AddAbility(AbilityType::COLLISION);
    if (isAddFrameAnimation) {
        if (auto* animation = piece->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
            animation->PlayLoopAnimation();
    }
    if (isMirror) UIUtils::SetMirror(object->GetTransform(), true);
    if (Append* append = piece->EnsureAbility<Append>(AbilityType::APPEND))
        append->SetMainActor(owner);
    ActorManager::EnsureMyAttribute(object);
    // Raised last, so listeners receive a piece that already has its parent, abilities and link to
    // the owner. Its position is not set yet; that is left to the caller.
    EventHub::Raise(ExpandPieceMade{piece});
    return piece;
}

void Expand::KeepWithOwner(Actor* owner, Actor* piece) {
    if (!owner || !piece) return;
    engine::Transform* ownerTransform = owner->GetTransform();
    engine::Transform* parent = UIUtils::GetParent(ownerTransform);
    engine::Transform* pieceTransform = piece->GetTransform();
    // A piece already under the right parent is left alone, so calling this on every RefreshPos
    // does not disturb the drawing order.
    if (UIUtils::GetParent(pieceTransform) == parent) return;
    UIUtils::SetParent(pieceTransform, parent);
    const bool isBeneath =
        parent && parent->GetGameObject()->GetName().find("21") != std::string::npos;
    UIUtils::SetSiblingIndex(pieceTransform,
                             UIUtils::GetSiblingIndex(ownerTransform) + (isBeneath ? 0 : 1));
}

void Expand::MoveAboveOwner(Actor* owner, const std::vector<engine::Ref<Actor>>& pieces) {
    if (!owner) return;
    engine::Transform* ownerTransform = owner->GetTransform();
    for (const engine::Ref<Actor>& piece : pieces) {
        if (!ActorManager::IsLive(piece)) continue;
        engine::Transform* pieceTransform = piece->GetTransform();
        if (UIUtils::GetParent(pieceTransform) != UIUtils::GetParent(ownerTransform)) continue;
        // Read again for each piece, since the previous move may have shifted the owner. With the
        // owner at 5, a piece at 2 is set to 5 and the owner drops to 4; a piece at 8 is set to 6
        // and the owner stays. As each piece goes directly above the owner, the last in the list
        // ends up nearest to it.
        const int ownerIndex = UIUtils::GetSiblingIndex(ownerTransform);
        // A piece below the owner frees its slot first, so the slot after the owner is one less.
        const bool isBelow = UIUtils::GetSiblingIndex(pieceTransform) < ownerIndex;
        UIUtils::SetSiblingIndex(pieceTransform, isBelow ? ownerIndex : ownerIndex + 1);
    }
}

// Pieces already playing are skipped, so a repeated call does not start their loop over.
void Expand::PlayAnimation(const std::vector<engine::Ref<Actor>>& pieces) {
    for (const engine::Ref<Actor>& piece : pieces)
        if (FrameAnimation* animation = AnimationOf(piece); animation && !animation->IsPlaying())
            animation->PlayLoopAnimation();
}

void Expand::PlayAnimationReverse(const std::vector<engine::Ref<Actor>>& pieces) {
    for (const engine::Ref<Actor>& piece : pieces)
        if (FrameAnimation* animation = AnimationOf(piece); animation && !animation->GetIsReverse())
            animation->PlayReverse(true);
}

void Expand::StopAnimation(const std::vector<engine::Ref<Actor>>& pieces) {
    for (const engine::Ref<Actor>& piece : pieces)
        if (FrameAnimation* animation = AnimationOf(piece)) animation->StopAnimation();
}

void Expand::DestroyPieces(std::vector<engine::Ref<Actor>>& pieces) {
    for (const engine::Ref<Actor>& piece : pieces)
        GameObjetHelper::Destroy(piece);
    // Emptied so that no stale handles remain; GetLastPos then falls back to originPos and the
    // next piece made is number 1 again.
    pieces.clear();
}

}  // namespace twofold
