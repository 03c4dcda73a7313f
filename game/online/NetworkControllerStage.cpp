#include <climits>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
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
#include "game/online/Request_Common.h"
#include "game/online/Request_Stage.h"
#include "game/online/ServerTransport.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/WaitTips.h"

namespace twofold {

namespace {

using engine::Json;

// A "text" key of a reply may hold any scalar, taken as its text form.
std::optional<std::string> TextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_primitive() && !value.is_null()) return engine::DumpJson(value);
    return std::nullopt;
}

// Fills `info` from a "stage_detail" payload; false, with `info` untouched and the bad key in
// `error`, when a required key is missing or of another kind.
bool ReadDetail(const Json& p, bool isWithCover, MapInfo& info, std::string& error) {
    MapInfo out = info;  // filled whole or not at all
    const auto at = [&p](const char* key) -> const Json* {
        const auto it = p.find(key);
        return it == p.end() ? nullptr : &*it;
    };
    const auto needInt = [&](const char* key, int32_t& field) {
        const Json* v = at(key);
        const std::optional<int32_t> n = v ? engine::JsonInt32(*v) : std::nullopt;
        if (n) field = *n;
        return n.has_value() || (error = key, false);
    };
    const auto needString = [&](const char* key, std::string& field) {
        const Json* v = at(key);
        if (v && v->is_string()) field = v->get<std::string>();
        return (v && v->is_string()) || (error = key, false);
    };
    const auto needText = [&](const char* key, std::string& field) {
        const Json* v = at(key);
        const std::optional<std::string> text = v ? TextOf(*v) : std::nullopt;
        if (text) field = *text;
        return text.has_value() || (error = key, false);
    };
    const auto needBool = [&](const char* key, bool& field) {
        const Json* v = at(key);
        if (v && v->is_boolean()) field = v->get<bool>();
        return (v && v->is_boolean()) || (error = key, false);
    };
    if (!p.is_object()) {
        error = "the payload";
        return false;
    }
    if (!needInt("sid", out.sid) || !needString("name", out.name) ||
        !needString("time_publish", out.time_publish) || !needText("cover", out.cover) ||
        !needText("author_name", out.author_name) || !needText("author_head", out.author_head) ||
        !needInt("author_id", out.author_id) || !needText("data", out.dataUrl) ||
        !needInt("support", out.support) || !needInt("played", out.played))
        return false;
    if (isWithCover) {
        out.comment = 0;
        if (const Json* v = at("comment"); v && !needInt("comment", out.comment)) return false;
    }
    out.note.clear();
    if (const Json* v = at("note"); v && !needText("note", out.note)) return false;
    if (!needBool("is_collect", out.is_collect) || !needBool("is_reward", out.is_reward) ||
        !needBool("is_support", out.is_support) || !needBool("is_complain", out.is_complain))
        return false;
    const Json* time = at("time_cost");
    if (!time || !time->is_number_integer()) return (error = "time_cost", false);
    out.time_cost = static_cast<float>(time->get<int64_t>());

    const Json* givers = at("reward_list");
    if (!givers || !givers->is_array()) return (error = "reward_list", false);
    out.reward_list_uid.clear();
    out.reward_list_head.clear();
    out.reward_list_name.clear();
    for (const Json& giver : *givers) {
        const auto uid = giver.find("uid");
        if (!giver.is_object() || uid == giver.end() || !engine::JsonInt32(*uid))
            return (error = "reward_list[].uid", false);
        out.reward_list_uid.push_back(*engine::JsonInt32(*uid));
        if (const auto head = giver.find("head"); head != giver.end()) {
            if (!TextOf(*head)) return (error = "reward_list[].head", false);
            out.reward_list_head.push_back(*TextOf(*head));
        }
        if (const auto name = giver.find("nickname"); name != giver.end()) {
            if (!TextOf(*name)) return (error = "reward_list[].nickname", false);
            out.reward_list_name.push_back(*TextOf(*name));
        }
    }
    out.subTags.clear();
    if (const Json* tags = at("stage_tags")) {
        const auto main = tags->is_object() ? tags->find("main") : tags->end();
        const auto sub = tags->is_object() ? tags->find("sub") : tags->end();
        if (main == tags->end() || !TextOf(*main) || sub == tags->end() || !sub->is_array())
            return (error = "stage_tags", false);
        out.mainTag = *TextOf(*main);
        for (const Json& tag : *sub) {
            if (!TextOf(tag)) return (error = "stage_tags.sub", false);
            out.subTags.push_back(*TextOf(tag));
        }
    }
    info = std::move(out);
    return true;
}

// The LoadMap panel of the scene that shows one: the level page's, else the main page's.
void FailMapLoad(const std::string& text) {
    engine::Log::Warning("GetMapData: " + text);
    CommonLoading* panel = nullptr;
    if (UIRoot* root = UIRoot::GetInstance()) {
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
        const engine::OrderedJson ordered = OrderedPayload(payload);
        EventHub::Raise(MyInfoArrived{&ordered});
    }
    OnResponseGetMyInfo_JustData(payload);
}

void NetworkController::OnResponseGetMyInfo_JustData(const engine::Json& payload) {
    const auto assets = payload.find("assets");
    if (assets != payload.end() && assets->is_object()) {
        for (const auto& [name, value] : assets->items()) {
            const std::optional<int32_t> count = engine::JsonInt32(value);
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
    for (const auto& [key, target] : counts) {
        const auto member = payload.find(key);
        if (member == payload.end()) continue;
        if (const std::optional<int32_t> value = engine::JsonInt32(*member)) *target = *value;
    }
}

// ---- level detail and download ----

MapCover* NetworkController::GetClickedMapCover() const {
    return mapCover.Get();
}

void NetworkController::Stage_Detail_Success(const engine::Json& payload) {
    MapCover* cover = mapCover.Get();
    MapInfo info = cover ? cover->GetMapInfo() : MapInfo{};
    std::string error;
    if (!ReadDetail(payload, cover != nullptr, info, error)) {
        engine::Log::Warning("stage_detail: reply dropped: " + error +
                             " missing or of another kind");
        return;
    }
    if (const std::optional<std::string> reason = MapBounds::CheckLevelName(info.name)) {
        engine::Log::Warning("stage_detail: reply dropped: " + *reason);
        return;
    }
    // The cover in its list shows the new counts too.
    if (cover) cover->SetMapInfo(info);
    UIRootMain* mainRoot = UIRootMain::GetInstance();
    if (!mainRoot) return;
    // TODO(wire): UIPageUGC.ShowDialog_MapInfo(info, isToTargetComment ? 1 : 0), and without a
    // cover UIPageUGC.SearchSuccess, with the community pages.
    UIPageMain* page = mainRoot->GetPage<UIPageMain>();
    if (CommonLoading* panel = page ? page->commonLoading.Get() : nullptr)
        panel->FinishAllTask(CommonLoadType::MapDetail, "成功加载关卡信息", true);
}

void NetworkController::Stage_Detail(MapCover* cover, int32_t sid, bool isToTarget,
                                     int32_t targetCid, std::function<void()> callBack) {
    mapCover = cover;
    cid = targetCid;
    isToTargetComment = isToTarget;
    if (UIRootMain* mainRoot = UIRootMain::GetInstance()) {
        UIPageMain* page = mainRoot->GetPage<UIPageMain>();
        if (CommonLoading* panel = page ? page->commonLoading.Get() : nullptr)
            panel->Show(CommonLoadType::MapDetail, 1,
                        GameUtils::IsForeignVersion() ? "Loading…" : "加载关卡详细信息...", 1.0f);
    }
    Request_Stage_Detail request;
    request.body.sid = sid;
    Send(request, ModuleType_Stage, "", std::move(callBack), false);
}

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
    Send(request, ModuleType_Stage, "", std::move(sucCallBack), false);
}

void NetworkController::GetMapData(const MapInfo& mapInfo, std::function<void()> callBack,
                                   int repeatCount) {
    StartRoutine(DownloadMapData(mapInfo, std::move(callBack), repeatCount));
}

engine::Routine NetworkController::DownloadMapData(MapInfo mapInfo, std::function<void()> callBack,
                                                   int repeatCount) {
    const Underway underway;
    if (!NetAvailable()) {
        engine::Log::Info("No Network");
        const std::string text = Localised("Network disconnected", "网络已断开");
        WaitTips* tips = nullptr;
        if (UIRootMain* mainRoot = UIRootMain::GetInstance()) {
            if (UIPageMain* page = mainRoot->GetPage<UIPageMain>()) tips = page->mainWaitTips.Get();
        } else if (UIRoot* root = UIRoot::GetInstance()) {
            if (UIPageScene* page = root->GetPage<UIPageScene>()) tips = page->waitTips.Get();
        }
        if (tips) tips->ShowWaitTip(text, true);
        FailMapLoad(text);
        co_return;
    }
    ServerGet get;
    get.url = mapInfo.dataUrl;
    get.timeoutSeconds = MAP_DATA_TIMEOUT_SECONDS;
    get.owner = GetGameObject();
    get.maxReplyBytes = ReplyLimits::ForLevelData().bytes;
    const std::shared_ptr<ServerExchange> exchange = Road().Get(get);
    // A named awaiter: a suspended temporary is destroyed twice when the routine is.
    engine::detail::WaitAwaiter done =
        engine::Until([exchange] { return exchange->State() != engine::HttpState::Pending; });
    co_await done;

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
            std::optional<MapData> read;
            if (ReplyLimits::Fits(text, ReplyLimits::ForLevelData(), &error))
                read = CommunityMapJson::ReadDownload(text, &error);
            if (!read) {
                // Outside data: the level is not started, and the panel says why.
                FailMapLoad(levelOf + " cannot be read: " + error);
                co_return;
            }
            auto mapData = std::make_shared<MapData>(std::move(*read));
            if (UIRoot* root = UIRoot::GetInstance()) {
                root->ShowUIPageScene(*mapData);
                if (callBack) callBack();
            } else {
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
    if (repeatCount < MAX_MAP_DATA_REPEAT_COUNT) {
        StartRoutine(DownloadMapData(std::move(mapInfo), std::move(callBack), repeatCount + 1));
        co_return;
    }
    FailMapLoad(giveUpText);
}

}  // namespace twofold
