/*
 * Tests the Android bridge in both directions. Going out, a method runs under a chosen edition and
 * platform and the calls recorded by the scripted native side are compared. Coming in, messages
 * name an object and a method, are sent from another thread, and run on the next frame, where they
 * change cached flags, the video queue, pages, the game state or the log. Other tests cover the
 * single instance, the splitting of callback texts and the back key by scene. The edition flags
 * are static, so tests that depend on an edition set it themselves.
 */
#include "game/online/AndroidHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/native/NativeSide.h"
#include "engine/render/Texture.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/MapData.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStatePause.h"
#include "game/flow/GameControllerStatePlaying.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/look/AudioController.h"
#include "game/online/ADHelper.h"
#include "game/online/NativeCallbackText.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "tests/support/LevelScene.h"
#include "tests/support/NativeDoubles.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Device;
using engine::NativeValue;
using twofold::AndroidHelper;
using twofold::GameSetting;
using twofold::NativeCallbackText;
using twofold::test::NativeDoubles;
using twofold::test::TestEngine;
using Calls = std::vector<std::string>;

enum class Build { GP, Channel, Store, IOSIn };

void SetBuild(Build build) {
    GameSetting::IS_ANDROID_GP_VERSION = build == Build::GP;
    GameSetting::IS_ANDROID_VESSIMORA_VERSION = build == Build::Channel;
    GameSetting::IS_ANDROID_RIVPOD_VERSION = build == Build::Store;
    GameSetting::IS_IOS_IN_VERSION = build == Build::IOSIn;
    // No Build value turns this flag on, so it is cleared each time to keep exactly one edition
    // active.
    GameSetting::IS_IOS_OUT_VERSION = false;
}

// The slot id is the value to follow here: the bridge keeps it as codeId_CSJ and passes it as the
// first argument of LoadAD.
constexpr const char* CONFIG = R"({
    "adSlotCodeId": "123456789",
    "attributionTokens": {"threeDay": "aaaaa1", "threeDayUser": "aaaaa2", "level3": "aaaaa3",
                          "shareFB": "aaaaa4", "shareFBUser": "aaaaa5"},
    "pushAppId": "12345678-1234-4234-8234-123456789abc",
    "pictureHosts": []
})";

class AndroidHelperTest : public ::testing::Test {
  protected:
    AndroidHelperTest() : doubles(t.Get()) {
        // Has to be written before a test creates the bridge, which takes its slot id from this
        // file.
        t.WriteAsset("Config/BuildConfig.json", CONFIG);
        // A fixed identifier lets the expected device ids be written out: "GPdev-1" on Google
        // Play, "korstdev-1" with the channel name in front, and plain "dev-1" elsewhere.
        t.Get().GetDevice().SetUniqueIdentifierOverride("dev-1");
        // Lines of every kind are kept, so a test can also check that something was not logged.
        engine::Log::Subscribe(
            [this](engine::LogKind, const std::string& line) { lines.push_back(line); });
    }

    // The native side sends `method` with `text`, from a thread of its own.
    void Send(const std::string& method, const std::string& text = "") {
        engine::NativeSide& side = t.Get().System<engine::NativeSide>();
        // The join makes sure the message is queued when Send returns, so the test alone decides,
        // by running a frame, when it is delivered.
        std::thread([&side, method, text] {
            side.SendMessage(AndroidHelper::OBJECT_NAME, method, text);
        }).join();
    }
    // Counts lines and not occurrences: a line that holds the part twice still adds one.
    int LinesWith(const std::string& part) const {
        int count = 0;
        for (const std::string& line : lines)
            count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    // Comes before doubles, whose constructor takes the engine; destruction runs the other way
    // round.
    TestEngine t;
    NativeDoubles doubles;
    std::vector<std::string> lines;
};

// Each row runs one piece of bridge code under one edition and platform, then compares both its
// result and the full list of native calls. An empty list is as strict as a filled one: it proves
// that the gate was closed.
TEST_F(AndroidHelperTest, EachCallGoesOutOnlyThroughItsOpenGateWithItsArgumentsInOrder) {
    using Kind = Device::PlatformKind;
    const struct Case {
        const char* what;
        Build build;
        Kind platform;
        // Methods that return nothing are written as a call, a comma and "": the comma operator
        // makes the call and yields the empty text, so all rows can share one result type.
        std::function<std::string(AndroidHelper&)> run;
        Calls calls;
        std::string result;
        // Scripts the reply to one native method. Without it the native side gives an empty value,
        // which IsGPADReady reads as not ready and GetUserProtocolUrl returns as empty text.
        std::optional<std::pair<std::string, NativeValue>> answer = std::nullopt;
    } cases[] = {
        {"channel name, Google Play: no call",
         Build::GP,
         Kind::Android,
         [](AndroidHelper& b) { return b.GetChannelName(); },
         {},
         ""},
        {"channel name, channel SDK",
         Build::Channel,
         Kind::Android,
         [](AndroidHelper& b) { return b.GetChannelName(); },
         {"getChannelName()"},
         "korst",
         std::pair<std::string, NativeValue>{"getChannelName", std::string("korst")}},
        {"device id, Google Play",
         Build::GP,
         Kind::Android,
         [](AndroidHelper& b) { return b.GetDeviceID(); },
         {},
         "GPdev-1"},
        {"device id, channel SDK",
         Build::Channel,
         Kind::Android,
         [](AndroidHelper& b) { return b.GetDeviceID(); },
         {"getChannelName()"},
         "korstdev-1",
         std::pair<std::string, NativeValue>{"getChannelName", std::string("korst")}},
        {"device id, store channel",
         Build::Store,
         Kind::Android,
         [](AndroidHelper& b) { return b.GetDeviceID(); },
         {},
         "dev-1"},
        {"device id, iOS",
         Build::IOSIn,
         Kind::IOS,
         [](AndroidHelper& b) { return b.GetDeviceID(); },
         {},
         "dev-1"},
        {"store video load on Android",
         Build::Store,
         Kind::Android,
         [](AndroidHelper& b) { return b.LoadADCSJ(), ""; },
         {R"(LoadAD("123456789", "", "", 1, 0))"},
         ""},
        {"store video load on a desktop",
         Build::Store,
         Kind::Desktop,
         [](AndroidHelper& b) { return b.LoadADCSJ(), ""; },
         {},
         ""},
        {"store video load, channel SDK",
         Build::Channel,
         Kind::Android,
         [](AndroidHelper& b) { return b.LoadADCSJ(), ""; },
         {},
         ""},
        {"store readiness on Android: asks, answers the last reply",
         Build::Store,
         Kind::Android,
         [](AndroidHelper& b) { return b.IsRewardVideoReady() ? "yes" : "no"; },
         {"IsRewardVideoReady()"},
         "no"},
        {"store readiness on a desktop: the cached flag only",
         Build::Store,
         Kind::Desktop,
         [](AndroidHelper& b) {
             // Set inside the row because the loop clears the flag before each run. On a desktop
             // no question goes out, so the cached flag alone decides the answer.
             b.isGetVideoReady = true;
             return b.IsRewardVideoReady() ? "yes" : "no";
         },
         {},
         "yes"},
        {"Google video ready for 1",
         Build::GP,
         Kind::Android,
         [](AndroidHelper& b) { return b.IsGPADReady() ? "yes" : "no"; },
         {"IsADReady()"},
         "yes",
         std::pair<std::string, NativeValue>{"IsADReady", int32_t{1}}},
        {"Google video not ready for 2",
         Build::GP,
         Kind::Android,
         [](AndroidHelper& b) { return b.IsGPADReady() ? "yes" : "no"; },
         {"IsADReady()"},
         "no",
         std::pair<std::string, NativeValue>{"IsADReady", int32_t{2}}},
        {"Google video not ready for 0",
         Build::GP,
         Kind::Android,
         [](AndroidHelper& b) { return b.IsGPADReady() ? "yes" : "no"; },
         {"IsADReady()"},
         "no"},
        {"channel video exists?, channel SDK",
         Build::Channel,
         Kind::Android,
         [](AndroidHelper& b) { return b.CallIsExistRewardAD(), ""; },
         {"CallIsExistRewardAD()"},
         ""},
        {"channel video exists?, Google Play",
         Build::GP,
         Kind::Android,
         [](AndroidHelper& b) { return b.CallIsExistRewardAD(), ""; },
         {},
         ""},
        {"channel video play on Android",
         Build::Channel,
         Kind::Android,
         [](AndroidHelper& b) { return b.CallPlayRewardAD(), ""; },
         {"CallPlayRewardAD()"},
         ""},
        {"channel video play on a desktop",
         Build::Channel,
         Kind::Desktop,
         [](AndroidHelper& b) { return b.CallPlayRewardAD(), ""; },
         {},
         ""},
        {"level start, channel SDK on Android",
         Build::Channel,
         Kind::Android,
         [](AndroidHelper& b) { return b.AnalyticsStartLevel("level_7"), ""; },
         {R"(AnalyticsStartLevel("level_7"))"},
         ""},
        {"level start, channel SDK on a desktop",
         Build::Channel,
         Kind::Desktop,
         [](AndroidHelper& b) { return b.AnalyticsStartLevel("level_7"), ""; },
         {},
         ""},
        {"level start, Google Play",
         Build::GP,
         Kind::Android,
         [](AndroidHelper& b) { return b.AnalyticsStartLevel("level_7"), ""; },
         {},
         ""},
        {"level finish, channel SDK",
         Build::Channel,
         Kind::Android,
         [](AndroidHelper& b) { return b.AnalyticsFinishLevel("level_2_3"), ""; },
         {R"(AnalyticsOnEvent("level_2_3"))"},
         ""},
        {"level finish, store channel",
         Build::Store,
         Kind::Android,
         [](AndroidHelper& b) { return b.AnalyticsFinishLevel("level_2_3"), ""; },
         {},
         ""},
        {"rating prompt on Android",
         Build::Channel,
         Kind::Android,
         [](AndroidHelper& b) { return b.CallRate(), ""; },
         {"CallRate()"},
         ""},
        {"rating prompt on a desktop",
         Build::Channel,
         Kind::Desktop,
         [](AndroidHelper& b) { return b.CallRate(), ""; },
         {},
         ""},
        {"anti-addiction while disabled: no call, the not-enabled time",
         Build::Channel,
         Kind::Android,
         [](AndroidHelper& b) {
             // Filled by reference from the two callbacks below, so both must run before this row
             // returns.
             std::string answers;
             b.LogOutAntiAddiction();
             b.ExitAppAntiAddiction();
             b.IsRegisteredAntiAddiction();
             // The row scripts 5 as the native reply to this question, so an answer of 999999
             // shows that the native side was not asked.
             b.LeftTimeAntiAddiction([&](int32_t s) { answers += std::to_string(s) + " "; });
             b.MaxTimeAntiAddiction([&](int32_t s) { answers += std::to_string(s); });
             return answers;
         },
         {},
         "999999 999999",
         std::pair<std::string, NativeValue>{"LeftTimeAntiAddiction", int32_t{5}}},
        {"logins keep their mode, then call",
         Build::Store,
         Kind::Android,
         [](AndroidHelper& b) {
             b.CallLoginWX(true);
             // Read at once, because the next login overwrites the same field.
             const bool wx = b.isLoginRegister;
             b.CallLoginQQ(false);
             const bool qq = b.isLoginRegister;
             b.CallLoginKorstChannel(true);
             b.GoogleLogin(false);
             // Gives "1010": true from the first login, false from the second, true from the
             // channel login, and false in the separate field of GoogleLogin, which leaves
             // isLoginRegister alone.
             return std::to_string(wx) + std::to_string(qq) + std::to_string(b.isLoginRegister) +
                    std::to_string(b.isregisterGPGP);
         },
         {"SendToWXActivity()", "DoLoginQQ()", "channelLogin()", "GoogleLogin()"},
         "1010"},
        {"calls without a gate",
         Build::GP,
         Kind::Desktop,
         [](AndroidHelper& b) {
             // Google Play on a desktop would stop the platform-gated calls of the rows above, so
             // each call recorded here has no such gate.
             b.PlayVedioCSJ();
             b.LoadGPAD();
             b.PlayGPAD();
             b.Rate();
             b.ShareImgToQQ("/data/share.png");
             b.ShareImgToWX("/data/share.png", 0);
             b.OpenCamera();
             // Takes no argument: the bridge fills in the id itself, the same "GPdev-1" that
             // GetDeviceID gives in this edition.
             b.SetDevicesIDToAS();
             b.AnalyticsOnEvent("Dead");
             // Fetched in its own statement because C++ does not fix the order in which the
             // operands of + are evaluated, and the expected list has this call before the one for
             // the user protocol.
             const std::string policy = b.GetPrivacyPolicyUrl();
             return policy + " " + b.GetUserProtocolUrl();
         },
         {"PlayVedio()", "createAndLoadRewardedAd()", "PlayAdmobAD()", "Rate()",
          R"(ShareImgToQQ("/data/share.png"))", R"(ShareImgToWX("/data/share.png", 0))",
          "openCamera()", R"(SetDevicesIDToAS("GPdev-1"))", R"(AnalyticsOnEvent("Dead"))",
          "GetPrivacyPolicyUrl()", "GetUserProtocolUrl()"},
         "https://policy.example ",
         std::pair<std::string, NativeValue>{"GetPrivacyPolicyUrl",
                                             std::string("https://policy.example")}},
    };
    // One bridge serves all rows, so whatever a row leaves in it has to be undone in the loop.
    AndroidHelper* bridge = AndroidHelper::CreateBridgeObject();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->codeId_CSJ, "123456789") << "from the build configuration";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetBuild(c.build);
        t.Get().GetDevice().SetPlatform(c.platform);
        doubles.bridge->Clear();
        // A row that set the flag would otherwise make the next readiness row answer "yes".
        bridge->isGetVideoReady = false;
        if (c.answer) doubles.bridge->Answer(c.answer->first, c.answer->second);
        EXPECT_EQ(c.run(*bridge), c.result);
        EXPECT_EQ(doubles.bridge->Described(), c.calls);
        // Clear does not remove scripted answers, so this one is replaced by an empty value.
        // Otherwise the IsADReady row for 0 would still be given the 2 of the row before it.
        if (c.answer) doubles.bridge->Answer(c.answer->first, NativeValue{});
    }
}

TEST_F(AndroidHelperTest, ABridgeExistsOnlyOnceItsObjectDoesAndASecondOneRemovesItself) {
    // GetInstance only looks the bridge up and never creates it, so it gives null until
    // CreateBridgeObject has run.
    EXPECT_EQ(AndroidHelper::GetInstance(), nullptr);
    AndroidHelper* first = AndroidHelper::CreateBridgeObject();
    ASSERT_NE(first, nullptr);
    // Asking again returns the existing bridge and does not make a second object.
    EXPECT_EQ(AndroidHelper::CreateBridgeObject(), first);
    // Goes round CreateBridgeObject to get a true duplicate with the same object name, the one way
    // here to have two bridges.
    engine::Ref<engine::GameObject> later = engine::GameObject::Create(AndroidHelper::OBJECT_NAME);
    later->AddComponent<AndroidHelper>();
    t.RunFrames(1);
    EXPECT_EQ(AndroidHelper::GetInstance(), first);
    // The reference turns false when its object is destroyed, so this checks that the whole object
    // is gone and not just the component.
    EXPECT_FALSE(later) << "destroyed itself";

    // The first still takes the native side's messages, and survives a scene load.
    t.Get().Scenes().Register(7, "other", [](engine::Scene&) {});
    t.Get().Scenes().LoadScene(7);
    // Messages find their receiver by name, and the duplicate had the same one, so this shows that
    // the name still leads to the first bridge after the scene change.
    Send("SetIsRewardVideoReady", "1");
    t.RunFrames(2);
    EXPECT_EQ(AndroidHelper::GetInstance(), first);
    EXPECT_TRUE(first->isGetVideoReady);
}

// The id ends at the first comma. An address starts after the last comma, so further commas stay
// in the name; a message starts after the second comma and keeps the rest. A missing field makes
// the whole text ignored, but an empty one counts: "oU1,Nick," has an empty address, while
// "oU1,Nick" is ignored.
TEST(NativeCallbackTextTest, FreeTextFieldsKeepTheirCommas) {
    using Fields = std::vector<std::string>;
    // Turns the result of any of the three parsers into one comparable list, with "(ignored)"
    // standing for a text that lacks a field.
    const auto asFields = [](const auto& fields) {
        return fields ? Fields(fields->begin(), fields->end()) : Fields{"(ignored)"};
    };
    const struct {
        const char* form;
        std::string text;
        Fields fields;
    } cases[] = {
        {"id,name,address",
         "oU1,Nick, the second,https://head.example/a?b=1,2",
         {"oU1", "Nick, the second,https://head.example/a?b=1", "2"}},
        {"id,name,address", "oU1,Nick,", {"oU1", "Nick", ""}},
        {"id,name,address", "oU1,Nick", {"(ignored)"}},
        {"id,name,address", "-1", {"(ignored)"}},
        {"id,name", "acc-9,Nick, B", {"acc-9", "Nick, B"}},
        {"id,name", "acc-9", {"(ignored)"}},
        {"code,result,message", "0,1,认证成功", {"0", "1", "认证成功"}},
        {"code,result,message", "0,0,失败,请重试", {"0", "0", "失败,请重试"}},
        {"code,result,message", "9,1", {"(ignored)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // As a std::string, so that == compares the characters and not two pointers.
        const std::string form = c.form;
        const Fields got = form == "id,name" ? asFields(NativeCallbackText::IdName(c.text))
                           : form == "id,name,address"
                               ? asFields(NativeCallbackText::IdNameAddress(c.text))
                               : asFields(NativeCallbackText::CodeResultMessage(c.text));
        EXPECT_EQ(got, c.fields);
    }
}

// Account answers are logged as a fixed line without their text. The ids in the table contain
// "secret", so one search through the log finds a leak from any of them, including the text that
// is refused for lacking a field.
TEST_F(AndroidHelperTest, CallbacksArriveByNameOnTheNextFrameAndNeverLogAccountTexts) {
    AndroidHelper* bridge = AndroidHelper::CreateBridgeObject();
    bool quit = false;
    // Replaces the quit action with a flag, so ExitGame can be observed while the test keeps
    // running.
    AndroidHelper::SetQuitApplication([&quit] { quit = true; });
    // Free text at the end keeps its commas here too: "error,12501,sign-in, cancelled" must log
    // the message "sign-in, cancelled" and not just "sign-in".
    const struct {
        const char* method;
        const char* text;
        const char* logged;  // "" for none
    } cases[] = {
        {"GetWXUserInfoCallBack", "wx-secret,Nick, B,https://h.example/1.png",
         "NativeCallback GetWXUserInfoCallBack (account answer, not logged)"},
        {"GetWXUserInfoCallBack", "-2",
         "NativeCallback GetWXUserInfoCallBack (account answer, not logged)"},
        {"GetWXUserInfoCallBack", "wx-secret", "GetWXUserInfoCallBack: the text lacks a field"},
        {"GetQQUserInfoCallBack", "qq-secret,Nick,https://h.example/2.png",
         "NativeCallback GetQQUserInfoCallBack (account answer, not logged)"},
        {"GetQQUserInfoCallBack", "-1",
         "NativeCallback GetQQUserInfoCallBack (account answer, not logged)"},
        {"KorstChannelLoginSuccess", "ch-secret,Nick, C",
         "NativeCallback KorstChannelLoginSuccess (account answer, not logged)"},
        {"KorstChannelLoginFail", "0", "NativeCallback KorstChannelLoginFail: 0"},
        {"GoogleLoginCallBack", "g-secret,Name,https://p.example/3.png",
         "NativeCallback GoogleLoginCallBack (account answer, not logged)"},
        {"GoogleLoginCallBack", "error,12501,sign-in, cancelled", "getMessage: sign-in, cancelled"},
        {"GoogleLoginCallBack", ",,", "User cancelled login"},
        {"OnAntiAddictionCallBack", "0,0,失败,请重试", "本地实名认证结果失败0"},
        {"OnAntiAddictionCallBack", "9,1", "OnAntiAddictionCallBack: the text lacks a field"},
        {"SaveImageToPhotosAlbumCallBack", "saved", " -- msg: saved"},
        {"OnGetIsICloudUser", "no number", "Not ICloud user !!!!!!!!!!!!!!!!!!!!!!!!!"},
        {"OnGetIsICloudUser", "3", "Is ICloud user !!!!!!!!!!!!!!!!!!!!!!!!!"},
        {"PickImageCallBack_Base64", "aGVsbG8=", ""},
        {"OnGetUUID", "-1", ""},
        {"NoSuchCallback", "x", "NativeCallback: no callback named NoSuchCallback"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.text);
        // Emptied for each row, so the count of 1 below concerns this callback alone.
        lines.clear();
        Send(c.method, c.text);
        EXPECT_TRUE(lines.empty()) << "nothing before the frame";
        t.RunFrames(1);
        // Tests the first character: a row with an empty expectation skips the count and is
        // checked only for leaked text.
        if (*c.logged) {
            EXPECT_EQ(LinesWith(c.logged), 1);
        }
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }

    Send("IsExistRewardAD", "1");
    Send("SetIsRewardVideoReady", "1");
    // Both messages run in this one frame, and each changes only its own cached flag.
    t.RunFrames(1);
    EXPECT_TRUE(bridge->isExistAD);
    EXPECT_TRUE(bridge->IsRewardVideoReady());
    // A text that is not a number clears the flag and does not leave the old value standing; "0"
    // does the same for the other flag.
    Send("IsExistRewardAD", "yes");
    Send("SetIsRewardVideoReady", "0");
    t.RunFrames(1);
    EXPECT_FALSE(bridge->isExistAD);
    EXPECT_FALSE(bridge->IsRewardVideoReady());

    // None of the callbacks above may have asked to quit, including the failed logins.
    EXPECT_FALSE(quit);
    Send("ExitGame");
    t.RunFrames(1);
    EXPECT_TRUE(quit);
}

TEST_F(AndroidHelperTest, AnswersFromAnotherThreadRunInArrivalOrderOnTheNextFrame) {
    AndroidHelper::CreateBridgeObject();
    engine::NativeSide& side = t.Get().System<engine::NativeSide>();
    // One thread sends all five messages, so their arrival order is fixed and can be checked
    // exactly.
    std::thread([&side] {
        for (const char* text : {"1", "2", "3"})
            side.SendMessage(AndroidHelper::OBJECT_NAME, "SaveImageToPhotosAlbumCallBack", text);
        side.SendMessage(AndroidHelper::OBJECT_NAME, "SetIsRewardVideoReady", "1");
        side.SendMessage(AndroidHelper::OBJECT_NAME, "SetIsRewardVideoReady", "0");
    }).join();
    // Nothing has run yet: although the thread is finished, its messages wait for the frame.
    EXPECT_FALSE(AndroidHelper::GetInstance()->isGetVideoReady);
    t.RunFrames(1);
    std::vector<std::string> said;
    for (const std::string& line : lines) {
        // The prefix " -- msg: " is 9 characters long, so what remains is just the text that was
        // sent. Other log lines fail the prefix test.
        if (line.starts_with(" -- msg: ")) said.push_back(line.substr(9));
    }
    EXPECT_EQ(said, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(AndroidHelper::GetInstance()->isGetVideoReady) << "the later answer wins";
}

// Two queues lie between the native side and the game: a frame moves messages to ADHelper's queue,
// and the audio controller's frame then applies that queue.
TEST_F(AndroidHelperTest, VideoAnswersReachTheAdvertQueueAndTheAudioFrameAppliesThem) {
    AndroidHelper::CreateBridgeObject();
    for (const char* method : {"OnPlayRewardADSuccess", "OnPlayRewardADClosed",
                               "PlayGPAD_INMainUIthread", "LoadGPAD_INMainUIthread"})
        Send(method);
    t.RunFrames(1);
    EXPECT_EQ(twofold::ADHelper::PendingCount(), 4) << "no audio controller ticks them yet";

    twofold::GameData::soundVol = 50;
    // This first use brings the controller into being, and from now on its frames tick the advert
    // queue.
    twofold::AudioController* audio = twofold::AudioController::GetInstance();
    t.RunFrames(2);
    EXPECT_EQ(twofold::ADHelper::PendingCount(), 0);
    // Set only after the four earlier answers are used up, so the sound can come back only through
    // the close sent next.
    audio->SetMute(true);  // a video is playing
    Send("OnPlayRewardADClosed");
    // With the controller present, a single frame both delivers the message and applies it.
    t.RunFrames(1);
    EXPECT_FALSE(audio->GetIsMute());
    EXPECT_EQ(twofold::ADHelper::PendingCount(), 0);
}

// The back key in the start scene, the level scene and any other.
class AndroidHelperBackKeyTest : public AndroidHelperTest {
  protected:
    // Leaving through exitSDK() happens only in the channel-SDK edition, so the tests start in it.
    AndroidHelperBackKeyTest() {
        GameSetting::IS_ANDROID_VESSIMORA_VERSION = true;
        GameSetting::IS_ANDROID_GP_VERSION = false;
    }
    void OpenStartScene() {
        t.Get().Scenes().Register(twofold::SceneHelper::SCENE_START, "start", [](engine::Scene&) {
            engine::GameObject* root = engine::GameObject::CreateUI("UIRootMain");
            auto* settings = engine::GameObject::CreateUI("UIPageSettingPhone", root)
                                 ->AddComponent<twofold::UIPageSettingPhone>();
            // SetPage makes the page known to the root, which is what lets GetPage find it later.
            root->AddComponent<twofold::UIRootMain>()->SetPage(settings);
        });
        t.Get().Scenes().LoadScene(twofold::SceneHelper::SCENE_START);
        t.RunFrames(2);
    }
    void PressBack() {
        Send("OnBackPressedClick");
        t.RunFrames(1);
    }
    // The recorder is not cleared between presses, so this is a running total: a press that must
    // not leave is checked by the number staying the same.
    int ExitCalls() const {
        int count = 0;
        for (const std::string& call : doubles.bridge->Described())
            count += call == "exitSDK()" ? 1 : 0;
        return count;
    }
};

// One press does one thing: the first closes the settings page and goes no further, and the
// second, with no page left open, leaves the game.
TEST_F(AndroidHelperBackKeyTest, TheStartSceneClosesAnOpenSettingsPageBeforeLeaving) {
    OpenStartScene();
    AndroidHelper::CreateBridgeObject();
    twofold::UIPageSettingPhone* settings =
        twofold::UIRootMain::GetInstance()->GetPage<twofold::UIPageSettingPhone>();
    settings->Show();
    PressBack();
    EXPECT_FALSE(settings->IsShowing());
    EXPECT_EQ(ExitCalls(), 0);
    EXPECT_EQ(LinesWith("sceneName == start success:start"), 1);
    PressBack();
    EXPECT_EQ(ExitCalls(), 1);

    GameSetting::IS_ANDROID_VESSIMORA_VERSION = false;
    GameSetting::IS_ANDROID_GP_VERSION = true;
    // No page is open, as at the press before, so the edition is the only thing that can keep the
    // total at 1.
    PressBack();
    EXPECT_EQ(ExitCalls(), 1) << "only the channel-SDK build leaves through its SDK";
}

// In a level the key switches between Playing and Pause and never leaves the game. With the detail
// page open, a press must leave the state at Playing and not start a pause behind the page.
TEST_F(AndroidHelperBackKeyTest, TheLevelScenePausesAndResumesButNotUnderTheDetailPage) {
    twofold::GameData::Load();  // as at start-up, so the pause page's texts load nothing later
    twofold::GameData::isFinishAllTutorial = true;
    twofold::MapData level;
    level.mapID = 3;
    level.memoryCount = 1;
    twofold::test::OpenGameScene(t, level, 3);
    AndroidHelper::CreateBridgeObject();
    twofold::GameController* controller = twofold::GameController::GetInstance();
    ASSERT_NE(controller, nullptr);
    // The presses below are judged by how they change this state, so the test stops here if the
    // level did not start in Playing.
    ASSERT_TRUE(controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
    PressBack();
    EXPECT_TRUE(controller->IsInState(twofold::GameControllerStatePause::GetInstance()));
    PressBack();
    EXPECT_TRUE(controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));

    twofold::UIRoot::GetInstance()->ShowUIPageDetail();
    PressBack();
    EXPECT_TRUE(controller->IsInState(twofold::GameControllerStatePlaying::GetInstance()));
    // Covers all three presses, since the total has been counted from the start of the test.
    EXPECT_EQ(ExitCalls(), 0);
}

TEST_F(AndroidHelperBackKeyTest, AnyOtherSceneLeavesThroughTheChannelSdk) {
    // The scene is left empty on purpose: with no pages or controller to handle the key, the first
    // press leaves at once.
    t.Get().Scenes().Register(twofold::SceneHelper::SCENE_WORLD, "world", [](engine::Scene&) {});
    t.Get().Scenes().LoadScene(twofold::SceneHelper::SCENE_WORLD);
    t.RunFrames(1);
    AndroidHelper::CreateBridgeObject();
    PressBack();
    EXPECT_EQ(ExitCalls(), 1);
}

// The native reply carries only a path, so the tag stored by the last OpenAlbum decides what the
// picture is for.
TEST_F(AndroidHelperTest, TheAlbumPictureBecomesTheEditorCoverOnlyForTag2) {
    twofold::MapData level;
    level.mapID = 3;
    twofold::test::OpenGameScene(t, level, 2);
    AndroidHelper* bridge = AndroidHelper::CreateBridgeObject();
    twofold::UIPageEditorPhone* editor =
        twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageEditorPhone>();
    ASSERT_NE(editor, nullptr);
    const std::filesystem::path picture = t.DataFolder() / "album" / "cover.png";
    // The width of 40 serves as the mark of this picture in the later checks.
    engine::Texture texture(40, 24);
    texture.Fill({1, 2, 3, 255});
    const auto png = texture.EncodePng();
    ASSERT_TRUE(png);
    // Built from the iterator range, so zero bytes inside the PNG data do not cut it short.
    ASSERT_TRUE(engine::Files::WriteText(picture, std::string(png->begin(), png->end())));

    Send("FileGetTex", picture.string());  // before any request: tag 0
    // Several frames leave room for the picture to load after the message is delivered, so finding
    // no cover here means more than that it was still on its way.
    t.RunFrames(3);
    EXPECT_FALSE(editor->GetMapCoverTexture());
    // Compares whole lines, unlike LinesWith, so the path must be logged exactly and only once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "FileGetTex: " + picture.string()), 1);

    // The tag has to be set before the reply arrives; the same path that was only logged under tag
    // 0 now becomes the cover.
    bridge->OpenAlbum(AndroidHelper::ALBUM_TAG_MAP_COVER);
    EXPECT_EQ(doubles.bridge->Described(), Calls{"openAlbum()"});
    EXPECT_EQ(AndroidHelper::openAlbumTagID, 2);
    Send("FileGetTex", picture.string());  // a bare path from the native side: a file
    t.RunFrames(3);
    ASSERT_TRUE(editor->GetMapCoverTexture());
    EXPECT_EQ(editor->GetMapCoverTexture()->Width(), 40);
    EXPECT_EQ(LinesWith("设置封面"), 1);

    // Setting tag 0 again ends the cover request, so the next reply must leave the 40-wide cover
    // in place.
    bridge->OpenAlbum(0);
    Send("FileGetTex", "file:///no/such/picture.png");
    t.RunFrames(3);
    EXPECT_EQ(editor->GetMapCoverTexture()->Width(), 40) << "other tags only log";
}

}  // namespace
