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
// A followed player or a friend, as the friends dialog lists them.
struct FriendPlayer {
    int32_t uid = 0;
    std::string head;
    std::string nickname;
};

// One news item about a followed player (`uid`). Only "publish_stage" is shown: `who` published
// the level `where`; other types carry no text.
struct FriendUpdate {
    int32_t uid = 0;
    std::string type;
    std::string who;
    std::string where;
};

// The followed players and, among them, those who follow back (the friends).
struct FriendListArrived {
    std::vector<FriendPlayer> followed;
    std::vector<FriendPlayer> followedEach;
};

// The news of the followed players, newest as the server orders them.
struct FriendUpdatesArrived {
    std::vector<FriendUpdate> followed;
};
// ---- end of friends ----

// ---- notices ----
// ---- end of notices ----

// ---- mail ----
// ---- end of mail ----

// ---- rank boards ----
// One row of a player rank board: the player and the board's value, as the server wrote it.
struct PlayerRankEntry {
    int32_t uid = 0;
    std::string nickname;
    std::string head;
    std::string value;
};

// The two player boards: the rich board and the score board.
enum class PlayerRankBoard : int32_t { Rich = 0, Score = 1 };

// A board's rows arrived, best first; raised in the start scene only.
struct PlayerRankArrived {
    PlayerRankBoard board = PlayerRankBoard::Rich;
    std::vector<PlayerRankEntry> rank;
};
// ---- end of rank boards ----

}  // namespace twofold
