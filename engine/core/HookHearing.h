#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

// Works out from a class which hooks it hears (Component::Hook bits), so that no flags are kept
// by hand: a class hears a hook when it (or a class between it and `Base`) overrides it. A hook
// `Base` does not have is not heard; an override `T` cannot name from here counts as heard.
template <class T, class Base>
constexpr uint8_t DeclaredHooks() {
    uint8_t hooks = 0;
#define ENGINE_HEARS(HOOK, BIT)                                                             \
    if constexpr (requires { &Base::HOOK; }) {                                              \
        if constexpr (requires { &T::HOOK; }) {                                             \
            if (!std::is_same_v<decltype(&T::HOOK), decltype(&Base::HOOK)>) hooks |= (BIT); \
        } else {                                                                            \
            hooks |= (BIT);                                                                 \
        }                                                                                   \
    }
    ENGINE_HEARS(Tick, Component::TICK)
    ENGINE_HEARS(FixedTick, Component::FIXED_TICK)
    ENGINE_HEARS(LateTick, Component::LATE_TICK)
    ENGINE_HEARS(OnContactStay, Component::CONTACT_STAY)
    ENGINE_HEARS(OnOverlapStay, Component::OVERLAP_STAY)
#undef ENGINE_HEARS
    return hooks;
}

// The hooks component class `T` only forwards to parts it holds: a class names the one doing
// the forwarding as `FrameHookForwarder`; its hooks that `T` overrides again count as its own.
template <class T>
constexpr uint8_t ForwardedHooks() {
    if constexpr (requires { typename T::FrameHookForwarder; }) {
        using F = typename T::FrameHookForwarder;
        uint8_t hooks = 0;
        if (std::is_same_v<decltype(&T::Tick), decltype(&F::Tick)>) hooks |= Component::TICK;
        if (std::is_same_v<decltype(&T::FixedTick), decltype(&F::FixedTick)>)
            hooks |= Component::FIXED_TICK;
        if (std::is_same_v<decltype(&T::LateTick), decltype(&F::LateTick)>)
            hooks |= Component::LATE_TICK;
        if (std::is_same_v<decltype(&T::OnContactStay), decltype(&F::OnContactStay)>)
            hooks |= Component::CONTACT_STAY;
        if (std::is_same_v<decltype(&T::OnOverlapStay), decltype(&F::OnOverlapStay)>)
            hooks |= Component::OVERLAP_STAY;
        return hooks & DeclaredHooks<F, Component>();
    }
    return 0;
}

// Base of the parts a component forwards hooks to: each knows which hooks its class hears when
// made by MakeHearing, and hears every hook when made otherwise.
class HookHearer {
  public:
    // Component::Hook bits.
    uint8_t HeardHooks() const { return heardHooks_; }
    bool Hears(uint8_t hook) const { return (heardHooks_ & hook) != 0; }

  protected:
    HookHearer() = default;
    HookHearer(const HookHearer&) = default;
    HookHearer& operator=(const HookHearer&) = default;
    ~HookHearer() = default;

  private:
    template <class T, class Base, class... Args>
    friend std::unique_ptr<T> MakeHearing(Args&&... args);
    uint8_t heardHooks_ = Component::ALL_HOOKS;
};

// A new T (a HookHearer below `Base`) that hears the hooks its class overrides over `Base`.
template <class T, class Base, class... Args>
std::unique_ptr<T> MakeHearing(Args&&... args) {
    static_assert(std::is_base_of_v<HookHearer, Base> && std::is_base_of_v<Base, T>);
    auto part = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<HookHearer&>(*part).heardHooks_ = DeclaredHooks<T, Base>();
    return part;
}

}  // namespace engine
