// The notices of the player's levels and comments: gifts, answers and likes, and telling the
// server which were seen. The list goes to the community page through CommunitySocialEvents, only
// while the start scene's root is there.
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Json.h"
#include "game/content/CommunitySocialEvents.h"
#include "game/content/EventHub.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyReader.h"
#include "game/online/Request_CommonMail.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

using engine::Json;
using K = ReplyKind;
using C = ReplyTextCap;
using R = ReplyReader;

constexpr ReplyKey GIFT[] = {
    R::Required("sid", K::Integer),
    R::Required("stage_name", K::Text, C::Name),
    R::Required("author_id", K::Integer),
    R::Required("s_gold", K::Integer),
};
constexpr ReplyKey REPLY_STAGE[] = {
    R::Required("sid", K::Integer),
    R::Required("stage_name", K::Text, C::Name),
    R::Required("author_id", K::Integer),
};
constexpr ReplyKey OF_COMMENT[] = {
    R::Required("sid", K::Integer),
    R::Required("stage_name", K::Text, C::Name),
    R::Required("author_id", K::Integer),
    R::Required("cid", K::Integer),
};
constexpr ReplyKey SUPPORT_STAGE[] = {
    R::Required("sid", K::Integer),
    R::Required("stage_name", K::Text, C::Name),
    R::Required("author_id", K::Integer),
    R::Required("supportTotal", K::Integer),
};
constexpr ReplyKey NOTIFIES_REPLY[] = {
    R::ArrayOf("gift", GIFT),
    R::ArrayOf("reply_stage", REPLY_STAGE),
    R::ArrayOf("reply_comment", OF_COMMENT),
    R::ArrayOf("support_stage", SUPPORT_STAGE),
    R::ArrayOf("support_comment", OF_COMMENT),
};

// The notices of one checked list; the keys a list does not have read as 0.
std::vector<NoticeEntry> ReadNotices(const Json& list) {
    std::vector<NoticeEntry> read;
    read.reserve(list.size());
    for (const Json& n : list) {
        NoticeEntry entry;
        entry.sid = R::Int(n, "sid");
        entry.stage_name = R::Text(n, "stage_name");
        entry.author_id = R::Int(n, "author_id");
        entry.s_gold = R::Int(n, "s_gold");
        entry.cid = R::Int(n, "cid");
        entry.supportTotal = R::Int(n, "supportTotal");
        read.push_back(std::move(entry));
    }
    return read;
}

}  // namespace

void NetworkController::Common_GotNotifies(const std::string& type, int32_t sid,
                                           int32_t author_id) {
    Request_Common_GotNotifies request;
    request.body.type = type;
    request.body.sid = sid;
    request.body.author_id = author_id;
    Send(request, ModuleType_Common, "", nullptr, false);
}

void NetworkController::Common_Notice_Success(const engine::Json& payload) {
    LogReply("Common_Notice_Success", "common_notifies", payload);
    if (!UIRootMain::GetInstance()) return;
    // A reply that breaks its table changes nothing: the rows of the last one stay.
    if (!R::Accept("common_notifies", payload, NOTIFIES_REPLY)) return DropReply([] {});
    CommunityNoticesArrived notices;
    notices.gift = ReadNotices(payload.at("gift"));
    notices.reply_stage = ReadNotices(payload.at("reply_stage"));
    notices.reply_comment = ReadNotices(payload.at("reply_comment"));
    notices.support_stage = ReadNotices(payload.at("support_stage"));
    notices.support_comment = ReadNotices(payload.at("support_comment"));
    EventHub::Raise(notices);
}

}  // namespace twofold
