#pragma once

#include <memory>

#include "engine/core/HookHearing.h"
#include "game/core/Ability.h"
#include "game/core/AbilityType.h"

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
        return engine::MakeHearing<T, Ability>();
    }
};

}  // namespace twofold
