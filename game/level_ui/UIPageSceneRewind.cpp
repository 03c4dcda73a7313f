// The level page's part of the rewind: the cooldown mark and its sweep and the read-scene item.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/content/RunMode.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStateCG.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"

namespace twofold {

namespace {

// Advances the rewind cooldown by one frame per CheckReadSceneCD call and shows its state as a
// sweep that empties, then a mark when the rewind is ready. SetReadSceneImage separately shows or
// hides the saved item and remembers its name.
constexpr const char* READ_SCENE_MARK = "back_icon";

}  // namespace

void UIPageScene::CheckReadSceneCD() {
    GameController* controller = GameController::GetInstance();
    const bool isCG = controller && controller->IsInState(GameControllerStateCG::GetInstance());
    const bool isExist = !GameDataController::IsInstanceNull() &&
                         GameDataController::GetInstance()->IsExisSaveScene();
    engine::Image* mask = PanelMask();
    engine::Image* mark = PanelReadSceneMark();
    float fill = 0.0f;
    if (isExist && !isCG) {
        // Time is added only while a saved scene exists and no CG state runs; otherwise the
        // cooldown pauses and keeps its value. A quarter of the way through, the fill is 0.75.
        if (timePassedReadScene >= MathUtil::CD_READSCENE) {
            // The flag limits the sprite lookup to the first ready frame.
            if (!isShowingReadSceneMark && mark) {
                mark->SetSprite(
                    AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, READ_SCENE_MARK));
                mark->GetGameObject()->SetActive(true);
            }
            isShowingReadSceneMark = true;
        } else {
            timePassedReadScene += TimeHelper::GetDeltaTime();
            fill = 1.0f - timePassedReadScene / MathUtil::CD_READSCENE;
            HideReadSceneMark(mark);
        }
    } else {
        HideReadSceneMark(mark);
    }
    // The mask gets the real fill before it is zeroed for the button.
    if (mask) mask->SetFillAmount(fill);
    // The button shows no cooldown where rewinds are free.
    if (RunMode::isPlayingFromEditor || RunMode::isPlayNetworkMap) fill = 0.0f;
    if (imageButtonReadScene_Mask) imageButtonReadScene_Mask->SetFillAmount(fill);
}

void UIPageScene::HideReadSceneMark(engine::Image* mark) {
    isShowingReadSceneMark = false;
    if (mark) mark->GetGameObject()->SetActive(false);
}

void UIPageScene::SetReadSceneImage(const std::string& spriteName, bool isHide) {
    // A snapshot taken without an item (an editor test play's start) shows none.
    if (spriteName.empty()) isHide = true;
    // The state is recorded before the item is looked for, so it holds even without a picture.
    // Hiding keeps the last name.
    isShowingReadSceneImage = !isHide;
    if (!isHide) readSceneImageName = spriteName;
    engine::Image* item = PanelReadSceneItem();
    if (!item) return;
    if (!isHide)
        item->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, spriteName));
    item->GetGameObject()->SetActive(!isHide);
}

}  // namespace twofold
