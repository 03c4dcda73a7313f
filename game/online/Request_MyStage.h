#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// Own levels and the two uploads that carry their data and cover; module "mystage" for the levels,
// "common" for the uploads. Request records: data only, written by RequestEnvelope; a text left
// unset is sent as null.

struct Request_MyStage_Create {
    static constexpr std::string_view reqType = "mystage_create";
    std::optional<std::string> token;
    struct Body {
        std::optional<std::string> name;
        std::optional<std::string> cover;  // address of the uploaded cover
        std::optional<std::string> note;
        std::optional<std::string> data;  // address of the uploaded level data
        template <class W>
        void Fields(W& w) const {
            w("name", name);
            w("cover", cover);
            w("note", note);
            w("data", data);
        }
    };
    Body body;
};

struct Request_MyStage_Save {
    static constexpr std::string_view reqType = "mystage_save";
    std::optional<std::string> token;
    struct Body {
        int32_t sid = 0;
        std::optional<std::string> name;
        std::optional<std::string> cover;
        std::optional<std::string> note;
        std::optional<std::string> data;
        template <class W>
        void Fields(W& w) const {
            w("sid", sid);
            w("name", name);
            w("cover", cover);
            w("note", note);
            w("data", data);
        }
    };
    Body body;
};

struct Request_MyStage_List {
    static constexpr std::string_view reqType = "mystage_list";
    std::optional<std::string> token;
    struct Body {
        template <class W>
        void Fields(W&) const {}
    };
    Body body;
};

struct Request_MyStage_Publish {
    static constexpr std::string_view reqType = "mystage_publish";
    std::optional<std::string> token;
    struct Body {
        int32_t sid = 0;
        int32_t time_cost = 0;  // test-play time, ms
        template <class W>
        void Fields(W& w) const {
            w("sid", sid);
            w("time_cost", time_cost);
        }
    };
    Body body;
};

struct Request_MyStage_Delete {
    static constexpr std::string_view reqType = "mystage_delete";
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

struct Request_MyStage_Recall {
    static constexpr std::string_view reqType = "mystage_recall";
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

struct Request_Common_UploadImg {
    static constexpr std::string_view reqType = "common_uploadImg";
    std::optional<std::string> token;
    struct Body {
        std::optional<std::string> base64_str;  // the picture as PNG, then Base64
        template <class W>
        void Fields(W& w) const {
            w("base64_str", base64_str);
        }
    };
    Body body;
};

struct Request_Common_UploadText {
    static constexpr std::string_view reqType = "common_uploadTxt";
    std::optional<std::string> token;
    struct Body {
        std::optional<std::string> txt_str;  // the level data as community map JSON
        template <class W>
        void Fields(W& w) const {
            w("txt_str", txt_str);
        }
    };
    Body body;
};

}  // namespace twofold
