#include "game/flow/SceneHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/content/MapUtils.h"
#include "game/content/ReadMapUtils.h"
#include "game/content/RunMode.h"
#include "game/core/LevelView.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"

namespace twofold {

int32_t SceneHelper::nextSceneID = -1;
int32_t SceneHelper::nextMapID = 0;
int32_t SceneHelper::preMapID = 0;

bool SceneHelper::LoadScene(int sceneID, int mapID) {
    return Switch(sceneID, mapID);
}

bool SceneHelper::LoadScene(int sceneID) {
    return Switch(sceneID, nextMapID);
}

bool SceneHelper::Switch(int sceneID, int mapID) {
    const LevelView* view = LevelView::Current();
    if (view) {
        const int curMapID = view->GetCurMapID();
        if (MapDataUtils::IsToDLCMap4(curMapID) && !MapDataUtils::IsDLC4(mapID)) {
            mapID = MapDataUtils::MapIDForDLC1Portal + 3;
        } else if (MapDataUtils::IsToDLCMap5(curMapID) && !MapDataUtils::IsDLC5(mapID)) {
            mapID = MapDataUtils::MapIDForDLC1Portal + 4;
        }
    }
    // From a level being played the next level is read before anything of this one is left;
    // the game scene reads it again when it starts (the editor reads none).
    GameController* controller = GameController::GetInstance();
    const bool isLevelPlayed = controller && view && view->IsExistMapData();
    if (sceneID == SCENE_GAME && isLevelPlayed && !GameSetting::IS_OPEN_EDITOR) {
        MapFileError error;
        if (!ReadMapUtils::GetMapData(mapID, error)) {
            controller->OnMapRefused(mapID, error);
            return false;
        }
    }

    if (sceneID == SCENE_GAME) RunMode::isBornEaglePos = false;
    // A switch made from a paused level must not carry the pause into the next scene.
    TimeHelper::SetTimeScale(1);
    if (view && view->IsExistMapData() && MapDataUtils::IsShippedMapID(view->GetCurMapID()))
        preMapID = view->GetCurMapID();
    nextMapID = mapID;
    nextSceneID = sceneID;
    GameData::Save();
    engine::Engine::Current().Scenes().LoadScene(SCENE_LOADING_BLACK);
    return true;
}

}  // namespace twofold
