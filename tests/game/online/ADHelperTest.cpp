/*
 * Tests ADHelper's queue against a scripted video service in place of the bridge. Answers and
 * Google Play requests that arrive on other threads are only queued, and a later Tick on the main
 * thread applies them, so the tests compare the state before and after it: pending count, mute
 * flag, time scale and calls on the service. ADHelper takes ownership of the service, so its
 * counters live in the fixture, where the tests can read them.
 */
#include "game/online/ADHelper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/frontend/GameSceneBuilder.h"
#include "game/frontend/UIPageDLCSuccess.h"
#include "game/level_ui/UIPageAD.h"
#include "game/level_ui/UIPageUGCAD.h"
#include "game/look/AudioController.h"
#include "game/ui/UIPage.h"
#include "game/ui/UIRoot.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::ADHelper;
using twofold::AudioController;
using twofold::GameSetting;
using twofold::test::TestEngine;

// A scripted video service: counts the calls; a Play answers from a thread of its own.
struct ScriptedService final : ADHelper::RewardVideoService {
    struct Calls {
        std::atomic<int> loads{0};
        std::atomic<int> plays{0};
        // Stays false in these tests, yet Play is called: ADHelper passes the request on to the
        // service without needing a ready answer first.
        bool ready = false;
        bool rewardOnPlay = true;
    };
    explicit ScriptedService(Calls* c) : calls(c) {}
    void Load() override { ++calls->loads; }
    bool IsReady() const override { return calls->ready; }
    void Play() override {
        ++calls->plays;
        // Copied to a local so that the thread works on its own value. The join below means the
        // reward and then the close are already queued when Play returns, but both still wait for
        // a Tick.
        const bool reward = calls->rewardOnPlay;
        std::thread([reward] {
            if (reward) ADHelper::HandleRewardBasedVideoRewarded();
            ADHelper::HandleRewardBasedVideoClosed();
        }).join();
    }
    Calls* calls;
};

class ADHelperTest : public ::testing::Test {
  protected:
    ADHelperTest() {
        twofold::GameData::soundVol = 50;
        audio = AudioController::GetInstance();
        ADHelper::SetService(std::make_unique<ScriptedService>(&calls));
    }
    void Edition(bool isGP, bool isVessimora, bool isRivpod) {
        GameSetting::IS_ANDROID_GP_VERSION = isGP;
        GameSetting::IS_ANDROID_VESSIMORA_VERSION = isVessimora;
        GameSetting::IS_ANDROID_RIVPOD_VERSION = isRivpod;
    }

    TestEngine t;
    ScriptedService::Calls calls;
    AudioController* audio = nullptr;
};

TEST_F(ADHelperTest, AnswersFromOtherThreadsWaitForTheMainThreadsTick) {
    audio->SetMute(true);
    engine::Time::SetTimeScale(0.0f);  // the advert hint page stops time
    // 4 threads with 50 rounds of 2 answers each make 400 entries, so an entry lost between
    // threads would show in the count.
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            for (int k = 0; k < 50; ++k) {
                ADHelper::HandleRewardBasedVideoClosed();
                ADHelper::HandleRewardBasedVideoRewarded();
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(ADHelper::PendingCount(), 400);  // nothing lost
    EXPECT_TRUE(audio->GetIsMute());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);

    // A single Tick empties the whole queue. Since no page holds the game stopped, time also goes
    // back to 1.
    ADHelper::Tick();
    EXPECT_EQ(ADHelper::PendingCount(), 0);
    EXPECT_FALSE(audio->GetIsMute());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(ADHelperTest, TheAudioControllersFrameAppliesTheAnswers) {
    audio->Play(twofold::SoundType::tip);
    audio->SetMute(true);
    std::thread([] { ADHelper::HandleRewardBasedVideoClosed(); }).join();
    // Tick is not called by the test here: the frame of the audio controller has to do it.
    t.RunFrames(1);
    EXPECT_FALSE(audio->GetIsMute());
    EXPECT_EQ(ADHelper::PendingCount(), 0);
}

// Google Play without skipping holds the play back until Tick, so its count is 0 at first; the
// other rows play inside PlayRewardVideoAD. Whatever the path, a row must end with exactly one
// play and the sound on.
TEST_F(ADHelperTest, EditionsAskForVideosTheirOwnWay) {
    struct Case {
        const char* name;
        bool isGP, isVessimora, isRivpod, isSkipAd;
        int loadsAtBegin;
        int playsAtOnce;  // right after PlayRewardVideoAD; the rest follow at Tick
    };
    const Case cases[] = {
        {"Google Play", true, false, false, false, 0, 0},
        {"Google Play skipping adverts", true, false, false, true, 0, 1},
        {"channel SDK", false, true, false, false, 1, 1},
        {"store channel", false, false, true, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edition(c.isGP, c.isVessimora, c.isRivpod);
        GameSetting::IS_SKIP_AD = c.isSkipAd;
        calls.loads = 0;
        calls.plays = 0;
        ADHelper::OnBegin();
        EXPECT_EQ(calls.loads, c.loadsAtBegin);

        ADHelper::PlayRewardVideoAD();
        // Muted even in the rows that have already played, because the close is queued and has not
        // been applied.
        EXPECT_TRUE(audio->GetIsMute());
        EXPECT_EQ(calls.plays, c.playsAtOnce);
        ADHelper::Tick();  // the deferred play, or the answers of the one at once
        ADHelper::Tick();  // the answers of a deferred play
        EXPECT_EQ(calls.plays, 1);
        EXPECT_FALSE(audio->GetIsMute());
    }
}

// The requests are only noted on the native thread, and the Tick then drops them in editions other
// than Google Play.
TEST_F(ADHelperTest, GooglePlayRequestsFromTheNativeSideRunAtTick) {
    for (bool isGP : {true, false}) {
        SCOPED_TRACE(isGP ? "Google Play" : "channel SDK");
        Edition(isGP, !isGP, false);
        calls.loads = 0;
        calls.plays = 0;
        std::thread([] {
            ADHelper::LoadGPAD_INMainUIthread();
            ADHelper::PlayGPAD_INMainUIthread();
        }).join();
        // Neither counter can go below zero, so a sum of 0 proves that both are 0.
        EXPECT_EQ(calls.loads + calls.plays, 0);
        ADHelper::Tick();
        EXPECT_EQ(calls.loads, isGP ? 1 : 0);
        EXPECT_EQ(calls.plays, isGP ? 1 : 0);
    }
}

TEST_F(ADHelperTest, TheDesktopServiceHasNoVideoAndNeverLeavesTheGameMuted) {
    ADHelper::SetService(nullptr);
    // Google Play is the edition to check here because it mutes before it knows whether there is a
    // video; the frames below must then undo that.
    Edition(true, false, false);
    EXPECT_FALSE(ADHelper::IsExistRewardAD());
    ADHelper::PlayRewardVideoAD();
    EXPECT_TRUE(audio->GetIsMute());
    t.RunFrames(2);
    EXPECT_FALSE(audio->GetIsMute());
    EXPECT_EQ(ADHelper::PendingCount(), 0);
}

// A reward puts play back to running only when nothing holds it: a page that stops the game
// keeps it stopped.
TEST_F(ADHelperTest, ARewardLeavesTheGameStoppedWhileAPageHoldsIt) {
    twofold::UIRoot* root = twofold::BuildGameUIRoot()->GetComponent<twofold::UIRoot>();
    t.RunFrames(1);
    twofold::UIPage* holding[] = {root->GetPage<twofold::UIPageAD>(),
                                  root->GetPage<twofold::UIPageUGCAD>(),
                                  root->GetPage<twofold::UIPageDLCSuccess>()};
    for (twofold::UIPage* page : holding) {
        ASSERT_NE(page, nullptr);
        SCOPED_TRACE(page->GetGameObject()->GetName());
        page->Show();
        // Time is stopped after Show, so the checks rest on the page being open and not on what
        // Show does to the time scale.
        engine::Time::SetTimeScale(0.0f);
        ADHelper::HandleRewardBasedVideoRewarded();
        ADHelper::Tick();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
        page->Close();
        // The same reward again, with only the page closed, now sets time running: the open page
        // alone made the difference.
        ADHelper::HandleRewardBasedVideoRewarded();
        ADHelper::Tick();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

}  // namespace
