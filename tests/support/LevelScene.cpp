/*
 * Builds levels and the scenes that run them, from a few hand-assembled objects up to the
 * registered game scene. Sprite records made by Placed and Cell fill a MapData, which is either
 * shown directly on the page's level view or written as a JSON file under Map/. On the file route
 * the file and the next map id must be set before the controller or scene that uses them is
 * created. The text table, the next map id, the world flag and injected keys are global state that
 * outlives a call.
 */
#include "tests/support/LevelScene.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameString.h"
#include "game/content/MapData.h"
#include "game/content/MapUtils.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/GameController.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameSceneBuilder.h"
#include "game/frontend/GameScenes.h"
#include "game/frontend/UIPageMain.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/CameraConreoller.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WaitTips.h"

namespace twofold::test {

using engine::GameObject;

namespace {
// An editor template id: a map the catalogue knows and gives no rules of its own.
constexpr int GROUND_MAP = 99;
constexpr int G = MathUtil::GIRD_LENGTH;
}  // namespace

// The position is the sprite's centre, in units of a canvas whose origin is its middle. Name and
// config are taken by value and moved into the record.
SpriteData Placed(std::string name, int64_t x, int64_t y, int32_t layer, int64_t angle,
                  std::string config) {
    SpriteData d;
    d.spriteName = std::move(name);
    d.spritePosX = x;
    d.spritePosY = y;
    d.layer = layer;
    d.config = std::move(config);
    d.angle = angle;
    return d;
}

// Counts cells from the bottom-left corner of a 1920 x 1080 canvas. With a G of 108, cell (2, 1)
// lands at (-690, -378).
SpriteData Cell(std::string name, int col, int row, int32_t layer) {
    return Placed(std::move(name), col * G - 960 + G / 2, row * G - 540 + G / 2, layer);
}

// Frames count from 1 and are padded to two digits: a count of 10 writes prefix01 to prefix10. A
// count of 0 writes nothing.
void WriteFrames(TestEngine& t, const std::string& prefix, int count) {
    for (int i = 1; i <= count; ++i)
        t.WriteSpritePng("Scene", prefix + (i < 10 ? "0" : "") + std::to_string(i), 20, 27,
                         engine::Color32{200, 120, 60, 255});
}

// Each line's text holds its own index from 0, so a text on screen tells which line was read.
void WriteNumberedEnglish(TestEngine& t) {
    // One line past the highest line the game reads.
    constexpr int LINE_COUNT = 940;
    std::string text;
    for (int i = 0; i < LINE_COUNT; ++i)
        text += "line " + std::to_string(i) + "\n";
    t.WriteAsset("Language/Text_English.txt", text);
}

// Fills the table in memory, with no asset written. The count must not be negative, since the cast
// would turn it into a huge size.
void UseNumberedEnglish(int count) {
    GameString::GameStrings_English = std::vector<std::string>(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        (*GameString::GameStrings_English)[static_cast<size_t>(i)] = "line " + std::to_string(i);
    GameString::isLoaded = true;
}

// The level has no sprite records, only its id and memory count.
void WriteLevel(TestEngine& t, int mapID, int memoryCount) {
    MapData map;
    map.mapID = mapID;
    map.memoryCount = memoryCount;
    t.WriteAsset("Map/" + std::to_string(mapID) + ".json", MapUtils::ToFileText(map));
}

void ShowMapId(UIPageScene* page, int mapID, int memoryCount) {
    MapData map;
    map.mapID = mapID;
    map.memoryCount = memoryCount;
    page->GetLevelView().ShowMap(map);
}

// The page is put under the root before UIRoot is added, so the root already has its child when
// the component arrives. No frame is run here; the caller decides when the first one happens.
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

// Uses the game's own builders for camera and UI root, then runs one frame before handing out the
// page.
UIPageScene* OpenLevelPage(TestEngine& t) {
    BuildGameCamera();
    UIPageScene* page = BuildGameUIRoot()->GetComponent<UIRoot>()->GetPage<twofold::UIPageScene>();
    t.RunFrames(1);
    return page;
}

// The map is on the page before the controller exists, and the player can be fetched only after
// CreatPlayer. The single frame runs inside OpenLevelPage, so controller and tutorial have not had
// one on return.
LevelFlow OpenLevelFlow(TestEngine& t, int mapID, int memoryCount) {
    LevelFlow level;
    level.page = OpenLevelPage(t);
    ShowMapId(level.page, mapID, memoryCount);
    level.controller = GameObject::Create("GameController")->AddComponent<GameController>();
    level.controller->CreatPlayer();
    level.player = level.controller->GetPlayer();
    level.tutorial = GameObject::Create("TutorialController")->AddComponent<TutorialController>();
    return level;
}

GameController* OpenLevel(TestEngine& t, int mapID) {
    WriteLevel(t, mapID);
    // The id is set before the controller is created, so it is already in place for the two frames
    // that follow.
    SceneHelper::SetNextMapID(mapID);
    auto* controller = GameObject::Create("GameController")->AddComponent<GameController>();
    t.RunFrames(2);
    return controller;
}

// Appends columns 0 to 17 of row 0 after the caller's cells. A cell the caller already listed
// there appears twice.
std::vector<GridCell> FloorAnd(std::vector<GridCell> extra) {
    for (int col = 0; col < 18; ++col)
        extra.push_back({col, 0});
    return extra;
}

// Name, size and position are set before the Actor component is added, so the actor starts out in
// its final place. An empty name keeps the one the image was created with. Abilities are added in
// list order.
Actor* PlaceActor(std::initializer_list<AbilityType> types, int col, int row,
                  const std::string& name) {
    engine::Image* image = UIUtils::CreatImage();
    if (!name.empty()) image->GetGameObject()->SetName(name);
    UIUtils::SetNativeSize(image);
    UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(),
                         MathUtil::GetScreenPosByGirdPos(col, row).XY());
    Actor* actor = image->GetGameObject()->AddComponent<Actor>();
    for (AbilityType type : types)
        actor->AddAbility(type);
    return actor;
}

void SetWorld(bool inside, const std::vector<Actor*>& actors) {
    // The flag changes first, so a handler that reads it already sees the new world. Only the
    // listed actors are told from here.
    GameDataController::GetInstance()->SetIsInside(inside);
    for (Actor* actor : actors) {
        if (inside)
            actor->OnChangeToInsideWorld();
        else
            actor->OnChangeToOutsideWorld();
    }
}

MapData FloorLevel(int mapID, int memoryCount) {
    MapData map;
    map.mapID = mapID;
    map.memoryCount = memoryCount;
    std::vector<SpriteData> records;
    for (const GridCell& c : FloorAnd())
        records.push_back(Cell("m", c.col, c.row, -56));
    map.spriteDatas = std::move(records);
    return map;
}

// Both panels are created as children of the page and stored on it before the root receives the
// page. No frame is run.
UIPageMain* OpenBareStartScene() {
    engine::GameObject* root = engine::GameObject::CreateUI("UIRootMain");
    auto* page = engine::GameObject::CreateUI("UIPageMain", root)->AddComponent<UIPageMain>();
    page->commonLoading = CommonLoading::CreatPanel(page->GetGameObject());
    page->mainWaitTips = WaitTips::CreatPanel(page->GetGameObject());
    root->AddComponent<UIRootMain>()->SetPage(page);
    return page;
}

// The map goes through its file text, so the scene gets it by way of the file and the next map id
// rather than as an object.
void OpenGameScene(TestEngine& t, const MapData& level, int frames) {
    t.WriteAsset("Map/" + std::to_string(level.mapID) + ".json", MapUtils::ToFileText(level));
    SceneHelper::SetNextMapID(level.mapID);
    RegisterGameScenes(t.Get());
    t.Get().Scenes().LoadScene(SceneHelper::SCENE_GAME);
    t.RunFrames(frames);
}

MapData RunningLevel() {
    static const char* const GROUND[] = {"l", "m", "m", "m", "r"};
    // An editor template id: a map the catalogue knows and gives no rules of its own.
    constexpr int RUNNING_MAP = 100;
    constexpr int TILE_COUNT = 600;
    constexpr int FLOOR_COLUMNS = 300;
    MapData map;
    map.mapID = RUNNING_MAP;
    map.memoryCount = 0;
    std::vector<SpriteData> records;
    for (int col = 0; col < FLOOR_COLUMNS; ++col)
        records.push_back(Cell("m", col, 0, -56));
    // Adds tiles until the total is 600: 300 floor tiles, then 300 in rows 4 and 5 over columns 0
    // to 149. For example i = 7 is an "m" at column 3, row 5.
    for (int i = 0; static_cast<int>(records.size()) < TILE_COUNT; ++i)
        records.push_back(Cell(GROUND[i % 5], i / 2, 4 + i % 2, -56));
    map.spriteDatas = std::move(records);
    return map;
}

// Injected keys stay down until released, so both are let go whichever one was held; otherwise the
// next test would start with a key pressed.
RunningKeys::~RunningKeys() {
    engine::Input::InjectKey(GameData::KeyCode_Right, false);
    engine::Input::InjectKey(GameData::KeyCode_Left, false);
}

// Between the two turning points the direction is kept, so the player runs back and forth instead
// of flipping at one spot.
void RunningKeys::Update(Player& player) {
    const float x = UIUtils::GetPosition(player.GetRectTransform()).x;
    const bool wasRight = isRight;
    if (x > TURN_LEFT_X) isRight = false;
    if (x < TURN_RIGHT_X) isRight = true;
    // Keys are injected only on the first call or on a turn. The old key is released before the
    // new one is pressed, so the two are not held together.
    if (isHeld && wasRight == isRight) return;
    engine::Input::InjectKey(isRight ? GameData::KeyCode_Left : GameData::KeyCode_Right, false);
    engine::Input::InjectKey(isRight ? GameData::KeyCode_Right : GameData::KeyCode_Left, true);
    isHeld = true;
}

// An empty cell list still gives a level, with an empty record list.
void OpenGroundLevel(TestEngine& t, const std::vector<GridCell>& cells) {
    MapData map;
    map.mapID = GROUND_MAP;
    map.memoryCount = 1;
    std::vector<SpriteData> records;
    for (const GridCell& c : cells)
        records.push_back(Cell("m", c.col, c.row, -56));
    map.spriteDatas = std::move(records);
    OpenGameScene(t, map, 3);
}

// Looks in the folder itself, not in subfolders, and throws if it cannot be opened. Directory
// order is unspecified, so sorting keeps runs repeatable.
std::vector<std::filesystem::path> LevelSources(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".lvl") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace twofold::test
