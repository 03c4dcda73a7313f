/*
 * Ties the ability types of the home and town to their classes in AbilityFactory, so that the
 * factory knows which class belongs to a type value.
 */
#include "game/story/StoryAbilities.h"

#include "game/content/AbilityType.h"
#include "game/core/AbilityFactory.h"
#include "game/story/Home.h"
#include "game/story/HomeData.h"
#include "game/story/HomeDoor.h"
#include "game/story/HomeFindYourSelf.h"
#include "game/story/HomeInside.h"
#include "game/story/TownBuilding.h"
#include "game/story/TownCook.h"
#include "game/story/TownGod.h"
#include "game/story/TownShop.h"
#include "game/story/TownThing.h"

namespace twofold {

// A new ability class in this folder needs its include above and a row here. For the home classes,
// the key is the same type that the class's constructor stores in abilityType.
void RegisterStoryAbilities() {
    AbilityFactory::Register<Home>(AbilityType::HOME);
    AbilityFactory::Register<HomeInside>(AbilityType::HOMEINSIDE);
    AbilityFactory::Register<HomeDoor>(AbilityType::HOMEDOOR);
    AbilityFactory::Register<HomeData>(AbilityType::HOMEDATA);
    AbilityFactory::Register<TownCook>(AbilityType::TOWNCOOK);
    AbilityFactory::Register<TownShop>(AbilityType::TOWNSHOP);
    AbilityFactory::Register<TownGod>(AbilityType::TOWNGOD);
    AbilityFactory::Register<TownThing>(AbilityType::TOWNTHING);
    AbilityFactory::Register<HomeFindYourSelf>(AbilityType::HOMEFINDYOURSELF);
    AbilityFactory::Register<TownBuilding>(AbilityType::TOWNBULIDING);
}

}  // namespace twofold
