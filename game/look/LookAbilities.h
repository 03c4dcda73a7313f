#pragma once

namespace twofold {

// The ability classes of game/look (frame animation, backgrounds).
// Gives each of them its row in AbilityFactory; safe to call again.
void RegisterLookAbilities();

}  // namespace twofold
