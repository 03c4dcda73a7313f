/*
 * Switches and destroys scene objects through handles that may be empty; the actor and graphic
 * overloads check their handle, then hand its game object to the GameObject overload.
 */
#include "game/core/GameObjetHelper.h"

namespace twofold {

void GameObjetHelper::SetActive(const engine::Ref<Actor>& actor, bool isActive) {
    if (!actor) return;
    SetActive(engine::Ref<engine::GameObject>(actor->GetGameObject()), isActive);
}

void GameObjetHelper::SetActive(const engine::Ref<engine::GameObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

void GameObjetHelper::SetActive(const engine::Ref<engine::Graphic>& graphic, bool isActive) {
    // An element whose state already matches is left alone, so hiding one under an inactive parent
    // leaves its own flag untouched.
    if (!graphic || graphic->IsActiveAndEnabled() == isActive) return;
    SetActive(engine::Ref<engine::GameObject>(graphic->GetGameObject()), isActive);
}

void GameObjetHelper::Destroy(const engine::Ref<engine::GameObject>& object) {
    if (!object || object->IsDestroyPending()) return;
    engine::Destroy(object.Get());
}

void GameObjetHelper::Destroy(const engine::Ref<Actor>& actor) {
    if (!actor) return;
    Destroy(engine::Ref<engine::GameObject>(actor->GetGameObject()));
}

}  // namespace twofold
