/*
 * Resolves a map id to a level file, has MapUtils parse it and passes the result to the registered
 * level page. The overloads without an error parameter call the ones that take it and add the log
 * line.
 */
#include "game/content/ReadMapUtils.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "game/content/MapUtils.h"
#include "game/content/PathHelper.h"

namespace twofold {

std::optional<MapData> ReadMapUtils::GetMapData(int mapID) {
    MapFileError error;
    auto mapData = GetMapData(mapID, error);
    if (!mapData) engine::Log::Error("level " + std::to_string(mapID) + ": " + error.Message());
    return mapData;
}

std::optional<MapData> ReadMapUtils::GetMapData(int mapID, MapFileError& error) {
    const std::string path =
        PathHelper::GetMapPath() + engine::NumberFormat::FormatInt(mapID) + ".json";
    return MapUtils::ReadMap(path, mapID, &error);
}

bool ReadMapUtils::ReadMap(int mapID) {
    MapFileError error;
    if (ReadMap(mapID, error)) return true;
    // The error starts empty, so a blank file name here means the level was read but not shown,
    // which is not logged.
    if (!error.file.empty())
        engine::Log::Error("level " + std::to_string(mapID) + ": " + error.Message());
    return false;
}

bool ReadMapUtils::ReadMap(int mapID, MapFileError& error) {
    auto mapData = GetMapData(mapID, error);
    if (!mapData) return false;
    // With no shower set, the check stops before the data is moved.
    return levelShower && levelShower->ShowLevel(std::move(*mapData));
}

}  // namespace twofold
