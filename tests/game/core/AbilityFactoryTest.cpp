/*
 * Checks the ability factory from both ends: what Create hands back for a catalogue number, and
 * which rows Register turns down. The registration table is shared by the whole test program, so
 * these tests only repeat the game's own registration or offer rows that must be refused. One
 * helper walks the catalogue, and it runs again after such calls so that a changed row shows up in
 * the test that changed it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "game/content/AbilityType.h"
#include "game/core/Ability.h"
#include "game/core/AbilityFactory.h"
#include "game/frontend/GameAbilities.h"
#include "game/objects/Append.h"
#include "game/objects/RandomThing.h"
#include "game/objects/StoveOrFire.h"
#include "game/player/CheckPoint.h"

using twofold::Ability;
using twofold::AbilityFactory;
using twofold::AbilityType;

namespace {

// The table the game registers at start-up (the test kit registers it before the first test):
// every type makes its own class, and only the nine classless types make none, so a class whose
// registration line is missing is caught here.
void ExpectEveryRowMakesItsOwnClass() {
    // Valid type numbers for which Create returns null. Giving one of them a class means taking it
    // out of this set and raising the class count below.
    const std::set<int> classless = {27, 32, 33, 37, 38, 43, 48, 49, 50};
    std::set<std::string> classNames;
    for (int t = 0; t <= twofold::ABILITY_TYPE_MAX; ++t) {
        SCOPED_TRACE(t);
        auto ability = AbilityFactory::Create(static_cast<AbilityType>(t));
        if (classless.count(t)) {
            EXPECT_EQ(ability, nullptr);
            continue;
        }
        // ASSERT rather than EXPECT because the next lines dereference the ability. A failure
        // leaves this helper at once, so later types go unchecked, but the calling test goes on.
        ASSERT_NE(ability, nullptr);
        EXPECT_EQ(static_cast<int>(ability->abilityType), t);
        EXPECT_EQ(ability->selfActor, nullptr);
        // typeid on the dereferenced pointer gives the run-time class, so two rows that make the
        // same class collapse into one set entry.
        classNames.insert(typeid(*ability).name());
    }
    // Types 0 to 93 are 94 numbers; less the nine without a class, that leaves 85.
    EXPECT_EQ(classNames.size(), 85u);  // one class per row, no class used twice
}

TEST(AbilityFactory, EveryClassCarriesTheTypeOfItsRowAndNineTypesHaveNone) {
    ExpectEveryRowMakesItsOwnClass();
}

TEST(AbilityFactory, RegisteringAgainKeepsEveryRowAsItWas) {
    twofold::RegisterGameAbilities();
    twofold::RegisterGameAbilities();
    ExpectEveryRowMakesItsOwnClass();
}

// Only refused registrations here: the table outlives the test, so an accepted one would change
// it for every later test.
TEST(AbilityFactory, RefusesARowThatIsTakenOrOutsideTheCatalogue) {
    struct Case {
        int type;
        AbilityFactory::Maker maker;
    };
    // GAPPLATFORM has no class, so its row is free and only the null maker is there to refuse. The
    // last two rows carry a usable maker, so only their number is wrong.
    const Case cases[] = {
        {static_cast<int>(AbilityType::COLLISION), &AbilityFactory::Make<twofold::Append>},
        {static_cast<int>(AbilityType::CHECKPOINT), &AbilityFactory::Make<twofold::StoveOrFire>},
        {static_cast<int>(AbilityType::APPEND), nullptr},
        {static_cast<int>(AbilityType::GAPPLATFORM), nullptr},
        {-1, &AbilityFactory::Make<twofold::Append>},
        {twofold::ABILITY_TYPE_MAX + 1, &AbilityFactory::Make<twofold::Append>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_FALSE(AbilityFactory::Register(static_cast<AbilityType>(c.type), c.maker));
    }
    EXPECT_EQ(AbilityFactory::Create(AbilityType::GAPPLATFORM), nullptr);
    EXPECT_EQ(AbilityFactory::Create(static_cast<AbilityType>(twofold::ABILITY_TYPE_MAX + 1)),
              nullptr);
    ExpectEveryRowMakesItsOwnClass();
}

TEST(AbilityFactory, RejectsValuesOutsideTheCatalogue) {
    // -1 is NULL_, a named value that still makes nothing, and 94 is the first number past
    // CHECKPOINT at 93.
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
