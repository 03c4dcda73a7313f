/*
 * Builds the pause page's object tree in code and stores the parts the page needs later in its
 * fields. CreatPage makes the root and the page component, then passes that component to
 * BuildDetailsPanel and BuildMainPanel, which place their elements through the small helpers above
 * them. Captions with a fixed language line are registered through SetLineText, so they get their
 * words when the page is shown, not while it is built. Object names matter as much as fields,
 * because clicks are dispatched by the button's name. Array positions carry meaning too: the
 * control mode for the mode buttons, the DetailType value for the strip pages.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level_ui/MyDetailDrag.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/ui/PageLayout.h"
#include "game/ui/TextPrinter.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

using engine::Vector2;
using namespace page_layout;

constexpr engine::Color FILL_COLOR{0.42f, 0.85f, 0.29f, 1.0f};
constexpr engine::Color DETAIL_PAGE_COLOR{0.93f, 0.9f, 0.82f, 1.0f};
constexpr engine::Color DETAIL_TEXT_COLOR{0.15f, 0.13f, 0.12f, 1.0f};

// The positions in the builders are plain numbers that do not follow these sizes, so a changed
// size means checking its neighbours. For example, LABEL_SIZE is 300 wide and the two skin names
// stand 320 apart, which leaves 20 px between them.
constexpr Vector2 MAIN_PANEL_SIZE{1500.0f, 860.0f};    // px
// The width also feeds the strip's pitch: at scale 1, GetOffset gives 1200 + 150 = 1350 px from
// one page to the next.
constexpr Vector2 DETAIL_PAGE_SIZE{1200.0f, 700.0f};   // px
constexpr Vector2 CORNER_BUTTON_SIZE{140.0f, 140.0f};  // px
constexpr Vector2 ARROW_BUTTON_SIZE{120.0f, 160.0f};   // px
constexpr Vector2 SLIDER_SIZE{460.0f, 36.0f};          // px
constexpr Vector2 HANDLE_SIZE{36.0f, 64.0f};           // px
constexpr Vector2 MODE_BUTTON_SIZE{180.0f, 120.0f};    // px
constexpr Vector2 SKIN_ICON_SIZE{180.0f, 180.0f};      // px
constexpr Vector2 SKIN_BUTTON_SIZE{240.0f, 90.0f};     // px
constexpr Vector2 PROPS_BUTTON_SIZE{120.0f, 120.0f};   // px
constexpr Vector2 LABEL_SIZE{300.0f, 60.0f};           // px
constexpr int TEXT_SIZE = 40;                          // px
constexpr int TITLE_SIZE = 64;                         // px

// The page's own lines of the language files.
constexpr int TEXT_TITLE = 766;
constexpr int TEXT_SOUND = 767;
constexpr int TEXT_MUSIC = 768;
constexpr int TEXT_CONTROL_MODE = 769;
// The mode is added to this: 0 gives 770, 1 gives 771, 2 gives 772. The run cannot grow in place,
// since 773 is already the skins' heading.
constexpr int TEXT_CONTROL_MODE_FIRST = 770;  // arrows, joystick, hidden, in mode order
constexpr int TEXT_SUGGEST_SKIN = 773;
constexpr int TEXT_TIME_COUNT_DOWN = 774;
constexpr int TEXT_PROPS_CHECKPOINT = 775;
constexpr int TEXT_PROPS_SOULTIP = 776;
constexpr int TEXT_DETAIL_FIRST = 777;  // one line per DetailType value, in order

// Takes anchor, position, size, while CreatePlaced takes size, position, anchor. All three are
// Vector2, so a swapped argument compiles without complaint and only shows as a misplaced element.
engine::GameObject* Element(const char* name, engine::GameObject* parent, Vector2 anchor,
                            Vector2 position, Vector2 size) {
    return UIUtils::CreatePlaced(name, parent, size, position, anchor);
}

// A null spriteName becomes an empty name before the call, for plain coloured panels and pages
// that name no sprite.
engine::Image* Picture(const char* name, engine::GameObject* parent, Vector2 anchor,
                       Vector2 position, Vector2 size, const char* spriteName = nullptr) {
    return UIUtils::CreatePhonePicture(name, parent, size, position, anchor,
                                       spriteName ? spriteName : "");
}

// A text of the page; with a line >= 0 it shows that line of the language file.
engine::Text* Label(UIPagePauseGame* page, const char* name, engine::GameObject* parent,
                    Vector2 position, Vector2 size, int line, int fontSize = TEXT_SIZE) {
    auto* label = Element(name, parent, CENTRE, position, size)->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Many labels lie on top of a button or a strip page; as raycast targets they would take the
    // touch themselves.
    label->SetRaycastTarget(false);
    // A line of -1 leaves the text unregistered, for captions that page code writes itself, such
    // as the skin names and the time left.
    if (line >= 0) page->SetLineText(label, line);
    return label;
}

engine::Button* Button(const char* name, engine::GameObject* parent, Vector2 anchor,
                       Vector2 position, Vector2 size, const char* spriteName) {
    return UIUtils::CreatePhoneButton(name, parent, size, position, spriteName, anchor);
}

// A 0..100 slider: its track, the fill bar (fill amount = volume / 100) and a handle.
engine::Slider* VolumeSlider(const char* name, const char* lineName, engine::GameObject* parent,
                             Vector2 position, engine::Ref<engine::Image>& line) {
    engine::GameObject* object = Element(name, parent, CENTRE, position, SLIDER_SIZE);
    auto* track = object->AddComponent<engine::Image>();
    track->SetColor(TRACK_COLOR);
    engine::GameObject* fill = UIUtils::CreateStretched(lineName, object);
    auto* bar = fill->AddComponent<engine::Image>();
    bar->SetColor(FILL_COLOR);
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillOrigin(engine::Image::ORIGIN_LEFT);
    bar->SetRaycastTarget(false);
    // Hands the bar back through the caller's reference, normally a page field. The slider is
    // never told about the bar, so dragging moves only the handle; RefreshSoundLine and
    // RefreshMusicLine set the fill amount.
    line = bar;
    engine::Image* handle = Picture("Handle", object, CENTRE, {}, HANDLE_SIZE);
    auto* slider = object->AddComponent<engine::Slider>();
    slider->SetTargetGraphic(track);
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(100.0f);
    slider->SetHandleRect(handle->GetGameObject()->GetRectTransform());
    return slider;
}

// Needs a page component that already exists, since it fills the page's fields and registers
// captions on it. Positions are measured from the panel's centre.
void BuildMainPanel(UIPagePauseGame* page, engine::GameObject* panel) {
    Label(page, "TextTitle", panel, {0.0f, 360.0f}, {800.0f, 90.0f}, TEXT_TITLE, TITLE_SIZE);

    // Left column: volumes, control modes, props.
    Label(page, "TextSound", panel, {-600.0f, 230.0f}, {220.0f, 60.0f}, TEXT_SOUND);
    page->silderSound = VolumeSlider("SliderSound", "ImageLineSound", panel, {-230.0f, 230.0f},
                                     page->imageLineSound);
    Label(page, "TextMusic", panel, {-600.0f, 140.0f}, {220.0f, 60.0f}, TEXT_MUSIC);
    page->silderMusic = VolumeSlider("SliderMusic", "ImageLineMusic", panel, {-230.0f, 140.0f},
                                     page->imageLineMusic);

    Label(page, "TextControlMode", panel, {-380.0f, 40.0f}, {600.0f, 60.0f}, TEXT_CONTROL_MODE);
    const char* const modeButtons[] = {"ButtonControlKeyBoard", "ButtonControlJoyTik",
                                       "ButtonControlMaster"};
    // The loop index is the GameData::joyStickMode value, so the order of modeButtons, the three
    // page arrays and the caption lines must agree.
    for (int mode = 0; mode < 3; ++mode) {
        // Gives -580, -380 and -180, centred under the heading at -380. Buttons are 180 wide at a
        // step of 200, so 20 px stay free between them.
        const float x = -580.0f + 200.0f * static_cast<float>(mode);
        engine::Button* button = Button(modeButtons[mode], panel, CENTRE, {x, -80.0f},
                                        MODE_BUTTON_SIZE, "control_btn_off");
        engine::GameObject* object = button->GetGameObject();
        page->imageControlModes[mode] = object->GetComponent<engine::Image>();
        page->goControlModeChecks[mode] =
            Picture("ImageCheck", object, TOP_RIGHT, {-12.0f, -12.0f}, {40.0f, 40.0f})
                ->GetGameObject();
        page->textControlModes[mode] =
            Label(page, "Text", object, {}, MODE_BUTTON_SIZE, TEXT_CONTROL_MODE_FIRST + mode);
    }

    Button("BtnSuggestPropsOnPauseShop1", panel, CENTRE, {-520.0f, -260.0f}, PROPS_BUTTON_SIZE,
           "save_item_icon");
    Label(page, "TextPropsCheckPoint", panel, {-520.0f, -350.0f}, LABEL_SIZE,
          TEXT_PROPS_CHECKPOINT);
    Button("BtnSuggestPropsOnPauseShop2", panel, CENTRE, {-240.0f, -260.0f}, PROPS_BUTTON_SIZE,
           "tip_item_icon");
    Label(page, "TextPropsSoulTip", panel, {-240.0f, -350.0f}, LABEL_SIZE, TEXT_PROPS_SOULTIP);

    // Right column: today's two skins and the time they stay.
    Label(page, "TextSuggestSkin", panel, {390.0f, 300.0f}, {640.0f, 60.0f}, TEXT_SUGGEST_SKIN);
    struct Slot {
        const char* icon;
        const char* name;
        const char* button;
        float x;
        engine::Ref<engine::Image>* iconField;
        engine::Ref<engine::Text>* nameField;
    };
    // Each row points at the page fields its slot fills, so one loop builds both skins. The
    // columns at 230 and 550 lie evenly about the heading at 390.
    const Slot slots[] = {
        {"ImageSuggestSkin1", "TextSkinName1", "BtnBuySuggestSkin1", 230.0f,
         &page->imageSuggestSkin1, &page->textSkinName1},
        {"ImageSuggestSkin2", "TextSkinName2", "BtnBuySuggestSkin2", 550.0f,
         &page->imageSuggestSkin2, &page->textSkinName2},
    };
    for (const Slot& slot : slots) {
        *slot.iconField = Picture(slot.icon, panel, CENTRE, {slot.x, 140.0f}, SKIN_ICON_SIZE);
        *slot.nameField = Label(page, slot.name, panel, {slot.x, 10.0f}, LABEL_SIZE, -1);
        engine::Button* buy =
            Button(slot.button, panel, CENTRE, {slot.x, -110.0f}, SKIN_BUTTON_SIZE, "ad_btn");
        // Its caption is RefreshSuggestSkin's.
        Label(page, "Text", buy->GetGameObject(), {}, SKIN_BUTTON_SIZE, -1);
    }
    Label(page, "TextTimeCountDownTitle", panel, {390.0f, -230.0f}, {640.0f, 60.0f},
          TEXT_TIME_COUNT_DOWN);
    // Has no language line because Tick keeps writing the time left while the page shows.
    page->textTimeCountDown =
        Label(page, "TextTimeCountDown", panel, {390.0f, -300.0f}, LABEL_SIZE, -1);
}

void BuildDetailsPanel(UIPagePauseGame* page, engine::GameObject* panel) {
    // The pages are the strip's only children, so moving this one object moves them together. They
    // all start at its centre, on top of each other; the spacing is not applied here.
    engine::GameObject* strip = Element("Details", panel, CENTRE, {}, DETAIL_PAGE_SIZE);
    for (int i = 0; i < UIPagePauseGame::DETAIL_PAGE_COUNT; ++i) {
        const std::string index = std::to_string(i);
        // The joined string is a temporary that lives until the end of this statement, so the
        // pointer from c_str() is valid during the call but must not be kept in a variable.
        engine::Image* detail =
            Picture(("ImageDetail" + index).c_str(), strip, CENTRE, {}, DETAIL_PAGE_SIZE);
        detail->SetColor(DETAIL_PAGE_COLOR);
        // The strip is swiped on its pages.
        detail->SetRaycastTarget(true);
        engine::GameObject* object = detail->GetGameObject();
        object->AddComponent<MyDetailDrag>();
        engine::Text* text = Label(page, "Text", object, {0.0f, -40.0f}, {1040.0f, 540.0f},
                                   TEXT_DETAIL_FIRST + i, TEXT_SIZE);
        // Colour and alignment are set after Label, which would otherwise leave the text centred.
        text->SetColor(DETAIL_TEXT_COLOR);
        text->SetAlignment(engine::TextAnchor::UpperLeft);
        auto* printer = text->GetGameObject()->AddComponent<TextPrinter>();
        // Must be the same line that Label registered above, so that the typewriter and the plain
        // text refer to one caption. curDetel below carries the page's index instead.
        printer->index = TEXT_DETAIL_FIRST + i;
        printer->myText = text;
        printer->curDetel = i;
        engine::Button* close = Button(("ButtonClose" + index).c_str(), object, TOP_RIGHT,
                                       {-60.0f, -60.0f}, {100.0f, 100.0f}, "btn_back");
        // The three lists grow together once per page, which keeps entry i of each on the same
        // page. Skipping one of them for some page would shift the entries after it.
        page->imageDetails.emplace_back(detail);
        page->buttonCloses.emplace_back(close->GetGameObject());
        page->printers.emplace_back(printer);
    }

    // InitPage remembers where the two arrows stand, and CheckOrientation shifts them for the
    // notch, so both must exist under these names before InitPage runs.
    Button("ButtonLeft", panel, MIDDLE_LEFT, {100.0f, 0.0f}, ARROW_BUTTON_SIZE, "l_on");
    Button("ButtonRight", panel, MIDDLE_RIGHT, {-100.0f, 0.0f}, ARROW_BUTTON_SIZE, "r_on");

    Label(page, "TextSound1", panel, {-760.0f, -470.0f}, {220.0f, 60.0f}, TEXT_SOUND);
    // A second pair of sliders for the same two volumes, with fields of its own; the refresh
    // methods set the bars of both panels.
    page->silderSound1 = VolumeSlider("SliderSound1", "ImageLineSound1", panel, {-400.0f, -470.0f},
                                      page->imageLineSound1);
    Label(page, "TextMusic1", panel, {40.0f, -470.0f}, {220.0f, 60.0f}, TEXT_MUSIC);
    page->silderMusic1 = VolumeSlider("SliderMusic1", "ImageLineMusic1", panel, {400.0f, -470.0f},
                                      page->imageLineMusic1);
}

}  // namespace

// Only builds and wires: the sliders are bound and the page closed in InitPage, and the layout for
// the current level is made in Show.
UIPagePauseGame* UIPagePauseGame::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPagePauseGame", parent);
    object->AddComponent<engine::Canvas>();
    // Catches the touches meant for the paused level below.
    UIUtils::CreateStretched("ImageMask", object)
        ->AddComponent<engine::Image>()
        ->SetColor(MASK_COLOR);
    // Added before the panels because both builders write into it.
    auto* page = object->AddComponent<UIPagePauseGame>();

    engine::GameObject* details = UIUtils::CreateStretched("ImageDetailsBG", object);
    BuildDetailsPanel(page, details);
    page->goDetailsBG = details;

    engine::Image* main = Picture("ImageMainPauseBG", object, CENTRE, {}, MAIN_PANEL_SIZE);
    main->SetColor(PANEL_COLOR);
    main->SetRaycastTarget(true);
    BuildMainPanel(page, main->GetGameObject());
    page->goMainPauseBG = main->GetGameObject();

    // The corner buttons hang on the page root, not on a panel, so they do not travel when a panel
    // slides in or out.
    Button("ButtonBack", object, TOP_LEFT, {110.0f, -110.0f}, CORNER_BUTTON_SIZE, "btn_back");
    Button("ButtonHome", object, TOP_LEFT, {290.0f, -110.0f}, CORNER_BUTTON_SIZE, "btn_menu");
    Button("ButtonTipDetails", object, TOP_RIGHT, {-110.0f, -110.0f}, CORNER_BUTTON_SIZE,
           "help_off1");
    return page;
}

}  // namespace twofold
