#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "game/core/Actor.h"
#include "game/core/StateMachine.h"

namespace twofold {

// The player character. For now: its own state machine, placement at the map's birth position
// at level start, its grid cell and facing; its abilities, movement and input arrive with the
// player mechanisms.
class Player : public Actor {
  public:
    Player() = default;
    Player(const Player& other);
    ENGINE_CLONEABLE(Player)

    bool IsPlayer() const override { return true; }

    void Tick() override;
    // The actor's forwarding, then placed at the birth position, idle and facing right.
    void OnGameStateEnterStart() override;

    // Switch the player's machine (made on first need) to idle / reborn.
    void TryIdle();
    void TryReborn();
    bool IsInState(const State<Player>* state);
    // Null until a Try... made it.
    StateMachine<Player>* GetStateMachine() const { return stateMachine.get(); }

    // Asks the player to walk to targetPos (canvas px) and work a switch there: a TV switch when
    // isTv, turning it on when isOpen. For now it only records the latest request; the walk and
    // the switching state arrive with the player mechanisms.
    void TrySwitch(bool isTv, bool isOpen, engine::Vector2 targetPos, bool isSwitchAtLeft) {
        switchIsTv = isTv;
        switchIsOpen = isOpen;
        switchTargetPos = targetPos;
        switchIsAtLeft = isSwitchAtLeft;
        ++switchRequestCount;
    }
    int GetSwitchRequestCount() const { return switchRequestCount; }

    bool IsFacingRight() const { return isFacingRight; }
    int GetHealth() const { return health; }

    // The player's grid cell, updated every frame.
    engine::Vector2 gridPos;
    // The last switch request.
    bool switchIsTv = false;
    bool switchIsOpen = false;
    engine::Vector2 switchTargetPos;
    bool switchIsAtLeft = false;

  private:
    StateMachine<Player>* EnsureStateMachine();

    std::unique_ptr<StateMachine<Player>> stateMachine;
    bool isFacingRight = true;
    int health = 1;
    int switchRequestCount = 0;
};

}  // namespace twofold
