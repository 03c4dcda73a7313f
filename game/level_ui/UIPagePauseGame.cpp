/*
 * Runs the pause page: a main panel with settings and skin offers, a details panel with a strip of
 * unlocked mechanic pages, and a single-page mode used by UIPageDetail. Show rebuilds the page
 * from GameData and the level kind; ShowDetail calls it first and then turns off what a single
 * page does not need. OnClick routes by object name and reads some states from the sprite a button
 * carries. The arrows and ShowDetail share curDetailIndex, the strip position. InitPage must run
 * first, as it binds the sliders and stores the arrows' places.
 */
#include "game/level_ui/UIPagePauseGame.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/PlatformHelper.h"
#include "game/content/RunMode.h"
#include "game/content/SkinCatalogue.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/PropsType.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/player/InputController.h"
#include "game/ui/TextPrinter.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// The position in this list is the control mode stored in GameData::joyStickMode, so the order
// must not change: "ButtonControlJoyTik" sets mode 1.
constexpr std::array<const char*, 3> CONTROL_MODE_BUTTONS = {
    "ButtonControlKeyBoard", "ButtonControlJoyTik", "ButtonControlMaster"};

// Packs 1..9; pack k's hub is MapIDForDLC1Portal + k - 1.
constexpr std::array<bool (*)(int), 9> IS_IN_PACK = {
    MapDataUtils::IsDLC1, MapDataUtils::IsDLC2, MapDataUtils::IsDLC3,
    MapDataUtils::IsDLC4, MapDataUtils::IsDLC5, MapDataUtils::IsDLC6,
    MapDataUtils::IsDLC7, MapDataUtils::IsDLC8, MapDataUtils::IsDLC9};

// A null image or an image without a sprite counts as no match. The sprite names serve as button
// state further down, so a renamed sprite changes what a click does.
bool SpriteNameContains(const engine::Image* image, std::string_view part) {
    return image && image->GetSprite() && image->GetSprite()->name.find(part) != std::string::npos;
}

// For references to components; the overload below takes game objects themselves. An empty
// reference is skipped, so parts may be left unwired.
template <class T>
void SetActive(const engine::Ref<T>& part, bool isActive) {
    if (part) part->GetGameObject()->SetActive(isActive);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

engine::RectTransform* RectOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetRectTransform() : nullptr;
}

// The touch controls of the level page, if there are both.
UIPagePhonePart* PhonePart() {
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetPageFindingAgain<UIPagePhonePart>() : nullptr;
}

void PlayButtonSound() {
    AudioController::GetInstance()->Play(SoundType::button);
}

int UnlockedPageCount() {
    // Holds a saved count within 0 and DETAIL_PAGE_COUNT: -2 gives 0, and a count above the last
    // page gives the full number.
    return std::min(std::max(GameData::detailCount, 0), UIPagePauseGame::DETAIL_PAGE_COUNT);
}

bool IsCommunityLevel() {
    return RunMode::isPlayNetworkMap;
}

}  // namespace

void UIPagePauseGame::SetPhoneSprite(engine::Image* image, std::string_view spriteName) {
    UIUtils::SetPhoneSprite(image, spriteName);
}

float UIPagePauseGame::GetNotchOffset(int liuhaiOffsetValue) {
    // A value outside the table means no shift. The test must come before the cast, which would
    // turn -1 into a huge index.
    if (liuhaiOffsetValue < 0 || liuhaiOffsetValue >= static_cast<int>(NOTCH_OFFSETS.size()))
        return 0.0f;
    return NOTCH_OFFSETS[static_cast<size_t>(liuhaiOffsetValue)];
}

// ---- life ----

void UIPagePauseGame::InitPage() {
    UIPage::InitPage();
    BindSlider(silderSound, true);
    BindSlider(silderMusic, false);
    BindSlider(silderSound1, true);
    BindSlider(silderMusic1, false);
    // Starts on the last unlocked page: a count of 5 gives index 4. With a count of 0 the index is
    // -1.
    curDetailIndex = UnlockedPageCount() - 1;
    // Only the page: the touch controls are not this page's to show while the scene sets up.
    UIPage::Close();
    // The arrows' own places are kept so that CheckOrientation can work out the shifted place from
    // them on each tick without adding the notch twice.
    if (engine::Button* left = GetButton("ButtonLeft"))
        prePosLeftButton = left->GetGameObject()->GetRectTransform()->GetAnchoredPosition();
    if (engine::Button* right = GetButton("ButtonRight"))
        prePosRightButton = right->GetGameObject()->GetRectTransform()->GetAnchoredPosition();
}

void UIPagePauseGame::BindSlider(const engine::Ref<engine::Slider>& slider, bool isSound) {
    if (!slider) return;
    // The listener tests this reference before it calls the page, so a change that arrives without
    // a page is dropped.
    const engine::Ref<UIPagePauseGame> self(this);
    slider->OnValueChanged().AddListener([self, isSound](float vol) {
        if (!self) return;
        if (isSound)
            self->OnSoundValueChanged(vol);
        else
            self->OnMusicValueChanged(vol);
    });
}

void UIPagePauseGame::SetLineText(engine::Text* text, int line) {
    // Stores the line number instead of its text, so Show can read the words afresh from
    // GameString on each opening.
    if (text) lineTexts.push_back({text, line});
}

void UIPagePauseGame::Show() {
    UIPage::Show();
    for (const LineText& lineText : lineTexts)
        if (lineText.text) lineText.text->SetText(GameString::GetString(lineText.line));
    // Both panels' sliders start from the stored volumes, so a change made on one panel shows on
    // the other at the next opening.
    for (const auto* slider : {&silderSound, &silderSound1})
        if (*slider) (*slider)->SetValue(static_cast<float>(GameData::soundVol));
    for (const auto* slider : {&silderMusic, &silderMusic1})
        if (*slider) (*slider)->SetValue(static_cast<float>(GameData::musicVol));

    const bool isCommunity = IsCommunityLevel();
    if (isCommunity) {
        TimeHelper::CheckIsTodayDate();
        RefreshSuggestSkin(GameData::todaySkin_PagePause_1, GameData::todaySkin_PagePause_2);
    }
    RefreshSoundLine();
    RefreshMusicLine();
    if (UIPageScene* page = GameController::GetUIPageScene()) page->HideUIPhonePart();

    // Puts back what ShowDetail may have changed last time: hidden pages, their places and the
    // strip's offset. The strip then jumps to curDetailIndex without a slide.
    LayOutStrip();
    RefreshDetailPos(true);

    CheckControlSetPad();
    SetSlidersActive(true, true);
    for (const char* name : {"ButtonBack", "ButtonLeft", "ButtonRight", "ButtonHome"})
        SetButtonActive(name, true);
    // The help button's sprite is its state; help_off1 means that the next click opens the details
    // panel.
    SetPhoneSprite(GetButtonImage("ButtonTipDetails"), "help_off1");

    // A community level opens on the main panel, with the help button to switch. Elsewhere the
    // details panel is what slides in, so the help button goes and the second slider pair stays
    // on.
    if (isCommunity) {
        ShowMainBG();
        HideDetailsBG(true);
        SetButtonActive("ButtonTipDetails", true);
        SetSlidersActive(true, false);
    } else {
        HideMainBG(true);
        ShowDetailsBG();
        SetButtonActive("ButtonTipDetails", false);
        SetSlidersActive(true, true);
    }
}

void UIPagePauseGame::Close() {
    UIPage::Close();
    if (UIPageScene* page = GameController::GetUIPageScene()) page->ShowUIPhonePart();
}

void UIPagePauseGame::Tick() {
    CheckOrientation();
    if (textTimeCountDown) textTimeCountDown->SetText(TimeHelper::GetTodayRemainTime());
}

// ---- strip ----

void UIPagePauseGame::LayOutStrip() {
    const int unlocked = UnlockedPageCount();
    const float pitch = GetOffset();
    // Page 0 gives the common scale, so another page that ShowDetail rescaled returns to the
    // strip's size.
    const engine::Vector3 scale = imageDetails.empty() || !imageDetails[0]
                                      ? engine::Vector3{1.0f, 1.0f, 1.0f}
                                      : imageDetails[0]->GetTransform()->GetLocalScale();
    // Page i sits at i times the pitch and is active below the unlocked count: with 3 unlocked and
    // a pitch of 1000, pages 0 to 2 stand at 0, 1000 and 2000.
    for (size_t i = 0; i < imageDetails.size(); ++i) {
        engine::Image* page = imageDetails[i].Get();
        if (!page) continue;
        page->GetGameObject()->SetActive(static_cast<int>(i) < unlocked);
        if (i < buttonCloses.size()) SetActive(buttonCloses[i], false);
        page->GetGameObject()->GetRectTransform()->SetAnchoredPosition(
            {static_cast<float>(i) * pitch, DETAIL_PAGE_Y});
        page->GetTransform()->SetLocalScale(scale);
    }
}

engine::RectTransform* UIPagePauseGame::GetDetailsStrip() const {
    if (imageDetails.empty() || !imageDetails[0]) return nullptr;
    engine::GameObject* parent = imageDetails[0]->GetGameObject()->GetParent();
    return parent ? parent->GetRectTransform() : nullptr;
}

float UIPagePauseGame::GetOffset() const {
    if (imageDetails.empty() || !imageDetails[0]) return 0.0f;
    const engine::Image* page = imageDetails[0].Get();
    const float width = page->GetGameObject()->GetRectTransform()->GetSizeDelta().x;
    // The page's width is taken as drawn: at scale 0.5, a width of 1600 counts as 800 before the
    // gap is added.
    return page->GetTransform()->GetLocalScale().x * width + DETAIL_PAGE_GAP;
}

int UIPagePauseGame::ClampDetailIndex(int index) const {
    if (index < 0) return 0;
    // A saved count past the last page unlocks no more than every page.
    if (index > UnlockedPageCount() - 1) return UnlockedPageCount() - 1;
    return index;
}

void UIPagePauseGame::SetCurDetailIndexOffset(int offset) {
    if (offset == 0) return;
    curDetailIndex = ClampDetailIndex(curDetailIndex + offset);
    RefreshDetailPos(false);
}

void UIPagePauseGame::RefreshDetailPos(bool isSet) {
    engine::RectTransform* strip = GetDetailsStrip();
    if (!strip) return;
    // The strip moves against the index: with a pitch of 1000, page 2 is in view at x = -2000.
    const float targetX = -GetOffset() * static_cast<float>(curDetailIndex);
    engine::Vector2 pos = strip->GetAnchoredPosition();
    if (isSet) {
        pos.x = targetX;
        strip->SetAnchoredPosition(pos);
        return;
    }
    engine::Tweens::Kill(strip);
    // Whole pixels are compared, and a gap under 2 counts as arrived: -1999.6 against -2000 stays
    // put. Once the strip has settled, a click on the right arrow at the last page restarts
    // neither the slide nor the printers.
    if (std::abs(std::trunc(pos.x) - std::trunc(targetX)) < 2.0f) return;
    engine::Tweens::AnchorPosX(strip, targetX, STRIP_MOVE_TIME).SetUpdate(true);
    RefreshPrinters();
}

void UIPagePauseGame::RefreshPrinters() {
    for (const engine::Ref<TextPrinter>& printer : printers) {
        // Printers on inactive pages are skipped; for the others the running effect is finished
        // before it is started again.
        if (!printer || !printer->GetGameObject()->ActiveInHierarchy()) continue;
        printer->OnFinish();
        printer->StartEffect();
    }
}

// ---- panels ----

void UIPagePauseGame::ShowDetails() {
    LayOutStrip();
    RefreshDetailPos(true);
    SetPhoneSprite(GetButtonImage("ButtonTipDetails"), "help_on1");
    HideMainBG(false);
    ShowDetailsBG();
}

// Every panel move first stops the panel's running one, so that a slide-out still under way
// cannot hide a panel that has just been shown again.
void UIPagePauseGame::ShowMainBG() {
    engine::RectTransform* rect = RectOf(goMainPauseBG);
    if (!rect) return;
    engine::Tweens::Kill(rect);
    // Comes in from MAIN_PANEL_FAR_X, while HideMainBG leaves toward the opposite sign, so the
    // panel crosses the screen in one direction. The tween is unscaled and also runs while time is
    // stopped.
    rect->SetAnchoredPosition({MAIN_PANEL_FAR_X, rect->GetAnchoredPosition().y});
    goMainPauseBG->SetActive(true);
    engine::Tweens::AnchorPosX(rect, 0.0f, PANEL_MOVE_TIME).SetUpdate(true);
}

void UIPagePauseGame::HideMainBG(bool activeHide) {
    engine::RectTransform* rect = RectOf(goMainPauseBG);
    if (!rect) return;
    engine::Tweens::Kill(rect);
    if (activeHide) {
        goMainPauseBG->SetActive(false);
        return;
    }
    // The callback holds its own reference to the panel, so it does not depend on this page, and
    // SetActive skips an empty one.
    const engine::Ref<engine::GameObject> panel = goMainPauseBG;
    engine::Tweens::AnchorPosX(rect, -MAIN_PANEL_FAR_X, PANEL_MOVE_TIME)
        .SetUpdate(true)
        .OnComplete([panel] { SetActive(panel, false); });
}

void UIPagePauseGame::ShowDetailsBG() {
    engine::RectTransform* rect = RectOf(goDetailsBG);
    if (!rect) return;
    engine::Tweens::Kill(rect);
    // The details panel moves on the vertical axis in the same way: in from -DETAILS_PANEL_FAR_Y,
    // out to +DETAILS_PANEL_FAR_Y.
    rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, -DETAILS_PANEL_FAR_Y});
    goDetailsBG->SetActive(true);
    engine::Tweens::AnchorPosY(rect, 0.0f, PANEL_MOVE_TIME).SetUpdate(true);
}

void UIPagePauseGame::HideDetailsBG(bool activeHide) {
    engine::RectTransform* rect = RectOf(goDetailsBG);
    if (!rect) return;
    engine::Tweens::Kill(rect);
    if (activeHide) {
        goDetailsBG->SetActive(false);
        return;
    }
    const engine::Ref<engine::GameObject> panel = goDetailsBG;
    engine::Tweens::AnchorPosY(rect, DETAILS_PANEL_FAR_Y, PANEL_MOVE_TIME)
        .SetUpdate(true)
        .OnComplete([panel] { SetActive(panel, false); });
}

// ---- one page for the detail page ----

void UIPagePauseGame::ShowDetail(DetailType detailType) {
    const int type = static_cast<int>(detailType);
    // The type is the index into the pages and their printers. A value with no page, such as Null
    // at -1, returns before the pause page opens.
    if (type < 0 || type >= static_cast<int>(imageDetails.size()) || !imageDetails[type]) return;
    // The full opening comes first, because it lays out the strip and turns on the arrows, sliders
    // and pages that the lines below turn off.
    Show();
    for (const engine::Ref<engine::Image>& page : imageDetails)
        SetActive(page, false);
    for (const engine::Ref<engine::GameObject>& close : buttonCloses)
        SetActive(close, false);
    curDetailIndex = type;
    SetSlidersActive(false, false);
    for (const char* name : {"ButtonHome", "ButtonBack", "ButtonLeft", "ButtonRight"})
        SetButtonActive(name, false);

    engine::Image* page = imageDetails[type].Get();
    page->GetGameObject()->SetActive(true);
    if (type < static_cast<int>(printers.size()) && printers[type]) {
        printers[type]->isShowCloseButton = true;
        printers[type]->curDetel = type;
    }

    if (engine::RectTransform* strip = GetDetailsStrip()) {
        // In the strip, page 3 stands three pitches out and the strip is pulled back by the same
        // amount. The single page uses 0 for both, so the strip must be reset or the page would
        // rise beside its place.
        engine::Tweens::Kill(strip);
        strip->SetAnchoredPosition({0.0f, 0.0f});
    }
    engine::RectTransform* rect = page->GetGameObject()->GetRectTransform();
    engine::Tweens::Kill(rect);
    rect->SetAnchoredPosition({0.0f, -MathUtil::SCENE_HEIGHT});
    engine::Tweens::AnchorPosY(rect, 0.0f, STRIP_MOVE_TIME).SetUpdate(true);

    if (detailType != DetailType::grass) return;
    page->GetTransform()->SetLocalScale({GRASS_PAGE_SCALE, GRASS_PAGE_SCALE, 1.0f});
    UIPageScene* scene = GameController::GetUIPageScene();
    // Show hid the touch controls; the grass page brings them back and gives their canvas its own
    // order, until UIPageDetail's follow-up sets another. Three of the buttons are hidden again
    // below.
    if (scene) scene->ShowUIPhonePart();
    if (UIPagePhonePart* phone = PhonePart()) {
        if (engine::Canvas* phoneCanvas = phone->GetCanvas()) {
            phoneCanvas->SetOverrideSorting(true);
            phoneCanvas->SetSortingOrder(GRASS_PHONE_SORTING_ORDER);
        }
    }
    if (scene) {
        scene->HideButton(ButtonType::Button_Action);
        scene->HideButton(ButtonType::Button_PutMemory);
        scene->HideButton(ButtonType::Button_Jump);
    }
}

// ---- main panel ----

void UIPagePauseGame::CheckControlSetPad() {
    for (size_t i = 0; i < imageControlModes.size(); ++i) {
        const bool isOn = static_cast<int>(i) == GameData::joyStickMode;
        SetPhoneSprite(imageControlModes[i].Get(), isOn ? "control_btn_on" : "control_btn_off");
        SetActive(goControlModeChecks[i], isOn);
        if (textControlModes[i])
            textControlModes[i]->SetColor(isOn ? COLOR_MODE_ON : COLOR_MODE_OFF);
    }
}

void UIPagePauseGame::RefreshSuggestSkin(int skin1, int skin2) {
    struct Slot {
        int skin;
        engine::Image* icon;
        engine::Text* name;
        const char* button;
        bool isTriedOn;
    };
    const Slot slots[] = {
        {skin1, imageSuggestSkin1.Get(), textSkinName1.Get(), "BtnBuySuggestSkin1",
         GameData::todayTryOnTempSkin1},
        {skin2, imageSuggestSkin2.Get(), textSkinName2.Get(), "BtnBuySuggestSkin2",
         GameData::todayTryOnTempSkin2},
    };
    for (const Slot& slot : slots) {
        SetPhoneSprite(slot.icon, "icon_skin_" + std::to_string(slot.skin));
        if (slot.name) slot.name->SetText(SkinCatalogue::GetSkinDescribe(slot.skin));
        // OnClickSuggestSkin reads this sprite back: a skin already tried on leads to the shop,
        // the other case to a video.
        SetPhoneSprite(GetButtonImage(slot.button), slot.isTriedOn ? "buy_btn" : "ad_btn");
        if (engine::Button* button = GetButton(slot.button)) {
            if (auto* caption = button->GetGameObject()->GetComponentInChildren<engine::Text>())
                caption->SetText(
                    GameString::GetString(slot.isTriedOn ? TEXT_TRIED_ON : TEXT_TRY_ON_FOR_VIDEO));
        }
    }
}

void UIPagePauseGame::RefreshSoundLine() {
    // Volume 35 becomes a fill of 0.35, on both panels.
    const float fill = static_cast<float>(GameData::soundVol) / 100.0f;
    for (const auto* line : {&imageLineSound, &imageLineSound1})
        if (*line) (*line)->SetFillAmount(fill);
}

void UIPagePauseGame::RefreshMusicLine() {
    const float fill = static_cast<float>(GameData::musicVol) / 100.0f;
    for (const auto* line : {&imageLineMusic, &imageLineMusic1})
        if (*line) (*line)->SetFillAmount(fill);
}

void UIPagePauseGame::OnSoundValueChanged(float vol) {
    GameData::soundVol = static_cast<int>(vol);
    RefreshSoundLine();
}

void UIPagePauseGame::OnMusicValueChanged(float vol) {
    GameData::musicVol = static_cast<int>(vol);
    AudioController* audio = AudioController::GetInstance();
    if (engine::AudioSource* music = audio->GetPlayingMusic()) audio->SetVolume(music, 1.0f);
    RefreshMusicLine();
}

void UIPagePauseGame::CheckOrientation() {
    if (!PlatformHelper::IsAndroid()) return;
    const float notch = GetNotchOffset(GameData::liuhaiOffsetValue);
    const bool isRight = engine::Engine::Current().GetDevice().Orientation() ==
                         engine::Device::ScreenOrientation::LandscapeRight;
    // One arrow is shifted at a time, by the notch. With a notch of 40, a left arrow at 100 goes
    // to 140; in LandscapeRight, a right arrow at -100 goes to -140 and the left one returns to
    // its own place.
    const engine::Vector2 left =
        isRight ? prePosLeftButton
                : engine::Vector2{prePosLeftButton.x + notch, prePosLeftButton.y};
    const engine::Vector2 right =
        isRight ? engine::Vector2{prePosRightButton.x - notch, prePosRightButton.y}
                : prePosRightButton;
    if (engine::Button* button = GetButton("ButtonLeft"))
        button->GetGameObject()->GetRectTransform()->SetAnchoredPosition(left);
    if (engine::Button* button = GetButton("ButtonRight"))
        button->GetGameObject()->GetRectTransform()->SetAnchoredPosition(right);
}

// ---- buttons ----

void UIPagePauseGame::OnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->GetGameObject()->GetName();
    // Matches a part of the name, so the close buttons of separate pages can share this branch.
    // The detail page decides between the next page and the end of the pause.
    if (name.find("ButtonClose") != std::string::npos) {
        UIRoot* root = UIRoot::GetInstance();
        if (UIPageDetail* detail = root ? root->GetPage<UIPageDetail>() : nullptr)
            detail->OnTouchClose();
        return;
    }
    if (name == "ButtonLeft" || name == "ButtonRight") {
        curDetailIndex = ClampDetailIndex(curDetailIndex + (name == "ButtonLeft" ? -1 : 1));
        RefreshDetailPos(false);
    } else if (name == "ButtonHome") {
        return OnClickHome();
    } else if (name == "ButtonBack") {
        if (InputController* input = InputController::GetInstance()) input->OnTouchPause(true);
    } else if (name == "ButtonTipDetails") {
        engine::Image* help = GetButtonImage(name);
        if (SpriteNameContains(help, "help_on1")) {
            SetPhoneSprite(help, "help_off1");
            HideDetailsBG(false);
            ShowMainBG();
        } else {
            ShowDetails();
        }
    } else if (name.find("BtnSuggestPropsOnPauseShop") != std::string::npos) {
        // The picture tells which item is for sale, so one button name can serve both; another
        // picture raises nothing.
        const engine::Image* image = button->GetGameObject()->GetComponent<engine::Image>();
        if (SpriteNameContains(image, "save_item_icon"))
            EventHub::Raise(QuickBuyPropsEvent{PropsType::CHECKPOINT});
        else if (SpriteNameContains(image, "tip_item_icon"))
            EventHub::Raise(QuickBuyPropsEvent{PropsType::SOULTIP});
    } else if (name == "BtnBuySuggestSkin1" || name == "BtnBuySuggestSkin2") {
        OnClickSuggestSkin(button, name == "BtnBuySuggestSkin1" ? 1 : 2);
    } else {
        // A match returns at once, because OnClickControlMode plays the click sound itself; a name
        // that matches nothing falls through and still clicks.
        for (size_t mode = 0; mode < CONTROL_MODE_BUTTONS.size(); ++mode) {
            if (name == CONTROL_MODE_BUTTONS[mode])
                return OnClickControlMode(static_cast<int>(mode));
        }
    }
    PlayButtonSound();
}

void UIPagePauseGame::OnClickControlMode(int mode) {
    // Choosing the mode already set saves nothing and makes no sound.
    if (mode == GameData::joyStickMode) return;
    GameData::joyStickMode = mode;
    GameData::SavejoyStickMode();
    CheckControlSetPad();
    if (UIPagePhonePart* phone = PhonePart()) phone->CheckButtonMode();
    PlayButtonSound();
}

void UIPagePauseGame::OnClickSuggestSkin(engine::Button* button, int slot) {
    const engine::Image* image = button->GetGameObject()->GetComponent<engine::Image>();
    if (SpriteNameContains(image, "buy_btn")) {
        EventHub::Raise(SkinShopWanted{});
    } else if (SpriteNameContains(image, "ad_btn")) {
        // Holds the slot, 1 or 2, not a skin number, and is set before the event so that its
        // handler can read it.
        GameData::todayTryOnTempSkinID = slot;
        EventHub::Raise(RewardVideoWantedEvent{});
    }
}

void UIPagePauseGame::OnClickHome() {
    if (GameData::isPlayFromTutorial) {
        GameData::isPlayFromTutorial = false;
        SceneHelper::LoadScene(SceneHelper::SCENE_START);
        return;
    }
    const UIPageScene* scene = GameController::GetUIPageScene();
    // Without a level page the home map is assumed, which leads to the start scene.
    const int mapID = scene ? scene->GetCurMapID() : MapDataUtils::GetHomeMapID();
    const bool isHome = mapID == MapDataUtils::GetHomeMapID();
    if (isHome || IsCommunityLevel()) {
        SceneHelper::LoadScene(SceneHelper::SCENE_START);
    } else if (MapDataUtils::IsDLC(mapID)) {
        // A pack id outside packs 1..9 goes nowhere.
        for (size_t i = 0; i < IS_IN_PACK.size(); ++i) {
            // The first test that accepts the map fixes the hub: IsDLC3 is at index 2 and gives
            // MapIDForDLC1Portal + 2.
            if (!IS_IN_PACK[i](mapID)) continue;
            SceneHelper::LoadScene(SceneHelper::SCENE_GAME,
                                   MapDataUtils::MapIDForDLC1Portal + static_cast<int>(i));
            break;
        }
    } else {
        // After the load call, which clears it for every game scene; a refused load keeps
        // this level, whose rebirth must stay at its own birth place.
        if (SceneHelper::LoadScene(SceneHelper::SCENE_GAME, MapDataUtils::GetHomeMapID()))
            UIPageScene::IsBornEaglePos = true;
    }
    PlayButtonSound();
}

// ---- parts ----

void UIPagePauseGame::SetButtonActive(std::string_view name, bool isActive) {
    if (engine::Button* button = GetButton(name)) button->GetGameObject()->SetActive(isActive);
}

void UIPagePauseGame::SetSlidersActive(bool isMain, bool isDetails) {
    // The first flag covers the main panel's pair of sliders, the second the details panel's.
    SetActive(silderSound, isMain);
    SetActive(silderMusic, isMain);
    SetActive(silderSound1, isDetails);
    SetActive(silderMusic1, isDetails);
}

engine::Image* UIPagePauseGame::GetButtonImage(std::string_view name) const {
    engine::Button* button = GetButton(name);
    return button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

}  // namespace twofold
