#include <gtest/gtest.h>

#include <string>

#include "app/SceneTrail.h"
#include "engine/core/SceneManager.h"
#include "game/flow/SceneHelper.h"
#include "tests/support/TestEngine.h"

using twofold::SceneHelper;
using twofold::SceneTrail;
using twofold::test::TestEngine;

namespace {

TEST(SceneTrail, FollowsEverySceneThatBecomesActiveWithTheLevelsMap) {
    TestEngine t;
    engine::SceneManager& scenes = t.Get().Scenes();
    for (const int index : {SceneHelper::SCENE_LOADING, SceneHelper::SCENE_START,
                            SceneHelper::SCENE_GAME, SceneHelper::SCENE_LOADING_BLACK})
        scenes.Register(index, "scene " + std::to_string(index), nullptr);
    SceneTrail::Follow(scenes);
    EXPECT_EQ(SceneTrail::Text(), "");

    const auto load = [&](int index) {
        scenes.LoadScene(index);
        t.RunFrames(1);
    };
    load(SceneHelper::SCENE_LOADING);
    // The start-up loader opens the start scene in the background; a load asked for and never
    // made active leaves nothing.
    ASSERT_NE(scenes.LoadSceneAsync(SceneHelper::SCENE_START), nullptr);
    t.RunFrames(3);
    EXPECT_FALSE(scenes.LoadScene(99));
    SceneHelper::SetNextMapID(41);
    load(SceneHelper::SCENE_LOADING_BLACK);
    load(SceneHelper::SCENE_GAME);
    // The same level again straight after itself is one entry; another level is its own.
    load(SceneHelper::SCENE_GAME);
    SceneHelper::SetNextMapID(42);
    load(SceneHelper::SCENE_GAME);
    load(SceneHelper::SCENE_LOADING_BLACK);
    load(SceneHelper::SCENE_START);
    load(SceneHelper::SCENE_START);
    EXPECT_EQ(SceneTrail::Text(), "0 2 4 3:41 3:42 4 2");
}

TEST(SceneTrail, KeepsTheLast64EntriesOnly) {
    for (int map = 1; map <= 70; ++map) {
        SceneTrail::Record(SceneHelper::SCENE_GAME, map);
        SceneTrail::Record(SceneHelper::SCENE_GAME, map);
    }
    std::string expected;
    for (int map = 7; map <= 70; ++map)
        expected += (map > 7 ? " 3:" : "3:") + std::to_string(map);
    EXPECT_EQ(SceneTrail::Text(), expected);
    // A scene other than the game scene carries no map; the oldest entry makes room.
    SceneTrail::Record(SceneHelper::SCENE_WORLD, 70);
    EXPECT_EQ(SceneTrail::Text(), expected.substr(expected.find(' ') + 1) + " 5");
}

}  // namespace
