#include "game/objects/Laser.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/content/GameDataController.h"
#include "game/core/ActorManager.h"
#include "game/core/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/objects/Health.h"
#include "game/online/GAHelper.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateReborn.h"
#include "game/player/Portal.h"

namespace twofold {

bool Laser::IsRaycastHitPlayer(const engine::RaycastHit2D& hit) {
    const Player* player = GameController::GetCurPlayer();
    return hit.collider && player && hit.collider->GetGameObject() == player->GetGameObject();
}

void Laser::HitPlayer() {
    Player* player = GameController::GetCurPlayer();
    if (!player || player->GetHealth() <= 0) return;
    const ActorManager::ActorList& portals =
        ActorManager::GetInstance()->GetAbilityActors(AbilityType::PORTAL);
    if (!portals.empty() && ActorManager::IsLive(portals.front())) {
        const Portal* portal = portals.front()->GetAbility<Portal>(AbilityType::PORTAL);
        if (portal && portal->GetIsWait()) return;
    }
    if (UIPageScene* page = GameController::GetUIPageScene()) page->OnDeathCountAdd();
    GameDataController* data = GameDataController::GetInstance();
    if (data->IsExisSaveScene()) {
        data->ReadScene(true, false);
        return;
    }
    if (player->IsInState(PlayerStateReborn::GetInstance())) return;
    if (Health* health = player->GetAbility<Health>(AbilityType::HEALTH)) health->DoDelta(-1);
    GAHelper::SendEvent("Dead");
}

}  // namespace twofold
