#include "game/frontend/LoadingBlack.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/flow/SceneHelper.h"

namespace twofold {

void LoadingBlack::OnBegin() {
    BaseBehaviour::OnBegin();
    StartRoutine(LoadNextScene());
}

engine::Routine LoadingBlack::LoadNextScene() {
    co_await engine::EndOfFrame();
    // The old scene's objects were freed when it was replaced, so nothing is left to collect.
    int sceneID = SceneHelper::GetNextSceneID();
    if (sceneID < 0) {
        // Opened without a switch asking for a scene: the start scene rather than black for good.
        engine::Log::Warning(
            "black loading scene: no next scene recorded, loading the start scene");
        sceneID = SceneHelper::SCENE_START;
    }
    engine::Engine::Current().Scenes().LoadSceneAsync(sceneID);
}

}  // namespace twofold
