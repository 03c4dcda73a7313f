// The player's own levels: the list of them, and their deletion and withdrawal. The pages learn
// of a reply from the records of CommunityEvents.h; the waiting panels are ended here.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/content/CommunityEvents.h"
#include "game/content/EventHub.h"
#include "game/content/UserInfo.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyReader.h"
#include "game/online/Request_MyStage.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

using engine::Json;
using K = ReplyKind;
using C = ReplyTextCap;
using R = ReplyReader;

// R::Accept applies this table before ReadOwnLevel reads a published row, so a key read there
// needs its entry here. Only note may be missing, and the reader looks it up before reading it.
constexpr ReplyKey PUBLISHED[] = {
    R::Required("sid", K::Integer),
    R::Required("name", K::String, C::Name),
    R::Required("cover", K::Text, C::Address),
    R::Required("data", K::Text, C::Address),
    R::Optional("note", K::Text, C::Text),
    R::Required("time_publish", K::String, C::Name),
    R::Required("is_checked", K::Boolean),
    R::Required("played", K::Integer),
    R::Required("support", K::Integer),
    R::Required("comment", K::Integer),
};
// An unpublished level brings time_update in place of time_publish and has no is_checked or
// counts; the else branch of ReadOwnLevel relies on that difference.
constexpr ReplyKey DRAFT[] = {
    R::Required("sid", K::Integer),
    R::Required("name", K::String, C::Name),
    R::Required("cover", K::Text, C::Address),
    R::Required("data", K::Text, C::Address),
    R::Optional("note", K::Text, C::Text),
    R::Required("time_update", K::String, C::Name),
};
// Both lists are checked in one go, so a bad draft also refuses the published levels and the pages
// never get half of a reply.
constexpr ReplyKey LIST_REPLY[] = {
    R::ArrayOf("published", PUBLISHED),
    R::ArrayOf("draft", DRAFT),
};

std::string Localised(const char* foreign, const char* domestic) {
    return GameUtils::IsForeignVersion() ? foreign : domestic;
}

// One own level of the reply; the player is its author.
MapInfo ReadOwnLevel(const Json& level, bool isPublished) {
    MapInfo info;
    info.sid = R::Int(level, "sid");
    info.name = R::Text(level, "name");
    info.cover = R::Text(level, "cover");
    info.dataUrl = R::Text(level, "data");
    if (R::Find(level, "note")) info.note = R::Text(level, "note");
    // The tables have no author key. The uid is the one held when the reply is read, not when the
    // request was sent.
    info.author_id = UserInfo::uid;
    info.isPublished = isPublished;
    // A draft leaves is_checked, played, support and comment at MapInfo's own defaults.
    if (isPublished) {
        info.time_publish = R::Text(level, "time_publish");
        info.is_checked = R::Bool(level, "is_checked");
        info.played = R::Int(level, "played");
        info.support = R::Int(level, "support");
        info.comment = R::Int(level, "comment");
    } else {
        // The draft's time shares the field of the publishing time: time_update "T" ends up as
        // time_publish "T". Look at isPublished before taking the field for a date of publishing.
        info.time_publish = R::Text(level, "time_update");
    }
    return info;
}

// Keeps the order of the reply; an empty list gives an empty vector. The flag must match the table
// the list was checked with, since true makes ReadOwnLevel read keys that DRAFT does not have.
std::vector<MapInfo> ReadOwnLevels(const Json& levels, bool isPublished) {
    std::vector<MapInfo> out;
    out.reserve(levels.size());
    for (const Json& level : levels)
        out.push_back(ReadOwnLevel(level, isPublished));
    return out;
}

}  // namespace

// Opens no waiting panel itself. The request is a named local because Send takes it by reference
// and may write the token into it.
void NetworkController::MyStage_List(std::function<void()> sucCallBack) {
    Request_MyStage_List request;
    Send(request, ModuleType_MyStage, "", std::move(sucCallBack), false);
}

void NetworkController::MyStage_List_Success(const engine::Json& payload) {
    // Checked before the scene is looked at, as the at() calls below count on both lists being
    // there.
    if (!R::Accept("mystage_list", payload, LIST_REPLY)) {
        DropReply([this] { MyStage_List_Fail(); });
        return;
    }
    CommonLoading* panel = NetworkController::ScenePanel();
    // One of the three is enough to go on, so panel may still be null further down.
    if (!panel && !UIRoot::GetInstance() && !UIRootMain::GetInstance()) return;
    EventHub::Raise(MyLevelsArrived{ReadOwnLevels(payload.at("published"), true),
                                    ReadOwnLevels(payload.at("draft"), false)});
    if (panel) panel->FinishAllTask(CommonLoadType::MY_STAGE_LIST, "加载我的地图完毕", true);
}

void NetworkController::MyStage_List_Fail() {
    CommonLoading* panel = NetworkController::ScenePanel();
    if (!panel) return;
    const std::string text = Localised("Loading failed, please try again", "加载我的地图失败...");
    panel->LoadingFail(CommonLoadType::MY_STAGE_LIST, text, true, false);
    // The editor's read-panel tabs wait for the same list: they fail with it rather than wait
    // for the panel's own close button.
    if (!UIRootMain::GetInstance()) {
        // Without the main root three tasks get the same text; with it, MY_STAGE_LIST alone does.
        panel->LoadingFail(CommonLoadType::UNUPLOAD_IN_SCENE, text, true, false);
        panel->LoadingFail(CommonLoadType::UPLOADED_IN_SCENE, text, true, false);
    }
}

// The answer's content is not read. With the start scene's root present the result goes out as a
// record and the panel is left alone; otherwise the panel is finished and no record is raised.
void NetworkController::MyStage_Delete_Success(const engine::Json&) {
    if (UIRootMain::GetInstance()) {
        // false stands for a deletion; MyStage_Recall_Success raises the same record with true.
        EventHub::Raise(MyLevelChanged{false});
        return;
    }
    if (CommonLoading* panel = NetworkController::ScenePanel())
        panel->FinishAllTask(CommonLoadType::DELETE_MYSTAGE, "删除关卡成功", true);
}

void NetworkController::MyStage_Delete_Fail() {
    // Both scenes: the failure stays on the panel until the player closes it.
    if (CommonLoading* panel = NetworkController::ScenePanel())
        panel->LoadingFail(CommonLoadType::DELETE_MYSTAGE,
                           Localised("Failed to delete level, please try again", "删除关卡失败"),
                           true, false);
}

// Withdrawal ends the same DELETE_MYSTAGE task as deletion, so a panel waiting for it must have
// been opened under that type. On the panel, the text alone tells the two apart.
void NetworkController::MyStage_Recall_Success(const engine::Json&) {
    if (UIRootMain::GetInstance()) {
        EventHub::Raise(MyLevelChanged{true});
        return;
    }
    if (CommonLoading* panel = NetworkController::ScenePanel())
        panel->FinishAllTask(CommonLoadType::DELETE_MYSTAGE, "已撤回关卡到未发布", true);
}

void NetworkController::MyStage_Recall_Fail() {
    if (CommonLoading* panel = NetworkController::ScenePanel())
        panel->LoadingFail(
            CommonLoadType::DELETE_MYSTAGE,
            Localised("Failed to withdraw the level, please try again", "撤回关卡失败"), true,
            false);
}

}  // namespace twofold
