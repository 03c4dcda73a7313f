#pragma once

#include <string>

#include "game/core/Ability.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace twofold {

// A rock block (ability DAMAGEABLEROCK) that a jet cube landing on it breaks, together with every
// rock joined to it through edge neighbours. A plain rock breaks only while the outside world is
// shown, a reversed (inside) one only while the inside world is; a restart puts it back. Solid,
// one cell, until broken. Main thread only.
class DamageableRock : public Ability {
  public:
    static constexpr float DETAIL_DELAY = 1.0f;  // s, scaled time

    DamageableRock() { abilityType = AbilityType::DAMAGEABLEROCK; }

    void OnAdd(Actor* actor) override;
    void OnContactEnter(const engine::Collision2D& collision) override;
    // The world rule, then the rock whole again with its placed sprite.
    void OnGameStateEnterRestart() override;
    void OnChangeToInsideWorld() override;
    void OnChangeToOutsideWorld() override;

    // A jet cube above the rock in its column, not resuming from a rewind, breaks it (and its
    // chain); the rock page is offered a second later and the hit rock plays one sound.
    void CheckDamage(engine::GameObject* object);
    // Breaks this rock if it can break now, then its chain.
    void BeDamage();
    // Breaks every rock reached from this one through edge neighbours that can break now; a
    // rock that cannot stops the chain there. Walks a work list, so any chain length is safe.
    void DamageLink();
    bool GetIsCanDamage() const { return isCanDamage && !isDamaged; }
    // isCanDamage = (inside world shown) == isReverse.
    void CheckWorld();
    // Animation stopped, actor shown with the sprite named like its object, not damaged.
    void ResetSprite();

    bool GetIsDamaged() const { return isDamaged; }
    void SetIsDamaged(bool value) { isDamaged = value; }
    void SetIsReverse(bool value) { isReverse = value; }
    bool GetIsReverse() const { return isReverse; }
    void SetIsCanDamage(bool value) { isCanDamage = value; }

    std::string beDamageAnimationName = "clod_";

  private:
    // Marks the rock broken and starts its crumbling frames, which hide it at their end.
    void Crumble();

    bool isCanDamage = false;
    bool isReverse = false;
    bool isDamaged = false;
};

}  // namespace twofold
