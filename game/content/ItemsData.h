#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/content/HelpTipText.h"
#include "game/content/Item.h"

namespace twofold {

class Actor;
class FrameAnimation;

// The sprite catalogue: turns the sprite name of a placed level object into the ability it
// receives and the layer the level editor gives it, plus the level editor's palette and its
// decoration name per theme; also the backdrop layers of every world and theme with their start
// positions, the floating debris of the inside world and the story maps' help pads. The tables are
// built on first use and never change afterwards; callers get the shared tables and must not change
// them. Lookups in Items() use a name index built on first use, lookups in any other list scan it;
// none logs. Main thread only.
class ItemsData {
  public:
    ItemsData() = delete;

    // Every sprite name of the game, each once; matching is exact and case-sensitive.
    static const std::vector<Item>& Items();
    // Per theme (topic) 0..9 of a user level, the catalogue name of the decoration put on top of
    // ground and stone pieces; the last entry, "nullRamdom", names no sprite (no decoration).
    static const std::vector<std::string>& RandomThingName();
    // The phone editor's palette in button order; each row repeats the catalogue row of its name.
    static const std::vector<Item>& ItemsOnPhone();

    // Gives the actor the ability that the (normalised) name carries in `items`, with the
    // companions the ability factory adds; a name not in `items`, a NULL_ row, a type the actor
    // already has or one without a class add nothing. A FRAMEANIMATION ability is then started
    // through PlayFrameAnimation (no catalogue row carries that type). Part of a level build, so
    // it lives with the actors (core); PlayFrameAnimation with the animations (look).
    static void AddItemScript(std::string_view itemName, Actor* actor, std::span<const Item> items);
    // AddItemScript for the row GetIndexOfItem gave (-1 adds nothing), for callers that looked
    // the name up already.
    static void AddItemScriptOfIndex(int32_t index, Actor* actor, std::span<const Item> items);
    // Index of the first row whose name equals the normalised name with every "(Clone)" removed,
    // or -1.
    static int32_t GetIndexOfItem(std::string_view itemName, std::span<const Item> items);
    // Sets the actor's layer to the row's layer; a name not in `items` leaves the actor as it is.
    // Not yet moved into the layer's container: the level page has no band parents to offer.
    static void SetItemLayer(std::string_view itemName, Actor* actor, std::span<const Item> items);
    static bool IsFrameAnimation(AbilityType abilityType) {
        return abilityType == AbilityType::FRAMEANIMATION;
    }
    // Starts the animation looping; null does nothing.
    static void PlayFrameAnimation(FrameAnimation* frameAnimation);

    // ---- backdrop, debris and help pads ----
    // Backdrop lists: every row carries BACKGROUND. Position lists hold each row's bottom-left
    // corner in canvas px, row k for row k of the backdrop list used with it.
    static const std::vector<Item>& ItemBGs();
    static const std::vector<Item>& ItemBGs1();
    static const std::vector<Item>& ItemBGs2();
    static const std::vector<Item>& ItemBGs3();
    // The star layer over every backdrop; its "shadow_star" row lies in the player band.
    static const std::vector<Item>& ItemStarBGs();
    // One per theme 0..9 of a user level; the story worlds 4..9 use TopicBGs5..TopicBGs10.
    static const std::vector<Item>& TopicBGs1();
    static const std::vector<Item>& TopicBGs2();
    static const std::vector<Item>& TopicBGs3();
    static const std::vector<Item>& TopicBGs4();
    static const std::vector<Item>& TopicBGs5();
    static const std::vector<Item>& TopicBGs6();
    static const std::vector<Item>& TopicBGs7();
    static const std::vector<Item>& TopicBGs8();
    static const std::vector<Item>& TopicBGs9();
    static const std::vector<Item>& TopicBGs10();
    static const std::vector<engine::Vector2>& ItemBGsPos();
    static const std::vector<engine::Vector2>& ItemBGsPos1();
    static const std::vector<engine::Vector2>& ItemBGsPos2();
    static const std::vector<engine::Vector2>& ItemBGsPos3();
    // One cell further left than ItemBGsPos1: scene indices 7 and 8.
    static const std::vector<engine::Vector2>& ItemBGsPos8();
    static const std::vector<engine::Vector2>& ItemStarBGsPos();

    // By scene index (0..9, -1 the star layer); any other value gives the scene-0 list. The
    // position list returned has at least as many rows as the backdrop list.
    static const std::vector<Item>& GetItemsBG(int32_t indexOfScene);
    static const std::vector<engine::Vector2>& GetItemBGsPos(int32_t indexOfScene);
    // By theme 0..9; any other value gives TopicBGs1. The positions are ItemBGsPos1 for all.
    static const std::vector<Item>& GetTopicBG(int32_t topic);
    static const std::vector<engine::Vector2>& GetTopicBGsPos(int32_t topic);

    // Debris families per scene index or theme 0..9: sprites are the prefix followed by 1 up to
    // the count. Index 3 uses the family of 2.
    static constexpr std::array<std::string_view, 10> BrokenThingName = {
        "w1_bb_", "w2_bb_", "w3_bb_", "w3_bb_", "w5_bb_",
        "w6_bb_", "w7_bb_", "w8_bb_", "w9_bb_", "w10_bb_",
    };
    static constexpr std::array<int32_t, 10> BrokenThingCount = {18, 17, 16, 16, 18,
                                                                 18, 20, 20, 20, 22};
    // A downloaded level's theme is outside input: an index outside 0..9 reads as 0.
    static int32_t GetBrokenThingCount(int32_t index);
    static std::string GetBrokenThingName(int32_t index);

    // The help pads of the story maps, 33 entries; the first entry of a map id is the one read.
    static const std::vector<HelpTipText>& HelpTipTexts();

  private:
    // Variant sprites of one kind share a row: names containing "plant", "scene2_stone",
    // "cube_a_" or "cube_b_" become that kind's row name, each test reading the previous result.
    static std::string NormaliseName(std::string_view itemName);
    static std::vector<Item> BuildItems();
};

}  // namespace twofold
