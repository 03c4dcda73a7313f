#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

class Bubble;
class FrameAnimation;

// A bubble gun (ability BUBBLEGUN): a solid block that, while its trigger is on, shoots a bubble
// straight up every 2.67 s outside or 0.3 s inside (scaled time), the first at TurnOn. A shot
// plays "gun_" (9 frames); the bubble is born when the fourth frame shows, while splash stills
// show behind the gun. The gun pools its bubbles and destroys them with itself. Main thread only.
class BubbleGun : public Ability {
  public:
    static constexpr float SPLASH_DROP = 54.0f;  // px from the gun's centre to its cell's bottom
    static constexpr int BIRTH_FRAME = 4;        // next-frame index at which the bubble is born
    static constexpr int LAST_SPLASH_FRAME = 8;

    BubbleGun() { abilityType = AbilityType::BUBBLEGUN; }

    // A solid Collision, a Trigger (the switch network's receiver) and a frame animation.
    void OnAdd(Actor* actor) override;
    void Tick() override;
    // The gun's bubbles are destroyed.
    void OnDestroyed() override;

    // Shooting from now, the first shot at once.
    void TurnOn();
    // Stops the shot and shows "gun_01"; bubbles in the air live on.
    void TurnOff();
    void PlayShootAnimation();
    void StopShootAnimation();
    void ShootOneBubble();
    // The first pooled bubble that is free; null when none.
    Bubble* GetAvailableBubble() const;
    // A new bubble actor one layer below the gun, in the level canvas of that layer.
    Bubble* CreatBubble();
    void AddBubble(Bubble* bubble);
    void ClearBubbles();
    // The splash behind the gun, made on first use, following the shot's frames.
    void CheckBubbleWater();

    bool GetIsOn() const { return isOn; }
    bool GetIsShooting() const { return isOn; }
    void SetIsOn(bool value) { isOn = value; }
    // Seconds between shots in the world shown.
    float GetIntervel() const;
    bool GetIsShooted() const { return isShooted; }
    void SetIsShooted(bool value) { isShooted = value; }
    void ShootBubble() {
        ShootOneBubble();
        isShooted = true;
    }
    const std::vector<engine::Ref<Actor>>& GetBubbles() const { return bubbles; }
    Actor* GetBubbleWater() const { return actorBubbleWater.Get(); }

    std::string turnOnAnimationName = "gun_";
    std::string idleSpriteName = "gun_01";
    std::array<std::string, 5> bubbleName = {"pop_water_05_01", "pop_water_06_02",
                                             "pop_water_07_03", "pop_water_08_04",
                                             "pop_water_09_05"};
    float intervel = 2.67f;                // s
    float intervelInside = 0.3f;           // s
    float ShootAnimationTotalTime = 0.9f;  // s at speed factor 1

  private:
    FrameAnimation* GetAnimation() const;

    // The bubble actors, in creation order.
    std::vector<engine::Ref<Actor>> bubbles;
    bool isOn = false;
    float preShootTime = 0.0f;
    float timePassed = 0.0f;
    bool isShooted = false;
    // Kept once a shot inside raised it (never set back).
    float speedFactor = 1.0f;
    engine::Ref<Actor> actorBubbleWater;
};

}  // namespace twofold
