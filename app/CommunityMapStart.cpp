#include "app/CommunityMapStart.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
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

void CommunityMapStart::AskForDetail(int32_t sid, const std::shared_ptr<Step>& step) {
    // The cover goes with the scene the level replaces.
    engine::GameObject* object = engine::GameObject::Create("MapCover");
    MapCover* cover = object->AddComponent<MapCover>();
    MapInfo wanted;
    wanted.sid = sid;
    cover->SetMapInfo(wanted);
    engine::Ref<MapCover> ref(cover);
    *step = Step::Detail;
    NetworkController::GetInstance()->Stage_Detail(cover, sid, false, 0, [ref, sid, step] {
        const MapCover* detail = ref.Get();
        // A dropped reply (logged by its handler) leaves the cover as it was.
        if (!detail || detail->GetMapInfo().sid != sid || detail->GetMapInfo().dataUrl.empty()) {
            *step = Step::NoData;
            return;
        }
        *step = Step::Download;
        NetworkController::GetInstance()->GetMapData(detail->GetMapInfo(), nullptr, 0);
    });
}

CommunityMapStart::CommunityMapStart(int32_t sid) : step_(std::make_shared<Step>(Step::Login)) {
    CreatePersistentObjects();
    GameData::Load();
    GameSetting::IS_UGC_VERSION = true;
    NetworkController* network = NetworkController::GetInstance();
    // What the main page does on a login, as far as the level needs it.
    NetworkController::SetLoginListener([sid, step = step_](const std::string& progress) {
        NetworkController::SetLoginListener(nullptr);
        GameData::LoadNetSaveData(progress);
        NetworkController* client = NetworkController::GetInstance();
        client->Common_GetMyInfo(nullptr);
        client->Common_FinishedList(nullptr);
        // As the main page does after its login: an outdated client learns it must update.
        if (NetworkController::NetAvailable()) client->Login_ClientVersion();
        AskForDetail(sid, step);
    });
    if (GameData::isEverLogin) {
        // The registered account of this edition, with its stored credentials.
        const std::string* account = &GameData::accountID;
        const std::string* password = &GameData::accountPassword;
        if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) {
            account = password = &GameData::unionIDKorst;
        } else if (GameSetting::IS_ANDROID_RIVPOD_VERSION) {
            account = password =
                GameData::isBindQQ ? &GameData::unionIDRivpodQQ : &GameData::unionIDRivpodWX;
        }
        network->Login_User(*account, *password, nullptr);
    } else {
        // A device without a guest (-1) gets a new one.
        network->Login_Guest(GameData::guestToken, GameData::guestUID);
    }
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
        case Step::Login:
            return "the server did not log the player in (refused, unreadable, or no answer)";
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
    // The login and the detail, one after the other.
    return 2 * (NetworkController::MAX_REPEAT_COUNT + 1) *
               NetworkController::REQUEST_TIMEOUT_SECONDS +
           (NetworkController::MAX_MAP_DATA_REPEAT_COUNT + 1) *
               NetworkController::MAP_DATA_TIMEOUT_SECONDS +
           WAIT_MARGIN_SECONDS;
}

}  // namespace twofold
