#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "game/content/AbilityType.h"
#include "game/core/Ability.h"

namespace twofold {

// Turns an AbilityType into a new ability of its class: one table, indexed by the type value.
class AbilityFactory {
  public:
    // A new ability whose abilityType is `type`; null for types outside 0..CHECKPOINT and for the
    // types that have no class.
    static std::unique_ptr<Ability> Create(AbilityType type);
    // A new T, told which hooks its class hears: what Create makes for T's type.
    template <class T>
    static std::unique_ptr<Ability> Make() {
        auto ability = std::make_unique<T>();
        ability->hearsContactStay = engine::DeclaresContactStay<T, Ability>();
        ability->hearsOverlapStay = engine::DeclaresOverlapStay<T, Ability>();
        ability->hearsTick = !std::is_same_v<decltype(&T::Tick), decltype(&Ability::Tick)>;
        ability->hearsFixedTick =
            !std::is_same_v<decltype(&T::FixedTick), decltype(&Ability::FixedTick)>;
        return ability;
    }
};

}  // namespace twofold
