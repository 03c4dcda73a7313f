#include "game/objects/Collect.h"

#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "game/content/GameDataController.h"
#include "game/content/MapDataUtils.h"
#include "game/core/Actor.h"
#include "game/core/AudioController.h"
#include "game/core/FrameAnimation.h"
#include "game/objects/Collision.h"
#include "game/objects/EffectController.h"
#include "game/objects/Pickable.h"
#include "game/story/TutorialController.h"

namespace twofold {

namespace {
constexpr float PICK_SIZE = 40.0f;  // px, the trigger's side
}  // namespace

void Collect::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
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

void Collect::OnOverlapEnter(engine::Collider2D* other) {
    if (other) Pick(other->GetGameObject());
}

void Collect::PlayBePickedEffect() {
    if (!selfActor) return;
    engine::RectTransform* rect = selfActor->GetRectTransform();
    if (!rect) return;
    const engine::Vector2 pos = rect->GetAnchoredPosition();
    EffectController::GetInstance()->PlayEffect(
        Pickable::GetEffectName(selfActor, defaultPickedEffectName), pos.x, pos.y, false, true);
}

void Collect::Pick(engine::GameObject* object) {
    if (!selfActor || !IsPlayer(object)) return;
    selfActor->HideGameObject();
    PlayBePickedEffect();
    GameDataController::GetInstance()->AddColletCount();
    if (AudioController* audio = AudioController::GetInstance())
        audio->Play(SoundType::pickable_collect);
    TutorialController* tutorial = TutorialController::GetInstance();
    if (tutorial && MapDataUtils::IsCanDoBubbleTutorial() && tutorial->GetIndexOfTutorial() == 2) {
        tutorial->SetIndexOfTutorial(3);
        tutorial->TryBubbleTutorial();
    }
}

}  // namespace twofold
