/*
 * Carries calls from the game to the phone's native activity and routes its answers back into the
 * game. Outgoing methods pass their build or platform gate, if they have one, and go through
 * NativeCall, which looks the bridge up anew. Answers come as a method name and a text to the
 * receiver set in OnCreate; NativeCallback finds the name in Callbacks() and runs that member,
 * which parses the text and hands it to a login handler, ADHelper or an event. A request and its
 * later answer are linked by members such as isLoginRegister and openAlbumTagID.
 */
#include "game/online/AndroidHelper.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/native/NativeSide.h"
#include "engine/render/Texture.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/core/PersistentInstance.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/online/ADHelper.h"
#include "game/online/BuildConfig.h"
#include "game/online/NativeCallbackText.h"
#include "game/online/RemotePicture.h"
#include "game/online/ServerTransport.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

using Result = engine::NativeCall::Result;

// A callback whose text the bridge does not read.
template <void (AndroidHelper::*Method)()>
void Plain(AndroidHelper& bridge, const std::string&) {
    (bridge.*Method)();
}

template <void (AndroidHelper::*Method)(const std::string&)>
void WithText(AndroidHelper& bridge, const std::string& text) {
    (bridge.*Method)(text);
}

// Names the callback but leaves the text out, since a login answer that fails to parse may still
// hold an account id.
void Ignored(const char* callback) {
    engine::Log::Warning(std::string(callback) + ": the text lacks a field, ignored");
}

}  // namespace

engine::Ref<AndroidHelper> AndroidHelper::_instance;

// NativeCallback compares these names exactly, so each must equal the one the native side sends. A
// new login answer needs isSecret true, or its account id lands in the log; KorstChannelLoginFail
// can be false because its text is just a code.
const std::vector<AndroidHelper::Callback>& AndroidHelper::Callbacks() {
    static const std::vector<Callback> table = {
        {"GetWXUserInfoCallBack", true, &WithText<&AndroidHelper::GetWXUserInfoCallBack>},
        {"GetQQUserInfoCallBack", true, &WithText<&AndroidHelper::GetQQUserInfoCallBack>},
        {"KorstChannelLoginSuccess", true, &WithText<&AndroidHelper::KorstChannelLoginSuccess>},
        {"KorstChannelLoginFail", false, &WithText<&AndroidHelper::KorstChannelLoginFail>},
        {"GoogleLoginCallBack", true, &WithText<&AndroidHelper::GoogleLoginCallBack>},
        {"IsExistRewardAD", false, &WithText<&AndroidHelper::IsExistRewardAD>},
        {"SetIsRewardVideoReady", false, &WithText<&AndroidHelper::SetIsRewardVideoReady>},
        {"OnPlayRewardADSuccess", false, &Plain<&AndroidHelper::OnPlayRewardADSuccess>},
        {"OnPlayRewardADClosed", false, &Plain<&AndroidHelper::OnPlayRewardADClosed>},
        {"PlayGPAD_INMainUIthread", false, &Plain<&AndroidHelper::PlayGPAD_INMainUIthread>},
        {"LoadGPAD_INMainUIthread", false, &Plain<&AndroidHelper::LoadGPAD_INMainUIthread>},
        {"OnAntiAddictionCallBack", false, &WithText<&AndroidHelper::OnAntiAddictionCallBack>},
        {"FileGetTex", false, &WithText<&AndroidHelper::FileGetTex>},
        {"OnBackPressedClick", false, &Plain<&AndroidHelper::OnBackPressedClick>},
        {"ExitGame", false, &Plain<&AndroidHelper::ExitGame>},
        {"SaveImageToPhotosAlbumCallBack", false,
         &WithText<&AndroidHelper::SaveImageToPhotosAlbumCallBack>},
        {"OnGetIsICloudUser", false, &WithText<&AndroidHelper::OnGetIsICloudUser>},
        {"PickImageCallBack_Base64", false, &WithText<&AndroidHelper::PickImageCallBack_Base64>},
        {"OnGetUUID", false, &WithText<&AndroidHelper::OnGetUUID>},
    };
    return table;
}

AndroidHelper::AndroidHelper() : codeId_CSJ(BuildConfig::GetInstance()->codeId_CSJ) {}

void AndroidHelper::OnCreate() {
    BaseBehaviour::OnCreate();
    if (!ClaimPersistentInstance(_instance, this)) return;
    // The receiver looks the bridge up for each message instead of capturing this, so a message
    // that arrives after _instance was cleared is dropped rather than run on a destroyed object.
    engine::Engine::Current().System<engine::NativeSide>().SetReceiver(
        GetGameObject()->GetName(), [](const std::string& method, const std::string& text) {
            if (AndroidHelper* bridge = GetInstance()) bridge->NativeCallback(method, text);
        });
}

void AndroidHelper::OnDestroyed() {
    // A later copy that lost the claim is destroyed too. Without this test it would clear the live
    // bridge and could remove the receiver registered under the same object name.
    if (_instance.Get() != this) return;
    _instance = nullptr;
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine::NativeSide* side = engine ? engine->FindSystem<engine::NativeSide>() : nullptr)
        side->RemoveReceiver(GetGameObject()->GetName());
}

AndroidHelper* AndroidHelper::CreateBridgeObject() {
    if (!_instance) engine::GameObject::Create(OBJECT_NAME)->AddComponent<AndroidHelper>();
    return GetInstance();
}

void AndroidHelper::ResetToDefaults() {
    _instance = nullptr;
    openAlbumTagID = 0;
    quitApplication = nullptr;
}

engine::NativeBridge* AndroidHelper::GetPubJO() const {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine ? &engine->System<engine::NativeSide>().Bridge() : nullptr;
}

bool AndroidHelper::IsAndroid() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine && engine->GetDevice().Platform() == engine::Device::PlatformKind::Android;
}

// Without an engine no call is made and the caller gets the bridge's default for the requested
// kind, so the wrappers below need no engine check of their own.
engine::NativeValue AndroidHelper::NativeCall(std::string method,
                                              std::vector<engine::NativeArg> args, Result result) {
    // The activity is fetched afresh for every call.
    engine::NativeBridge* activity = GetPubJO();
    if (!activity) return engine::NativeBridge::DefaultValue(result);
    return activity->Call({std::move(method), std::move(args), result});
}

std::string AndroidHelper::NativeCallText(std::string method) {
    engine::NativeValue value = NativeCall(std::move(method), {}, Result::Text);
    if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
    return std::string();
}

// A result that holds no int32_t reads as 0, so a caller cannot tell a real 0 from a missing
// answer; IsGPADReady therefore tests for 1.
int32_t AndroidHelper::NativeCallInt(std::string method) {
    const engine::NativeValue value = NativeCall(std::move(method), {}, Result::Int);
    if (const auto* number = std::get_if<int32_t>(&value)) return *number;
    return 0;
}

std::string AndroidHelper::GetDeviceID() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (!engine) return std::string();
    const std::string id = engine->GetDevice().UniqueIdentifier(engine->Settings());
    // The first build flag that is set wins. With identifier abc and channel name X, the three
    // branches give Xabc, abc and GPabc. An empty channel name leaves the identifier without a
    // prefix.
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) return GetChannelName() + id;
    if (GameSetting::IS_ANDROID_RIVPOD_VERSION) return id;
    if (GameSetting::IS_ANDROID_GP_VERSION) return "GP" + id;
    return id;
}

std::string AndroidHelper::GetLevelLabel(int mapID) {
    if (MapDataUtils::IsMainLevel(mapID)) return "level_" + std::to_string(mapID);
    // Ten levels to a pack, both numbers counted from 1: map 215 is 14 past 201, so the pack is 14
    // / 10 + 1 = 2 and the level 14 % 10 + 1 = 5, giving level_2_5. The last map, 399, gives
    // level_20_9.
    if (mapID >= 201 && mapID <= 399) {
        return "level_" + std::to_string((mapID - 201) / 10 + 1) + "_" +
               std::to_string((mapID - 201) % 10 + 1);
    }
    return std::string();
}

// ---- native calls ----

void AndroidHelper::CallLoginWX(bool isRegister) {
    // Kept here because the answer arrives later and its text carries no mode. WeChat, QQ and the
    // channel login share this flag, so the latest of their requests sets it for all three;
    // GoogleLogin has its own.
    isLoginRegister = isRegister;
    NativeCall("SendToWXActivity");
}

void AndroidHelper::CallLoginQQ(bool isRegister) {
    isLoginRegister = isRegister;
    NativeCall("DoLoginQQ");
}

void AndroidHelper::CallLoginKorstChannel(bool isRegister) {
    isLoginRegister = isRegister;
    NativeCall("channelLogin");
}

void AndroidHelper::GoogleLogin(bool isRegister) {
    isregisterGPGP = isRegister;
    engine::Log::Info(std::string("GoogleLogin start, ") + (isRegister ? "register" : "bind"));
    NativeCall("GoogleLogin");
}

std::string AndroidHelper::GetChannelName() {
    if (!GameSetting::IS_ANDROID_VESSIMORA_VERSION) return std::string();
    return NativeCallText("getChannelName");
}

void AndroidHelper::CallIsExistRewardAD() {
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) NativeCall("CallIsExistRewardAD");
}

void AndroidHelper::LoadADCSJ() {
    if (!IsAndroid() || GameSetting::IS_ANDROID_VESSIMORA_VERSION) return;
    NativeCall("LoadAD", {codeId_CSJ, rewarName_CSJ, userID, rewardNumber, orientationType});
}

bool AndroidHelper::IsRewardVideoReady() {
    // The answer arrives later as SetIsRewardVideoReady; this returns the last one received.
    if (IsAndroid()) NativeCall("IsRewardVideoReady");
    // Stays false until a first answer arrives, so a caller has to ask again in a later frame to
    // see a video become ready.
    return isGetVideoReady;
}

void AndroidHelper::PlayVedioCSJ() {
    NativeCall("PlayVedio");
}

void AndroidHelper::CallPlayRewardAD() {
    if (IsAndroid()) NativeCall("CallPlayRewardAD");
}

void AndroidHelper::LoadGPAD() {
    NativeCall("createAndLoadRewardedAd");
}

void AndroidHelper::PlayGPAD() {
    engine::Log::Info("谷歌广告:PlayGPAD");
    NativeCall("PlayAdmobAD");
}

bool AndroidHelper::IsGPADReady() {
    return NativeCallInt("IsADReady") == 1;
}

void AndroidHelper::CallRate() {
    if (IsAndroid()) NativeCall("CallRate");
}

void AndroidHelper::Rate() {
    NativeCall("Rate");
}

std::string AndroidHelper::GetPrivacyPolicyUrl() {
    return NativeCallText("GetPrivacyPolicyUrl");
}

std::string AndroidHelper::GetUserProtocolUrl() {
    return NativeCallText("GetUserProtocolUrl");
}

void AndroidHelper::ShareImgToQQ(const std::string& imgUrl) {
    NativeCall("ShareImgToQQ", {imgUrl});
}

void AndroidHelper::ShareImgToWX(const std::string& imgUrl, int32_t type) {
    NativeCall("ShareImgToWX", {imgUrl, type});
}

void AndroidHelper::OpenAlbum(int32_t tagID) {
    engine::Log::Info("开始调用安卓原生相册");
    NativeCall("openAlbum");
    // The picture's path arrives in a later frame, so a tag set after the call is in place when
    // FileGetTex reads it.
    openAlbumTagID = tagID;
}

void AndroidHelper::OpenCamera() {
    engine::Log::Info("开始调用安卓原生相机");
    NativeCall("openCamera");
}

void AndroidHelper::SetDevicesIDToAS() {
    NativeCall("SetDevicesIDToAS", {GetDeviceID()});
}

void AndroidHelper::AnalyticsStartLevel(const std::string& level) {
    if (!IsAndroid() || !GameSetting::IS_ANDROID_VESSIMORA_VERSION) return;
    NativeCall("AnalyticsStartLevel", {level});
}

void AndroidHelper::AnalyticsFinishLevel(const std::string& level) {
    if (!IsAndroid() || !GameSetting::IS_ANDROID_VESSIMORA_VERSION) return;
    // A finished level goes out as a general event with the label as its id, whereas a start has a
    // native method of its own. The gate above is what sets this apart from AnalyticsOnEvent.
    NativeCall("AnalyticsOnEvent", {level});
}

void AndroidHelper::AnalyticsOnEvent(const std::string& eventID) {
    NativeCall("AnalyticsOnEvent", {eventID});
}

// ---- anti-addiction ----

void AndroidHelper::CheckAbled(std::function<void(bool)> callback) {
    onCheckAbled = callback;
    // A copy runs: the callback may start another check, which replaces onCheckAbled.
    if (callback) callback(false);
}

void AndroidHelper::LogOutAntiAddiction() {
    CheckAbled([this](bool isEnabled) {
        if (isEnabled) NativeCall("LogOutAntiAddiction");
    });
}

void AndroidHelper::ExitAppAntiAddiction() {
    CheckAbled([this](bool isEnabled) {
        if (isEnabled) NativeCall("ExitAppAntiAddiction");
    });
}

void AndroidHelper::IsRegisteredAntiAddiction() {
    CheckAbled([this](bool isEnabled) {
        if (isEnabled) NativeCall("IsRegisteredAntiAddiction");
    });
}

// The callback runs before this method returns. CheckAbled answers false, so it receives 999999,
// far above MIN_LEFT_TIME (30), and a comparison with that limit does not take the play time as
// used up.
void AndroidHelper::LeftTimeAntiAddiction(std::function<void(int32_t)> callback) {
    CheckAbled([this, callback](bool isEnabled) {
        int32_t time = NOT_ENABLED_TIME;
        if (isEnabled) {
            time = NativeCallInt("LeftTimeAntiAddiction");
            engine::Log::Info("防沉迷,游戏剩余时长:" + std::to_string(time));
        }
        if (callback) callback(time);
    });
}

void AndroidHelper::MaxTimeAntiAddiction(std::function<void(int32_t)> callback) {
    CheckAbled([this, callback](bool isEnabled) {
        const int32_t time = isEnabled ? NativeCallInt("MaxTimeAntiAddiction") : NOT_ENABLED_TIME;
        if (callback) callback(time);
    });
}

// ---- callbacks ----

void AndroidHelper::NativeCallback(const std::string& method, const std::string& text) {
    for (const Callback& callback : Callbacks()) {
        if (callback.name != method) continue;
        engine::Log::Info(
            "NativeCallback " + method +
            (callback.isSecret ? std::string(" (account answer, not logged)") : ": " + text));
        callback.run(*this, text);
        return;
    }
    // The text is left out, since an unknown name has no isSecret entry to tell whether it may be
    // logged.
    engine::Log::Warning("NativeCallback: no callback named " + method + ", dropped");
}

void AndroidHelper::GetWXUserInfoCallBack(const std::string& text) {
    // The codes are tested before the split, because they hold no comma and would otherwise be
    // reported as a text that lacks a field.
    if (text == "-1") return OnWXLoginFail(false);
    if (text == "-2") return OnWXLoginFail(true);
    // The split at the first and the last comma lets a nickname contain commas: 7,A,B,p yields id
    // 7, name A,B and address p.
    const auto fields = NativeCallbackText::IdNameAddress(text);
    if (!fields) return Ignored("GetWXUserInfoCallBack");
    OnWXLogin((*fields)[0], (*fields)[1], (*fields)[2]);
}

void AndroidHelper::GetQQUserInfoCallBack(const std::string& text) {
    if (text == "-1") return OnQQLoginFail();
    const auto fields = NativeCallbackText::IdNameAddress(text);
    if (!fields) return Ignored("GetQQUserInfoCallBack");
    OnQQLogin((*fields)[0], (*fields)[1], (*fields)[2]);
}

void AndroidHelper::KorstChannelLoginSuccess(const std::string& text) {
    // Just the first comma splits, so 7,A,B yields id 7 and name A,B.
    const auto fields = NativeCallbackText::IdName(text);
    if (!fields) return Ignored("KorstChannelLoginSuccess");
    OnKorstChannelLogin((*fields)[0], (*fields)[1]);
}

void AndroidHelper::KorstChannelLoginFail(const std::string& text) {
    // The argument is isUntrusted, so code 0 becomes true and code 1 false.
    if (text == "0") return OnKorstChannelLoginFail(true);
    if (text == "1") return OnKorstChannelLoginFail(false);
    Ignored("KorstChannelLoginFail");
}

void AndroidHelper::GoogleLoginCallBack(const std::string& text) {
    // Tested first, because an error text has commas as well and could pass for an account whose
    // id is the word error. From error,12,lost,retry the handler gets status 12 and the message
    // lost,retry.
    if (text.starts_with("error,")) {
        // The failure's message is free text.
        const auto failure = NativeCallbackText::CodeResultMessage(text);
        if (!failure) return Ignored("GoogleLoginCallBack");
        return OnGoogleLoginFail((*failure)[1], (*failure)[2]);
    }
    const auto fields = NativeCallbackText::IdNameAddress(text);
    if (!fields) return Ignored("GoogleLoginCallBack");
    // Checked after the split: a cancelled login still sends its commas, with nothing before the
    // first one.
    if ((*fields)[0].empty()) return OnGoogleLoginCancel();
    OnGoogleLogin((*fields)[0], (*fields)[1], (*fields)[2]);
}

void AndroidHelper::IsExistRewardAD(const std::string& text) {
    // Anything but exactly 1, an empty text included, counts as no video. ADHelper hears of a yes;
    // a no just lowers the flag.
    isExistAD = text == "1";
    if (isExistAD) ADHelper::HandleRewardBasedVideoLoaded();
}

void AndroidHelper::SetIsRewardVideoReady(const std::string& text) {
    isGetVideoReady = text == "1";
}

void AndroidHelper::OnPlayRewardADSuccess() {
    ADHelper::QueueNativeAnswer(&ADHelper::HandleRewardBasedVideoRewarded);
}

void AndroidHelper::OnPlayRewardADClosed() {
    ADHelper::QueueNativeAnswer(&ADHelper::HandleRewardBasedVideoClosed);
}

void AndroidHelper::PlayGPAD_INMainUIthread() {
    ADHelper::QueueNativeAnswer(&ADHelper::PlayGPAD_INMainUIthread);
}

void AndroidHelper::LoadGPAD_INMainUIthread() {
    ADHelper::QueueNativeAnswer(&ADHelper::LoadGPAD_INMainUIthread);
}

void AndroidHelper::OnAntiAddictionCallBack(const std::string& text) {
    const auto fields = NativeCallbackText::CodeResultMessage(text);
    if (!fields) return Ignored("OnAntiAddictionCallBack");
    OnAntiAddiction((*fields)[0], (*fields)[1], (*fields)[2]);
}

void AndroidHelper::FileGetTex(const std::string& path) {
    engine::Log::Info("FileGetTex: " + path);
    // The tag of the latest OpenAlbum call decides what the picture is for. It is static, so it
    // outlasts this component and stays until another request or ResetToDefaults.
    if (openAlbumTagID != ALBUM_TAG_MAP_COVER) return;
    engine::Log::Info("设置封面");
    // An https picture takes several frames, hence a routine. No event is raised when the picture
    // cannot be fetched or decoded.
    StartRoutine(GetTex2DFromUrl(path, [](std::shared_ptr<engine::Texture> texture) {
        EventHub::Raise(MapCoverPictureLoaded{std::move(texture)});
    }));
}

void AndroidHelper::OnBackPressedClick() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    const std::string sceneName = engine ? engine->Scenes().ActiveSceneName() : std::string();
    if (sceneName == "start") {
        engine::Log::Info("sceneName == start success:" + sceneName);
        UIRootMain* root = UIRootMain::GetInstance();
        UIPageSettingPhone* settings = root ? root->GetPage<UIPageSettingPhone>() : nullptr;
        // An open settings page takes the press. If it is closed or absent, control goes on to the
        // exitSDK call at the end.
        if (settings && settings->IsShowing()) {
            settings->OnSelectBack();
            return;
        }
    } else if (sceneName == "game") {
        UIRoot* root = UIRoot::GetInstance();
        // The touch controls ignore the press while the mechanic detail page shows.
        if (UIPagePhonePart* part = root ? root->GetPageFindingAgain<UIPagePhonePart>() : nullptr)
            part->OnClickMyButton("ButtonPause");
        // Returns even when the root or the touch controls are absent, so the back key does not
        // reach exitSDK in the game scene.
        return;
    }
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) NativeCall("exitSDK");
}

void AndroidHelper::ExitGame() {
    engine::Log::Info("ExitGame");
    // An installed quit replaces the engine's; with neither of them the request is just logged.
    if (quitApplication) {
        quitApplication();
    } else if (engine::Engine* engine = engine::Engine::TryCurrent()) {
        engine->RequestQuit();
    }
}

void AndroidHelper::SaveImageToPhotosAlbumCallBack(const std::string& msg) {
    engine::Log::Info(" -- msg: " + msg);
}

void AndroidHelper::OnGetIsICloudUser(const std::string& str) {
    int32_t value = 0;
    // Set again on failure, so the result does not depend on what ParseInt leaves in value.
    if (!engine::NumberFormat::ParseInt(str, value)) value = 0;
    engine::Log::Info(value != 0 ? "Is ICloud user !!!!!!!!!!!!!!!!!!!!!!!!!"
                                 : "Not ICloud user !!!!!!!!!!!!!!!!!!!!!!!!!");
}

// The message has no effect here, but its table entry keeps NativeCallback from reporting the name
// as unknown.
void AndroidHelper::PickImageCallBack_Base64(const std::string&) {}

void AndroidHelper::OnGetUUID(const std::string&) {}

// Takes its arguments by value, because the routine can be suspended and references to the
// caller's objects might be gone when it resumes. Each failure ends in co_return, so the callback
// runs at most once and with a decoded texture.
engine::Routine AndroidHelper::GetTex2DFromUrl(
    std::string url, std::function<void(std::shared_ptr<engine::Texture>)> callback) {
    if (url.empty()) co_return;
    // Only here: a path from the native side names a file of the phone.
    url = RemotePicture::WithFileScheme(std::move(url));
    std::optional<std::vector<uint8_t>> bytes;
    if (RemotePicture::IsFileUrl(url)) {
        std::string error;
        bytes = RemotePicture::ReadFileUrl(url, &error);
        if (!bytes) {
            engine::Log::Warning("GetTex2DFromUrl: " + error);
            co_return;
        }
    } else if (RemotePicture::IsHttpsUrl(url)) {
        ServerGet get;
        get.url = url;
        get.timeoutSeconds = FETCH_TIMEOUT_SECONDS;
        get.owner = GetGameObject();
        // The condition below holds its own copy of this pointer, so the exchange stays alive
        // while the routine waits.
        const std::shared_ptr<ServerExchange> fetch = ServerTransport::Https().Get(get);
        // A named awaiter: a suspended temporary is destroyed twice when the routine is.
        engine::detail::WaitAwaiter done =
            engine::Until([fetch] { return fetch->State() != engine::HttpState::Pending; });
        co_await done;
        const long status = fetch->Status();
        // Finished alone does not mean success, so the status is tested too: 200 to 299 pass,
        // while 304 or 404 end the fetch.
        if (fetch->State() != engine::HttpState::Finished || status < 200 || status >= 300) {
            engine::Log::Warning("GetTex2DFromUrl: " + url + ": " +
                                 (fetch->State() == engine::HttpState::Finished
                                      ? "HTTP status " + std::to_string(status)
                                      : fetch->ErrorText()));
            co_return;
        }
        const std::string body = fetch->Text();
        // Copied into the same byte form that the file branch yields, so both share the decoding
        // below.
        bytes.emplace(body.begin(), body.end());
    } else {
        engine::Log::Warning("GetTex2DFromUrl: refused " + url +
                             ": only file: and https: pictures are fetched");
        co_return;
    }
    // bytes holds a value here, because the branches that could leave it empty have already
    // returned.
    std::shared_ptr<engine::Texture> texture = engine::Texture::Decode(*bytes);
    if (!texture) {
        engine::Log::Info("texture == null ");
        co_return;
    }
    if (callback) callback(std::move(texture));
}

}  // namespace twofold
