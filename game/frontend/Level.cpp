/*
 * Switches a pad's object on and off; showing it also stops and replays its frame animation from
 * the scene atlas.
 */
#include "game/frontend/Level.h"

#include "engine/core/GameObject.h"
#include "game/content/AbilityType.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"

namespace twofold {

void Level::Show() {
    GetGameObject()->SetActive(true);
    auto* animation = EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    // Without the animation component the pad stays visible, and only the playback is skipped.
    if (!animation) return;
    animation->StopAnimation();
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), strCurrentAniamtionName,
                             true, true, false);
}

void Level::Hide() {
    GetGameObject()->SetActive(false);
}

}  // namespace twofold
