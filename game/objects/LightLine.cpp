/*
 * Plays a light animation in runs with a pause between them. A show stores the prefix, makes the
 * child light if there is none and starts a run; Tick then waits for that run to end, counts the
 * pause and starts the next, until a close clears isShowAnimation.
 */
#include "game/objects/LightLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/TimeHelper.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/ui/UIUtils.h"

namespace twofold {

FrameAnimation* LightLine::GetLightAnimation() {
    Actor* light = actorLight.Get();
    if (!light) return nullptr;
    // The remembered entry still holds it: one type has one entry, so a search finds the same.
    const Actor::AbilityList* list = light->GetAllAbilities();
    // The remembered pointer is compared with the list entry before anything is read through it,
    // so it may outlive its ability; a list that has become shorter is caught by the index check.
    if (lightAnimation && list && lightAnimationIndex < list->size()) {
        const Ability* entry = (*list)[lightAnimationIndex].get();
        if (entry == lightAnimation && entry->abilityType == AbilityType::FRAMEANIMATION)
            return lightAnimation;
    }
    lightAnimation = light->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    lightAnimationIndex = 0;
    if (lightAnimation && list) {
        // When nothing matches, the index ends at the list's size, so the check above fails next
        // time and the search runs again.
        while (lightAnimationIndex < list->size() &&
               (*list)[lightAnimationIndex].get() != lightAnimation)
            ++lightAnimationIndex;
    }
    return lightAnimation;
}

void LightLine::ShowLightAnimation(std::string_view name) {
    // Stored before CreatLight, which names the new object after it; later prefixes leave that
    // object's name as it is.
    lightAnimationName.assign(name);
    CreatLight();
    isShowAnimation = true;
    timePassed = 0.0f;
    if (Actor* light = actorLight.Get()) light->ShowGameObject();
    PlayOnce();
}

void LightLine::CloseLightAnimation() {
    Actor* light = actorLight.Get();
    if (!light) return;
    if (FrameAnimation* animation = GetLightAnimation()) animation->StopAnimation();
    light->HideGameObject();
    isShowAnimation = false;
}

void LightLine::CreatLight() {
    if (actorLight || !selfActor) return;
    engine::RectTransform* owner = selfActor->GetRectTransform();
    if (!owner) return;
    engine::Image* image = UIUtils::CreatImage();
    engine::GameObject* object = image->GetGameObject();
    object->SetName(lightAnimationName);
    UIUtils::SetParent(object->GetTransform(), owner, false);
    UIUtils::SetPosition(object->GetRectTransform(), 0.0f, 0.0f);
    Actor* light = object->AddComponent<Actor>();
    light->AddAbility(AbilityType::FRAMEANIMATION);
    light->AddAbility(AbilityType::LIGHTSIDE);
    actorLight = light;
}

void LightLine::PlayOnce() {
    FrameAnimation* animation = GetLightAnimation();
    if (!animation) return;
    animation->StopAnimation();
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), lightAnimationName, true,
                             false, false);
    // Without frames the image would show a bare rectangle.
    if (engine::Image* image = actorLight->GetImage())
        image->SetEnabled(animation->GetLength() > 0);
}

void LightLine::Tick() {
    if (!isShowAnimation) return;
    const FrameAnimation* animation = GetLightAnimation();
    if (!animation || animation->IsPlaying()) return;
    timePassed += TimeHelper::GetDeltaTime();
    if (timePassed < intervel) return;
    // The excess is dropped, not carried over: with frames of 0.3 s the count goes 0.3, 0.6, 0.9
    // and the next run starts 0.1 s past the wait.
    timePassed = 0.0f;
    PlayOnce();
}

}  // namespace twofold
