#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace twofold {

// The records the game-server client raises through EventHub when a reply about players lands:
// profiles, friends, notices, mail and the rank boards, for the community page to act on.

// ---- profiles ----
// ---- end of profiles ----

// ---- friends ----
// ---- end of friends ----

// ---- notices ----
// ---- end of notices ----

// ---- mail ----
// ---- end of mail ----

// ---- rank boards ----
// ---- end of rank boards ----

}  // namespace twofold
