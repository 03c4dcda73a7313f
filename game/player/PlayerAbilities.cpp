/*
 * Ties the three ability classes to their AbilityType keys in AbilityFactory, so it has to run
 * before the factory is asked for any of them.
 */
#include "game/player/PlayerAbilities.h"

#include "game/content/AbilityType.h"
#include "game/core/AbilityFactory.h"
#include "game/player/CheckPoint.h"
#include "game/player/MemoryPoint.h"
#include "game/player/SuccessPoint.h"

namespace twofold {

void RegisterPlayerAbilities() {
    AbilityFactory::Register<SuccessPoint>(AbilityType::SUCCESSPOINT);
    AbilityFactory::Register<MemoryPoint>(AbilityType::MEMORYPOINT);
    AbilityFactory::Register<CheckPoint>(AbilityType::CHECKPOINT);
}

}  // namespace twofold
