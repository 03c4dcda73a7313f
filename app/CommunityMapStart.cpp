#include "app/CommunityMapStart.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/content/MapCover.h"
#include "game/content/RunMode.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameScenes.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRoot.h"

namespace twofold {

namespace {

// Beyond the requests' own time-outs: frames, scene loads, a slow machine.
constexpr double WAIT_MARGIN_SECONDS = 60.0;

}  // namespace

CommunityMapStart::CommunityMapStart(int32_t sid) : step_(std::make_shared<Step>(Step::Detail)) {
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
    network->Stage_Detail(cover, sid, false, 0, [ref, sid, step = step_] {
        const MapCover* detail = ref.Get();
        // A dropped reply (logged by its handler) leaves the cover as it was.
        if (!detail || detail->GetMapInfo().sid != sid || detail->GetMapInfo().dataUrl.empty()) {
            *step = Step::NoData;
            return;
        }
        *step = Step::Download;
        // The detail's play button: the download opens the game scene.
        NetworkController::GetInstance()->GetMapData(detail->GetMapInfo(), nullptr, 0);
    });
}

bool CommunityMapStart::IsLevelOpen() {
    const UIRoot* root = UIRoot::GetInstance();
    return RunMode::isPlayNetworkMap && root && root->GetPage<UIPageScene>() &&
           engine::Engine::Current().Scenes().ActiveSceneIndex() == SceneHelper::SCENE_GAME;
}

bool CommunityMapStart::HasFailed() const {
    // A downloaded level is on its way once it is the one being played; until then a request
    // still underway (a re-send, the download the detail started) may bring it.
    return !RunMode::isPlayNetworkMap && NetworkController::RequestsUnderway() == 0;
}

std::string CommunityMapStart::FailureText() const {
    switch (*step_) {
        case Step::Detail:
            return "the server gave no detail of the level (refused, or no answer)";
        case Step::NoData:
            return "the level's detail came without its level data";
        case Step::Download:
            break;
    }
    return "its level data did not come or cannot be read";
}

double CommunityMapStart::MaxWaitSeconds() {
    return (NetworkController::MAX_REPEAT_COUNT + 1) * NetworkController::REQUEST_TIMEOUT_SECONDS +
           (NetworkController::MAX_MAP_DATA_REPEAT_COUNT + 1) *
               NetworkController::MAP_DATA_TIMEOUT_SECONDS +
           WAIT_MARGIN_SECONDS;
}

}  // namespace twofold
