#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace twofold {

// A bubble of a bubble gun (ability BUBBLE), its own actor on an image named "bubble": an 80 x 80
// px sensor on a frozen body without gravity, moved by setting its position. It is born in the
// gun's cell, rises 300 px/s outside or 600 px/s inside (scaled time), bursts on the first solid
// thing it touches and is hidden 5 s after its birth; a hidden bubble is free for the next shot.
// Outside it launches a player falling onto it; inside touching it kills. Main thread only.
class Bubble : public Ability {
  public:
    static constexpr float SENSOR_SIZE = 80.0f;  // px

    Bubble() { abilityType = AbilityType::BUBBLE; }

    // The sensor, the frozen body and a frame animation; the image's name.
    void OnAdd(Actor* actor) override;
    // Rises while born or flying.
    void Tick() override;
    // Bursts on a solid collider that is not its gun's; the player may be launched or killed.
    void OnOverlapEnter(engine::Collider2D* other) override;
    // The player staying inside bursts it, without launch or death.
    void OnOverlapStay(engine::Collider2D* other) override;
    // A moving, shown bubble bursts.
    void OnGameStateEnterStart() override;
    // Hidden, its pending hide cancelled.
    void OnGameStateEnterRestart() override;
    // A moving bubble flies on with the new world's look (and speed from the next frame).
    void OnChangeToInsideWorld() override;
    void OnChangeToOutsideWorld() override;

    // Shown at `birthPos` (canvas px in its parent), birth frames then flight, hidden after
    // lifeTime.
    void Birth(engine::Vector2 birthPos, Actor* gunActor);
    void Fly();
    // Burst frames once, then hidden; the burst sound unless a story picture shows.
    void Brust();
    void PlayAnimation(const std::string& name, bool isAvailable, bool isLoop, bool isFinishedHide);
    // Birth or flight frames are running.
    bool IsCanMove() const { return isCanMove; }
    // true: hidden, pending hide cancelled; false: shown, hidden after lifeTime.
    void SetAvailable(bool isAvailable);
    // Free for a shot: the image is not active.
    bool IsAvailable() const;
    void Destroy();

    // Whether touching `object` launches the player: only the player's object, only while the
    // bubble can move. Inside, the touch is a death instead ("Dead" sent; nothing during a portal
    // transfer; a forced rewind while a snapshot exists, else one health point) and no launch.
    // Outside, a launch unless the bubble shows its burst frames or the player rises.
    bool IsBrustPlayer(engine::GameObject* object);
    // Unless a portal carries the player: TryJump, then vertical speed brustTimesJump times the
    // jump take-off speed.
    void BrustPlayer();
    bool GetIsBrusted() const { return isBrusted; }
    void SetIsBrusted(bool value) { isBrusted = value; }
    void SetImageName();
    Actor* GetBubbleGunActor() const { return bubbleGunActor.Get(); }

    std::string bubbleName = "bubble";
    std::string bubbleBirthNameOutside = "bubble_a_birth_";
    std::string bubbleFlyNameOutside = "bubble_a_fly_";
    std::string bubbleBrustNameOutside = "bubble_a_burst_";
    std::string bubbleBirthNameInside = "bubble_b_birth_";
    std::string bubbleFlyNameInside = "bubble_b_fly_";
    std::string bubbleBrustNameInside = "bubble_b_burst_";
    engine::Vector2 moveDirOutside{0.0f, 300.0f};  // px/s
    engine::Vector2 moveDirInside{0.0f, 600.0f};   // px/s
    float brustTimesJump = 2.0f;
    float lifeTime = 5.0f;  // s, scaled time
    bool isBrusted = false;

    // Birth or flight frames run; burst frames show.
    bool isCanMove = false;
    bool isShowingBrust = false;

  private:
    // A collider of the player's object.
    bool IsPlayerCollider(const engine::Collider2D* other) const;

    engine::Ref<Actor> bubbleGunActor;
};

}  // namespace twofold
