#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// Account binding, cloud save and the login notice; module "account" (the notice goes to its own
// endpoint). None carries the login token. Request records: data only, written by RequestEnvelope;
// a text left unset is sent as null.

struct Request_Account_Bind {
    static constexpr std::string_view reqType = "account_bind";
    struct Body {
        std::optional<std::string> account_id;
        std::optional<std::string> device_id;
        template <class W>
        void Fields(W& w) const {
            w("account_id", account_id);
            w("device_id", device_id);
        }
    };
    Body body;
};

struct Request_Account_ProcessUpload {
    static constexpr std::string_view reqType = "account_processUpload";
    struct Body {
        std::optional<std::string> account_id;
        std::optional<std::string> game_process;  // one GameProgress record as JSON text
        template <class W>
        void Fields(W& w) const {
            w("account_id", account_id);
            w("game_process", game_process);
        }
    };
    Body body;
};

struct Request_Account_ProcessDownload {
    static constexpr std::string_view reqType = "account_processDownload";
    struct Body {
        std::optional<std::string> account_id;
        template <class W>
        void Fields(W& w) const {
            w("account_id", account_id);
        }
    };
    Body body;
};

struct Request_Account_Notice {
    static constexpr std::string_view reqType = "account_notice";
    struct Body {
        std::optional<std::string> client_channel;
        template <class W>
        void Fields(W& w) const {
            w("client_channel", client_channel);
        }
    };
    Body body;
};

}  // namespace twofold
