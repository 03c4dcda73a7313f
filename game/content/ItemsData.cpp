/*
 * Turns level sprite names into catalogue rows and supplies the backdrop, debris and help-pad
 * tables. A name passes through normalisation and then "(Clone)" removal before it is looked up,
 * by hash index for the catalogue and by linear scan for any other list. The tables are
 * function-local statics, so one that needs another, as the palette needs the catalogue, builds it
 * on demand and does not depend on start-up order. Backdrop and position lists are separate tables
 * joined only by row number, so the two scene switches must be changed together.
 */
#include "game/content/ItemsData.h"

#include <cassert>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <unordered_map>

#include "game/content/GridMetrics.h"

namespace twofold {

namespace {

constexpr std::string_view CLONE_SUFFIX = "(Clone)";

// Rows sharing one ability and layer; the catalogue is written as these groups.
struct ItemGroup {
    // One group holds one ability and one layer, so an ability that appears on several layers
    // needs a group for each, as GREYINSIDE does.
    AbilityType abilityType;
    int32_t layer;
    // The list does not own its strings. It is read only while the groups array in BuildItems is
    // alive, and the names are literals.
    std::initializer_list<const char*> names;
};

// This is a plain substring test at any position, so a rule such as "plant" also matches a name
// that has it in the middle or at the end.
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Every non-overlapping occurrence, scanned left to right, so "(Cl(Clone)one)" keeps "(Clone)".
std::string RemoveClone(std::string_view text) {
    std::string result;
    // The result can only be as long as the input or shorter, so one allocation at most is needed.
    result.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(CLONE_SUFFIX); at != std::string_view::npos;
         at = text.find(CLONE_SUFFIX, from)) {
        // Copies the text between the previous match and this one. For "box_a(Clone)" the match is
        // at 5, "box_a" is appended and from becomes 12.
        result.append(text.substr(from, at - from));
        from = at + CLONE_SUFFIX.size();
    }
    // Appends what follows the last match, or the whole text when there was none. In
    // "box_a(Clone)" from equals the length, 12, for which substr gives an empty view and does not
    // throw.
    result.append(text.substr(from));
    return result;
}

// The name a variant sprite shares with its kind; the text itself when it is no variant.
std::string_view NormalisedView(std::string_view name) {
    // The rules return views of literals, which stay valid for the whole run. A matching name is
    // replaced entirely, including any "(Clone)" in it, so "plant_b_02(Clone)" becomes
    // "plant_a_01" at once.
    if (Contains(name, "plant")) return "plant_a_01";
    if (Contains(name, "scene2_stone")) return "scene2_stone_a";
    // The trailing underscore matters: "cube_a_7" becomes "cube_a_1", while "w3_cube_a" and
    // "w4_cube_a" do not match and keep rows of their own.
    if (Contains(name, "cube_a_")) return "cube_a_1";
    if (Contains(name, "cube_b_")) return "cube_b_1";
    // This view points into the caller's text, so it is valid only as long as that text is.
    return name;
}

// The transparent hash, together with std::equal_to<>, lets find take a string_view directly.
// Without either of them each lookup would have to build a std::string first.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using NameIndex = std::unordered_map<std::string, int32_t, NameHash, std::equal_to<>>;

// Expects a name that is already normalised and stripped, but compares row names as they are
// stored. A list must therefore spell a kind by its normalised name: a row "cube_a_2" is not
// found, because the lookup arrives as "cube_a_1". An empty list gives -1.
int32_t ScanForName(std::string_view name, std::span<const Item> items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace

// Flattens the groups into one row per name. Items() keeps the result, and the other methods reach
// the rows through it.
std::vector<Item> ItemsData::BuildItems() {
    using enum AbilityType;
    // Names are matched whole, so "store_a" and "store_a_a" can carry different abilities. A new
    // name that contains "plant", "scene2_stone", "cube_a_" or "cube_b_" would not be reachable by
    // lookup, since normalisation replaces it before the search.
    const ItemGroup groups[] = {
        {NULL_, -58, {"home_top", "entrance_d", "entrance_u"}},
        {HURT, -60, {"thorn"}},
        {PUSHABLE, -57, {"box_a"}},
        {PUSHABLEHIDEINSIDE, -57, {"box_b"}},
        {WRENCHSWITCH, -59, {"switch_a_on_01"}},
        {TVSWITCH, -56, {"tv_switch_on_01"}},
        {TV, -56, {"tv_off_01"}},
        {PRESSSWITCHBASE, -56, {"switch_b_cube", "switch_c_cube"}},
        {THROUGH, -57, {"platform_c", "platform_g", "platform_d"}},
        {SUCCESSPOINT, -58, {"entrance_r"}},
        {GRASS, -59, {"vine_a"}},
        {WATER, -1, {"water_a_01", "water_b"}},
        {LASER, -57, {"laser_01"}},
        {LASERUPDOWN, -57, {"laser_ud_01"}},
        {LASERNOTRIGGER, -57, {"unlaser_01"}},
        {LASERUPDOWNNOTRIGGER, -57, {"unlaser_ud_01"}},
        {BUBBLEGUN, -56, {"gun_01"}},
        {CONVEYOR, -59, {"conveyor_a_01"}},
        {CONVEYORLEFT, -59, {"conveyor_a_a_01"}},
        {DAMAGEABLEROCK, -59, {"clod_a"}},
        {DAMAGEABLEROCKINSIDE, -59, {"clod_b"}},
        {PORTAL, -58, {"space_cracks_01"}},
        {CUBEINSIDE, -60, {"cube_inside_off"}},
        {GREYINSIDE,
         -60,
         {"pole_b_a", "pole_b_b", "pole_b_c", "w3_column_a", "w3_column_b", "w3_tie_a", "w3_tie_b",
          "w4_cube_a", "w4_cube_b", "w4_cube_c"}},
        {GREYINSIDE,
         -59,
         {"shrub_l", "shrub_m", "shrub_n", "store_b", "store_c", "store_d", "store_e", "store_f",
          "store_g", "store_h"}},
        {GREYINSIDE, -58, {"stone_g"}},
        {GREYINSIDE,
         -56,
         {"land_d_l", "land_d_m", "land_d_r", "land_dd_l", "land_dd_m", "land_dd_r"}},
        {GREYINSIDE,
         -55,
         {"broken_wall_a",  "broken_wall_b",  "broken_wall_c",  "broken_wall_d",  "broken_wall_e",
          "hole_a",         "hole_b",         "hole_c",         "w3_gear_a",      "w3_gear_b",
          "w3_gear_c",      "w3_gear_d",      "w3_gear_down_a", "w3_gear_down_b", "w3_gear_down_c",
          "w3_gear_down_d", "w3_gear_down_e", "w3_gear_down_5", "w3_gear_down_g", "w3_gear_up_a",
          "w3_gear_up_b",   "w3_gear_up_c",   "w3_gear_up_d",   "w3_light_1",     "w3_light_2"}},
        {GREYINSIDE,
         -1,
         {"w4_m_a", "w4_m_b", "w4_m_c", "w4_m_d", "w4_m_e", "w4_m_u_a", "w4_m_u_b", "w4_m_u_c",
          "w4_m_u_d", "w4_m_u_e"}},
        {GROUND,
         -58,
         {"cube_stand", "flower_bed_b_01", "flower_bed_b_02", "flower_bed_b_03", "flower_bed_b_04",
          "flower_bed_b_05", "flower_bed_b_06", "flower_bed_b_07", "flower_bed_b_08"}},
        {GROUND,
         -56,
         {"land_lu_ma",
          "land_lu_mb",
          "land_lu_mc",
          "land_m_l",
          "land_m_m",
          "land_m_r",
          "land_md_l",
          "land_md_m",
          "land_md_r",
          "land_ru_ma",
          "land_ru_mb",
          "land_ru_mc",
          "land_lu",
          "land_ru",
          "land_u_l",
          "land_u_m",
          "land_u_r",
          "sewer",
          "cl",
          "cr",
          "l",
          "m",
          "ml",
          "mm",
          "mr",
          "r",
          "ul",
          "um",
          "ur",
          "w3_land_a_l",
          "w3_land_a_m",
          "w3_land_a_r",
          "w3_land_b_ll",
          "w3_land_b_ml",
          "w3_land_b_mm",
          "w3_land_b_mr",
          "w3_land_b_rr",
          "w3_land_b_ul",
          "w3_land_b_um",
          "w3_land_b_ur",
          "w4_land_a_a",
          "w4_land_a_b",
          "w4_land_a_c",
          "w4_land_a_d",
          "w4_land_a_e",
          "w4_land_a_f",
          "w4_land_a_g",
          "w4_land_b_l",
          "w4_land_b_m",
          "w4_land_b_n",
          "cube_a_1"}},
        {STONE,
         -58,
         {"w3_box", "w3_cube_a", "w4_box_a_d", "w4_box_a_m", "w4_box_a_u", "w4_box_a", "stone_a",
          "clay_a"}},
        {STONE, -56, {"cube_b_1"}},
        {FLAG, -58, {"marsk_01"}},
        {NOGRAVITY, -59, {"nog_01", "item_nog"}},
        {ELEVATOR, -59, {"lifts_platform"}},
        {ELEVATORRIGHT, -59, {"lifts_platform_l"}},
        {OBJECTINSIDE, -59, {"chip_a_01"}},
        {OBJECTSUCCESS, -59, {"chip_b_01"}},
        {EAGLE, -58, {"traveler", "eg_01"}},
        {HOME, -58, {"home_01"}},
        {COLLECT, -57, {"nut_01"}},
        {BIRD, -16, {"bird_stand_a_01"}},
        {PLANT, -17, {"plant_a_01"}},
        {PLANTSTONE, -56, {"w7_2", "w10_2"}},
        {PLANTSTONE,
         -17,
         {"w3_components_a", "w3_components_b", "w3_components_c", "w3_components_d",
          "w3_components_e", "w4_dust_a",       "w4_dust_b",       "w4_dust_c",
          "w4_dust_d",       "w4_dust_e",       "w4_dust_f",       "w4_dust_g",
          "w4_dust_h",       "scene2_stone_a",  "rd_01",           "rd_02",
          "rd_03",           "rd_04",           "rd_05",           "rd_06",
          "rd_07",           "rd_08",           "rd_09",           "rd_10",
          "w6_rd_01",        "w6_rd_02",        "w6_rd_03",        "w6_rd_04",
          "w6_rd_05",        "w6_rd_06",        "w6_rd_07",        "w7_rd_01",
          "w7_rd_02",        "w7_rd_03",        "w7_rd_04",        "w7_rd_05",
          "w7_rd_06",        "w8_rd_01",        "w8_rd_02",        "w8_rd_03",
          "w8_rd_04",        "w8_rd_05",        "w8_rd_06",        "w8_rd_07",
          "w9_rd_01",        "w9_rd_02",        "w9_rd_03",        "w9_rd_04",
          "w9_rd_05",        "w9_rd_06",        "w9_rd_07",        "w9_rd_08"}},
        {PLANTSTONE, -16, {"w6_2"}},
        {VIRTUALWALL, -60, {"back_wall_1_1",   "back_wall_1_2",   "back_wall_1_3", "back_wall_2_1",
                            "back_wall_2_2_1", "back_wall_2_2_2", "back_wall_2_3", "back_wall_3_1",
                            "back_wall_3_2",   "back_wall_3_3",   "bw_cdl",        "bw_cdr",
                            "bw_cul",          "bw_cur",          "bw_dl",         "bw_dm",
                            "bw_dr",           "bw_ml",           "bw_mm_b",       "bw_mm",
                            "bw_mr",           "bw_ul",           "bw_um",         "bw_ur"}},
        {VIRTUALWALL, -59, {"back_wall_grass_a", "back_wall_grass_b"}},
        {TOWNCOOK, -59, {"store_a_a"}},
        {TOWNSHOP, -59, {"store_a"}},
        {TOWNGOD, -59, {"god_shine_01"}},
        {TOWNTHING,
         -59,
         {"p_1", "p_2", "p_3", "p_4", "p_5", "p_6", "p_7", "p_8", "p_9", "p_10", "p_11", "p_12",
          "store_a_b", "store_b_a", "store_c_a", "store_d_a", "store_f_a", "store_g_a",
          "store_h_a"}},
        {HOMEFINDYOURSELF, -56, {"home_findyourself"}},
        {TOWNBULIDING, -58, {"flower_bed"}},
        {BIGGROUND, -56, {"w1", "w2", "w3", "w4", "w5", "w6", "w7_1", "w8", "w9", "w10"}},
        {EXITCHOOSEDLC, -58, {"entrance_l"}},
        {TIPTRIGGEROUTSIDE, -44, {"help_pad_a"}},
        {TIPTRIGGERINSIDE, -44, {"help_pad_b"}},
        {StoveOrFire, -45, {"stove_fire_01", "stovefire_01"}},
        {FIREWORK, -59, {"fireworks_01"}},
    };

    std::vector<Item> items;
    // This is only a capacity hint. With more rows the vector grows by itself and the result is
    // the same.
    items.reserve(294);
    // Row indexes follow the written order: "home_top" is 0, "entrance_u" is 2, "thorn" is 3 and
    // "box_a" is 4. Inserting a name or group shifts the index of every row after it, so an index
    // has meaning only against the list it was found in.
    for (const ItemGroup& group : groups) {
        for (const char* name : group.names)
            items.push_back(Item{name, group.abilityType, group.layer});
    }
    return items;
}

// The vector keeps one address for the whole run. GetIndexOfItem recognises the catalogue by that
// address, so callers should pass this list itself; a copy gives the same answers but is scanned.
const std::vector<Item>& ItemsData::Items() {
    static const std::vector<Item> items = BuildItems();
    return items;
}

const std::vector<std::string>& ItemsData::RandomThingName() {
    // The position is the theme number, so entries cannot be reordered: theme 7 reads "w8_rd_01".
    // The last entry has no catalogue row, and looking it up gives -1.
    static const std::vector<std::string> names = {
        "plant_a_01", "scene2_stone_a", "w3_components_a", "w4_dust_a", "rd_01",
        "w6_rd_01",   "w7_rd_01",       "w8_rd_01",        "w9_rd_01",  "nullRamdom",
    };
    return names;
}

const std::vector<Item>& ItemsData::ItemsOnPhone() {
    // The lambda runs once, on the first call, and builds the catalogue through Items() if nothing
    // has yet. Building the catalogue must therefore not call back into this method, since
    // re-entering a static's initialisation is undefined behaviour.
    static const std::vector<Item> palette = [] {
        const char* const names[] = {
            "cube_a_1",      "cube_b_1",        "vine_a",        "clod_a",
            "clod_b",        "cube_inside_off", "item_nog",      "box_a",
            "box_b",         "gun_01",          "switch_b_cube", "laser_ud_01",
            "switch_c_cube", "unlaser_ud_01",   "tv_off_01",     "tv_switch_on_01",
            "marsk_01",      "switch_a_on_01",  "conveyor_a_01", "lifts_platform",
            "eg_01",         "space_cracks_01", "nut_01",        "chip_a_01",
            "chip_b_01",     "traveler",
        };
        // Copies of the catalogue rows, so the palette can never disagree with the catalogue.
        std::vector<Item> rows;
        for (const char* name : names) {
            // Passing Items() itself selects the hash index, so each palette name costs one hash
            // lookup and no scan.
            const int32_t index = GetIndexOfItem(name, Items());
            assert(index >= 0 && "every palette name is a catalogue name");
            // Where assert is compiled out, an unknown name still gets a row, with no ability and
            // layer 0, so the entries after it keep their button positions.
            rows.push_back(index >= 0 ? Items()[index] : Item{name, AbilityType::NULL_, 0});
        }
        return rows;
    }();
    return palette;
}

// Returns an owned string because the view may point into the argument, which could be gone before
// the caller uses the result.
std::string ItemsData::NormaliseName(std::string_view itemName) {
    // Each rule's result names no other rule's variant, so the first rule that matches decides.
    return std::string(NormalisedView(itemName));
}

// Normalises first and strips second. "box_a(Clone)" matches no rule, is stripped to "box_a" and
// gives 4; "cube_b_3(Clone)" is already "cube_b_1" after the first step. The rules are not run
// again after stripping, so a name that would match one only then stays as it is.
int32_t ItemsData::GetIndexOfItem(std::string_view itemName, std::span<const Item> items) {
    const std::string_view normalised = NormalisedView(itemName);
    // Declared outside the if because name may become a view of it and is read until the end of
    // the method. A name without the suffix leaves it empty and avoids the copy.
    std::string stripped;
    std::string_view name = normalised;
    if (Contains(normalised, CLONE_SUFFIX)) {
        stripped = RemoveClone(normalised);
        name = stripped;
    }
    const std::vector<Item>& catalogue = Items();
    // The index holds row numbers of the full catalogue, so it is used only when the span covers
    // exactly that vector. A shorter span with the same start is scanned, since an indexed row
    // could lie beyond its end.
    if (items.data() != catalogue.data() || items.size() != catalogue.size())
        return ScanForName(name, items);
    // Level builds ask the catalogue once per object; the first row of a name keeps it, as in
    // the scan.
    static const NameIndex index = [&catalogue] {
        NameIndex built;
        // Sizes the table for all rows up front, which avoids rehashing while it fills.
        built.reserve(catalogue.size());
        for (size_t i = 0; i < catalogue.size(); ++i)
            built.emplace(catalogue[i].name, static_cast<int32_t>(i));
        // The index is built once and not refreshed, which is correct only because the catalogue
        // does not change after it is built.
        return built;
    }();
    const auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

}  // namespace twofold

namespace twofold {

namespace {

// One backdrop row before its ability is added. Backdrop gives the same ability to all rows, so
// the tables below list only name and layer.
struct LayerRow {
    const char* name;
    int32_t layer;
};

// Keeps the order of the rows given. That order is the link to the position lists, where row k is
// the start of row k here.
std::vector<Item> Backdrop(std::initializer_list<LayerRow> rows) {
    std::vector<Item> items;
    items.reserve(rows.size());
    for (const LayerRow& row : rows)
        items.push_back(Item{row.name, AbilityType::BACKGROUND, row.layer});
    return items;
}

// The left edge of the canvas and its bottom edge (or its top edge, for stars above).
constexpr float LEFT = -960.0f;       // px
constexpr float BOTTOM = -540.0f;     // px
constexpr float ABOVE_TOP = 1080.0f;  // px

// Gives count equal positions; callers then change or append the rows that differ. The count must
// be at least the row count of the backdrop lists used with the result.
std::vector<engine::Vector2> Repeat(engine::Vector2 pos, size_t count) {
    return std::vector<engine::Vector2>(count, pos);
}

}  // namespace

// The first row must stay first, because ItemBGsPos starts row 0 at a different height from the
// other four.
const std::vector<Item>& ItemsData::ItemBGs() {
    static const std::vector<Item> items = Backdrop({{"e_clound_c", -99},
                                                     {"d_clound_b", -98},
                                                     {"c_building_b", -97},
                                                     {"b_building_a", -96},
                                                     {"a_clound_a", -95}});
    return items;
}

const std::vector<Item>& ItemsData::ItemBGs1() {
    static const std::vector<Item> items =
        Backdrop({{"c_clound", -99}, {"b_building_b", -98}, {"a_building_a", -97}});
    return items;
}

const std::vector<Item>& ItemsData::ItemBGs2() {
    static const std::vector<Item> items = Backdrop({{"w3_bg", -100}});
    return items;
}

const std::vector<Item>& ItemsData::ItemBGs3() {
    // Three rows share layer -99, so the layer value alone does not order them among themselves.
    static const std::vector<Item> items =
        Backdrop({{"w4_clound", -100}, {"w4_bg_a", -99}, {"w4_bg_d", -99}, {"w4_bg_08", -99}});
    return items;
}

const std::vector<Item>& ItemsData::ItemStarBGs() {
    // The three star sprites are listed twice on purpose: rows 0 to 2 pair with the upper
    // positions of ItemStarBGsPos and rows 3 to 5 with the lower ones, "shadow_star" being row 6.
    static const std::vector<Item> items = Backdrop({{"star_a", -97},
                                                     {"star_b", -98},
                                                     {"star_c", -99},
                                                     {"star_a", -97},
                                                     {"star_b", -98},
                                                     {"star_c", -99},
                                                     {"shadow_star", 0}});
    return items;
}

const std::vector<Item>& ItemsData::TopicBGs1() {
    static const std::vector<Item> items = Backdrop({{"w1_c", -99}, {"w1_b", -98}, {"w1_a", -97}});
    return items;
}

const std::vector<Item>& ItemsData::TopicBGs2() {
    static const std::vector<Item> items = Backdrop({{"w2_c", -99}, {"w2_b", -98}, {"w2_a", -97}});
    return items;
}

const std::vector<Item>& ItemsData::TopicBGs3() {
    static const std::vector<Item> items = Backdrop({{"w3_a", -99}});
    return items;
}

const std::vector<Item>& ItemsData::TopicBGs4() {
    static const std::vector<Item> items = Backdrop({{"w4_c", -99}, {"w4_b", -98}, {"w4_a", -97}});
    return items;
}

const std::vector<Item>& ItemsData::TopicBGs5() {
    static const std::vector<Item> items = Backdrop({{"w5_c", -99}, {"w5_b", -98}, {"w5_a", -97}});
    return items;
}

const std::vector<Item>& ItemsData::TopicBGs6() {
    static const std::vector<Item> items = Backdrop({{"w6_c", -99}, {"w6_b", -98}, {"w6_a", -97}});
    return items;
}

const std::vector<Item>& ItemsData::TopicBGs7() {
    static const std::vector<Item> items = Backdrop({{"w7_c", -99}, {"w7_b", -98}, {"w7_a", -97}});
    return items;
}

const std::vector<Item>& ItemsData::TopicBGs8() {
    // Only two rows, while the position lists used with it have three. The spare position is
    // harmless, but a position list shorter than its backdrop list would not be.
    static const std::vector<Item> items = Backdrop({{"w8_c", -99}, {"w8_a", -97}});
    return items;
}

const std::vector<Item>& ItemsData::TopicBGs9() {
    static const std::vector<Item> items = Backdrop({{"w9_c", -99}, {"w9_b", -98}, {"w9_a", -97}});
    return items;
}

const std::vector<Item>& ItemsData::TopicBGs10() {
    static const std::vector<Item> items = Backdrop({{"w10_a", -97}});
    return items;
}

const std::vector<engine::Vector2>& ItemsData::ItemBGsPos() {
    static const std::vector<engine::Vector2> pos = [] {
        std::vector<engine::Vector2> rows = Repeat({LEFT, BOTTOM}, 5);
        // Row 0 starts at (-960, 540), one canvas height above the other rows at (-960, -540).
        rows[0].y = -BOTTOM;
        return rows;
    }();
    return pos;
}

const std::vector<engine::Vector2>& ItemsData::ItemBGsPos1() {
    static const std::vector<engine::Vector2> pos = Repeat({LEFT, BOTTOM}, 3);
    return pos;
}

const std::vector<engine::Vector2>& ItemsData::ItemBGsPos2() {
    static const std::vector<engine::Vector2> pos = Repeat({LEFT, BOTTOM}, 1);
    return pos;
}

const std::vector<engine::Vector2>& ItemsData::ItemBGsPos3() {
    static const std::vector<engine::Vector2> pos = Repeat({LEFT, BOTTOM}, 4);
    return pos;
}

const std::vector<engine::Vector2>& ItemsData::ItemBGsPos8() {
    static const std::vector<engine::Vector2> pos =
        Repeat({LEFT - static_cast<float>(GridMetrics::GIRD_LENGTH), BOTTOM}, 3);
    return pos;
}

const std::vector<engine::Vector2>& ItemsData::ItemStarBGsPos() {
    static const std::vector<engine::Vector2> pos = [] {
        // Three rows at y 1080 followed by four at y -540 make the seven that ItemStarBGs needs.
        std::vector<engine::Vector2> rows = Repeat({LEFT, ABOVE_TOP}, 3);
        const std::vector<engine::Vector2> low = Repeat({LEFT, BOTTOM}, 4);
        rows.insert(rows.end(), low.begin(), low.end());
        return rows;
    }();
    return pos;
}

const std::vector<Item>& ItemsData::GetItemsBG(int32_t indexOfScene) {
    // From scene 4 on, scene n uses TopicBGs(n+1), the same list that theme n gets: scene 6 and
    // theme 6 both use TopicBGs7. Scenes 0 to 3 have lists of their own, so scene 1 and theme 1
    // differ.
    switch (indexOfScene) {
        case -1:
            return ItemStarBGs();
        case 1:
            return ItemBGs1();
        case 2:
            return ItemBGs2();
        case 3:
            return ItemBGs3();
        case 4:
            return TopicBGs5();
        case 5:
            return TopicBGs6();
        case 6:
            return TopicBGs7();
        case 7:
            return TopicBGs8();
        case 8:
            return TopicBGs9();
        case 9:
            return TopicBGs10();
        // Scene 0 has no case of its own and arrives here together with unknown values.
        default:
            return ItemBGs();
    }
}

const std::vector<engine::Vector2>& ItemsData::GetItemBGsPos(int32_t indexOfScene) {
    // Must keep the same cases as GetItemsBG. Scenes share a position list where the start is the
    // same and it has enough rows: scene 9 has one backdrop row and uses the first of three
    // positions.
    switch (indexOfScene) {
        case -1:
            return ItemStarBGsPos();
        case 1:
        case 4:
        case 5:
        case 6:
        case 9:
            return ItemBGsPos1();
        case 2:
            return ItemBGsPos2();
        case 3:
            return ItemBGsPos3();
        // The same backdrop lists start one cell further right when chosen by theme, because
        // GetTopicBGsPos does not make this distinction.
        case 7:
        case 8:
            return ItemBGsPos8();
        default:
            return ItemBGsPos();
    }
}

const std::vector<Item>& ItemsData::GetTopicBG(int32_t topic) {
    using List = const std::vector<Item>& (*)();
    // The table holds functions rather than lists, so a theme's list is built only when that theme
    // is first asked for. Entry t is the list of theme t, which makes theme 0 TopicBGs1.
    static constexpr List TOPICS[] = {&TopicBGs1, &TopicBGs2, &TopicBGs3, &TopicBGs4, &TopicBGs5,
                                      &TopicBGs6, &TopicBGs7, &TopicBGs8, &TopicBGs9, &TopicBGs10};
    // The negative test has to come before the table is indexed. Theme 10 or -1 gives the list of
    // theme 0.
    if (topic < 0 || topic >= static_cast<int32_t>(std::size(TOPICS))) return TopicBGs1();
    return TOPICS[topic]();
}

// The theme is ignored because no theme list has more than three rows, the size of ItemBGsPos1. A
// theme list with a fourth row would need a longer position list here.
const std::vector<engine::Vector2>& ItemsData::GetTopicBGsPos(int32_t) {
    return ItemBGsPos1();
}

int32_t ItemsData::GetBrokenThingCount(int32_t index) {
    // The test is made on the signed value, since a negative index cast to size_t would become a
    // huge one. Index 10 reads entry 0 and gives 18.
    if (index < 0 || index >= static_cast<int32_t>(BrokenThingCount.size())) index = 0;
    return BrokenThingCount[static_cast<size_t>(index)];
}

std::string ItemsData::GetBrokenThingName(int32_t index) {
    // Uses the same fallback as GetBrokenThingCount, so prefix and count come from one family.
    // Index 4 gives "w5_bb_" with 18, that is sprites "w5_bb_1" to "w5_bb_18"; the caller appends
    // the number.
    if (index < 0 || index >= static_cast<int32_t>(BrokenThingName.size())) index = 0;
    return std::string(BrokenThingName[static_cast<size_t>(index)]);
}

const std::vector<HelpTipText>& ItemsData::HelpTipTexts() {
    struct Pad {
        int32_t textIndex;
        float width;   // px, every language but 1
        float height;  // px
    };
    // One map with its pads in order. A map without help pads, such as 11 or 24, has no entry, so
    // a search by level has to allow for finding nothing.
    struct Entry {
        int32_t level;
        std::initializer_list<Pad> pads;
    };
    static const std::vector<HelpTipText> texts = [] {
        // Language 1 sizes every pad 153 x 60.
        constexpr size_t LANGUAGE_OWN_SIZE = 1;
        constexpr engine::Vector2 LANGUAGE_1_SIZE{153.0f, 60.0f};
        const Entry entries[] = {
            {2, {{409, 153, 60}}},
            {3, {{410, 153, 60}, {411, 153, 60}}},
            {4, {{412, 153, 60}, {413, 153, 60}, {414, 153, 60}}},
            {5, {{415, 153, 60}}},
            {6, {{416, 153, 60}}},
            {7, {{417, 153, 60}}},
            {8, {{418, 153, 60}, {419, 153, 60}}},
            {9, {{420, 153, 60}, {421, 153, 60}}},
            {10, {{422, 153, 60}}},
            {12, {{423, 153, 70}}},
            {13, {{424, 145, 70}}},
            {14, {{425, 153, 70}}},
            {15, {{426, 153, 60}, {427, 153, 70}}},
            {16, {{428, 153, 60}}},
            {17, {{429, 140, 60}}},
            {18, {{430, 153, 60}, {431, 153, 60}}},
            {19, {{432, 153, 60}}},
            {20, {{433, 165, 70}, {434, 145, 60}}},
            {21, {{435, 153, 60}}},
            {22, {{436, 153, 60}}},
            {23, {{437, 145, 60}, {438, 153, 70}}},
            {25, {{439, 135, 60}}},
            {26, {{440, 160, 70}}},
            {27, {{441, 153, 60}}},
            {28, {{442, 145, 60}}},
            {29, {{443, 153, 70}}},
            {30, {{444, 153, 60}}},
            {31, {{445, 153, 60}}},
            {32, {{446, 153, 60}}},
            // Never chosen: the first entry of map 2 comes earlier.
            {2, {{409, 153, 60}}},
            {2, {{409, 153, 60}}},
            {2, {{409, 153, 60}}},
            {2, {{409, 153, 60}}},
        };
        std::vector<HelpTipText> built;
        for (const Entry& entry : entries) {
            HelpTipText text;
            text.level = entry.level;
            // Adds one element to textIndex and one to padSizes per pad, so the two stay parallel.
            // Map 20 gets texts 433 and 434, with sizes 165 x 70 and 145 x 60 at the same
            // positions.
            for (const Pad& pad : entry.pads) {
                text.textIndex.push_back(pad.textIndex);
                std::array<engine::Vector2, 8> sizes;
                sizes.fill({pad.width, pad.height});
                // Has to follow the fill, which would otherwise overwrite it. For text 433 slot 1
                // becomes 153 x 60 while the other seven slots keep 165 x 70.
                sizes[LANGUAGE_OWN_SIZE] = LANGUAGE_1_SIZE;
                text.padSizes.push_back(sizes);
            }
            built.push_back(std::move(text));
        }
        return built;
    }();
    return texts;
}

}  // namespace twofold
