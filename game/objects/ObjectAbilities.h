#pragma once

namespace twofold {

// The ability classes of game/objects.
// Gives each of them its row in AbilityFactory; safe to call again.
void RegisterObjectAbilities();

}  // namespace twofold
