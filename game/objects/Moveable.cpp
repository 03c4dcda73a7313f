/*
 * Moves its actor back and forth between posMin and posMax on one axis, one step per fixed tick.
 * Move works out the next position, then either takes it or stops at the limit and turns the
 * velocity round through SetReverseDir; elevators also sound their travel and their stops.
 */
#include "game/objects/Moveable.h"

#include <cmath>
#include <cstdlib>

#include "game/content/GameSetting.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/core/PlayerBody.h"
#include "game/core/TimeHelper.h"
#include "game/look/AudioController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

void Moveable::FixedTick() {
    Ability::FixedTick();
    Move();
}

void Moveable::OnGameStateEnterRestart() {
    Ability::OnGameStateEnterRestart();
    timePassFromReverse = 0.0f;
}

void Moveable::Move() {
    if (GameSetting::IS_USE_FOR_PHONE_EDITOR && !RunMode::isPlayingFromEditor) return;
    // Counted before the freeze check, so the time since the last turn keeps growing while the
    // actor is frozen.
    timePassFromReverse += TimeHelper::GetFixedDeltaTime();
    if (IsFreezing() || !selfActor) return;
    engine::RectTransform* rect = selfActor->GetRectTransform();
    if (!rect) return;

    const engine::Vector2 candidate =
        UIUtils::GetPosition(rect) + velocity * TimeHelper::GetFixedDeltaTime();
    const bool isElevator = selfActor->IsExistAbility(AbilityType::ELEVATOR);
    // Stays null for anything but an elevator, which then moves without sound below.
    AudioController* audio = isElevator ? AudioController::GetInstance() : nullptr;

    if (isVertical) {
        const bool overMax = candidate.y > posMax && velocity.y > 0.0f;
        const bool underMin = candidate.y < posMin && velocity.y < 0.0f;
        // Only outward motion turns the body. With posMax 100, velocity.y 60 and a step of 0.02 s,
        // y 99 gives 100.2: velocity.y becomes -60, y is set to 100, and the next step gives 98.8.
        if (overMax || underMin) {
            SetReverseDir();
            UIUtils::SetPosition(rect, candidate.x, candidate.y > posMax ? posMax : posMin);
            if (!audio) return;
            audio->Stop(SoundType::elevator_move);
            audio->Play(SoundType::elevator_stop);
            audio->SetVolume(audio->GetAudioSource(SoundType::elevator_stop), GetVolumeFactor());
        } else {
            UIUtils::SetPosition(rect, candidate);
            if (!audio) return;
            if (!audio->IsPlaying(SoundType::elevator_move)) audio->Play(SoundType::elevator_move);
            audio->SetVolume(audio->GetAudioSource(SoundType::elevator_move), GetVolumeFactor());
        }
        return;
    }

    if (candidate.x > posMax || candidate.x < posMin) {
        SetReverseDir();
        UIUtils::SetPosition(rect, candidate.x > posMax ? posMax : posMin, candidate.y);
        if (!audio) return;
        audio->Stop(SoundType::elevator_move);
        audio->Play(SoundType::elevator_stop);
    } else {
        UIUtils::SetPosition(rect, candidate);
        if (audio && !audio->IsPlaying(SoundType::elevator_move))
            audio->Play(SoundType::elevator_move);
    }
}

void Moveable::SetReverseDir() {
    if (isVertical) {
        velocity.y = -velocity.y;
    } else {
        velocity.x = -velocity.x;
    }
    // Reads velocity.x after the flip, so a horizontal mover faces its new heading.
    if (isMirrorTowardRight && selfActor)
        UIUtils::SetMirror(selfActor->GetTransform(), velocity.x > 0.0f);
    timePassFromReverse = 0.0f;
}

float Moveable::GetVolumeFactor() const {
    auto column = [](Actor* actor) {
        return static_cast<int64_t>(engine::Mathf::TruncToInt(
            MathUtil::GetGirdByImage(actor ? actor->GetImage() : nullptr).x));
    };
    const int64_t d = std::abs(column(selfActor) - column(PlayerBody::Current()));
    // Full volume up to one column away, then 0.2 less per column: d 3 gives 0.6 and d 5 gives
    // 0.2, which is also the floor beyond.
    if (d <= 1) return 1.0f;
    if (d <= 5) return 1.0f - 0.2f * static_cast<float>(d - 1);
    return 0.2f;
}

}  // namespace twofold
