#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

using engine::Time;
using twofold::test::TestEngine;

TEST(Time, ScaledUnscaledRealAndFrames) {
    TestEngine t(0.25);
    t.RunFrames(2);
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_DOUBLE_EQ(Time::Now(), 0.5);
    Time::SetTimeScale(0.5f);
    t.RunFrames(2);
    EXPECT_DOUBLE_EQ(Time::Now(), 0.75);
    EXPECT_DOUBLE_EQ(Time::UnscaledNow(), 1.0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.125f);
    Time::SetTimeScale(-3.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    t.RunFrames(1);
    EXPECT_DOUBLE_EQ(Time::Now(), 0.75);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 1.25);
    // A stalled clock is cut to a third of a second per frame of game time.
    Time::SetTimeScale(1.0f);
    t.Clock().Advance(10.0);
    t.RunFrames(1);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0 / 3.0, 1e-6);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 11.5);
    // Level time restarts with each scene.
    t.Get().Scenes().Register(3, "Game", [](engine::Scene&) {});
    t.Get().Scenes().LoadScene(3);
    t.RunFrames(2);
    EXPECT_NEAR(Time::TimeSinceLevelStart(), 0.25, 1e-9);
}
