#pragma once

#include <string>
#include <vector>

#include "engine/core/ProcessReset.h"

namespace twofold {

// The player's skins as every page sees them: their names and the ones the player owns. The coin
// shop keeps its names for both. Main thread only.
class SkinCatalogue {
  public:
    SkinCatalogue() = delete;

    // The skin's name in the current language: skin 0 text 521, skins 1..7 texts 514..520,
    // any other id "新皮肤".
    static std::string GetSkinDescribe(int skinId);
    // Up to randomSkinCount distinct skins of 1..7 the player does not own, drawn at random; fewer
    // (none when every one is owned) when fewer are left. A count of 0 or less gives none.
    static std::vector<int> GetRandomSkinWithOutOwn(int randomSkinCount);

    // The skins the player owns, in the shop's order; the player-info reply fills it.
    static inline std::vector<int> mySkin;
    TWOFOLD_REGISTER_RESET(SkinCatalogue, Statics, [] { mySkin.clear(); });
};

}  // namespace twofold
