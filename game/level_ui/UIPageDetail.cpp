/*
 * Queues one-time mechanic pages, shows them through the pause page, and runs what follows them.
 * ShowDetail marks and queues the pages, raises the level's flag and calls the pause; Show then
 * takes the first page, and OnTouchClose takes the next ones until the queue is empty. OnHide
 * closes the page, lifts the pause if asked and hands curDetailType to RunFollowUp, which raises
 * dialogs, analytics and tutorial steps. The queue is the page's own, while the flag, the shown
 * marks and curDetailType live in GameDataController.
 */
#include "game/level_ui/UIPageDetail.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/content/ButtonType.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/TutorialState.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/ui/UIRoot.h"

namespace twofold {

namespace {

// The phone controls' canvas order outside the rewind page.
constexpr int PHONE_SORTING_ORDER = 1;

UIPageScene* Scene() {
    return GameController::GetUIPageScene();
}

int TutorialStep() {
    return TutorialState::CurIndexOfTutorial();
}

// The tutorial may run and stands at `step`: it moves on one step and runs it.
void AdvanceTutorial(bool isCanDo, int step, AbilityTutorial run) {
    const TutorialState* tutorial = TutorialState::Current();
    // The index must equal the step exactly. With step 2, an index of 2 raises the event with 3,
    // while 1 or 3 raises nothing.
    if (!isCanDo || !tutorial || tutorial->indexOfTutorial != step) return;
    EventHub::Raise(AbilityTutorialStepped{run, step + 1});
}

void Dialog(int line) {
    if (UIPageScene* scene = Scene()) scene->ShowDialog(GameString::GetString(line));
}

// Memory and Action shown but dimmed, the direction pad shown.
void ShowDimmedButtons(UIPageScene* scene) {
    if (!scene) return;
    for (ButtonType type : {ButtonType::Button_PutMemory, ButtonType::Button_Action}) {
        scene->ShowButton(type);
        scene->SetButtonDisable(type);
    }
    scene->ShowMoveButton();
}

void SetBlackCovers(UIPageScene* scene, bool isShown) {
    if (!scene) return;
    for (const engine::Ref<engine::Image>& cover : {scene->imageBlack1, scene->imageBlack2})
        if (cover) cover->GetGameObject()->SetActive(isShown);
}

}  // namespace

bool UIPageDetail::IsWillShowDetailNow() {
    return GameDataController::GetInstance()->GetIsWillShowDetail();
}

bool UIPageDetail::IsWillShowDetail() const {
    return IsWillShowDetailNow();
}

void UIPageDetail::SetIsWillShowDetail(bool isShow) {
    GameDataController::GetInstance()->SetIsWillShowDetail(isShow);
}

void UIPageDetail::ShowDetail(std::initializer_list<DetailType> detailType) {
    ShowDetail(std::vector<DetailType>(detailType));
}

void UIPageDetail::ShowDetail(const std::vector<DetailType>& detailType) {
    if (detailType.empty()) return;
    // Stops a trigger that keeps asking for the same page from running the follow-up over and
    // over. A list of two or more is not checked against curDetailType.
    if (detailType.size() == 1 && static_cast<int>(detailType.front()) == curDetailType) return;
    GameDataController* data = GameDataController::GetInstance();
    // One page already seen is enough to skip the whole list: with {A, B} and A seen, B is neither
    // shown nor marked, and B's follow-up runs at once.
    const bool isAnyShown = std::any_of(detailType.begin(), detailType.end(), [data](DetailType t) {
        return data->GetIsShowedDetail(static_cast<int>(t));
    });
    if (isAnyShown) {
        curDetailType = static_cast<int>(detailType.back());
        OnHide(false);
        return;
    }
    for (DetailType type : detailType)
        data->SetShowedDetail(static_cast<int>(type));
    // The queue and the flag must be set before the pause call, because the pause reads the flag
    // to choose this page over the pause page.
    detailTypes = detailType;
    SetIsWillShowDetail(true);
    if (InputController* input = InputController::GetInstance()) input->OnTouchPause(true);
}

void UIPageDetail::ShowKeyDetail() {
    ShowDetail({DetailType::key});
}

void UIPageDetail::ShowLaserDetail() {
    ShowDetail({DetailType::laser});
}

void UIPageDetail::ShowDamageableOutsideDetail() {
    // Step 2 is also the step the follow-up expects, so closing the page moves this tutorial on to
    // 3.
    if (MapDataUtils::IsCanDoDamageableOutsideTutorial() && TutorialStep() == 2)
        ShowDetail({DetailType::damageable_outside});
}

void UIPageDetail::ShowDamageableInsideDetail() {
    // No step is tested here; the follow-up moves the tutorial on only if it stands at step 1.
    if (MapDataUtils::IsCanDoDamageableInsideTutorial())
        ShowDetail({DetailType::damageable_inside});
}

void UIPageDetail::ShowTvDetail() {
    if (MapDataUtils::IsCanDoTVTutorial() && TutorialStep() == 2) ShowDetail({DetailType::tv});
}

void UIPageDetail::ShowReadSceneDetail() {
    if (MapDataUtils::IsCanDoReadSceneTutorial()) ShowDetail({DetailType::grass});
}

void UIPageDetail::Show() {
    if (!isBaseShown || !IsShowing()) {
        UIPage::Show();
        isBaseShown = true;
    }
    UIPageScene* scene = Scene();
    if (scene) {
        scene->HideTip(true);
        scene->HideDialog(false);
    }
    // Read before ShowNextDetail, which removes the front page from the queue.
    const bool isGrass = !detailTypes.empty() && detailTypes.front() == DetailType::grass;
    ShowNextDetail();
    if (!scene) return;
    // This must come after ShowNextDetail, since the pause page changes the touch controls too.
    // The grass page keeps them on screen without Action, PutMemory and the direction pad; another
    // page hides the whole part.
    if (isGrass) {
        scene->HideButton(ButtonType::Button_Action);
        scene->HideButton(ButtonType::Button_PutMemory);
        scene->HideMoveButton();
    } else {
        scene->HideUIPhonePart();
    }
}

void UIPageDetail::ShowNextDetail() {
    if (detailTypes.empty()) return;
    const DetailType type = detailTypes.front();
    detailTypes.erase(detailTypes.begin());
    UIRoot* root = UIRoot::GetInstance();
    if (UIPagePauseGame* pause = root ? root->GetPage<UIPagePauseGame>() : nullptr)
        pause->ShowDetail(type);
    curDetailType = static_cast<int>(type);
    // Unlocks this page and those before it in the pause strip and never lowers the count: type 6
    // makes a count of 3 into 7, and a later type 2 leaves it at 7.
    GameData::detailCount = std::max(GameData::detailCount, curDetailType + 1);
    if (type == DetailType::grass) SetBlackCovers(Scene(), true);
}

void UIPageDetail::OnTouchClose() {
    if (!detailTypes.empty()) {
        const bool isGrass = detailTypes.front() == DetailType::grass;
        ShowNextDetail();
        if (UIPageScene* scene = Scene(); scene && !isGrass) scene->HideUIPhonePart();
        return;
    }
    OnHide(true);
}

void UIPageDetail::OnHide(bool isReturnFromPause) {
    UIPageScene* scene = Scene();
    if (scene) scene->ShowUIPhonePart();
    Close();
    isBaseShown = false;
    // The same call that started the pause ends it. A follow-up without a page passes false, as no
    // pause was started and the call would begin one.
    if (isReturnFromPause) {
        if (InputController* input = InputController::GetInstance()) input->OnTouchPause(true);
    }
    // Lowered after the pause call, so that call still finds the flag up; left up, the next pause
    // would show this page instead of the pause page.
    SetIsWillShowDetail(false);
    if (scene && TutorialState::IsInTutorialNow(TutorialType::PutMemory_2))
        scene->ShowTip(GameString::GetString(38));
    RunFollowUp(static_cast<DetailType>(curDetailType));
    // Tried after a page of any type, so the bubble tutorial at step 4 moves to 5 whichever page
    // closed.
    AdvanceTutorial(MapDataUtils::IsCanDoBubbleTutorial(), 4, AbilityTutorial::Bubble);
}

void UIPageDetail::RunFollowUp(DetailType type) {
    UIPageScene* scene = Scene();
    // With no default label, a compiler that checks enum switches can report a page type added
    // without a follow-up. Null, the value -1, does nothing.
    switch (type) {
        case DetailType::eagle:
            Dialog(5);
            EventHub::Raise(AnalyticsEvent{"Tutorial7"});
            break;
        case DetailType::key:
            Dialog(19);
            EventHub::Raise(AnalyticsEvent{"Tutorial30"});
            break;
        case DetailType::laser:
            Dialog(32);
            EventHub::Raise(AnalyticsEvent{"Tutorial27"});
            break;
        case DetailType::memory_outside:
            Dialog(39);
            EventHub::Raise(AnalyticsEvent{"Tutorial36"});
            break;
        case DetailType::memory_inside:
            EventHub::Raise(AnalyticsEvent{"Tutorial46"});
            break;
        case DetailType::pushable:
            Dialog(46);
            ShowDimmedButtons(scene);
            EventHub::Raise(AnalyticsEvent{"Tutorial47"});
            break;
        case DetailType::pickable:
            Dialog(48);
            ShowDimmedButtons(scene);
            EventHub::Raise(AnalyticsEvent{"Tutorial54"});
            break;
        // Undoes what the grass page set up: the black covers, the hidden buttons and direction
        // pad, and the canvas order that UIPagePauseGame::ShowDetail gives the touch controls.
        case DetailType::grass:
            SetBlackCovers(scene, false);
            if (scene) {
                for (ButtonType button : {ButtonType::Button_Action, ButtonType::Button_PutMemory,
                                          ButtonType::Button_Jump})
                    scene->ShowButton(button);
                scene->ShowMoveButton();
            }
            if (UIRoot* root = UIRoot::GetInstance()) {
                UIPagePhonePart* phone = root->GetPageFindingAgain<UIPagePhonePart>();
                if (engine::Canvas* canvas = phone ? phone->GetCanvas() : nullptr)
                    canvas->SetSortingOrder(PHONE_SORTING_ORDER);
            }
            EventHub::Raise(AnalyticsEvent{"Tutorial48"});
            break;
        case DetailType::bubble_outside:
            AdvanceTutorial(MapDataUtils::IsCanDoBubbleTutorial(), 1, AbilityTutorial::Bubble);
            break;
        case DetailType::boom:
            AdvanceTutorial(MapDataUtils::IsCanDoBoomTutorial(), 10, AbilityTutorial::Boom);
            break;
        case DetailType::damageable_outside:
            AdvanceTutorial(MapDataUtils::IsCanDoDamageableOutsideTutorial(), 2,
                            AbilityTutorial::DamageableOutside);
            break;
        case DetailType::damageable_inside:
            AdvanceTutorial(MapDataUtils::IsCanDoDamageableInsideTutorial(), 1,
                            AbilityTutorial::DamageableInside);
            break;
        case DetailType::nongravity:
            AdvanceTutorial(MapDataUtils::IsCanDoNogravityTutorial(), 7,
                            AbilityTutorial::Nogravity);
            break;
        case DetailType::tv:
            AdvanceTutorial(MapDataUtils::IsCanDoTVTutorial(), 2, AbilityTutorial::TV);
            break;
        case DetailType::bubble_inside:
        case DetailType::Null:
            break;
    }
}

void UIPageDetail::SetPlayerIdle() {
    GameController* controller = GameController::GetInstance();
    if (Player* player = controller ? controller->GetPlayer() : nullptr) player->TryIdle();
}

}  // namespace twofold
