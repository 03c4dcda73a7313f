#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace twofold {

// One player row of the friends dialog: the head (a tap opens the player's profile) and the name.
class FriendInfo : public BaseBehaviour {
  public:
    FriendInfo() = default;
    FriendInfo(const FriendInfo& other) = default;
    ENGINE_CLONEABLE(FriendInfo)

    // The row shows player `uid`: the name as written (no markup), the head through the page's
    // SetHead, and the head's tap opens that player.
    void SetInfo(int32_t uid, const std::string& head, const std::string& name);
    int32_t GetUID() const { return userid; }

    engine::Ref<engine::Image> imageHead;
    engine::Ref<engine::Text> textName;
    int32_t userid = 0;
};

}  // namespace twofold
