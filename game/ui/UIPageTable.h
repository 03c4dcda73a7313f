#pragma once

#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace twofold {

// The pages a scene root knows, asked for by class: GetPage<UIPageScene>() on a root. The
// folders that own the pages name the class when they ask, so the roots never need to know it.
// Two kinds of entry: pages found once, in hierarchy order (Keep), where a class's page is the
// first found page of that class, settled at the first request and kept; and pages handed over
// for a class (Set), which win over found ones. A page that is gone answers null. Main thread
// only.
class UIPageTable {
  public:
    // Appends a found page (null is ignored).
    void Keep(UIPage* page);
    // The page of class T from now on (null forgets a handed-over page of T).
    template <class T>
    void Set(T* page) {
        PutSet(typeid(T), page);
    }
    template <class T>
    T* Get() const {
        static_assert(std::is_base_of_v<UIPage, T>, "a page table holds pages");
        if (const engine::Ref<UIPage>* handed = FindSet(typeid(T)))
            return static_cast<T*>(handed->Get());
        int index = Settled(typeid(T));
        if (index == UNSETTLED) {
            index = FirstOf(typeid(T), [](UIPage* page) { return dynamic_cast<T*>(page); });
            settled.emplace_back(typeid(T), index);
        }
        return index < 0 ? nullptr : static_cast<T*>(found[static_cast<size_t>(index)].page.Get());
    }
    void Clear();

  private:
    static constexpr int UNSETTLED = -2;
    struct Found {
        engine::Ref<UIPage> page;
        std::type_index type;  // the page's own class, known even after it is gone
    };

    void PutSet(std::type_index type, UIPage* page);
    const engine::Ref<UIPage>* FindSet(std::type_index type) const;
    int Settled(std::type_index type) const;
    // The index of the first found page that is a T (a page of exactly T that is gone counts),
    // or -1.
    template <class IsT>
    int FirstOf(std::type_index type, IsT isT) const {
        for (size_t i = 0; i < found.size(); ++i) {
            UIPage* page = found[i].page.Get();
            if (page ? isT(page) != nullptr : found[i].type == type) return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<Found> found;
    std::vector<std::pair<std::type_index, engine::Ref<UIPage>>> handedOver;
    mutable std::vector<std::pair<std::type_index, int>> settled;
};

}  // namespace twofold
