/*
 * Checks how a sprite name is turned into a row of the item catalogue and what that row then gives
 * an actor. The first tests work on plain data: they call GetIndexOfItem on the shared catalogue,
 * on a copy of it and on small hand-made lists, without an engine. The tests on the
 * ItemsDataActorTest fixture build actors and look at the abilities and the layer they end up
 * with. Names are cleaned up before they are matched, so many inputs expect a row with another
 * name than the one passed in. An unknown name gives index -1 and leaves the actor unchanged.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/ItemsData.h"
#include "game/core/Actor.h"
#include "game/look/FrameAnimation.h"
#include "tests/support/TestEngine.h"

using twofold::AbilityType;
using twofold::Actor;
using twofold::Item;
using twofold::ItemsData;

namespace {

// The row a name resolves to, or "-" when none does.
std::string ResolvedName(const std::string& name) {
    const int32_t index = ItemsData::GetIndexOfItem(name, ItemsData::Items());
    return index < 0 ? "-" : ItemsData::Items()[index].name;
}

// insert() answers false for a name already in the set, which is how a duplicate shows up. Names
// must be unique because a lookup gives one index, so a second row of the same name could not be
// reached. The count of 294 has to change together with the catalogue.
TEST(ItemsData, CatalogueHasEveryNameOnceAndNoFrameAnimationRow) {
    const auto& items = ItemsData::Items();
    EXPECT_EQ(items.size(), 294u);
    std::set<std::string> names;
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_TRUE(names.insert(item.name).second) << "duplicate";
        EXPECT_NE(item.abilityType, AbilityType::FRAMEANIMATION);
        // Every row maps onto itself: no catalogue name is rewritten into another row.
        EXPECT_EQ(ResolvedName(item.name), item.name);
    }
    // Compares addresses, not contents: both calls must hand out the same vector.
    EXPECT_EQ(&ItemsData::Items(), &items);  // built once, shared
}

TEST(ItemsData, NamesAreNormalisedBeforeTheExactMatch) {
    struct Case {
        const char* name;
        const char* row;  // "-" = not found
        AbilityType abilityType;
        int32_t layer;
    };
    // "(Clone)" is cut out wherever it stands and however often, so "(Clone)box_a" becomes
    // "box_a". A name holding "plant" becomes "plant_a_01" and one holding "cube_a_" becomes
    // "cube_a_1", so "cube_a_12(Clone)" ends as "cube_a_1". What is left must equal a row name
    // exactly, letter case and spaces included.
    const Case cases[] = {
        {"plant_b_03", "plant_a_01", AbilityType::PLANT, -17},
        {"plant_a_01(Clone)", "plant_a_01", AbilityType::PLANT, -17},
        {"scene2_stone_plant", "plant_a_01", AbilityType::PLANT, -17},  // plant is tested first
        {"cube_a_plant", "plant_a_01", AbilityType::PLANT, -17},
        {"scene2_stone_c", "scene2_stone_a", AbilityType::PLANTSTONE, -17},
        {"cube_a_7", "cube_a_1", AbilityType::GROUND, -56},
        {"cube_a_12(Clone)", "cube_a_1", AbilityType::GROUND, -56},
        {"cube_b_3", "cube_b_1", AbilityType::STONE, -56},
        {"w3_cube_a", "w3_cube_a", AbilityType::STONE, -58},  // no "cube_a_" inside
        {"w4_cube_b", "w4_cube_b", AbilityType::GREYINSIDE, -60},
        {"lifts_platform_l", "lifts_platform_l", AbilityType::ELEVATORRIGHT, -59},
        {"lifts_platform", "lifts_platform", AbilityType::ELEVATOR, -59},
        {"w3_gear_down_5", "w3_gear_down_5", AbilityType::GREYINSIDE, -55},
        {"box_a(Clone)", "box_a", AbilityType::PUSHABLE, -57},
        {"box_a(Clone)(Clone)", "box_a", AbilityType::PUSHABLE, -57},
        {"(Clone)box_a", "box_a", AbilityType::PUSHABLE, -57},
        {"home_top", "home_top", AbilityType::NULL_, -58},
        // Not found: letter case, stray characters, the "no decoration" marker, nothing at all.
        {"Box_a", "-", AbilityType::NULL_, 0},
        {"Plant_a_01", "-", AbilityType::NULL_, 0},  // "Plant" is not "plant"
        {"box_a ", "-", AbilityType::NULL_, 0},
        {"box_a(clone)", "-", AbilityType::NULL_, 0},
        {"cube_a", "-", AbilityType::NULL_, 0},
        {"nullRamdom", "-", AbilityType::NULL_, 0},
        {"(Clone)", "-", AbilityType::NULL_, 0},
        {"", "-", AbilityType::NULL_, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t index = ItemsData::GetIndexOfItem(c.name, ItemsData::Items());
        // Wrapped in std::string because comparing two char pointers would compare addresses. The
        // continue leaves the ability and layer of a not-found case unread, so those table values
        // are mere fillers.
        if (std::string(c.row) == "-") {
            EXPECT_EQ(index, -1);
            continue;
        }
        ASSERT_GE(index, 0);
        const Item& item = ItemsData::Items()[index];
        EXPECT_EQ(item.name, c.row);
        EXPECT_EQ(item.abilityType, c.abilityType);
        EXPECT_EQ(item.layer, c.layer);
    }
}

TEST(ItemsData, LookupScansTheGivenListFromItsStart) {
    // "star_a" stands twice with different layers, so the result shows which one wins: index 0,
    // not 2.
    const std::vector<Item> list = {
        {"star_a", AbilityType::BACKGROUND, -97},
        {"star_b", AbilityType::BACKGROUND, -98},
        {"star_a", AbilityType::BACKGROUND, -96},
    };
    EXPECT_EQ(ItemsData::GetIndexOfItem("star_a(Clone)", list), 0);
    EXPECT_EQ(ItemsData::GetIndexOfItem("star_b", list), 1);
    EXPECT_EQ(ItemsData::GetIndexOfItem("box_a", list), -1);  // only the given list counts
    EXPECT_EQ(ItemsData::GetIndexOfItem("box_a", {}), -1);
}

TEST(ItemsData, CatalogueIndexAgreesWithScanningACopy) {
    // A copy of the catalogue is looked up by scanning it; the catalogue itself by its index.
    const std::vector<Item> copy = ItemsData::Items();
    // No expected index is written down: the scan of the copy serves as the reference for the
    // catalogue's own index. Each row contributes six names, so 294 rows give 1764 lookups on
    // either side.
    std::vector<std::string> names;
    for (const Item& item : copy) {
        names.push_back(item.name);
        names.push_back(item.name + "(Clone)");
        names.push_back("(Clone)" + item.name + "(Clone)");
        // Cutting the inner "(Clone)" out of "(Cl(Clone)one)" joins the rest into a new "(Clone)".
        // One pass and repeated passes would therefore give different names, and both lookups have
        // to agree on one.
        names.push_back(item.name + "(Cl(Clone)one)");
        names.push_back(item.name.substr(0, item.name.size() - 1));
        // The ending can complete a pattern the bare name lacks: "w3_cube_a" turns into
        // "w3_cube_a_x", which holds "cube_a_".
        names.push_back(item.name + "_x");
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ItemsData::GetIndexOfItem(name, ItemsData::Items()),
                  ItemsData::GetIndexOfItem(name, copy));
    }
}

TEST(ItemsData, PhonePaletteRepeatsCatalogueRowsInButtonOrder) {
    const std::vector<std::string> expected = {
        "cube_a_1",        "cube_b_1",        "vine_a",         "clod_a",        "clod_b",
        "cube_inside_off", "item_nog",        "box_a",          "box_b",         "gun_01",
        "switch_b_cube",   "laser_ud_01",     "switch_c_cube",  "unlaser_ud_01", "tv_off_01",
        "tv_switch_on_01", "marsk_01",        "switch_a_on_01", "conveyor_a_01", "lifts_platform",
        "eg_01",           "space_cracks_01", "nut_01",         "chip_a_01",     "chip_b_01",
        "traveler",
    };
    const auto& palette = ItemsData::ItemsOnPhone();
    ASSERT_EQ(palette.size(), expected.size());
    for (size_t i = 0; i < palette.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(palette[i].name, expected[i]);
        const int32_t row = ItemsData::GetIndexOfItem(palette[i].name, ItemsData::Items());
        ASSERT_GE(row, 0);
        // Compares the rows as a whole, so an ability or layer changed in the catalogue but not in
        // the palette fails here.
        EXPECT_EQ(palette[i], ItemsData::Items()[row]);
    }
}

TEST(ItemsData, DecorationPerThemeIsACatalogueNameExceptTheLast) {
    const auto& names = ItemsData::RandomThingName();
    ASSERT_EQ(names.size(), 10u);
    // The bound topic + 1 leaves out the last entry, "nullRamdom", for which the lookup gives -1.
    for (size_t topic = 0; topic + 1 < names.size(); ++topic) {
        SCOPED_TRACE(topic);
        EXPECT_EQ(ResolvedName(names[topic]), names[topic]);
    }
    EXPECT_EQ(names[0], "plant_a_01");
    EXPECT_EQ(names[4], "rd_01");
    EXPECT_EQ(names[9], "nullRamdom");
}

TEST(ItemsData, OnlyFrameAnimationIsFrameAnimation) {
    // Runs from -1 up to and including ABILITY_TYPE_MAX, so both ends are tried; 0 is the one
    // value expected to answer true.
    for (int type = -1; type <= twofold::ABILITY_TYPE_MAX; ++type) {
        EXPECT_EQ(ItemsData::IsFrameAnimation(static_cast<AbilityType>(type)), type == 0) << type;
    }
}

// Google Test builds a new fixture object for each test, so every test here gets its own
// TestEngine. The member engine shares its name with the namespace, yet engine::GameObject still
// means the namespace, because a name before "::" is looked up among namespaces, types and
// templates only.
class ItemsDataActorTest : public ::testing::Test {
  protected:
    Actor* MakeActor(const std::string& name) {
        engine::GameObject* o = engine::GameObject::CreateUI(name);
        o->AddComponent<engine::Image>();
        return o->AddComponent<Actor>();
    }
    // A null list and an empty one both count as no abilities.
    static size_t AbilityCount(Actor* actor) {
        return actor->GetAllAbilities() ? actor->GetAllAbilities()->size() : 0;
    }

    twofold::test::TestEngine engine;
};

TEST_F(ItemsDataActorTest, AddItemScriptGivesTheRowsAbilityOrNothing) {
    struct Case {
        const char* name;
        AbilityType added;  // NULL_ = nothing added
    };
    const Case cases[] = {
        {"box_a", AbilityType::PUSHABLE},       {"box_a(Clone)", AbilityType::PUSHABLE},
        {"plant_c_02", AbilityType::PLANT},     {"lifts_platform_l", AbilityType::ELEVATORRIGHT},
        {"Box_a", AbilityType::NULL_},       // wrong case
        {"entrance_d", AbilityType::NULL_},  // a row without ability
        {"no_such_sprite", AbilityType::NULL_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Actor* actor = MakeActor(c.name);
        ItemsData::AddItemScript(c.name, actor, ItemsData::Items());
        if (c.added == AbilityType::NULL_) {
            EXPECT_EQ(AbilityCount(actor), 0u);
        } else {
            // Asks for at least one ability, since only the first has to be the row's. The ASSERT
            // also keeps front() away from an empty list.
            ASSERT_GE(AbilityCount(actor), 1u);
            EXPECT_EQ(actor->GetAllAbilities()->front()->abilityType, c.added);
        }
    }
}

TEST_F(ItemsDataActorTest, AddItemScriptWithABackdropListAddsItsAbility) {
    const std::vector<Item> backdrop = {{"e_clound_c", AbilityType::BACKGROUND, -99}};
    Actor* layer = MakeActor("e_clound_c(Clone)");
    ItemsData::AddItemScript("e_clound_c(Clone)", layer, backdrop);
    EXPECT_TRUE(layer->IsExistAbility(AbilityType::BACKGROUND));

    // The backdrop name is no catalogue name, and a catalogue name is no backdrop name.
    Actor* other = MakeActor("e_clound_c");
    // Both calls go to the same actor, so the single count at the end covers both directions.
    ItemsData::AddItemScript("e_clound_c", other, ItemsData::Items());
    ItemsData::AddItemScript("box_a", other, backdrop);
    EXPECT_EQ(AbilityCount(other), 0u);
}

// No catalogue row carries a frame animation, but a list that does starts it at once.
TEST_F(ItemsDataActorTest, AddItemScriptStartsAFrameAnimationRowLooping) {
    const std::vector<Item> list = {{"sign_a_01", AbilityType::FRAMEANIMATION, -50}};
    Actor* actor = MakeActor("sign_a_01");
    ItemsData::AddItemScript("sign_a_01", actor, list);
    auto* animation = actor->GetAbility<twofold::FrameAnimation>(AbilityType::FRAMEANIMATION);
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying());
}

TEST_F(ItemsDataActorTest, AddItemScriptTwiceKeepsOneAbility) {
    Actor* actor = MakeActor("box_a");
    ItemsData::AddItemScript("box_a", actor, ItemsData::Items());
    // The count after the first call is the baseline, so the test does not depend on how many
    // abilities a box brings. The second call uses a clone name that resolves to the same row.
    const size_t count = AbilityCount(actor);
    ItemsData::AddItemScript("box_a(Clone)", actor, ItemsData::Items());
    EXPECT_EQ(AbilityCount(actor), count);
}

TEST_F(ItemsDataActorTest, SetItemLayerTakesTheRowsLayerAndIgnoresUnknownNames) {
    // The actor's own name is "a", so a layer can only come from the name passed in. "cube_b_9" is
    // rewritten to "cube_b_1" and gives -56.
    Actor* actor = MakeActor("a");
    ItemsData::SetItemLayer("bird_stand_a_01(Clone)", actor, ItemsData::Items());
    EXPECT_EQ(actor->GetLayer(), -16);
    ItemsData::SetItemLayer("cube_b_9", actor, ItemsData::Items());
    EXPECT_EQ(actor->GetLayer(), -56);
    ItemsData::SetItemLayer("Cube_b_9", actor, ItemsData::Items());
    EXPECT_EQ(actor->GetLayer(), -56);   // unchanged
    EXPECT_EQ(AbilityCount(actor), 0u);  // placing never adds abilities
}

}  // namespace
