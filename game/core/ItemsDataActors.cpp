/*
 * Applies a catalogue entry to an actor: its ability, or its layer and the matching place in the
 * current level view. An entry is found by name or given by index, and an index is only good for
 * the item span it was found in. Unknown names change nothing.
 */
#include "game/content/ItemsData.h"

#include <cassert>

#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/core/Actor.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"

namespace twofold {

// The catalogue's part of a level build: giving an actor its ability and its layer.

void ItemsData::AddItemScript(std::string_view itemName, Actor* actor,
                              std::span<const Item> items) {
    assert(actor && "AddItemScript needs an actor");
    if (!actor) return;
    // GetIndexOfItem normalises; normalising twice gives the same name.
    AddItemScriptOfIndex(GetIndexOfItem(itemName, items), actor, items);
}

void ItemsData::AddItemScriptOfIndex(int32_t index, Actor* actor, std::span<const Item> items) {
    assert(actor && "AddItemScript needs an actor");
    // The sign is tested before the cast, since -1 as size_t would be a huge number.
    if (!actor || index < 0 || static_cast<size_t>(index) >= items.size()) return;
    const AbilityType abilityType = items[index].abilityType;
    if (abilityType == AbilityType::NULL_) return;
    actor->AddAbility(abilityType);
    if (IsFrameAnimation(abilityType)) EventHub::Raise(CatalogueAnimationAdded{actor, abilityType});
}

void ItemsData::SetItemLayer(std::string_view itemName, Actor* actor, std::span<const Item> items) {
    assert(actor && "SetItemLayer needs an actor");
    if (!actor) return;
    const int32_t index = GetIndexOfItem(itemName, items);
    if (index < 0) return;
    const int32_t layer = items[index].layer;
    // The layer number is set even without a level view or band; the actor then simply keeps its
    // parent.
    actor->SetLayer(layer);
    const LevelView* view = LevelView::Current();
    engine::Transform* parent = view ? view->GetParentTransform(layer) : nullptr;
    if (parent) MathUtil::SetInParent(parent, actor->GetTransform(), layer, false);
}

}  // namespace twofold
