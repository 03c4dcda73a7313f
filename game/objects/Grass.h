#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace twofold {

// A vine (ability GRASS): solid in the outside world only. When the outside world comes it grows
// over the box, jet cube or flag in its cell, hides it and shows a cover picture; when the inside
// world comes it withdraws and gives the object back. Main thread only.
class Grass : public Ability {
  public:
    // What a closing vine or inside cube finds in its cell.
    struct CoverTarget {
        enum class Kind { NONE, PUSHABLE, BOOM, FLAG };
        Kind kind = Kind::NONE;
        Actor* actor = nullptr;
    };
    // The first match in `block`'s cell: a live box that is neither a hidden box nor a flag, then
    // a jet cube that has not faded out, then a flag.
    static CoverTarget FindCover(Actor* block);

    Grass() { abilityType = AbilityType::GRASS; }

    // A CollisionInside set to reverse: solid outside only.
    void OnAdd(Actor* actor) override;
    void OnGameStateEnterRestart() override;
    void OnChangeToInsideWorld() override;
    void OnChangeToOutsideWorld() override;

    // The vine's sprite for the world shown.
    void CheckSprite();
    // isCover closes the vine over the box, jet cube or flag in its cell; false opens it.
    void CheckCover(bool isCover);
    // A covered jet cube that was fired off and shows again is forgotten; the vine's own look
    // comes back.
    void CheckIsBoomFly() override;
    // The vine withdraws (its growing frames backwards).
    void PlayInsideAnimation();
    // The vine grows.
    void PlayOutsideAnimation();
    // The jet cube covered now; null when none.
    Actor* GetActorBoom() const { return actorBoom.Get(); }

    std::string spriteNameOutSide = "vine_a";
    std::string spriteNameInSide = "vine_outside_01";
    std::string spriteNameCoverWithPushable = "vine_box_inside";
    std::string spriteNameCoverWithBoom = "vine_jet";
    std::string spriteNameCoverWithFlag = "vine_mark";
    std::string turnAnimationName = "vine_outside_";

  private:
    engine::Ref<Actor> actorBoom;
};

}  // namespace twofold
