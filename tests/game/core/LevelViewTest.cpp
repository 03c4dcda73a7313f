#include "game/core/LevelView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/content/SpriteData.h"
#include "game/core/Actor.h"
#include "game/level_ui/UIPageScene.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::LevelView;
using twofold::MapData;
using twofold::UIPageScene;
using twofold::UIRoot;
using twofold::UIUtils;
using twofold::test::Placed;
using twofold::test::TestEngine;

namespace {

MapData Map(int id, std::vector<twofold::SpriteData> records) {
    MapData m;
    m.mapID = id;
    m.spriteDatas = std::move(records);
    return m;
}

TEST(LevelViewTest, LowerCodeFindsTheShownLevelUntilThePageGoes) {
    TestEngine t;
    UIPageScene* page = twofold::test::OpenLevelPage(t);
    ASSERT_EQ(LevelView::Current(), &page->GetLevelView());
    twofold::test::ShowMapId(page, 7);
    EXPECT_EQ(twofold::GameDataController::GetInstance()->GetCurMapID(), 7);
    // A process reset while the level is open leaves it the level lower code asks about.
    twofold::test::ResetGameProcessState();
    ASSERT_EQ(LevelView::Current(), &page->GetLevelView());
    EXPECT_EQ(twofold::GameDataController::GetInstance()->GetCurMapID(), 7);

    // The game's UI goes with its scene: nothing may be asked of the page it held.
    engine::DestroyImmediate(UIRoot::GetInstance()->GetGameObject());
    EXPECT_EQ(LevelView::Current(), nullptr);
    // No level shown: the first map.
    EXPECT_EQ(twofold::GameDataController::GetInstance()->GetCurMapID(), 1);
    t.RunFrames(1);
}

// The editor's canvas: a view of its own, with the three bands the page has.
TEST(LevelViewTest, AViewOfAnotherOwnerBuildsOnItsOwnBandsAndLeavesThePageAsItWas) {
    TestEngine t;
    UIPageScene* page = twofold::test::OpenLevelPage(t);
    twofold::test::ShowMapId(page, 5);
    const size_t pageBackdrop = page->GetImageBackGrounds().size();

    GameObject* canvas = UIUtils::CreateStretched("EditorCanvas", nullptr);
    for (const char* band : {"LayerBackGround", "LayerEntity", "LayerPlayer"})
        UIUtils::CreateStretched(band, canvas)->AddComponent<engine::Canvas>();
    LevelView view;
    view.SetOwner(canvas);
    view.ShowMap(Map(9, {Placed("m", 54, 54, -56), Placed("bird_stand_a_01", 162, 54, -58)}));

    ASSERT_EQ(view.GetImagesList().size(), 2u);
    const auto bandOf = [](const engine::Ref<engine::Image>& image) {
        return image->GetGameObject()->GetParent()->GetParent()->GetName();
    };
    EXPECT_EQ(bandOf(view.GetImagesList()[0]), "LayerEntity");
    EXPECT_EQ(bandOf(view.GetImagesList()[1]), "LayerPlayer");
    EXPECT_EQ(view.GetImagesList()[0]->GetGameObject()->GetParent()->GetParent()->GetParent(),
              canvas);
    EXPECT_EQ(view.GetCurMapID(), 9);

    // The game's level is still map 5 with its own objects and backdrop.
    EXPECT_EQ(LevelView::Current(), &page->GetLevelView());
    EXPECT_EQ(page->GetCurMapID(), 5);
    EXPECT_TRUE(page->GetImagesList().empty());
    EXPECT_EQ(page->GetImageBackGrounds().size(), pageBackdrop);
    view.ClearImages();
    t.RunFrames(1);
}

}  // namespace
