#include "game/online/FacebookHelper.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/native/NativeSide.h"
#include "game/content/BindType.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/UserInfo.h"
#include "game/core/TimeHelper.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/AdjustHelper.h"
#include "game/online/BuildConfig.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

// A text member of `object`, else empty.
std::string TextOf(const engine::Json& object, const char* key) {
    if (!object.is_object()) return std::string();
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The member path of `root`, or null where it breaks off.
const engine::Json* Find(const engine::Json& root, std::initializer_list<const char*> path) {
    const engine::Json* at = &root;
    for (const char* key : path) {
        if (!at->is_object()) return nullptr;
        const auto it = at->find(key);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at;
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The level page's current map id; none outside a level.
std::optional<int> CurMapID() {
    UIRoot* root = UIRoot::GetInstance();
    UIPageScene* page = root ? root->GetUIPageScene() : nullptr;
    if (!page) return std::nullopt;
    return page->GetCurMapID();
}

}  // namespace

void FacebookHelper::ResetToDefaults() {
    loginResult.reset();
    FB_OUT = "FB_OUT_";
    FB_GP = "FB_GP_";
    FaceBookHead.clear();
    deepLinkSid = 0;
    _fbLoginType = FBLoginType::NULL_;
    timeScaleBeforeHide.reset();
}

engine::SocialService* FacebookHelper::Sdk() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine ? &engine->System<engine::NativeSide>().Social() : nullptr;
}

void FacebookHelper::InitSdk() {
    if (engine::SocialService* sdk = Sdk()) sdk->Init(&InitCallback, &OnHideGame);
}

void FacebookHelper::Activate() {
    engine::SocialService* sdk = Sdk();
    if (!sdk) return;
    sdk->ActivateApp();
    sdk->FetchAppLink(&DeepLinkCallback);
}

void FacebookHelper::OnCreate() {
    engine::SocialService* sdk = Sdk();
    if (!sdk) return;
    if (sdk->IsInitialized()) {
        engine::Log::Info("Facebook activate");
        Activate();
    } else {
        engine::Log::Info("Facebook init");
        InitSdk();
    }
}

void FacebookHelper::InitCallback() {
    engine::SocialService* sdk = Sdk();
    if (sdk && sdk->IsInitialized()) Activate();
}

void FacebookHelper::OnHideGame(bool isGameShown) {
    if (!isGameShown) {
        // Covered twice in a row: the scale to come back to is still the first one.
        if (!timeScaleBeforeHide) timeScaleBeforeHide = TimeHelper::GetTimeScale();
        TimeHelper::SetTimeScale(0.0f);
        return;
    }
    // Shown without having been covered: the game's own scale (a pause, say) stands.
    if (!timeScaleBeforeHide) return;
    TimeHelper::SetTimeScale(*timeScaleBeforeHide);
    timeScaleBeforeHide.reset();
}

void FacebookHelper::DeepLinkCallback(const std::string& url) {
    constexpr size_t SID_DIGITS = 6;
    if (url.empty() || !Contains(url, "sid") || url.size() < SID_DIGITS) return;
    const std::string tail = url.substr(url.size() - SID_DIGITS);
    int32_t sid = 0;
    for (char c : tail) {
        if (c < '0' || c > '9') return;
        sid = sid * 10 + (c - '0');
    }
    if (sid != 0) deepLinkSid = sid;
}

void FacebookHelper::Login(FBLoginType fbLoginType) {
    _fbLoginType = fbLoginType;
    engine::SocialService* sdk = Sdk();
    if (!sdk) return;
    if (sdk->IsLoggedIn()) {
        // The SDK asks nothing while logged in, so the purpose is answered from the login in
        // force: the kept answer, or the SDK's own for a login of an earlier run.
        LoginResult kept = loginResult.value_or(LoginResult{});
        if (!kept.IsLoggedIn()) kept = LoginResult{false, "", sdk->CurrentUserId()};
        if (kept.IsLoggedIn()) {
            AuthCallback(kept);
            return;
        }
    }
    const std::vector<std::string> permissions(READ_PERMISSIONS.begin(), READ_PERMISSIONS.end());
    sdk->LogInWithReadPermissions(permissions, &AuthCallback);
}

std::optional<std::string> FacebookHelper::AccountIdOf(const std::string& userId) {
    if (GameSetting::IS_ANDROID_GP_VERSION) return FB_GP + userId;
    if (GameSetting::IS_IOS_OUT_VERSION) return FB_OUT + userId;
    return std::nullopt;
}

void FacebookHelper::AuthCallback(const LoginResult& result) {
    loginResult = result;
    if (!result.IsLoggedIn()) {
        engine::Log::Info("User cancelled login");
        EventHub::Raise(SocialLoginCancelled{});
        return;
    }
    engine::Log::Info("FB登录成功");
    const std::optional<std::string> accountId = AccountIdOf(result.userId);
    if (!accountId) return;
    // As for every outside account, the password is the account id itself.
    GameData::accountID = *accountId;
    GameData::accountPassword = *accountId;
    UserInfo::head = "unknow";
    UserInfo::nickname = "unknow";
    switch (_fbLoginType) {
        case FBLoginType::REGISTER: {
            EventHub::Raise(LoginWaitTipEvent{true, "初始化游戏账号,请等待...", false});
            const BindType kind =
                GameSetting::IS_ANDROID_GP_VERSION ? BindType::GP_FB : BindType::IOS_OUT_FB;
            // The registration answer asks for the profile, which replaces the placeholders.
            NetworkController::GetInstance()->Login_Register(
                kind, GameData::accountID, GameData::accountPassword, "unknow", 1, "", "unknow");
            break;
        }
        case FBLoginType::BIND:
            // One request, no timer: its answers are the binding's own.
            NetworkController::GetInstance()->Account_account_bind(GameData::accountID, "");
            GameData::Save();
            EventHub::Raise(SocialBindShown{"正在绑定账号"});
            break;
        case FBLoginType::SHARE:
            ShareAfterLogin();
            break;
        case FBLoginType::NULL_:
            break;
    }
}

void FacebookHelper::ShareAfterLogin() {
    if (!UIRoot::GetInstance()) {
        EventHub::Raise(SocialShareOutsideLevel{});
        return;
    }
    engine::SocialService* sdk = Sdk();
    if (!sdk) return;
    int number = MAX_STORY_PAGE;
    // Not capped here: a story share that had to log in first links the map id as it stands.
    if (!NetworkController::IsPlayingNetworkMap()) {
        const std::optional<int> mapID = CurMapID();
        if (!mapID) {
            engine::Log::Warning("Facebook share: no level page, nothing shared");
            return;
        }
        number = *mapID;
    }
    sdk->ShareLink(StoryPageUrl(number), "", "", "", &ShareCallback);
}

void FacebookHelper::Share() {
    engine::SocialService* sdk = Sdk();
    if (!sdk) return;
    engine::Log::Info("Facebook Share1");
    if (!sdk->IsInitialized()) {
        engine::Log::Info("Facebook Share2");
        InitSdk();
    }
    if (!sdk->IsLoggedIn()) {
        engine::Log::Info("Facebook Share4");
        Login(FBLoginType::SHARE);
        return;
    }
    engine::Log::Info("Facebook Share3");
    const std::optional<int> mapID = CurMapID();
    if (!mapID) {
        engine::Log::Warning("Facebook share: no level page, nothing shared");
        return;
    }
    const int number = *mapID > MAX_STORY_PAGE ? MAX_STORY_PAGE : *mapID;
    sdk->FeedShare("", StoryPageUrl(number), "", "", "", "", "", &ShareCallback);
}

void FacebookHelper::ShareNetworkMap(int32_t sid, const std::string& coverUrl) {
    engine::SocialService* sdk = Sdk();
    if (!sdk) return;
    if (!sdk->IsLoggedIn()) {
        Login(FBLoginType::SHARE);
        return;
    }
    sdk->ShareLink(NetworkMapShareUrl(sid, coverUrl), "", "", "", &ShareCallback);
}

void FacebookHelper::ShareCallback(const ShareResult& result) {
    if (result.isCancelled || !result.error.empty()) {
        engine::Log::Info("ShareLink Error: " + result.error);
        return;
    }
    if (!result.postId.empty()) {
        engine::Log::Info(result.postId);
        return;
    }
    engine::Log::Info("ShareLink success!");
    AdjustHelper::SendShareFBEvent();
}

void FacebookHelper::RequestUserInfo() {
    engine::SocialService* sdk = Sdk();
    if (!sdk) return;
    sdk->GraphGet(PROFILE_QUERY_FULL, &OnGetUserInfo);
    sdk->GraphGet(PROFILE_QUERY, &OnGetUserInfo);
}

void FacebookHelper::OnGetUserInfo(const GraphResult& result) {
    if (!result.error.empty()) {
        engine::Log::Info("Request Facebook User Info Fail: " + result.error);
        return;
    }
    engine::Log::Info("Request Facebook User Info Success");
    std::string parseError;
    const std::optional<engine::Json> answer = engine::ParseJson(result.rawResult, &parseError);
    if (!answer || !answer->is_object()) {
        engine::Log::Warning("Facebook profile: the answer is no JSON object, ignored");
        return;
    }
    const engine::Json* url = Find(*answer, {"picture", "data", "url"});
    FaceBookHead = url && url->is_string() ? url->get<std::string>() : std::string();

    // Only a name the player has not chosen yet is replaced, and only a head not chosen either.
    const std::string name = TextOf(*answer, "name");
    const std::string& nickname = UserInfo::nickname;
    if (!name.empty() && name != nickname &&
        (nickname.empty() || Contains(nickname, "Guest") || Contains(nickname, "unknow"))) {
        if (UserInfo::head.empty() || Contains(UserInfo::head, "unknow"))
            UserInfo::head = FaceBookHead;
        UserInfo::nickname = name;
        NetworkController::GetInstance()->Common_ModifyUser(
            UserInfo::nickname, UserInfo::gender, UserInfo::country, UserInfo::head, nullptr);
    }

    const engine::Json* friends = Find(*answer, {"friends", "data"});
    if (!friends || !friends->is_array() || friends->empty()) return;
    std::string prefix;
    if (GameSetting::IS_IOS_OUT_VERSION) {
        prefix = FB_OUT;
    } else if (GameSetting::IS_ANDROID_GP_VERSION) {
        prefix = FB_GP;
    } else {
        engine::Log::Warning("unexpect version called FB");
        return;
    }
    std::vector<std::string> accounts;
    for (const engine::Json& entry : *friends) {
        const std::string id = TextOf(entry, "id");
        if (!id.empty()) accounts.push_back(prefix + id);
    }
    if (accounts.empty()) {
        engine::Log::Warning("Facebook profile: no friend with an id, nothing uploaded");
        return;
    }
    NetworkController::GetInstance()->Common_UpLoadFBFriendsList(accounts);
}

std::string FacebookHelper::PercentEncode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool isUnreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                  (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                  byte == '_' || byte == '~';
        if (isUnreserved) {
            out += c;
        } else {
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0x0F];
        }
    }
    return out;
}

std::string FacebookHelper::StoryPageUrl(int number) {
    return "https://" + BuildConfig::GetInstance()->storyPageHost + "/quolvex/quolvex" +
           std::to_string(number) + ".html";
}

std::string FacebookHelper::NetworkMapShareUrl(int32_t sid, const std::string& coverUrl) {
    return "https://" + BuildConfig::GetInstance()->shareHost +
           "/dev/share?title=" + PercentEncode(SHARE_TITLE) +
           "&description=" + PercentEncode(SHARE_DESCRIPTION) +
           "&image=" + PercentEncode(coverUrl) + "&sid=" + PercentEncode(std::to_string(sid));
}

}  // namespace twofold
