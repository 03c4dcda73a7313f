#include "game/frontend/GameScenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/native/NativeSide.h"
#include "game/flow/SceneHelper.h"
#include "game/online/AndroidHelper.h"
#include "tests/support/LevelScene.h"
#include "tests/support/NativeDoubles.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::PushService;
using twofold::AndroidHelper;
using twofold::test::NativeDoubles;
using twofold::test::TestEngine;

// Each way in gets its own engine and doubles, so the counts start from zero in both rounds.
TEST(GameScenesTest, EachWayInMakesTheBridgeOnceAndTheBackgroundPostsTheReminder) {
    for (bool isDirect : {false, true}) {
        SCOPED_TRACE(isDirect ? "--map" : "scene 0");
        TestEngine t;
        NativeDoubles doubles(t.Get());
        // Without a token no reminder would be posted, as the desktop test below shows.
        doubles.push->pushToken = "token";
        twofold::test::WriteLevel(t, 1);
        twofold::RegisterGameScenes(t.Get());
        if (isDirect) {
            twofold::OpenMapDirectly(t.Get(), 1);
        } else {
            t.Get().Scenes().LoadScene(twofold::SceneHelper::SCENE_LOADING);
        }
        t.RunFrames(3);
        AndroidHelper* bridge = AndroidHelper::GetInstance();
        ASSERT_NE(bridge, nullptr);
        EXPECT_EQ(bridge->GetGameObject()->GetName(), AndroidHelper::OBJECT_NAME);
        EXPECT_TRUE(t.Get().System<engine::NativeSide>().HasReceiver(AndroidHelper::OBJECT_NAME));
        EXPECT_EQ(doubles.push->inFocusDisplay, PushService::InFocusDisplay::Notification);

        // The start-up scene once more: no second bridge, no second background listener.
        t.Get().Scenes().LoadScene(twofold::SceneHelper::SCENE_LOADING);
        t.RunFrames(3);
        // The same pointer after another load means that the bridge outlived the scene change and
        // was not made again.
        EXPECT_EQ(AndroidHelper::GetInstance(), bridge);

        engine::Device& device = t.Get().GetDevice();
        device.RaisePause(true);  // minimised: the game goes to the background
        // A background listener added twice would post two reminders here.
        EXPECT_EQ(doubles.push->posted.size(), 1u);
        EXPECT_EQ(doubles.push->clears, 0);
        device.RaisePause(false);
        EXPECT_EQ(doubles.push->clears, 1);
        EXPECT_EQ(doubles.push->posted.size(), 1u);
    }
}

TEST(GameScenesTest, AStartStraightIntoALevelRunsOnTheDesktopStandIns) {
    TestEngine t;
    std::vector<std::string> lines;
    engine::Log::Subscribe(
        [&lines](engine::LogKind, const std::string& line) { lines.push_back(line); });
    twofold::test::WriteLevel(t, 1);
    twofold::RegisterGameScenes(t.Get());
    twofold::OpenMapDirectly(t.Get(), 1);
    t.RunFrames(10);
    ASSERT_NE(AndroidHelper::GetInstance(), nullptr);
    // Searches the lines gathered so far through a reference, so the second use also sees what
    // RaisePause has just logged.
    const auto has = [&lines](const std::string& part) {
        for (const std::string& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("analytics: no service on this platform"));
    t.Get().GetDevice().RaisePause(true);
    EXPECT_TRUE(has("push: no push token (no permission), no reminder posted"));
}

}  // namespace
