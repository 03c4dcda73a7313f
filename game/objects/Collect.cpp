/*
 * Turns an overlap with the player into a pick-up: the actor is hidden, then the effect, the
 * count, the sound and a possible tutorial step follow.
 */
#include "game/objects/Collect.h"

#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/MapDataUtils.h"
#include "game/content/TutorialState.h"
#include "game/core/Actor.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/objects/EffectController.h"
#include "game/objects/Pickable.h"

namespace twofold {

void Collect::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    Pickable::SetUpPickUp(actor);
}

void Collect::OnOverlapEnter(engine::Collider2D* other) {
    if (other) Pick(other->GetGameObject());
}

void Collect::PlayBePickedEffect() {
    Pickable::PlayPickedEffect(selfActor, defaultPickedEffectName, true);
}

void Collect::Pick(engine::GameObject* object) {
    // Overlaps with other bodies end here, as does a null object passed on to IsPlayer.
    if (!selfActor || !IsPlayer(object)) return;
    selfActor->HideGameObject();
    PlayBePickedEffect();
    GameDataController::GetInstance()->AddColletCount();
    if (AudioController* audio = AudioController::GetInstance())
        audio->Play(SoundType::pickable_collect);
    const TutorialState* tutorial = TutorialState::Current();
    // The nut moves the bubble tutorial from step 2 to step 3; at another index it just counts as
    // a collectible.
    if (tutorial && MapDataUtils::IsCanDoBubbleTutorial() && tutorial->indexOfTutorial == 2)
        EventHub::Raise(AbilityTutorialStepped{AbilityTutorial::Bubble, 3});
}

}  // namespace twofold
