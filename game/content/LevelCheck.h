#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/MapData.h"

namespace twofold {

// What the build checks in a shipped level before it ships it. Each finding is one line that
// names the cell or object it is about:
// - the collectibles placed against the map's collectible count (story maps and the home);
// - each memory cell of the map's table that the level uses (the first `memory N`): the level
//   gives it as many cells as it asks for, and the cell lies inside the level with no solid
//   object on it, so that the player can stand or jump there and put the point;
// - objects outside the level: left of column 0, below row 0, right of the last ground column
//   (a big ground slab counts by its centre's cell);
// - two objects of one layer stacked on one cell's centre (where the source's cell lines put
//   them; an object placed by its position may overlap another on purpose);
// - a portal or exit inside solid ground or walled in on its four sides;
// - a pack level without an exit, or whose memory count differs from its cells in the table; a
//   hub whose portal stands on none of its door cells, a door cell of the hub without its
//   portal, or a hub without its pack exit;
// - a sprite name the catalogue does not know, or one without a picture in the scene atlas.
// Positions are read as the level reads them: the cell of an anchored position truncated
// toward zero. Static only; the catalogue and the map tables are read, never changed.
class LevelCheck {
  public:
    LevelCheck() = delete;

    // The findings of one level, in the order above; empty for a level fit to ship.
    // `pictures` holds the sprite names of the scene atlas.
    static std::vector<std::string> Check(const MapData& mapData,
                                          const std::set<std::string, std::less<>>& pictures);
    // The sprite names of an atlas's sheet index (its JSON text); nullopt when the text is no
    // sheet index.
    static std::optional<std::set<std::string, std::less<>>> SheetNames(std::string_view index);
};

}  // namespace twofold
