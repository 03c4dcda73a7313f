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
// ---- end of rank boards ----

}  // namespace twofold
