#include "game/frontend/GameScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "game/flow/GameMgr.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameSceneBuilder.h"
#include "game/frontend/LoadingBlack.h"
#include "game/level_ui/UIPageRun.h"
#include "game/look/AudioController.h"
#include "game/online/AndroidHelper.h"
#include "game/online/PushHelper.h"
#include "game/ui/LoadingImg.h"

namespace twofold {

namespace {

// Once per run: the bridge to the native side, and the push reminder, posted while the game is
// minimised (in the background) and cleared when it is shown again.
void StartNativeSide() {
    if (AndroidHelper::GetInstance()) return;
    AndroidHelper::CreateBridgeObject();
    PushHelper::OnBegin();
    engine::Engine::Current().GetDevice().OnPause([](bool isPaused) {
        if (isPaused) {
            PushHelper::PostNotification();
        } else {
            PushHelper::CancelNotification();
        }
    });
}

}  // namespace

void CreatePersistentObjects() {
    StartNativeSide();
    engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
}

void OpenMapDirectly(engine::Engine& engine, int mapID) {
    CreatePersistentObjects();
    SceneHelper::SetNextMapID(mapID);
    engine.Scenes().LoadScene(SceneHelper::SCENE_GAME);
}

void RegisterGameScenes(engine::Engine& engine, bool isDiagnostics) {
    engine::SceneManager& scenes = engine.Scenes();
    // The persistent manager goes last: it leaves the scene's roots while the scene goes live.
    // TODO(wire): the start-up loader arrives with the front end.
    scenes.Register(SceneHelper::SCENE_LOADING, "loading", [](engine::Scene&) {
        engine::GameObject::Create("Main Camera");
        CreatePersistentObjects();
    });
    // Built by the subsystems that own them.
    scenes.Register(SceneHelper::SCENE_RUN, "run", UIPageRun::BuildScene);
    // TODO(wire): the start scene's builder, which also sets UIRootMain's seven page references.
    scenes.Register(SceneHelper::SCENE_START, "start", nullptr);
    if (isDiagnostics) {
        scenes.Register(SceneHelper::SCENE_GAME, "game", [](engine::Scene& scene) {
            BuildGameScene(scene);
            BuildDiagnostics();
        });
    } else {
        scenes.Register(SceneHelper::SCENE_GAME, "game", BuildGameScene);
    }
    scenes.Register(SceneHelper::SCENE_LOADING_BLACK, "loadingBlack", [](engine::Scene&) {
        engine::GameObject::Create("LoadingBlack")->AddComponent<LoadingBlack>();
    });
    scenes.Register(SceneHelper::SCENE_WORLD, "world", nullptr);

    // Templates the game instantiates by path.
    engine::Resources& resources = engine.GetResources();
    resources.RegisterTemplate(AudioController::TEMPLATE_PATH, AudioController::BuildTemplate);
    resources.RegisterTemplate(LoadingImg::PREFAB_PATH, LoadingImg::BuildTemplate);
}

}  // namespace twofold
