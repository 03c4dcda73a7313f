#include "app/CommunityMapStart.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/community/MapCover.h"
#include "game/content/RunMode.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneHelper.h"
#include "game/core/UIRoot.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/NetworkController.h"

namespace twofold {

void CommunityMapStart::Start(int32_t sid) {
    CreatePersistentObjects();
    NetworkController* network = NetworkController::GetInstance();
    network->Common_GetMyInfo(nullptr);
    // The cover a community list would show; it goes with the scene the level replaces.
    engine::GameObject* object = engine::GameObject::Create("MapCover");
    MapCover* cover = object->AddComponent<MapCover>();
    MapInfo wanted;
    wanted.sid = sid;
    cover->SetMapInfo(wanted);
    engine::Ref<MapCover> ref(cover);
    network->Stage_Detail(cover, sid, false, 0, [ref, sid] {
        const MapCover* detail = ref.Get();
        // A dropped reply (logged by its handler) leaves the cover as it was.
        if (!detail || detail->GetMapInfo().sid != sid || detail->GetMapInfo().dataUrl.empty())
            return;
        // The detail's play button: the download opens the game scene.
        NetworkController::GetInstance()->GetMapData(detail->GetMapInfo(), nullptr, 0);
    });
}

bool CommunityMapStart::IsLevelOpen() {
    const UIRoot* root = UIRoot::GetInstance();
    return RunMode::isPlayNetworkMap && root && root->GetUIPageScene() &&
           engine::Engine::Current().Scenes().ActiveSceneIndex() == SceneHelper::SCENE_GAME;
}

}  // namespace twofold
