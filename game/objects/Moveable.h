#pragma once

#include "engine/core/Math.h"
#include "game/core/Ability.h"

namespace twofold {

// Carries the actor back and forth along one axis between two limits (canvas px, anchored
// position), once per fixed step, pausing timeStopAtReverse s after every reversal and restart.
// On an ELEVATOR actor it also plays the elevator's sounds, louder the nearer the player's
// column. Never moves until SetIsCanMove(true).
class Moveable : public Ability {
  public:
    Moveable() { abilityType = AbilityType::MOVEABLE; }

    void FixedTick() override;
    void OnGameStateEnterRestart() override;

    void SetIsCanMove(bool value) { isCanMove = value; }
    void SetIsVertical(bool value) { isVertical = value; }
    // px; allowed at any time, also while travelling.
    void SetPosMin(float value) { posMin = value; }
    void SetPosMax(float value) { posMax = value; }
    // px/s.
    void SetVelocity(engine::Vector2 value) { velocity = value; }
    void SetIsMirrorTowardRight(bool value) { isMirrorTowardRight = value; }
    // s.
    void SetTimeStopAtReverse(float value) { timeStopAtReverse = value; }
    engine::Vector2 GetVelocity() const { return velocity; }
    // Not allowed to move, or pausing.
    bool IsFreezing() const { return !isCanMove || timePassFromReverse < timeStopAtReverse; }

    // One fixed step of travel.
    void Move();
    // Flips the travelled component of the velocity and starts the pause.
    void SetReverseDir();

  private:
    // The sounds' volume factor for the columns between this actor and the player.
    float GetVolumeFactor() const;

    bool isCanMove = false;
    engine::Vector2 velocity;
    float posMin = 0.0f;
    float posMax = 0.0f;
    bool isVertical = false;
    bool isMirrorTowardRight = false;
    float timeStopAtReverse = 0.0f;
    float timePassFromReverse = 0.0f;
};

}  // namespace twofold
