#include "game/content/MapDataUtils.h"

#include "engine/core/RectTransform.h"
#include "game/content/GridMetrics.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"

namespace twofold {

// The map catalogue's answers that walk the level's live actors.

namespace {

// Vertical offset from the eagle's position to the player's birth beside it (px).
constexpr float BORN_OFFSET_FROM_EAGLE_Y = -242.0f + GridMetrics::GIRD_LENGTH * 0.5f;

constexpr engine::Vector2 BORN_POS_HOME{220.0f, -160.0f};
constexpr engine::Vector2 BORN_POS_DEFAULT{-600.0f, -52.0f};

// The first live actor carrying `type`, or null; never creates the registry.
Actor* FindFirstAbilityActor(AbilityType type) {
    if (ActorManager::IsInstanceNull()) return nullptr;
    for (const engine::Ref<Actor>& ref : ActorManager::GetInstance()->GetAbilityActors(type)) {
        Actor* actor = ref.Get();
        if (actor && !actor->IsNullActor()) return actor;
    }
    return nullptr;
}

}  // namespace

int MapDataUtils::GetCollectTotalCount(int id) {
    // Compared without forming id - 1, which could overflow.
    if (id > static_cast<int>(CollectTotalCount.size())) return 1;
    if (id < 1) {
        if (ActorManager::IsInstanceNull()) return 0;
        int count = 0;
        for (const engine::Ref<Actor>& ref :
             ActorManager::GetInstance()->GetAbilityActors(AbilityType::COLLECT)) {
            Actor* actor = ref.Get();
            if (actor && !actor->IsNullActor()) ++count;
        }
        return count;
    }
    return CollectTotalCount[id - 1];
}

engine::Vector2 MapDataUtils::GetBornPos(int id) {
    if (RunMode::isBornEaglePos) return bornEaglePos;
    if (id == HomeMapID) return BORN_POS_HOME;
    if (RunMode::isPlayingFromEditor || RunMode::isPlayNetworkMap) {
        if (Actor* eagle = FindFirstAbilityActor(AbilityType::EAGLE)) {
            const engine::RectTransform* rect = eagle->GetRectTransform();
            engine::Vector2 pos = rect ? rect->GetAnchoredPosition() : engine::Vector2{};
            pos.y += BORN_OFFSET_FROM_EAGLE_Y;
            return pos;
        }
    }
    // Kept with the hub it was taken on: another hub's birth neither uses nor drops it.
    if (portalPlayerPos.x > PORTAL_PLAYER_POS_NONE.x &&
        portalPlayerPos.y > PORTAL_PLAYER_POS_NONE.y && IsToDLCMap(id) &&
        portalPlayerPosMapID == id) {
        const engine::Vector2 pos = portalPlayerPos;
        ResetPortalPlayerPos();
        return pos;
    }
    return BORN_POS_DEFAULT;
}

}  // namespace twofold
