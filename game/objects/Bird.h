#pragma once

#include "engine/core/Math.h"
#include "game/core/Ability.h"

namespace twofold {

enum class BirdState {
    Null = 0,
    Idle = 1,
    IdleHead = 2,
    FlyToHead = 3,
    FlyScared = 4,
    FlyToOrign = 5
};

// A small ambient bird (type BIRD), outside world only: perches at `originPos`, flees a player
// next to it for `timeScare` s, and the bird nearest to a long-idle player sits on its head.
// Positions are canvas px in the level's move container; times are scaled seconds.
class Bird : public Ability {
  public:
    Bird() { abilityType = AbilityType::BIRD; }

    void OnAdd(Actor* actor) override;
    void Tick() override;

    // Runs the new state's entry action; nothing when `state` is the current one.
    void ChangeState(BirdState state);
    void UpdateState();
    bool IsFlyToHead();
    // Moves by the normalised direction at flySpeed for this frame.
    void Fly();
    // Stores the direction and faces the image along it.
    void SetFlyDir(float x, float y);
    engine::Vector2 GetFlyDir() const;
    void SetOriginPos(engine::Vector2 pos) { originPos = pos; }
    engine::Vector2 GetOriginPos() const { return originPos; }
    bool IsInState(BirdState state) const { return curState == state; }
    BirdState GetCurState() const { return curState; }
    engine::Vector2 GetHeadPos() const { return headPos; }

    void OnEnterIdle();
    void OnEnterIdleHead();
    void OnEnterFlyToHead();
    void OnEnterFlyScared();
    void OnEnterFlyToOrign();
    void PlayIdleAnimation();
    void PlayFlyAnimation();

    engine::Vector2 originPos;
    BirdState curState = BirdState::Null;
    const char* strFlyAnimationName = "bird_fly_";
    const char* strIdleAnimationName1 = "bird_stand_a_";
    const char* strIdleAnimationName2 = "bird_stand_b_";
    float flySpeed = 300.0f;  // px/s
    float timeScare = 10.0f;  // s
    engine::Vector2 flyDir;
    float curStateTime = 0.0f;
    engine::Vector2 headPos;

  private:
    engine::Vector2 GetPos() const;
    void SetPos(engine::Vector2 pos);
    // The player is in its idle state.
    bool IsPlayerIdle() const;
};

}  // namespace twofold
