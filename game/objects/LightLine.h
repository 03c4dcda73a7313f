#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

class FrameAnimation;

// The indicator light of switches, plates, boxes and flags: a child image of the actor that
// plays a light animation of the Scene atlas once, waits `intervel` seconds of scaled time after
// it ends and plays it again, while shown. The period is the animation's length plus that wait;
// a pause (time scale 0) holds both. A prefix without frames shows nothing and is tried again
// after every wait.
class LightLine : public Ability {
  public:
    static constexpr float INTERVEL = 0.8f;  // s

    LightLine() { abilityType = AbilityType::LIGHTLINE; }

    void Tick() override;

    // Shows the light and plays `name` from its start at once, also while another prefix plays.
    void ShowLightAnimation(std::string_view name);
    // Stops and hides the light; nothing when it was never made.
    void CloseLightAnimation();
    // Makes the light image once: an actor (FRAMEANIMATION, LIGHTSIDE) named after the prefix,
    // at the centre of the owner's rectangle.
    void CreatLight();
    bool GetIsShowAnimation() const { return isShowAnimation; }
    // The light image's actor; null until the first show.
    Actor* GetLightActor() const { return actorLight.Get(); }

  private:
    // The light's animation, looked up again only once the remembered one is gone.
    FrameAnimation* GetLightAnimation();
    // One run of the prefix, not looping, its last frame left in view.
    void PlayOnce();

    float intervel = INTERVEL;
    float timePassed = 0.0f;
    std::string lightAnimationName;
    bool isShowAnimation = false;
    engine::Ref<Actor> actorLight;
    FrameAnimation* lightAnimation = nullptr;  // as last found, at that index of the list
    size_t lightAnimationIndex = 0;
};

}  // namespace twofold
