#pragma once

#include <cstdint>

#include "game/core/BaseBehaviour.h"

namespace twofold {

// On every palette button ("ButtonAddItem"): which entry of ItemsData::ItemsOnPhone it draws.
class AddItemButton : public BaseBehaviour {
  public:
    AddItemButton() = default;
    AddItemButton(const AddItemButton& other) = default;
    ENGINE_CLONEABLE(AddItemButton)

    int32_t indexOfItemsSprite = 0;
};

}  // namespace twofold
