#include "game/objects/Bubble.h"

#include "engine/core/GameObject.h"
#include "game/content/GameDataController.h"
#include "game/core/ActorManager.h"
#include "game/core/GameController.h"
#include "game/objects/Health.h"
#include "game/online/GAHelper.h"
#include "game/player/Player.h"
#include "game/player/Portal.h"

namespace twofold {

namespace {

bool IsAnyPortalTransfering() {
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::PORTAL)) {
        if (!ActorManager::IsLive(entry)) continue;
        const Portal* portal = entry->GetAbility<Portal>(AbilityType::PORTAL);
        if (portal && portal->IsTransfering()) return true;
    }
    return false;
}

}  // namespace

bool Bubble::IsBrustPlayer(engine::GameObject* object) {
    Player* player = GameController::GetCurPlayer();
    if (!player || !object || object != player->GetGameObject() || !isCanMove) return false;
    if (GameController::IsInside()) {
        GAHelper::SendEvent("Dead");
        if (IsAnyPortalTransfering()) return false;
        GameDataController* data = GameDataController::GetInstance();
        if (data->IsExisSaveScene()) {
            data->ReadScene(true, false);
        } else if (Health* health = player->GetAbility<Health>(AbilityType::HEALTH)) {
            health->DoDelta(-1);
        }
        return false;
    }
    if (isShowingBrust) return false;
    return player->GetVelocity().y <= 0.0f;
}

}  // namespace twofold
