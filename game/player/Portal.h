#pragma once

#include "engine/core/Math.h"
#include "game/core/Ability.h"
#include "game/core/ActorManager.h"

namespace twofold {

// The player mechanism ability of type PORTAL; made by the ability factory.
class Portal : public Ability {
  public:
    Portal() { abilityType = AbilityType::PORTAL; }

    // Anchored canvas position (px) of the player who last went through a shown portal of a hub
    // map; PLAYER_POS_NONE when none is kept. The next birth on a hub map uses it up.
    static constexpr engine::Vector2 PLAYER_POS_NONE{-1000.0f, -1000.0f};
    inline static engine::Vector2 PlayerPos = PLAYER_POS_NONE;

    // True while this portal carries the player between the worlds.
    bool IsTransfering() const { return isTransfering; }
    // Not while an inside-world object remains or a transfer is under way. For now the hub-map
    // rule (only a shown portal transfers there) waits for the portal's states.
    bool IsCanTransfer() const {
        return !isTransfering && !ActorManager::GetInstance()->IsRemainInsideObject();
    }
    // When IsCanTransfer, marks the transfer under way; nothing otherwise. For now the journey
    // between the worlds arrives with the player mechanisms.
    virtual void Transfer() {
        if (IsCanTransfer()) isTransfering = true;
    }

    // The portal has opened in this attempt.
    bool GetIsEverOpen() const { return isEverOpen; }
    // Closed again and not transferring.
    void OnGameStateEnterRestart() override {
        // TODO(wire): the first sprite shows again, its frame animation stopped.
        isEverOpen = false;
        isTransfering = false;
    }

    // After a world flip the portal waits before the player steps out; lasers spare the player
    // meanwhile. Set by the transfer, which arrives with the player mechanisms.
    bool GetIsWait() const { return isWait; }
    bool isWait = false;

    // Set by the transfer, which arrives with the player mechanisms.
    bool isTransfering = false;
    bool isEverOpen = false;
};

}  // namespace twofold
