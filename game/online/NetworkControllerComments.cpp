// The comments of community levels (list, add, delete, like, unlike, report) and their best
// times. Replies go to the community page through CommunityEvents, only while the start scene's
// root is there.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/content/CommunityEvents.h"
#include "game/content/EventHub.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyReader.h"
#include "game/online/Request_Stage.h"
#include "game/online/Request_StageComment.h"
#include "game/online/ServerErrorCode.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

using engine::Json;
using K = ReplyKind;
using C = ReplyTextCap;
using R = ReplyReader;

// One row for each field that ReadComments copies: the key, the kind its value must have and, for
// texts, a length cap by role. Here "time" is a text, while the best times below carry it as an
// integer. "content" is the one optional row, so a comment without it still passes. A field added
// here must be copied in ReadComments too, or it is checked and then lost.
constexpr ReplyKey COMMENT[] = {
    R::Required("cid", K::Integer),           R::Required("uid", K::Integer),
    R::Required("head", K::Text, C::Address), R::Required("name", K::Text, C::Name),
    R::Required("time", K::Text, C::Name),    R::Required("support", K::Integer),
    R::Required("is_support", K::Boolean),    R::Required("is_complain", K::Boolean),
    R::Optional("content", K::Text, C::Text),
};
// The list, add and delete replies are checked against this one shape, because add and delete
// answer with a list of comments as well, not with a bare confirmation.
constexpr ReplyKey COMMENTS_REPLY[] = {R::ArrayOf("comments", COMMENT)};

// All four fields are required, unlike a comment's, and "time" is read with Int64 further down, so
// the kind here and the reader there have to change together.
constexpr ReplyKey RECORD[] = {
    R::Required("uid", K::Integer),
    R::Required("head", K::Text, C::Address),
    R::Required("name", K::Text, C::Name),
    R::Required("time", K::Integer64),
};
constexpr ReplyKey RECORDS_REPLY[] = {R::ArrayOf("records", RECORD)};

std::string Localised(const char* foreign, const char* domestic) {
    return GameUtils::IsForeignVersion() ? foreign : domestic;
}

// The `other` tag of the comment actions: the level and the comment.
std::string ActionTag(int32_t sid, int32_t cid) {
    // The inner pairs start with a string, so the list becomes an object and not an array. For
    // level 12 and comment 7 the tag holds sid 12 and cid 7, which ActionOf reads back when the
    // reply arrives.
    return Json{{"sid", sid}, {"cid", cid}}.dump();
}

struct Action {
    int32_t sid = 0;
    int32_t cid = 0;
};

// Undoes ActionTag. A tag that is not JSON, or is JSON but no object, such as the plain "12" that
// the list requests use, gives sid 0 and cid 0 and not an error, so the handlers carry on with
// zeros.
Action ActionOf(const std::string& tag) {
    const std::optional<Json> json = engine::ParseJson(tag);
    if (!json || !json->is_object()) return {};
    return {R::Int(*json, "sid"), R::Int(*json, "cid")};
}

// The comments of a checked reply; a content written as null counts as none.
std::optional<std::vector<CommentInfo>> ReadComments(std::string_view reqType, Json payload) {
    // The key is tested before operator[], which would otherwise insert an empty "comments" into
    // the reply. The payload came in by value, so erasing a null "content" changes this copy and
    // leaves the caller's reply as it was. Erasing a member of a comment does not disturb the
    // loop, which walks the array around it.
    if (Json* comments =
            payload.is_object() && payload.contains("comments") ? &payload["comments"] : nullptr;
        comments && comments->is_array()) {
        for (Json& comment : *comments)
            if (comment.is_object() && comment.contains("content") && comment["content"].is_null())
                comment.erase("content");
    }
    // This check has to come before the loop: at() throws when "comments" is missing, and the
    // readers below rely on the kinds the table demands. One refused reply gives nullopt for the
    // whole list, while an accepted empty array gives an empty vector, which the callers still
    // pass on.
    if (!R::Accept(reqType, payload, COMMENTS_REPLY)) return std::nullopt;
    std::vector<CommentInfo> read;
    for (const Json& c : payload.at("comments")) {
        CommentInfo info;
        info.cid = R::Int(c, "cid");
        info.uid = R::Int(c, "uid");
        info.head = R::Text(c, "head");
        info.name = R::Text(c, "name");
        info.time = R::Text(c, "time");
        info.support = R::Int(c, "support");
        info.is_support = R::Bool(c, "is_support");
        info.is_complain = R::Bool(c, "is_complain");
        if (R::Find(c, "content")) info.content = R::Text(c, "content");
        read.push_back(std::move(info));
    }
    return read;
}

}  // namespace

// ---- requests ----

void NetworkController::Stage_ListComment(int32_t sid) {
    Request_Stage_ListComment request;
    request.body.sid = sid;
    // The fields read from the reply do not name the level, so its id travels beside the request
    // as the `other` text, "12" for level 12, and the reply handler takes the level from
    // HandlingSid().
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

void NetworkController::Stage_AddComment(int32_t sid, int32_t author_id, const std::string& head,
                                         const std::string& name, const std::string& content,
                                         int32_t at_cid) {
    // An empty comment ends here with a log line. No request is sent, so neither the success nor
    // the failure handler will run for it.
    if (content.empty()) {
        engine::Log::Info("空评2论");
        return;
    }
    Request_Stage_AddComment request;
    request.body.sid = sid;
    request.body.author_id = author_id;
    request.body.head = head;
    request.body.name = name.empty() ? std::string("nil") : name;
    request.body.content = content;
    request.body.at_cid = at_cid;
    // Holds what Stage_AddComment_Fail needs to report the lost comment: the level, the `at_cid`
    // it was written with and its text. The key names must match the ones read there.
    const std::string tag = Json{{"sid", sid}, {"at_cid", at_cid}, {"content", content}}.dump();
    Send(request, ModuleType_Stage, tag, nullptr, true);
}

void NetworkController::Stage_DeleteComment(int32_t sid, int32_t cid, int32_t author_id) {
    Request_Stage_DeleteComment request;
    request.body.sid = sid;
    request.body.cid = cid;
    request.body.author_id = author_id;
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

void NetworkController::Stage_SupportComment(int32_t sid, int32_t cid) {
    // The panel appears only while the start scene's root exists, but the request is sent either
    // way. Liking and unliking share the SupportComment load type, and their reply handlers end
    // the wait under that same type.
    if (UIRootMain::GetInstance())
        if (CommonLoading* panel = StartPagePanel())
            panel->Show(CommonLoadType::SupportComment, 1,
                        Localised("Updating data, please wait …", "更新数据,请稍后..."), 1.0f);
    Request_Stage_SupportComment request;
    request.body.sid = sid;
    request.body.cid = cid;
    Send(request, ModuleType_Stage, ActionTag(sid, cid), nullptr, false);
}

void NetworkController::Stage_UnsupportComment(int32_t sid, int32_t cid) {
    if (UIRootMain::GetInstance())
        if (CommonLoading* panel = StartPagePanel())
            panel->Show(CommonLoadType::SupportComment, 1,
                        Localised("Updating data, please wait …", "更新数据,请稍后..."), 1.0f);
    Request_Stage_UnsupportComment request;
    request.body.sid = sid;
    request.body.cid = cid;
    Send(request, ModuleType_Stage, ActionTag(sid, cid), nullptr, false);
}

void NetworkController::Stage_ReportComment(int32_t sid, int32_t cid) {
    Request_Stage_ReportComment request;
    request.body.sid = sid;
    request.body.cid = cid;
    Send(request, ModuleType_Stage, ActionTag(sid, cid), nullptr, false);
}

void NetworkController::Stage_ListRecord(int32_t sid) {
    Request_Stage_ListRecord request;
    request.body.sid = sid;
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

// ---- replies ----

void NetworkController::LogReply(std::string_view handler, std::string_view reqType,
                                 const engine::Json& payload) {
    engine::Log::Info(std::string(handler) + ": payload " + PayloadText(payload, reqType));
}

void NetworkController::Stage_ListComment_Success(const engine::Json& payload) {
    LogReply("Stage_ListComment_Success", "stage_listComment", payload);
    if (!UIRootMain::GetInstance()) return;
    std::optional<std::vector<CommentInfo>> comments = ReadComments("stage_listComment", payload);
    if (!comments) return DropReply([] {});
    // A detail asked for with a target comment scrolls to it once.
    int32_t target = 0;
    // The target is used up by the first list that was accepted: with cid 7 the event carries 7
    // and the next list carries 0. A refused list has returned above and leaves the target
    // waiting. A cid of 0 or less still clears the flag but scrolls nowhere.
    if (isToTargetComment) {
        if (cid > 0) target = cid;
        isToTargetComment = false;
        cid = 0;
    }
    EventHub::Raise(CommunityCommentsArrived{HandlingSid(), CommentListKind::Listed,
                                             std::move(*comments), target});
}

void NetworkController::Stage_AddComment_Success(const engine::Json& payload) {
    LogReply("Stage_AddComment_Success", "stage_addComment", payload);
    if (!UIRootMain::GetInstance()) return;
    const Json tag = engine::ParseJson(handlingOther).value_or(Json::object());
    const int32_t sid = tag.is_object() ? R::Int(tag, "sid") : 0;
    std::optional<std::vector<CommentInfo>> comments = ReadComments("stage_addComment", payload);
    // The callback given to DropReply runs the failure handler with the same tag, so a list that
    // cannot be read can end like a refused comment. The list and delete handlers pass an empty
    // callback instead.
    if (!comments) return DropReply([this] { Stage_AddComment_Fail(handlingOther); });
    EventHub::Raise(CommunityCommentsArrived{sid, CommentListKind::Added, std::move(*comments), 0});
}

void NetworkController::Stage_AddComment_Fail(const std::string& other) {
    engine::Log::Info("Stage_AddComment_Fail: the comment was not taken");
    if (!UIRootMain::GetInstance()) return;
    const std::optional<Json> tag = engine::ParseJson(other);
    if (!tag || !tag->is_object()) return;
    // value() falls back to an empty text when the tag has no "content". It throws on anything but
    // an object, which is why the tag's type is checked first.
    EventHub::Raise(CommunityCommentAddFailed{R::Int(*tag, "sid"), R::Int(*tag, "at_cid"),
                                              tag->value("content", std::string())});
}

void NetworkController::Stage_DeleteComment_Success(const engine::Json& payload) {
    LogReply("Stage_DeleteComment_Success", "stage_deleteComment", payload);
    if (!UIRootMain::GetInstance()) return;
    std::optional<std::vector<CommentInfo>> comments = ReadComments("stage_deleteComment", payload);
    if (!comments) return DropReply([] {});
    EventHub::Raise(
        CommunityCommentsArrived{HandlingSid(), CommentListKind::Deleted, std::move(*comments), 0});
}

void NetworkController::Stage_SupportComment_Success(const engine::Json& payload) {
    LogReply("Stage_SupportComment_Success", "stage_supportComment", payload);
    const Action action = ActionOf(handlingOther);
    if (UIRootMain::GetInstance()) {
        // The event carries a change and not a total: 1 here, -1 for an unlike. Outside the start
        // scene no event is raised and just the level page's panel is finished.
        EventHub::Raise(CommunityCommentSupportChanged{action.sid, action.cid, 1});
        if (CommonLoading* panel = StartPagePanel())
            panel->FinishAllTask(CommonLoadType::SupportComment, "评论点赞成功", true);
    } else if (CommonLoading* panel = LevelPagePanel()) {
        panel->FinishAllTask(CommonLoadType::SupportComment, "评论点赞成功", true);
    }
}

void NetworkController::Stage_SupportComment_Fail(const engine::Json& payload) {
    // Code 624 counts as success, so the like is shown and the panel closes as usual. The success
    // handler reads handlingOther, which OnResponseFail has set by then, so the sid and cid are
    // those of this request. The test stands before LogReply because the success handler logs the
    // payload itself.
    if (ServerErrorCode::Matches(payload, "stage_supportComment", 624)) {
        Stage_SupportComment_Success(payload);
        return;
    }
    LogReply("Stage_SupportComment_Fail", "stage_supportComment", payload);
    if (CommonLoading* panel = NetworkController::ScenePanel())
        panel->LoadingFail(
            CommonLoadType::SupportComment,
            Localised("Comment failed, please try again later", "评论点赞失败,请稍后重试"), true,
            false);
}

void NetworkController::Stage_UnsupportComment_Success(const engine::Json& payload) {
    LogReply("Stage_UnsupportComment_Success", "stage_unsupportComment", payload);
    const Action action = ActionOf(handlingOther);
    if (UIRootMain::GetInstance()) {
        EventHub::Raise(CommunityCommentSupportChanged{action.sid, action.cid, -1});
        if (CommonLoading* panel = StartPagePanel())
            panel->FinishAllTask(CommonLoadType::SupportComment, "取消评论点赞成功", true);
    } else if (CommonLoading* panel = LevelPagePanel()) {
        panel->FinishAllTask(CommonLoadType::SupportComment, "取消评论点赞成功", true);
    }
}

void NetworkController::Stage_UnsupportComment_Fail(const engine::Json& payload) {
    // The unlike has its own code, 625, with the same effect: the -1 event is raised and the wait
    // ends as if the server had accepted it.
    if (ServerErrorCode::Matches(payload, "stage_unsupportComment", 625)) {
        Stage_UnsupportComment_Success(payload);
        return;
    }
    LogReply("Stage_UnsupportComment_Fail", "stage_unsupportComment", payload);
    if (CommonLoading* panel = NetworkController::ScenePanel())
        panel->LoadingFail(CommonLoadType::SupportComment,
                           Localised("Failed to cancel comment like, please try again later",
                                     "取消评论点赞失败,请稍后重试"),
                           true, false);
}

void NetworkController::Stage_ReportComment_Success(const engine::Json& payload) {
    // The server's name for this request is "stage_complainComment", and the log masking is chosen
    // by that name, so it has to be given here and not the handler's.
    LogReply("Stage_ReportComment_Success", "stage_complainComment", payload);
    if (!UIRootMain::GetInstance()) return;
    const Action action = ActionOf(handlingOther);
    EventHub::Raise(CommunityCommentReported{action.sid, action.cid});
}

void NetworkController::Stage_ReportComment_Fail(const engine::Json& payload) {
    // The row stays as it was: nothing else follows a refused report.
    LogReply("Stage_ReportComment_Fail", "stage_complainComment", payload);
}

void NetworkController::Stage_ListRecord_Success(const engine::Json& payload) {
    LogReply("Stage_ListRecord_Success", "stage_listRecords", payload);
    if (!UIRootMain::GetInstance()) return;
    // Accept must pass before at("records") is used, since at() throws on a missing key. The
    // braces below fill BestTimeInfo by position, so the order uid, head, name, time has to follow
    // that type's fields.
    if (!R::Accept("stage_listRecords", payload, RECORDS_REPLY)) return DropReply([] {});
    std::vector<BestTimeInfo> records;
    for (const Json& r : payload.at("records"))
        records.push_back(
            {R::Int(r, "uid"), R::Text(r, "head"), R::Text(r, "name"), R::Int64(r, "time")});
    EventHub::Raise(CommunityRecordsArrived{HandlingSid(), std::move(records)});
}

}  // namespace twofold
