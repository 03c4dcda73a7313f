/*
 * Brings a community level from the server to the player: its detail record, the start and finish
 * of a play, and the level data itself; the player's own counts are copied into UserInfo along the
 * way. Stage_Detail notes which cover and level are wanted and then sends; its success and failure
 * handlers compare the sid that travelled with the request against that note, so an overtaken
 * answer does not reach the page. GetMapData works apart from those handlers, as a coroutine that
 * waits for one HTTP exchange, starts itself anew after some failures, and ends in the open level
 * scene, the game scene or the panel's error text.
 */
#include <climits>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/content/CommunityEvents.h"
#include "game/content/CommunityMapJson.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/MapBounds.h"
#include "game/content/MapCover.h"
#include "game/content/UserInfo.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/UIPageMain.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyLimits.h"
#include "game/online/ReplyReader.h"
#include "game/online/Request_Common.h"
#include "game/online/Request_Stage.h"
#include "game/online/ServerTransport.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/WaitTips.h"

namespace twofold {

namespace {

using engine::Json;

using K = ReplyKind;
using C = ReplyTextCap;
using R = ReplyReader;

// One giver of the level; a giver without head or name still takes its place in both lists.
constexpr ReplyKey GIVER[] = {
    R::Required("uid", K::Integer),
    R::Optional("head", K::Text, C::Address),
    R::Optional("nickname", K::Text, C::Name),
};
// ReadDetail takes "sub" with at(), without looking whether it is there, so it leans on this table
// wherever a reply has the tags object.
constexpr ReplyKey TAG_PAIR[] = {
    R::Required("main", K::Text, C::Name),
    R::ArrayOf("sub", K::Text, true, C::Name),
};
// The contract behind ReadDetail: a payload is held against it before a member is taken, so a key
// newly read there belongs here too. The widths have to agree as well: time_cost is declared
// Integer64 and read with Int64.
constexpr ReplyKey DETAIL_REPLY[] = {
    R::Required("sid", K::Integer),
    R::Required("name", K::String, C::Name),
    R::Required("time_publish", K::String, C::Name),
    R::Required("cover", K::Text, C::Address),
    R::Required("author_name", K::Text, C::Name),
    R::Required("author_head", K::Text, C::Address),
    R::Required("author_id", K::Integer),
    R::Required("data", K::Text, C::Address),
    R::Required("support", K::Integer),
    R::Required("played", K::Integer),
    R::Optional("comment", K::Integer),
    R::Optional("note", K::Text, C::Text),
    R::Required("is_collect", K::Boolean),
    R::Required("is_reward", K::Boolean),
    R::Required("is_support", K::Boolean),
    R::Required("is_complain", K::Boolean),
    R::Required("time_cost", K::Integer64),
    R::ArrayOf("reward_list", GIVER),
    R::ObjectOf("stage_tags", TAG_PAIR, false),
};

// Fills `info` from a checked "stage_detail" payload. The comment count is read only for a
// cover's record.
void ReadDetail(const Json& p, bool isWithCover, MapInfo& info) {
    info.sid = R::Int(p, "sid");
    info.name = R::Text(p, "name");
    info.time_publish = R::Text(p, "time_publish");
    info.cover = R::Text(p, "cover");
    info.author_name = R::Text(p, "author_name");
    info.author_head = R::Text(p, "author_head");
    info.author_id = R::Int(p, "author_id");
    info.dataUrl = R::Text(p, "data");
    info.support = R::Int(p, "support");
    info.played = R::Int(p, "played");
    // Without a cover `info` keeps the comment count it came with, which in Stage_Detail_Success
    // is that of a fresh MapInfo.
    if (isWithCover) info.comment = R::Int(p, "comment");
    info.note = R::Text(p, "note");
    info.is_collect = R::Bool(p, "is_collect");
    info.is_reward = R::Bool(p, "is_reward");
    info.is_support = R::Bool(p, "is_support");
    info.is_complain = R::Bool(p, "is_complain");
    // A float holds whole numbers exactly only up to 16777216; above that the time is rounded, so
    // 16777217 is stored as 16777216.
    info.time_cost = static_cast<float>(R::Int64(p, "time_cost"));
    // `info` may be the cover's record with the givers of an earlier detail. Without emptying the
    // lists, opening the same level twice would list its givers twice.
    info.reward_list_uid.clear();
    info.reward_list_head.clear();
    info.reward_list_name.clear();
    for (const Json& giver : p.at("reward_list")) {
        // One push into each list per giver keeps the three parallel: index 2 means the same giver
        // in uid, head and name.
        info.reward_list_uid.push_back(R::Int(giver, "uid"));
        info.reward_list_head.push_back(R::Text(giver, "head"));
        info.reward_list_name.push_back(R::Text(giver, "nickname"));
    }
    // Cleared outside the test below, so that a reply without stage_tags leaves no subtags of an
    // earlier detail behind.
    info.subTags.clear();
    if (const Json* tags = R::Find(p, "stage_tags")) {
        info.mainTag = R::Text(*tags, "main");
        for (const Json& tag : tags->at("sub"))
            info.subTags.push_back(R::TextOf(tag));
    }
}

// The LoadMap panel of the scene that shows one: the level page's, else the main page's.
void FailMapLoad(const std::string& text) {
    // Logged before a panel is looked for, so a failed download leaves a trace even in a scene
    // that has none.
    engine::Log::Warning("GetMapData: " + text);
    CommonLoading* panel = nullptr;
    if (UIRoot* root = UIRoot::GetInstance()) {
        // Once the level scene's root exists the main page is not tried, even if the level page or
        // its panel is missing. ScenePanel asks in the opposite order.
        if (UIPageScene* page = root->GetPage<UIPageScene>()) panel = page->commonLoading.Get();
    } else if (UIRootMain* mainRoot = UIRootMain::GetInstance()) {
        if (UIPageMain* page = mainRoot->GetPage<UIPageMain>()) panel = page->commonLoading.Get();
    }
    if (panel) panel->LoadingFail(CommonLoadType::LoadMap, text, true, false);
}

std::string Localised(const char* foreign, const char* domestic) {
    return GameUtils::IsForeignVersion() ? foreign : domestic;
}

}  // namespace

// ---- own profile ----

void NetworkController::Common_GetMyInfo_Success(const engine::Json& payload) {
    // The shop page of the scene first (its owned lists follow the reply's key order), then
    // the profile counts every scene keeps.
    if (EventHub::IsHeard<MyInfoArrived>()) {
        // The record points at this local, which dies at the end of the block: a listener must
        // copy what it wants to keep. The ordered form is built only when somebody listens.
        const engine::OrderedJson ordered = OrderedPayload(payload);
        EventHub::Raise(MyInfoArrived{&ordered});
    }
    OnResponseGetMyInfo_JustData(payload);
}

void NetworkController::OnResponseGetMyInfo_JustData(const engine::Json& payload) {
    const auto assets = payload.find("assets");
    // Without an assets object the four item counts stay as they are, and the profile counts
    // further down are read all the same.
    if (assets != payload.end() && assets->is_object()) {
        for (const auto& [name, value] : assets->items()) {
            const std::optional<int32_t> count = engine::JsonInt32(value);
            // One unusable value does not stop the others: {"tip": "x", "note": 3} leaves tipCount
            // alone and sets noteCount to 3.
            if (!count) continue;
            if (name == "checkpoint") UserInfo::checkpointCount = *count;
            if (name == "tip") UserInfo::tipCount = *count;
            if (name == "note") UserInfo::noteCount = *count;
            if (name == "video_tip") UserInfo::videoTipCount = *count;
        }
    }
    // The profile's counts, in the reply's documented order; a missing or unreadable one keeps
    // what the player saw before.
    const std::pair<const char*, int32_t*> counts[] = {
        {"score", &UserInfo::score},
        {"rich", &UserInfo::rich},
        {"played_stage", &UserInfo::played_stage},
        {"followed_count", &UserInfo::followed},
        {"fans", &UserInfo::fans},
        {"published_stage", &UserInfo::published_stage},
    };
    // Each row pairs a key with the address of its UserInfo field, so another count needs only
    // another row. Key and field may differ in name, as followed_count and followed do.
    for (const auto& [key, target] : counts) {
        const auto member = payload.find(key);
        if (member == payload.end()) continue;
        if (const std::optional<int32_t> value = engine::JsonInt32(*member)) *target = *value;
    }
}

// ---- level detail and download ----

MapCover* NetworkController::GetClickedMapCover() const {
    // Null after a Stage_Detail that was given no cover, so the caller has to test it.
    return mapCover.Get();
}

// Gives null at the first missing link: no main root, no UIPageMain, or a page without its panel.
// Callers test for that and carry on without a panel.
CommonLoading* NetworkController::StartPagePanel() {
    UIRootMain* mainRoot = UIRootMain::GetInstance();
    UIPageMain* page = mainRoot ? mainRoot->GetPage<UIPageMain>() : nullptr;
    return page ? page->commonLoading.Get() : nullptr;
}

CommonLoading* NetworkController::LevelPagePanel() {
    UIRoot* root = UIRoot::GetInstance();
    UIPageScene* page = root ? root->GetPage<UIPageScene>() : nullptr;
    return page ? page->commonLoading.Get() : nullptr;
}

// The start page's root is asked first and its answer is final: if it exists but has no panel, the
// result is null and the level page is not tried.
CommonLoading* NetworkController::ScenePanel() {
    if (UIRootMain::GetInstance()) return StartPagePanel();
    if (UIRoot::GetInstance()) return LevelPagePanel();
    return nullptr;
}

// Four checks come before anything is written: the sid of the request, the shape of the payload,
// the level's name and the sid inside the payload. Asked for level 7 and then for 9, the reply to
// 7 finds HandlingSid() 7 against detailSid 9 and is dropped silently, because the panel now
// belongs to 9. The other three checks end in Stage_Detail_Fail, so that the panel does not wait
// on.
void NetworkController::Stage_Detail_Success(const engine::Json& payload) {
    // A reply to an older request: the player asked for another level since.
    if (const int32_t asked = HandlingSid(); !handlingOther.empty() && asked != detailSid) {
        engine::Log::Warning("stage_detail: reply for level " + std::to_string(asked) +
                             " dropped: level " + std::to_string(detailSid) +
                             " was asked for since");
        // Only the flag is set, not DropReply called: Stage_Detail_Fail would find the same
        // mismatch and do no more than log it.
        isReplyDropped = true;
        return;
    }
    if (!R::Accept("stage_detail", payload, DETAIL_REPLY)) {
        DropReply([this] { Stage_Detail_Fail(); });
        return;
    }
    // CheckLevelName returns a reason when it objects and nothing when it agrees, so a filled
    // optional means a rejected name.
    if (const std::optional<std::string> reason =
            MapBounds::CheckLevelName(R::Text(payload, "name"))) {
        engine::Log::Warning("stage_detail: reply dropped: " + *reason);
        DropReply([this] { Stage_Detail_Fail(); });
        return;
    }
    if (const int32_t sid = R::Int(payload, "sid"); !handlingOther.empty() && sid != detailSid) {
        engine::Log::Warning("stage_detail: reply dropped: it holds level " + std::to_string(sid) +
                             ", not level " + std::to_string(detailSid));
        DropReply([this] { Stage_Detail_Fail(); });
        return;
    }
    // Read once, so that the copy, the write-back and the event all speak of the same cover, or
    // all of none.
    MapCover* cover = mapCover.Get();
    // Starting from the cover's record keeps what a detail does not carry, such as the rewardTotal
    // that came with a list.
    MapInfo info = cover ? cover->GetMapInfo() : MapInfo{};
    ReadDetail(payload, cover != nullptr, info);
    // The cover in its list shows the new counts too.
    if (cover) cover->SetMapInfo(info);
    if (!UIRootMain::GetInstance()) return;
    // `info` is moved away here, which is why the cover gets its copy earlier; nothing after this
    // line may read it.
    EventHub::Raise(CommunityDetailArrived{cover, std::move(info), isToTargetComment ? 1 : 0});
    if (CommonLoading* panel = StartPagePanel())
        panel->FinishAllTask(CommonLoadType::MapDetail, "成功加载关卡信息", true);
}

// Serves both a failed request and a reply turned down through DropReply. It repeats the sid test
// because a late failure for level 7 must not end the panel that was opened for level 9.
void NetworkController::Stage_Detail_Fail() {
    if (const int32_t asked = HandlingSid(); !handlingOther.empty() && asked != detailSid) {
        engine::Log::Info("stage_detail: failure for level " + std::to_string(asked) +
                          " ignored: level " + std::to_string(detailSid) + " was asked for since");
        return;
    }
    if (!UIRootMain::GetInstance()) return;
    EventHub::Raise(CommunityDetailFailed{detailSid, mapCover.Get() == nullptr});
    if (CommonLoading* panel = StartPagePanel())
        panel->LoadingFail(CommonLoadType::MapDetail,
                           Localised("Failed to load map details", "加载地图详情失败"), true,
                           false);
}

// The particulars go into members before the request is sent, since the handlers read them from
// there. Only one detail is current at a time: a second call replaces the first, whose answer is
// then ignored. `cover` may be null; the reply then fills a fresh MapInfo. Only the sid is put
// into the request body, while targetCid and isToTarget stay on this side.
void NetworkController::Stage_Detail(MapCover* cover, int32_t sid, bool isToTarget,
                                     int32_t targetCid, std::function<void()> callBack) {
    mapCover = cover;
    detailSid = sid;
    cid = targetCid;
    isToTargetComment = isToTarget;
    // Opened as MapDetail, the type that Stage_Detail_Success finishes and Stage_Detail_Fail
    // fails. The three have to agree, or the panel would stay open.
    if (UIRootMain* mainRoot = UIRootMain::GetInstance()) {
        UIPageMain* page = mainRoot->GetPage<UIPageMain>();
        if (CommonLoading* panel = page ? page->commonLoading.Get() : nullptr)
            panel->Show(CommonLoadType::MapDetail, 1,
                        GameUtils::IsForeignVersion() ? "Loading…" : "加载关卡详细信息...", 1.0f);
    }
    Request_Stage_Detail request;
    request.body.sid = sid;
    // The sid travels with the request, so that a late reply is known as such.
    Send(request, ModuleType_Stage, std::to_string(sid), std::move(callBack), false);
}

// Does not pass the sid beside the request as Stage_Detail does; Stage_Start_Success takes the
// level from curMapInfo instead.
void NetworkController::Stage_Start(int32_t sid, int32_t author_id) {
    Request_Stage_Start request;
    request.body.sid = sid;
    request.body.author_id = author_id;
    Send(request, ModuleType_Stage, "", nullptr, false);
}

void NetworkController::Stage_Finish(int32_t sid, int32_t author_id, int32_t time_cost,
                                     std::function<void()> sucCallBack) {
    Request_Stage_Finish request;
    request.body.sid = sid;
    request.body.author_id = author_id;
    request.body.time_cost = time_cost;
    // The request is a local, so the time is also kept in a member that outlives this call. The
    // next finish overwrites it.
    finishTimeCost = time_cost;
    Send(request, ModuleType_Stage, "", std::move(sucCallBack), false);
}

// repeatCount counts the repeats already used, not those allowed. If the limit were 2, a start at
// 0 could make three attempts, numbered 0, 1 and 2.
void NetworkController::GetMapData(const MapInfo& mapInfo, std::function<void()> callBack,
                                   int repeatCount) {
    StartRoutine(DownloadMapData(mapInfo, std::move(callBack), repeatCount));
}

// Parameters are taken by value because the coroutine outlives the call: a reference to the
// caller's MapInfo could dangle after the wait. callBack runs only when the level is shown in an
// already open level scene; neither a failure nor a load of the game scene calls it.
engine::Routine NetworkController::DownloadMapData(MapInfo mapInfo, std::function<void()> callBack,
                                                   int repeatCount) {
    // Part of the coroutine's frame, so it lives across the wait and ends with whichever co_return
    // is taken.
    const Underway underway;
    // Level data of other players comes only from where their pictures may come from.
    if (!IsPictureAddressAllowed(mapInfo.dataUrl)) {
        FailMapLoad("the level data of level " + std::to_string(mapInfo.sid) +
                    " is refused: it comes only over https: from the game server or the "
                    "picture hosts");
        co_return;
    }
    if (!NetAvailable()) {
        engine::Log::Info("No Network");
        const std::string text = Localised("Network disconnected", "网络已断开");
        WaitTips* tips = nullptr;
        if (UIRootMain* mainRoot = UIRootMain::GetInstance()) {
            if (UIPageMain* page = mainRoot->GetPage<UIPageMain>()) tips = page->mainWaitTips.Get();
        } else if (UIRoot* root = UIRoot::GetInstance()) {
            if (UIPageScene* page = root->GetPage<UIPageScene>()) tips = page->waitTips.Get();
        }
        // The tip is a brief notice; the panel needs its own end through FailMapLoad, or it would
        // go on waiting for the level.
        if (tips) tips->ShowWaitTip(text, true);
        FailMapLoad(text);
        co_return;
    }
    ServerGet get;
    get.url = mapInfo.dataUrl;
    get.timeoutSeconds = MAP_DATA_TIMEOUT_SECONDS;
    get.owner = GetGameObject();
    // The cap goes with the request, and the same ForLevelData() limits are applied once more to
    // the text that arrived.
    get.maxReplyBytes = ReplyLimits::ForLevelData().bytes;
    // Shared between this frame and the waiting condition, so the exchange exists as long as
    // either may ask for its state.
    const std::shared_ptr<ServerExchange> exchange = Road().Get(get);
    // A named awaiter: a suspended temporary is destroyed twice when the routine is.
    engine::detail::WaitAwaiter done =
        engine::Until([exchange] { return exchange->State() != engine::HttpState::Pending; });
    co_await done;

    // Filled by the cases that may be tried again; the others report and leave at once. The text
    // of an attempt that gets repeated is not shown, only that of the last one.
    std::string giveUpText;
    switch (exchange->State()) {
        case engine::HttpState::Finished: {
            const std::string levelOf = "the level data of level " + std::to_string(mapInfo.sid);
            // An error page or error object is no level, whatever its body holds; the server
            // answers so on purpose, and asking again would only get the same.
            if (const long status = exchange->Status(); status < 200 || status >= 300) {
                FailMapLoad(levelOf + " cannot be had: HTTP status " + std::to_string(status));
                co_return;
            }
            const std::string text = exchange->Text();
            std::string error;
            // Stays empty if the text breaks the limits, in which case the parser never sees it,
            // or if the parser gives up. Both steps are handed `error` for the reason.
            std::optional<MapData> read;
            if (ReplyLimits::Fits(text, ReplyLimits::ForLevelData(), &error))
                read = CommunityMapJson::ReadDownload(text, &error);
            if (!read) {
                // Outside data: the level is not started, and the panel says why.
                FailMapLoad(levelOf + " cannot be read: " + error);
                co_return;
            }
            auto mapData = std::make_shared<MapData>(std::move(*read));
            // An open level scene shows the data in place. From anywhere else the game scene has
            // to be loaded, and the level must be stored where it survives that change.
            if (UIRoot* root = UIRoot::GetInstance()) {
                root->ShowUIPageScene(*mapData);
                if (callBack) callBack();
            } else {
                // Record and flag are set before LoadScene, so that they are in place whenever the
                // new scene starts up. The shared pointer keeps the level alive after this routine
                // has ended.
                mapInfo.mapData = mapData;
                SetCurMapInfo(mapInfo);
                SetIsPlayNetworkMap(true);
                GAHelper::SendEvent("Startgametotalcount");
                GAHelper::SendEvent("StartLevel" + std::to_string(mapInfo.sid));
                SceneHelper::LoadScene(SceneHelper::SCENE_GAME);
            }
            engine::Log::Info("load map data success!");
            UnloadUnusedAssets();
            co_return;
        }
        // An abort is reported and final: it leaves here without reaching the repeat test below.
        case engine::HttpState::Aborted:
            engine::Log::Warning("GetMapData Request Aborted!");
            FailMapLoad(
                Localised("connect server failed", "加载地图失败,无法连接服务器,请检查网络"));
            co_return;
        case engine::HttpState::ConnectionTimedOut:
            engine::Log::Warning("GetMapData request ConnectionTimedOut");
            giveUpText = Localised("Connection timed out, please check the network",
                                   "加载地图连接超时,无法连接服务器,请检查网络");
            break;
        case engine::HttpState::TimedOut:
            engine::Log::Warning("GetMapData request timeout");
            giveUpText =
                Localised("connect server timeout", "加载地图请求超时,无法连接服务器,请检查网络");
            break;
        case engine::HttpState::Error:
        // The wait above ends only on another state; Pending shares the error path so that the
        // switch has an outcome for it too.
        case engine::HttpState::Pending: {
            const std::string refusal = exchange->Refusal();
            const std::string reason = refusal.empty() ? exchange->ErrorText() : refusal;
            engine::Log::Warning("GetMapData Request Finished with Error! " +
                                 (reason.empty() ? std::string("No Exception") : reason));
            giveUpText = Localised("Unable to connect to the server, please check the network",
                                   "加载地图失败,无法连接服务器,请检查网络");
            // A refused certificate would be refused again.
            if (!refusal.empty()) repeatCount = MAX_MAP_DATA_REPEAT_COUNT;
            break;
        }
    }
    // The next attempt is a new routine with the count raised by one, started without a pause. The
    // level and the callback are moved into it, as this frame has no further use for them.
    if (repeatCount < MAX_MAP_DATA_REPEAT_COUNT) {
        StartRoutine(DownloadMapData(std::move(mapInfo), std::move(callBack), repeatCount + 1));
        co_return;
    }
    // Reached when the repeats are used up, or straight after a refusal, which sets the count to
    // the limit.
    FailMapLoad(giveUpText);
}

}  // namespace twofold
