#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// Coin shop, props, ranks, server time and the progress upload; module "common". Request records:
// data only, written by RequestEnvelope; a text left unset is sent as null.

struct Request_Common_GetMallList {
    static constexpr std::string_view reqType = "common_getMallList";
    std::optional<std::string> token;
    struct Body {
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

struct Request_Common_BuySkin {
    static constexpr std::string_view reqType = "common_buyAvatar";
    std::optional<std::string> token;
    struct Body {
        std::optional<std::string> id;  // "avatar_" followed by the skin id
        template <class W>
        void Fields(W& w) const {
            w("id", id);
        }
    };
    Body body;
};

struct Request_Common_BuyTheme {
    static constexpr std::string_view reqType = "common_buyTheme";
    std::optional<std::string> token;
    struct Body {
        std::optional<std::string> id;  // "theme_" followed by the theme id
        bool is_sGold = false;          // pays the gift-coin price, else the coin price
        template <class W>
        void Fields(W& w) const {
            w("id", id);
            w("is_sGold", is_sGold);
        }
    };
    Body body;
};

struct Request_Common_BuyItem {
    static constexpr std::string_view reqType = "common_buyItem";
    std::optional<std::string> token;
    struct Body {
        std::optional<std::string> id;  // the prop package name
        template <class W>
        void Fields(W& w) const {
            w("id", id);
        }
    };
    Body body;
};

struct Request_Common_UseItem {
    static constexpr std::string_view reqType = "common_useItem";
    std::optional<std::string> token;
    struct Body {
        std::optional<std::string> item;  // "checkpoint", "tip" or "video_tip"
        int32_t count = 0;
        template <class W>
        void Fields(W& w) const {
            w("item", item);
            w("count", count);
        }
    };
    Body body;
};

struct Request_Common_GetRankScore {
    static constexpr std::string_view reqType = "common_getRankScore";
    std::optional<std::string> token;
    struct Body {
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

struct Request_Common_GetRankRich {
    static constexpr std::string_view reqType = "common_getRankRich";
    std::optional<std::string> token;
    struct Body {
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

struct Request_Common_TimeNow {
    static constexpr std::string_view reqType = "common_timeNow";
    std::optional<std::string> token;
    struct Body {
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

struct Request_Common_UserProgress {
    static constexpr std::string_view reqType = "common_setUserProgress";
    std::optional<std::string> token;
    struct Body {
        std::optional<std::string> progress;  // the whole saved progress as JSON
        template <class W>
        void Fields(W& w) const {
            w("progress", progress);
        }
    };
    Body body;
};

}  // namespace twofold
