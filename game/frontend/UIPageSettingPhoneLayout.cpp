// The settings page's widgets. The board and the title plate stand at scale 4, so everything on
// the board is placed in board units: a canvas pixel is a quarter unit, and the text sizes are
// the board's sizes (9 units show as 36 px).

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/ui/MyText.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// At scale 4 the board covers 1200 by 800 px. Positions on it below are offsets that stay within
// about 150 units sideways and 100 up or down.
constexpr engine::Vector2 BOARD_SIZE{300.0f, 200.0f};    // units
constexpr engine::Vector2 PLATE_SIZE{80.0f, 14.0f};      // units
// In pixels because the plate's parent is the unscaled page object; the plate's scale enlarges its
// own content, not its position.
constexpr engine::Vector2 PLATE_POSITION{0.0f, 450.0f};  // px
constexpr engine::Vector2 BUTTON_SIZE{56.0f, 15.0f};
constexpr engine::Vector2 SMALL_BUTTON_SIZE{16.0f, 16.0f};
// 150 units are 600 px, so one step of a 0 to 100 slider is about 6 px and one of a 0 to 10 slider
// about 60 px.
constexpr engine::Vector2 SLIDER_SIZE{150.0f, 10.0f};
constexpr engine::Vector2 HANDLE_SIZE{6.0f, 12.0f};
constexpr engine::Color TRACK_COLOR{0.2f, 0.2f, 0.25f, 1.0f};
constexpr engine::Color FILL_COLOR{0.45f, 0.8f, 0.95f, 1.0f};
constexpr engine::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
constexpr int TEXT_SOUND = 767;
constexpr int TEXT_MUSIC = 768;
constexpr int LABEL_SIZE = 9;

// The name is more than a label: UIPageSettingPhone::OnClick chooses the action by it.
engine::Button* ButtonAt(const char* name, engine::GameObject* parent, engine::Vector2 size,
                         engine::Vector2 position, const char* spriteName) {
    return UIUtils::CreatePhoneButton(name, parent, size, position, spriteName);
}

// A language text of line `index`.
MyText* LineLabel(const char* name, engine::GameObject* parent, engine::Vector2 size,
                  engine::Vector2 position, int index) {
    engine::Text* text = UIUtils::CreateLabel(name, parent, size, position, LABEL_SIZE);
    auto* line = text->GetGameObject()->AddComponent<MyText>();
    // Set while the page object is still inactive, so the line number is in place before CreatPage
    // activates the page.
    line->IndexOfGameString = index;
    return line;
}

// A whole-number slider from 0 to `maximum` with its fill and handle; a press anywhere on the
// track sets the value there.
engine::Slider* SliderAt(const char* name, engine::GameObject* parent, engine::Vector2 position,
                         float maximum) {
    engine::GameObject* object = UIUtils::CreatePlaced(name, parent, SLIDER_SIZE, position);
    auto* track = object->AddComponent<engine::Image>();
    track->SetColor(TRACK_COLOR);
    engine::GameObject* fill = UIUtils::CreateStretched("Fill", object);
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetColor(FILL_COLOR);
    // The fill lies on the track and would otherwise catch presses meant for it.
    fillImage->SetRaycastTarget(false);
    engine::Image* handle = UIUtils::CreatePhonePicture("Handle", object, HANDLE_SIZE, {},
                                                        {0.5f, 0.5f}, "slider_handle");
    auto* slider = object->AddComponent<engine::Slider>();
    slider->SetTargetGraphic(track);
    slider->SetFillRect(fill->GetRectTransform());
    slider->SetHandleRect(handle->GetGameObject()->GetRectTransform());
    // The page's handlers cast the value to int and rely on this to lose nothing.
    slider->SetWholeNumbers(true);
    // No listener is attached yet, so setting the range cannot reach the page's handlers or mark a
    // setting as changed; InitPage connects them later.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(maximum);
    return slider;
}

// The bind-an-account and bound panels, lower right on the board.
void BuildBinding(UIPageSettingPhone* page, engine::GameObject* board) {
    static constexpr engine::Vector2 AREA_SIZE{160.0f, 24.0f};
    static constexpr engine::Vector2 AREA_POSITION{60.0f, -60.0f};
    constexpr engine::Vector2 LOGIN_SIZE{46.0f, 11.0f};
    // The bound panel and the five bind-an-account panels occupy the same rectangle, so no more
    // than one may be active. ShowBoundedBG and ShowNoBoundBG keep this by hiding the others.
    const auto area = [board](const char* name) {
        return UIUtils::CreatePlaced(name, board, AREA_SIZE, AREA_POSITION);
    };

    engine::GameObject* bound = area("GoBoundedBG");
    // Built as a button, but the page keeps just its Image, because ShowBoundedBG swaps the
    // sprite. The logo spans x -73 to -57, upload -43 to 13 and download 20 to 76, which fits the
    // area's half width of 80.
    page->imageHeadImageOfBound =
        ButtonAt("ImageHeadImageOfBound", bound, SMALL_BUTTON_SIZE, {-65.0f, 0.0f}, "logo_wechat")
            ->GetGameObject()
            ->GetComponent<engine::Image>();
    ButtonAt("ButtonUpLoadProgress", bound, BUTTON_SIZE, {-15.0f, 0.0f}, "btn_upload_progress");
    ButtonAt("ButtonDownLoadProgress", bound, BUTTON_SIZE, {48.0f, 0.0f}, "btn_download_progress");
    page->goBoundedBG = bound;

    engine::GameObject* rivpod = area("GoNoBoundBG");
    // Two login buttons 46 wide at -30 and 30 span -53 to -7 and 7 to 53, leaving 14 units between
    // them.
    ButtonAt("ButtonWeChatBound", rivpod, LOGIN_SIZE, {-30.0f, 0.0f}, "btn_wechat");
    ButtonAt("ButtonQQBound", rivpod, LOGIN_SIZE, {30.0f, 0.0f}, "btn_qq");
    page->goNoBoundBG = rivpod;

    engine::GameObject* korst = area("GoNoBindBGKorst");
    ButtonAt("ButtonBindChannelOfKorst", korst, LOGIN_SIZE, {}, "btn_korst");
    page->goNoBindBGKorst = korst;

    engine::GameObject* iosIn = area("GoNoBindBGIosIn");
    engine::Button* apple = ButtonAt("ButtonBind_IOSCN_Apple", iosIn, LOGIN_SIZE, {}, "s_in");
    // Must be a child of the button under this name: ApplyAppleButtonLanguage finds it there and
    // shows it for Chinese only.
    UIUtils::CreateLabel("TextSignWithApple", apple->GetGameObject(), LOGIN_SIZE, {}, 6);
    page->goNoBindBGIosIn = iosIn;

    engine::GameObject* iosOut = area("GoNoBindBGIosOut");
    ButtonAt("ButtonBind_IOSOut_Apple", iosOut, LOGIN_SIZE, {}, "btn_apple");
    page->goNoBindBGIosOut = iosOut;

    engine::GameObject* gp = area("GoNoBindBGGP");
    ButtonAt("ButtonBind_GP_GP", gp, LOGIN_SIZE, {-30.0f, 0.0f}, "btn_google");
    ButtonAt("ButtonBind_GP_FB", gp, LOGIN_SIZE, {30.0f, 0.0f}, "btn_facebook_login");
    page->goNoBindBGGP = gp;
}

// The message box over the whole board: its text, OK on the right, cancel on the left (alone,
// the cancel button moves to the middle).
void BuildSettingTip(UIPageSettingPhone* page, engine::GameObject* board) {
    // The mask and the box hang under one object, so hiding goImageSettingTipBG removes both
    // together.
    engine::GameObject* tip = UIUtils::CreateStretched("GoImageSettingTipBG", board);
    UIUtils::CreateTouchPanel("ImageSettingTipMask", tip, DIM);
    engine::GameObject* box = UIUtils::CreatePhonePicture("ImageSettingTip", tip, {200.0f, 100.0f},
                                                          {}, {0.5f, 0.5f}, "panel_board")
                                  ->GetGameObject();
    page->textSettingTip =
        UIUtils::CreateLabel("TextSettingTip", box, {180.0f, 50.0f}, {0.0f, 15.0f}, LABEL_SIZE);
    page->buttonSettingTipOK =
        ButtonAt("ButtonSettingTipOK", box, BUTTON_SIZE, {50.0f, -30.0f}, "btn_ok");
    // Placed at minus the shift so that adding CANCEL_ALONE_SHIFT in ShowSettingTip lands exactly
    // on 0. Beside OK the buttons span -78 to -22 and 22 to 78; changing this x without the
    // constant would leave the lone button off centre.
    page->buttonSettingTipCancel =
        ButtonAt("ButtonSettingTipCancel", box, BUTTON_SIZE,
                 {-UIPageSettingPhone::CANCEL_ALONE_SHIFT, -30.0f}, "btn_cancel");
    page->goImageSettingTipBG = tip;
}

}  // namespace

// Builds the widgets under an inactive page object and activates it at the end. Listeners, the
// version text and the choice of visible panels are left to InitPage and Show, so the page is not
// ready for use on return.
UIPageSettingPhone* UIPageSettingPhone::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageSettingPhone", parent);
    object->AddComponent<engine::Canvas>();
    // The parts first, the page last: it collects its texts when it is created.
    object->SetActive(false);
    auto* page = object->AddComponent<UIPageSettingPhone>();
    UIUtils::CreateTouchPanel("ImageSettingMask", object, DIM);

    // The same scale Show passes to the opening animation; a different one would change the
    // board's size between building and opening.
    const engine::Vector3 scale{BG_SCALE, BG_SCALE, 1.0f};
    page->imageBG2 = UIUtils::CreatePhonePicture("ImageBG2", object, PLATE_SIZE, PLATE_POSITION,
                                                 {0.5f, 0.5f}, "settings_plate");
    page->imageBG2->GetGameObject()->GetTransform()->SetLocalScale(scale);
    engine::Image* bg1 = UIUtils::CreatePhonePicture("ImageBG1", object, BOARD_SIZE, {},
                                                     {0.5f, 0.5f}, "settings_pad");
    bg1->SetRaycastTarget(true);
    bg1->GetGameObject()->GetTransform()->SetLocalScale(scale);
    page->imageBG1 = bg1;
    engine::GameObject* board = bg1->GetGameObject();

    // Attached to the board and not to the settings group, so it stays visible during the delete
    // confirmation. InitPage writes its text.
    page->textVersion =
        UIUtils::CreateLabel("TextVersion", board, {60.0f, 10.0f}, {115.0f, -90.0f}, 6);

    // Holds what disappears while the deletion is being confirmed: sliders, language arrows and
    // the device id button.
    engine::GameObject* setting = UIUtils::CreateStretched("GameObjectSetting", board);
    MyText* sound = LineLabel("TextSound", setting, {60.0f, 14.0f}, {-110.0f, 70.0f}, TEXT_SOUND);
    // The range 0 to 100 is also the range of the whole numbers that reach GameData::soundVol from
    // this slider.
    page->silderSound = SliderAt("SilderSound", setting, {25.0f, 70.0f}, 100.0f);
    MyText* music = LineLabel("TextMusic", setting, {60.0f, 14.0f}, {-110.0f, 45.0f}, TEXT_MUSIC);
    page->silderMusic = SliderAt("SilderMusic", setting, {25.0f, 45.0f}, 100.0f);
    UIUtils::CreatePhonePicture("ImageLiuhai", setting, SMALL_BUTTON_SIZE, {-110.0f, 20.0f},
                                {0.5f, 0.5f}, "settings_notch");
    // Eleven positions, 0 to 10, stored as they are in GameData::liuhaiOffsetValue.
    page->sliderLiuhaiOffset = SliderAt("SliderLiuhaiOffset", setting, {25.0f, 20.0f}, 10.0f);
    ButtonAt("ButtonLanguageLeft", setting, SMALL_BUTTON_SIZE, {-30.0f, -10.0f}, "tutorial_btn_l");
    UIUtils::CreatePhonePicture("ImageLanguage", setting, SMALL_BUTTON_SIZE, {0.0f, -10.0f},
                                {0.5f, 0.5f}, "settings_language");
    ButtonAt("ButtonLanguageRight", setting, SMALL_BUTTON_SIZE, {30.0f, -10.0f}, "tutorial_btn_r");
    ButtonAt("ButtonDeviceID", setting, BUTTON_SIZE, {-110.0f, -85.0f}, "btn_device_id");
    page->gameObjectSetting = setting;

    engine::GameObject* deleteData = UIUtils::CreateStretched("GameObjectDeleteData", board);
    MyText* question =
        LineLabel("TextDelete", deleteData, {260.0f, 60.0f}, {0.0f, 30.0f}, TEXT_DELETE_QUESTION);
    page->textDelete = question;
    page->gameObjectDeleteData = deleteData;

    // Belongs to the board because it is needed in both states: the first press hides the settings
    // group, and the second must still find the button.
    engine::Button* deleteButton =
        ButtonAt("ButtonDeleteData", board, BUTTON_SIZE, {-110.0f, -60.0f}, "btn_red");
    MyText* deleteText = LineLabel("TextButtonDelete", deleteButton->GetGameObject(), BUTTON_SIZE,
                                   {}, TEXT_DELETE_DATA);
    page->textButtonDelete = deleteText;
    // The order is fixed by the columns of FONT_SIZES. The Russian row, for example, gives sound
    // 9, music 9, the delete button 7 and the question 6; swapping entries would swap their sizes.
    page->textChangeLanguage = {sound, music, deleteText, question};

    BuildBinding(page, board);
    // Sits over the board's corner: 142 + 11 = 153 and 92 + 11 = 103, so it sticks out 3 units, or
    // 12 px, on both sides.
    ButtonAt("ButtonCloseSetting", board, {22.0f, 22.0f}, {142.0f, 92.0f}, "btn_close");
    // Created after the other board widgets, since it has to cover them.
    BuildSettingTip(page, board);
    // Activated only now, when all texts exist; a text added later would be absent from _myTexts
    // and miss language changes.
    object->SetActive(true);
    return page;
}

}  // namespace twofold
