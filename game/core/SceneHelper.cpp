/*
 * Switches scenes by way of a loading scene: the target goes into nextSceneID and nextMapID, and
 * SCENE_LOADING_BLACK is what gets loaded here.
 */
#include "game/core/SceneHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/content/GameData.h"
#include "game/content/MapDataUtils.h"
#include "game/core/TimeHelper.h"
#include "game/core/UIRoot.h"
#include "game/level_ui/UIPageScene.h"

namespace twofold {

int32_t SceneHelper::nextSceneID = -1;
int32_t SceneHelper::nextMapID = 0;

void SceneHelper::LoadScene(int sceneID, int mapID) {
    // Must be set before the call below, which tests the requested map and may replace it.
    nextMapID = mapID;
    LoadScene(sceneID);
}

void SceneHelper::LoadScene(int sceneID) {
    if (sceneID == SCENE_GAME) UIPageScene::IsBornEaglePos = false;
    // A switch made from a paused level must not carry the pause into the next scene.
    TimeHelper::SetTimeScale(1);

    // Without a root or a level page there is no current map to judge by, and the requested map
    // stands.
    if (UIRoot* root = UIRoot::GetInstance()) {
        if (const UIPageScene* page = root->GetUIPageScene()) {
            const int curMapID = page->GetCurMapID();
            if (MapDataUtils::IsToDLCMap4(curMapID) && !MapDataUtils::IsDLC4(nextMapID)) {
                nextMapID = MapDataUtils::MapIDForDLC1Portal + 3;
            } else if (MapDataUtils::IsToDLCMap5(curMapID) && !MapDataUtils::IsDLC5(nextMapID)) {
                nextMapID = MapDataUtils::MapIDForDLC1Portal + 4;
            }
        }
    }

    // Stored before the load starts, since LoadScene below is not told the target.
    nextSceneID = sceneID;
    GameData::Save();
    engine::Engine::Current().Scenes().LoadScene(SCENE_LOADING_BLACK);
}

}  // namespace twofold
