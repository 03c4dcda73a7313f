#pragma once

#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"

namespace twofold {

// The level-object ability of type LASER; made by the ability factory. For now its beam
// direction from the actor's angle, its on flag and the hit its beam last met as plain fields;
// casting and drawing the beam arrive with the level objects.
class Laser : public Ability {
  public:
    Laser() { abilityType = AbilityType::LASER; }

    // Unit vector; a negative actor angle is first brought into 0..360 and stored. Up-down kinds:
    // 0 up, 180 down, 90 right; the others: 0 left, 180 right, 90 up, 270 down; any other
    // angle left.
    engine::Vector2 GetFireDir() const {
        if (!selfActor) return {-1.0f, 0.0f};
        float angle = selfActor->GetAngle();
        if (angle < 0.0f) {
            angle = std::fmod(angle, 360.0f);
            if (angle < 0.0f) angle += 360.0f;
            selfActor->SetAngle(angle);
        }
        const bool isUpDown = selfActor->IsExistAbility(AbilityType::LASERUPDOWN) ||
                              selfActor->IsExistAbility(AbilityType::LASERUPDOWNNOTRIGGER);
        if (isUpDown) {
            if (angle == 0.0f) return {0.0f, 1.0f};
            if (angle == 180.0f) return {0.0f, -1.0f};
            if (angle == 90.0f) return {1.0f, 0.0f};
            return {-1.0f, 0.0f};
        }
        if (angle == 180.0f) return {1.0f, 0.0f};
        if (angle == 90.0f) return {0.0f, 1.0f};
        if (angle == 270.0f) return {0.0f, -1.0f};
        return {-1.0f, 0.0f};
    }
    bool GetIsOn() const { return isOn; }
    // On: the beam shines. TODO(wire): its look and cast; for now the flag.
    void SetIsOn(bool value) { isOn = value; }

    // ---- hitting the player ----
    // The hit has a collider and it is the level's player's.
    static bool IsRaycastHitPlayer(const engine::RaycastHit2D& hit);
    // Nothing while the player has no health or the level's first portal waits after a world
    // flip. Otherwise one death counted, then a forced rewind while a snapshot exists, else one
    // health point taken (not while the player is being reborn) and "Dead" sent.
    // TODO(wire): Laser::Tick calls it when the beam meets the player.
    void HitPlayer();
    // The beam's last hit; empty when it met no collider.
    const engine::RaycastHit2D& GetRaycastHit2D() const { return raycastHit; }

    bool isOn = false;
    engine::RaycastHit2D raycastHit;
};

}  // namespace twofold
