#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/UIUtils.h"

namespace twofold {

// Parts the scene builders share. Main thread only.

// A page of class T stretched over `root`, with a canvas of its own.
template <class T>
T* CreatePage(const char* name, engine::GameObject* root) {
    engine::GameObject* object = UIUtils::CreateStretched(name, root);
    object->AddComponent<engine::Canvas>();
    return object->AddComponent<T>();
}

// A stretched layer of `parent` drawn (and taking touches) in its own sorting order, above or
// below its siblings whatever their order.
inline engine::GameObject* CreateLayer(const char* name, engine::GameObject* parent,
                                       int sortingOrder) {
    engine::GameObject* layer = UIUtils::CreateStretched(name, parent);
    auto* canvas = layer->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    return layer;
}

}  // namespace twofold
