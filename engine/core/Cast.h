#pragma once

#include <type_traits>
#include <typeinfo>

namespace engine {

// `p` as a T, or null. A final T is matched by its exact type alone: a failed dynamic_cast walks
// the object's whole class tree, the dearest step of a component or ability search.
template <class T, class Base>
T* CastTo(Base* p) {
    if constexpr (std::is_final_v<T>) {
        if (!p) return nullptr;
        const Base& seen = *p;
        return typeid(seen) == typeid(T) ? static_cast<T*>(p) : nullptr;
    } else {
        return dynamic_cast<T*>(p);
    }
}

}  // namespace engine
