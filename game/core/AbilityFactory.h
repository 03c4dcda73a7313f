#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/HookHearing.h"
#include "game/content/AbilityType.h"
#include "game/core/Ability.h"

namespace twofold {

// Turns an AbilityType into a new ability of its class: one table, indexed by the type value.
// Each folder that owns ability classes registers its rows (objects/ObjectAbilities.cpp and the
// like); RegisterGameAbilities (game/frontend/GameAbilities.h) registers them all and is called
// at start-up, before any level is built.
class AbilityFactory {
  public:
    using Maker = std::unique_ptr<Ability> (*)();

    // A new ability whose abilityType is `type`; null for types outside 0..CHECKPOINT and for the
    // types that have no class (or whose row was never registered).
    static std::unique_ptr<Ability> Create(AbilityType type);
    // Gives row `type` its maker. Registering a row again with the same maker changes nothing,
    // so a repeated start-up leaves the table as it was. False, with the table unchanged and an
    // error in the log, for a type outside the catalogue, a null maker, or a row that already
    // makes another class.
    static bool Register(AbilityType type, Maker maker);
    template <class T>
    static bool Register(AbilityType type) {
        return Register(type, &Make<T>);
    }
    // A new T, told which hooks its class hears: what Create makes for T's type.
    template <class T>
    static std::unique_ptr<Ability> Make() {
        return engine::MakeHearing<T, Ability>();
    }
};

}  // namespace twofold
