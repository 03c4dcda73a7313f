// The community page acts on the game-server's replies about players: profiles, friends, notices,
// mail and the rank boards.
#include "game/community/UIPageUGC.h"
#include "game/content/CommunitySocialEvents.h"
#include "game/content/EventHub.h"
#include "game/frontend/GameWiringSupport.h"

namespace twofold::wiring {

namespace {

// ---- profiles ----
void WireProfiles() {
    // A capture-free subscription: the page is looked up again for each event, so no pointer to a
    // page outlives the start scene. When that scene is closed StartScenePage gives null and the
    // reply is dropped; nothing here keeps it for a later opening.
    EventHub::Subscribe<CommunityPlayerInfoArrived>([](const CommunityPlayerInfoArrived& event) {
        if (UIPageUGC* page = StartScenePage<UIPageUGC>())
            page->OnResponseGetOtherInfo(event.profile);
    });
    EventHub::Subscribe<CommunityFollowChanged>([](const CommunityFollowChanged& event) {
        UIPageUGC* page = StartScenePage<UIPageUGC>();
        if (!page) return;
        // One event serves both directions. The same fan count goes along either way, and
        // isFollowed alone picks which answer the page gives.
        if (event.isFollowed)
            page->OnResponseFollowed(event.followed_user_fans);
        else
            page->OnResponseUnfollow(event.followed_user_fans);
    });
    EventHub::Subscribe<CommunityProfileModified>([](const CommunityProfileModified&) {
        if (UIPageUGC* page = StartScenePage<UIPageUGC>()) page->OnResponseModifyUser();
    });
    EventHub::Subscribe<CommunityNicknameRefused>([](const CommunityNicknameRefused&) {
        if (UIPageUGC* page = StartScenePage<UIPageUGC>()) page->OnResponseNicknameRefused();
    });
}
// ---- end of profiles ----

// ---- friends ----
void WireFriends() {
    EventHub::Subscribe<FriendListArrived>([](const FriendListArrived& event) {
        // Both lists go over in one call, so the page never gets one of them without the other
        // from this event.
        if (UIPageUGC* page = StartScenePage<UIPageUGC>())
            page->OnResponseFriendList(event.followed, event.followedEach);
    });
    EventHub::Subscribe<FriendUpdatesArrived>([](const FriendUpdatesArrived& event) {
        if (UIPageUGC* page = StartScenePage<UIPageUGC>())
            page->OnResponseFriendsUpdate(event.followed);
    });
}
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
        // The mails go in before the dialog is opened, so ShowDialog_Email runs on a page that
        // already has this event's list. Without the flag the list is still delivered, just
        // without that call.
        page->OnResponseEmail(event.mails);
        if (event.isWillRefreshEmailDialog) page->ShowDialog_Email();
    });
}
// ---- end of mail ----

// ---- rank boards ----
void WireRanks() {
    EventHub::Subscribe<PlayerRankArrived>([](const PlayerRankArrived& event) {
        UIPageUGC* page = StartScenePage<UIPageUGC>();
        if (!page) return;
        // Everything that is not Rich goes to the score record, so a further PlayerRankBoard value
        // would land there unless it gets a branch of its own.
        if (event.board == PlayerRankBoard::Rich)
            page->OnRefreshRichInfoRecord(event.rank);
        else
            page->OnRefreshScoreInfoRecord(event.rank);
    });
}
// ---- end of rank boards ----

}  // namespace

// Only subscribes. It can run before the start scene exists, because the handlers look for the
// page when an event comes.
void WireCommunitySocial() {
    WireProfiles();
    WireFriends();
    WireNotices();
    WireMail();
    WireRanks();
}

}  // namespace twofold::wiring
