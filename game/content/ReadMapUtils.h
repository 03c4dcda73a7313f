#pragma once

#include <optional>

#include "engine/core/ProcessReset.h"
#include "game/content/MapData.h"

namespace twofold {

struct MapFileError;

// Where ReadMap shows a level it read: the level page, which lives above this folder. The game's
// wiring sets the one in use (ReadMapUtils::SetLevelShower).
class LevelShower {
  public:
    virtual ~LevelShower() = default;
    // Shows the level on the level page; false, with nothing shown, when there is no level page.
    virtual bool ShowLevel(MapData&& mapData) const = 0;
};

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

    // Where ReadMap shows its levels (not owned; null: nowhere, so ReadMap answers false).
    static void SetLevelShower(const LevelShower* shower) { levelShower = shower; }

  private:
    static inline const LevelShower* levelShower = nullptr;
    // The wiring sets the shower again after every reset.
    TWOFOLD_REGISTER_RESET(ReadMapUtils, Statics, [] { levelShower = nullptr; });
};

}  // namespace twofold
