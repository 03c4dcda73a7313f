#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LineCastCache.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/ui/Image.h"
#include "game/core/Ability.h"
#include "game/core/Actor.h"

namespace twofold {

// The level-object ability of type LASER, shared by the four laser kinds; made by the ability
// factory. A solid emitter whose beam (up to maxLaserGirdLength cells) is cast and drawn every
// frame while it is on, and kills the player it meets. Its trigger turns it dark (a trigger on
// means the beam is off). The beam images are children of the emitter and die with it. Main
// thread only.
class Laser : public Ability {
  public:
    Laser() { abilityType = AbilityType::LASER; }

    static constexpr float BEAM_EDGE = 54.0f;             // px from the centre to the beam side
    static constexpr float HEAD_ANCHOR = 13.5f;           // emitter units (54 px)
    static constexpr float TAIL_ANCHOR = 40.5f;           // emitter units (162 px)
    static constexpr float HIT_EFFECT_BACK = 13.5f;       // emitter units towards the emitter
    static constexpr float CLOSE_LENGTH = 108.0f - 5.0f;  // px: shorter beams show no effect

    // Solid emitter, a trigger whose on look is the turn-on frames (not looping), then on.
    void OnAdd(Actor* actor) override;
    // On: cast, then hit the player or size the beam and its effect; the emitter loops its own
    // frames once the turn-on frames end. Off: no effect.
    void Tick() override;
    void OnDestroyed() override;

    // Unit vector; a negative actor angle is first brought into 0..360 and stored. Up-down kinds:
    // 0 up, 180 down, 90 right; the others: 0 left, 180 right, 90 up, 270 down; any other
    // angle left.
    engine::Vector2 GetFireDir() const override {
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
    bool IsLaserOn() const override { return isOn; }
    // On plays the turn-on frames forward once; off hides the beam and plays them backwards,
    // ending on the first frame.
    void SetIsOn(bool value);

    // ---- the beam ----
    // Two casts along the beam (physics units), the second laserOffset right and down of the
    // emitter; the first wins only when its hit object is strictly nearer. Stored as the hit
    // GetRaycastHit2D answers. Skips the emitter, layers 5, 8, 10, 11 and sensors.
    const engine::RaycastHit2D& CastRaycastHit2D();
    // The beam's last hit; empty when it met no collider.
    const engine::RaycastHit2D& GetRaycastHit2D() const override { return raycastHit; }
    // Canvas px from the emitter's edge: the full range without a collider, else the distance
    // to the hit point less half a cell.
    float GetLaserLength(const engine::RaycastHit2D& hit) const;
    // Head and tail made once each, first among the emitter's children.
    void EnsureLaser();
    // Sizes the head and tail to the beam length of `hit`.
    void ShowLaser(const engine::RaycastHit2D& hit);
    void HideLaser();
    void DestroyLaser();
    // The glow where the beam meets a collider; hidden without one or when the beam is close.
    void ShowHitEffect(const engine::RaycastHit2D& hit);

    // ---- hitting the player ----
    // The hit has a collider and it is the level's player's.
    static bool IsRaycastHitPlayer(const engine::RaycastHit2D& hit);
    // Nothing while the player has no health or the level's first portal waits after a world
    // flip. With a snapshot: one death counted and a forced rewind. Else, unless the player is
    // being reborn: one health point taken, one death counted and "Dead" sent.
    void HitPlayer();

    // Writes turnOnName and the trigger's on look (not looping); turn-on frames already running
    // under the old name restart under the new one.
    void SetTurnOnAnimationName(const std::string& name);
    void SetLaserName(const std::string& name) { laserName = name; }
    void SetLaserAnimationName(const std::string& name) { laserAnimationName = name; }
    void SetIsRaycasterClose(bool value) { isRaycasterClose = value; }
    bool GetIsRaycasterClose() const { return isRaycasterClose; }
    engine::Image* GetImageLasterHead() const { return imageLaserHead.Get(); }
    engine::Image* GetImageLasterTail() const { return imageLaserTail.Get(); }
    engine::Image* GetImageHitEffect() const { return imageHitEffect.Get(); }
    bool GetIsNumb2Ray() const { return isNumb2Ray; }

    float maxLaserGirdLength = 20.0f;  // cells
    engine::Ref<engine::Image> imageLaserHead;
    engine::Ref<engine::Image> imageLaserTail;
    engine::Ref<engine::Image> imageHitEffect;
    bool isOn = false;
    std::string turnOnName = "laser_on_";
    std::string laserName = "laser_light";
    std::string laserAnimationName = "laser_light_";
    bool isRaycasterClose = false;
    bool isNumb2Ray = false;
    float laserOffset = 0.1f;  // physics units
    engine::RaycastHit2D raycastHit;

  private:
    // What the beam images show: the cast they were sized for, its hit seen from the emitter.
    struct Shown {
        bool isKept = false;
        bool isHit = false;
        engine::Vector2 offset;  // units from the emitter's centre to the hit
        bool isNumb2Ray = false;
        bool isRaycasterClose = false;
        bool isTailShown = false;
        bool isEffectShown = false;
    };

    // The images already show `hit` cast from castFrom, as ShowLaser and ShowHitEffect left them:
    // the same hit point relative to the emitter.
    bool IsShowing(const engine::RaycastHit2D& hit) const;
    void KeepShown(const engine::RaycastHit2D& hit);
    bool IsUpDown() const;
    // A child image of the emitter carrying LASERIMAGE, first among its children, native size.
    engine::Image* CreatBeamImage(const std::string& name);

    // The last pair of casts, kept while nothing they could meet changes.
    engine::LineCastCache lineCasts;
    // The emitter's centre at the last cast (units).
    engine::Vector2 castFrom;
    Shown shown;
};

}  // namespace twofold
