/*
 * Turns a touch by the player into a finished pick-up. The overlap leads to Pick, which hides the
 * actor, plays the effect and then branches on whether the actor is a picture piece or a key. Each
 * branch moves on the tutorials waiting for it and chooses a letter for the level's analytics
 * event. ShowEagle closes the sequence and acts after the last piece. Sounds, dialogs and tutorial
 * steps go out through AudioController and EventHub, so Pick keeps no state of its own.
 */
#include "game/objects/Pickable.h"

#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/MapDataUtils.h"
#include "game/content/TutorialState.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/PlayerBody.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/objects/Eagle.h"
#include "game/objects/EffectController.h"
#include "game/objects/ObjectSuccess.h"

namespace twofold {

namespace {

constexpr float PICK_SIZE = 40.0f;  // px, the trigger's side
constexpr const char* DEFAULT_EFFECT = "ef_";

// Without a current tutorial the index is 0, which matches none of the steps 3, 6, 8 and 10 that
// Pick compares it with.
int TutorialIndex() {
    const TutorialState* tutorial = TutorialState::Current();
    return tutorial ? tutorial->indexOfTutorial : 0;
}

void HideDialog(bool isFade) {
    EventHub::Raise(LevelDialogHidden{isFade});
}

void HideTutorialArrow() {
    EventHub::Raise(TutorialArrowsHidden{});
}

void PlaySound(SoundType sound) {
    if (AudioController* audio = AudioController::GetInstance()) audio->Play(sound);
}

}  // namespace

void Pickable::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    SetUpPickUp(actor);
}

// `actor` must not be null. The size and offset fields are written directly, so
// RefreshColliderSize has to follow them for the collider to take the new values.
void Pickable::SetUpPickUp(Actor* actor) {
    if (auto* collision = actor->EnsureAbility<Collision>(AbilityType::COLLISION)) {
        collision->colliderSizeX = PICK_SIZE;
        collision->colliderSizeY = PICK_SIZE;
        collision->colliderOffsetX = 0.0f;
        collision->colliderOffsetY = 0.0f;
        collision->RefreshColliderSize();
        collision->SetTrigger(true);
    }
    if (auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayLoopAnimation();
}

void Pickable::OnOverlapEnter(engine::Collider2D* other) {
    if (other) Pick(other->GetGameObject());
}

std::string Pickable::GetLevelEventName(int mapID, std::string_view suffix) {
    return MapDataUtils::GetLevelEventName(mapID, suffix);
}

// Just the exact default "ef_" is extended. With a current sprite name of "coin_" it becomes
// "ef_coin_", while "key_get_" comes back unchanged. An actor without a frame animation keeps the
// bare "ef_".
std::string Pickable::GetEffectName(const Actor* actor, const std::string& effectName) {
    if (effectName != DEFAULT_EFFECT || !actor) return effectName;
    const auto* animation = actor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    return animation ? effectName + animation->GetCurSpriteName() : effectName;
}

void Pickable::PlayBePickedEffect() {
    PlayPickedEffect(selfActor, defaultPickedEffectName, false);
}

// Pick calls this after hiding the actor, so the position and the sprite name are read from an
// actor that is already hidden.
void Pickable::PlayPickedEffect(Actor* actor, const std::string& effectName, bool isFootPivot) {
    engine::RectTransform* rect = actor ? actor->GetRectTransform() : nullptr;
    if (!rect) return;
    const engine::Vector2 pos = rect->GetAnchoredPosition();
    EffectController::GetInstance()->PlayEffect(GetEffectName(actor, effectName), pos.x, pos.y,
                                                false, isFootPivot);
}

void Pickable::Pick(engine::GameObject* object) {
    if (!selfActor || !IsPlayer(object)) return;
    // Hiding comes before everything else, so the piece is already gone from view when ShowEagle
    // asks whether any remain.
    selfActor->HideGameObject();
    PlayBePickedEffect();

    std::string letter;
    if (selfActor->IsExistAbility(AbilityType::OBJECTSUCCESS)) {
        PlaySound(SoundType::pickable_objectsuccess);
        // This tutorial step ends the pick-up early: the level event and ShowEagle below are both
        // skipped.
        if (TutorialState::IsInTutorialNow(TutorialType::GetPiece)) {
            HideDialog(true);
            EventHub::Raise(TutorialTried{TutorialType::Stroy_7});
            EventHub::Raise(AnalyticsEvent{"Tutorial51"});
            EventHub::Raise(AnalyticsEvent{"Tutorial52"});
            EventHub::Raise(AnalyticsEvent{"Tutorial53"});
            return;
        }
        // The bubble tutorial is marked finished by a piece taken at step 6, unless the level was
        // started from the tutorial.
        if (MapDataUtils::IsCanDoBubbleTutorial() && TutorialIndex() == 6 &&
            !GameData::isPlayFromTutorial)
            GameData::isFinishBubbleTuorial = true;
        if (MapDataUtils::IsCanDoNogravityTutorial() && TutorialIndex() == 8)
            EventHub::Raise(AbilityTutorialStepped{AbilityTutorial::Nogravity, 9});
        // TODO(wire): outside, with a portal, UIPageScene::ShowEventBG_Dot 50 px above the
        // first portal.
        letter = "F";
    } else if (selfActor->IsExistAbility(AbilityType::OBJECTINSIDE)) {
        // The two story steps exclude each other here, but the bubble and boom checks after them
        // run in either case.
        if (TutorialState::IsInTutorialNow(TutorialType::EnterTheDoor)) {
            HideDialog(true);
            EventHub::Raise(TutorialTried{TutorialType::Stroy_5});
            HideTutorialArrow();
            EventHub::Raise(AnalyticsEvent{"Tutorial29"});
        } else if (TutorialState::IsInTutorialNow(TutorialType::Stroy_1)) {
            HideTutorialArrow();
            // TODO(wire): UIPageScene::ShowEventBG_Dot 50 px above the first portal (when the
            // level has one), and TutorialController's "AfterDoorVoice" step 3 s later (scaled).
            if (PlayerBody* player = PlayerBody::Current()) player->TryIdle();
            EventHub::Raise(InputIgnoreSet{true, true});
            EventHub::Raise(AnalyticsEvent{"Tutorial12"});
        }
        if (MapDataUtils::IsCanDoBubbleTutorial() && TutorialIndex() == 3)
            EventHub::Raise(AbilityTutorialStepped{AbilityTutorial::Bubble, 4});
        if (MapDataUtils::IsCanDoBoomTutorial() && TutorialIndex() == 10)
            EventHub::Raise(MechanicPageDue{MechanicPage::Boom, 0.0f});
        PlaySound(SoundType::pickable_objectinside);
        EventHub::Raise(LevelDataChanged{});
        letter = "K";
    } else {
        ShowEagle();
        return;
    }
    // The letter tells the two kinds apart in the event name: "F" for a piece, "K" for a key.
    // Actors that are neither have returned by now.
    EventHub::Raise(AnalyticsEvent{
        GetLevelEventName(GameDataController::GetInstance()->GetCurMapID(), letter)});
    ShowEagle();
}

// Pick calls this for keys too; the first test turns them away, so taking a key never brings the
// eagle.
void Pickable::ShowEagle() {
    if (!selfActor || !selfActor->IsExistAbility(AbilityType::OBJECTSUCCESS)) return;
    if (ActorManager::GetInstance()->IsRemainSuccessObject()) return;
    if (GameData::isFinishAllTutorial && !MapDataUtils::IsCanDoNogravityTutorial())
        HideDialog(false);
    // The loop passes over dead entries and returns after the first live one, so at most one eagle
    // appears however many the level holds.
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::EAGLE)) {
        if (!ActorManager::IsLive(entry)) continue;
        if (auto* eagle = entry->GetAbility<Eagle>(AbilityType::EAGLE)) eagle->Appear();
        return;
    }
}

}  // namespace twofold
