#include "game/flow/GameControllerStatePause.h"

#include "game/core/ActorManager.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/UIRoot.h"

namespace twofold {

void GameControllerStatePause::OnEnter(GameController*) {
    TimeHelper::SetTimeScale(0.0f);
    UIRoot* root = UIRoot::GetInstance();
    if (!UIPageDetail::IsWillShowDetailNow()) {
        if (root) {
            root->ShowUIPagePause();
            if (UIPagePauseGame* pausePage = root->GetUIPagePauseGame())
                pausePage->RefreshPrinters();
        }
        AudioController::GetInstance()->OnPause();
    }
    ActorManager::GetInstance()->OnGameStateEnterPause();
    if (CameraConreoller* camera = CameraConreoller::GetInstance()) camera->OnPause();
    if (UIPageScene* page = GameController::GetUIPageScene()) page->OnPause();
    if (UIPageDetail::IsWillShowDetailNow() && root) root->ShowUIPageDetail();
}

void GameControllerStatePause::Tick(GameController*) {}

void GameControllerStatePause::FixedTick(GameController*) {}

void GameControllerStatePause::OnExit(GameController*) {
    TimeHelper::SetTimeScale(1.0f);
    if (UIRoot* root = UIRoot::GetInstance()) {
        if (UIPagePauseGame* pausePage = root->GetUIPagePauseGame()) pausePage->Close();
    }
    ActorManager::GetInstance()->OnGameStateEnterResume();
    if (CameraConreoller* camera = CameraConreoller::GetInstance()) camera->OnResume();
    if (UIPageScene* page = GameController::GetUIPageScene()) page->OnResume();
    // Also after a pause that showed the detail page and left the sounds playing.
    AudioController::GetInstance()->OnResume();
}

}  // namespace twofold
