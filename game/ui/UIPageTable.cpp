/*
 * Stores pages in short lists searched by exact type; the header's Get reads handed-over entries
 * first, then found ones.
 */
#include "game/ui/UIPageTable.h"

namespace twofold {

void UIPageTable::Keep(UIPage* page) {
    if (page) found.push_back(Found{page, typeid(*page)});
}

// Even a null page is stored: the entry stays, and Get then answers null without falling back to a
// found page.
void UIPageTable::PutSet(std::type_index type, UIPage* page) {
    for (auto& [t, p] : handedOver) {
        if (t == type) {
            p = page;
            return;
        }
    }
    handedOver.emplace_back(type, page);
}

const engine::Ref<UIPage>* UIPageTable::FindSet(std::type_index type) const {
    for (const auto& [t, p] : handedOver)
        if (t == type) return &p;
    return nullptr;
}

int UIPageTable::Settled(std::type_index type) const {
    for (const auto& [t, index] : settled)
        if (t == type) return index;
    return UNSETTLED;
}

void UIPageTable::Clear() {
    found.clear();
    handedOver.clear();
    settled.clear();
}

}  // namespace twofold
