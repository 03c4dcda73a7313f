#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/level_ui/DetailType.h"
#include "game/ui/UIPage.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace twofold {

class TextPrinter;

// The page shown while a level is paused, and the stage the mechanic detail page shows its
// pages on. Two panels: the main panel (volumes, touch-control mode, today's two suggested
// skins to try on for a rewarded video, prop shortcuts, the time left today) and the details
// panel (a strip of the mechanic pages unlocked so far, with volumes of its own). Community
// levels open on the main panel, every other level on the details panel. The game is paused
// while it shows, so every move is a tween on unscaled time. Main thread only.
class UIPagePauseGame : public UIPage {
  public:
    // One strip page per DetailType value.
    static constexpr int DETAIL_PAGE_COUNT = static_cast<int>(DetailType::tv) + 1;
    // Distance between two strip pages beyond the width of one (px).
    static constexpr float DETAIL_PAGE_GAP = 150.0f;
    // The strip pages' row (px).
    static constexpr float DETAIL_PAGE_Y = 75.0f;
    // Panels slide in from and out to these local positions (px).
    static constexpr float MAIN_PANEL_FAR_X = 3000.0f;
    static constexpr float DETAILS_PANEL_FAR_Y = 2000.0f;
    static constexpr float PANEL_MOVE_TIME = 0.4f;  // s, unscaled
    static constexpr float STRIP_MOVE_TIME = 0.5f;  // s, unscaled
    // The rewind page is shown at this scale, under the touch controls.
    static constexpr float GRASS_PAGE_SCALE = 0.7f;
    static constexpr int GRASS_PHONE_SORTING_ORDER = 5;
    // Notch offsets (px) by GameData::liuhaiOffsetValue 0..4.
    static constexpr std::array<float, 5> NOTCH_OFFSETS = {0.0f, 30.0f, 50.0f, 80.0f, 100.0f};
    // Label colours of the chosen and the other control modes.
    static constexpr engine::Color COLOR_MODE_ON = engine::Color::FromBytes(110, 220, 70);
    static constexpr engine::Color COLOR_MODE_OFF = engine::Color::White();
    // Captions of a suggested skin's button: for a video, and once tried on today.
    static constexpr int TEXT_TRY_ON_FOR_VIDEO = 509;
    static constexpr int TEXT_TRIED_ON = 510;

    UIPagePauseGame() = default;
    UIPagePauseGame(const UIPagePauseGame& other) = default;
    ENGINE_CLONEABLE(UIPagePauseGame)

    // Makes the page under `parent` (the game scene's UI root) with both panels, the strip and
    // every named button, and wires its fields.
    static UIPagePauseGame* CreatPage(engine::GameObject* parent);
    // GameData::liuhaiOffsetValue -> px; any other value 0.
    static float GetNotchOffset(int liuhaiOffsetValue);
    // The UIPhone sprite of that name on `image` (null: nothing); when the atlas lacks it, the
    // name's placeholder (reported once), as the page tells buttons apart by their sprite's name.
    static void SetPhoneSprite(engine::Image* image, std::string_view spriteName);

    // Binds the four sliders, points the strip at the newest page (detailCount - 1), remembers
    // where "ButtonLeft" and "ButtonRight" stand, then closes the page.
    void InitPage() override;
    // Shows the page (also when it already shows: a reward shows it again to refresh it) laid
    // out for the current level; hides the touch controls.
    void Show() override;
    // Closes the page, then shows the touch controls again.
    void Close() override;
    // Per frame while shown: the notch layout and the time left today.
    void Tick() override;
    // Dispatches by the button's object name; handled buttons play the button sound after
    // their action, except a close button, a control mode already chosen and a tutorial's way
    // back to the menu.
    void OnClick(engine::Button* button) override;

    // The stage of the mechanic detail page: Show, then only page detailType rising into view,
    // its printer told to show its close button when done; the rewind page (grass) smaller,
    // under the touch controls with Action, Memory and Jump hidden. Nothing for a type
    // without a page.
    void ShowDetail(DetailType detailType);
    // Moves curDetailIndex by offset, clamped to the unlocked pages, then RefreshDetailPos(false).
    // Nothing for 0.
    void SetCurDetailIndexOffset(int offset);
    // Puts the strip at the page curDetailIndex: at once (isSet), else in STRIP_MOVE_TIME
    // restarting the printers, unless it is already less than 2 px (whole numbers) away.
    void RefreshDetailPos(bool isSet);
    // Every printer whose page is in the hierarchy finishes and starts typing again.
    void RefreshPrinters();
    // From the main panel to the details panel.
    void ShowDetails();
    void ShowMainBG();
    // activeHide: at once, else sliding out first.
    void HideMainBG(bool activeHide);
    void ShowDetailsBG();
    void HideDetailsBG(bool activeHide);
    // Marks the control mode GameData::joyStickMode.
    void CheckControlSetPad();
    // Icons, names and try-on buttons of the two suggested skins.
    void RefreshSuggestSkin(int skin1, int skin2);
    // Both fill bars of a kind at volume / 100.
    void RefreshSoundLine();
    void RefreshMusicLine();
    // Strip pitch (px): page 0's scale x times its width, plus DETAIL_PAGE_GAP; 0 without pages.
    float GetOffset() const;
    // Android only: shifts "ButtonLeft" or "ButtonRight" away from the notch by the notch
    // setting, by which way the screen is turned.
    void CheckOrientation();
    // Volumes 0..100, cut to whole numbers; music playing takes the new volume at once.
    void OnSoundValueChanged(float vol);
    void OnMusicValueChanged(float vol);

    // `text` shows line `line` of the language file from the page's next show on (the files
    // and the saved progress are read then, not while the scene is built).
    void SetLineText(engine::Text* text, int line);

    int GetCurDetailIndex() const { return curDetailIndex; }
    // The strip: the parent of the pages; null without pages.
    engine::RectTransform* GetDetailsStrip() const;

    // ---- parts (set by CreatPage) ----
    engine::Ref<engine::Image> imageLineSound;
    engine::Ref<engine::Image> imageLineMusic;
    engine::Ref<engine::Slider> silderSound;
    engine::Ref<engine::Slider> silderMusic;
    engine::Ref<engine::Image> imageLineSound1;
    engine::Ref<engine::Image> imageLineMusic1;
    engine::Ref<engine::Slider> silderSound1;
    engine::Ref<engine::Slider> silderMusic1;
    // Indexed by DetailType value; children of one strip.
    std::vector<engine::Ref<engine::Image>> imageDetails;
    // One close button per page, indexed like imageDetails.
    std::vector<engine::Ref<engine::GameObject>> buttonCloses;
    // One typewriter per page, indexed like imageDetails.
    std::vector<engine::Ref<TextPrinter>> printers;
    engine::Ref<engine::GameObject> goDetailsBG;
    engine::Ref<engine::GameObject> goMainPauseBG;
    // Indexed by GameData::joyStickMode.
    std::array<engine::Ref<engine::Image>, 3> imageControlModes;
    std::array<engine::Ref<engine::GameObject>, 3> goControlModeChecks;
    std::array<engine::Ref<engine::Text>, 3> textControlModes;
    engine::Ref<engine::Image> imageSuggestSkin1;
    engine::Ref<engine::Image> imageSuggestSkin2;
    engine::Ref<engine::Text> textSkinName1;
    engine::Ref<engine::Text> textSkinName2;
    engine::Ref<engine::Text> textTimeCountDown;

  private:
    void LayOutStrip();
    void OnClickHome();
    void OnClickControlMode(int mode);
    void OnClickSuggestSkin(engine::Button* button, int slot);
    void SetButtonActive(std::string_view name, bool isActive);
    void SetSlidersActive(bool isMain, bool isDetails);
    engine::Image* GetButtonImage(std::string_view name) const;
    void BindSlider(const engine::Ref<engine::Slider>& slider, bool isSound);
    int ClampDetailIndex(int index) const;

    struct LineText {
        engine::Ref<engine::Text> text;
        int line = 0;
    };
    std::vector<LineText> lineTexts;
    int curDetailIndex = 0;
    engine::Vector2 prePosLeftButton;
    engine::Vector2 prePosRightButton;
};

}  // namespace twofold
