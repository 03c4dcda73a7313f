#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/content/MapData.h"
#include "game/content/MapUtils.h"

namespace twofold {

// The plain text a built-in level is written in before it is enciphered. One statement a line,
// tokens separated by blanks; blank lines and lines starting with "#" are skipped:
//   map ID                                  the map id (required, once)
//   memory COUNT                            memory points (optional, once; -1 when absent)
//   obj NAME X Y LAYER ANGLE CONFIG         anchored canvas position in px
//   cell NAME COL ROW LAYER ANGLE CONFIG    placed at the centre of grid cell (COL, ROW)
// CONFIG is the rest of the line without its surrounding blanks, and may be empty. Values are
// bounded as MapBounds says (names and configs hold no level-file marker, an exit's config is
// empty or a map id) and an ANGLE is reduced into -359..359. Objects keep their order.
class LevelSource {
  public:
    LevelSource() = delete;

    // nullopt with `error` (file, 1-based line, reason) for the first bad line.
    static std::optional<MapData> Parse(std::string_view text, const std::string& file,
                                        MapFileError* error = nullptr);
    // The source of a record: a cell line for an object exactly at a cell centre, else an obj
    // line. nullopt with `error` when MapBounds::Check refuses the record or an object cannot
    // be written so that Parse gives it back (an empty name or one with blanks, a config with a
    // line break or surrounding blanks, an angle outside -359..359).
    static std::optional<std::string> Write(const MapData& mapData, std::string* error = nullptr);
};

}  // namespace twofold
