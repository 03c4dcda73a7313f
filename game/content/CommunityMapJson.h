#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/content/MapData.h"

namespace twofold {

// The JSON text of a MapData that the level editor uploads and community play downloads:
// {"mapID", "memoryCount", "topic", "spriteDatas": [{"spriteName", "spritePosX", "spritePosY",
// "layer", "config", "angle"}, ...], "memoryGridPositionsX", "memoryGridPositionsY"} in that key
// order, every number a JSON integer (positions and angle 64-bit), null texts and lists as null.
class CommunityMapJson {
  public:
    CommunityMapJson() = delete;

    // nullopt, with the reason in `error`, when MapBounds::Check refuses the level: a level
    // written is one Read takes back.
    static std::optional<std::string> Write(const MapData& mapData, std::string* error = nullptr);

    // A missing key (or null for a number) keeps the field's default, unknown keys are ignored;
    // a fractional number is truncated toward zero. The memory-cell arrays are parallel: a
    // longer one is cut to the other's length, and a lone null one counts as empty. nullopt,
    // with `error` naming the key ("spriteDatas[2].layer: ..."), when a value has the wrong
    // type, does not fit its field or lies outside MapBounds ("spriteDatas[5]: cell ..." for an
    // object that crowds its cell). Angles are reduced into -359..359.
    static std::optional<MapData> Read(std::string_view text, std::string* error = nullptr);

    // A downloaded community level: Read, with map id 0 whatever number the text holds, so that
    // the level is always treated as a community level. A level that cannot be played is
    // refused as well: a JSON object with none of the level's keys ("level: ..."), a level with
    // no objects ("spriteDatas: ..."). Read takes those, as the level's own defaults.
    static std::optional<MapData> ReadDownload(std::string_view text, std::string* error = nullptr);
};

}  // namespace twofold
