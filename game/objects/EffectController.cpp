/*
 * Plays pooled effects by searching two parallel lists, one of registered names and one of actor
 * handles, for a copy that is idle. PlayEffect drives everything: it reuses an idle copy, or has
 * AddCopy build one through CreatEffect, start it and place it. A copy is busy exactly while its
 * FrameAnimation runs, so nothing has to hand it back. The two lists must change together, since
 * an index found in one is used in the other.
 */
#include "game/objects/EffectController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/core/StringHelper.h"
#include "game/flow/GameController.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/ui/UIUtils.h"

namespace twofold {

// Linear search that reads the name list without a null check, so PlayEffect creates the lists
// before calling it.
int EffectController::IndexOf(std::string_view registeredName) const {
    for (size_t i = 0; i < strEffectNames->size(); ++i) {
        if ((*strEffectNames)[i] == registeredName) return static_cast<int>(i);
    }
    return -1;
}

// Example: with "dust" at index 0 and busy, the next name tried is "dust1". If that is missing, a
// second copy is registered under it; if it sits at index 4 and is busy too, "dust5" is tried
// next.
void EffectController::PlayEffect(std::string_view effectName, float x, float y, bool isLoop,
                                  bool isFootPivot) {
    if (!actorEffects) actorEffects = std::make_unique<std::vector<engine::Ref<Actor>>>();
    if (!strEffectNames) strEffectNames = std::make_unique<std::vector<std::string>>();

    std::string candidate(effectName);
    // Each step's suffix exceeds the last (a copy named X<k> sits at index k or later), so the
    // search ends within the list's length.
    for (;;) {
        const int i = IndexOf(candidate);
        if (i < 0) {
            AddCopy(effectName, candidate, -1, x, y, isLoop, isFootPivot);
            return;
        }
        Actor* actor = (*actorEffects)[i].Get();
        if (!actor) {
            // Its object went with something other than the pool's Clear: make it again in place.
            AddCopy(effectName, candidate, i, x, y, isLoop, isFootPivot);
            return;
        }
        if (!IsEffectPlaying(actor)) {
            Place(actor, x, y, isFootPivot);
            PlayEffectAnimation(actor, effectName, isLoop);
            return;
        }
        // The suffix is added to the plain effect name, not to the last candidate, so suffixes
        // don't pile up.
        candidate.assign(effectName);
        candidate += StringHelper::ToStringFast(i + 1);
    }
}

void EffectController::AddCopy(std::string_view effectName, const std::string& registeredName,
                               int slot, float x, float y, bool isLoop, bool isFootPivot) {
    Actor* actor = CreatEffect(effectName, isFootPivot);
    actor->SetLayer(MathUtil::LAYER_EFFECT);
    // A negative slot appends to both lists at once, which keeps their indices aligned. A given
    // slot already has its name, so only the dead handle is replaced.
    if (slot < 0) {
        strEffectNames->push_back(registeredName);
        actorEffects->push_back(actor);
    } else {
        (*actorEffects)[slot] = actor;
    }
    PlayEffectAnimation(actor, effectName, isLoop);
    Place(actor, x, y, isFootPivot);
}

void EffectController::Place(Actor* actor, float x, float y, bool isFootPivot) {
    engine::RectTransform* rect = actor->GetRectTransform();
    // Set on every play: a copy made centred may be reused by a foot-pivoted request.
    UIUtils::SetPivot(rect,
                      isFootPivot ? engine::Vector2{0.5f, 0.0f} : engine::Vector2{0.5f, 0.5f});
    // The anchored point is a cell's centre, so a foot-pivoted effect drops half a cell to stand
    // on the cell's lower edge: with 108 px cells, y = 300 becomes 246.
    const float offset = isFootPivot ? MathUtil::GIRD_LENGTH * 0.5f : 0.0f;
    UIUtils::SetPosition(rect, x, y - offset);
}

Actor* EffectController::CreatEffect(std::string_view effectName, bool isFootPivot) {
    engine::Image* image = UIUtils::CreatImage();
    engine::GameObject* object = image->GetGameObject();
    object->SetName(std::string(effectName));

    // Frame numbering may be plain or zero-padded, so "dust1" is tried before "dust01". If neither
    // exists the image keeps no sprite from here.
    std::string first(effectName);
    first += '1';
    if (!IsExistSprite(first)) {
        first.assign(effectName);
        first += "01";
    }
    if (IsExistSprite(first)) image->SetSprite(GetSprite(first));
    UIUtils::SetNativeSize(image);

    if (const LevelView* view = LevelView::Current()) {
        MathUtil::SetInParent(view->GetParentTransform(MathUtil::LAYER_EFFECT),
                              object->GetTransform(), MathUtil::LAYER_EFFECT, false);
    }

    Actor* actor = object->AddComponent<Actor>();
    // The EFFECT ability makes a restart stop and hide this copy, which returns it to the pool as
    // idle.
    actor->AddAbility(AbilityType::EFFECT);
    if (isFootPivot) UIUtils::SetPivotAtFoot(object->GetRectTransform());
    return actor;
}

void EffectController::PlayEffectAnimation(Actor* actor, std::string_view effectName, bool isLoop) {
    if (!actor) return;
    // A reused copy already has its FrameAnimation, so the ability is ensured rather than added
    // again.
    auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    if (!animation) return;
    animation->PlayAnimation(AtlasHelper::GetInstance()->GetEffectAtlas(), effectName, true, isLoop,
                             true);
    // A looping run without frames would stay busy forever, shown as a bare rectangle.
    if (animation->IsPlaying() && animation->GetLength() == 0) animation->StopAnimation();
}

bool EffectController::IsEffectPlaying(Actor* actor) const {
    if (!actor) return false;
    const auto* animation = actor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION);
    return animation && animation->IsPlaying();
}

bool EffectController::IsExistSprite(std::string_view spriteName) const {
    return AtlasHelper::GetInstance()->IsExistSprite(AtlasTpye::EFFECT, spriteName);
}

EffectController::SpritePtr EffectController::GetSprite(std::string_view spriteName) const {
    return AtlasHelper::GetInstance()->GetSprite(AtlasTpye::EFFECT, spriteName);
}

// Both lists are emptied in one go to keep the indices matched. The vectors themselves stay
// allocated, so the getters return empty lists afterwards, not null.
void EffectController::Clear() {
    if (actorEffects) actorEffects->clear();
    if (strEffectNames) strEffectNames->clear();
}

}  // namespace twofold
