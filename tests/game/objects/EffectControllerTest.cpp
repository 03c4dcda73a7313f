/*
 * Checks the pool that plays short sprite effects: a request by name prefix reuses an idle copy if
 * there is one and otherwise adds a new one. The pool's list of names and its list of actors run
 * in parallel, so the tests find a copy in both by its index. Effects are made from tiny sprites
 * whose names end in the frame number, which lets a test tell from the shown sprite how far a run
 * has got. The pool outlives a single request, so tests that loop over cases reset the process
 * state before each one.
 */
#include "game/objects/EffectController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/look/AtlasHelper.h"
#include "game/look/MaterialHelper.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::EffectController;
using twofold::test::TestEngine;

namespace {

// Binary fractions add up exactly, so frame changes fall on whole ticks.
constexpr double TICK = 1.0 / 64.0;
// Enough ticks for a three-frame one-shot run to end, with room to spare.
constexpr int RUN_OUT = 60;

// Runs the engine at the fixed TICK and gives two effects of three frames each, so that a test can
// mix copies of different effects in one pool.
class EffectControllerTest : public ::testing::Test {
  protected:
    EffectControllerTest() : engine(TICK) {}
    void SetUp() override {
        WriteFrames("ef_a_", 3);
        WriteFrames("ef_b_", 3);
    }

    // prefix01 .. prefix0<count> in the Scene atlas, frame n being n x 2 pixels.
    void WriteFrames(const std::string& prefix, int count) {
        // The fixed "0" before the number keeps names at two digits only for counts up to 9.
        for (int n = 1; n <= count; ++n)
            engine.WriteSpritePng("Scene", prefix + "0" + std::to_string(n), n, 2,
                                  {200, 200, 255, 255});
    }

    static EffectController* Pool() { return EffectController::GetInstance(); }
    static void Play(const char* name, float x = 0, float y = 0, bool loop = false,
                     bool foot = false) {
        Pool()->PlayEffect(name, x, y, loop, foot);
    }
    static std::vector<std::string> Names() {
        // The pool may have no list at all, which counts here as an empty one.
        const auto* names = Pool()->GetStrEffectNames();
        return names ? *names : std::vector<std::string>{};
    }
    // Gives null for a missing list or an index past its end, so a test can assert on it instead
    // of reading out of range.
    static Actor* At(size_t i) {
        const auto* actors = Pool()->GetActorEffects();
        return actors && i < actors->size() ? (*actors)[i].Get() : nullptr;
    }
    static bool Shown(Actor* a) { return a && a->GetGameObject()->ActiveSelf(); }
    static std::string Sprite(Actor* a) {
        const auto& sprite = a->GetImage()->GetSprite();
        return sprite ? sprite->name : "-";
    }

    TestEngine engine;
};

// A new copy is numbered one above the index of the last busy copy of its effect, not after its
// own place. In the fourth case the second "ef_a_" passes index 0 and becomes "ef_a_1" at index 2;
// the third passes index 2 and becomes "ef_a_3" at index 3.
TEST_F(EffectControllerTest, BusyCopiesAreNamedAfterTheIndexOfTheCopyPassed) {
    struct Case {
        std::vector<const char*> requests;  // all in one frame, so every earlier copy is busy
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {{"ef_a_"}, {"ef_a_"}},
        {{"ef_a_", "ef_a_"}, {"ef_a_", "ef_a_1"}},
        {{"ef_a_", "ef_b_", "ef_a_"}, {"ef_a_", "ef_b_", "ef_a_1"}},
        {{"ef_a_", "ef_b_", "ef_a_", "ef_a_"}, {"ef_a_", "ef_b_", "ef_a_1", "ef_a_3"}},
        {{"ef_a_", "ef_a_", "ef_a_", "ef_b_", "ef_b_"},
         {"ef_a_", "ef_a_1", "ef_a_2", "ef_b_", "ef_b_4"}},
    };
    for (const Case& c : cases) {
        // Without the reset the copies of the previous case would still be in the pool and shift
        // the indices the names are built from.
        twofold::test::ResetGameProcessState();
        for (const char* name : c.requests)
            Play(name);
        SCOPED_TRACE(c.names.back());
        EXPECT_EQ(Names(), c.names);
        std::vector<Actor*> seen;
        for (size_t i = 0; i < c.names.size(); ++i) {
            Actor* a = At(i);
            ASSERT_NE(a, nullptr);
            for (Actor* other : seen)
                EXPECT_NE(a, other);
            seen.push_back(a);
            EXPECT_TRUE(Pool()->IsEffectPlaying(a));
            // Each request made copy i, which plays the plain effect's frames.
            EXPECT_EQ(Sprite(a), std::string(c.requests[i]) + "01");
            EXPECT_EQ(a->GetLayer(), twofold::MathUtil::LAYER_EFFECT);
            EXPECT_TRUE(a->IsExistAbility(AbilityType::EFFECT));
        }
    }
}

// Two copies are made, both run out, and two more requests follow. The first must land on the
// plain copy and the second, as that one is busy again, on the numbered one, so the pool stays at
// two.
TEST_F(EffectControllerTest, AOneShotRunHidesAtItsEndAndItsCopyIsReusedFromThePlainName) {
    Play("ef_a_", 10, 20);
    Play("ef_a_", 30, 40);
    Actor* first = At(0);
    Actor* second = At(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Sprite(first), "ef_a_01");
    EXPECT_TRUE(Shown(first) && Shown(second));

    // 60 ticks of 1/64 second are a little under one second.
    engine.RunFrames(RUN_OUT);
    EXPECT_FALSE(Pool()->IsEffectPlaying(first));
    EXPECT_FALSE(Pool()->IsEffectPlaying(second));
    EXPECT_FALSE(Shown(first));
    EXPECT_FALSE(Shown(second));
    EXPECT_EQ(Sprite(first), "ef_a_03");  // it ran through its frames before hiding

    Play("ef_a_", 50, 60);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ef_a_", "ef_a_1"}));
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(second));
    EXPECT_EQ(Sprite(first), "ef_a_01");
    EXPECT_EQ(first->GetRectTransform()->GetAnchoredPosition(), (Vector2{50, 60}));

    // The plain copy busy again, the next request takes the idle numbered one.
    Play("ef_a_", 70, 80);
    EXPECT_EQ(Names().size(), 2u);
    EXPECT_TRUE(Shown(second));
    EXPECT_EQ(second->GetRectTransform()->GetAnchoredPosition(), (Vector2{70, 80}));
}

// After the same wait that ends a one-shot run, the looping copy is still busy, so the next
// request cannot take it and adds a second copy.
TEST_F(EffectControllerTest, ALoopingEffectStaysBusy) {
    Play("ef_a_", 0, 0, true);
    engine.RunFrames(RUN_OUT);
    EXPECT_TRUE(Pool()->IsEffectPlaying(At(0)));
    EXPECT_TRUE(Shown(At(0)));
    Play("ef_a_");
    EXPECT_EQ(Names(), (std::vector<std::string>{"ef_a_", "ef_a_1"}));
}

// The position asked for is a cell's centre, while the foot pivot holds the sprite by its bottom
// edge, so y drops by half a cell: 200 - 54 = 146. x stays, as the pivot is still centred
// sideways.
TEST_F(EffectControllerTest, FootPivotPutsTheBottomCentreHalfACellLower) {
    Play("ef_a_", 100, 200, false, true);
    engine::RectTransform* rect = At(0)->GetRectTransform();
    EXPECT_EQ(rect->GetPivot(), (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{100, 146}));

    // Reused centred, the copy takes the centre pivot and the position as asked.
    engine.RunFrames(RUN_OUT);
    // The same copy is reused, so rect still points at it, and a pivot left over from the foot
    // request would show here.
    Play("ef_a_", 100, 200);
    EXPECT_EQ(rect->GetPivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{100, 200}));
}

// No sprites were written for this prefix. Looping is tried too because a loop with nothing to
// show must not keep its copy busy for good; the actor is still made and takes index 0.
TEST_F(EffectControllerTest, AnEffectWithoutFramesYieldsAnIdleHiddenActor) {
    for (bool loop : {false, true}) {
        twofold::test::ResetGameProcessState();
        Play("ef_none_", 0, 0, loop);
        Actor* a = At(0);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GetImage()->GetSprite(), nullptr);
        EXPECT_FALSE(Pool()->IsEffectPlaying(a)) << loop;
        EXPECT_FALSE(Shown(a)) << loop;
    }
}

// The effect loops, so only the restart can have ended it. The single name afterwards shows that
// the freed copy was taken again.
TEST_F(EffectControllerTest, ARestartHidesAndFreesARunningCopy) {
    Play("ef_a_", 0, 0, true);
    Actor* a = At(0);
    a->OnGameStateEnterRestart();
    EXPECT_FALSE(Shown(a));
    EXPECT_FALSE(Pool()->IsEffectPlaying(a));
    Play("ef_a_");
    EXPECT_EQ(Names().size(), 1u);
    EXPECT_TRUE(Shown(a));
}

// The remade copy has to keep index 0: appending it instead would add a third name and leave a
// dead entry in front.
TEST_F(EffectControllerTest, ACopyWhoseObjectIsGoneIsMadeAgainInItsSlot) {
    Play("ef_a_");
    Play("ef_b_");
    engine::DestroyImmediate(At(0)->GetGameObject());
    Play("ef_a_", 5, 6);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ef_a_", "ef_b_"}));
    ASSERT_NE(At(0), nullptr);
    EXPECT_TRUE(Pool()->IsEffectPlaying(At(0)));
    EXPECT_EQ(At(0)->GetRectTransform()->GetAnchoredPosition(), (Vector2{5, 6}));
}

// The first copy is still busy when the pool is cleared, yet the next request gets a different
// actor under the plain name. The old pointer is only compared, not used.
TEST_F(EffectControllerTest, ClearForgetsThePool) {
    Play("ef_a_");
    Actor* old = At(0);
    Pool()->Clear();
    EXPECT_TRUE(Names().empty());
    Play("ef_a_");
    EXPECT_NE(At(0), old);
}

// The level page is opened before the effect is requested, which the other tests here do without.
// Both the parent and its own parent are checked, since "10" alone would not tell which layer the
// container belongs to.
TEST_F(EffectControllerTest, EffectsGoIntoTheEffectContainerOfTheLevelPage) {
    twofold::test::OpenLevelPage(engine);
    Play("ef_a_");
    const GameObject* container = At(0)->GetGameObject()->GetParent();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetName(), "10");
    ASSERT_NE(container->GetParent(), nullptr);
    EXPECT_EQ(container->GetParent()->GetName(), "LayerPlayer");
}

}  // namespace
