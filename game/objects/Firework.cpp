/*
 * Loops a frame animation and now and then plays a bang at random volume. passTime drives the
 * sound: Tick adds the frame time and rolls for a bang only once it is above QUIET_TIME.
 */
#include "game/objects/Firework.h"

#include "engine/core/Random.h"
#include "game/core/Actor.h"
#include "game/core/TimeHelper.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"

namespace twofold {

namespace {

constexpr float MAX_START_DELAY = 3.3f;  // s
constexpr float QUIET_TIME = 8.0f;       // s before the first chance
constexpr float RETRY_TIME = 4.0f;       // s: passTime after a missed chance
constexpr float MIN_VOLUME = 0.2f;
constexpr float MAX_VOLUME = 0.8f;

}  // namespace

void Firework::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    actor->AddAbility(AbilityType::HIDEATINSIDE);
    if (!animation) return;
    animation->PlayLoopAnimation();
    // The random delay keeps fireworks added at the same moment from looping in step.
    animation->SetDelay(engine::Random::Shared().Range(0.0f, MAX_START_DELAY));
}

void Firework::Tick() {
    passTime += TimeHelper::GetDeltaTime();
    if (passTime <= QUIET_TIME) return;
    engine::Random& random = engine::Random::Shared();
    if (random.Range(0, 10) < 9) {
        // A miss sets the timer to 8 - 4 = 4 s, so the next roll comes about 4 s later; a bang
        // sets it to 0 and brings back the full 8 s wait.
        passTime = QUIET_TIME - RETRY_TIME;
        return;
    }
    AudioController::GetInstance()->Play(SoundType::fireworkboom, false,
                                         random.Range(MIN_VOLUME, MAX_VOLUME));
    passTime = 0.0f;
}

}  // namespace twofold
