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
    // randomSkinCount skin ids the player does not own, without repetition. Until the owned
    // skins are known it answers the skins 1, 2, ... in order (at most 7, then the loop index); a
    // count of 0 or less gives an empty list.
    static std::vector<int> GetRandomSkinWithOutOwn(int randomSkinCount);

    // The skins the player owns, in the shop's order. TODO(wire): filled from the player's data.
    static inline std::vector<int> mySkin;
    TWOFOLD_REGISTER_RESET(SkinCatalogue, Statics, [] { mySkin.clear(); });
};

}  // namespace twofold
