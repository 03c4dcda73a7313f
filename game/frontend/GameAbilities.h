#pragma once

namespace twofold {

// Fills AbilityFactory's type-to-class table with the rows of every folder that owns ability
// classes. Called once at start-up, before any level is built; calling it again changes nothing.
void RegisterGameAbilities();

}  // namespace twofold
