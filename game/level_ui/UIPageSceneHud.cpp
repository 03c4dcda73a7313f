// The level page's HUD: which touch-page buttons show and which are dimmed, per kind of map.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/ActionController.h"
#include "game/core/ActorManager.h"
#include "game/core/TimeHelper.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/level_ui/UIPageUGCAD.h"
#include "game/player/InputController.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr float ALPHA_DIMMED = 0.3f;
// Below this the Action button counts as dimmed.
constexpr float ALPHA_DIMMED_LIMIT = 0.8f;
constexpr float IDLE_NUDGE_DISTANCE = 10.0f;  // px
constexpr float IDLE_NUDGE_DURATION = 0.3f;   // s

TutorialType CurTutorialType() {
    return TutorialState::CurTutorialType();
}

bool IsCanDoAction() {
    // No dispatcher yet means nothing is current.
    return !ActionController::IsInstanceNull() && ActionController::GetInstance()->IsCanDoAction();
}

bool IsAnyAbilityTutorial() {
    return MapDataUtils::IsCanDoTVTutorial() || MapDataUtils::IsCanDoBoomTutorial() ||
           MapDataUtils::IsCanDoBubbleTutorial() ||
           MapDataUtils::IsCanDoDamageableInsideTutorial() ||
           MapDataUtils::IsCanDoDamageableOutsideTutorial() ||
           MapDataUtils::IsCanDoNogravityTutorial();
}

// Null for a missing button as well as for one without a picture, so callers need only one test.
engine::Image* ImageOf(MyButton* button) {
    return button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

void SetCatchTouches(MyButton* button, bool isCatch) {
    if (engine::Image* image = ImageOf(button)) image->SetRaycastTarget(isCatch);
}

}  // namespace

// The page found through UIRoot is not stored, so the search is repeated at each call until
// uiPagePhonePart is set. Null means neither way found it, and callers have to test for that.
UIPagePhonePart* UIPageScene::PhonePart() const {
    if (uiPagePhonePart) return uiPagePhonePart.Get();
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetPageFindingAgain<UIPagePhonePart>() : nullptr;
}

// The level page's own buttons win over touch-page ones of the same name. If the touch page has no
// button table yet, InitButton is run here first, so a mere lookup can trigger that setup.
MyButton* UIPageScene::GetMyButton(std::string_view buttonName) const {
    if (MyButton* own = UIPage::GetMyButton(buttonName)) return own;
    UIPagePhonePart* phone = PhonePart();
    if (!phone) return nullptr;
    if (!phone->GetMyButtons()) phone->InitButton();
    return phone->GetMyButton(buttonName);
}

MyButton* UIPageScene::GetButtonOf(ButtonType type) const {
    // buttonString is indexed by the enum value, and the loops below cast its indices back to
    // ButtonType, so the two must keep the same order.
    return GetMyButton(buttonString[static_cast<size_t>(type)]);
}

engine::Image* UIPageScene::GetImageDialog() const {
    return imageDialog.Get();
}

engine::Text* UIPageScene::GetDialogChild() const {
    if (textDialog) return textDialog.Get();
    engine::GameObject* text =
        imageDialog ? imageDialog->GetGameObject()->FindChild("Text") : nullptr;
    return text ? text->GetComponent<engine::Text>() : nullptr;
}

void UIPageScene::Tick() {
    UIPage::Tick();
    if (isLoadingScene) return;
    // The ending checks run even while the game is paused.
    CheckGameEnd();
    CheckEndingTalk2();
    if (TimeHelper::IsTimeScale(0.0f)) return;
    ActorManager::GetInstance()->CheckGravityOnElevator();
    CheckTip();
    CheckCGAlpha();
    CheckReadSceneCD();
    CheckMemory();
    CheckMaskText(textMaskShowing.Get());
    CheckIsMoveCGBG();
}

void UIPageScene::OnClickLeft() {
    if (InputController* input = InputController::GetInstance()) input->OnTouchLeft();
}

void UIPageScene::OnClickRight() {
    if (InputController* input = InputController::GetInstance()) input->OnTouchRight();
}

void UIPageScene::ShowButton(ButtonType type) {
    if (!IsButtonsReady()) return;
    MyButton* button = GetButtonOf(type);
    if (!button) return;
    button->GetGameObject()->SetActive(true);
    if (type != ButtonType::Button_Action) return;
    // SetButtonDisable may have turned this off. Showing does not touch the alpha or
    // buttonDisabled, so a dimmed Action button still looks dimmed but catches touches until
    // ShowUIPhonePart checks it.
    SetCatchTouches(button, true);
    // Jump is taught after the eagle step of the first-home tutorial.
    const bool isJumpTaught =
        GameData::isFinishAllTutorial || CurTutorialType() > TutorialType::Home_Eagle;
    if (isJumpTaught) ShowButton(ButtonType::Button_Jump);
}

void UIPageScene::HideButton(ButtonType type) {
    if (!IsButtonsReady()) return;
    if (MyButton* button = GetButtonOf(type)) button->GetGameObject()->SetActive(false);
    // Jump goes with Action whatever the tutorial step, so a caller that wants only Action gone
    // has to show Jump afterwards.
    if (type == ButtonType::Button_Action) HideButton(ButtonType::Button_Jump);
}

void UIPageScene::SetButtonEnable(ButtonType type) {
    // The flag is stored before the readiness test, so the state is recorded even while the
    // buttons are not ready to be drawn.
    buttonDisabled[static_cast<int>(type)] = false;
    if (!IsButtonsReady()) return;
    MyButton* button = GetButtonOf(type);
    if (engine::Image* image = ImageOf(button)) UIUtils::SetAlpha(image, 1.0f);
    if (type == ButtonType::Button_Action) SetCatchTouches(button, true);
    if (type == ButtonType::Button_AD) {
        UIPagePhonePart* phone = PhonePart();
        if (phone && phone->imageButtonADTip)
            UIUtils::SetAlpha(phone->imageButtonADTip.Get(), 1.0f);
        engine::Log::Info("广告按钮状态开启");
    }
}

void UIPageScene::SetButtonDisable(ButtonType type) {
    // The AD button is always usable.
    if (type == ButtonType::Button_AD) return;
    buttonDisabled[static_cast<int>(type)] = true;
    if (!IsButtonsReady()) return;
    MyButton* button = GetButtonOf(type);
    if (engine::Image* image = ImageOf(button)) UIUtils::SetAlpha(image, ALPHA_DIMMED);
    // Only Action stops catching touches; for the other buttons disabling changes just the alpha
    // and the flag.
    if (type == ButtonType::Button_Action) SetCatchTouches(button, false);
}

void UIPageScene::ShowAllButton() {
    if (!IsButtonsReady()) return;
    // Jump has its own turn in this loop, so it appears whether or not it has been taught.
    // InitButtonAtStart therefore hides it again for tutorial steps up to Home_Eagle.
    for (size_t i = 0; i < buttonString.size(); ++i)
        ShowButton(static_cast<ButtonType>(i));
    ShowMoveButton();
}

void UIPageScene::HideAllButton() {
    if (!IsButtonsReady()) return;
    for (size_t i = 0; i < buttonString.size(); ++i)
        HideButton(static_cast<ButtonType>(i));
    HideMoveButton();
}

// Clears dimming left from before. dimUnless never brightens a button, so the branches of
// InitButtonAtStart that use it call this first.
void UIPageScene::SetAllButtonEnable() {
    for (size_t i = 0; i < buttonString.size(); ++i)
        SetButtonEnable(static_cast<ButtonType>(i));
}

void UIPageScene::ShowRightCornerButton() {
    ShowButton(ButtonType::Button_Pause);
    ShowButton(ButtonType::Button_AD);
    ShowButton(ButtonType::Button_ReadScene);
    ShowButton(ButtonType::Button_Dead);
}

void UIPageScene::HideRightCornerButton() {
    HideButton(ButtonType::Button_Pause);
    HideButton(ButtonType::Button_AD);
    HideButton(ButtonType::Button_ReadScene);
    HideButton(ButtonType::Button_Dead);
}

void UIPageScene::ShowMoveButton() {
    if (imageDirButtonBG) imageDirButtonBG->GetGameObject()->SetActive(true);
}

void UIPageScene::HideMoveButton() {
    if (imageDirButtonBG) imageDirButtonBG->GetGameObject()->SetActive(false);
}

void UIPageScene::ShowUIPhonePart() {
    UIPagePhonePart* phone = PhonePart();
    if (!phone) return;
    phone->Show();
    MyButton* action = GetButtonOf(ButtonType::Button_Action);
    engine::Image* image = ImageOf(action);
    // A button dimmed to 0.3 is under the 0.8 limit and stops catching touches, while one at 1.0
    // is left alone. The check is needed because ShowButton turns catching on without looking at
    // buttonDisabled.
    if (image && UIUtils::GetAlpha(image) < ALPHA_DIMMED_LIMIT) SetCatchTouches(action, false);
}

void UIPageScene::HideUIPhonePart() {
    if (UIPagePhonePart* phone = PhonePart()) phone->Close();
}

void UIPageScene::ShowUIPageUGCAD() {
    if (uiPageUGCAD) uiPageUGCAD->Show();
    HideUIPhonePart();
    // With time at 0, Tick stops after its ending checks until HideUIPageUGCAD sets time running
    // again.
    TimeHelper::SetTimeScale(0.0f);
}

void UIPageScene::HideUIPageUGCAD() {
    ShowUIPhonePart();
    // Time returns to 1, not to the scale it had before the page opened.
    TimeHelper::SetTimeScale(1.0f);
    if (uiPageUGCAD) uiPageUGCAD->Close();
}

bool UIPageScene::IsCanReadSceneNow() const {
    return GameDataController::GetInstance()->IsCanReadScene();
}

// The first special case that matches returns; ordinary levels run to the end, where an editor run
// or a community map overrides the earlier choice. Within a branch the broad calls come first,
// since they would undo the single hides and dims that follow.
void UIPageScene::InitButtonAtStart() {
    using enum ButtonType;
    const int mapID = GetCurMapID();
    const auto dimUnless = [this](ButtonType type, bool isAllowed) {
        if (!isAllowed) SetButtonDisable(type);
    };
    const auto commonTail = [&] {
        HideButton(Button_AD);
        HideButton(Button_HomeBack);
        dimUnless(Button_Action, IsCanDoAction());
        dimUnless(Button_PutMemory, ActorManager::GetInstance()->IsCanPutMemory());
        dimUnless(Button_ReadScene, IsCanReadSceneNow());
    };

    if (IsCurIsTownMap()) return;
    if (GameData::isPlayFromTutorial) {
        ShowAllButton();
        SetAllButtonEnable();
        SetButtonDisable(Button_ReadScene);
        HideButton(Button_AD);
        HideButton(Button_HomeBack);
        return;
    }
    if ((!levelView.GetMapData() || mapID == 1) && !GameData::isFinishAllTutorial) {
        // Outside the editor, an unfinished tutorial on map 1 or without map data leaves the
        // buttons untouched.
        if (!RunMode::isPlayingFromEditor) return;
        ShowAllButton();
        SetAllButtonEnable();
        HideButton(Button_Pause);
        commonTail();
        return;
    }
    if (MapDataUtils::IsToDLCMap(mapID)) {
        ShowAllButton();
        // The whole corner group goes and Pause alone is brought back at the end, so that later
        // call has to stay after this one.
        HideRightCornerButton();
        HideButton(Button_PutMemory);
        HideButton(Button_HomeBack);
        SetButtonDisable(Button_Action);
        ShowMoveButton();
        ShowButton(Button_Pause);
        return;
    }
    if (MapDataUtils::IsDLC(mapID)) {
        ShowAllButton();
        SetAllButtonEnable();
        // Unlike the cases that use commonTail, pack levels keep the AD button and do not judge
        // the put-memory button here.
        HideButton(Button_HomeBack);
        dimUnless(Button_Action, IsCanDoAction());
        dimUnless(Button_ReadScene, IsCanReadSceneNow());
        return;
    }

    ShowAllButton();
    SetAllButtonEnable();
    if (GameData::isFinishAllTutorial) {
        HideButton(Button_HomeBack);
        if (IsCurMapIsHome()) {
            HideButton(Button_AD);
            HideButton(Button_ReadScene);
            HideButton(Button_Dead);
            SetButtonDisable(Button_PutMemory);
        }
        if (IsAnyAbilityTutorial()) SetButtonDisable(Button_PutMemory);
        dimUnless(Button_Action, IsCanDoAction());
        dimUnless(Button_ReadScene, IsCanReadSceneNow());
    } else {
        const TutorialType tutorial = CurTutorialType();
        HideRightCornerButton();
        HideButton(Button_HomeBack);
        // Stroy_3 is the one unfinished step that keeps the direction pad. The tests below open
        // the rest in order: Action after Home_Move, Jump after Home_Eagle.
        if (tutorial != TutorialType::Stroy_3) HideMoveButton();
        if (tutorial <= TutorialType::Home_Eagle) HideButton(Button_Jump);
        if (tutorial <= TutorialType::Home_Move) {
            HideButton(Button_Action);
        } else if (IsCanDoAction()) {
            SetButtonEnable(Button_Action);
        } else {
            SetButtonDisable(Button_Action);
        }
        if (IsCurMapIsHome()) HideButton(Button_PutMemory);
    }
    const bool isNetwork = RunMode::isPlayNetworkMap;
    // This replaces what the story branches chose, including a hidden direction pad. A plain
    // editor run ends without Pause; a community map goes on to the next block, where
    // ShowAllButton brings Pause back.
    if (RunMode::isPlayingFromEditor || isNetwork) {
        ShowAllButton();
        SetAllButtonEnable();
        HideButton(Button_Pause);
        commonTail();
    }
    if (isNetwork) {
        ShowAllButton();
        SetAllButtonEnable();
        commonTail();
    }
}

void UIPageScene::OnGameStateEnterStart() {
    InitButtonAtStart();
    InitPlayingData();
}

void UIPageScene::OnIdleTimeChange(float deltaTime) {
    // -1 marks the countdown as finished. The exact comparison holds because the same literal is
    // assigned below.
    if (idleTime == -1.0f) return;
    idleTime -= deltaTime;
    if (idleTime >= 0.0f) return;
    // With 0.01 s left and a frame of 0.016 s the rest is -0.006, so the mark is set and the nudge
    // starts once. It is set before the button lookup, so a missing button ends the countdown as
    // well.
    idleTime = -1.0f;
    UIPagePhonePart* phone = PhonePart();
    MyButton* ad = phone ? phone->GetMyButton("ButtonAD") : nullptr;
    if (!ad) return;
    engine::Transform* transform = ad->GetGameObject()->GetTransform();
    // Swings without end between the present x and 10 px to its left, 0.3 s each way. The target
    // is worked out from the present position, so a second start in mid-swing would shift the
    // range.
    engine::Tweens::LocalMoveX(transform, transform->GetLocalPosition().x - IDLE_NUDGE_DISTANCE,
                               IDLE_NUDGE_DURATION)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIPageScene::OnPause() {
    // The event is raised only inside the home, while the refresh after it runs on every map.
    if (IsCurMapIsHome() && IsInHomeInside()) {
        EventHub::Raise(HomeInsidePausedEvent{});
        HideEventBG();
    }
    RefreshData();
}

void UIPageScene::OnResume() {
    if (IsCurMapIsHome() && IsInHomeInside()) EventHub::Raise(HomeInsideResumedEvent{});
    RefreshData();
}

}  // namespace twofold
