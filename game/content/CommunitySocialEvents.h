#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/content/MapInfo.h"

namespace twofold {

// The records the game-server client raises through EventHub when a reply about players lands:
// profiles, friends, notices, mail and the rank boards, for the community page to act on.

// ---- profiles ----
// Another player's profile as the server shows it, with the levels they published.
struct PlayerProfile {
    int32_t uid = 0;
    std::string nickname;
    std::string head;
    int32_t fans = 0;
    std::string country;
    int32_t gender = 0;
    // The player follows this one.
    bool is_follow = false;
    std::vector<MapInfo> stages;
};

// Another player's profile arrived.
struct CommunityPlayerInfoArrived {
    PlayerProfile profile;
};

// A follow (isFollowed) or unfollow was taken; the other player has `followed_user_fans` fans.
struct CommunityFollowChanged {
    bool isFollowed = false;
    int32_t followed_user_fans = 0;
};

// The server stored the player's profile (UserInfo holds what it stored).
struct CommunityProfileModified {};

// The server refused the nickname (sensitive words): the one before the edit comes back.
struct CommunityNicknameRefused {};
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
