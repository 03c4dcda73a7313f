/*
 * Drives scene switches on a test engine and checks which scene is active after each frame and
 * which scene and map are remembered as next. A test builds Scenes, may put up a level page that
 * supplies the current map, then asks SceneHelper for a switch. The remembered targets can be read
 * right after the call, while the active scene changes only as frames are run. Next map, time
 * scale and the eagle birth flag outlive a single engine, so the table-driven tests reset the
 * process state before building Scenes for each case. The last test follows the single GameMgr
 * through such loads.
 */
#include "game/flow/SceneHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/ProgressStore.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameMgr.h"
#include "game/frontend/GameScenes.h"
#include "game/frontend/LoadingBlack.h"
#include "game/level_ui/UIPageScene.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::GameMgr;
using twofold::SceneHelper;
using twofold::TimeHelper;
using twofold::UIPageScene;
using twofold::UIRoot;
using twofold::test::ShowMapId;
using twofold::test::TestEngine;

namespace {

// The registered scenes on a fresh engine.
struct Scenes {
    Scenes() { twofold::RegisterGameScenes(t.Get()); }
    // A stand-in game scene: a UI root with the level page showing `mapID`.
    void OpenLevelPage(int mapID) {
        // The page and its map are in place before UIRoot is added, so the root component never
        // exists without its page. No scene is opened here, so the active index stays at -1.
        GameObject* root = GameObject::CreateUI("UIRoot");
        ShowMapId(GameObject::CreateUI("UIPageScene", root)->AddComponent<UIPageScene>(), mapID);
        root->AddComponent<UIRoot>();
    }
    // Reads -1 until a first scene has been opened.
    int Active() { return t.Get().Scenes().ActiveSceneIndex(); }

    TestEngine t;
};

TEST(SceneHelper, SwitchResetsTimeSavesAndGoesThroughTheBlackScene) {
    Scenes s;
    s.OpenLevelPage(12);
    const std::filesystem::path saveFile = s.t.Get().Progress().File();
    // The file must be absent beforehand, or finding it after the switch would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(saveFile));
    // Time scale and eagle flag start at the opposite of what is expected below, so the checks
    // pass only if the switch changes them.
    TimeHelper::SetTimeScale(0);
    UIPageScene::IsBornEaglePos = true;

    SceneHelper::LoadScene(SceneHelper::SCENE_GAME, 7);
    EXPECT_FLOAT_EQ(TimeHelper::GetTimeScale(), 1.0f);
    EXPECT_TRUE(std::filesystem::exists(saveFile)) << "progress is saved by the switch itself";
    EXPECT_FALSE(UIPageScene::IsBornEaglePos);
    EXPECT_EQ(SceneHelper::GetNextSceneID(), SceneHelper::SCENE_GAME);
    EXPECT_EQ(SceneHelper::GetNextMapID(), 7);
    EXPECT_EQ(s.Active(), -1) << "the load waits for the end of the frame";
    // A caller that wants the eagle birth sets it again after the call.
    UIPageScene::IsBornEaglePos = true;

    // One frame later the black scene is open; the target follows within a few frames.
    std::vector<int> shown;
    // Only changes are recorded: frames showing black, black, game, game give the two entries
    // black, game. This pins the order without fixing how many frames each scene lasts.
    for (int frame = 0; frame < 6; ++frame) {
        s.t.RunFrames(1);
        if (shown.empty() || shown.back() != s.Active()) shown.push_back(s.Active());
        if (s.Active() == SceneHelper::SCENE_LOADING_BLACK) {
            EXPECT_NE(s.t.Get().Scenes().ActiveScene()->FindRoot("LoadingBlack"), nullptr);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{SceneHelper::SCENE_LOADING_BLACK, SceneHelper::SCENE_GAME}));
    EXPECT_TRUE(UIPageScene::IsBornEaglePos);
    EXPECT_EQ(SceneHelper::GetNextMapID(), 7) << "kept for the next reopening";

    // Only the game scene clears the eagle birth.
    SceneHelper::LoadScene(SceneHelper::SCENE_WORLD);
    EXPECT_TRUE(UIPageScene::IsBornEaglePos);
    s.t.RunFrames(6);
    EXPECT_EQ(s.Active(), SceneHelper::SCENE_WORLD);
}

TEST(SceneHelper, EverySwitchShowsTheBlackSceneForAFrameAtLeast) {
    struct Case {
        const char* name;
        int first;
        int second;  // asked in the frame the black scene first shows, or -1
        int expectLast;
    };
    const Case cases[] = {
        {"to the tip scene", SceneHelper::SCENE_RUN, -1, SceneHelper::SCENE_RUN},
        {"to the start scene", SceneHelper::SCENE_START, -1, SceneHelper::SCENE_START},
        {"to the world map", SceneHelper::SCENE_WORLD, -1, SceneHelper::SCENE_WORLD},
        {"a second switch while black", SceneHelper::SCENE_START, SceneHelper::SCENE_WORLD,
         SceneHelper::SCENE_WORLD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::test::ResetGameProcessState();
        Scenes s;
        SceneHelper::LoadScene(c.first);
        // The active scene at the end of each frame, when it is drawn.
        std::vector<int> drawn;
        // Cases without a second switch count as already asked, so the loop never passes -1 to
        // LoadScene.
        bool isSecondAsked = c.second < 0;
        for (int frame = 0; frame < 12; ++frame) {
            s.t.RunFrames(1);
            drawn.push_back(s.Active());
            // The flag limits this to one request. Without it, every later black frame would ask
            // again.
            if (!isSecondAsked && s.Active() == SceneHelper::SCENE_LOADING_BLACK) {
                isSecondAsked = true;
                SceneHelper::LoadScene(c.second);
            }
        }
        EXPECT_EQ(drawn.back(), c.expectLast);
        // Each scene shown after the black one came straight after a frame of black.
        for (size_t i = 0; i < drawn.size(); ++i) {
            // Black frames need no check of their own. For black, start, start, index 1 passes
            // because black precedes it and index 2 because the scene is unchanged; start followed
            // directly by world would fail.
            if (drawn[i] == SceneHelper::SCENE_LOADING_BLACK) continue;
            const bool isAfterBlackOrSame =
                i > 0 &&
                (drawn[i - 1] == SceneHelper::SCENE_LOADING_BLACK || drawn[i - 1] == drawn[i]);
            EXPECT_TRUE(isAfterBlackOrSame)
                << "frame " << i << " shows scene " << drawn[i] << " without the black scene";
        }
        EXPECT_EQ(drawn.front(), SceneHelper::SCENE_LOADING_BLACK);
    }
}

// Leaving hub 404 or 405 keeps the requested map only if it is one of that hub's own levels;
// otherwise the hub itself becomes the next map. From 404, map 235 stays 235, while 245 gives 404.
// Maps 231 and 240 pin both ends of the range for hub 404. No frames are run, because the choice
// is made inside LoadScene.
TEST(SceneHelper, LeavingAPackFourOrFiveHubReopensIt) {
    constexpr int NO_ROOT = -1;
    constexpr int NO_MAP = -1;  // the one-argument LoadScene
    struct Case {
        const char* name;
        int curMap;  // map of the level page, or NO_ROOT
        int sceneID;
        int mapID;
        int expectNext;
    };
    const int game = SceneHelper::SCENE_GAME;
    const int start = SceneHelper::SCENE_START;
    const Case cases[] = {
        {"hub 4 to the start scene", 404, start, NO_MAP, 404},
        {"hub 4 into its level", 404, game, 235, 235},
        {"hub 4 into its first level", 404, game, 231, 231},
        {"hub 4 into its last level", 404, game, 240, 240},
        {"hub 4 into a pack 5 level", 404, game, 245, 404},
        {"hub 4 into a story level", 404, game, 12, 404},
        {"hub 5 into the hub of pack 4", 405, game, 404, 405},
        {"hub 5 into its level", 405, game, 241, 241},
        {"hub 5 into a pack 4 level", 405, game, 240, 405},
        {"hub 5 to the world map", 405, SceneHelper::SCENE_WORLD, NO_MAP, 405},
        {"another hub keeps the next map", 403, game, 12, 12},
        {"a story level keeps the next map", 12, start, NO_MAP, 99},
        {"no root, no fix-up", NO_ROOT, game, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        twofold::test::ResetGameProcessState();
        Scenes s;
        // 99 matches no map in the table, so a result of 99 shows that the one-argument call left
        // the stored value alone.
        SceneHelper::SetNextMapID(99);
        if (c.curMap != NO_ROOT) s.OpenLevelPage(c.curMap);
        if (c.mapID == NO_MAP) {
            SceneHelper::LoadScene(c.sceneID);
        } else {
            SceneHelper::LoadScene(c.sceneID, c.mapID);
        }
        EXPECT_EQ(SceneHelper::GetNextMapID(), c.expectNext);
        // Replacing the map does not alter the requested scene.
        EXPECT_EQ(SceneHelper::GetNextSceneID(), c.sceneID);
    }
}

TEST(GameMgr, FirstOneSurvivesLoadsAndASecondDestroysItself) {
    Scenes s;
    engine::SceneManager& scenes = s.t.Get().Scenes();
    // Searches the whole tree under each root, so a manager on a child object is counted too.
    auto managersIn = [](const engine::Scene& scene) {
        int n = 0;
        for (GameObject* root : scene.Roots())
            n += static_cast<int>(root->GetComponentsInChildren<GameMgr>(true).size());
        return n;
    };
    // Loading through the scene manager directly skips the black scene, so one frame is enough to
    // open the target.
    scenes.LoadScene(SceneHelper::SCENE_LOADING);
    s.t.RunFrames(1);
    GameMgr* first = GameMgr::GetInstance();
    ASSERT_NE(first, nullptr);
    // The reference turns false once its object is destroyed, so survival can be tested without
    // touching a pointer that may dangle.
    const engine::Ref<GameMgr> firstRef(first);
    EXPECT_EQ(managersIn(scenes.PersistentScene()), 1);

    SceneHelper::LoadScene(SceneHelper::SCENE_START);
    s.t.RunFrames(6);
    ASSERT_EQ(s.Active(), SceneHelper::SCENE_START);
    EXPECT_TRUE(firstRef);

    // Reopening the first scene makes a second manager, which is gone at once.
    scenes.LoadScene(SceneHelper::SCENE_LOADING);
    s.t.RunFrames(1);
    ASSERT_EQ(s.Active(), SceneHelper::SCENE_LOADING);
    EXPECT_EQ(GameMgr::GetInstance(), first);
    EXPECT_EQ(managersIn(scenes.PersistentScene()), 1);
    // Together with the count of one in the persistent scene, this shows the newcomer is gone
    // rather than moved. The camera check below shows that the rest of the reopened scene stayed.
    EXPECT_EQ(managersIn(*scenes.ActiveScene()), 0);
    EXPECT_NE(scenes.ActiveScene()->FindRoot("Main Camera"), nullptr);

    // Made on an object of a running scene, a second one leaves at once too.
    GameObject* extra = GameObject::Create("Extra");
    // Refers to the object, not the component: the whole GameObject goes, and it does so before
    // AddComponent returns, as no frame runs in between. The raw pointer must not be used after
    // that call.
    const engine::Ref<GameObject> extraRef(extra);
    extra->AddComponent<GameMgr>();
    EXPECT_FALSE(extraRef);
    EXPECT_EQ(GameMgr::GetInstance(), first);
}

}  // namespace
