/*
 * Runs reward videos through the real Android bridge: a test asks ADHelper to play or sends native
 * messages from a second thread, then checks the calls that reached the scripted native side, the
 * mute flag, the analytics events and the skin that was granted. Answers are queued and take
 * effect only when ADHelper::Tick runs, called directly or by a frame, so the tests tell apart
 * what happens at once and what a tick does. The edition flags and GameData are static, so the
 * cases set what they depend on before acting.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/native/NativeSide.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/frontend/GameSceneBuilder.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/look/AudioController.h"
#include "game/online/ADHelper.h"
#include "game/online/AndroidHelper.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"
#include "tests/support/NativeDoubles.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::ADHelper;
using twofold::AndroidHelper;
using twofold::GameData;
using twofold::GameSetting;
using twofold::test::NativeDoubles;
using twofold::test::TestEngine;
using Strings = std::vector<std::string>;

enum class Build { GP, Channel, Store, IOS };

// The Android bridge's videos, the native side scripted and its calls recorded.
class ADHelperRewardTest : public ::testing::Test {
  protected:
    ADHelperRewardTest() : doubles(t.Get()) {
        // Bridge calls such as CallPlayRewardAD() go out only on Android, so on the desktop
        // platform the expected calls would be missing.
        t.Get().GetDevice().SetPlatform(engine::Device::PlatformKind::Android);
        GameData::soundVol = 50;
        audio = twofold::AudioController::GetInstance();
        // Send addresses its messages by OBJECT_NAME, so the bridge object has to exist before the
        // first one is delivered.
        bridge = AndroidHelper::CreateBridgeObject();
        ADHelper::SetService(nullptr);  // the platform's own: the bridge's
    }
    // Exactly one of the four edition flags ends up true, so no case inherits the edition of the
    // one before. The skip flag is rewritten as well and falls back to false when it is left out.
    void SetBuild(Build build, bool skipAd = false) {
        GameSetting::IS_ANDROID_GP_VERSION = build == Build::GP;
        GameSetting::IS_ANDROID_VESSIMORA_VERSION = build == Build::Channel;
        GameSetting::IS_ANDROID_RIVPOD_VERSION = build == Build::Store;
        GameSetting::IS_IOS_IN_VERSION = build == Build::IOS;
        GameSetting::IS_SKIP_AD = skipAd;
    }
    // The analytics label is taken from the sid only while a network map is being played, so both
    // values are set: sid 1024 gives "ClickGuideAD1024".
    void PlayCommunityLevel(int sid) {
        twofold::MapInfo info;
        info.sid = sid;
        twofold::NetworkController::GetInstance()->SetCurMapInfo(info);
        twofold::NetworkController::GetInstance()->SetIsPlayNetworkMap(true);
    }
    // The native side sends `method` with `text` from a thread of its own; delivered next frame.
    void Send(const std::string& method, const std::string& text = "") {
        // The side is looked up here and not in the thread. The join guarantees the message is
        // queued when Send returns, though it was sent from another thread.
        engine::NativeSide& side = t.Get().System<engine::NativeSide>();
        std::thread([&side, method, text] {
            side.SendMessage(AndroidHelper::OBJECT_NAME, method, text);
        }).join();
    }
    const Strings& Events() const { return doubles.analytics->events; }
    // The video calls, without the analytics some builds also send through the bridge.
    Strings VideoCalls() const {
        Strings calls;
        for (const std::string& call : doubles.bridge->Described()) {
            // With position 0, rfind can match only at the very start, so this is a prefix test:
            // AnalyticsOnEvent("x") is left out and CallPlayRewardAD() is kept.
            if (call.rfind("AnalyticsOnEvent", 0) != 0) calls.push_back(call);
        }
        return calls;
    }

    // Declared before doubles, whose constructor needs the engine; members are destroyed in
    // reverse order, so the engine also outlives them.
    TestEngine t;
    NativeDoubles doubles;
    twofold::AudioController* audio = nullptr;
    AndroidHelper* bridge = nullptr;
};

// The channel and store editions decide inside PlayRewardVideoAD: with no video they never mute.
// Google Play mutes first and looks for a video only at the Tick, so with none ready the row goes
// from muted to unmuted there. The store row with a video shows the cost of its checks: two looks
// and the play at once, then one more look from the Tick.
TEST_F(ADHelperRewardTest, EachBuildPlaysItsOwnWayAndNoVideoNeverLeavesTheGameMuted) {
    const struct Case {
        const char* name;
        Build build;
        bool skipAd;
        bool ready;
        Strings callsAtOnce;
        bool mutedAtOnce;
        Strings callsAtTick;  // those the next Tick adds (its readiness look among them)
        bool mutedAfterTick;
        Strings events;
    } cases[] = {
        {"channel SDK, ready",
         Build::Channel,
         false,
         true,
         {"CallPlayRewardAD()"},
         true,
         {},
         true,
         {"ClickGuideAD1024"}},
        {"channel SDK, none",
         Build::Channel,
         false,
         false,
         {},
         false,
         {},
         false,
         {"ClickGuideAD1024"}},
        {"store channel, ready",
         Build::Store,
         false,
         true,
         {"IsRewardVideoReady()", "IsRewardVideoReady()", "PlayVedio()"},
         true,
         {"IsRewardVideoReady()"},
         true,
         {"ClickGuideAD1024"}},
        {"store channel, not ready",
         Build::Store,
         false,
         false,
         {"IsRewardVideoReady()"},
         false,
         {"IsRewardVideoReady()"},
         false,
         {"ClickGuideAD1024"}},
        {"Google Play, ready",
         Build::GP,
         false,
         true,
         {},
         true,
         {"IsADReady()", "PlayAdmobAD()", "IsADReady()"},
         true,
         {"ClickGuideAD1024"}},
        {"Google Play, none",
         Build::GP,
         false,
         false,
         {},
         true,
         {"IsADReady()", "IsADReady()"},
         false,
         {"ClickGuideAD1024"}},
        {"Google Play skipping videos",
         Build::GP,
         true,
         false,
         {},
         false,
         {},
         false,
         {"FinishGuideAD1024", "ClickGuideAD1024"}},
        {"iOS: no videos", Build::IOS, false, false, {}, false, {}, false, {"ClickGuideAD1024"}},
    };
    PlayCommunityLevel(1024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBuild(c.build, c.skipAd);
        // Each edition learns readiness elsewhere: the channel SDK from isExistAD, the store
        // channel from isGetVideoReady, Google Play from the native answer to IsADReady, where 1
        // means ready. All three are set, so the row's value holds whichever edition runs.
        bridge->isExistAD = c.ready;
        bridge->isGetVideoReady = c.ready;
        doubles.bridge->Answer("IsADReady", c.ready ? 1 : 0);
        // Drops the calls of earlier rows but keeps the answer scripted above, which the Google
        // Play row with a video still needs.
        doubles.bridge->Clear();
        doubles.analytics->events.clear();
        twofold::GAHelper::ResetToDefaults();
        // Starting with the sound on means that a muted state seen below comes from this play.
        audio->SetMute(false);

        ADHelper::PlayRewardVideoAD();
        EXPECT_EQ(VideoCalls(), c.callsAtOnce);
        EXPECT_EQ(audio->GetIsMute(), c.mutedAtOnce);
        EXPECT_EQ(Events(), c.events);

        ADHelper::Tick();
        // The recorder is not cleared between the two stages, so the calls after the Tick are
        // compared as the first list followed by the added ones.
        Strings all = c.callsAtOnce;
        all.insert(all.end(), c.callsAtTick.begin(), c.callsAtTick.end());
        EXPECT_EQ(VideoCalls(), all);
        EXPECT_EQ(audio->GetIsMute(), c.mutedAfterTick);
        // The native side's answers give the sound back.
        Send("OnPlayRewardADClosed");
        // Rows with a playing video are still muted up to here and get their sound back from the
        // closed message; the other rows must simply stay unmuted.
        t.RunFrames(2);
        EXPECT_FALSE(audio->GetIsMute());
    }
}

// A readiness look only asks; the native side replies later with a message that changes the cached
// flag. The first request therefore sees no video and plays nothing, and the second, made after
// the "1" has been delivered, does play.
TEST_F(ADHelperRewardTest, AStoreChannelVideoReadyLaterPlaysAtTheNextRequest) {
    SetBuild(Build::Store);
    ADHelper::PlayRewardVideoAD();
    EXPECT_EQ(VideoCalls(), Strings{"IsRewardVideoReady()"});
    Send("SetIsRewardVideoReady", "1");
    t.RunFrames(1);
    EXPECT_TRUE(ADHelper::IsExistRewardAD());
    // Leaves only the second request's calls to compare.
    doubles.bridge->Clear();
    ADHelper::PlayRewardVideoAD();
    EXPECT_EQ(VideoCalls(),
              (Strings{"IsRewardVideoReady()", "IsRewardVideoReady()", "PlayVedio()"}));
    EXPECT_TRUE(audio->GetIsMute());
}

TEST_F(ADHelperRewardTest, LabelsNameTheCommunityLevelOrTheMainLevel) {
    SetBuild(Build::IOS);
    ADHelper::PlayRewardVideoAD();  // the start scene with no level: no event
    EXPECT_TRUE(Events().empty());

    twofold::UIPageScene* page = twofold::test::OpenLevelPage(t);
    twofold::test::ShowMapId(page, 3);
    ADHelper::PlayRewardVideoAD();
    EXPECT_EQ(Events(), Strings{"ClickGuideAD1-3"});
    // The reward on the level page with no other page open: the memory-point hint.
    ADHelper::HandleRewardBasedVideoRewarded();
    // The handler only queues the reward; this Tick grants it and adds two events, the finish
    // label first and then the hint's own. Map ID 3 appears as "1-3" in the labels and as "0103"
    // in the hint event.
    ADHelper::Tick();
    EXPECT_EQ(Events(), (Strings{"ClickGuideAD1-3", "FinishGuideAD1-3", "Level0103RFinish"}));
}

TEST_F(ADHelperRewardTest, AnAnswerWaitsForTheNextTickAndIsGrantedOnce) {
    twofold::UIRoot* root = twofold::BuildGameUIRoot()->GetComponent<twofold::UIRoot>();
    t.RunFrames(1);
    twofold::UIPagePauseGame* pause = root->GetPage<twofold::UIPagePauseGame>();
    ASSERT_NE(pause, nullptr);
    // A reward that no page claims is dropped, as ARewardWithNoPageOfItsOwnIsDropped checks, so
    // the pause page has to be showing first.
    pause->Show();
    // The two skins differ from each other and from 0, so the skin worn afterwards tells which
    // slot was used: slot 2 must give 6 and mark only the second try-on.
    GameData::todaySkin_PagePause_1 = 5;
    GameData::todaySkin_PagePause_2 = 6;
    const struct Case {
        int slot;
        int skin;  // worn after the reward
        bool tried1, tried2;
    } cases[] = {{0, 0, false, false}, {1, 5, true, false}, {2, 6, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // These values are static and the previous row has changed them, so each row starts again
        // with no skin on and neither slot tried.
        GameData::indexOfPlayer = 0;
        GameData::isTempPlayer = false;
        GameData::todayTryOnTempSkin1 = GameData::todayTryOnTempSkin2 = false;
        GameData::todayTryOnTempSkinID = c.slot;
        audio->SetMute(true);
        // A close and a reward in the same frame, from the native side.
        Send("OnPlayRewardADClosed");
        Send("OnPlayRewardADSuccess");
        // One frame does both steps: it delivers the messages, which queue the answers, and then
        // ticks the queue, which is why nothing is left pending.
        t.RunFrames(1);
        EXPECT_FALSE(audio->GetIsMute());
        EXPECT_EQ(GameData::indexOfPlayer, c.skin);
        EXPECT_EQ(GameData::isTempPlayer, c.slot != 0);
        EXPECT_EQ(GameData::todayTryOnTempSkin1, c.tried1);
        EXPECT_EQ(GameData::todayTryOnTempSkin2, c.tried2);
        EXPECT_EQ(ADHelper::PendingCount(), 0);
        // Granted once: taking the skin off stays so over later frames.
        GameData::indexOfPlayer = 0;
        // A reward still in the queue would put the skin back on during these frames.
        t.RunFrames(2);
        EXPECT_EQ(GameData::indexOfPlayer, 0);
    }
}

// With no page open to take it, a queued reward must still leave the queue, and it must change
// neither the skin, the events nor the sound.
TEST_F(ADHelperRewardTest, ARewardWithNoPageOfItsOwnIsDropped) {
    SetBuild(Build::IOS);
    GameData::indexOfPlayer = 0;
    ADHelper::HandleRewardBasedVideoRewarded();
    ADHelper::Tick();
    EXPECT_EQ(ADHelper::PendingCount(), 0);
    EXPECT_EQ(GameData::indexOfPlayer, 0);
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(audio->GetIsMute());
}

TEST_F(ADHelperRewardTest, APlayWithNoVideoPutsTheAdButtonRightAtOnce) {
    twofold::test::OpenLevelPage(t);
    twofold::UIRoot* root = twofold::UIRoot::GetInstance();
    ASSERT_NE(root, nullptr);
    twofold::UIPagePhonePart* phone = root->GetPageFindingAgain<twofold::UIPagePhonePart>();
    ASSERT_NE(phone, nullptr);
    ASSERT_NE(phone->imageButtonADTip.Get(), nullptr);
    // Readiness is never scripted in this test, so all three editions take their path for a
    // missing video.
    for (const Build build : {Build::Channel, Build::Store, Build::GP}) {
        // A scoped enum cannot be streamed, so the trace shows its number: GP is 0, Channel 1,
        // Store 2.
        SCOPED_TRACE(static_cast<int>(build));
        SetBuild(build);
        // Changing the edition can change the readiness that a Tick sees. Using that up first
        // means the tip, forced on next, can be hidden only by the play that follows.
        ADHelper::Tick();  // the readiness as it stands, before the tip is shown
        phone->imageButtonADTip->GetGameObject()->SetActive(true);
        ADHelper::PlayRewardVideoAD();
        ADHelper::Tick();
        EXPECT_FALSE(audio->GetIsMute());
        EXPECT_FALSE(phone->imageButtonADTip->GetGameObject()->ActiveSelf())
            << "the ad button is put right by the close";
    }
}

}  // namespace
