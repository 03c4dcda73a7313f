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
// One notice about the player's levels and comments: the level, its name and the notice's
// author id (sent back when the notice is seen). `s_gold`, the gift coins the level got in all,
// comes with a gift; `supportTotal`, the level's likes in all, with a like of the level; `cid`,
// the comment, with an answer to a comment or a like of one; 0 elsewhere.
struct NoticeEntry {
    int32_t sid = 0;
    std::string stage_name;
    int32_t author_id = 0;
    int32_t s_gold = 0;
    int32_t cid = 0;
    int32_t supportTotal = 0;
};

// The player's notices arrived, in the server's five lists: gifts, answers to levels, answers
// to comments, likes of levels, likes of comments.
struct CommunityNoticesArrived {
    std::vector<NoticeEntry> gift;
    std::vector<NoticeEntry> reply_stage;
    std::vector<NoticeEntry> reply_comment;
    std::vector<NoticeEntry> support_stage;
    std::vector<NoticeEntry> support_comment;
};
// ---- end of notices ----

// ---- mail ----
// One attachment of a mail: the gift kind (0 to 6) and how many.
struct MailGift {
    int32_t gift = 0;
    int32_t count = 0;
};

// One mail: its creation time stamp (its key in every mail request), title and text (the
// sender's, shown as written), its read, starred and collected flags and, when `hasAttach`, its
// attachments.
struct MailEntry {
    int64_t ts_create = 0;
    std::string title;
    std::string content;
    bool is_read = false;
    bool is_star = false;
    bool is_got = false;
    bool hasAttach = false;
    std::vector<MailGift> attach;
};

// The player's mail arrived; `isWillRefreshEmailDialog`: it was asked for to show the dialog.
struct CommunityMailsArrived {
    std::vector<MailEntry> mails;
    bool isWillRefreshEmailDialog = false;
};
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
