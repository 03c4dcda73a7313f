#include "game/frontend/LoadingBlack.h"

#include "engine/core/Engine.h"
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
    engine::Engine::Current().Scenes().LoadSceneAsync(SceneHelper::GetNextSceneID());
}

}  // namespace twofold
