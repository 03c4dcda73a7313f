#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace engine {
class Image;
}  // namespace engine

namespace twofold {

class Boom;
class Switch;

// A pushable marker (FLAG) wired by its Trigger's id to a switch: turned on, it draws a line
// upward and, strictly after 0.8 s of scaled time, drops its one jet cube from 24 cells above
// itself (at once while hidden); turned off, it cancels a pending drop and recalls the cube.
// Main thread only, not during a physics step.
class Flag : public Ability {
  public:
    static constexpr float FIRE_DELAY = 0.8f;      // s
    static constexpr float LINE_STEP = 0.02f;      // fill and alpha per frame
    static constexpr float LINE_OFFSET_Y = 13.5f;  // the flag's own units, above its centre

    Flag() { abilityType = AbilityType::FLAG; }

    // Its own looping animation, PUSHABLE, and a Trigger that keeps animating when turned off.
    void OnAdd(Actor* actor) override;
    // The pending drop, then the line.
    void Tick() override;
    // The light, then the level-start rule.
    void OnGameStateEnterStart() override;
    // The level-start rule without the light.
    void OnGameStateEnterRestart() override;

    // The light animation on the actor's LightLine.
    void PlayLightAnimation();
    // Arms a drop and shows the line from empty.
    void Fire();
    // Cancels a pending drop, recalls the cube and hides the line, whether or not a cube was
    // ever dropped.
    void StopFire();
    // While hidden (covered), arming drops the cube at once.
    void SetIsWillFire(bool value);
    bool GetIsWillFire() const { return isWillFire; }
    // Once fully drawn, the line fades out.
    void SetIsFadeOutLine(bool value) { isFadaOutLine = value; }
    bool GetIsFadeOutLine() const { return isFadaOutLine; }
    // The line image, made on first use as a child of the flag; null without an actor.
    engine::Image* GetImageLine();
    // Makes the jet cube under the flag's parent and links it to the first switch of the id.
    void CreatBoom();
    // The jet cube; null before the first drop or once destroyed.
    Boom* GetBoom() const;
    // The switch handed to the cube; null when none or destroyed.
    Switch* GetCurSwitch() const;

    std::string boomSpriteName = "jet_cube_01";
    std::string lightAnimationName = "light_mark_";

  private:
    // isWillFire off; the first switch of the id that is on fires the flag.
    void CheckStartSwitch();
    void CheckIsWillFire();
    void CheckImageLine();
    int GetID() const;

    // Handles: the cube's and the switch's actors may be destroyed first.
    engine::Ref<Actor> boom;
    bool isWillFire = false;
    float timePassed = 0.0f;  // s
    engine::Ref<engine::Image> imageLine;
    bool isFadaOutLine = false;
    engine::Ref<Actor> curSwitch;
};

}  // namespace twofold
