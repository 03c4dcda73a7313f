/*
 * Describes each action as an operation name, a login token and a body that a visitor walks
 * through Fields. Actions that need no more than the level and its author share
 * Request_SidAuthorBody, so a change there alters all of them at once. Sending gifts and setting
 * tags nest a second struct with its own Fields, which the visitor has to descend into.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/online/Request_SidAuthorBody.h"

namespace twofold {

// Actions on one community level: likes, collecting, gifts, reports and tags; module "stage".
// Request records: data only, written by RequestEnvelope; a text left unset is sent as null.

struct Request_Stage_Support {
    // Row 629 of ServerErrorCode::TABLE is looked up by this text and compared as an integer: an
    // "errCode" of 629 matches, the string "629" does not.
    static constexpr std::string_view reqType = "stage_actionSupport";
    std::optional<std::string> token;
    using Body = Request_SidAuthorBody;
    Body body;
};

struct Request_Stage_Unsupport {
    static constexpr std::string_view reqType = "stage_actionUnsupport";
    std::optional<std::string> token;
    using Body = Request_SidAuthorBody;
    Body body;
};

struct Request_Stage_Collect {
    // Codes 627 for collecting and 628 for undoing it belong to separate operation names, so
    // Matches with 627 is false for "stage_actionUncollect".
    static constexpr std::string_view reqType = "stage_actionCollect";
    std::optional<std::string> token;
    using Body = Request_SidAuthorBody;
    Body body;
};

struct Request_Stage_Uncollect {
    static constexpr std::string_view reqType = "stage_actionUncollect";
    std::optional<std::string> token;
    using Body = Request_SidAuthorBody;
    Body body;
};

struct Request_Stage_Reward {
    static constexpr std::string_view reqType = "stage_actionReward";
    std::optional<std::string> token;
    struct Body {
        // Counts of the seven gifts.
        struct Gift {
            // Zero counts are passed on like the others. Sending two of gift_3 alone gives 0 for
            // gift_0 to gift_2, 2 for gift_3 and 0 for the rest.
            int32_t gift_0 = 0;
            int32_t gift_1 = 0;
            int32_t gift_2 = 0;
            int32_t gift_3 = 0;
            int32_t gift_4 = 0;
            int32_t gift_5 = 0;
            int32_t gift_6 = 0;
            template <class W>
            void Fields(W& w) const {
                w("gift_0", gift_0);
                w("gift_1", gift_1);
                w("gift_2", gift_2);
                w("gift_3", gift_3);
                w("gift_4", gift_4);
                w("gift_5", gift_5);
                w("gift_6", gift_6);
            }
        };
        int32_t sid = 0;
        int32_t author_id = 0;
        // how many of each of the seven gifts are sent
        Gift gift;
        template <class W>
        void Fields(W& w) const {
            w("sid", sid);
            w("author_id", author_id);
            // Hands over a whole struct rather than a number or text, so the visitor must accept a
            // type that has Fields of its own.
            w("gift", gift);
        }
    };
    Body body;
};

struct Request_Stage_RewardFree {
    static constexpr std::string_view reqType = "stage_actionRewardFree";
    std::optional<std::string> token;
    using Body = Request_SidAuthorBody;
    Body body;
};

struct Request_Stage_Complain {
    // Tied to row 631 of ServerErrorCode::TABLE, which is compared as an integer.
    static constexpr std::string_view reqType = "stage_actionComplain";
    std::optional<std::string> token;
    using Body = Request_SidAuthorBody;
    Body body;
};

struct Request_Stage_SetTag {
    static constexpr std::string_view reqType = "stage_setTag";
    std::optional<std::string> token;
    struct Body {
        // Main tag: "puzzle", "action", "BUG" or "default"; sub tags in the editor's order.
        struct Tags {
            std::optional<std::string> main;
            // Not optional, unlike the main tag: with no sub tags the visitor still receives a
            // list, an empty one, and the order of the elements is the order it sees.
            std::vector<std::string> sub;
            template <class W>
            void Fields(W& w) const {
                w("main", main);
                w("sub", sub);
            }
        };
        int32_t sid = 0;
        Tags tags;
        template <class W>
        void Fields(W& w) const {
            w("sid", sid);
            w("tags", tags);
        }
    };
    Body body;
};

struct Request_Stage_GetTag {
    // Row 645 is compared as text, so both the number 645 and the string "645" match for this
    // operation.
    static constexpr std::string_view reqType = "stage_getTag";
    std::optional<std::string> token;
    struct Body {
        int32_t sid = 0;
        template <class W>
        void Fields(W& w) const {
            w("sid", sid);
        }
    };
    Body body;
};

}  // namespace twofold
