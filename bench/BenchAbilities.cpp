// Every benchmark program fills the ability table as the game does at start-up, before its main
// runs. This file is compiled into each program itself (not into a library), so the linker keeps
// it; the table it fills is constant-initialised, so the order of static initialisers is no
// concern.
#include "game/frontend/GameAbilities.h"

namespace {

[[maybe_unused]] const bool abilitiesRegistered = (twofold::RegisterGameAbilities(), true);

}  // namespace
