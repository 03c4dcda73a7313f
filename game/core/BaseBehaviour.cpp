/*
 * Caches a component's transform and scene object in OnCreate and serves showing, hiding and
 * visibility queries from those handles. Subclasses that override OnCreate need to call this one,
 * or the transform cache stays empty.
 */
#include "game/core/BaseBehaviour.h"

#include "engine/core/RectTransform.h"

namespace twofold {

void BaseBehaviour::OnCreate() {
    myTransform = GetTransform();
    myGameObject = GetGameObject();
}

void BaseBehaviour::HideGameObject() {
    if (myGameObject) myGameObject->SetActive(false);
}

void BaseBehaviour::ShowGameObject() {
    if (!myGameObject) myGameObject = GetGameObject();
    if (myGameObject) myGameObject->SetActive(true);
}

bool BaseBehaviour::IsShowingGameObject() const {
    return myGameObject && myGameObject->ActiveInHierarchy();
}

engine::RectTransform* BaseBehaviour::GetRectTransform() {
    // The cast gives null both for a plain transform and for an empty cache, so callers must check
    // the result.
    return dynamic_cast<engine::RectTransform*>(myTransform.Get());
}

}  // namespace twofold
