// Player profiles: the own profile's changes, other players' profiles and following them, and the
// social network's friends sent to the server. Replies reach the community page through
// CommunitySocialEvents.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/content/CommunitySocialEvents.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/UserInfo.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyReader.h"
#include "game/online/Request_Common.h"
#include "game/online/ServerErrorCode.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

using engine::Json;
using K = ReplyKind;
using C = ReplyTextCap;
using R = ReplyReader;

// The own profile is taken from these answered values, not from what was sent, so all three must
// be there before UserInfo is touched.
constexpr ReplyKey MODIFY_REPLY[] = {
    R::Required("nickname", K::Text, C::Name),
    R::Required("gender", K::Integer),
    R::Required("country", K::Text, C::Name),
};

// The levels of a viewed player. A missing note is allowed because ReadProfile puts NO_NOTE in its
// place; the other keys are read without a lookup and so have to be required.
constexpr ReplyKey PLAYER_STAGE[] = {
    R::Required("sid", K::Integer),
    R::Required("name", K::Text, C::Name),
    R::Optional("note", K::Text, C::Text),
    R::Required("cover", K::Text, C::Address),
    R::Required("data", K::Text, C::Address),
    R::Required("played", K::Integer),
    R::Required("comment", K::Integer),
    R::Required("support", K::Integer),
    R::Required("time_publish", K::Text, C::Name),
};
constexpr ReplyKey PLAYER_REPLY[] = {
    R::Required("uid", K::Integer),
    R::Required("nickname", K::Text, C::Name),
    R::Required("head", K::Text, C::Address),
    R::Required("fans", K::Integer),
    R::Required("country", K::Text, C::Name),
    R::Required("gender", K::Integer),
    R::Required("is_follow", K::Boolean),
    // A player without levels may come without the list.
    R::ArrayOf("stages", PLAYER_STAGE, false),
};

// Follow and unfollow share this table. The first number belongs to the own profile, the second to
// the other player.
constexpr ReplyKey FOLLOW_REPLY[] = {
    R::Required("followed_count", K::Integer),
    R::Required("followed_user_fans", K::Integer),
};

// A level without a note says so.
const char* const NO_NOTE = "暂无简介";
const char* const SENSITIVE_WORDS = "未通过敏感词检测";

std::string Localised(const char* foreign, const char* domestic) {
    return GameUtils::IsForeignVersion() ? foreign : domestic;
}

// One text for the failures of both the own and another player's profile, so that the pages word
// them alike.
std::string PlayerInfoFailText() {
    return Localised("Failed to obtain player information", "获取玩家信息失败");
}

// The start scene's main-page panel; null outside the start scene.
CommonLoading* StartPanel() {
    // Looked up anew on each call, since the scene may have changed between request and reply.
    // Even in the start scene the result can be null, so callers test it.
    return UIRootMain::GetInstance() ? NetworkController::StartPagePanel() : nullptr;
}

// Call it only with a payload that PLAYER_REPLY has accepted: apart from stages and note, the keys
// are read without asking whether they exist.
PlayerProfile ReadProfile(const Json& p) {
    PlayerProfile profile;
    profile.uid = R::Int(p, "uid");
    profile.nickname = R::Text(p, "nickname");
    profile.head = R::Text(p, "head");
    profile.fans = R::Int(p, "fans");
    profile.country = R::Text(p, "country");
    profile.gender = R::Int(p, "gender");
    profile.is_follow = R::Bool(p, "is_follow");
    // A missing list and an empty one end the same way, with profile.stages empty.
    if (const Json* stages = R::Find(p, "stages")) {
        for (const Json& stage : *stages) {
            // Made anew for each level, which is why it can be moved into the list below. The
            // author, isPublished and is_checked are not filled in here; the author is the
            // profile's own uid.
            MapInfo info;
            info.sid = R::Int(stage, "sid");
            info.name = R::Text(stage, "name");
            info.note = R::Find(stage, "note") ? R::Text(stage, "note") : std::string(NO_NOTE);
            info.cover = R::Text(stage, "cover");
            info.dataUrl = R::Text(stage, "data");
            info.played = R::Int(stage, "played");
            info.comment = R::Int(stage, "comment");
            info.support = R::Int(stage, "support");
            info.time_publish = R::Text(stage, "time_publish");
            profile.stages.push_back(std::move(info));
        }
    }
    return profile;
}

}  // namespace

// The social network's friends sent to the server.

void NetworkController::Common_UpLoadFBFriendsList(const std::vector<std::string>& friends) {
    // The server only keeps the list: no answer is read.
    Request_Common_UpLoadFBFriendsList request;
    // An empty list is sent like any other.
    request.body.friends_list = friends;
    Send(request, ModuleType_Common, "", nullptr, false);
}

// ---- profiles: the own profile's changes, other players' profiles, following ----

void NetworkController::Common_GetPalyerInfo(int32_t uid, std::function<void()> sucCallBack) {
    // Opens no panel. The profile does not come back through the callback's arguments, as it takes
    // none, but through CommunityPlayerInfoArrived.
    Request_Common_GetPalyerInfo request;
    request.body.uid = uid;
    Send(request, ModuleType_Common, "", std::move(sucCallBack), false);
}

// Changes nothing locally: UserInfo::followed and the page wait for the reply, so a refused follow
// has nothing to undo.
void NetworkController::Common_FollowPlayer(int32_t uid, std::function<void()> sucCallBack) {
    Request_Common_FollowPlayer request;
    request.body.uid = uid;
    Send(request, ModuleType_Common, "", std::move(sucCallBack), false);
}

// The mirror of Common_FollowPlayer, with its own request type and reply handlers but the same
// reply table.
void NetworkController::Common_UnfollowPlayer(int32_t uid, std::function<void()> sucCallBack) {
    Request_Common_UnfollowPlayer request;
    request.body.uid = uid;
    Send(request, ModuleType_Common, "", std::move(sucCallBack), false);
}

void NetworkController::Common_ModifyUser_Success(const engine::Json& payload) {
    LogReply("Common_ModifyUser_Success", "common_modifyUser", payload);
    // The lambda holds payload by reference, so it may only run while this call's argument is
    // alive.
    if (!R::Accept("common_modifyUser", payload, MODIFY_REPLY))
        return DropReply([this, &payload] { Common_ModifyUser_Fail(payload); });
    // Written before the scene test, so the own profile is right in every scene and not just where
    // the community page can show it.
    UserInfo::nickname = R::Text(payload, "nickname");
    UserInfo::gender = R::Int(payload, "gender");
    UserInfo::country = R::Text(payload, "country");
    if (!UIRootMain::GetInstance()) return;
    if (CommonLoading* panel = StartPanel())
        panel->FinishAllTask(CommonLoadType::MODIFY_USERINFO,
                             Localised("Setting player information success", "设置玩家信息完成"),
                             true);
    // The record carries no values; a listener has to take them from UserInfo, which therefore
    // must be written first.
    EventHub::Raise(CommunityProfileModified{});
}

void NetworkController::Common_ModifyUser_Fail(const engine::Json& payload) {
    // Error 602 is the refused nickname. It gets its own record and text, and the record is raised
    // even when there is no panel to fail.
    if (ServerErrorCode::Matches(payload, "common_modifyUser", 602)) {
        engine::Log::Info(SENSITIVE_WORDS);
        EventHub::Raise(CommunityNicknameRefused{});
        // Chinese in every build.
        if (CommonLoading* panel = StartPanel())
            panel->LoadingFail(CommonLoadType::MODIFY_USERINFO, SENSITIVE_WORDS, true, false);
        // Without this return the general failure below would follow on the same task and replace
        // the reason.
        return;
    }
    if (CommonLoading* panel = StartPanel())
        panel->LoadingFail(CommonLoadType::MODIFY_USERINFO,
                           Localised("Failed to set player information", "设置玩家信息失败"), true,
                           false);
}

void NetworkController::Common_GetPalyerInfo_Success(const engine::Json& payload) {
    LogReply("Common_GetPalyerInfo_Success", "common_getPlayerInfo", payload);
    // The fail handler expects a payload, so it is given a plain JSON string. That is no object,
    // so the error code part is skipped and the handler goes straight to the panels.
    if (!R::Accept("common_getPlayerInfo", payload, PLAYER_REPLY))
        return DropReply([this] { Common_GetPalyerInfo_Fail(Json("unreadable answer")); });
    if (!UIRootMain::GetInstance()) return;
    EventHub::Raise(CommunityPlayerInfoArrived{ReadProfile(payload)});
}

// Takes server errors and refused replies. For example, an object with errCode 605 and an
// error_msg in the start scene raises the tip, logs the message and then still fails both panel
// tasks.
void NetworkController::Common_GetPalyerInfo_Fail(const engine::Json& payload) {
    // Both keys are tested first because at("error_msg") below needs its key; an answer with just
    // one of them gets the panel text alone.
    if (payload.is_object() && payload.contains("errCode") && payload.contains("error_msg")) {
        if (ServerErrorCode::Matches(payload, "common_getPlayerInfo", 605) &&
            UIRootMain::GetInstance())
            EventHub::Raise(LoginWaitTipEvent{
                true, Localised("This player cannot be found", "搜索不到此玩家"), true});
        engine::Log::Info("error_msg" + R::TextOf(payload.at("error_msg")));
    }
    // The handler does not ask which page was waiting: it fails the profile view and the player
    // search together. The two calls differ in their last flag, so they cannot be folded into one
    // without keeping that.
    if (CommonLoading* panel = StartPanel()) {
        panel->LoadingFail(CommonLoadType::PLAYER_INFO, PlayerInfoFailText(), true, false);
        panel->LoadingFail(CommonLoadType::FIND_PLAYER, PlayerInfoFailText(), true, true);
    }
}

// Fails PLAYER_INFO but not FIND_PLAYER, since loading the own profile involves no search.
void NetworkController::Common_GetMyInfo_Fail() {
    if (CommonLoading* panel = StartPanel())
        panel->LoadingFail(CommonLoadType::PLAYER_INFO, PlayerInfoFailText(), true, false);
}

void NetworkController::Common_FollowPlayer_Success(const engine::Json& payload) {
    LogReply("Common_FollowPlayer_Success", "common_followPlayer", payload);
    if (!R::Accept("common_followPlayer", payload, FOLLOW_REPLY))
        return DropReply([this] { Common_FollowPlayer_Fail(); });
    // The server's total replaces the local one instead of adding 1 to it. If 12 is held here and
    // the reply says 15, the result is 15, so changes made elsewhere are caught up.
    UserInfo::followed = R::Int(payload, "followed_count");
    // true means followed. The number is the other player's fans, not the own count stored just
    // above. No scene test is made before raising.
    EventHub::Raise(CommunityFollowChanged{true, R::Int(payload, "followed_user_fans")});
}

void NetworkController::Common_UnfollowPlayer_Success(const engine::Json& payload) {
    LogReply("Common_UnfollowPlayer_Success", "common_unfollowPlayer", payload);
    if (!R::Accept("common_unfollowPlayer", payload, FOLLOW_REPLY))
        return DropReply([this] { Common_UnfollowPlayer_Fail(); });
    // The total is again taken over, not reduced by 1, so a repeated reply cannot count the same
    // unfollow twice.
    UserInfo::followed = R::Int(payload, "followed_count");
    EventHub::Raise(CommunityFollowChanged{false, R::Int(payload, "followed_user_fans")});
}

// A follow or unfollow that was not taken ends its wait at once; the button keeps its picture.
void NetworkController::Common_FollowPlayer_Fail() {
    // No record is raised and UserInfo::followed stays as it was. Refused replies to a follow come
    // here as well.
    if (CommonLoading* panel = StartPanel())
        panel->LoadingFail(
            CommonLoadType::FOLLOW_PLAYER,
            Localised("Failed to follow, please try again later", "关注失败,请稍后重试"), true,
            false);
}

// Uses the FOLLOW_PLAYER task too, so a wait for an unfollow has to be opened under that type; the
// text is what differs.
void NetworkController::Common_UnfollowPlayer_Fail() {
    if (CommonLoading* panel = StartPanel())
        panel->LoadingFail(
            CommonLoadType::FOLLOW_PLAYER,
            Localised("Failed to unfollow, please try again later", "取消关注失败,请稍后重试"),
            true, false);
}

}  // namespace twofold
