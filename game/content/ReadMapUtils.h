#pragma once

#include <optional>

#include "game/content/MapData.h"

namespace twofold {

struct MapFileError;

// Loading built-in levels by map id. No instances; main thread only, with a running engine.
class ReadMapUtils {
  public:
    ReadMapUtils() = delete;

    // The level file "<GetMapPath()><mapID>.json" (the resource "Map\<mapID>" on Android).
    // A bad file gives nullopt and one error line in the log naming the file, line and cause.
    static std::optional<MapData> GetMapData(int mapID);
    // The same without logging: a bad file gives nullopt and its file, line and cause in `error`.
    static std::optional<MapData> GetMapData(int mapID, MapFileError& error);
    // Loads the built-in level and shows it on the level page. False, with nothing shown, when
    // the file is bad (logged with its file, line and cause) or there is no level page.
    static bool ReadMap(int mapID);
    // The same without logging: a bad file gives false with its file, line and cause in
    // `error`; false without a level page leaves `error` as it was.
    static bool ReadMap(int mapID, MapFileError& error);
};

}  // namespace twofold
