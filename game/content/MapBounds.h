#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/content/MapData.h"
#include "game/core/MathUtil.h"

namespace twofold {

// What a level may hold. Every level reader (level file, level source, community level) refuses
// what lies outside, and every level writer keeps to it, so a level read back after a write is
// the level written. Each check gives nullopt for an accepted value, else the reason, which
// starts with the field ("layer 2147483647 is outside -100..19"). Static only.
class MapBounds {
  public:
    MapBounds() = delete;

    // Far above what the editor can place; keeps a level build and its physics step bounded.
    static constexpr size_t MAX_OBJECT_COUNT = 10000;
    // |x| and |y| of an anchored position, px: over 900 cells each way, several times the widest
    // level, and whole px stay exact as floats.
    static constexpr int64_t MAX_POSITION = 100000;
    // |column| and |row| of a memory cell, cells.
    static constexpr int32_t MAX_CELL = MAX_POSITION / MathUtil::GIRD_LENGTH;
    // The three layer bands, 40 layers each, from the background band's base.
    static constexpr int32_t MIN_LAYER = MathUtil::LAYER_BACKGROUND;
    static constexpr int32_t MAX_LAYER = MathUtil::LAYER_PLAYER + 39;
    // Degrees as read; accepted angles are then reduced into -359..359.
    static constexpr int64_t MAX_ANGLE = 1000000;
    // Memory points; -1 is "not given".
    static constexpr int32_t MAX_MEMORY_COUNT = 100;
    static constexpr int32_t MAX_TOPIC = 9;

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
    // It may hold no marker; an exit's config is empty or the map id it leads to.
    static std::optional<std::string> CheckConfig(std::string_view name, std::string_view config) {
        if (config.empty()) return std::nullopt;
        return CheckGivenConfig(name, config);
    }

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
