#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace twofold {

// A player's head picture on the community pages; a tap opens that player's profile.
class UserHead : public engine::Component, public engine::IPointerClickHandler {
  public:
    UserHead() = default;
    UserHead(const UserHead& other) = default;
    ENGINE_CLONEABLE(UserHead)

    void OnPointerClick(const engine::PointerEventData& data) override;
    // Opens the profile of the player `id` (the own profile for the own head).
    void OnTap();

    int32_t GetID() const { return id; }
    void SetID(int32_t playerId) { id = playerId; }

    // The head of the player themself.
    bool isSelfHead = false;
    int32_t id = 0;
};

}  // namespace twofold
