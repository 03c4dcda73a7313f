/*
 * Opens the phone editor for tests and gives them grid, angle and screen helpers to read it with.
 * The openers build on OpenEditorScene, which writes a template map, loads the game scene, runs
 * frames and only then collects pointers from the live singletons. A pointer stays null when its
 * singleton was not there, so the later steps test for null before they use one. Cell positions
 * assume a 1920 x 1080 canvas with its origin in the middle.
 */
#include "tests/support/EditorScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/content/AbilityType.h"
#include "game/content/GameSetting.h"
#include "game/content/MapData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/MapUtils.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"

namespace twofold::test {

void WriteEditorTemplate(TestEngine& t) {
    MapData map;
    map.mapID = MapDataUtils::MapIDForTopic0;
    // At 108 px a cell the ground is 3780 x 432, so its centre is 1890 - 960 = 930 across and 216
    // - 540 = -324 up.
    map.memoryCount = 0;
    // The big ground's centre: 35 x 4 cells from the bottom-left corner.
    map.spriteDatas.emplace().push_back(Placed("w1", 930, -324, -56));
    t.WriteAsset("Map/" + std::to_string(map.mapID) + ".json", MapUtils::ToFileText(map));
}

// The switches, the template file and the scene registration all come before LoadScene, so the
// scene finds them when it loads. Both switches are static and stay on after the call.
EditorScene OpenEditorScene(TestEngine& t, int frames) {
    GameSetting::IS_OPEN_EDITOR = true;
    GameSetting::IS_USE_FOR_PHONE_EDITOR = true;
    WriteEditorTemplate(t);
    RegisterGameScenes(t.Get());
    t.Get().Scenes().LoadScene(SceneHelper::SCENE_GAME);
    t.RunFrames(frames);
    EditorScene scene;
    if (UIRoot* root = UIRoot::GetInstance()) {
        scene.page = root->GetUiPageEditorPhone();
        scene.model = root->GetUIPageEditor();
    }
    scene.camera = CameraConreoller::GetInstance();
    return scene;
}

EditorScene OpenEmptyEditorScene(TestEngine& t) {
    EditorScene scene = OpenEditorScene(t);
    if (!scene.model) return scene;
    scene.model->OnClickClearEditor();
    t.RunFrames(1);
    return scene;
}

EditorScene OpenEmptyEditorAtOrigin(TestEngine& t) {
    EditorScene scene = OpenEditorScene(t);
    if (!scene.page || !scene.model) return scene;
    // Clearing, closing the tutorial and moving the view all happen before the one frame that
    // follows, so that frame sees them together.
    scene.model->OnClickClearEditor();
    scene.page->HidePenTutorial();
    if (scene.camera) scene.camera->SetPosition(0.0f, 0.0f, false);
    t.RunFrames(1);
    return scene;
}

void TurnPenDownLeftAtOrigin(const EditorScene& scene) {
    // The view moves even when there is no page to turn the pen on.
    if (scene.camera) scene.camera->SetPosition(0.0f, 0.0f, false);
    if (!scene.page) return;
    scene.page->isPenTowardDown = true;
    scene.page->isPenTowardLeft = true;
    UIPagePauseGame::SetPhoneSprite(scene.page->imagePen.Get(), "draw_a");
}

float Turn(float angle) {
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270, while 725 gives 5.
    const float a = std::fmod(angle, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

// The page must not be null. A panel name that is not found under it is skipped.
void CloseEditorPanels(UIPageEditorPhone* page) {
    engine::GameObject* root = page->GetGameObject();
    for (const char* name :
         {"ImageItemBG", "GameObjectMenu", "GameObjectSaveMap", "GameObjectReadMap",
          "GameObjectReadTopic", "ImagePenTutorial", "ImageSelectAttribute"}) {
        if (engine::GameObject* o = root->FindChild(name)) o->SetActive(false);
    }
}

namespace {
constexpr float CELL = 108.0f;
}  // namespace

// Column 0 gives 54 - 960 = -906 and column 17 gives 930.
float CellX(int col) {
    return col * CELL + CELL * 0.5f - 960.0f;
}
float CellY(int row) {
    return row * CELL + CELL * 0.5f - 540.0f;
}
engine::Vector2 CellCentre(int col, int row) {
    return {CellX(col), CellY(row)};
}

// The pointers are borrowed from the registry, so use them before running frames that may destroy
// an actor. IsLive is asked first because the second test dereferences the entry.
std::vector<Actor*> LiveActors(AbilityType type) {
    std::vector<Actor*> actors;
    for (const engine::Ref<Actor>& entry : ActorManager::GetInstance()->GetAbilityActors(type))
        if (ActorManager::IsLive(entry) && !entry->GetGameObject()->IsDestroyPending())
            actors.push_back(entry.Get());
    return actors;
}

// Walks up from the element itself to the nearest enabled canvas, passing over disabled ones.
// Without one the answer is a default vector.
engine::Vector2 OnScreen(const engine::RectTransform* rect) {
    for (const engine::GameObject* o = rect->GetGameObject(); o; o = o->GetParent()) {
        const auto* canvas = o->GetComponent<engine::Canvas>();
        if (canvas && canvas->IsEnabled()) return canvas->CanvasToScreen(rect->GetPosition().XY());
    }
    return {};
}

}  // namespace twofold::test
