#pragma once

#include <vector>

namespace twofold {

// The coin shop page with gifts, themes and skins.
class UIPageSendGiftAndShop {
  public:
    // randomSkinCount skin ids the player does not own, without repetition. Until the shop
    // knows the owned skins it answers the skins 1, 2, ... in order (at most 7, then the loop
    // index); a count of 0 or less gives an empty list.
    static std::vector<int> GetRandomSkinWithOutOwn(int randomSkinCount);
};

}  // namespace twofold
