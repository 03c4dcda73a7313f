/*
 * Runs an eagle that marks the success point on ordinary maps and leads to the world scene from
 * the home map. Away from home, Tick sends it off once the player leaves Idle. Appear later
 * unlocks its return, after which world changes show or hide it as long as no success object
 * remains. On the home map, overlaps register it with the ActionController and show a bubble, and
 * DoAction loads the world scene or, in one tutorial, gives a tip instead.
 */
#include "game/objects/Eagle.h"

#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/TutorialState.h"
#include "game/core/ActionController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/PlayerBody.h"
#include "game/core/StringHelper.h"
#include "game/flow/SceneHelper.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"

namespace twofold {

namespace {

constexpr int LINE_DIALOG_ENTER = 8;
constexpr int LINE_TIP_ACTION = 9;
constexpr float DISTANT_CALL_VOLUME = 0.5f;

int CurMapID() {
    return GameDataController::GetInstance()->GetCurMapID();
}
bool IsHome() {
    return CurMapID() == MapDataUtils::GetHomeMapID();
}

void PlaySound(SoundType sound, float volume = 1.0f) {
    if (AudioController* audio = AudioController::GetInstance()) audio->Play(sound, false, volume);
}

}  // namespace

void Eagle::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    if (auto* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION)) {
        collision->colliderSizeX = colliderSizeX;
        collision->colliderSizeY = colliderSizeY;
        collision->colliderOffsetX = 0.0f;
        collision->colliderOffsetY = 0.0f;
        // Called once all four collider fields are written, so that the refresh works from the
        // complete set.
        collision->RefreshColliderSize();
        collision->SetTrigger(true);
    }
    if (!IsHome()) {
        actor->AddAbility(AbilityType::SUCCESSPOINT);
        isDisappeared = false;
    }
    isCanAppear = false;
    if (MapDataUtils::IsToDLCMap(CurMapID())) actor->HideGameObject();
    if (LevelView* view = LevelView::Current()) view->AddImagesList(actor->GetImage());
}

void Eagle::Tick() {
    // Disappear sets isDisappeared, which makes this departure happen once rather than on every
    // tick while the player is moving.
    if (IsHome() || isDisappeared) return;
    PlayerBody* player = PlayerBody::Current();
    if (player && !player->IsInState(PlayerStateType::Idle)) Disappear();
}

void Eagle::Disappear() {
    if (!selfActor) return;
    if (auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(),
                                 disappearAnimationName, true, false, true);
    isDisappeared = true;
    if (CurMapID() != MapDataUtils::GetTownMapID()) PlaySound(SoundType::eagle_hide);
}

// May be called in either world. Outside, it only sets the permission and plays the call at half
// volume; the next change to the inside world then runs it again through GetIsCanAppear and shows
// the eagle. isDisappeared is left as it is, because clearing it would let Tick send the eagle
// away as soon as the player moved.
void Eagle::Appear() {
    isCanAppear = true;
    if (!selfActor) return;
    if (IsInside()) {
        selfActor->ShowGameObject();
        if (auto* animation =
                selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION)) {
            // The same frames as in Disappear, played backwards. The last argument is false here,
            // as hiding at the end would undo the arrival.
            animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(),
                                     disappearAnimationName, true, false, false);
            animation->PlayReverse(false);
        }
        PlaySound(SoundType::eagle_show);
        PlaySound(SoundType::eagle_home_tutorial);
    } else {
        PlaySound(SoundType::eagle_home_tutorial, DISTANT_CALL_VOLUME);
    }
}

// Checked afresh at each world change, so a success object that still remains blocks both showing
// and hiding, even after Appear has given permission.
bool Eagle::GetIsCanAppear() const {
    return isCanAppear && !ActorManager::GetInstance()->IsRemainSuccessObject();
}

void Eagle::OnChangeToInsideWorld() {
    if (GetIsCanAppear()) Appear();
}

void Eagle::OnChangeToOutsideWorld() {
    if (GetIsCanAppear()) Disappear();
}

void Eagle::OnGameStateEnterRestart() {
    if (selfActor) selfActor->HideGameObject();
    // Set although no departure was played, so that Tick does not start one on the eagle just
    // hidden.
    isDisappeared = true;
    isCanAppear = false;
}

void Eagle::OnOverlapEnter(engine::Collider2D* other) {
    if (!other || !IsPlayer(other->GetGameObject())) return;
    if (IsHome()) {
        if (ActionController* action = ActionController::GetInstance()) action->SetEagle(this);
        RefreshEventBGPos();
        const TutorialState* tutorial = TutorialState::Current();
        // The dialog needs a level view and the second-jump tutorial, and is skipped once
        // isShowDialogAfterEnterEalge is set; this method only reads that flag.
        if (tutorial && LevelView::Current() &&
            TutorialState::IsInTutorialNow(TutorialType::Home_SecondJump) &&
            !tutorial->isShowDialogAfterEnterEalge) {
            EventHub::Raise(LevelDialogShown{GameString::GetString(LINE_DIALOG_ENTER)});
            EventHub::Raise(TutorialHintShown{TutorialHint::DialogAfterEnterEagle});
            EventHub::Raise(ActionHandShown{false});
        }
    }
    PlaySound(SoundType::eagle_enter);
}

void Eagle::OnOverlapExit(engine::Collider2D* other) {
    // Registration and bubble belong to the home map alone, so leaving the eagle on other maps has
    // nothing to undo.
    if (!other || !IsPlayer(other->GetGameObject()) || !IsHome()) return;
    if (ActionController* action = ActionController::GetInstance()) action->SetEagle(nullptr);
    EventHub::Raise(EventBubbleHidden{});
}

void Eagle::DoAction() {
    // This tutorial step keeps the player on the home map: the tip replaces the scene load, and
    // the player is asked to go idle. The Stroy_3 step below only adds an analytics event and
    // still loads the scene.
    if (TutorialState::IsInTutorialNow(TutorialType::Home_SecondJump)) {
        EventHub::Raise(TutorialHandHidden{});
        EventHub::Raise(LevelTipShown{GameString::GetString(LINE_TIP_ACTION)});
        if (PlayerBody* player = PlayerBody::Current()) player->TryIdle();
        return;
    }
    if (TutorialState::IsInTutorialNow(TutorialType::Stroy_3))
        EventHub::Raise(AnalyticsEvent{"Tutorial21"});
    SceneHelper::LoadScene(SceneHelper::SCENE_WORLD);
}

void Eagle::RefreshEventBGPos() {
    if (!selfActor) return;
    // The bubble's height offset grows with the eagle: an eighth of its height plus 15, so a
    // height of 160 gives 20 + 15 = 35.
    EventHub::Raise(EventBubbleShown{selfActor,
                                     {0.0f, 0.125f * selfActor->GetRectTansformHeight() + 15.0f},
                                     StringHelper::Event_HomeEale});
}

}  // namespace twofold
