#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/native/NativeBridge.h"
#include "engine/routines/Routine.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Texture;
}

namespace twofold {

// The bridge to the phone's native side: one persistent component, made at start-up (the
// first one of the run stays; a later copy destroys its own object). The game calls the
// methods of the app's native activity by name through engine::NativeBridge, each behind the
// gate of its operation: a closed gate answers "", false or the cached flag without a call.
// The native side answers with messages to the object named OBJECT_NAME, which arrive on the
// main thread at the next frame and run the callback of that name (NativeCallback). Texts of
// the login answers carry account ids that double as passwords: they are never logged. Main
// thread only.
class AndroidHelper : public BaseBehaviour {
  public:
    // The object name the native side addresses its messages to.
    static constexpr const char* OBJECT_NAME = "AndroidHelper";
    // The album request of the editor's level cover.
    static constexpr int32_t ALBUM_TAG_MAP_COVER = 2;
    // The play time answered while the anti-addiction service is disabled.
    static constexpr int32_t NOT_ENABLED_TIME = 999999;
    // Time-out (s) of the album picture's fetch.
    static constexpr double FETCH_TIMEOUT_SECONDS = 30.0;

    // One callback the native side may send: its name, whether its text is an account answer
    // (never logged), and what runs it.
    struct Callback {
        std::string_view name;
        bool isSecret;
        void (*run)(AndroidHelper& bridge, const std::string& text);
    };
    // The 19 callbacks, by exact name.
    static const std::vector<Callback>& Callbacks();

    AndroidHelper();
    AndroidHelper(const AndroidHelper& other) = default;
    ENGINE_CLONEABLE(AndroidHelper)

    // The first bridge becomes _instance, survives scene loads and takes the native messages;
    // a later one destroys its own object.
    void OnCreate() override;
    void OnDestroyed() override;

    // The live bridge; null before its object exists.
    static AndroidHelper* GetInstance() { return _instance.Get(); }
    // Makes the bridge's persistent object unless a bridge exists; the bridge either way.
    static AndroidHelper* CreateBridgeObject();

    // The app's native activity as the engine serves it now; null without an engine.
    engine::NativeBridge* GetPubJO() const;
    // The device id: the channel name and the engine's unique identifier on the channel-SDK
    // build, "GP" and the identifier on the Google Play build, the identifier alone elsewhere.
    std::string GetDeviceID();
    // "level_<map>" for story maps 1..32, "level_<pack>_<level>" for 201..399, else "" (then
    // the level analytics send nothing).
    static std::string GetLevelLabel(int mapID);

    // ---- native calls (method name of the activity in the comment) ----
    // SendToWXActivity, after keeping isRegister in isLoginRegister.
    void CallLoginWX(bool isRegister);
    // DoLoginQQ, after keeping the mode in isLoginRegister.
    void CallLoginQQ(bool isRegister);
    // channelLogin, after keeping isRegister in isLoginRegister.
    void CallLoginKorstChannel(bool isRegister);
    // GoogleLogin, after keeping isRegister in isregisterGPGP.
    void GoogleLogin(bool isRegister);
    // getChannelName on the channel-SDK build; "" elsewhere.
    std::string GetChannelName();
    // CallIsExistRewardAD, channel-SDK build only; answer IsExistRewardAD.
    void CallIsExistRewardAD();
    // LoadAD(codeId_CSJ, rewarName_CSJ, userID, rewardNumber, orientationType): Android only,
    // not on the channel-SDK build.
    void LoadADCSJ();
    // Asks IsRewardVideoReady (Android only) and returns the last answer received.
    bool IsRewardVideoReady();
    // PlayVedio.
    void PlayVedioCSJ();
    // CallPlayRewardAD, Android only.
    void CallPlayRewardAD();
    // createAndLoadRewardedAd.
    void LoadGPAD();
    // PlayAdmobAD.
    void PlayGPAD();
    // IsADReady answers 1.
    bool IsGPADReady();
    // CallRate, Android only.
    void CallRate();
    // Rate.
    void Rate();
    // GetPrivacyPolicyUrl, GetUserProtocolUrl.
    std::string GetPrivacyPolicyUrl();
    std::string GetUserProtocolUrl();
    // ShareImgToQQ(imgUrl), ShareImgToWX(imgUrl, type): the path as given.
    void ShareImgToQQ(const std::string& imgUrl);
    void ShareImgToWX(const std::string& imgUrl, int32_t type);
    // openAlbum; the tag is kept in openAlbumTagID after the call, until the next request.
    void OpenAlbum(int32_t tagID);
    // openCamera.
    void OpenCamera();
    // SetDevicesIDToAS(GetDeviceID()).
    void SetDevicesIDToAS();
    // AnalyticsStartLevel(level) / AnalyticsOnEvent(level): Android and channel-SDK build only.
    void AnalyticsStartLevel(const std::string& level);
    void AnalyticsFinishLevel(const std::string& level);
    // AnalyticsOnEvent(eventID), no gate.
    void AnalyticsOnEvent(const std::string& eventID);

    // ---- outside accounts ----
    // Registers the stored WeChat, QQ or channel account (the password its id); an account that
    // exists already is logged in by the registration's answer.
    void RegisterQQWXAndOtherAcount(const std::string& name, int32_t sex,
                                    const std::string& countri, const std::string& headurl);
    // Logs in with the stored WeChat, QQ or channel account; sucCallBack after a valid answer.
    void LoginQQWXAndOtherAcount(std::function<void()> sucCallBack);
    // One step of the bind timer: account_bind with the stored account. Sends nothing while the
    // timer's last bind has no answer yet.
    void BindQQWXAndOtherAcount();

    // ---- the bind timer (outside accounts) ----
    // Scaled seconds from the login answer to the first bind, and between binds: the store
    // channel's WeChat and QQ, the channel SDK's account.
    static constexpr float BIND_FIRST_DELAY = 0.2f;
    static constexpr float BIND_PERIOD_RIVPOD = 10.0f;
    static constexpr float BIND_PERIOD_KORST = 17.0f;
    // Failed binds in a row after which the timer gives up.
    static constexpr int MAX_BIND_FAILURES = 10;
    // The name of the timer's delayed call on the bridge.
    static constexpr const char* BIND_TIMER_NAME = "BindQQWXAndOtherAcount";
    // (Re)starts the timer: the first step BIND_FIRST_DELAY from now, then one per `period`;
    // the failure count starts again.
    void StartBindTimer(float period);
    void StopBindTimer();
    bool IsBindTimerRunning() const;
    // The timer's bind is out (its `other` is the ticket) until its answer arrives.
    bool IsBindInFlight() const { return !bindInFlight.empty(); }
    // An answer to a bind arrived; `other` tells whether it is the timer's. A failure of the
    // timer's bind counts; true when it was the MAX_BIND_FAILURES-th in a row and the timer
    // stopped for it.
    void OnBindSucceeded(const std::string& other);
    bool OnBindFailed(const std::string& other);

    // ---- anti-addiction ----
    // Keeps `callback` in onCheckAbled and runs it at once with false: the service counts as
    // disabled.
    void CheckAbled(std::function<void(bool)> callback);
    // LogOutAntiAddiction, ExitAppAntiAddiction, IsRegisteredAntiAddiction: only when the
    // enable check answers true.
    void LogOutAntiAddiction();
    void ExitAppAntiAddiction();
    void IsRegisteredAntiAddiction();
    // LeftTimeAntiAddiction / MaxTimeAntiAddiction when enabled, their answer to `callback`;
    // disabled: NOT_ENABLED_TIME.
    void LeftTimeAntiAddiction(std::function<void(int32_t)> callback);
    void MaxTimeAntiAddiction(std::function<void(int32_t)> callback);

    // ---- anti-addiction: registration, log-in and the time-up countdown ----
    // Real seconds the local check takes to answer.
    static constexpr double LOCAL_REG_SECONDS = 3.0;
    // Scaled seconds from the start of the time-up countdown to the quit.
    static constexpr double QUIT_GAME_SECONDS = 30.0;
    // Play time left (in the service's unit) below which a log-in starts the countdown.
    static constexpr int32_t MIN_LEFT_TIME = 30;
    // The native registration: no native service answers on this platform, so nothing is
    // called and no answer comes.
    void RegAntiAddiction(const std::string& username, const std::string& idCardNumber);
    // The local check: passes with a well-formed identity number (IsIdCardNumber) and a name
    // (IsRealName); LocalReg gives the answer. Neither text is logged or kept.
    void RegAntiAddiction_Local(const std::string& username, const std::string& idCardNumber);
    // After LOCAL_REG_SECONDS of real time (a pause does not hold it) passes "0,1,认证成功" or
    // "0,0,认证失败" to OnAntiAddictionCallBack. Start it on the bridge.
    engine::Routine LocalReg(bool suc);
    // The native log-in with the stored registration: nothing to call on this platform.
    void LoginAntiAddiction(const std::string& idNum);
    // Passes "?" to callback at once.
    void GetVersionAntiAddiction(std::function<void(const std::string&)> callback);
    // The time-up countdown: warns "QuitGame1", waits QUIT_GAME_SECONDS of scaled time (held at
    // time scale 0), warns "QuitGame2" and quits. Cannot be stopped; start it on the bridge.
    engine::Routine QuitGame();
    // 18 characters: 17 digits and the ISO 7064 MOD 11-2 check character (0-9 or X); 15
    // characters: digits. Either holds a real birth date (YYYYMMDD, or YYMMDD of the 1900s,
    // from the seventh character).
    static bool IsIdCardNumber(std::string_view idCardNumber);
    // Something besides spaces.
    static bool IsRealName(std::string_view username);

    // ---- callbacks of the native side ----
    // Runs the callback `method` with `text`; an unknown name is logged and dropped.
    void NativeCallback(const std::string& method, const std::string& text);
    // "union id,nickname,picture address" (split at the first and the last comma), "-1"
    // failed, "-2" cancelled.
    void GetWXUserInfoCallBack(const std::string& text);
    // "union id,nickname,picture address" or "-1" failed.
    void GetQQUserInfoCallBack(const std::string& text);
    // "account id,nickname" (split at the first comma).
    void KorstChannelLoginSuccess(const std::string& text);
    // "0" the account is not trusted, "1" the login failed.
    void KorstChannelLoginFail(const std::string& text);
    // "account id,display name,photo address"; "error,status,message" on failure; an empty
    // account id: cancelled.
    void GoogleLoginCallBack(const std::string& text);
    // "1": a channel-SDK video exists (isExistAD); anything else: none.
    void IsExistRewardAD(const std::string& text);
    // "1": the store channel's video is ready (isGetVideoReady); anything else: not.
    void SetIsRewardVideoReady(const std::string& text);
    // The video's reward and close answers, and the Google video requests: handed to ADHelper.
    void OnPlayRewardADSuccess();
    void OnPlayRewardADClosed();
    void PlayGPAD_INMainUIthread();
    void LoadGPAD_INMainUIthread();
    // "code,result,message" (the message keeps any further commas).
    void OnAntiAddictionCallBack(const std::string& text);
    // The album's picture: with tag ALBUM_TAG_MAP_COVER it is fetched and becomes the editor
    // page's level cover (while the game scene's root exists); other tags only log the path.
    void FileGetTex(const std::string& path);
    // The phone's back key, by the active scene: "start" closes an open settings page, "game"
    // presses the touch controls' pause button (not while the detail page shows); anything
    // else calls exitSDK on the channel-SDK build.
    void OnBackPressedClick();
    // Quits the application at once (the injectable quit of SetQuitApplication).
    void ExitGame();
    void SaveImageToPhotosAlbumCallBack(const std::string& msg);
    // Logs whether the integer text (0 when none) is non-zero.
    void OnGetIsICloudUser(const std::string& str);
    void PickImageCallBack_Base64(const std::string& base64);
    void OnGetUUID(const std::string& uuid);
    void SaveUserToICloud() {}

    // The album picture's fetch, a routine on the bridge: a path from the native side without
    // "https:", "file:" or "http:" is read as "file://" + path; file: is read from the disk,
    // https: fetched (FETCH_TIMEOUT_SECONDS), anything else refused. A decoded picture goes to
    // `callback`; nothing runs on an error.
    engine::Routine GetTex2DFromUrl(std::string url,
                                    std::function<void(std::shared_ptr<engine::Texture>)> callback);

    // Quits the application for ExitGame; empty: the engine's quit.
    static void SetQuitApplication(std::function<void()> quit) {
        quitApplication = std::move(quit);
    }
    // The statics back to their start-up values (no bridge, tag 0, the engine's quit).
    static void ResetToDefaults();

    // ---- fields ----
    static engine::Ref<AndroidHelper> _instance;
    // The store channel's rewarded-video slot (build configuration) and LoadAD's other values.
    std::string codeId_CSJ;
    std::string rewarName_CSJ;
    std::string userID;
    int32_t rewardNumber = 1;
    int32_t orientationType = 0;
    // Last readiness answers of the store channel's and the channel SDK's video.
    bool isGetVideoReady = false;
    // The pending WeChat, QQ or channel login registers (true) or binds (false).
    bool isLoginRegister = false;
    bool isExistAD = false;
    static inline int32_t openAlbumTagID = 0;
    // The callback of the last anti-addiction enable check.
    std::function<void(bool)> onCheckAbled;
    // The pending Google login registers (true) or binds (false).
    bool isregisterGPGP = false;
    std::string GP_GP = "GP_GP_";
    // The bind timer: the ticket of its bind still out (empty: none), the last ticket given and
    // the failed binds in a row since it started.
    std::string bindInFlight;
    int32_t bindTicket = 0;
    int32_t bindFailures = 0;

  private:
    engine::NativeValue NativeCall(
        std::string method, std::vector<engine::NativeArg> args = {},
        engine::NativeCall::Result result = engine::NativeCall::Result::None);
    std::string NativeCallText(std::string method);
    int32_t NativeCallInt(std::string method);
    static bool IsAndroid();

    // Handlers of the parsed login and anti-addiction answers.
    // A WeChat or QQ answer: `id` takes idText (empty: the answer is ignored), `otherId` goes;
    // then the account registers or is bound.
    void OnStoreChannelLogin(const char* callback, std::string& id, std::string& otherId,
                             const std::string& idText, const std::string& nickname,
                             const std::string& headUrl);
    void OnWXLogin(const std::string& unionId, const std::string& nickname,
                   const std::string& headUrl);
    void OnWXLoginFail(bool isCancelled);
    void OnQQLogin(const std::string& unionId, const std::string& nickname,
                   const std::string& headUrl);
    void OnQQLoginFail();
    void OnKorstChannelLogin(const std::string& accountId, const std::string& nickname);
    void OnKorstChannelLoginFail(bool isUntrusted);
    void OnGoogleLogin(const std::string& accountId, const std::string& displayName,
                       const std::string& photoUrl);
    void OnGoogleLoginFail(const std::string& status, const std::string& message);
    void OnGoogleLoginCancel();
    void OnAntiAddiction(const std::string& code, const std::string& result,
                         const std::string& message);

    static inline std::function<void()> quitApplication;
    TWOFOLD_REGISTER_RESET(AndroidHelper, Statics, &AndroidHelper::ResetToDefaults);
};

}  // namespace twofold
