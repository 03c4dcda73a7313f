#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/GridMetrics.h"
#include "game/content/MapData.h"

namespace twofold {

// What a level may hold. Every level reader (level file, level source, community level) refuses
// what lies outside, and every level writer keeps to it, so a level read back after a write is
// the level written. Each check gives nullopt for an accepted value, else the reason, which
// starts with the field ("layer 2147483647 is outside -100..19"). Static only, but for the
// counter of objects per cell that a reader keeps while it reads one level.
class MapBounds {
  public:
    MapBounds() = delete;

    // About 70 times the largest shipped level (137 objects) and far above what the editor can
    // place. It is the size the level benchmarks load, step and draw at a cost per object
    // within 1.5x of that at 1,000 objects, for objects spread over cells as a level spreads
    // them: the total bounds a level's build time and memory, MAX_OBJECTS_PER_CELL its density.
    static constexpr size_t MAX_OBJECT_COUNT = 10000;
    // Objects of one drawing band (GridMetrics::GetLayerType) whose positions lie in one grid cell
    // (MathUtil::GetGirdByUIPos: the cell truncated toward zero). The shipped levels hold at
    // most two (a key on a portal's corner) and the editor refuses an occupied cell; 4 leaves
    // room for a box on a switch. A pile of bodies in one cell makes the physics broad phase's
    // work grow with the square of the pile.
    static constexpr int32_t MAX_OBJECTS_PER_CELL = 4;
    // |x| and |y| of an anchored position, px: over 900 cells each way, several times the widest
    // level, and whole px stay exact as floats.
    static constexpr int64_t MAX_POSITION = 100000;
    // |column| and |row| of a memory cell, cells.
    static constexpr int32_t MAX_CELL = MAX_POSITION / GridMetrics::GIRD_LENGTH;
    // The three layer bands, 40 layers each, from the background band's base.
    static constexpr int32_t MIN_LAYER = GridMetrics::LAYER_BACKGROUND;
    static constexpr int32_t MAX_LAYER = GridMetrics::LAYER_PLAYER + 39;
    // Degrees as read; accepted angles are then reduced into -359..359.
    static constexpr int64_t MAX_ANGLE = 1000000;
    // Memory points; -1 is "not given".
    static constexpr int32_t MAX_MEMORY_COUNT = 100;
    static constexpr int32_t MAX_TOPIC = 9;

    // Characters (UTF-8 code points) of a community level's name (MapInfo::name). The widest
    // place it is shown, a level's detail title, holds about 40 half-width characters on one
    // line; the share card's field holds about 22 and cuts the rest. 64 leaves room for any
    // name a player types while refusing one no page could show.
    static constexpr size_t MAX_LEVEL_NAME_LENGTH = 64;

    static std::optional<std::string> CheckMapID(int64_t id);
    static std::optional<std::string> CheckMemoryCount(int64_t count);
    static std::optional<std::string> CheckTopic(int64_t topic);
    // `count` objects read so far.
    static std::optional<std::string> CheckObjectCount(size_t count) {
        if (count <= MAX_OBJECT_COUNT) return std::nullopt;
        return TooMany("objects");
    }
    // Each of a community level's two memory-cell lists holds at most MAX_OBJECT_COUNT cells.
    static std::optional<std::string> CheckMemoryCellCount(size_t count);
    // `field` names the axis ("x", "spritePosY").
    static std::optional<std::string> CheckPosition(std::string_view field, int64_t px) {
        if (px >= -MAX_POSITION && px <= MAX_POSITION) return std::nullopt;
        return Outside(field, px, -MAX_POSITION, MAX_POSITION, "px");
    }
    static std::optional<std::string> CheckCell(std::string_view field, int64_t cell);
    static std::optional<std::string> CheckLayer(int64_t layer) {
        if (layer >= MIN_LAYER && layer <= MAX_LAYER) return std::nullopt;
        return Outside("layer", layer, MIN_LAYER, MAX_LAYER, "");
    }
    // Reduces an accepted angle modulo 360, keeping its sign: the laser turns negative angles
    // forward itself, and the drawn picture is the same.
    static std::optional<std::string> ReduceAngle(int64_t& angle) {
        if (angle < -MAX_ANGLE || angle > MAX_ANGLE)
            return Outside("angle", angle, -MAX_ANGLE, MAX_ANGLE, "degrees");
        angle %= 360;
        return std::nullopt;
    }
    // The name without its marker: it may hold no level-file marker (MapUtils::MARKER_*).
    static std::optional<std::string> CheckName(std::string_view name) {
        if (name.find(':') == std::string_view::npos) return std::nullopt;  // markers end in ':'
        return MarkerIn("name", name);
    }
    // A community level's name, as the server lists it.
    static std::optional<std::string> CheckLevelName(std::string_view name);
    // It may hold no marker; an exit's config is empty or the map id it leads to.
    static std::optional<std::string> CheckConfig(std::string_view name, std::string_view config) {
        if (config.empty()) return std::nullopt;
        return CheckGivenConfig(name, config);
    }

    // Counts one level's objects by cell and band as a reader meets them.
    class CellCount {
      public:
        // The object at (x, y) on `layer`, each within bounds: nullopt, or the reason when its
        // cell already holds MAX_OBJECTS_PER_CELL objects of the band ("cell (8, 5) holds
        // more than 4 objects of the entity band").
        std::optional<std::string> Add(int64_t x, int64_t y, int32_t layer);
        // Room for the cells of `objects` objects without growing the table on the way.
        void Reserve(size_t objects);

      private:
        // Open addressing with linear probing, at most half full: a level's load adds one
        // object after another without a node allocation each. Keys are never negative. A
        // column's cells probe from one scattered start on, row after row, so the objects of a
        // column, which a level file lists close together, share a few cache lines.
        struct Slot {
            int32_t key = -1;
            int32_t count = 0;
        };
        int32_t& CountOf(int32_t key);
        std::vector<Slot> slots;
        size_t used = 0;
    };

    // The first fault of a whole level, its object named by index ("object 3: layer ..."); a
    // writer refuses such a level. An angle within bounds passes unreduced.
    static std::optional<std::string> Check(const MapData& mapData);

  private:
    // The reasons, kept out of line: the checks above are on every object's path.
    static std::string Outside(std::string_view field, int64_t value, int64_t lo, int64_t hi,
                               std::string_view unit);
    static std::string TooMany(std::string_view what);
    static std::optional<std::string> MarkerIn(std::string_view field, std::string_view text);
    static std::optional<std::string> CheckGivenConfig(std::string_view name,
                                                       std::string_view config);
};

}  // namespace twofold
