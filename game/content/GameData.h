#pragma once

#include <string>

namespace twofold {

// The player's saved state as static values; callers change them in place and call Save when a
// change must survive. Main thread only.
class GameData {
  public:
    GameData() = delete;

    // Account ids; empty means none is bound.
    static std::string unionIDRivpodWX;
    static std::string unionIDRivpodQQ;
    static std::string unionIDKorst;

    // Date of the current play day, as TimeHelper writes it; only compared for equality.
    static std::string todayDate;
    // The two skins the pause page suggests today.
    static int todaySkin_PagePause_1;
    static int todaySkin_PagePause_2;
    // The suggested skin was already tried on today.
    static bool todayTryOnTempSkin1;
    static bool todayTryOnTempSkin2;

    // Writes every value into the stores and flushes them.
    static void Save();
};

}  // namespace twofold
