// The community's lists of published levels, the actions on one level (like, collect, report,
// tags), the start of a community play and the list of levels the player finished: their
// operations and reply handlers. What the community page does with a reply it learns from the
// records of CommunityEvents.h; the waiting panels are ended here.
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
#include "game/online/Request_Common.h"
#include "game/online/Request_StageAction.h"
#include "game/online/Request_StageList.h"
#include "game/online/ServerErrorCode.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

using engine::Json;
using K = ReplyKind;
using C = ReplyTextCap;
using R = ReplyReader;

// One listed level; the whole list and the random one also carry the gifts' total.
constexpr ReplyKey LEVEL[] = {
    R::Required("sid", K::Integer),
    R::Required("name", K::String, C::Name),
    R::Required("cover", K::String, C::Address),
    R::Required("author_name", K::String, C::Name),
    R::Required("author_head", K::String, C::Address),
    R::Required("author_id", K::Integer),
    R::Required("time_publish", K::String, C::Name),
    R::Required("support", K::Integer),
    R::Required("played", K::Integer),
    R::Required("comment", K::Integer),
};
// LEVEL plus rewards_total, and tied to BuildList's second argument: only a reply checked against
// this table may be built with true, because rewards_total would otherwise be read unchecked.
constexpr ReplyKey LEVEL_WITH_REWARDS[] = {
    R::Required("sid", K::Integer),
    R::Required("name", K::String, C::Name),
    R::Required("cover", K::String, C::Address),
    R::Required("author_name", K::String, C::Name),
    R::Required("author_head", K::String, C::Address),
    R::Required("author_id", K::Integer),
    R::Required("time_publish", K::String, C::Name),
    R::Required("support", K::Integer),
    R::Required("played", K::Integer),
    R::Required("comment", K::Integer),
    R::Required("rewards_total", K::Integer),
};
constexpr ReplyKey LIST_ALL_REPLY[] = {
    R::Required("order", K::String, C::Name),
    R::ArrayOf("stages", LEVEL_WITH_REWARDS),
};
// "big" has a second role: Stage_Recommend_Success looks for it before this table is applied, and
// a reply without it is not counted as broken.
constexpr ReplyKey RECOMMEND_REPLY[] = {
    R::ArrayOf("big", LEVEL),
    R::ArrayOf("small", LEVEL),
};
// Shared by the followed, collection and history replies, so a change here alters what all three
// accept.
constexpr ReplyKey LIST_REPLY[] = {
    R::ArrayOf("stages", LEVEL),
};
constexpr ReplyKey RANDOM_REPLY[] = {
    R::ArrayOf("stages", LEVEL_WITH_REWARDS),
};
constexpr ReplyKey TAG_PAIR[] = {
    R::Required("main", K::Text, C::Name),
    R::ArrayOf("sub", K::Text, true, C::Name),
};
// The pair stands under "tags" here, not under "stage_tags" as in a level's detail. ReadTags
// reaches for it without a test.
constexpr ReplyKey TAGS_REPLY[] = {
    R::ObjectOf("tags", TAG_PAIR),
};
// Common_FinishedList_Success dereferences JsonInt32 for each element without testing it and
// relies on the Integer demanded here.
constexpr ReplyKey FINISHED_REPLY[] = {
    R::ArrayOf("sid_list", K::Integer),
};

// The failure payload of a reply that was dropped: no code, as a request given up on.
const Json& DroppedPayload() {
    // A JSON string and not an object, so handlers that test is_object() first take their general
    // path and no error code can match. Static, so that the returned reference outlives the call.
    static const Json payload = "errempty response string";
    return payload;
}

std::string Localised(const char* foreign, const char* domestic) {
    return GameUtils::IsForeignVersion() ? foreign : domestic;
}

// The levels of a checked array, in its order.
std::vector<MapInfo> BuildList(const Json& stages, bool isWithRewards) {
    // Works on accepted arrays only and has no fallback for a missing key. An empty array gives an
    // empty list, which the handlers still raise as an arrival and not as a failure.
    std::vector<MapInfo> list;
    list.reserve(stages.size());
    for (const Json& element : stages) {
        MapInfo& info = list.emplace_back();
        info.sid = R::Int(element, "sid");
        info.name = R::Text(element, "name");
        info.cover = R::Text(element, "cover");
        info.author_name = R::Text(element, "author_name");
        info.author_head = R::Text(element, "author_head");
        info.author_id = R::Int(element, "author_id");
        info.time_publish = R::Text(element, "time_publish");
        info.support = R::Int(element, "support");
        info.played = R::Int(element, "played");
        info.comment = R::Int(element, "comment");
        // Otherwise rewardTotal keeps the value of a fresh MapInfo.
        if (isWithRewards) info.rewardTotal = R::Int(element, "rewards_total");
    }
    return list;
}

// The tags of a checked "tags" reply.
std::pair<std::string, std::vector<std::string>> ReadTags(const Json& payload) {
    // Both at() calls rest on TAGS_REPLY having been accepted, which the two tag handlers see to
    // before they call this.
    const Json& tags = payload.at("tags");
    std::vector<std::string> sub;
    for (const Json& tag : tags.at("sub"))
        sub.push_back(R::TextOf(tag));
    // Main tag first, subtags second: the callers unpack the pair by position.
    return {R::Text(tags, "main"), std::move(sub)};
}

// Does nothing where there is no start page panel, so a handler may call it without looking for
// one first.
void FailOnStartPage(CommonLoadType type, const std::string& text) {
    if (CommonLoading* panel = NetworkController::StartPagePanel())
        panel->LoadingFail(type, text, true, false);
}

void FinishOnStartPage(CommonLoadType type, const std::string& text) {
    if (CommonLoading* panel = NetworkController::StartPagePanel())
        panel->FinishAllTask(type, text, true);
}

// For likes and collects, whose answer may also arrive in the level scene; FailOnStartPage would
// find no panel there.
void FailOnScenePanel(CommonLoadType type, const std::string& text) {
    if (CommonLoading* panel = NetworkController::ScenePanel())
        panel->LoadingFail(type, text, true, false);
}

}  // namespace

// ---- shared ----

void NetworkController::DropReply(const std::function<void()>& failure) {
    // Set before the handler runs, so the flag already stands for whatever the failure sets off.
    // The handler runs within this call, which is why a caller may capture its locals by
    // reference.
    isReplyDropped = true;
    failure();
}

// Reads the text that was sent beside the request as a JSON number: "42" gives 42. Text that is
// not JSON, or not a 32-bit integer, gives 0. A caller that must tell a missing sid from a wrong
// one has to look at handlingOther as well, as Stage_Detail_Success does.
int32_t NetworkController::HandlingSid() const {
    const std::optional<Json> sid = engine::ParseJson(handlingOther);
    const std::optional<int32_t> n = sid ? engine::JsonInt32(*sid) : std::nullopt;
    return n.value_or(0);
}

// ---- lists ----

void NetworkController::Stage_List_Followed(std::function<void()> callBack) {
    // Nothing is filled in: the request takes no choice from the caller, and the same holds for
    // the collection, history and random lists below. The callback is moved on to Send and not
    // kept here.
    Request_Stage_Followed request;
    Send(request, ModuleType_Stage, "", std::move(callBack), false);
}

void NetworkController::Stage_List_Collection(std::function<void()> callBack) {
    Request_Stage_Collection request;
    Send(request, ModuleType_Stage, "", std::move(callBack), false);
}

void NetworkController::Stage_History(std::function<void()> callBack) {
    Request_Stage_History request;
    Send(request, ModuleType_Stage, "", std::move(callBack), false);
}

void NetworkController::Stage_ListRandom(std::function<void()> sucCallBack) {
    Request_Stage_ListRandom request;
    Send(request, ModuleType_Stage, "", std::move(sucCallBack), false);
}

// The order that the list handlers share: refuse a reply that breaks its table, leave quietly if
// the start scene is gone, then build the list and raise it. The shape comes before the scene, so
// a broken reply is dropped as such even when no page is left to show it.
void NetworkController::Stage_List_Success(const engine::Json& payload) {
    if (!R::Accept("stage_listAll", payload, LIST_ALL_REPLY)) {
        // DroppedPayload() carries no code, which keeps a malformed reply from being taken for the
        // end of the list.
        DropReply([&] { Stage_List_Fail(DroppedPayload()); });
        return;
    }
    if (!UIRootMain::GetInstance()) return;
    // HandlingSid() is simply the number that travelled beside the request, or 0 if there was
    // none; this reply is about a list, not about one level.
    EventHub::Raise(CommunityListArrived{BuildList(payload.at("stages"), true),
                                         R::Text(payload, "order"), HandlingSid()});
}

void NetworkController::Stage_List_Fail(const engine::Json& payload) {
    if (!UIRootMain::GetInstance()) return;
    // The end of the list: the server has no level from this start on.
    const bool isEnd =
        payload.is_object() && ServerErrorCode::Matches(payload, "stage_listAll", 644);
    // The panel is failed in both cases, since the end of the list brings no levels either; only
    // the text differs.
    FailOnStartPage(CommonLoadType::LOAD_MORE_STAGELIST,
                    isEnd ? Localised("No more content", "已经到底啦~")
                          : Localised("Loading failed", "加载失败"));
    // The flag lets a listener tell a list that is exhausted from one that is worth asking for
    // again.
    EventHub::Raise(CommunityListPageFailed{isEnd});
}

// Three outcomes: without "big" it returns and the reply is not dropped; with "big" but against
// the table it is dropped and ends in Stage_Recommend_Fail; otherwise both lists go out in one
// event.
void NetworkController::Stage_Recommend_Success(const engine::Json& payload) {
    // Without large covers there is nothing to show; the caller's callback still runs.
    if (!R::Find(payload, "big")) return;
    if (!R::Accept("stage_recommend", payload, RECOMMEND_REPLY)) {
        DropReply([this] { Stage_Recommend_Fail(); });
        return;
    }
    if (!UIRootMain::GetInstance()) return;
    EventHub::Raise(CommunityRecommendArrived{BuildList(payload.at("big"), false),
                                              BuildList(payload.at("small"), false)});
}

// Ends the panel type UGCTopItemRefresh, which the followed, collection, history, random and
// finished-list failures end as well, each with its own call.
void NetworkController::Stage_Recommend_Fail() {
    if (!UIRootMain::GetInstance()) return;
    FailOnStartPage(
        CommonLoadType::UGCTopItemRefresh,
        Localised("Data acquisition failed, please try again later", "数据获取失败,请稍后重试"));
}

void NetworkController::Stage_List_Followed_Success(const engine::Json& payload) {
    if (!R::Accept("stage_followed", payload, LIST_REPLY)) {
        DropReply([this] { Stage_List_Followed_Fail(); });
        return;
    }
    if (!UIRootMain::GetInstance()) return;
    // The collection and history replies have the same shape, but each raises its own record type,
    // so a listener knows the list by the type alone.
    EventHub::Raise(CommunityFollowedArrived{BuildList(payload.at("stages"), false)});
}

// Only the panel is ended and no event is raised, so listeners are not told to replace what they
// show.
void NetworkController::Stage_List_Followed_Fail() {
    if (!UIRootMain::GetInstance()) return;
    FailOnStartPage(CommonLoadType::UGCTopItemRefresh,
                    Localised("Failed to load \"Follow List\" data, please try again later",
                              "加载关注数据失败,请稍后重试"));
}

void NetworkController::Stage_List_Collection_Success(const engine::Json& payload) {
    if (!R::Accept("stage_collection", payload, LIST_REPLY)) {
        DropReply([this] { Stage_List_Collection_Fail(); });
        return;
    }
    if (!UIRootMain::GetInstance()) return;
    EventHub::Raise(CommunityCollectionArrived{BuildList(payload.at("stages"), false)});
}

void NetworkController::Stage_List_Collection_Fail() {
    if (!UIRootMain::GetInstance()) return;
    FailOnStartPage(CommonLoadType::UGCTopItemRefresh,
                    Localised("Failed to load \"Collect List\" data, please try again later",
                              "加载收藏数据失败,请稍后重试"));
}

void NetworkController::Stage_History_Success(const engine::Json& payload) {
    if (!R::Accept("stage_history", payload, LIST_REPLY)) {
        DropReply([this] { Stage_History_Fail(); });
        return;
    }
    if (!UIRootMain::GetInstance()) return;
    // Built without rewards, because LIST_REPLY does not vouch for rewards_total.
    EventHub::Raise(CommunityHistoryArrived{BuildList(payload.at("stages"), false)});
}

void NetworkController::Stage_History_Fail() {
    if (!UIRootMain::GetInstance()) return;
    FailOnStartPage(
        CommonLoadType::UGCTopItemRefresh,
        Localised("Data acquisition failed, please try again later", "数据获取失败,请稍后重试"));
}

void NetworkController::Stage_ListRandom_Success(const engine::Json& payload) {
    engine::Log::Info("获取随机关卡成功");
    // Without levels there is nothing to show; the caller's callback still runs.
    if (!R::Find(payload, "stages")) return;
    // Only a reply that has "stages" gets this far, so a refusal here means that the levels
    // themselves do not fit the table.
    if (!R::Accept("stage_listRandom", payload, RANDOM_REPLY)) {
        DropReply([this] { Stage_ListRandom_Fail(); });
        return;
    }
    if (!UIRootMain::GetInstance()) return;
    // Built with rewards, which RANDOM_REPLY demands of each level.
    EventHub::Raise(CommunityRandomArrived{BuildList(payload.at("stages"), true)});
}

void NetworkController::Stage_ListRandom_Fail() {
    if (!UIRootMain::GetInstance()) return;
    FailOnStartPage(
        CommonLoadType::UGCTopItemRefresh,
        Localised("Failed to load levels, please try again later", "加载关卡失败,请稍后重试"));
}

// ---- the start of a play ----

void NetworkController::Stage_Start_Success(const engine::Json&) {
    // The request brought no sid along, so the level is taken from curMapInfo, which
    // DownloadMapData sets before it loads the game scene. A sid of 0 or below stands for no
    // community level and raises nothing.
    if (curMapInfo.sid <= 0) return;
    EventHub::Raise(CommunityPlayStarted{curMapInfo.sid});
}

// ---- actions ----

void NetworkController::Stage_Support(int32_t sid, int32_t author_id) {
    // Opened in whichever scene is up, as SupportInGame, the type that SupportAnswered finishes
    // and Stage_Support_Fail fails. Without a panel the request goes out all the same.
    if (CommonLoading* panel = NetworkController::ScenePanel())
        panel->Show(CommonLoadType::SupportInGame, 1,
                    Localised("Updating data, please wait …", "更新数据,请稍后..."), 1.0f);
    Request_Stage_Support request;
    request.body.sid = sid;
    request.body.author_id = author_id;
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

// Uses the same panel type as Stage_Support, because both answers come together in
// SupportAnswered.
void NetworkController::Stage_Unsupport(int32_t sid, int32_t author_id) {
    if (CommonLoading* panel = NetworkController::ScenePanel())
        panel->Show(CommonLoadType::SupportInGame, 1,
                    Localised("Updating data, please wait …", "更新数据,请稍后..."), 1.0f);
    Request_Stage_Unsupport request;
    request.body.sid = sid;
    request.body.author_id = author_id;
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

// Opens no panel itself, unlike Stage_Support; the answer addresses one of type CollectInGame.
void NetworkController::Stage_Collect(int32_t sid, int32_t author_id) {
    Request_Stage_Collect request;
    request.body.sid = sid;
    request.body.author_id = author_id;
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

void NetworkController::Stage_Uncollect(int32_t sid, int32_t author_id) {
    Request_Stage_Uncollect request;
    request.body.sid = sid;
    request.body.author_id = author_id;
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

// Opens no panel, and accordingly neither of its handlers ends one.
void NetworkController::Stage_Complain(int32_t sid, int32_t author_id) {
    Request_Stage_Complain request;
    request.body.sid = sid;
    request.body.author_id = author_id;
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

// `change` is 1 for a like and -1 for its withdrawal. isFlagOnly tells listeners to leave the
// count alone because the server was in that state already: a first like raises {sid, 1, false}, a
// repeated one {sid, 1, true}.
void NetworkController::SupportAnswered(int32_t change, bool isFlagOnly) {
    const int32_t sid = HandlingSid();
    const std::string text = change > 0 ? "点赞成功" : "取消点赞成功";
    if (UIRootMain::GetInstance()) {
        EventHub::Raise(CommunitySupportChanged{sid, change, isFlagOnly});
        FinishOnStartPage(CommonLoadType::SupportInGame, text);
    } else if (UIRoot::GetInstance()) {
        EventHub::Raise(CommunitySupportChanged{sid, change, isFlagOnly});
        if (CommonLoading* panel = LevelPagePanel())
            panel->FinishAllTask(CommonLoadType::SupportInGame, text, true);
    } else {
        // With neither scene up there is nobody to tell, and leaving here also skips the LikeLevel
        // event below.
        return;
    }
    // Sent for likes alone; a withdrawal has no event of its own.
    if (change > 0) GAHelper::SendEvent("LikeLevel" + std::to_string(sid));
}

// Built like SupportAnswered but without a flag-only case: the record has no such member, so a
// collect that the server already had is raised like a new one.
void NetworkController::CollectAnswered(int32_t change) {
    const int32_t sid = HandlingSid();
    const std::string text = change > 0 ? "收藏成功" : "取消收藏成功";
    if (UIRootMain::GetInstance()) {
        EventHub::Raise(CommunityCollectChanged{sid, change});
        FinishOnStartPage(CommonLoadType::CollectInGame, text);
    } else if (UIRoot::GetInstance()) {
        EventHub::Raise(CommunityCollectChanged{sid, change});
        if (CommonLoading* panel = LevelPagePanel())
            panel->FinishAllTask(CommonLoadType::CollectInGame, text, true);
    } else {
        return;
    }
    if (change > 0) GAHelper::SendEvent("SubLevel" + std::to_string(sid));
}

void NetworkController::Stage_Support_Success(const engine::Json&) {
    SupportAnswered(1, false);
}

// A repeated like ends as a success, because the state the player wanted holds already; an error
// text would contradict the server.
void NetworkController::Stage_Support_Fail(const engine::Json& payload) {
    // Liked before: the server counted it then, so only the flag follows.
    if (ServerErrorCode::Matches(payload, "stage_actionSupport", 629)) {
        SupportAnswered(1, true);
        return;
    }
    FailOnScenePanel(CommonLoadType::SupportInGame,
                     Localised("Like failed, please try again later", "点赞失败,请稍后重试"));
}

void NetworkController::Stage_Unsupport_Success(const engine::Json&) {
    SupportAnswered(-1, false);
}

void NetworkController::Stage_Unsupport_Fail(const engine::Json& payload) {
    // Handled like the repeated like: the withdrawal already holds, so the flag changes and the
    // count does not.
    if (ServerErrorCode::Matches(payload, "stage_actionUnsupport", 630)) {
        SupportAnswered(-1, true);
        return;
    }
    FailOnScenePanel(
        CommonLoadType::SupportInGame,
        Localised("Failed to cancel the like, please try again later", "取消点赞失败,请稍后重试"));
}

void NetworkController::Stage_Collect_Success(const engine::Json&) {
    CollectAnswered(1);
}

void NetworkController::Stage_Collect_Fail(const engine::Json& payload) {
    if (ServerErrorCode::Matches(payload, "stage_actionCollect", 627)) {
        // The payload handed on is that of the failure. This works because Stage_Collect_Success
        // does not read its argument; if it ever does, this call has to change with it.
        Stage_Collect_Success(payload);
        return;
    }
    FailOnScenePanel(CommonLoadType::CollectInGame,
                     Localised("Collection failed, please try again later", "收藏失败,请稍后重试"));
}

void NetworkController::Stage_Uncollect_Success(const engine::Json&) {
    CollectAnswered(-1);
}

void NetworkController::Stage_Uncollect_Fail(const engine::Json& payload) {
    // This code ends as an ordinary withdrawal with change -1, again through a success handler
    // that ignores its payload.
    if (ServerErrorCode::Matches(payload, "stage_actionUncollect", 628)) {
        Stage_Uncollect_Success(payload);
        return;
    }
    FailOnScenePanel(CommonLoadType::CollectInGame,
                     Localised("Failed to cancel collection, please try again later",
                               "取消收藏失败,请稍后重试"));
}

// The level is taken from the request and not from the payload, so Stage_Complain_Fail can pass
// its own payload on to this handler.
void NetworkController::Stage_Complain_Success(const engine::Json&) {
    if (!UIRootMain::GetInstance()) return;
    EventHub::Raise(CommunityLevelReported{HandlingSid()});
}

void NetworkController::Stage_Complain_Fail(const engine::Json& payload) {
    // Reported before: as taken. Any other failure changes nothing.
    if (ServerErrorCode::Matches(payload, "stage_actionComplain", 631))
        Stage_Complain_Success(payload);
}

// ---- tags ----

void NetworkController::Stage_SetTag(int32_t sid, const std::string& mainTag,
                                     const std::vector<std::string>& subtags) {
    // The panel is tied to the start scene, but the request is not: it is sent from any scene.
    // Both Stage_SetTag handlers end the type SET_TAG.
    if (UIRootMain::GetInstance())
        if (CommonLoading* panel = StartPagePanel())
            panel->Show(CommonLoadType::SET_TAG, 1, Localised("Set label", "设置标签"), 1.0f);
    Request_Stage_SetTag request;
    request.body.sid = sid;
    request.body.tags.main = mainTag;
    request.body.tags.sub = subtags;
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

// Three answers are possible: the tags, a failure code that means there are none yet and counts as
// a success, or a real failure. The last two are told apart in Stage_GetTag_Fail.
void NetworkController::Stage_GetTag(int32_t sid, std::function<void()> sucCallBack) {
    if (UIRootMain::GetInstance())
        if (CommonLoading* panel = StartPagePanel())
            panel->Show(CommonLoadType::GET_MYTAG, 1, Localised("Get my label", "获取我的标签"),
                        1.0f);
    Request_Stage_GetTag request;
    request.body.sid = sid;
    Send(request, ModuleType_Stage, std::to_string(sid), std::move(sucCallBack), false);
}

void NetworkController::Stage_SetTag_Success(const engine::Json& payload) {
    if (!R::Accept("stage_setTag", payload, TAGS_REPLY)) {
        DropReply([this] { Stage_SetTag_Fail(); });
        return;
    }
    engine::Log::Info("设置标签成功");
    if (!UIRootMain::GetInstance()) return;
    // The level's record keeps its tags until its next detail.
    auto [mainTag, subTags] = ReadTags(payload);
    // Listeners get the tags of the reply, not those that were sent, so they show what the server
    // answered. The level comes from the request, since TAGS_REPLY asks for no sid.
    EventHub::Raise(CommunityTagsSet{HandlingSid(), std::move(mainTag), std::move(subTags)});
    FinishOnStartPage(CommonLoadType::SET_TAG, "设置标签成功");
}

// Takes no payload: all failures are treated alike here, whereas Stage_GetTag_Fail has to look at
// the code.
void NetworkController::Stage_SetTag_Fail() {
    engine::Log::Info("设置标签失败");
    if (!UIRootMain::GetInstance()) return;
    EventHub::Raise(CommunityTagsSetFailed{HandlingSid()});
    FailOnStartPage(CommonLoadType::SET_TAG, Localised("Failed to set label", "设置标签失败"));
}

void NetworkController::Stage_GetTag_Success(const engine::Json& payload) {
    if (!R::Accept("stage_getTag", payload, TAGS_REPLY)) {
        // DroppedPayload() is not an object, so a malformed reply cannot pass for code 645 and
        // open an empty editor over tags that do exist.
        DropReply([this] { Stage_GetTag_Fail(DroppedPayload()); });
        return;
    }
    engine::Log::Info("获取标签成功");
    if (!UIRootMain::GetInstance()) return;
    auto [mainTag, subTags] = ReadTags(payload);
    // The closing false says that tags were found. Stage_GetTag_Fail raises the same record with
    // true for a level without any, so one listener serves both.
    EventHub::Raise(
        CommunityTagsRead{HandlingSid(), std::move(mainTag), std::move(subTags), false});
    FinishOnStartPage(CommonLoadType::GET_MYTAG, "获取我的标签成功");
}

void NetworkController::Stage_GetTag_Fail(const engine::Json& payload) {
    engine::Log::Info("获取标签失败");
    if (!UIRootMain::GetInstance()) return;
    // The level has no tags yet: the editor opens with nothing marked.
    if (payload.is_object() && ServerErrorCode::Matches(payload, "stage_getTag", 645)) {
        EventHub::Raise(CommunityTagsRead{HandlingSid(), "", {}, true});
        FinishOnStartPage(
            CommonLoadType::GET_MYTAG,
            Localised("Get my label successfully,but it is empty", "获取我的标签成功,但是为空"));
        return;
    }
    // Any other failure ends the panel and raises nothing, so that no listener takes it for a
    // level without tags.
    FailOnStartPage(CommonLoadType::GET_MYTAG,
                    Localised("Failed to get my label", "获取我的标签失败"));
}

// ---- the finished levels ----

void NetworkController::Common_FinishedList(std::function<void()> sucCallBack) {
    // Queued before the pending test, so a call made while a request is underway is still
    // answered: three covers asking in a row make one request and three callbacks. An empty
    // function is left out, because calling it later would throw.
    if (sucCallBack) finishedListCallBacks.push_back(std::move(sucCallBack));
    // Every cover of a new player asks while the list is empty: one request answers them all.
    if (isFinishedListPending) return;
    // Set before sending, so that a call made meanwhile joins the queue. Success and failure both
    // have to clear it; if one did not, no later call would send again.
    isFinishedListPending = true;
    Request_Common_FinishedList request;
    Send(
        request, ModuleType_Common, "",
        [this] {
            // The queue is emptied before the callbacks run. One that calls Common_FinishedList
            // again adds to the new queue and does not disturb the loop over `waiting`.
            std::vector<std::function<void()>> waiting = std::exchange(finishedListCallBacks, {});
            for (const std::function<void()>& callBack : waiting)
                callBack();
        },
        false);
}

// Creates the list on first use, so there is always one to refer to. An empty list therefore does
// not show whether it was loaded; isLoadedFinishStageList does.
std::vector<int32_t>& NetworkController::GetFinishedList() {
    if (!finishedList) finishedList.emplace();
    return *finishedList;
}

void NetworkController::Common_FinishedList_Success(const engine::Json& payload) {
    if (!R::Accept("common_finishedSidList", payload, FINISHED_REPLY)) {
        DropReply([this] { Common_FinishedList_Fail(); });
        return;
    }
    // A refused reply has this cleared in Common_FinishedList_Fail. Here it happens before the
    // event, so a listener that asks again starts a new request.
    isFinishedListPending = false;
    // Refilled in place: whoever holds the list sees the new ids.
    std::vector<int32_t>& list = GetFinishedList();
    // The vector object stays the same, so references from GetFinishedList remain good; iterators
    // and references to its elements do not.
    list.clear();
    for (const Json& sid : payload.at("sid_list"))
        list.push_back(*engine::JsonInt32(sid));
    // Set after the refill, so whoever sees the flag finds the ids in place. An empty sid_list
    // counts as loaded too.
    isLoadedFinishStageList = true;
    if (UIRootMain::GetInstance()) EventHub::Raise(FinishedListArrived{});
}

void NetworkController::Common_FinishedList_Fail() {
    // The list stays as it was, loaded or not; whoever waited for it is not called.
    isFinishedListPending = false;
    // Dropping the queue releases what the callbacks hold and keeps a later request's success from
    // running them.
    finishedListCallBacks.clear();
    // Raised in every scene, ahead of the test below, whereas FinishedListArrived goes out only
    // while the start scene is up.
    EventHub::Raise(FinishedListFailed{});
    if (!UIRootMain::GetInstance()) return;
    // The recommendations wait for the list: their panel ends now.
    FailOnStartPage(
        CommonLoadType::UGCTopItemRefresh,
        Localised("Data acquisition failed, please try again later", "数据获取失败,请稍后重试"));
}

}  // namespace twofold
