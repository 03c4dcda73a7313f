#pragma once

namespace twofold {

// The ability classes of game/player (success, memory and check points).
// Gives each of them its row in AbilityFactory; safe to call again.
void RegisterPlayerAbilities();

}  // namespace twofold
