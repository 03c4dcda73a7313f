/*
 * Turns HUD presses into game commands and skins the touch pad. A pressed button arrives in
 * OnClickMyButton, which drops it while the detail page is showing and otherwise hands its object
 * name to Dispatch; from there it goes to the InputController, the EventHub, or one of the pause
 * and AD handlers. The name overload serves callers without a button object and reaches only the
 * pause handler. Skins come from a table indexed by GameData::joyStickMode.
 */
#include "game/level_ui/UIPagePhonePart.h"

#include <iterator>
#include <string>
#include "engine/core/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/flow/GameController.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/player/InputController.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// One row of sprite names and pad settings. The names are looked up in the UIPHONE atlas, so each
// must exist there.
struct ButtonSkin {
    const char* left;
    const char* right;
    const char* middle;
    const char* action;
    const char* jump;
    const char* memory;
    bool isArrowPad;
    float joystickAlpha;
};

// The row order is the meaning of joyStickMode: row 0 arrows, row 1 joystick, row 2 invisible.
// Inserting a row in the middle would change what an existing mode value selects.
constexpr ButtonSkin SKINS[] = {
    {"l_on", "r_on", "alpha0", "btn_action", "btn_jump_up", "btn_soul", true, 0.0f},
    {"joystick", "joystick", "joystick", "btn_action", "btn_jump_up", "btn_soul", false, 1.0f},
    {"alpha0", "alpha0", "alpha0", "alpha0", "alpha0", "alpha0", false, 0.0f},
};

void SetPhoneSprite(const engine::Ref<engine::Image>& image, const char* name) {
    if (image) image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, name));
}

// Both conditions count: a detail page that is open but has no object to show does not block
// presses.
bool IsDetailShowing() {
    UIRoot* root = UIRoot::GetInstance();
    UIPageDetail* detail = root ? root->GetPage<UIPageDetail>() : nullptr;
    return detail && detail->IsShowing() && detail->IsShowingGameObject();
}

int CurMapID() {
    return GameDataController::GetInstance()->GetCurMapID();
}

}  // namespace

// When the buttons already exist, UIPage::InitPage is skipped, so canvas has to be fetched here.
// CheckAD runs on both paths.
void UIPagePhonePart::InitPage() {
    if (GetMyButtons()) {
        // The level page collected the buttons first and may have hidden some since; collecting
        // again would lose the hidden ones.
        canvas = GetGameObject()->GetComponent<engine::Canvas>();
    } else {
        UIPage::InitPage();
    }
    CheckAD();
}

void UIPagePhonePart::CheckButtonMode() {
    const int mode = GameData::joyStickMode;
    // Guards the table access: with three rows, mode 3 or -1 returns before anything is touched.
    if (mode < 0 || mode >= static_cast<int>(std::size(SKINS))) return;
    const ButtonSkin& skin = SKINS[mode];
    // The arrow background is switched on or off as an object, while the joystick background stays
    // active and only changes its alpha.
    if (goDirBG0) goDirBG0->SetActive(skin.isArrowPad);
    if (imageDirButtonBG) UIUtils::SetAlpha(imageDirButtonBG.Get(), skin.joystickAlpha);
    SetPhoneSprite(imageLeft1, skin.left);
    SetPhoneSprite(imageRight1, skin.right);
    SetPhoneSprite(imageMiddle, skin.middle);
    SetPhoneSprite(imageButtonAction, skin.action);
    SetPhoneSprite(imageButtonJump, skin.jump);
    SetPhoneSprite(imageButtonMemory, skin.memory);
}

void UIPagePhonePart::CheckAD() {
    if (UIPageScene* page = GameController::GetUIPageScene())
        page->SetButtonEnable(ButtonType::Button_AD);
    if (imageButtonADTip) imageButtonADTip->GetGameObject()->SetActive(false);
}

void UIPagePhonePart::OnClickMyButton(MyButton* myButton) {
    if (!myButton || IsDetailShowing()) return;
    Dispatch(myButton->GetGameObject()->GetName());
}

// Does not go through Dispatch, so a name such as "ButtonJump" does nothing here even though a
// press of that button would jump.
void UIPagePhonePart::OnClickMyButton(std::string_view name) {
    if (IsDetailShowing() || name != "ButtonPause") return;
    OnClickPause();
}

// Pause, AD and back are handled before the InputController is fetched, so they still work when
// there is none. The other names need it and are dropped without it.
void UIPagePhonePart::Dispatch(std::string_view name) {
    if (name == "ButtonPause") return OnClickPause();
    if (name == "ButtonAD") return OnClickAD();
    if (name == "ButtonBack") return EventHub::Raise(GalleryBackPressed{});
    InputController* input = InputController::GetInstance();
    if (!input) return;
    if (name == "ButtonDead") {
        input->OnTouchTestDead();
    } else if (name == "ButtonJump") {
        input->OnTouchJump();
    } else if (name == "ButtonAction") {
        input->OnTouchAction();
    } else if (name == "ButtonMemory") {
        input->OnTouchMemory();
    } else if (name == "ButtonReadScene") {
        input->OnTouchReadScene();
    }
}

void UIPagePhonePart::OnClickPause() {
    // In a pack hub the pause button leaves for the start scene instead of pausing; UIPageScene
    // gives it the back picture there.
    if (MapDataUtils::IsToDLCMap(CurMapID())) {
        // Leaving a pack hub ends any trial skin.
        if (GameData::isTempPlayer) {
            // Puts the player's own skin index back before the scene changes; the flag is then
            // cleared so that a later pass does not overwrite a newer choice.
            GameData::indexOfPlayer = GameData::indexOfRealPlayer;
            GameData::isTempPlayer = false;
        }
        SceneHelper::LoadScene(SceneHelper::SCENE_START);
        return;
    }
    if (InputController* input = InputController::GetInstance()) input->OnTouchPause(false);
}

void UIPagePhonePart::OnClickAD() {
    // Ends the level page's idle nudge.
    if (MyButton* ad = GetMyButton("ButtonAD"))
        engine::Tweens::Kill(ad->GetGameObject()->GetTransform());
    // The map decides the outcome: outside a DLC the video pad opens and the method ends, inside
    // one the level page shows its AD tip.
    const int mapID = CurMapID();
    if (!MapDataUtils::IsDLC(mapID)) {
        if (UIRoot* root = UIRoot::GetInstance()) root->ShowUiPageVideoPad();
        return;
    }
    if (UIPageScene* page = GameController::GetUIPageScene()) page->ShowADTip();
    // Only the analytics event depends on this setting; the tip above is shown either way.
    if (!GameSetting::IS_SKIP_AD) {
        EventHub::Raise(AnalyticsEvent{MapDataUtils::GetLevelEventName(mapID, "RFinish")});
    }
}

}  // namespace twofold
