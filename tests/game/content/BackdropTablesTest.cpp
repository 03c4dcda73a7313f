/*
 * Pins the static tables behind the backdrops, debris sprites, help pads and player sprite names.
 * The list getters are checked by address, so a getter has to hand out the very object its named
 * accessor returns. Indices outside the tables are tried next to valid ones, because the row they
 * fall back to is part of the contract. The sprite name lookup also depends on a process-wide skin
 * value, which its test sets before each call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/content/FrameAnimationData.h"
#include "game/content/GameData.h"
#include "game/content/ItemsData.h"
#include "game/core/MathUtil.h"

using twofold::AbilityType;
using twofold::FrameAnimationData;
using twofold::Item;
using twofold::ItemsData;

namespace {

// Keeps the order of the items, so comparing its result also checks the order of the layers.
std::vector<std::string> Names(const std::vector<Item>& items) {
    std::vector<std::string> names;
    for (const Item& item : items)
        names.push_back(item.name);
    return names;
}

TEST(BackdropTables, SceneIndicesAndThemesPickTheirListsWithEveryFallback) {
    const struct {
        int index;
        // References, so each row holds the address of the accessor's own list; a copied vector
        // could never equal the getter's pointer below.
        const std::vector<Item>& layers;
        const std::vector<engine::Vector2>& starts;
    } scenes[] = {
        {-1, ItemsData::ItemStarBGs(), ItemsData::ItemStarBGsPos()},
        {0, ItemsData::ItemBGs(), ItemsData::ItemBGsPos()},
        {1, ItemsData::ItemBGs1(), ItemsData::ItemBGsPos1()},
        {2, ItemsData::ItemBGs2(), ItemsData::ItemBGsPos2()},
        {3, ItemsData::ItemBGs3(), ItemsData::ItemBGsPos3()},
        {4, ItemsData::TopicBGs5(), ItemsData::ItemBGsPos1()},
        {6, ItemsData::TopicBGs7(), ItemsData::ItemBGsPos1()},
        {7, ItemsData::TopicBGs8(), ItemsData::ItemBGsPos8()},
        {8, ItemsData::TopicBGs9(), ItemsData::ItemBGsPos8()},
        {9, ItemsData::TopicBGs10(), ItemsData::ItemBGsPos1()},
        {10, ItemsData::ItemBGs(), ItemsData::ItemBGsPos()},
        {-2, ItemsData::ItemBGs(), ItemsData::ItemBGsPos()},
    };
    for (const auto& s : scenes) {
        SCOPED_TRACE(s.index);
        EXPECT_EQ(&ItemsData::GetItemsBG(s.index), &s.layers);
        EXPECT_EQ(&ItemsData::GetItemBGsPos(s.index), &s.starts);
    }
    EXPECT_EQ(Names(ItemsData::GetItemsBG(7)), (std::vector<std::string>{"w8_c", "w8_a"}));
    // One cell left of the canvas edge.
    EXPECT_EQ(ItemsData::GetItemBGsPos(7)[0].x, -960.0f - twofold::MathUtil::GIRD_LENGTH);
    // The same start as a plain number: -960 - 108 = -1068, which pins the cell length at 108 too.
    EXPECT_EQ(ItemsData::GetItemBGsPos(7)[0].x, -1068.0f);

    EXPECT_EQ(&ItemsData::GetTopicBG(0), &ItemsData::TopicBGs1());
    EXPECT_EQ(&ItemsData::GetTopicBG(9), &ItemsData::TopicBGs10());
    // The topics run from 0 to 9, so 10 is the first index past them. -1 gives the first topic
    // here, whereas the scene lookup above reads it as the star list.
    for (int outside : {12, 10, -1}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(&ItemsData::GetTopicBG(outside), &ItemsData::TopicBGs1());
        EXPECT_EQ(&ItemsData::GetTopicBGsPos(outside), &ItemsData::ItemBGsPos1());
    }
}

TEST(BackdropTables, EveryListCarriesTheScrollingAbilityAndHasAStartPerRow) {
    for (int s = -1; s <= 9; ++s) {
        SCOPED_TRACE("scene " + std::to_string(s));
        const auto& layers = ItemsData::GetItemsBG(s);
        // Without rows the loop below would check nothing and still pass.
        ASSERT_FALSE(layers.empty());
        // At least as many, not equal: start lists are shared between themes. ItemBGsPos1 serves
        // scenes 1, 4, 6 and 9, whose lists need not be equally long.
        EXPECT_GE(ItemsData::GetItemBGsPos(s).size(), layers.size());
        for (const Item& item : layers) {
            EXPECT_EQ(item.abilityType, AbilityType::BACKGROUND) << item.name;
            // The backdrop band, except the star shadow over the level.
            EXPECT_TRUE((item.layer >= -100 && item.layer <= -95) || item.name == "shadow_star");
        }
    }
    // A set, because one sprite may appear in several lists and must count once. The scene loop
    // can stop at 3 since later scenes draw on topic lists: scene 9 gives TopicBGs10, which the
    // topic loop reaches at 9.
    std::set<std::string> names;
    for (int s = -1; s <= 3; ++s)
        for (const Item& item : ItemsData::GetItemsBG(s))
            names.insert(item.name);
    for (int topic = 0; topic <= 9; ++topic) {
        SCOPED_TRACE("topic " + std::to_string(topic));
        EXPECT_GE(ItemsData::GetTopicBGsPos(topic).size(), ItemsData::GetTopicBG(topic).size());
        for (const Item& item : ItemsData::GetTopicBG(topic))
            names.insert(item.name);
    }
    EXPECT_EQ(names.size(), 42u);
    EXPECT_EQ(ItemsData::ItemBGsPos()[0].y, 540.0f);
    EXPECT_EQ(ItemsData::ItemStarBGsPos()[2].y, 1080.0f);
    EXPECT_EQ(ItemsData::ItemStarBGsPos()[3].y, -540.0f);
}

TEST(BackdropTables, DebrisFamiliesReadAnOutsideIndexAsTheFirst) {
    // The largest int is among the indices, so a range check that first added to the index would
    // overflow.
    const struct {
        int index;
        const char* prefix;
        int count;
    } families[] = {
        {0, "w1_bb_", 18},
        {2, "w3_bb_", 16},
        {3, "w3_bb_", 16},
        {4, "w5_bb_", 18},
        {9, "w10_bb_", 22},
        // A downloaded level's theme can be anything.
        {10, "w1_bb_", 18},
        {-1, "w1_bb_", 18},
        {2147483647, "w1_bb_", 18},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(f.index);
        EXPECT_EQ(ItemsData::GetBrokenThingName(f.index), f.prefix);
        EXPECT_EQ(ItemsData::GetBrokenThingCount(f.index), f.count);
    }
    // Themes 2 and 3 share the w3_bb_ family of 16 sprites, so 3 is left out to count it once;
    // with it the sum would be 185.
    int sprites = 0;
    for (int i = 0; i < 10; ++i)
        if (i != 3) sprites += ItemsData::GetBrokenThingCount(i);
    EXPECT_EQ(sprites, 169);
}

TEST(BackdropTables, HelpPadsOfTheStoryMaps) {
    const auto& texts = ItemsData::HelpTipTexts();
    // 29 maps with an entry each plus the four repeats make 33. The assert also guards the reads
    // at fixed positions up to 32 below.
    ASSERT_EQ(texts.size(), 33u);
    std::set<int> maps;
    for (const auto& text : texts) {
        SCOPED_TRACE(text.level);
        maps.insert(text.level);
        // The two lists run in parallel, one group of sizes for each text.
        ASSERT_EQ(text.padSizes.size(), text.textIndex.size());
        for (const auto& sizes : text.padSizes)
            EXPECT_EQ(sizes[1], (engine::Vector2{153.0f, 60.0f}));
    }
    // Maps 1, 11 and 24 have none; the last four entries repeat the first.
    EXPECT_EQ(maps.size(), 29u);
    for (int none : {1, 11, 24})
        EXPECT_FALSE(maps.contains(none)) << none;
    EXPECT_EQ(texts[32].level, 2);
    EXPECT_EQ(texts[32].textIndex, texts[0].textIndex);
    EXPECT_EQ(texts[17].textIndex, (std::vector<int32_t>{433, 434}));
    EXPECT_EQ(texts[17].padSizes[0][0], (engine::Vector2{165.0f, 70.0f}));
    EXPECT_EQ(texts[17].padSizes[1][7], (engine::Vector2{145.0f, 60.0f}));
    EXPECT_EQ(texts[28].textIndex, (std::vector<int32_t>{446}));
}

TEST(FrameAnimationData, PlayerPrefixesFollowTheSkinButDeathAndRebirth) {
    // Skin 0 has no number in the name, higher skins have two digits: 1 gives player_01_run_, 12
    // gives player_12_run_. Indices 9 and 10 ignore the skin, and an index outside the table, here
    // 16 or -1, gives an empty name.
    const struct {
        int index;
        int skin;
        const char* name;
    } cases[] = {
        {2, 0, "player_run_"},
        {2, 1, "player_01_run_"},
        {2, 12, "player_12_run_"},
        {0, 3, "player_03_jump_2nd_"},
        {15, 10, "player_10_tv_switch_"},
        {9, 0, "player_over_"},
        {9, 1, "player_over_"},
        {9, 12, "player_over_"},
        {10, 7, "player_born_"},
        {16, 1, ""},
        {-1, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " skin " + std::to_string(c.skin));
        // The lookup takes no skin argument but reads this static, so it must be set before the
        // call.
        twofold::GameData::indexOfPlayer = c.skin;
        EXPECT_EQ(FrameAnimationData::GetPlayerSpriteName(c.index), c.name);
    }
}

}  // namespace
