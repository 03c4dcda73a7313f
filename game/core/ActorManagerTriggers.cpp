// The trigger look-up of the switches and the player's no-gravity test.
#include <cstdint>

#include "engine/core/NumberFormat.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/GameController.h"
#include "game/core/MathUtil.h"
#include "game/objects/Trigger.h"
#include "game/player/Player.h"

namespace twofold {

// Several triggers may share one ID, and all of them are returned in list order. IDs of zero or
// below match nothing, so the result is empty.
std::vector<Trigger*> ActorManager::GetTriggers(int triggerID) {
    std::vector<Trigger*> triggers;
    if (triggerID <= 0) return triggers;
    for (const engine::Ref<Actor>& entry : GetAbilityActors(AbilityType::TRIGGER)) {
        if (!IsLive(entry)) continue;
        int32_t id = 0;
        // The ID is the trigger's config text read as a number: "7" matches triggerID 7, and text
        // that does not parse is passed over.
        if (!engine::NumberFormat::ParseInt(entry->GetConfig(), id) || id != triggerID) continue;
        if (Trigger* trigger = entry->GetAbility<Trigger>(AbilityType::TRIGGER))
            triggers.push_back(trigger);
    }
    return triggers;
}

// Compares grid cells: one live zone in the player's cell is enough, and without a player the
// answer is false.
bool ActorManager::IsPlayerInNoGravity() {
    Player* player = GameController::GetCurPlayer();
    if (!player) return false;
    for (const engine::Ref<Actor>& zone : GetAbilityActors(AbilityType::NOGRAVITY)) {
        if (IsLive(zone) && MathUtil::IsSameGird(zone.Get(), player)) return true;
    }
    return false;
}

}  // namespace twofold
