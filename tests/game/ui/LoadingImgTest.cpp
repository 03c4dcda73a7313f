/*
 * Steps a loading spinner through small fixed ticks and compares the names of the sprites it
 * shows. The fixture writes one-pixel sprites into two atlases, builds a spinner and records the
 * sprite after each index change. The tests cover the plain loop, a stopped time scale, hiding,
 * stopping and restarting, and copies made from a template. The atlases have to be written before
 * the spinner's first frame, as its frame list is already checked after that frame.
 */
#include "game/ui/LoadingImg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/TimeHelper.h"
#include "game/look/AtlasHelper.h"
#include "game/look/FrameAnimation.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::AtlasHelper;
using twofold::LoadingImg;
using twofold::test::TestEngine;

namespace {

// 6/64 s stays below the 0.1 s frame time, 7/64 s passes it.
constexpr double TICK = 1.0 / 64.0;

class LoadingImgTest : public ::testing::Test {
  protected:
    // 1/64 is exact in binary floating point, so adding ticks brings in no rounding that could
    // move a change to another tick.
    LoadingImgTest() : engine(TICK) {}
    void WriteSprite(const std::string& atlas, const std::string& name) {
        // One pixel is enough, since the tests compare sprite names and not pictures.
        engine.WriteSpritePng(atlas, name, 1, 1, {1, 2, 3, 255});
    }
    // UIPhone: loading_01..03 and spin_01..02; Scene: spin_03 (reached by the phone fallback).
    void WriteAtlases() {
        for (const char* name : {"loading_01", "loading_02", "loading_03", "spin_01", "spin_02"})
            WriteSprite("UIPhone", name);
        WriteSprite("Scene", "spin_03");
    }
    // The options are set after AddComponent() but still in time, because OnBegin runs with the
    // next frame. The image field moves to the newest spinner, so Shown() without an argument
    // reports on that one.
    LoadingImg* MakeSpinner(bool useOther = false) {
        GameObject* o = GameObject::CreateUI("LoadingImg");
        image = o->AddComponent<engine::Image>();
        LoadingImg* spinner = o->AddComponent<LoadingImg>();
        spinner->useOhterImg = useOther;
        spinner->otherImgName = "spin_";
        return spinner;
    }
    std::string Shown(const engine::Image* img = nullptr) {
        const auto& sprite = (img ? img : image)->GetSprite();
        // "-" stands for an image without a sprite.
        return sprite ? sprite->name : "-";
    }
    // The frame shown after each change over `ticks` ticks.
    std::vector<std::string> Changes(const LoadingImg* spinner, int ticks) {
        std::vector<std::string> out;
        for (int t = 0; t < ticks; ++t) {
            const int before = spinner->GetCurSpriteIndex();
            engine.RunFrames(1);
            // Goes by the index, not the sprite, so a loop of a single frame would record nothing.
            if (spinner->GetCurSpriteIndex() != before) out.push_back(Shown());
        }
        return out;
    }

    TestEngine engine;
    engine::Image* image = nullptr;
};

TEST_F(LoadingImgTest, StartsAtBeginAndLoopsItsFramesFromThePhoneAtlas) {
    WriteAtlases();
    struct Case {
        bool useOther;
        std::vector<std::string> changes;  // over 28 ticks
    };
    const Case cases[] = {
        {false, {"loading_01", "loading_02", "loading_03", "loading_01"}},
        {true, {"spin_01", "spin_02", "spin_03", "spin_01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useOther);
        LoadingImg* spinner = MakeSpinner(c.useOther);
        engine.RunFrames(1);  // OnBegin, then the first tick
        EXPECT_EQ(spinner->GetLength(), 3);
        EXPECT_EQ(Shown(), "-");
        // A spinner that begins by itself turns while IsPlaying() is false; after PlayAnimation()
        // it is true, as the restart test shows.
        EXPECT_FALSE(spinner->IsPlaying());
        // With the tick above this makes 28, four times 7, which leaves room for three frames and
        // the return to the first.
        EXPECT_EQ(Changes(spinner, 27), c.changes);
    }
}

TEST_F(LoadingImgTest, KeepsTurningAtTimeScaleZeroWhileAFrameAnimationStandsStill) {
    WriteAtlases();
    WriteSprite("Scene", "c01");
    WriteSprite("Scene", "c02");
    GameObject* o = GameObject::CreateUI("anim");
    auto* animImage = o->AddComponent<engine::Image>();
    auto* actor = o->AddComponent<twofold::Actor>();
    actor->AddAbility(twofold::AbilityType::FRAMEANIMATION);
    auto* anim = actor->GetAbility<twofold::FrameAnimation>(twofold::AbilityType::FRAMEANIMATION);
    anim->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), "c", true, true, false);
    LoadingImg* spinner = MakeSpinner();
    // Lets both animations begin at normal speed before time is stopped.
    engine.RunFrames(1);

    twofold::TimeHelper::SetTimeScale(0.0f);
    EXPECT_EQ(Changes(spinner, 21),
              (std::vector<std::string>{"loading_01", "loading_02", "loading_03"}));
    // Needs its own image as argument, because MakeSpinner() has pointed the field at the
    // spinner's.
    EXPECT_EQ(Shown(animImage), "c01");
    EXPECT_EQ(anim->GetCurSpriteIndex(), 1);
}

TEST_F(LoadingImgTest, RestartsShowFrameOneAtOnceAndKeepTheFrameList) {
    WriteAtlases();
    LoadingImg* spinner = MakeSpinner();
    // 15 ticks hold two changes: loading_01 after 7 ticks, then loading_02.
    engine.RunFrames(15);
    ASSERT_EQ(Shown(), "loading_02");
    // Repeated so that a list growing with each restart would show up as a length above 3. No tick
    // runs inside the loop, so loading_01 has to be set by PlayAnimation() itself.
    for (int k = 0; k < 5; ++k) {
        spinner->HideLoadingImg();
        EXPECT_FALSE(spinner->GetGameObject()->ActiveSelf());
        spinner->PlayAnimation();
        EXPECT_TRUE(spinner->GetGameObject()->ActiveSelf());
        EXPECT_EQ(spinner->GetLength(), 3);
        EXPECT_EQ(Shown(), "loading_01");
        EXPECT_TRUE(spinner->IsPlaying());
    }
    EXPECT_EQ(Changes(spinner, 7), (std::vector<std::string>{"loading_02"}));

    // A stopped spinner turns again once restarted.
    spinner->StopAnimation();
    EXPECT_FALSE(spinner->IsPlaying());
    // 14 ticks are two frame times, in which a turning spinner would have changed.
    EXPECT_TRUE(Changes(spinner, 14).empty());
    spinner->PlayAnimation();
    EXPECT_TRUE(spinner->IsPlaying());
    EXPECT_EQ(Changes(spinner, 7), (std::vector<std::string>{"loading_02"}));
}

TEST_F(LoadingImgTest, TemplateCopiesTurnWithTheirOwnImageAndAFrameListOfTheSameLength) {
    WriteAtlases();
    engine.Get().GetResources().RegisterTemplate(LoadingImg::PREFAB_PATH,
                                                 &LoadingImg::BuildTemplate);
    GameObject* tpl = engine.Get().GetResources().LoadTemplate(LoadingImg::PREFAB_PATH);
    ASSERT_NE(tpl, nullptr);
    GameObject* copy = engine::Instantiate(tpl);
    auto* spinner = copy->GetComponent<LoadingImg>();
    ASSERT_NE(spinner, nullptr);
    // This spinner does not come from MakeSpinner(), so the field that Changes() reads through
    // Shown() is set by hand.
    image = copy->GetComponent<engine::Image>();
    engine.RunFrames(8);
    EXPECT_EQ(Shown(), "loading_01");
    // The template must stay without a sprite; if the copy still drew into the template's image,
    // loading_01 would appear here.
    EXPECT_EQ(Shown(tpl->GetComponent<engine::Image>()), "-");

    // A copy of a running spinner begins with its own list, not the original's twice over.
    GameObject* second = engine::Instantiate(copy);
    engine.RunFrames(1);
    auto* secondSpinner = second->GetComponent<LoadingImg>();
    // Adding the three frames to a copied list would give 6.
    EXPECT_EQ(secondSpinner->GetLength(), 3);
    image = second->GetComponent<engine::Image>();
    // Two frame times are enough for a change. Which frames come is left open; the last one has to
    // be a real sprite.
    const std::vector<std::string> changes = Changes(secondSpinner, 14);
    ASSERT_FALSE(changes.empty());
    EXPECT_NE(changes.back(), "-");
}

}  // namespace
