#pragma once

namespace twofold {

// The ability classes of game/story (home and town).
// Gives each of them its row in AbilityFactory; safe to call again.
void RegisterStoryAbilities();

}  // namespace twofold
