#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/Item.h"

namespace twofold {

class Actor;
class FrameAnimation;

// The sprite catalogue: turns the sprite name of a placed level object into the ability it
// receives and the layer the level editor gives it, plus the level editor's palette and its
// decoration name per theme. The tables are built on first use and never change afterwards;
// callers get the shared tables and must not change them. Lookups in Items() use a name index
// built on first use, lookups in any other list scan it; none logs. Main thread only.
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
    // through PlayFrameAnimation (no catalogue row carries that type).
    static void AddItemScript(std::string_view itemName, Actor* actor, std::span<const Item> items);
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

  private:
    // Variant sprites of one kind share a row: names containing "plant", "scene2_stone",
    // "cube_a_" or "cube_b_" become that kind's row name, each test reading the previous result.
    static std::string NormaliseName(std::string_view itemName);
    static std::vector<Item> BuildItems();
};

}  // namespace twofold
