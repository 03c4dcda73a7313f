/*
 * Holds one struct per notice or mail request, in the shape RequestEnvelope expects: a static
 * reqType, a token, and a Body whose Fields names its JSON keys in output order. The requests on a
 * single mail carry its ts_create, and the bulk one carries a list of them. The reqType strings
 * also choose the reply cap in ReplyLimits, so they must match its tables letter for letter.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// Notices and mail; module "common". Request records: data only, written by RequestEnvelope; a text
// left unset is sent as null.

struct Request_Common_Notifies {
    static constexpr std::string_view reqType = "common_notifies";
    std::optional<std::string> token;
    struct Body {
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

struct Request_Common_GotNotifies {
    static constexpr std::string_view reqType = "common_gotNotifies";
    std::optional<std::string> token;
    struct Body {
        std::optional<std::string> type;
        // Both numbers are always written, as 0 when the caller does not set them.
        int32_t sid = 0;
        int32_t author_id = 0;
        template <class W>
        void Fields(W& w) const {
            w("type", type);
            w("sid", sid);
            w("author_id", author_id);
        }
    };
    Body body;
};

struct Request_Common_GetNotice {
    // Not in the ReplyLimits tables, so its reply takes the one-record cap, unlike
    // common_notifies.
    static constexpr std::string_view reqType = "common_getNotice";
    std::optional<std::string> token;
    struct Body {
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

struct Request_Common_Emails {
    // The struct says Emails but the string says mails, and ReplyLimits matches the string to give
    // the list-page cap.
    static constexpr std::string_view reqType = "common_mails";
    std::optional<std::string> token;
    struct Body {
        std::optional<std::string> channel;
        template <class W>
        void Fields(W& w) const {
            w("channel", channel);
        }
    };
    Body body;
};

struct Request_Common_EmailRead {
    static constexpr std::string_view reqType = "common_mailRead";
    std::optional<std::string> token;
    struct Body {
        // Written as a bare decimal number with all 64 bits kept: a value such as 1700000000000
        // would not fit an int32_t.
        int64_t ts_create = 0;
        template <class W>
        void Fields(W& w) const {
            w("ts_create", ts_create);
        }
    };
    Body body;
};

struct Request_Common_EmailStar {
    static constexpr std::string_view reqType = "common_mailStar";
    std::optional<std::string> token;
    struct Body {
        int64_t ts_create = 0;
        // Goes out as true or false, because WriteValue tests for bool before the integer branch,
        // which would print 1 or 0. False is written too, not left out.
        bool is_star = false;
        template <class W>
        void Fields(W& w) const {
            w("ts_create", ts_create);
            w("is_star", is_star);
        }
    };
    Body body;
};

struct Request_Common_EmailGetAttach {
    // The body matches that of common_mailRead, so only this string separates fetching from
    // reading.
    static constexpr std::string_view reqType = "common_mailGetAttach";
    std::optional<std::string> token;
    struct Body {
        int64_t ts_create = 0;
        template <class W>
        void Fields(W& w) const {
            w("ts_create", ts_create);
        }
    };
    Body body;
};

struct Request_Common_EmailGetAll {
    // Listed in ReplyLimits as a list page, while common_mailGetAttach takes the one-record cap.
    static constexpr std::string_view reqType = "common_mailGetAll";
    std::optional<std::string> token;
    struct Body {
        // The values 5 and 9 are written as "ts_create_list":[5,9], and an empty vector as [].
        std::vector<int64_t> ts_create_list;
        template <class W>
        void Fields(W& w) const {
            w("ts_create_list", ts_create_list);
        }
    };
    Body body;
};

}  // namespace twofold
