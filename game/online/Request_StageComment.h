/*
 * Names a comment by the pair of level id and comment id in the operations that act on an existing
 * one, while listing needs the level id alone. Each record keeps its token beside the body, so
 * Fields never passes it to the visitor. The structs check nothing: ids left at 0 are handed over
 * as 0.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// Level comments; module "stage". Request records: data only, written by RequestEnvelope; a text
// left unset is sent as null.

struct Request_Stage_ListComment {
    static constexpr std::string_view reqType = "stage_listComment";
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

struct Request_Stage_AddComment {
    static constexpr std::string_view reqType = "stage_addComment";
    std::optional<std::string> token;
    struct Body {
        int32_t sid = 0;
        int32_t author_id = 0;
        // The head and name travel in the body next to the content, so the caller has to fill them
        // in for each new comment.
        std::optional<std::string> head;
        std::optional<std::string> name;
        std::optional<std::string> content;
        int32_t at_cid = 0;  // the comment answered, 0 for a plain comment
        template <class W>
        void Fields(W& w) const {
            w("sid", sid);
            w("author_id", author_id);
            w("head", head);
            w("name", name);
            w("content", content);
            w("at_cid", at_cid);
        }
    };
    Body body;
};

struct Request_Stage_DeleteComment {
    static constexpr std::string_view reqType = "stage_deleteComment";
    std::optional<std::string> token;
    struct Body {
        int32_t sid = 0;
        int32_t cid = 0;
        // Deleting passes this third id besides the level and the comment; supporting,
        // unsupporting and reporting pass only those two.
        int32_t author_id = 0;
        template <class W>
        void Fields(W& w) const {
            w("sid", sid);
            w("cid", cid);
            w("author_id", author_id);
        }
    };
    Body body;
};

struct Request_Stage_SupportComment {
    // Row 624 of ServerErrorCode::TABLE uses this text and an integer comparison, so {"errCode":
    // 624} matches and {"errCode": "624"} does not. Row 625 does the same for the unsupport
    // operation.
    static constexpr std::string_view reqType = "stage_supportComment";
    std::optional<std::string> token;
    struct Body {
        int32_t sid = 0;
        int32_t cid = 0;
        template <class W>
        void Fields(W& w) const {
            w("sid", sid);
            w("cid", cid);
        }
    };
    Body body;
};

struct Request_Stage_UnsupportComment {
    static constexpr std::string_view reqType = "stage_unsupportComment";
    std::optional<std::string> token;
    struct Body {
        int32_t sid = 0;
        int32_t cid = 0;
        template <class W>
        void Fields(W& w) const {
            w("sid", sid);
            w("cid", cid);
        }
    };
    Body body;
};

struct Request_Stage_ReportComment {
    // The operation name differs from the type name, and it is this text that lookups by operation
    // see. ServerErrorCode::TABLE has no row for it, so Matches is false whatever the code.
    static constexpr std::string_view reqType = "stage_complainComment";
    std::optional<std::string> token;
    struct Body {
        int32_t sid = 0;
        int32_t cid = 0;
        template <class W>
        void Fields(W& w) const {
            w("sid", sid);
            w("cid", cid);
        }
    };
    Body body;
};

}  // namespace twofold
