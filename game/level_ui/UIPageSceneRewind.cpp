// The level page's part of the rewind: the cooldown mark and its sweep, the read-scene item and
// the tutorial arrows and lock markers that scene snapshots record and put back.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/content/GameDataController.h"
#include "game/content/RunMode.h"
#include "game/core/AtlasHelper.h"
#include "game/core/GameController.h"
#include "game/core/GameControllerStateCG.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/level_ui/UIPageScene.h"

namespace twofold {

namespace {

constexpr const char* READ_SCENE_MARK = "back_icon";

template <class T>
std::vector<T> OrOne(const std::vector<T>& kept, T none) {
    return kept.empty() ? std::vector<T>{none} : kept;
}

void HideAll(std::vector<bool>& shows) {
    shows.assign(shows.size(), false);
}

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
        if (timePassedReadScene >= MathUtil::CD_READSCENE) {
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
    isShowingReadSceneImage = !isHide;
    if (!isHide) readSceneImageName = spriteName;
    engine::Image* item = PanelReadSceneItem();
    if (!item) return;
    if (!isHide)
        item->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, spriteName));
    item->GetGameObject()->SetActive(!isHide);
}

void UIPageScene::HideTutorialArrow() {
    HideAll(arrowShows);
}

void UIPageScene::ShowTutorialArrow(const std::vector<bool>& isShowArrow,
                                    const std::vector<engine::Vector2>& pos,
                                    const std::vector<engine::Vector2>& towardDir) {
    if (RunMode::isPlayingFromEditor) return;
    // TODO(wire): arrow image i at pos[i] in the layer -60 container, turned to towardDir[i],
    // with its looping animation.
    arrowShows = isShowArrow;
    arrowPoss = pos;
    arrowDirs = towardDir;
}

void UIPageScene::HideTutorialLock() {
    HideAll(lockShows);
}

void UIPageScene::ShowTutorialLock(const std::vector<bool>& isShowArrow,
                                   const std::vector<engine::Vector2>& pos) {
    if (RunMode::isPlayingFromEditor) return;
    // TODO(wire): lock marker i on cell pos[i], locking the boxes and switches standing there.
    lockShows = isShowArrow;
    lockPoss = pos;
}

void UIPageScene::ShowTutorialUnLockAll() {
    // TODO(wire): every box and switch unlocked as well.
    HideAll(lockShows);
}

std::vector<bool> UIPageScene::GetIsShowingArrow() const {
    return OrOne(arrowShows, false);
}

std::vector<engine::Vector2> UIPageScene::GetArrowPos() const {
    return OrOne(arrowPoss, engine::Vector2{});
}

std::vector<engine::Vector2> UIPageScene::GetArrowTowardDir() const {
    return OrOne(arrowDirs, engine::Vector2{});
}

std::vector<bool> UIPageScene::GetIsShowingLock() const {
    return OrOne(lockShows, false);
}

std::vector<engine::Vector2> UIPageScene::GetLockPos() const {
    return OrOne(lockPoss, engine::Vector2{});
}

}  // namespace twofold
