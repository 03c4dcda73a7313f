/*
 * Plays a one-second clip on a small UI panel and checks what the animated objects show after a
 * given number of 0.02 s frames. Pop builds the clip and AnimScene the panel with the children it
 * drives. Each test adds the clip, starts it by name or by auto-play, then steps the scene's clock
 * and reads position, alpha and active state back.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/ClipAnimation.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::AnimationClip;
using engine::ClipAnimation;
using engine::ClipProperty;
using engine::ClipTrack;
using engine::GameObject;
using engine::Image;
using engine::Vector2;
using engine::Vector3;
using twofold::test::UiTestScene;

namespace {

// 1 s: the object slides 0 -> 100 in x, its child "Glow" fades in over the first half and
// "Badge" turns on at 0.5 s.
AnimationClip Pop(bool loop) {
    AnimationClip clip;
    clip.name = "pop";
    clip.loop = loop;
    // The last track names a child that AnimScene never creates, so every run also covers a path
    // that leads nowhere.
    clip.tracks = {
        {"", ClipProperty::AnchoredPosition, {{0, {0, 0, 0}}, {1, {100, 0, 0}}}},
        {"Glow", ClipProperty::Alpha, {{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}}},
        {"Badge", ClipProperty::Active, {{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}}},
        {"Missing", ClipProperty::Scale, {{0, {2, 2, 1}}}},
    };
    return clip;
}

struct AnimScene : UiTestScene {
    AnimScene() {
        panel = Box("Panel", nullptr, {0, 0}, {100, 100});
        glow = Box("Glow", panel, {0, 0}, {10, 10})->GetComponent<Image>();
        badge = Box("Badge", panel, {0, 0}, {10, 10});
        anim = panel->AddComponent<ClipAnimation>();
    }
    float X() const { return panel->GetRectTransform()->GetAnchoredPosition().x; }

    GameObject* panel = nullptr;
    Image* glow = nullptr;
    GameObject* badge = nullptr;
    ClipAnimation* anim = nullptr;
};

}  // namespace

TEST(ClipAnimation, PlaysBlendsStepsAndStopsOnTheLastFrame) {
    AnimScene s;
    s.anim->AddClip(Pop(false));
    EXPECT_FALSE(s.anim->Play("nope"));
    EXPECT_TRUE(s.anim->Play("pop"));
    EXPECT_TRUE(s.anim->IsPlaying("pop"));
    EXPECT_EQ(s.X(), 0.0f) << "the first frame shows at once";
    EXPECT_FALSE(s.badge->ActiveSelf());
    // Ten frames of 0.02 s: x is a fifth of the way to 100, while the glow's half-second fade is
    // at 0.2 / 0.5 = 0.4.
    s.t.RunFrames(10);  // 0.2 s
    EXPECT_NEAR(s.X(), 20.0f, 1e-3f);
    EXPECT_NEAR(s.glow->GetAlpha(), 0.4f, 1e-4f);
    EXPECT_FALSE(s.badge->ActiveSelf());
    s.t.RunFrames(15);  // 0.5 s
    EXPECT_TRUE(s.badge->ActiveSelf());
    EXPECT_NEAR(s.glow->GetAlpha(), 1.0f, 1e-4f) << "the last key holds";
    // 55 frames make 1.1 s, past the end of the clip, so x must rest exactly on its last key.
    s.t.RunFrames(30);
    EXPECT_FALSE(s.anim->IsPlaying());
    EXPECT_EQ(s.X(), 100.0f);
    s.panel->GetRectTransform()->SetAnchoredPosition({7, 0});
    s.t.RunFrames(1);
    EXPECT_EQ(s.X(), 7.0f) << "a stopped clip leaves the object alone";
}

TEST(ClipAnimation, LoopsOnUnscaledTimeAndAutoPlays) {
    AnimScene s;
    s.anim->AddClip(Pop(true));
    s.anim->SetUnscaledTime(true);
    s.anim->SetAutoPlayClip("pop");
    // The panel is already showing when the clip name is set, so hiding and showing it gives
    // auto-play its start.
    s.panel->SetActive(false);
    s.panel->SetActive(true);
    EXPECT_TRUE(s.anim->IsPlaying("pop"));
    // With scaled time frozen, only unscaled time can move the clip.
    engine::Time::SetTimeScale(0);
    s.t.RunFrames(60);  // 1.2 s: wrapped to 0.2 s
    EXPECT_TRUE(s.anim->IsPlaying());
    EXPECT_NEAR(s.X(), 20.0f, 0.5f);
    // The badge came on at 0.5 s of the first pass; the wrap to 0.2 s must turn it off again.
    EXPECT_FALSE(s.badge->ActiveSelf());
    // A copy carries the clips but starts on its own.
    GameObject* copy = engine::Instantiate(s.panel, s.canvas);
    auto* copied = copy->GetComponent<ClipAnimation>();
    EXPECT_EQ(copied->ClipCount(), 1);
    EXPECT_TRUE(copied->IsPlaying("pop")) << "auto-play starts it when shown";
}
