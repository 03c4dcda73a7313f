#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/online/Request_SidAuthorBody.h"

namespace twofold {

// One community level's detail, its play start and finish and its best times; module "stage".
// Request records: data only, written by RequestEnvelope; a text left unset is sent as null.

struct Request_Stage_Detail {
    static constexpr std::string_view reqType = "stage_detail";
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

struct Request_Stage_Start {
    static constexpr std::string_view reqType = "stage_start";
    std::optional<std::string> token;
    using Body = Request_SidAuthorBody;
    Body body;
};

struct Request_Stage_Finish {
    static constexpr std::string_view reqType = "stage_finish";
    std::optional<std::string> token;
    struct Body {
        int32_t sid = 0;
        int32_t author_id = 0;
        int32_t time_cost = 0;  // this play's time, ms
        template <class W>
        void Fields(W& w) const {
            w("sid", sid);
            w("author_id", author_id);
            w("time_cost", time_cost);
        }
    };
    Body body;
};

struct Request_Stage_ListRecord {
    static constexpr std::string_view reqType = "stage_listRecords";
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
