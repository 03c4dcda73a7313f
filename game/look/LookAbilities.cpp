/*
 * Fills the AbilityFactory rows that tie three ability types to their classes, which has to happen
 * before the factory is asked to make one of them.
 */
#include "game/look/LookAbilities.h"

#include "game/content/AbilityType.h"
#include "game/core/AbilityFactory.h"
#include "game/look/BackGroundAppend.h"
#include "game/look/Background.h"
#include "game/look/FrameAnimation.h"

namespace twofold {

void RegisterLookAbilities() {
    AbilityFactory::Register<FrameAnimation>(AbilityType::FRAMEANIMATION);
    AbilityFactory::Register<Background>(AbilityType::BACKGROUND);
    AbilityFactory::Register<BackGroundAppend>(AbilityType::BACKGROUNDAPPEND);
}

}  // namespace twofold
