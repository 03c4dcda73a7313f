#include "game/objects/Switch.h"

#include <cstdint>
#include <string_view>

#include "engine/core/NumberFormat.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/objects/Trigger.h"
#include "game/objects/WrenchSwitch.h"

namespace twofold {

int Switch::GetSwitchID() const {
    if (!selfActor) return 0;
    const std::string_view config = selfActor->GetConfig();
    int32_t id = 0;
    if (!engine::NumberFormat::ParseInt(config.substr(0, config.find(';')), id)) return 0;
    return id;
}

void Switch::TurnOn(bool sameIDSwitchON) {
    if (isLocked || isOn) return;
    isOn = true;
    if (!sameIDSwitchON) SetTriggers(true);
    if (isReverse)
        PlayerTurnOffAnimation();
    else
        PlayerTurnOnAnimation();
    PlayLight();
}

void Switch::TurnOff(bool sameIDSwitchOff) {
    if (isLocked || !isOn || !isCanOff) return;
    isOn = false;
    if (!sameIDSwitchOff) SetTriggers(false);
    if (isReverse)
        PlayerTurnOnAnimation();
    else
        PlayerTurnOffAnimation();
    PlayLight();
}

void Switch::PlayerTurnOnAnimation() {
    // TODO(wire): the on prefix plays once from the Scene atlas, with the plate's base steps
    // and the switch sound of TV and lever switches.
}

void Switch::PlayerTurnOffAnimation() {
    // TODO(wire): the off prefix plays once (backwards when so set), as the on look.
}

void Switch::SetTriggers(bool isOnTrigger) const {
    // TODO(wire): Trigger::TurnOn / TurnOff, which also sync the other same-id switches and
    // drive the receiving laser, bubble gun, TV or flag, in place of the flag alone.
    for (Trigger* trigger : ActorManager::GetInstance()->GetTriggers(GetSwitchID())) {
        if (trigger) trigger->SetIsOn(isOnTrigger);
    }
}

void Switch::PlayLight() const {
    WrenchSwitch* wrench =
        selfActor ? selfActor->GetAbility<WrenchSwitch>(AbilityType::WRENCHSWITCH) : nullptr;
    if (wrench) wrench->PlayLightAnimation();
}

}  // namespace twofold
