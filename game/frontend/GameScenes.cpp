#include "game/frontend/GameScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/content/GameSetting.h"
#include "game/flow/GameMgr.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameSceneBuilder.h"
#include "game/frontend/Loading.h"
#include "game/frontend/LoadingBlack.h"
#include "game/frontend/StartSceneBuilder.h"
#include "game/frontend/WorldSceneBuilder.h"
#include "game/level_ui/UIPageRun.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/online/AndroidHelper.h"
#include "game/online/PushHelper.h"
#include "game/story/TutorialController.h"
#include "game/story/UITutorial.h"
#include "game/ui/LoadingImg.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// The start-up scene's pictures in the phone atlas.
constexpr const char* LOADING_BG_SPRITE = "loading_bg";
constexpr const char* KORST_LOGO_SPRITE = "logo_korst";
constexpr const char* RIVPOD_LOGO_SPRITE = "logo_rivpod";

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

// A full-screen image of the phone atlas's `spriteName` under `parent`.
engine::Image* CreateFullScreenImage(const char* name, const char* spriteName,
                                     engine::GameObject* parent) {
    auto* image = UIUtils::CreateStretched(name, parent)->AddComponent<engine::Image>();
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, spriteName));
    return image;
}

// Scene 0: the start-up picture with the two channel logos over it (inactive), and the loader.
void BuildLoadingScene(engine::Scene&) {
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    engine::GameObject* root = engine::GameObject::CreateUI("Loading");
    root->AddComponent<engine::Canvas>();
    CreateFullScreenImage("ImageBG", LOADING_BG_SPRITE, root);
    engine::Image* korst = CreateFullScreenImage("korstLogoBG", KORST_LOGO_SPRITE, root);
    engine::Image* rivPod = CreateFullScreenImage("rivPodLogoBG", RIVPOD_LOGO_SPRITE, root);
    korst->GetGameObject()->SetActive(false);
    rivPod->GetGameObject()->SetActive(false);
    // The loader is made with its logos set: it is created when its object goes live.
    root->SetActive(false);
    Loading* loading = root->AddComponent<Loading>();
    loading->korstLogoBG = korst;
    loading->rivPodLogoBG = rivPod;
    // The persistent manager goes last: it leaves the scene's roots while the scene goes live.
    CreatePersistentObjects();
    root->SetActive(true);
}

}  // namespace

void CreatePersistentObjects() {
    StartNativeSide();
    engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
    // Every level asks the tutorial of it, from the first one on: it must exist before.
    engine::GameObject::Create("TutorialController")->AddComponent<TutorialController>();
}

void OpenMapDirectly(engine::Engine& engine, int mapID) {
    CreatePersistentObjects();
    Loading::SetUpGlobalServices();
    SceneHelper::SetNextMapID(mapID);
    engine.Scenes().LoadScene(SceneHelper::SCENE_GAME);
}

void OpenEditorDirectly(engine::Engine& engine) {
    GameSetting::IS_OPEN_EDITOR = true;
    GameSetting::IS_USE_FOR_PHONE_EDITOR = true;
    CreatePersistentObjects();
    Loading::SetUpGlobalServices();
    engine.Scenes().LoadScene(SceneHelper::SCENE_GAME);
}

void RegisterGameScenes(engine::Engine& engine, bool isDiagnostics) {
    engine::SceneManager& scenes = engine.Scenes();
    scenes.Register(SceneHelper::SCENE_LOADING, "loading", BuildLoadingScene);
    // Built by the subsystems that own them.
    scenes.Register(SceneHelper::SCENE_RUN, "run", UIPageRun::BuildScene);
    scenes.Register(SceneHelper::SCENE_START, "start", BuildStartScene);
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
    scenes.Register(SceneHelper::SCENE_WORLD, "world", BuildWorldScene);

    // Templates the game instantiates by path.
    engine::Resources& resources = engine.GetResources();
    resources.RegisterTemplate(AudioController::TEMPLATE_PATH, AudioController::BuildTemplate);
    resources.RegisterTemplate(LoadingImg::PREFAB_PATH, LoadingImg::BuildTemplate);
    // The how-to strip. TODO(wire): the start scene's builder places it (the menu's help).
    resources.RegisterTemplate(UITutorial::PREFAB_PATH, UITutorial::BuildTemplate);
}

}  // namespace twofold
