/*
 * Sends the game's requests to its server and takes the answers into the login token, UserInfo,
 * GameData and the pages on screen. Post is the road: it picks the address, waits on a
 * ServerExchange, checks and parses the reply, and ends in OnResponseSuccess, OnResponseFail or a
 * further Post; an aborted exchange just stops. Callbacks that depend on what became of one
 * particular request wait in lists under a ticket, which the matching _Success or _Fail handler
 * settles. The address override, transport and timeout are read anew for each send.
 */
#include "game/online/NetworkController.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/io/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/UserInfo.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/core/PersistentInstance.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageMain.h"
#include "game/level_ui/AchievementController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/ForceUpdateVersion.h"
#include "game/online/LoginAnswer.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyEnvelope.h"
#include "game/online/ReplyError.h"
#include "game/online/ReplyLimits.h"
#include "game/online/Request_Common.h"
#include "game/online/Request_CommonShop.h"
#include "game/online/Request_Login.h"
#include "game/online/Request_MyStage.h"
#include "game/online/ServerTransport.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/WaitTips.h"

#ifndef TWOFOLD_VERSION
#error "TWOFOLD_VERSION is set by the build from the project version"
#endif

namespace twofold {

namespace {

constexpr std::string_view HTTPS = "https://";

bool IsHttps(std::string_view url) {
    // A bare scheme of 8 characters is refused too, since no host follows it. The check also
    // guards the indexing below.
    if (url.size() <= HTTPS.size()) return false;
    for (size_t i = 0; i < HTTPS.size(); ++i) {
        const char c = url[i];
        // The scheme is compared without regard to case, and only for ASCII letters, so the result
        // does not depend on the locale.
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != HTTPS[i]) return false;
    }
    return true;
}

std::string Setting(const char* key) {
    // Without a running engine the setting reads as empty, which the callers treat as no address
    // set.
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine ? engine->Settings().GetString(key) : std::string();
}

// The three addresses as set (the override, else the settings of this build), before checking.
struct Addresses {
    std::string game;
    std::string account;
    std::string notice;
};

Addresses ConfiguredAddresses(const std::string& overrideUrl) {
    Addresses a;
    const bool foreign = GameUtils::IsForeignVersion();
    // An override replaces all three settings, not just the game's. With an override X, game and
    // account are X and notice is X followed by ModuleType_Account.
    if (!overrideUrl.empty()) {
        a.game = overrideUrl;
    } else {
        a.game = Setting(foreign ? NetworkController::SERVER_URL_FOREIGN_KEY
                                 : NetworkController::SERVER_URL_KEY);
        a.account = Setting(foreign ? NetworkController::ACCOUNT_URL_FOREIGN_KEY
                                    : NetworkController::ACCOUNT_URL_KEY);
        a.notice = Setting(foreign ? NetworkController::NOTICE_URL_FOREIGN_KEY
                                   : NetworkController::NOTICE_URL_KEY);
    }
    if (a.account.empty()) a.account = a.game;
    // The check for a game address keeps notice empty when nothing is set, rather than a module
    // path with no server in front.
    if (a.notice.empty() && !a.game.empty())
        a.notice = a.game + NetworkController::ModuleType_Account;
    return a;
}

// An address that is no https: address is never used.
std::string Checked(std::string url) {
    return IsHttps(url) ? std::move(url) : std::string();
}

// The start scene's main page; null outside the start scene.
UIPageMain* StartScenePage() {
    // Both the root and its page can be missing, so callers have to test the result for null.
    UIRootMain* mainRoot = UIRootMain::GetInstance();
    return mainRoot ? mainRoot->GetPage<UIPageMain>() : nullptr;
}

CommonLoading* StartScenePanel() {
    UIPageMain* page = StartScenePage();
    return page ? page->commonLoading.Get() : nullptr;
}

std::string LocalDateTimeText() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (!engine) return std::string();
    const engine::LocalDateTime now = engine->GetDevice().Now();
    // The usual text takes 19 characters and its terminator; snprintf cuts anything longer at the
    // buffer's end.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    return text;
}

}  // namespace

void NetworkController::UnloadUnusedAssets() {
    // Pictures are shared by whoever shows them and go with the last one: nothing is cached
    // that could outlive its use.
}

engine::Ref<NetworkController> NetworkController::instance;

void NetworkController::OnCreate() {
    BaseBehaviour::OnCreate();
    // Only the component that wins the instance slot publishes its clock to MathUtil; a second one
    // must not replace the pointer.
    if (ClaimPersistentInstance(instance, this)) MathUtil::SetServerTimeNow(&timeNow);
}

void NetworkController::OnDestroyed() {
    // A component that does not hold the slot leaves without touching the shared state, which
    // still belongs to the one that does. For the holder, the clock pointer handed over in
    // OnCreate is withdrawn here.
    if (instance.Get() != this) return;
    instance = nullptr;
    MathUtil::SetServerTimeNow(nullptr);
    // Without a client no community level is being played.
    RunMode::isPlayNetworkMap = false;
}

NetworkController* NetworkController::GetInstance() {
    // The slot is not filled here but by OnCreate, through ClaimPersistentInstance, so adding the
    // component is what makes the return value non-null.
    if (!instance) {
        engine::GameObject* object = engine::GameObject::Create("NetworkController");
        object->AddComponent<NetworkController>();
    }
    return instance.Get();
}

void NetworkController::ResetToDefaults() {
    serverUrlOverride.clear();
    transport = nullptr;
    requestTimeoutSeconds = REQUEST_TIMEOUT_SECONDS;
    quitApplication = nullptr;
    loginListener = nullptr;
    isShowedNoNetworkTip = false;
    requestsUnderway = 0;
}

int NetworkController::RequestsUnderway() {
    return requestsUnderway;
}

// The pointer is kept as it is, without ownership, so the transport has to outlive its use here.
// Null goes back to ServerTransport::Https().
void NetworkController::SetTransport(ServerTransport* newTransport) {
    transport = newTransport;
}

ServerTransport& NetworkController::Road() {
    return transport ? *transport : ServerTransport::Https();
}

// ---- server addresses and reachability ----

void NetworkController::ConfigureServer(std::string serverUrl, std::filesystem::path caFile) {
    // The override alone is stored; everything after the CA file only reports on the addresses.
    // The getters work them out again and check them at each use, so a refused address stays
    // unused even though this method returns nothing.
    serverUrlOverride = std::move(serverUrl);
    if (!caFile.empty()) {
        engine::Engine::Current().System<engine::HttpClient>().SetExtraCaFile(caFile);
    }
    const Addresses set = ConfiguredAddresses(serverUrlOverride);
    if (set.game.empty()) {
        // A warning, so that it reaches the console: the online half of the game is off.
        engine::Log::Warning(
            std::string("Game server: no address set (setting ") +
            (GameUtils::IsForeignVersion() ? SERVER_URL_FOREIGN_KEY : SERVER_URL_KEY) +
            " or --server), playing offline");
        return;
    }
    if (!IsHttps(set.game)) {
        engine::Log::Error("Game server: refused " + set.game +
                           ": only https: addresses are used; playing offline");
        return;
    }
    // The account and notice addresses are checked apart from the game's: a bad one here does not
    // put the whole game offline.
    for (const std::string* other : {&set.account, &set.notice}) {
        if (!IsHttps(*other)) {
            engine::Log::Error("Game server: refused " + *other +
                               ": only https: addresses are used; its requests fail at once");
        }
    }
    engine::Log::Info("Game server: " + set.game);
}

// Empty means either not set or refused, and callers need not tell the two apart.
std::string NetworkController::urlInternel() {
    return Checked(ConfiguredAddresses(serverUrlOverride).game);
}

std::string NetworkController::url_Accouunt() {
    return Checked(ConfiguredAddresses(serverUrlOverride).account);
}

std::string NetworkController::GetNoticeUrl() {
    return Checked(ConfiguredAddresses(serverUrlOverride).notice);
}

bool NetworkController::NetAvailable() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (!engine) return false;
    if (engine->GetDevice().InternetReachability() == engine::Device::Reachability::None)
        return false;
    // Being reachable is not enough: without a usable game address the client counts as offline.
    // The account and notice addresses are not looked at here, so AddressOf can still come back
    // empty after this says true.
    return !urlInternel().empty();
}

bool NetworkController::IsWifi() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine &&
           engine->GetDevice().InternetReachability() == engine::Device::Reachability::LAN;
}

std::string NetworkController::GetForceUpdateVision() {
    // The same form as the server's version text, so that Login_ClientVersion_Success can compare
    // the two. A project version of 1.2.3 gives "force_update_v1.2.3".
    return std::string("force_update_v") + TWOFOLD_VERSION;
}

engine::Routine NetworkController::QuitGame() {
    // Warnings: a game that ends by itself says so in its output.
    engine::Log::Warning("QuitGame1");
    // The awaiter has a name for the reason given in Post: a temporary would be destroyed twice if
    // the routine went away while waiting.
    engine::detail::WaitAwaiter delay = engine::Seconds(QUIT_GAME_DELAY);
    co_await delay;
    engine::Log::Warning("QuitGame2");
    QuitApplication();
}

void NetworkController::TellLoginListener(const std::string& progress) {
    // A copy: the listener may replace itself.
    if (const std::function<void(const std::string&)> listener = loginListener) listener(progress);
}

void NetworkController::QuitApplication() {
    // A set hook takes the place of the engine's quit; it does not run in addition to it.
    if (quitApplication) {
        quitApplication();
    } else {
        engine::Engine::Current().RequestQuit();
    }
}

std::string NetworkController::AddressOf(const std::string& moduleType,
                                         const std::string& reqType) {
    // The notice address is complete in itself, and its fallback already ends in
    // ModuleType_Account, so moduleType is not appended to it.
    if (reqType == "account_notice") return GetNoticeUrl();
    const std::string base = moduleType == ModuleType_Account ? url_Accouunt() : urlInternel();
    // The two parts are joined as they stand, with no separator added. An empty base stays empty,
    // which Post takes for no network.
    return base.empty() ? std::string() : base + moduleType;
}

void NetworkController::ShowNoNetworkTip(const std::string& text) {
    if (isShowedNoNetworkTip) return;
    WaitTips* tips = nullptr;
    // The presence of UIRootMain decides the scene. If it is there but its page is not, the game
    // scene is not tried.
    if (UIRootMain* mainRoot = UIRootMain::GetInstance()) {
        if (UIPageMain* page = mainRoot->GetPage<UIPageMain>()) tips = page->mainWaitTips.Get();
    } else if (UIRoot* root = UIRoot::GetInstance()) {
        if (UIPageScene* page = root->GetPage<UIPageScene>()) tips = page->waitTips.Get();
    }
    // Leaving before the flag is set keeps the one tip for later when no page could show it yet.
    if (!tips) return;
    // Once per run: offline every request fails, and the player needs telling only once.
    isShowedNoNetworkTip = true;
    tips->ShowWaitTip(text, true);
}

// ---- the request road ----

engine::Routine NetworkController::Post(std::string moduleType, std::string reqType,
                                        std::string strJsonRequest, std::string other,
                                        std::function<void()> callBack, bool isSingleSend,
                                        int repeatCount) {
    // Lives in the routine's frame, so it ends with the routine whichever co_return is taken, and
    // also if the routine is destroyed while waiting. The parameters are by value for a similar
    // reason: a caller's references could be gone after the first wait.
    const Underway underway;
    // Bodies go through MaskForLog before they are logged, since a login request carries a
    // password or a token.
    engine::Log::Info("Post: " + reqType + "kdjk" + MaskForLog(strJsonRequest, reqType));
    const std::string noNetworkText =
        GameUtils::IsForeignVersion() ? "Network unavailable" : "网络断开,请求无效";
    // Offline, address not set and address refused all end up as an empty url. The request then
    // fails here without reaching the transport and is not tried again.
    const std::string url = NetAvailable() ? AddressOf(moduleType, reqType) : std::string();
    if (url.empty()) {
        engine::Log::Info("No Network");
        ShowNoNetworkTip(noNetworkText);
        OnResponseFail(reqType, "", other);
        co_return;
    }

    ServerPost post;
    post.url = url;
    post.body = strJsonRequest;
    post.reqType = reqType;
    post.other = other;
    post.timeoutSeconds = requestTimeoutSeconds;
    post.owner = GetGameObject();
    post.maxReplyBytes = ReplyLimits::ForReqType(reqType).bytes;
    post.isSingleSend = isSingleSend;
    // What is left of the road's sends bounds the transport's own re-sends too.
    post.maxSends = MAX_REPEAT_COUNT + 1 - repeatCount;
    // The shared pointer, copied into the wait condition as well, keeps the exchange alive until
    // its result has been read.
    const std::shared_ptr<ServerExchange> exchange = Road().Post(post);
    // A named awaiter: this compiler destroys a suspended temporary twice when the routine is
    // destroyed while waiting on it.
    engine::detail::WaitAwaiter done =
        engine::Until([exchange] { return exchange->State() != engine::HttpState::Pending; });
    co_await done;

    // Read once, so that the switch and the re-send decision below work from the same state.
    const engine::HttpState state = exchange->State();
    switch (state) {
        case engine::HttpState::Finished: {
            const std::string reply = exchange->Text();
            const long status = exchange->Status();
            const ReplyCap cap = ReplyLimits::ForReqType(reqType);
            // Checked before any parsing or logging of the text. The failure handler gets an empty
            // reply, so an oversized text goes no further.
            if (std::string why; !ReplyLimits::Fits(reply, cap, &why)) {
                engine::Log::Warning(reqType + ": reply " + why + ", taken as a failure");
                OnResponseFail(reqType, "", other);
                co_return;
            }
            engine::Log::Info("请求成功:类型:" + reqType +
                              " 返回内容:" + MaskForLog(reply, reqType) + " 其他:" + other);
            const std::optional<engine::Json> payload = ReplyEnvelope::ReadPayload(reply, cap);
            const bool isOk = status >= 200 && status < 300;
            const bool isObject = payload && payload->is_object();
            // An object that ReplyError recognises as a failure goes through OnResponseSuccess
            // whatever the HTTP status: a 400 with such an object still delivers its error code.
            // Any other object needs a status from 200 to 299.
            if (isObject && (isOk || ReplyError::IsFailure(*payload))) {
                // Cleared before the handlers run and read straight after, so the flag tells only
                // about this reply and nothing is left over for the next one.
                isReplyDropped = false;
                OnResponseSuccess(reqType, reply, other, *payload);
                const bool isDropped = std::exchange(isReplyDropped, false);
                // The caller's callback needs more than the handler did: a 2xx status, a reply
                // that was not dropped and a payload that is not an error. It runs after
                // OnResponseSuccess, so it sees the state the handlers have set.
                if (isOk && callBack && !isDropped && !ReplyError::IsFailure(*payload)) callBack();
            } else {
                const std::string refusal = exchange->Refusal();
                // The order goes from the most telling cause to the least. The status is named
                // only when the payload was a proper object, as with a 500 whose object ReplyError
                // does not recognise.
                const std::string why = !refusal.empty() ? refusal
                                        : reply.empty()  ? "empty reply"
                                        : !payload       ? "reply is not JSON"
                                        : !isObject      ? "reply payload is not an object"
                                                         : "HTTP status " + std::to_string(status);
                engine::Log::Warning(reqType + ": " + why + ", taken as a failure");
                OnResponseFail(reqType, reply, other);
            }
            UnloadUnusedAssets();
            co_return;
        }
        case engine::HttpState::Aborted:
            engine::Log::Warning(reqType + "Request Aborted!");
            // An aborted request is neither sent again nor reported through OnResponseFail, and
            // its callback does not run.
            co_return;
        case engine::HttpState::Error: {
            if (const std::string refusal = exchange->Refusal(); !refusal.empty()) {
                // The same request would meet the same refusal.
                engine::Log::Warning(reqType + ": " + refusal + "; not sent again");
                OnResponseFail(reqType, "", other);
                co_return;
            }
            const std::string reason = exchange->ErrorText();
            engine::Log::Info("Request Finished with Error! " +
                              (reason.empty() ? std::string("No Exception") : reason));
            // Leaving the switch, here and in the timeout cases, leads to the decision below on
            // whether to send again.
            break;
        }
        case engine::HttpState::ConnectionTimedOut:
            engine::Log::Info(reqType + "request ConnectionTimedOut");
            break;
        case engine::HttpState::TimedOut:
            engine::Log::Info(reqType + "request timeout");
            break;
        case engine::HttpState::Pending:
            break;
    }

    // The server may have acted on a single-send request it received: never send it twice.
    const bool wasReceived =
        exchange->WasConnected() && state != engine::HttpState::ConnectionTimedOut;
    // A single-send request that never connected may still go out again, because the server cannot
    // have seen it. Other requests are repeated in either case.
    if (isSingleSend && wasReceived) {
        engine::Log::Warning(reqType + ": no answer, not sent again (the server may have acted)");
        OnResponseFail(reqType, "", other);
        co_return;
    }
    // Each time the transport sent it counts as one of the road's sends, its own re-sends on a
    // dead connection included; a try that never connected counts as one.
    const int sendsSoFar = repeatCount + std::max(1, exchange->Sends());
    // Say MAX_REPEAT_COUNT is 3: the first Post may send 4 times. If the transport used 2 of them,
    // the next Post starts at repeatCount 2 with 4 - 2 = 2 left; if those fail too, the total of 4
    // is above 3 and the road gives up.
    if (sendsSoFar <= MAX_REPEAT_COUNT) {
        // The next try is a routine of its own, which checks the network and picks the address
        // afresh. The strings are moved into it, so they must not be used after this line.
        StartRoutine(Post(std::move(moduleType), std::move(reqType), std::move(strJsonRequest),
                          std::move(other), std::move(callBack), isSingleSend, sendsSoFar));
        co_return;
    }
    engine::Log::Warning(reqType + ": no answer after " + std::to_string(sendsSoFar) +
                         " sends, given up");
    OnResponseFail(reqType, "", other);
}

CommonLoading* NetworkController::ShopPanel() {
    // The start scene is asked first; only without its root is the game scene's panel looked up.
    // Null when the page concerned is not there.
    if (UIRootMain::GetInstance()) return StartScenePanel();
    UIRoot* root = UIRoot::GetInstance();
    UIPageScene* page = root ? root->GetPage<UIPageScene>() : nullptr;
    return page ? page->commonLoading.Get() : nullptr;
}

// Reads the reply text again, because the members' order in the text may no longer be found in
// payload. When there is no usable text, payload itself is written out and parsed, and an empty
// value is the last resort.
engine::OrderedJson NetworkController::OrderedPayload(const engine::Json& payload) const {
    if (!handlingReply.empty()) {
        // The text passed the reply limits before its handler was reached.
        if (std::optional<engine::OrderedJson> read = engine::ParseOrderedJson(handlingReply);
            read && read->is_object()) {
            const auto body = read->find("body");
            // A reply without "body" is itself the payload. A "body" that is no object falls
            // through to the payload passed in.
            if (body == read->end()) return std::move(*read);
            if (body->is_object()) return std::move(*body);
        }
    }
    return engine::ParseOrderedJson(engine::DumpJson(payload)).value_or(engine::OrderedJson());
}

// ---- operations ----

std::optional<std::string> NetworkController::TokenOrNull() const {
    // An empty token means not logged in, and is given as no value rather than as an empty text.
    if (token.empty()) return std::nullopt;
    return token;
}

void NetworkController::Common_UseItem(const std::string& item, int32_t count,
                                       std::function<void()> callBack,
                                       std::function<void()> onRefused) {
    Request_Common_UseItem request;
    request.body.item = item;
    request.body.count = count;
    // The ticket ties the answer to this call, as several uses can be underway together: the first
    // is "use-1", the next "use-2". It returns as other in Common_UseItem_Success or
    // Common_UseItem_Fail, which looks up onRefused by it.
    const std::string ticket = "use-" + std::to_string(++useItemTicket);
    if (onRefused) useItemRefused.emplace_back(ticket, std::move(onRefused));
    Send(request, ModuleType_Common, ticket, std::move(callBack), true);
}

void NetworkController::Common_UseItem_Success(const engine::Json& payload,
                                               const std::string& other) {
    // Done before the payload is examined: once the use has succeeded its refusal callback must
    // go, even if the answer lists no items.
    std::erase_if(useItemRefused, [&](const auto& entry) { return entry.first == other; });
    const auto items = payload.find("item");
    if (items == payload.end() || !items->is_object()) return;
    for (const auto& [name, value] : items->items()) {
        if (!value.is_number_integer()) continue;
        const auto count = value.get<int64_t>();
        // The range is tested in 64 bits before the cast, so a count such as 3000000000 is skipped
        // and the old one stays, instead of wrapping to a negative number.
        if (count < 0 || count > INT32_MAX) continue;
        if (name == "checkpoint")
            UserInfo::checkpointCount = static_cast<int32_t>(count);
        else if (name == "tip")
            UserInfo::tipCount = static_cast<int32_t>(count);
        else
            continue;
        // Reached only for the two known items, after the stored count has changed, so the button
        // is refreshed with the new number.
        OnItemCountChange(name);
    }
}

void NetworkController::Common_UseItem_Fail(const std::string& other) {
    const auto it = std::find_if(useItemRefused.begin(), useItemRefused.end(),
                                 [&](const auto& entry) { return entry.first == other; });
    if (it == useItemRefused.end()) return;
    // Moved out and erased before the call: onRefused may start another Common_UseItem, which
    // appends to the list and would leave the iterator invalid.
    std::function<void()> onRefused = std::move(it->second);
    useItemRefused.erase(it);
    onRefused();
}

void NetworkController::OnItemCountChange(const std::string& itemid) {
    // Only the game scene has a level page.
    UIRoot* root = UIRoot::GetInstance();
    UIPageScene* page = root ? root->GetPage<UIPageScene>() : nullptr;
    if (!page) return;
    if (itemid == "checkpoint")
        page->ShowBtnCheckPointSave();
    else if (itemid == "tip")
        page->ShowBtnSoulTip();
}

// Without a token nothing is sent and callBack is dropped without being called.
void NetworkController::Common_GetMyInfo(std::function<void()> callBack) {
    // Only a logged-in player has a profile to ask for.
    if (token.empty()) {
        engine::Log::Warning("null token!");
        return;
    }
    Request_Common_GetMyInfo request;
    Send(request, ModuleType_Common, "", std::move(callBack), false);
}

// ---- logins ----

void NetworkController::Login_Guest(const std::string& guestToken, int32_t uid) {
    Request_Login_Guest request;
    // A uid of 0 or less stands for a device without a guest account: the request then carries
    // just the language. Otherwise token and uid identify the existing guest and the language is
    // sent empty.
    if (uid <= 0) {
        request.body.language = GameUtils::GetDefaultLanguageString();
    } else {
        request.body.language = std::string();
        request.body.token = guestToken;
        request.body.uid = uid;
    }
    Send(request, ModuleType_Login, "", nullptr, false);
}

// Shows the waiting panel when the start scene is there, then sends. The success callback stays in
// loginUserCallBacks until Login_User_Success runs it or Login_User_Fail discards it.
void NetworkController::Login_User(const std::string& account, const std::string& password,
                                   std::function<void()> sucCallBack) {
    if (UIPageMain* page = StartScenePage()) {
        if (WaitTips* tips = page->mainWaitTips.Get(); tips && tips->isShowing) tips->HideWaitTip();
        if (CommonLoading* panel = page->commonLoading.Get())
            panel->Show(CommonLoadType::Login, 1,
                        GameUtils::IsForeignVersion() ? "Logining..." : "登录中,请稍后...", 1.0f);
    }
    Request_Login_User request;
    request.body.account = account;
    request.body.password = password;
    // The callback waits for the answer to be read: one that cannot be is no success.
    const std::string ticket = "login-" + std::to_string(++loginUserTicket);
    if (sucCallBack) loginUserCallBacks.emplace_back(ticket, std::move(sucCallBack));
    Send(request, ModuleType_Login, ticket, nullptr, false);
}

void NetworkController::Common_ModifyUser(const std::string& nickname, int32_t gender,
                                          const std::string& country, const std::string& head,
                                          std::function<void()> callBack) {
    if (UIRootMain::GetInstance())
        if (CommonLoading* panel = StartPagePanel())
            panel->Show(
                CommonLoadType::MODIFY_USERINFO, 1,
                GameUtils::IsForeignVersion() ? "Setting player information..." : "设置玩家信息...",
                1.0f);
    Request_Common_ModifyUser request;
    request.body.nickname = nickname;
    request.body.gender = gender;
    request.body.country = country;
    request.body.head = head;
    Send(request, ModuleType_Common, "", std::move(callBack), false);
}

void NetworkController::Login_Guest_Success(const engine::Json& payload) {
    const std::optional<LoginAnswer> answer = LoginAnswer::Read(payload, "login_guest");
    if (!answer) return Login_Guest_Fail(engine::Json("unreadable answer"));
    // Taken before guestUID is overwritten, as it is the only sign of whether this device had a
    // guest before.
    const int oldUid = GameData::guestUID;
    GameData::guestUID = answer->uid;
    GameData::guestToken = answer->token;
    GameData::getTokenTime = LocalDateTimeText();
    // Set ahead of Common_ModifyUser below, so that request is already made as the new guest.
    token = GameData::guestToken;
    answer->TakeProfile();
    GameData::Save();
    if (oldUid < 0) {
        // The first guest login on this device: the server learns the avatar chosen before it.
        Common_ModifyUser(UserInfo::nickname, UserInfo::gender, UserInfo::country, UserInfo::head,
                          nullptr);
        if (GameSetting::IS_UGC_VERSION) AchievementController::CheckUGCUpdatePlayer();
    } else {
        // A returning guest takes the server's avatar. TakeProfile leaves the head out so that the
        // first-login branch still finds the local choice in UserInfo::head, while the other
        // profile fields it sends are those just received.
        UserInfo::head = answer->head;
    }
    if (UIPageMain* page = StartScenePage()) {
        if (CommonLoading* panel = page->commonLoading.Get())
            panel->FinishAllTask(CommonLoadType::Login, "游客登录成功", true);
        page->OnLogin(answer->progress, true);
    }
    // Outside the page check, so the listener hears of the login even when there is no start
    // scene.
    TellLoginListener(answer->progress);
}

void NetworkController::Login_Guest_Fail(const engine::Json& payload) {
    // A text value as it came ("errempty response string" for a request given up on); of the
    // server's error object only its code, never the whole object.
    std::string why;
    // Login_Guest_Success also comes here with a plain text when an answer cannot be read, and
    // that text is shown as it is.
    if (payload.is_string()) {
        why = payload.get<std::string>();
    } else {
        why = ReplyError::ErrCodeText(payload);
        if (why.empty()) why = "unknown error";
    }
    if (CommonLoading* panel = StartScenePanel())
        panel->LoadingFail(CommonLoadType::Login, "游客登录失败: " + why, true, false);
}

void NetworkController::Login_User_Success(const engine::Json& payload, const std::string& other) {
    const std::optional<LoginAnswer> answer = LoginAnswer::Read(payload, "login_user");
    // Failing here, before anything is stored, leaves the old token and profile as they were and
    // also discards the waiting callback.
    if (!answer) return Login_User_Fail(other);
    token = answer->token;
    answer->TakeProfile();
    UserInfo::head = answer->head;
    if (UIPageMain* page = StartScenePage()) {
        page->OnLogin(answer->progress, false);
        if (CommonLoading* panel = page->commonLoading.Get())
            panel->FinishAllTask(CommonLoadType::Login, "登陆成功", true);
    }
    TellLoginListener(answer->progress);
    const auto it = std::find_if(loginUserCallBacks.begin(), loginUserCallBacks.end(),
                                 [&](const auto& entry) { return entry.first == other; });
    // No entry is normal: Login_User files one only when it was given a callback.
    if (it == loginUserCallBacks.end()) return;
    // Moved out and erased first, because the callback may log in again and so change the list
    // under the iterator.
    std::function<void()> callBack = std::move(it->second);
    loginUserCallBacks.erase(it);
    callBack();
}

void NetworkController::Login_User_Fail(const std::string& other) {
    // The success callback is thrown away uncalled, so a later answer cannot run it.
    std::erase_if(loginUserCallBacks, [&](const auto& entry) { return entry.first == other; });
    if (CommonLoading* panel = StartScenePanel())
        panel->LoadingFail(CommonLoadType::Login,
                           GameUtils::IsForeignVersion() ? "Login failed" : "登录失败", true,
                           false);
    // Without an account the online half of the game stays off for the rest of the run.
    GameSetting::IS_UGC_VERSION = false;
}

// ---- the start scene's answers: version check, login notice, game-start notice ----

void NetworkController::Login_ClientVersion_Success(const engine::Json& payload) {
    const auto version = payload.find("version");
    if (version == payload.end()) return;
    // Three outcomes: no value for a version that is no text or cannot be read, false for one that
    // is not newer than this client, true for one that forces the update.
    const std::optional<bool> isNewer =
        version->is_string() ? ForceUpdateVersion::IsNewer(version->get_ref<const std::string&>(),
                                                           GetForceUpdateVision())
                             : std::nullopt;
    if (!isNewer) {
        // Never a reason to quit: a version the client cannot read is the server's mistake.
        engine::Log::Warning(
            "login_clientVersion: \"version\" is not \"" + std::string(ForceUpdateVersion::PREFIX) +
            "\" and dot-separated numbers, ignored: " +
            (version->is_string() ? version->get<std::string>() : engine::DumpJson(*version)));
        return;
    }
    if (!*isNewer) return;
    engine::Log::Warning("ForceVersionWrong");
    // Started before the panel is looked up, so the game ends after the delay even where no panel
    // can be shown. The button only brings the end forward.
    StartRoutine(QuitGame());
    CommonLoading* panel = StartScenePanel();
    if (!panel) return;
    const bool isForeign = GameUtils::IsForeignVersion();
    panel->ShowAsTipPanel(
        CommonLoadType::Null,
        isForeign ? "There is the latest version, please go to the store to update, the game will "
                    "exit within ten seconds"
                  : "有最新版本,请前往商店更新,游戏将在十秒内退出",
        "", isForeign ? "Exit now" : "立即退出", nullptr,
        [] {
            // The lambda captures nothing, so it does not depend on this controller still being
            // there when the button is pressed.
            engine::Log::Info("QuitGame");
            QuitApplication();
        },
        false);
}

void NetworkController::Account_Notice_Success(const engine::Json& payload) {
    UIPageMain* page = StartScenePage();
    if (!page) return;
    // A reply without a usable notice still opens the board, with the text it holds: the
    // player waits behind the touch blocker until it does.
    std::optional<std::string> notice;
    const auto board = payload.find("notice");
    if (board != payload.end() && board->is_object()) {
        // Language index 1 selects the "cn" text; every other index gets "en".
        const auto text = board->find(GameData::languageIndex == 1 ? "cn" : "en");
        if (text != board->end() && text->is_string()) notice = text->get<std::string>();
    }
    if (!notice) engine::Log::Warning("account_notice: reply without a notice text");
    page->OnNoticeAnswer(notice);
}

void NetworkController::Account_Notice_Fail() {
    engine::Log::Info("Account_Notice_Fail");
    // Answers the page just as a reply without a notice does, so a failed request also lets the
    // waiting player go on.
    if (UIPageMain* page = StartScenePage()) page->OnNoticeAnswer(std::nullopt);
}

void NetworkController::Common_GetNotice_Success(const engine::Json& payload) {
    // Without a title there is no notice.
    if (!payload.contains("title")) return;
    UIPageMain* page = StartScenePage();
    if (!page) return;
    // A field that is absent or no text becomes no value instead of an error. A title that is
    // present but null therefore still opens the notice, without a title text.
    const auto text = [&payload](const char* key) -> std::optional<std::string> {
        const auto it = payload.find(key);
        if (it == payload.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    page->ShowGameStartNotice(text("title"), text("content"), text("from"));
}

}  // namespace twofold
