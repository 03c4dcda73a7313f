/*
 * Deletes objects from the phone editor and ties loose decorations to the tiles under them.
 * Deletion frees the attribute panel first, takes the actor off the manager's lists, then hands
 * the image to the scene model and refreshes the neighbouring ground.
 */
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/GameObjetHelper.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"

namespace twofold {

namespace {

// The first live tile of the list whose cell lies directly below `cell`.
Actor* TileBelow(AbilityType type, engine::Vector3 cell) {
    for (const engine::Ref<Actor>& entry : ActorManager::GetInstance()->GetAbilityActors(type)) {
        if (!ActorManager::IsLive(entry)) continue;
        const engine::Vector3 tile = MathUtil::GetGirdByImage(entry->GetImage());
        // Rows count upwards: a decoration in cell (5, 4) matches a tile in (5, 3).
        if (tile.x == cell.x && tile.y == cell.y - 1.0f) return entry.Get();
    }
    return nullptr;
}

}  // namespace

void UIPageEditorPhone::DeleteImage(engine::Image* image) {
    engine::GameObject* object = image ? image->GetGameObject() : nullptr;
    if (!object) return;
    // The panel hangs under the selected object, so it must be moved away first or it would be
    // destroyed with it.
    if (imageSelectAttribute && imageSelectAttribute->GetGameObject()->GetParent() == object) {
        ResetAttributeParent();
        HideAttribute();
    }
    Actor* left = nullptr;
    Actor* right = nullptr;
    ActorManager* manager = ActorManager::GetInstance();
    ActorManager::ActorList* all = manager->GetAllActors();
    Actor* actor = object->GetComponent<Actor>();
    // The empty iterator is never compared: the test below checks the same two pointers first.
    const auto listed =
        all && actor
            ? std::find_if(all->begin(), all->end(),
                           [actor](const engine::Ref<Actor>& e) { return e.Get() == actor; })
            : ActorManager::ActorList::iterator();
    if (all && actor && listed != all->end()) {
        // Backgrounds are never deleted.
        if (actor->IsExistAbility(AbilityType::BACKGROUND) ||
            actor->IsExistAbility(AbilityType::BACKGROUNDAPPEND))
            return;
        // Looked up while the tile is still on the ground list.
        if (actor->IsExistAbility(AbilityType::GROUND))
            std::tie(left, right) = UIPageEditor::FindGroundNeighbours(actor);
        if (Actor::AbilityList* abilities = actor->GetAllAbilities()) {
            for (const auto& ability : *abilities)
                manager->RemoveAbilityActor(actor, ability->abilityType);
        }
        all->erase(listed);
        // Its decorations go with it at the end of the frame.
        GameObjetHelper::Destroy(engine::Ref<Actor>(actor));
    }
    UIPageEditor* model = GetSceneModel();
    if (!model) return;
    model->DeleteImage(image);
    // The deleted tile is off the ground list already, so its neighbours no longer see it.
    if (left) model->EnsureGroundSprite(left, true);
    if (right) model->EnsureGroundSprite(right, true);
}

void UIPageEditorPhone::ResetRandomThingParent() {
    // A copy, so changes to the manager's list cannot upset the loop.
    const ActorManager::ActorList decorations =
        ActorManager::GetInstance()->GetAbilityActors(AbilityType::RandomThing);
    for (const engine::Ref<Actor>& entry : decorations) {
        // Decorations that already have a parent are skipped, so repeated calls add no duplicate
        // children.
        if (!ActorManager::IsLive(entry) || entry->parentActor) continue;
        const engine::Vector3 cell = MathUtil::GetGirdByImage(entry->GetImage());
        // Stone wins over ground; with neither, the decoration stays loose.
        Actor* tile = TileBelow(AbilityType::STONE, cell);
        if (!tile) tile = TileBelow(AbilityType::GROUND, cell);
        if (!tile) continue;
        // Both links are needed: moving a tile carries the decorations in its child list.
        entry->SetParentActor(tile);
        tile->GetListChildren().emplace_back(entry.Get());
    }
}

}  // namespace twofold
