#include "game/content/LevelCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/content/GridMetrics.h"
#include "game/content/ItemsData.h"
#include "game/content/MapDataUtils.h"

namespace twofold {

namespace {

constexpr const char* COLLECTIBLE_NAME = "nut_01";

using Cell = std::pair<int, int>;

std::string CellText(Cell cell) {
    return "(" + std::to_string(cell.first) + ", " + std::to_string(cell.second) + ")";
}

// One placed object as the checks see it.
struct Placed {
    std::string name;
    Cell cell;
    // The cell rounded down, which tells an object left of or below the level from one in its
    // first column or row.
    Cell floorCell;
    int layer = 0;
    AbilityType ability = AbilityType::NULL_;
    bool isKnown = false;
    // At its cell's centre, where a cell line of the source puts it; an object placed by its
    // position may overlap another on purpose (a cook on the shop's counter).
    bool isAtCentre = false;
};

// The cell of an anchored position, truncated toward zero as the level's grid maths does, or
// rounded down.
Cell CellOf(int64_t x, int64_t y, bool isRoundedDown) {
    constexpr double GIRD = GridMetrics::GIRD_LENGTH;
    const auto axis = [isRoundedDown](int64_t px, double half) {
        const double cells = (static_cast<double>(px) + half) / GIRD;
        return static_cast<int>(isRoundedDown ? std::floor(cells) : std::trunc(cells));
    };
    return {axis(x, GridMetrics::SCENE_WIDTH * 0.5), axis(y, GridMetrics::SCENE_HEIGHT * 0.5)};
}

// Ground and stone stay where the level puts them and are always solid; boxes move, rocks
// break and TV blocks switch, so they close no cell for good.
bool IsFixedSolid(AbilityType ability) {
    return ability == AbilityType::GROUND || ability == AbilityType::STONE;
}

// What reaches as far as the level does: its ground and stone tiles, and a big ground slab (an
// editor template's floor), counted by the cell of its centre as the level reads its position.
bool IsLevelExtent(AbilityType ability) {
    return IsFixedSolid(ability) || ability == AbilityType::BIGGROUND;
}

std::vector<Placed> ReadObjects(const MapData& mapData) {
    std::vector<Placed> placed;
    if (!mapData.spriteDatas) return placed;
    const std::vector<Item>& items = ItemsData::Items();
    for (const SpriteData& sprite : *mapData.spriteDatas) {
        Placed object;
        object.name = sprite.spriteName.value_or("");
        object.cell = CellOf(sprite.spritePosX, sprite.spritePosY, false);
        object.floorCell = CellOf(sprite.spritePosX, sprite.spritePosY, true);
        object.layer = sprite.layer;
        const engine::Vector3 centre =
            GridMetrics::GetScreenPosByGirdPos(object.cell.first, object.cell.second);
        object.isAtCentre = static_cast<float>(sprite.spritePosX) == std::trunc(centre.x) &&
                            static_cast<float>(sprite.spritePosY) == std::trunc(centre.y);
        const int32_t index = ItemsData::GetIndexOfItem(object.name, items);
        if (index >= 0) {
            object.isKnown = true;
            object.ability = items[static_cast<size_t>(index)].abilityType;
        }
        placed.push_back(std::move(object));
    }
    return placed;
}

void CheckCollectibles(const MapData& mapData, const std::vector<Placed>& placed,
                       std::vector<std::string>& findings) {
    // Only the story maps and the home have counts of their own; other maps' count is a
    // stand-in the catalogue gives every one of them.
    const int id = mapData.mapID;
    if (id < 1 || id > MapDataUtils::GetHomeMapID()) return;
    const auto count = std::count_if(placed.begin(), placed.end(),
                                     [](const Placed& p) { return p.name == COLLECTIBLE_NAME; });
    const int wanted = MapDataUtils::GetCollectTotalCount(id);
    if (count != wanted)
        findings.push_back(std::to_string(count) + " collectibles placed, the map's count is " +
                           std::to_string(wanted));
}

// One of the nine packs' 90 levels (201..290).
bool IsPackLevel(int id) {
    return id >= MapDataUtils::MapIDForDLC1 && id < MapDataUtils::MapIDForDLC1 + 90;
}

void CheckMemoryCells(const MapData& mapData, const std::multimap<Cell, const Placed*>& byCell,
                      int lastGroundColumn, std::vector<std::string>& findings) {
    const int id = mapData.mapID;
    const bool isPackLevel = IsPackLevel(id);
    if (!MapDataUtils::IsMainLevel(id) && !isPackLevel) return;
    const int used = std::max(0, mapData.memoryCount);
    if (used == 0 && !isPackLevel) return;
    const std::span<const engine::Vector2> table = MapDataUtils::GetMemoryGirdByMapID(id);
    // The table's rows are filled up with (0, 0) after the level's own cells.
    size_t given = 0;
    while (given < table.size() && (table[given].x != 0.0f || table[given].y != 0.0f))
        ++given;
    // A pack level asks for exactly its cells: the soul tip shows each of them.
    if (static_cast<size_t>(used) > given || (isPackLevel && static_cast<size_t>(used) != given))
        findings.push_back("memory " + std::to_string(used) + " but the map's table gives " +
                           std::to_string(given) + " memory cells");
    for (size_t i = 0; i < std::min(given, static_cast<size_t>(used)); ++i) {
        const Cell cell{static_cast<int>(std::lround(table[i].x)),
                        static_cast<int>(std::lround(table[i].y))};
        if (cell.first < 0 || cell.second < 0 || cell.first >= lastGroundColumn) {
            findings.push_back("memory cell " + CellText(cell) + " lies outside the level");
            continue;
        }
        const auto [from, to] = byCell.equal_range(cell);
        for (auto it = from; it != to; ++it) {
            if (IsFixedSolid(it->second->ability))
                findings.push_back("memory cell " + CellText(cell) + " holds " + it->second->name +
                                   ": no room for a memory point");
        }
    }
}

void CheckBounds(const std::vector<Placed>& placed, int lastGroundColumn,
                 std::vector<std::string>& findings) {
    for (const Placed& object : placed) {
        const Cell cell = object.floorCell;
        if (cell.first < 0 || cell.second < 0 || cell.first > lastGroundColumn)
            findings.push_back(object.name + " at " + CellText(cell) + " lies outside the level");
    }
}

void CheckSharedCells(const std::vector<Placed>& placed, std::vector<std::string>& findings) {
    std::map<std::pair<Cell, int>, const Placed*> seen;
    for (const Placed& object : placed) {
        if (!object.isAtCentre) continue;
        const auto [it, isNew] = seen.emplace(std::make_pair(object.cell, object.layer), &object);
        if (!isNew)
            findings.push_back("two objects of layer " + std::to_string(object.layer) +
                               " on cell " + CellText(object.cell) + ": " + it->second->name +
                               " and " + object.name);
    }
}

void CheckWalledIn(const std::vector<Placed>& placed,
                   const std::multimap<Cell, const Placed*>& byCell,
                   std::vector<std::string>& findings) {
    const auto isSolid = [&byCell](Cell cell) {
        const auto [from, to] = byCell.equal_range(cell);
        return std::any_of(from, to,
                           [](const auto& entry) { return IsFixedSolid(entry.second->ability); });
    };
    for (const Placed& object : placed) {
        if (object.ability != AbilityType::PORTAL && object.ability != AbilityType::SUCCESSPOINT)
            continue;
        const auto [column, row] = object.cell;
        if (isSolid(object.cell)) {
            findings.push_back(object.name + " at " + CellText(object.cell) +
                               " lies inside solid ground");
        } else if (isSolid({column - 1, row}) && isSolid({column + 1, row}) &&
                   isSolid({column, row - 1}) && isSolid({column, row + 1})) {
            findings.push_back(object.name + " at " + CellText(object.cell) +
                               " is walled in on all four sides");
        }
    }
}

// A pack level ends only through its exit, which opens the pack result page. A hub's doors stand
// on its door cells, one for each of the pack's ten levels, and its pack exit leaves the pack.
void CheckPack(const MapData& mapData, const std::vector<Placed>& placed,
               std::vector<std::string>& findings) {
    const int id = mapData.mapID;
    const auto has = [&placed](AbilityType ability) {
        return std::any_of(placed.begin(), placed.end(),
                           [ability](const Placed& p) { return p.ability == ability; });
    };
    if (IsPackLevel(id)) {
        if (!has(AbilityType::SUCCESSPOINT)) findings.push_back("no exit: the level cannot end");
        return;
    }
    if (!MapDataUtils::IsToDLCMap(id)) return;
    const int pack = id - MapDataUtils::MapIDForDLC1Portal + 1;
    const MapDataUtils::HubDoorRow& doors =
        MapDataUtils::HubDoorGirdPos[static_cast<size_t>(pack - 1)];
    // A door is shifted half a cell up and right: its centre, on the corner of its four cells,
    // reads as the cell above and right of its own.
    const auto doorCell = [](const Placed& door) {
        return Cell{door.cell.first + 1, door.cell.second + 1};
    };
    std::array<bool, std::tuple_size_v<MapDataUtils::HubDoorRow>> isPlaced{};
    for (const Placed& object : placed) {
        if (object.ability != AbilityType::PORTAL) continue;
        const Cell cell = doorCell(object);
        const auto it = std::find_if(doors.begin(), doors.end(), [cell](engine::Vector2 door) {
            return static_cast<int>(door.x) == cell.first &&
                   static_cast<int>(door.y) == cell.second;
        });
        if (it == doors.end()) {
            findings.push_back(object.name + " at " + CellText(object.cell) +
                               " stands on no door cell of the hub: it leads to no level");
            continue;
        }
        isPlaced[static_cast<size_t>(it - doors.begin())] = true;
    }
    const int first = MapDataUtils::MapIDForDLC1 + static_cast<int>(doors.size()) * (pack - 1);
    for (size_t i = 0; i < doors.size(); ++i) {
        if (isPlaced[i]) continue;
        const Cell cell{static_cast<int>(doors[i].x) - 1, static_cast<int>(doors[i].y) - 1};
        findings.push_back("no door for level " + std::to_string(first + static_cast<int>(i)) +
                           ": its portal belongs at " + CellText(cell));
    }
    if (!has(AbilityType::EXITCHOOSEDLC))
        findings.push_back("no pack exit: the hub cannot be left");
}

void CheckNames(const std::vector<Placed>& placed,
                const std::set<std::string, std::less<>>& pictures,
                std::vector<std::string>& findings) {
    std::set<std::string, std::less<>> reported;
    for (const Placed& object : placed) {
        if (!reported.insert(object.name).second) continue;
        if (!object.isKnown)
            findings.push_back("sprite name \"" + object.name + "\" is not in the catalogue");
        else if (!pictures.contains(object.name))
            findings.push_back("sprite name \"" + object.name +
                               "\" has no picture in the scene atlas");
    }
}

}  // namespace

std::vector<std::string> LevelCheck::Check(const MapData& mapData,
                                           const std::set<std::string, std::less<>>& pictures) {
    std::vector<std::string> findings;
    const std::vector<Placed> placed = ReadObjects(mapData);
    std::multimap<Cell, const Placed*> byCell;
    int lastGroundColumn = 0;
    for (const Placed& object : placed) {
        byCell.emplace(object.cell, &object);
        if (IsLevelExtent(object.ability))
            lastGroundColumn = std::max(lastGroundColumn, object.cell.first);
    }
    CheckCollectibles(mapData, placed, findings);
    CheckMemoryCells(mapData, byCell, lastGroundColumn, findings);
    CheckBounds(placed, lastGroundColumn, findings);
    CheckSharedCells(placed, findings);
    CheckWalledIn(placed, byCell, findings);
    CheckPack(mapData, placed, findings);
    CheckNames(placed, pictures, findings);
    return findings;
}

std::optional<std::set<std::string, std::less<>>> LevelCheck::SheetNames(std::string_view index) {
    const nlohmann::json sheet = nlohmann::json::parse(index, nullptr, false);
    if (!sheet.is_object() || !sheet.contains("sprites") || !sheet["sprites"].is_array())
        return std::nullopt;
    std::set<std::string, std::less<>> names;
    for (const nlohmann::json& sprite : sheet["sprites"]) {
        if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string())
            names.insert(sprite["name"].get<std::string>());
    }
    return names;
}

}  // namespace twofold
