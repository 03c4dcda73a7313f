#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"

namespace twofold {

// The marker the player puts down in the outside world (ability MEMORYPOINT): a put-down
// animation, then an outside loop; solid only in the inside world, where it shows its inside
// picture and covers the object in its cell (hidden meanwhile, the marker showing a picture of
// it). Never moved by physics. Hidden means free for reuse. Pictures from the Scene atlas.
class MemoryPoint : public Ability {
  public:
    MemoryPoint() { abilityType = AbilityType::MEMORYPOINT; }

    // COLLISIONINSIDE, and a Gravity body with gravity off and every axis frozen.
    void OnAdd(Actor* actor) override;
    // Outside, the outside loop whenever no animation plays.
    void Tick() override;
    // Hidden: free again.
    void OnGameStateEnterRestart() override;
    // The inside picture, then the cover.
    void OnChangeToInsideWorld() override;
    // The covered object shown again.
    void OnChangeToOutsideWorld() override;

    // Its actor is hidden, so the point may be put down again elsewhere.
    bool IsAvailable() const { return selfActor && !selfActor->IsShowingGameObject(); }
    bool IsMemoryPointAvailable() const override { return IsAvailable(); }
    void SetAvailable();
    // Animation stopped, the inside picture shown.
    void SetInsideSprite();
    void PlayOutSideAnimation();
    void PlayCreatAnimation() override;
    // Covers (hides) or uncovers (shows) the first object of the marker's cell, in this order:
    // a plain box, a jet cube not faded out, a flag, an inside cube. Nothing while the marker's
    // object is inactive.
    void CheckCover(bool isCover);
    // A covered jet cube shown again is forgotten; inside, the marker's plain picture returns.
    void CheckIsBoomFly() override;
    // The covered jet cube; null when none.
    Actor* GetActorBoom() const { return actorBoom.Get(); }

    std::string animationName = "memory_";
    std::string outSideAnimationName = "memory_outside_";
    std::string insideSpriteName = "memory_inside";
    std::string spriteNameCoverWithPushable = "memory_box_inside";
    std::string spriteNameCoverWithBoom = "memory_jet";
    std::string spriteNameCoverWithFlag = "memory_mark";
    std::string spriteNameCoverWithCubeInide = "memory_cube_inside";

  private:
    void PlayAnimation(const std::string& name, bool isLoop);

    engine::Ref<Actor> actorBoom;
};

}  // namespace twofold
