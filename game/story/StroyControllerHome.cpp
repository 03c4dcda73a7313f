/*
 * Runs story scene 3 on one scene clock. OnEnterStroy3 hides the player and shows a sleeping
 * picture instead; OnUpdateStroy3, stepped every frame, shows a tip, wakes the player with a jump,
 * leaves the player free while the interior is open, then drives the run outdoors. The phases
 * depend on the clock and on flags that OnEnterStroy3 resets, so the start must come before the
 * first update. HomeFindYourSelf sets isEnterFindYourSelf to stop the last run, after which
 * OnStroy3End returns play to the level flow.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/content/AbilityType.h"
#include "game/content/GameString.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AtlasTpye.h"
#include "game/look/FrameAnimation.h"
#include "game/online/GAHelper.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateJump.h"
#include "game/story/StroyController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// The sleeping picture, its bubble and where the player lands out of bed (px, anchored).
constexpr const char* CONFUSE_PICTURE = "shake_01";
constexpr engine::Vector2 CONFUSE_PICTURE_POS{-20.0f, -12.0f};
constexpr engine::Vector2 CONFUSE_BUBBLE_POS{0.0f, 22.0f};
constexpr engine::Vector2 OUT_OF_BED_POS{-20.0f, 12.0f};

// Scene clock (s): the tip, the wake-up.
constexpr float TIP_TIME = 2.0f;
// Measured on a clock that stands still while a tip is in place, so the wake-up comes later in
// real time if the tip stays up.
constexpr float WAKE_TIME = 4.0f;
// Time since the wake-up (s), counted outdoors only.
constexpr float PAUSE_END = 1.0f;
constexpr float RUN_END = 2.0f;
constexpr float WONDER_END = 4.0f;
// The earliest end, not a fixed one: the marker must have been reached too.
constexpr float SCENE_END = 8.5f;

constexpr int LINE_TIP_WAKE = 21;
constexpr int LINE_DIALOG_WAKE = 22;
constexpr int LINE_TIP_END_FIRST = 23;
constexpr int LINE_TIP_END_LAST = 24;

const engine::Vector2 RIGHT{1.0f, 0.0f};
const engine::Vector2 LEFT{-1.0f, 0.0f};

void SetIgnoreAllInput(bool value) {
    if (InputController* input = InputController::GetInstance()) input->SetIsIngoreAllInput(value);
}

// Out of bed: the player faces the door, stands and has the controls back.
void GiveControlsBack(Player& player) {
    player.SetForward(LEFT);
    player.TryIdle();
    SetIgnoreAllInput(false);
}

engine::Image* CreatConfusePicture() {
    engine::Image* picture = UIUtils::CreatImage();
    picture->GetGameObject()->SetName(CONFUSE_PICTURE);
    picture->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::PLAYER, CONFUSE_PICTURE));
    picture->SetRaycastTarget(false);
    UIUtils::SetNativeSize(picture);
    return picture;
}

// Shows the first live marker and stops; entries whose actor is gone are skipped.
void ShowFindYourSelf() {
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::HOMEFINDYOURSELF)) {
        if (!ActorManager::IsLive(entry)) continue;
        entry->ShowGameObject();
        return;
    }
}

}  // namespace

void StroyController::OnEnterStroy3() {
    Record("OnEnterStroy3");
    timeInStroy = 0.0f;
    Player* player = ThePlayer();
    if (player) {
        player->HideGameObject();
        engine::Image* picture = imageConfuse.Get();
        if (!picture) {
            picture = CreatConfusePicture();
            imageConfuse = picture;
        }
        engine::GameObject* object = picture->GetGameObject();
        // Under the player's own parent, so the picture's position and the landing position out of
        // bed are measured from the same place.
        if (engine::Transform* parent = player->GetGameObject()->GetTransform()->GetParent())
            UIUtils::SetParent(object->GetTransform(), parent, false);
        // A picture kept from an earlier start was left inactive by the wake-up.
        object->SetActive(true);
        if (FrameAnimation* frames = FrameAnimation::OfPagePicture(picture))
            frames->PlayLoopAnimation(AtlasHelper::GetInstance()->GetPlayerAtlas());
        UIUtils::SetPosition(object->GetRectTransform(), CONFUSE_PICTURE_POS);
        if (UIPageScene* page = Page())
            page->ShowEventBG_Confuse(object->GetRectTransform(), CONFUSE_BUBBLE_POS);
    }
    isCanAutoMove = true;
    isShowedQuestion = false;
    isEnterFindYourSelf = false;
    isShowedTip = false;
    isGiveInputBackOnLanding = false;
}

void StroyController::OnUpdateStroy3() {
    Record("OnUpdateStroy3");
    UIPageScene* page = Page();
    // A tip in place holds the scene and its clock.
    if (page && page->IsTipShowOver()) return;
    UpdateTimeInStroy();
    // The flag makes this a single showing: the first frame past 2 s puts up the tip and ends
    // there, and later frames go on to the wake-up test.
    if (timeInStroy > TIP_TIME && !isShowedTip) {
        if (page) page->ShowTip(GameString::GetString(LINE_TIP_WAKE));
        isShowedTip = true;
        GAHelper::SendEvent("Tutorial17");
        return;
    }
    if (timeInStroy <= WAKE_TIME) return;
    Player* player = ThePlayer();
    if (!player) return;

    // True only on the first frame past the wake time, because the start hid the player and this
    // block shows it again.
    if (!player->GetGameObject()->ActiveSelf()) {
        // Out of bed with a jump; no more jumps until the controls are back.
        player->ShowGameObject();
        player->SetForward(RIGHT);
        if (engine::Image* picture = imageConfuse.Get()) picture->GetGameObject()->SetActive(false);
        UIUtils::SetPosition(player->GetRectTransform(), OUT_OF_BED_POS);
        player->TryJump();
        player->SetIsJumped(true);
        player->SetIsSecondJumped(true);
    }
    // Carries the player sideways for as long as the jump state lasts, so the leap leaves the bed
    // instead of going straight up and down.
    if (player->IsInState(PlayerStateJump::GetInstance())) player->MoveHorizontal();

    if (isCanAutoMove) {
        // The jump out of bed has only begun, so the player is seldom grounded here; then the
        // controls come back where it lands (below).
        if (player->IsGrounded())
            GiveControlsBack(*player);
        else
            isGiveInputBackOnLanding = true;
        // Closes the wake-up branch until the next start. The clock value stored next is the zero
        // point of the outdoor phases.
        isCanAutoMove = false;
        timeStamp = timeInStroy;
        ShowFindYourSelf();
        if (page) page->ShowDialog(GameString::GetString(LINE_DIALOG_WAKE));
    } else if (page && page->IsInHomeInside()) {
        // Time in the house does not count.
        timeInStroy -= DeltaTime();
        // The delayed half of the wake-up: the flag is cleared first, so the controls are handed
        // back once, on the first grounded frame indoors.
        if (isGiveInputBackOnLanding && player->IsGrounded()) {
            isGiveInputBackOnLanding = false;
            GiveControlsBack(*player);
        }
    } else {
        // Out of the house the scene has the player again.
        player->SetForward(RIGHT);
        if (page) page->HideDialog(false);
        // Repeated on each outdoor frame, so the player's own input stays out of the scripted
        // moves.
        SetIgnoreAllInput(true);
        // Indoor frames take back the time they added. A wake-up at 4.1 followed by a long stay in
        // the house still gives an e near 0 on stepping out, so the pause plays in full.
        const float e = timeInStroy - timeStamp;
        if (e <= PAUSE_END) {
            player->TryIdle();
        } else if (e < RUN_END) {
            player->MoveHorizontal();
            player->TryRun();
        } else if (!isShowedQuestion) {
            player->TryIdle();
            ShowQuestionOverPlayer();
            // Until this is set the later branches cannot run, so the question appears even if a
            // long frame jumps past the wondering time.
            isShowedQuestion = true;
        } else if (e <= WONDER_END) {
            // Wondering, standing still.
        } else if (!isEnterFindYourSelf) {
            // This run has no time limit; it lasts until the marker's trigger sets the flag.
            if (page) page->HideEventBG();
            player->MoveHorizontal();
            player->TryRun();
        } else {
            player->TryIdle();
            // Reaching the marker at e = 5 means standing idle until e passes 8.5; reaching it at
            // e = 9 ends the scene without a wait.
            if (e > SCENE_END) OnStroy3End();
        }
    }
}

void StroyController::OnStroy3End() {
    Record("OnStroy3End");
    TryPlaying();
    if (UIPageScene* page = Page())
        page->ShowTip(
            {GameString::GetString(LINE_TIP_END_FIRST), GameString::GetString(LINE_TIP_END_LAST)});
    ShowActionAndPad();
}

}  // namespace twofold
