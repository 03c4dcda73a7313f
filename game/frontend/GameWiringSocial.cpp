// The community page acts on the game-server's replies about players: profiles, friends, notices,
// mail and the rank boards.
#include "game/community/UIPageUGC.h"
#include "game/content/CommunitySocialEvents.h"
#include "game/content/EventHub.h"
#include "game/frontend/GameWiringSupport.h"

namespace twofold::wiring {

namespace {

// ---- profiles ----
void WireProfiles() {}
// ---- end of profiles ----

// ---- friends ----
void WireFriends() {}
// ---- end of friends ----

// ---- notices ----
void WireNotices() {}
// ---- end of notices ----

// ---- mail ----
void WireMail() {}
// ---- end of mail ----

// ---- rank boards ----
void WireRanks() {}
// ---- end of rank boards ----

}  // namespace

void WireCommunitySocial() {
    WireProfiles();
    WireFriends();
    WireNotices();
    WireMail();
    WireRanks();
}

}  // namespace twofold::wiring
