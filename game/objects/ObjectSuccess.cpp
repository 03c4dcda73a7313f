#include "game/objects/ObjectSuccess.h"

#include "game/content/GameSetting.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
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
    if (UIPageScene* page = GameController::GetUIPageScene()) page->HideEventBG();
}

void ObjectSuccess::OnChangeToInsideWorld() {
    CheckTalkDialog();
}

void ObjectSuccess::OnChangeToOutsideWorld() {
    CheckTalkDialog();
}

void ObjectSuccess::CheckTalkDialog() {
    UIPageScene* page = GameController::GetUIPageScene();
    if (!page) return;
    const bool isEditorIdle = GameSetting::IS_USE_FOR_PHONE_EDITOR && !RunMode::isPlayingFromEditor;
    if (ActorManager::GetInstance()->IsRemainSuccessObject() || isEditorIdle || IsInside()) {
        page->HideEventBG();
        return;
    }
    // TODO(wire): with a portal, UIPageScene::ShowEventBG_Dot 50 px above the first portal.
}

}  // namespace twofold
