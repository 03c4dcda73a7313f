#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace twofold {

struct FriendUpdate;

// One news row of the friends dialog.
class FriendMessageInfo : public BaseBehaviour {
  public:
    FriendMessageInfo() = default;
    FriendMessageInfo(const FriendMessageInfo& other) = default;
    ENGINE_CLONEABLE(FriendMessageInfo)

    // The row shows `message` as written (no markup).
    void SetInfo(const std::string& message);
    // A published level reads who, " 发布了关卡: ", where, in every language; another type
    // leaves the row's text as it was.
    void SetInfo(const FriendUpdate& jsonBody);

    static constexpr const char* PUBLISHED_LEVEL = " 发布了关卡: ";

    engine::Ref<engine::Text> textMessage;
};

}  // namespace twofold
