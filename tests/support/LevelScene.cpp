#include "tests/support/LevelScene.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/content/MapData.h"
#include "game/content/MapUtils.h"
#include "game/core/GameController.h"
#include "game/core/GameScenes.h"
#include "game/core/MathUtil.h"
#include "game/core/SceneHelper.h"
#include "game/core/UIRoot.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/CameraConreoller.h"
#include "game/player/InputController.h"
#include "game/story/TutorialController.h"

namespace twofold::test {

using engine::GameObject;

namespace {
// An editor template id: a map the catalogue knows and gives no rules of its own.
constexpr int GROUND_MAP = 99;
constexpr int G = MathUtil::GIRD_LENGTH;

SpriteData Ground(GridCell c) {
    SpriteData d;
    d.spriteName = "m";
    d.spritePosX = c.col * G - 960 + G / 2;
    d.spritePosY = c.row * G - 540 + G / 2;
    d.layer = -56;
    d.config = "";
    return d;
}
}  // namespace

void WriteLevel(TestEngine& t, int mapID, int memoryCount) {
    MapData map;
    map.mapID = mapID;
    map.memoryCount = memoryCount;
    t.WriteAsset("Map/" + std::to_string(mapID) + ".json", MapUtils::ToFileText(map));
}

LevelScene BuildLevelScene() {
    LevelScene scene;
    GameObject* rootObject = GameObject::CreateUI("UIRoot");
    scene.page = GameObject::CreateUI("UIPageScene", rootObject)->AddComponent<UIPageScene>();
    rootObject->AddComponent<UIRoot>();
    GameObject::Create("Camera")->AddComponent<CameraConreoller>();
    scene.input = GameObject::Create("InputController")->AddComponent<InputController>();
    scene.tutorial = GameObject::Create("TutorialController")->AddComponent<TutorialController>();
    return scene;
}

GameController* OpenLevel(TestEngine& t, int mapID) {
    WriteLevel(t, mapID);
    SceneHelper::SetNextMapID(mapID);
    auto* controller = GameObject::Create("GameController")->AddComponent<GameController>();
    t.RunFrames(2);
    return controller;
}

std::vector<GridCell> FloorAnd(std::vector<GridCell> extra) {
    for (int col = 0; col < 18; ++col)
        extra.push_back({col, 0});
    return extra;
}

void OpenGroundLevel(TestEngine& t, const std::vector<GridCell>& cells) {
    MapData map;
    map.mapID = GROUND_MAP;
    map.memoryCount = 1;
    std::vector<SpriteData> records;
    for (const GridCell& c : cells)
        records.push_back(Ground(c));
    map.spriteDatas = std::move(records);
    t.WriteAsset("Map/" + std::to_string(GROUND_MAP) + ".json", MapUtils::ToFileText(map));
    SceneHelper::SetNextMapID(GROUND_MAP);
    RegisterGameScenes(t.Get());
    t.Get().Scenes().LoadScene(SceneHelper::SCENE_GAME);
    t.RunFrames(3);
}

}  // namespace twofold::test
