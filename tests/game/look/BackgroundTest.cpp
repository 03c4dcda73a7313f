/*
 * Checks the scrolling backdrop of map 5 in two ways: the drift of cloud and star layers per
 * frame, and the four copies beside a layer that jump ahead as the camera moves. The fixture opens
 * the level flow, shows the map and freezes the camera, after which the tests move the level
 * container by hand and step frames. Material, alpha and size pass from a layer to its copies
 * during a frame, so changes are checked after running one. The last test opens the level page
 * without a GameController, where stars and copies follow other rules.
 */
#include "game/look/Background.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/content/MapData.h"
#include "game/core/Actor.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageMovePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/MaterialHelper.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

using engine::Vector2;
using twofold::AbilityType;
using twofold::Actor;
using twofold::Background;
using twofold::UIUtils;
using twofold::test::TestEngine;

namespace {

// The level flow on map 5 (world 0), its backdrop built once the level controller exists.
class BackgroundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        level = twofold::test::OpenLevelFlow(t, 5, 1);
        twofold::MapData map;
        map.mapID = 5;
        level.page->GetLevelView().ShowMap(map);
        t.DisableDrawing();
        // Only the tests move the level container.
        twofold::CameraConreoller::GetInstance()->SetIsFreeze(true);
    }

    // The first backdrop layer of that name.
    Actor* Layer(const std::string& name) {
        // Empty slots and images without an Actor are skipped. When nothing matches, the test is
        // marked as failed but goes on, so a caller can receive null.
        for (const auto& image : level.page->GetImageBackGrounds()) {
            Actor* actor = image ? image->GetGameObject()->GetComponent<Actor>() : nullptr;
            if (actor && actor->GetGameObject()->GetName() == name) return actor;
        }
        ADD_FAILURE() << "no layer " << name;
        return nullptr;
    }
    static Background* Scrolling(Actor* layer) {
        return layer ? layer->GetAbility<Background>(AbilityType::BACKGROUND) : nullptr;
    }
    static float X(Actor* actor) { return UIUtils::GetPosition(actor->GetRectTransform()).x; }
    // A copy's x inside its layer, in widths of its own rectangle.
    static float Places(Actor* copy) {
        // Dividing by the rectangle's width makes the result independent of the layer: 1 means the
        // copy starts one width to the right of the layer's origin.
        return copy->GetTransform()->GetLocalPosition().x /
               UIUtils::GetSize(copy->GetRectTransform()).x;
    }
    // The level camera's position: the move container's anchored position.
    static void SetCameraX(float x) {
        twofold::UIRoot::GetInstance()
            ->GetPage<twofold::UIPageMovePart>()
            ->GetMoveRectTransform()
            ->SetAnchoredPosition({x, 0.0f});
    }

    TestEngine t;
    twofold::test::LevelFlow level;
};

TEST_F(BackgroundTest, CloudAndStarLayersDriftPerFrameTenTimesFasterInside) {
    // The inside speed is ten times the outside one. star_c shares e_clound_c's inside speed of
    // 1.5 but has 0 outside because it is hidden there, while shadow_star and c_building_b never
    // drift.
    const struct {
        const char* name;
        float outside;  // px per frame
        float inside;
    } layers[] = {
        {"e_clound_c", 0.15f, 1.5f},    // layer -99
        {"d_clound_b", 0.225f, 2.25f},  // layer -98
        {"a_clound_a", 0.45f, 4.5f},    // layer -95
        {"star_c", 0.0f, 1.5f},         // hidden outside, so it does not tick there
        {"shadow_star", 0.0f, 0.0f},   {"c_building_b", 0.0f, 0.0f},
    };
    constexpr int FRAMES = 10;
    for (const auto& l : layers) {
        SCOPED_TRACE(l.name);
        Actor* layer = Layer(l.name);
        ASSERT_NE(layer, nullptr);
        // Read again for each layer, because the frames run for the layers before it have moved
        // this one too.
        const float before = X(layer);
        t.RunFrames(FRAMES);
        // Drift goes to the left, so x falls: e_clound_c loses 10 * 0.15 = 1.5 px.
        EXPECT_NEAR(before - X(layer), FRAMES * l.outside, 1e-3f);
    }
    level.controller->TryChangeToInsideWorld();
    for (const auto& l : layers) {
        SCOPED_TRACE(l.name);
        Actor* layer = Layer(l.name);
        // The name decides the group: star_c and shadow_star count as stars, the clouds and the
        // building do not.
        const bool isStar = std::string(l.name).find("star") != std::string::npos;
        EXPECT_EQ(layer->GetGameObject()->ActiveSelf(), isStar) << "stars show only inside";
        const float before = X(layer);
        t.RunFrames(FRAMES);
        EXPECT_NEAR(before - X(layer), FRAMES * (isStar ? l.inside : 0.0f), 1e-3f);
    }
    // Inside, a cloud layer is hidden with the outside world and so stands still; its drift
    // while shown is ten times the outside one, as a shown star layer's is.
    Actor* cloud = Layer("e_clound_c");
    // Shown by hand, because a hidden layer does not tick; ten frames at 1.5 then move it by 15
    // px.
    cloud->GetGameObject()->SetActive(true);
    const float before = X(cloud);
    t.RunFrames(FRAMES);
    EXPECT_NEAR(before - X(cloud), FRAMES * 1.5f, 1e-3f);
}

TEST_F(BackgroundTest, CopiesLieSideBySideAndLeapfrogOnePerFrameAsTheCameraPasses) {
    Actor* layer = Layer("c_building_b");  // never drifts
    Background* scrolling = Scrolling(layer);
    ASSERT_NE(scrolling, nullptr);
    ASSERT_EQ(scrolling->creatCloudActor.size(), 4u);
    const auto places = [&] {
        std::vector<float> out;
        for (const auto& copy : scrolling->creatCloudActor)
            out.push_back(Places(copy.Get()));
        return out;
    };
    // The copies start to the right of the layer, which fills place 0 itself.
    EXPECT_EQ(places(), (std::vector<float>{1, 2, 3, 4}));
    for (const auto& copy : scrolling->creatCloudActor) {
        EXPECT_EQ(copy->GetGameObject()->GetName(), "c_building_b");
        EXPECT_EQ(copy->GetLayer(), layer->GetLayer());
        EXPECT_EQ(copy->GetRectTransform()->GetPivot(), layer->GetRectTransform()->GetPivot());
        EXPECT_TRUE(copy->IsExistAbility(AbilityType::BACKGROUNDAPPEND));
        EXPECT_FALSE(copy->GetImage()->IsRaycastTarget());
    }
    const float width = layer->GetRectTansformWidth();  // drawn px
    // The layer starts where its world's table starts it, so only the camera counts.
    ASSERT_EQ(X(layer), -960.0f);

    // The copy at place 1 jumps once the camera is more than 3.5 widths to the left. This is one
    // pixel short of that, so nothing moves.
    SetCameraX(-3.5f * width + 1.0f);
    t.RunFrames(3);
    EXPECT_EQ(places(), (std::vector<float>{1, 2, 3, 4}));

    // Past the threshold the copy moves on by four places, from 1 to 5. Three frames are run to
    // show that place 2, due only at 4.5 widths, stays put.
    SetCameraX(-3.5f * width - 1.0f);
    t.RunFrames(3);
    EXPECT_EQ(places(), (std::vector<float>{5, 2, 3, 4}));

    SetCameraX(-4.5f * width - 1.0f);
    t.RunFrames(1);
    EXPECT_EQ(places(), (std::vector<float>{5, 6, 3, 4}));

    // Far ahead at once: still one copy a frame, in turn, the first again after the last.
    SetCameraX(-20.0f * width);
    t.RunFrames(1);
    EXPECT_EQ(places(), (std::vector<float>{5, 6, 7, 4}));
    // The fourth copy goes from 4 to 8, then the turn comes back to the first, which goes from 5
    // to 9.
    t.RunFrames(2);
    EXPECT_EQ(places(), (std::vector<float>{9, 6, 7, 8}));
    // The jumps since the start: 1 to 5, 2 to 6, 3 to 7, 4 to 8 and 5 to 9.
    EXPECT_EQ(scrolling->cloudPassCount, 5);
    EXPECT_EQ(X(layer), -960.0f) << "the layer itself never jumps";
}

TEST_F(BackgroundTest, CopiesTakeTheLayersMaterialWithinAFrame) {
    Actor* layer = Layer("c_building_b");
    Background* scrolling = Scrolling(layer);
    ASSERT_NE(scrolling, nullptr);
    const auto grey = twofold::MaterialHelper::GetInstance()->GetGreyMaterial();
    ASSERT_NE(grey, nullptr);
    layer->SetGrey(true);
    // Changed together with the material to show that only the material is handed on here.
    UIUtils::SetAlpha(layer->GetImage(), 0.5f);
    t.RunFrames(1);
    for (const auto& copy : scrolling->creatCloudActor) {
        EXPECT_EQ(copy->GetImageMaterial(), grey);
        // In the game scene the copies keep their own alpha.
        EXPECT_EQ(UIUtils::GetAlpha(copy->GetImage()), 1.0f);
    }
    // Turning grey off has to reach the copies as well; their material goes back to null.
    layer->SetGrey(false);
    t.RunFrames(1);
    for (const auto& copy : scrolling->creatCloudActor)
        EXPECT_EQ(copy->GetImageMaterial(), nullptr);
}

TEST_F(BackgroundTest, NothingMovesOrFollowsAtTimeScaleZero) {
    Actor* cloud = Layer("e_clound_c");
    Actor* building = Layer("c_building_b");
    twofold::TimeHelper::SetTimeScale(0.0f);
    const float before = X(cloud);
    building->SetGrey(true);
    // Far beyond the jump threshold, so a copy would leap on the first frame that isn't held.
    SetCameraX(-100000.0f);
    t.RunFrames(5);
    EXPECT_EQ(X(cloud), before);
    EXPECT_EQ(Scrolling(building)->cloudPassCount, 0);
    EXPECT_EQ(Scrolling(building)->creatCloudActor[0]->GetImageMaterial(), nullptr);

    twofold::TimeHelper::SetTimeScale(1.0f);
    // What was changed during the standstill is caught up on the first running frame, but still
    // with one jump only.
    t.RunFrames(1);
    EXPECT_LT(X(cloud), before);
    EXPECT_EQ(Scrolling(building)->cloudPassCount, 1);
    EXPECT_NE(Scrolling(building)->creatCloudActor[0]->GetImageMaterial(), nullptr);
}

TEST(BackgroundOutsideTheGameScene, StarsShowOutsideAndCopiesAlsoTakeAlphaAndSize) {
    TestEngine t;
    twofold::UIPageScene* page = twofold::test::OpenLevelPage(t);
    twofold::test::ShowMapId(page, 5);
    // The point of this test: with a GameController the layers would follow the rules checked
    // above.
    ASSERT_EQ(twofold::GameController::GetInstance(), nullptr);
    Actor* star = nullptr;
    Actor* building = nullptr;
    for (const auto& image : page->GetImageBackGrounds()) {
        Actor* actor = image->GetGameObject()->GetComponent<Actor>();
        const std::string& name = actor->GetGameObject()->GetName();
        if (name == "star_a" && !star) star = actor;
        if (name == "c_building_b") building = actor;
    }
    ASSERT_NE(star, nullptr);
    ASSERT_NE(building, nullptr);
    // The stars show here without a change to the inside world, which the level flow needs.
    EXPECT_TRUE(star->GetGameObject()->ActiveSelf());

    UIUtils::SetAlpha(building->GetImage(), 0.25f);
    UIUtils::SetSize(building->GetRectTransform(), 30.0f, 20.0f);
    // One frame hands on alpha and size too, whereas in the game scene the copies keep an alpha of
    // 1.
    t.RunFrames(1);
    for (const auto& copy :
         building->GetAbility<Background>(AbilityType::BACKGROUND)->creatCloudActor) {
        EXPECT_EQ(UIUtils::GetAlpha(copy->GetImage()), 0.25f);
        EXPECT_EQ(UIUtils::GetSize(copy->GetRectTransform()), (Vector2{30.0f, 20.0f}));
    }
}

}  // namespace
