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
void WireNotices() {
    EventHub::Subscribe<CommunityNoticesArrived>([](const CommunityNoticesArrived& event) {
        if (UIPageUGC* page = StartScenePage<UIPageUGC>())
            page->OnResponseNotice(event.gift, event.reply_stage, event.reply_comment,
                                   event.support_stage, event.support_comment);
    });
}
// ---- end of notices ----

// ---- mail ----
void WireMail() {
    EventHub::Subscribe<CommunityMailsArrived>([](const CommunityMailsArrived& event) {
        UIPageUGC* page = StartScenePage<UIPageUGC>();
        if (!page) return;
        page->OnResponseEmail(event.mails);
        if (event.isWillRefreshEmailDialog) page->ShowDialog_Email();
    });
}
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
