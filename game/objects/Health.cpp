/*
 * Keeps a hit-point count that DoDelta changes and that add, start and restart refill.
 */
#include "game/objects/Health.h"

#include <algorithm>

#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"

namespace twofold {

void Health::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    SetFullHealth();
}

void Health::OnGameStateEnterStart() {
    SetFullHealth();
}

void Health::OnGameStateEnterRestart() {
    SetFullHealth();
}

void Health::DoDelta(int32_t delta) {
    // Zero is final until SetFullHealth: a positive delta does not revive, and a further loss does
    // not ask for the hurt state again.
    if (!PlayerBody::Current() || health <= 0) return;
    if (delta < 0 && selfActor && selfActor->IsPlayer()) {
        if (auto* player = dynamic_cast<PlayerBody*>(selfActor)) player->TryHurt();
    }
    health = std::max<int32_t>(0, health + delta);
}

void Health::SetFullHealth() {
    health = MathUtil::HEALTH;
}

}  // namespace twofold
