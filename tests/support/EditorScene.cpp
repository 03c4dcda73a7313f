#include "tests/support/EditorScene.h"

#include "engine/core/SceneManager.h"
#include "game/content/GameSetting.h"
#include "game/content/MapData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/MapUtils.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIRoot.h"
#include "tests/support/LevelScene.h"

namespace twofold::test {

void WriteEditorTemplate(TestEngine& t) {
    MapData map;
    map.mapID = MapDataUtils::MapIDForTopic0;
    map.memoryCount = 0;
    // The big ground's centre: 35 x 4 cells from the bottom-left corner.
    map.spriteDatas.emplace().push_back(Placed("w1", 930, -324, -56));
    t.WriteAsset("Map/" + std::to_string(map.mapID) + ".json", MapUtils::ToFileText(map));
}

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

}  // namespace twofold::test
