#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

// An inside cube (ability CUBEINSIDE): solid in the inside world only. When the inside world
// comes it closes over the box, jet cube or flag in its cell (the search of Grass::FindCover),
// hides it and shows a cover picture; when the outside world comes it opens and gives the object
// back. Main thread only.
class CubeInside : public Ability {
  public:
    CubeInside() { abilityType = AbilityType::CUBEINSIDE; }

    // A CollisionInside (solid inside only) and a frame animation.
    void OnAdd(Actor* actor) override;
    void OnGameStateEnterStart() override;
    void OnGameStateEnterRestart() override;
    void OnChangeToInsideWorld() override;
    void OnChangeToOutsideWorld() override;

    // The cube's animation for the world shown.
    void CheckWorld();
    // As Grass::CheckCover, without taking a jet cube off its belt.
    void CheckCover(bool isCover);
    // A covered jet cube that was fired off and shows again is forgotten; the cube's own look
    // comes back.
    void CheckIsBoomFly() override;
    // Closes, then loops its closed frames.
    void PlayInsideAnimation();
    // Opens (its closing frames backwards).
    void PlayOutsideAnimation();
    // The jet cube covered now; null when none.
    Actor* GetActorBoom() const { return actorBoom.Get(); }

    std::string turnOnAnimationName = "cube_inside_on_";
    std::string turnAnimationName = "cube_inside_";
    std::string spriteNameCoverWithPushable = "cube_inside_box_inside";
    std::string spriteNameCoverWithBoom = "cube_inside_jet";
    std::string spriteNameCoverWithFlag = "cube_inside_mark";

  private:
    // Plays `name` without showing a cube that was hidden.
    void PlayKeepingHidden(const std::string& name, bool isLoop, bool isReverse);

    engine::Ref<Actor> actorBoom;
};

}  // namespace twofold
