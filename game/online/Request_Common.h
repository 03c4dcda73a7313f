/*
 * Holds one struct per player or friend request, pairing a fixed reqType with a token and a Body.
 * The outer structs have no Fields, so RequestEnvelope writes their reqType, token and body itself
 * and calls Fields only on the Body. The strings passed in Fields are the JSON keys and the call
 * order is the output order, so changing either changes the text sent.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// Player profiles and social; module "common". Request records: data only, written by
// RequestEnvelope; a text left unset is sent as null.

struct Request_Common_ModifyUser {
    static constexpr std::string_view reqType = "common_modifyUser";
    // The envelope tests whether the member exists, not whether it is set, so the "token" key is
    // written even when this is empty.
    std::optional<std::string> token;
    struct Body {
        std::optional<std::string> nickname;
        // Not optional, so it is sent even when the caller leaves it alone, as 0.
        int32_t gender = 0;
        std::optional<std::string> country;
        std::optional<std::string> head;
        template <class W>
        void Fields(W& w) const {
            w("nickname", nickname);
            w("gender", gender);
            w("country", country);
            w("head", head);
        }
    };
    Body body;
};

struct Request_Common_GetPalyerInfo {
    // This string is what goes out; the struct's name never reaches the JSON.
    static constexpr std::string_view reqType = "common_getPlayerInfo";
    std::optional<std::string> token;
    struct Body {
        int32_t uid = 0;
        template <class W>
        void Fields(W& w) const {
            w("uid", uid);
        }
    };
    Body body;
};

struct Request_Common_GetMyInfo {
    static constexpr std::string_view reqType = "common_getMyInfo";
    std::optional<std::string> token;
    struct Body {
        // Needed though empty: without Fields, WriteObject would treat the Body as a request and
        // look for Body::reqType, which does not compile. With it the body is written as {}.
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

struct Request_Common_FollowPlayer {
    static constexpr std::string_view reqType = "common_followPlayer";
    std::optional<std::string> token;
    struct Body {
        int32_t uid = 0;
        template <class W>
        void Fields(W& w) const {
            w("uid", uid);
        }
    };
    Body body;
};

struct Request_Common_UnfollowPlayer {
    // The body has the same shape as the follow request's, so only this string tells the two
    // apart.
    static constexpr std::string_view reqType = "common_unfollowPlayer";
    std::optional<std::string> token;
    struct Body {
        int32_t uid = 0;
        template <class W>
        void Fields(W& w) const {
            w("uid", uid);
        }
    };
    Body body;
};

struct Request_Common_FollowedAndFriendsList {
    // ReplyLimits lists this exact string among its list pages. Changing it here alone would drop
    // the reply to the one-record cap.
    static constexpr std::string_view reqType = "common_followedAndFriendsList";
    std::optional<std::string> token;
    struct Body {
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

struct Request_Common_FriendUpdates {
    static constexpr std::string_view reqType = "common_friendUpdates";
    std::optional<std::string> token;
    struct Body {
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

struct Request_Common_UpLoadFBFriendsList {
    static constexpr std::string_view reqType = "common_upLoadFBFriendsList";
    std::optional<std::string> token;
    struct Body {
        // A plain vector, so an empty list is written as [] and not as null.
        std::vector<std::string> friends_list;
        template <class W>
        void Fields(W& w) const {
            w("friends_list", friends_list);
        }
    };
    Body body;
};

struct Request_Common_FinishedList {
    // Also matched by name in ReplyLimits, for the list-page cap.
    static constexpr std::string_view reqType = "common_finishedSidList";
    std::optional<std::string> token;
    struct Body {
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

}  // namespace twofold
