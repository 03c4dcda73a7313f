/*
 * Names the operations that fetch level lists. Only the full list takes parameters, an order and
 * two bounds; four others have a body without keys, and the random list has no body member at all.
 * Code that handles these records generically must cope with all three shapes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// Community level lists; module "stage". Request records: data only, written by RequestEnvelope; a
// text left unset is sent as null.

struct Request_Stage_ListAll {
    // Paired with row 644 of ServerErrorCode::TABLE, compared as text, by which a caller can tell
    // the end of the list from a real failure.
    static constexpr std::string_view reqType = "stage_listAll";
    std::optional<std::string> token;
    struct Body {
        std::optional<std::string> order;  // "time_publish", "played", "support" or "reward"
        // Both bounds are passed on even when untouched, as 0 and 0, so the caller sets them for
        // each page.
        int32_t start = 0;
        int32_t end = 0;
        template <class W>
        void Fields(W& w) const {
            w("order", order);
            w("start", start);
            w("end", end);
        }
    };
    Body body;
};

struct Request_Stage_Recommend {
    static constexpr std::string_view reqType = "stage_recommend";
    std::optional<std::string> token;
    struct Body {
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

struct Request_Stage_Followed {
    static constexpr std::string_view reqType = "stage_followed";
    std::optional<std::string> token;
    struct Body {
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

struct Request_Stage_Collection {
    static constexpr std::string_view reqType = "stage_collection";
    std::optional<std::string> token;
    struct Body {
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

struct Request_Stage_History {
    static constexpr std::string_view reqType = "stage_history";
    std::optional<std::string> token;
    struct Body {
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

// Without a Body there is no Fields to call, so a writer has to detect the missing member at
// compile time.
struct Request_Stage_ListRandom {
    static constexpr std::string_view reqType = "stage_listRandom";
    std::optional<std::string> token;
};

}  // namespace twofold
