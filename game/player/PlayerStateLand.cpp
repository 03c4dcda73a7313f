/*
 * Entry does nearly everything: it stops the body, starts the animation, dust and sound, and
 * raises the tutorial events that depend on where and when the player lands. The first frame
 * update then asks for Idle without any condition.
 */
#include "game/player/PlayerStateLand.h"

#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/GameString.h"
#include "game/content/TutorialState.h"
#include "game/core/MathUtil.h"
#include "game/look/AudioController.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"

namespace twofold {

namespace {

constexpr int ANIMATION_LAND = 1;
constexpr const char* DUST = "ef_down_";
// Landing on a row above this one in Home_SecondJump shows the line once.
constexpr int HIGH_LANDING_ROW = 4;
constexpr int HIGH_LANDING_DIALOG_LINE = 5;

}  // namespace

void PlayerStateLand::OnEnter(Player* selfActor) {
    selfActor->PlayAnimation(PlayerHelper::GetPlayerSpriteName(ANIMATION_LAND), true);
    selfActor->SetVelocity({0.0f, 0.0f});
    selfActor->PlayerEffect(DUST, true);
    AudioController::GetInstance()->Play(SoundType::player_land);
    // A landing during the first jump lesson reports the second jump's lesson as tried. The
    // current tutorial is read again below, after this event has been raised.
    if (TutorialState::IsInTutorialNow(TutorialType::Home_Jump))
        EventHub::Raise(TutorialTried{TutorialType::Home_SecondJump});
    // The first landing high up after the second jump was learnt points at the eagle.
    const TutorialState* tutorial = TutorialState::Current();
    // The tutorial and the image are tested for null before they are used. The row is truncated
    // before the comparison, so 4.9 becomes 4 and fails while 5.0 passes. The flag that stops a
    // repeat is only read here, not set.
    if (tutorial && TutorialState::IsInTutorialNow(TutorialType::Home_SecondJump) &&
        !tutorial->isHideDialogAfterSecondJump && selfActor->GetImage() &&
        engine::Mathf::TruncToInt(MathUtil::GetGirdByImage(selfActor->GetImage()).y) >
            HIGH_LANDING_ROW) {
        EventHub::Raise(LevelDialogShown{GameString::GetString(HIGH_LANDING_DIALOG_LINE)});
        EventHub::Raise(TutorialHintShown{TutorialHint::DialogAfterSecondJump});
    }
}

void PlayerStateLand::Tick(Player* selfActor) {
    selfActor->TryIdle();
}

void PlayerStateLand::FixedTick(Player*) {}

void PlayerStateLand::OnExit(Player*) {}

}  // namespace twofold
