/*
 * Runs the four folders' registration functions in turn; a further folder of abilities needs its
 * own call here.
 */
#include "game/frontend/GameAbilities.h"

#include "game/look/LookAbilities.h"
#include "game/objects/ObjectAbilities.h"
#include "game/player/PlayerAbilities.h"
#include "game/story/StoryAbilities.h"

namespace twofold {

void RegisterGameAbilities() {
    RegisterLookAbilities();
    RegisterObjectAbilities();
    RegisterPlayerAbilities();
    RegisterStoryAbilities();
}

}  // namespace twofold
