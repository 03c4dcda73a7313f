/*
 * Sets a picture piece up as a pick-up and keeps the portal's hint bubble in step with the level.
 * Entering Idle hides the bubble outright, while a change of world in either direction runs
 * CheckTalkDialog, which raises the hide or the show event.
 */
#include "game/objects/ObjectSuccess.h"

#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/flow/GameController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Pickable.h"

namespace twofold {

void ObjectSuccess::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    // The animation comes first; the pick-up's set-up starts its loop.
    actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (auto* pickable = actor->EnsureAbility<Pickable>(AbilityType::PICKABLE))
        pickable->SetPickedEffectName(pickedEffectName);
}

void ObjectSuccess::OnGameStateEnterIdle() {
    EventHub::Raise(EventBubbleHidden{});
}

void ObjectSuccess::OnChangeToInsideWorld() {
    CheckTalkDialog();
}

void ObjectSuccess::OnChangeToOutsideWorld() {
    CheckTalkDialog();
}

void ObjectSuccess::CheckTalkDialog() {
    const bool isEditorIdle = GameSetting::IS_USE_FOR_PHONE_EDITOR && !RunMode::isPlayingFromEditor;
    // Any one of the three conditions hides the bubble. With one piece left it stays hidden even
    // outside; with none left it still waits for the outside world.
    if (ActorManager::GetInstance()->IsRemainSuccessObject() || isEditorIdle || IsInside()) {
        EventHub::Raise(EventBubbleHidden{});
        return;
    }
    // Every piece taken: the outside world points the player at the portal.
    EventHub::Raise(PortalTalkBubbleShown{});
}

}  // namespace twofold
