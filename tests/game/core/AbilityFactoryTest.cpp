#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "game/content/AbilityType.h"
#include "game/core/Ability.h"
#include "game/core/AbilityFactory.h"
#include "game/objects/Append.h"
#include "game/objects/RandomThing.h"
#include "game/objects/StoveOrFire.h"
#include "game/player/CheckPoint.h"

using twofold::Ability;
using twofold::AbilityFactory;
using twofold::AbilityType;

namespace {

TEST(AbilityFactory, EveryClassCarriesTheTypeOfItsRowAndNineTypesHaveNone) {
    const std::set<int> classless = {27, 32, 33, 37, 38, 43, 48, 49, 50};
    std::set<std::string> classNames;
    for (int t = 0; t <= twofold::ABILITY_TYPE_MAX; ++t) {
        SCOPED_TRACE(t);
        auto ability = AbilityFactory::Create(static_cast<AbilityType>(t));
        if (classless.count(t)) {
            EXPECT_EQ(ability, nullptr);
            continue;
        }
        ASSERT_NE(ability, nullptr);
        EXPECT_EQ(static_cast<int>(ability->abilityType), t);
        EXPECT_EQ(ability->selfActor, nullptr);
        classNames.insert(typeid(*ability).name());
    }
    EXPECT_EQ(classNames.size(), 85u);  // one class per row, no class used twice
}

TEST(AbilityFactory, RejectsValuesOutsideTheCatalogue) {
    for (int t : {-1, -2, 94, 99, 100, 1 << 30}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(AbilityFactory::Create(static_cast<AbilityType>(t)), nullptr);
    }
}

TEST(AbilityFactory, CatalogueNumbersAreFixed) {
    EXPECT_EQ(static_cast<int>(AbilityType::NULL_), -1);
    EXPECT_EQ(static_cast<int>(AbilityType::FRAMEANIMATION), 0);
    EXPECT_EQ(static_cast<int>(AbilityType::GREYINSIDE), 40);
    EXPECT_EQ(static_cast<int>(AbilityType::APPEND), 79);
    EXPECT_EQ(static_cast<int>(AbilityType::RandomThing), 84);
    EXPECT_EQ(static_cast<int>(AbilityType::StoveOrFire), 88);
    EXPECT_EQ(static_cast<int>(AbilityType::CHECKPOINT), 93);
    EXPECT_NE(dynamic_cast<twofold::Append*>(AbilityFactory::Create(AbilityType::APPEND).get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<twofold::RandomThing*>(AbilityFactory::Create(AbilityType::RandomThing).get()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<twofold::StoveOrFire*>(AbilityFactory::Create(AbilityType::StoveOrFire).get()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<twofold::CheckPoint*>(AbilityFactory::Create(AbilityType::CHECKPOINT).get()),
        nullptr);
}

}  // namespace
