#include "game/level_ui/UIPageDetail.h"

#include "game/core/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/InputController.h"

namespace twofold {

void UIPageDetail::OnTouchClose() {
    if (UIPageScene* page = GameController::GetUIPageScene()) page->ShowUIPhonePart();
    Close();
    if (InputController* input = InputController::GetInstance()) input->OnTouchPause(true);
    isWillShowDetail = false;
}

}  // namespace twofold
