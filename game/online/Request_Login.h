/*
 * Pairs each operation's name, a compile-time constant, with a body whose Fields hands the members
 * to a visitor as key and value. The caller fills the body, then the visitor walks it in the order
 * written here and decides how each member type is encoded. Guest login and binding carry a token
 * inside the body, while the version check keeps its token beside the body, out of reach of
 * Fields.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// Logins, the version check and the anti-addiction question; module "login". Only the version check
// carries the login token. Request records: data only, written by RequestEnvelope; a text left
// unset is sent as null.

struct Request_Login_Guest {
    // The "login_" prefix matters beyond the name: ServerLogMask tests for it and then masks
    // "error_msg" in this operation's logged texts too.
    static constexpr std::string_view reqType = "login_guest";
    struct Body {
        std::optional<std::string> language;
        std::optional<std::string> token;
        int32_t uid = 0;
        // The string is the key that goes out and the member only supplies the value, so renaming
        // a member is harmless while changing a string changes the request.
        template <class W>
        void Fields(W& w) const {
            w("language", language);
            w("token", token);
            w("uid", uid);
        }
    };
    Body body;
};

struct Request_Login_User {
    static constexpr std::string_view reqType = "login_user";
    struct Body {
        std::optional<std::string> account;
        std::optional<std::string> password;
        template <class W>
        void Fields(W& w) const {
            w("account", account);
            w("password", password);
        }
    };
    Body body;
};

struct Request_Login_Register {
    // ServerErrorCode::TABLE holds two rows under this exact text, 615 and 639. If the two
    // spellings drift apart, Matches finds no row and returns false for both codes.
    static constexpr std::string_view reqType = "login_register";
    struct Body {
        std::optional<std::string> account;
        std::optional<std::string> password;
        std::optional<std::string> nickname;
        // A plain integer has no unset state: left alone it goes out as 0, where the optional
        // texts go out as null.
        int32_t gender = 0;
        std::optional<std::string> country;
        std::optional<std::string> head;
        int32_t channel = 0;
        std::optional<std::string> language;
        std::optional<std::string> device_id;
        template <class W>
        void Fields(W& w) const {
            w("account", account);
            w("password", password);
            w("nickname", nickname);
            w("gender", gender);
            w("country", country);
            w("head", head);
            w("channel", channel);
            w("language", language);
            w("device_id", device_id);
        }
    };
    Body body;
};

struct Request_Login_Bind {
    static constexpr std::string_view reqType = "login_bind";
    struct Body {
        std::optional<std::string> token;
        int32_t uid = 0;
        std::optional<std::string> account;
        std::optional<std::string> password;
        std::optional<std::string> nickname;
        int32_t gender = 0;
        std::optional<std::string> country;
        std::optional<std::string> head;
        int32_t channel = 0;
        template <class W>
        void Fields(W& w) const {
            w("token", token);
            w("uid", uid);
            w("account", account);
            w("password", password);
            w("nickname", nickname);
            w("gender", gender);
            w("country", country);
            w("head", head);
            w("channel", channel);
        }
    };
    Body body;
};

struct Request_Login_ClientVersion {
    static constexpr std::string_view reqType = "login_clientVersion";
    std::optional<std::string> token;
    struct Body {
        // Text here, but an integer in the register and bind bodies, so the same key "channel" has
        // a different JSON type in this request.
        std::optional<std::string> channel;
        template <class W>
        void Fields(W& w) const {
            w("channel", channel);
        }
    };
    Body body;
};

struct Request_Login_CanSkipAntiAddiction {
    static constexpr std::string_view reqType = "login_canSkipAntiAddiction";
    struct Body {
        // There is nothing to visit, but the member keeps this body usable by generic code that
        // calls Fields on every body.
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

}  // namespace twofold
