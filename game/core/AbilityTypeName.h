#pragma once

#include "game/content/AbilityType.h"

namespace twofold {

// The enumerator's name as written in AbilityType ("PUSHABLE", "RandomThing"; NULL_ is "NULL");
// null for a value that names no enumerator. Static text, never freed.
const char* AbilityTypeName(AbilityType type);

}  // namespace twofold
