/*
 * Drives a light animation and a lamp through a test engine that advances in fixed ticks, then
 * reads the result back as sprite names. The fixture writes the sprite files before each test body
 * runs, so a prefix plus a two-digit number finds a frame. A test gets an actor with one ability
 * from MakeActor, calls that ability, runs the engine and compares what Frame or Starts reports.
 * Where no run stands between a call and its check, the check shows what the call did at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/core/Actor.h"
#include "game/core/TimeHelper.h"
#include "game/look/FrameAnimation.h"
#include "game/look/MaterialHelper.h"
#include "game/objects/Light.h"
#include "game/objects/LightLine.h"
#include "game/ui/UIUtils.h"
#include "tests/support/TestEngine.h"

using twofold::AbilityType;
using twofold::Actor;
using twofold::LightLine;
using twofold::test::TestEngine;

namespace {

// Binary fractions add up exactly, so frame changes fall on whole ticks.
constexpr double TICK = 1.0 / 64.0;
constexpr int FRAMES = 3;
// Three frames of 0.1 s, then the wait.
constexpr double PERIOD = FRAMES * 0.1 + LightLine::INTERVEL;

class LightTest : public ::testing::Test {
  protected:
    LightTest() : engine(TICK) {
        for (const char* prefix : {"light_a_", "light_b_"}) {
            // The leading "0" gives two-digit numbers such as light_a_01, which holds only while
            // FRAMES stays below 10.
            for (int n = 1; n <= FRAMES; ++n)
                engine.WriteSpritePng("Scene", prefix + ("0" + std::to_string(n)), 2 * n, 2,
                                      {255, 255, 200, 255});
        }
    }
    static Actor* MakeActor(AbilityType type) {
        Actor* actor = twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<Actor>();
        actor->AddAbility(type);
        return actor;
    }
    // An image without a sprite reads as "-", so callers can compare names without a null check.
    static std::string Frame(const Actor* light) {
        const auto& sprite = const_cast<Actor*>(light)->GetImage()->GetSprite();
        return sprite ? sprite->name : "-";
    }
    // Seconds of clock time at which the light showed its first frame afresh, within `seconds`.
    std::vector<double> Starts(const Actor* light, double seconds) {
        // The frame in view on entry is not counted, only a later change back to light_a_01. The
        // time is noted before t moves on, so a change made by the very first tick is recorded as
        // 0.0. That shift of one tick is within the tolerance of 2 * TICK used by the caller.
        std::vector<double> starts;
        std::string last = Frame(light);
        for (double t = 0.0; t < seconds; t += TICK) {
            engine.RunFrames(1);
            const std::string now = Frame(light);
            if (now != last && now == "light_a_01") starts.push_back(t);
            last = now;
        }
        return starts;
    }

    TestEngine engine;
};

}  // namespace

TEST_F(LightTest, TheLightImageIsMadeOnceAtTheCentreOfItsOwner) {
    Actor* owner = MakeActor(AbilityType::LIGHTLINE);
    twofold::UIUtils::SetPosition(owner->GetRectTransform(), 300.0f, -200.0f);
    auto* line = owner->GetAbility<LightLine>(AbilityType::LIGHTLINE);
    ASSERT_NE(line, nullptr);
    line->CloseLightAnimation();  // never shown: nothing to close
    EXPECT_EQ(line->GetLightActor(), nullptr);
    EXPECT_FALSE(line->GetIsShowAnimation());

    line->ShowLightAnimation("light_a_");
    Actor* light = line->GetLightActor();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetGameObject()->GetName(), "light_a_");
    EXPECT_EQ(light->GetGameObject()->GetParent(), owner->GetGameObject());
    // The owner stands away from zero, so a light that copied the owner's position instead of
    // sitting at its centre would fail here.
    EXPECT_EQ(twofold::UIUtils::GetPosition(light->GetRectTransform()), (engine::Vector2{}));
    EXPECT_TRUE(light->IsExistAbility(AbilityType::FRAMEANIMATION));
    EXPECT_TRUE(light->IsExistAbility(AbilityType::LIGHTSIDE));
    EXPECT_EQ(Frame(light), "light_a_01");
    line->ShowLightAnimation("light_b_");
    EXPECT_EQ(line->GetLightActor(), light) << "made once";
}

TEST_F(LightTest, PlaysOnceWaits08SecondsAndPlaysAgain) {
    auto* line = MakeActor(AbilityType::LIGHTLINE)->GetAbility<LightLine>(AbilityType::LIGHTLINE);
    line->ShowLightAnimation("light_a_");
    const Actor* light = line->GetLightActor();
    const std::vector<double> starts = Starts(light, 4 * PERIOD);
    // With a wait of 0.8 s the period is 1.1 s, so 4.4 s hold restarts near 1.1, 2.2 and 3.3. A
    // fourth falls on the edge of the window and may or may not be caught.
    ASSERT_GE(starts.size(), 3u);
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[i - 1], PERIOD, 2 * TICK) << "period " << i;
    EXPECT_NEAR(starts[0], PERIOD, 2 * TICK);
    // The last frame stays in view while it waits.
    engine.RunSeconds(FRAMES * 0.1 + 0.2);
    // The sampling stopped close to a restart, and 0.5 s later the 0.3 s of frames are over while
    // the wait is not.
    EXPECT_EQ(Frame(light), "light_a_03");
    EXPECT_TRUE(light->GetGameObject()->ActiveSelf());
}

TEST_F(LightTest, ANewPrefixRestartsAtOnceAndAPauseHoldsTheWait) {
    auto* line = MakeActor(AbilityType::LIGHTLINE)->GetAbility<LightLine>(AbilityType::LIGHTLINE);
    line->ShowLightAnimation("light_a_");
    const Actor* light = line->GetLightActor();
    engine.RunSeconds(0.15);
    // 0.15 s falls in the middle of the second frame, so the restart below has a visible effect.
    ASSERT_EQ(Frame(light), "light_a_02");
    line->ShowLightAnimation("light_b_");
    EXPECT_EQ(Frame(light), "light_b_01");

    // Paused during the wait: no replay until time runs again.
    engine.RunSeconds(0.5);
    ASSERT_EQ(Frame(light), "light_b_03");
    twofold::TimeHelper::SetTimeScale(0.0f);
    // Longer than a whole period, so a wait that ignored the time scale would have replayed by
    // now.
    engine.RunSeconds(2.0);
    EXPECT_EQ(Frame(light), "light_b_03");
    twofold::TimeHelper::SetTimeScale(1.0f);
    // 0.2 + 0.65 = 0.85 s passes the 0.8 s wait by less than one frame, so the first frame is
    // still in view.
    engine.RunSeconds(0.65);  // 0.2 s of the wait had passed
    EXPECT_EQ(Frame(light), "light_b_01");
}

TEST_F(LightTest, AMissingPrefixShowsNothingAndClosingHidesTheLight) {
    auto* line = MakeActor(AbilityType::LIGHTLINE)->GetAbility<LightLine>(AbilityType::LIGHTLINE);
    line->ShowLightAnimation("light_none_");
    Actor* light = line->GetLightActor();
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->GetImage()->IsEnabled()) << "no bare rectangle in place of frames";
    engine.RunSeconds(2.0);
    EXPECT_FALSE(light->GetImage()->IsEnabled());
    // The flag follows the request to show, not whether frames were found.
    EXPECT_TRUE(line->GetIsShowAnimation());

    line->ShowLightAnimation("light_a_");
    EXPECT_TRUE(light->GetImage()->IsEnabled());
    line->CloseLightAnimation();
    EXPECT_FALSE(light->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(line->GetIsShowAnimation());
    engine.RunSeconds(2.0);
    EXPECT_FALSE(light->GetGameObject()->ActiveSelf()) << "no replay once closed";
}

TEST_F(LightTest, ALampKeepsTheLightBlendAndIsHiddenInTheInsideWorld) {
    Actor* lamp = MakeActor(AbilityType::LIGHT);
    const auto light = twofold::MaterialHelper::GetInstance()->GetLightMaterial();
    // Without this check two null materials would compare equal below and the test would pass for
    // nothing.
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(lamp->GetImageMaterial(), light);
    lamp->SetGrey(true);
    EXPECT_EQ(lamp->GetImageMaterial(), light) << "never replaced";
    ASSERT_TRUE(lamp->IsExistAbility(AbilityType::HIDEATINSIDE));

    // The flag is set before the actor is told of the change, in both directions. It lives in a
    // shared instance, so the second half also puts it back to false.
    twofold::GameDataController::GetInstance()->SetIsInside(true);
    lamp->OnChangeToInsideWorld();
    EXPECT_FALSE(lamp->GetGameObject()->ActiveSelf());
    twofold::GameDataController::GetInstance()->SetIsInside(false);
    lamp->OnChangeToOutsideWorld();
    EXPECT_TRUE(lamp->GetGameObject()->ActiveSelf());
}
