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

    bool IsFacingRight() const { return isFacingRight; }
    int GetHealth() const { return health; }

    // The player's grid cell, updated every frame.
    engine::Vector2 gridPos;

  private:
    StateMachine<Player>* EnsureStateMachine();

    std::unique_ptr<StateMachine<Player>> stateMachine;
    bool isFacingRight = true;
    int health = 1;
};

}  // namespace twofold
