/*
 * Drives the phone level editor's page: InitPage finds the widgets, wires the drag gestures, sets
 * the opening state of the panels and fills the item bar, and from then on button presses arrive
 * in OnClick. OnClick drops presses made during a held gesture or the pen tutorial, resolves
 * numbered button names by their last digits, and looks the rest up in a table of small functions
 * keyed by exact name. Those functions toggle panels, grid, pen and eraser, step the zoom and the
 * memory count, or leave the editor. The grid and drag background live in a layer of the level,
 * and placed objects are reached through the scene's UIPageEditor.
 */
#include "game/editor/UIPageEditorPhone.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/content/ButtonType.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameEvents.h"
#include "game/content/GameString.h"
#include "game/content/ItemsData.h"
#include "game/core/Actor.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/editor/AddItemButton.h"
#include "game/editor/MyDragBG.h"
#include "game/editor/MyDragButton.h"
#include "game/editor/UIPageEditor.h"
#include "game/flow/GameController.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/look/AtlasHelper.h"
#include "game/player/CameraConreoller.h"
#include "game/player/InputController.h"
#include "game/ui/ChooseTips.h"
#include "game/ui/TextHelper.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

using engine::Vector2;

// The grid: a tiled picture under the objects of the level, from the level's bottom-left corner.
constexpr int GIRD_LAYER = -60;
constexpr Vector2 GIRD_SIZE{6000.0f, 2200.0f};  // px
constexpr float GIRD_LEFT = -960.0f;            // px, before the screen ratio
constexpr float GIRD_BOTTOM = -540.0f;          // px
// An eagle stands 26 px below the centre of its cell.
constexpr float EAGLE_RISE_OVER_CELL_BOTTOM = 28.0f;  // px
// The memory-point count the level may allow.
constexpr int32_t MEMORY_COUNT_MAX = 99;
// The bar as the editor first opens it: scene-atlas sprites, then the eagle's phone icon.
constexpr const char* SEED_SCENE_SPRITES[] = {"vine_a",          "cube_b_1",  "cube_a_1",
                                              "space_cracks_01", "chip_b_01", "chip_a_01"};
constexpr const char* SEED_PHONE_SPRITE = "item_start";

// One look of the pen for one pairing of the two directions, with the sprite for each tool and the
// place of the draw button that goes with it.
struct PenLook {
    bool isTowardDown;
    bool isTowardLeft;
    const char* penSprite;
    const char* eraserSprite;
    Vector2 drawPosition;  // of "ButtonDraw", relative to the pen
};
// The four rows cover each pairing of the two flags once, so ShowPen finds exactly one match. The
// draw button sits on the side the pen points away from: toward down and left gives (170, 130),
// above and to the right.
constexpr PenLook PEN_LOOKS[] = {{true, true, "draw_a", "clean_a", {170.0f, 130.0f}},
                                 {true, false, "draw_c", "clean_c", {-170.0f, 130.0f}},
                                 {false, true, "draw_b", "clean_b", {170.0f, -130.0f}},
                                 {false, false, "draw_d", "clean_d", {-170.0f, -130.0f}}};

// A missing object counts as hidden, so a toggle takes its "show" branch for it.
bool IsShown(const engine::GameObject* object) {
    return object && object->ActiveSelf();
}

template <class T>
bool IsShown(const engine::Ref<T>& part) {
    return part && part->GetGameObject()->ActiveSelf();
}

// A panel that the scene lacks is skipped, which lets callers switch panels without checking each
// one.
void SetShown(const engine::Ref<engine::GameObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

// A whole decimal integer of int32 range; nothing for any other text.
std::optional<int32_t> ParseInt(std::string_view text) {
    // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" give nothing. The test
    // of ptr against end turns down "12a", where parsing stops after 12, and a number beyond int32
    // comes back as an error.
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// The number of the name's last `digits` characters when it lies in 1..count; 0 otherwise.
int ParseTrailingNumber(std::string_view name, size_t digits, int count) {
    // With two digits and a count of 10, "ButtonReadTopic07" gives 7 and "ButtonReadTopic11" gives
    // 0. Since 0 is never a valid number here, callers use it as "no match".
    if (name.size() < digits) return 0;
    const std::string_view tail = name.substr(name.size() - digits);
    // ParseInt would accept a minus sign, so the tail is checked for digits first.
    if (!std::all_of(tail.begin(), tail.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const std::optional<int32_t> number = ParseInt(tail);
    return number && *number >= 1 && *number <= count ? *number : 0;
}

// May be null; the callers here test it before use.
CameraConreoller* Camera() {
    return CameraConreoller::GetInstance();
}

// One zoom step, then the slider shows the camera's count. Set quietly: its listener would find
// nothing to do.
void Zoom(UIPageEditorPhone& page, bool isBigger) {
    CameraConreoller* camera = Camera();
    if (!camera) return;
    // The step comes before the read below, so the slider gets the count the camera really ended
    // on, also when the step changed nothing at the end of the range.
    camera->SetScale(isBigger);
    if (engine::Slider* slider = page.GetCameraViewSlider())
        slider->SetValueWithoutNotify(camera->GetCurGird());
}

}  // namespace

// The buttons known by their exact name.
struct UIPageEditorPhone::NameRows {
    using Row = void (*)(UIPageEditorPhone&);
    // Nested in the page so that the rows may reach its private members. A row is a plain function
    // pointer, so its lambda must capture nothing and gets the page as its argument.
    static const std::unordered_map<std::string_view, Row>& Table();
};

const std::unordered_map<std::string_view, UIPageEditorPhone::NameRows::Row>&
UIPageEditorPhone::NameRows::Table() {
    // Built once, on the first press that gets this far, and shared from then on. The keys are
    // views of string literals, which live as long as the program; a key made from a temporary
    // string would dangle. A name entered twice would keep its first row, because emplace does not
    // overwrite.
    static const std::unordered_map<std::string_view, Row> table = [] {
        std::unordered_map<std::string_view, Row> rows;
        rows.reserve(34);
        rows.emplace("ButtonOpenEditor", [](UIPageEditorPhone& p) {
            if (IsShown(p.imageItemBG))
                p.HideItem();
            else
                p.ShowItem();
        });
        rows.emplace("ButtonOpenNameHelp", [](UIPageEditorPhone& p) {
            if (p.isShowNameHelps)
                p.HideNameHelp();
            else
                p.ShowNameHelp();
        });
        rows.emplace("ButtonCloseItem", [](UIPageEditorPhone& p) { p.HideItem(); });
        rows.emplace("ButtonMenuTopic", [](UIPageEditorPhone& p) {
            p.HideMenu();
            p.ShowReadTopic();
        });
        rows.emplace("ButtonTopicClose",
                     [](UIPageEditorPhone& p) { SetShown(p.gameObjectReadTopic, false); });
        rows.emplace("ButtonMenu", [](UIPageEditorPhone& p) {
            p.ShowMenu();
            p.HideItem();
        });
        rows.emplace("ButtonMenuClose", [](UIPageEditorPhone& p) { p.HideMenu(); });
        rows.emplace("ButtonMenuSave", [](UIPageEditorPhone& p) {
            p.HideMenu();
            p.ShowSaveMap();
        });
        rows.emplace("ButtonSaveClose", [](UIPageEditorPhone& p) { p.HideSaveMap(); });
        rows.emplace("ButtonMenuRead", [](UIPageEditorPhone& p) {
            p.HideMenu();
            p.ShowReadMap();
        });
        rows.emplace("ButtonReadClose",
                     [](UIPageEditorPhone& p) { SetShown(p.gameObjectReadMap, false); });
        rows.emplace("ButtonMenuQuit", [](UIPageEditorPhone& p) { p.AskQuit(); });
        rows.emplace("ButtonSoulAdd", [](UIPageEditorPhone& p) {
            // The clamp keeps the result within 0..99 whatever the text held: 5 becomes 6, 99 is
            // cut to 98 and comes back as 99, and -7 is raised to -1 and becomes 0.
            const int32_t count = std::clamp(p.GetMemoryCount(), -1, MEMORY_COUNT_MAX - 1) + 1;
            p.SetMemoryCount(count);
        });
        rows.emplace("ButtonSoulReduce", [](UIPageEditorPhone& p) {
            const int32_t count = p.GetMemoryCount();
            // Stops at zero: 1 becomes 0, and 0 stays.
            if (count >= 1) p.SetMemoryCount(count - 1);
        });
        rows.emplace("ButtonPlay", [](UIPageEditorPhone& p) { p.Play(); });
        rows.emplace("ButtonStopPlay", [](UIPageEditorPhone&) {
            const InputController* input = InputController::GetInstance();
            // While input is being ignored, the press is dropped and the test play goes on. With
            // no input controller there is nothing to ask, and the play stops.
            if (input && (input->GetIsIngoreAllInput() || input->GetIsIngoreGameInput())) return;
            UIPageEditorPhone::StopPlay();
        });
        rows.emplace("ButtonChangeWorld", [](UIPageEditorPhone& p) {
            if (InputController* input = InputController::GetInstance())
                input->OnTouchChangeWorld();
            // IsInside is read after the input call, so the sprite follows the state the press
            // left behind.
            p.SetButtonSprite("ButtonChangeWorld", GameController::IsInside()
                                                       ? "world_change_btn_on"
                                                       : "world_change_btn");
        });
        rows.emplace("ButtonRemove", [](UIPageEditorPhone& p) {
            // Pen and eraser share one image, so visibility alone does not tell which tool is out.
            // Pressing this button with the eraser out puts it away; with the pen out, or nothing
            // out, it brings the eraser.
            if (IsShown(p.imagePen) && p.IsSelectRemove()) {
                p.HidePen();
                return;
            }
            p.HideItem();
            p.ShowPen(false);
        });
        rows.emplace("ButtonPen", [](UIPageEditorPhone& p) {
            // The mirror of ButtonRemove: a visible pen is put away, while a hidden tool or the
            // eraser is replaced by the pen.
            if (!IsShown(p.imagePen) || p.IsSelectRemove()) {
                p.HideItem();
                p.ShowPen(true);
                return;
            }
            p.HidePen();
        });
        rows.emplace("ButtonSelect", [](UIPageEditorPhone& p) {
            // The grid's own visibility is the state of this toggle, and the id badges follow it.
            // A grid not yet created counts as hidden, so the first press creates it.
            if (IsShown(p.imageGirds)) {
                p.HideGird();
                p.HideAllImageID();
            } else {
                p.ShowGird();
                p.ShowAllImageID();
            }
        });
        rows.emplace("ButtonSelectDelete", [](UIPageEditorPhone& p) { p.DeleteAllSelect(); });
        // The flag speaks of the camera's cell count, not of the size of the picture: true steps
        // the count up, as in OnSliderCameraViewValueChange. A bigger picture therefore passes
        // false.
        rows.emplace("ButtonBigger", [](UIPageEditorPhone& p) { Zoom(p, false); });
        rows.emplace("ButtonSmaller", [](UIPageEditorPhone& p) { Zoom(p, true); });
        rows.emplace("ButtonSaveSave", [](UIPageEditorPhone& p) { p.OnClickSaveMap(); });
        rows.emplace("ButtonSaveUploadImage", [](UIPageEditorPhone& p) { p.ShowChoosePicture(); });
        rows.emplace("ButtonSaveUpload", [](UIPageEditorPhone& p) { p.OnClickPublishMap(); });
        rows.emplace("ButtonUndo", [](UIPageEditorPhone& p) { p.Undo(); });
        rows.emplace("ButtonSelectAdd",
                     [](UIPageEditorPhone& p) { p.Expand(p.GetCurSelectActor(), true, false); });
        rows.emplace("ButtonSelectReduce",
                     [](UIPageEditorPhone& p) { p.Expand(p.GetCurSelectActor(), false, false); });
        rows.emplace("ButtonSelectRotate",
                     [](UIPageEditorPhone& p) { p.Rotate(p.GetCurSelectActor(), false); });
        rows.emplace("ButtonUnupload", [](UIPageEditorPhone& p) { p.OnClickReadMapTab(false); });
        rows.emplace("ButtonUploaded", [](UIPageEditorPhone& p) { p.OnClickReadMapTab(true); });
        rows.emplace("ButtonIDUp", [](UIPageEditorPhone& p) { p.ChangeNumOfTrigger(1); });
        rows.emplace("ButtonIDDown", [](UIPageEditorPhone& p) { p.ChangeNumOfTrigger(-1); });
        return rows;
    }();
    return table;
}

// Also drops a map waiting to be opened, so a later InitPage does not show it.
void UIPageEditorPhone::ResetToDefaults() {
    IsInitMap = false;
    initMapInfo.reset();
    DESKTOP_COVER_PICTURE_PATH = "cover.png";
    PenChangeYMin = -245.0f;
    PenChangeYMax = 380.0f;
    PenChangeXMin = -500.0f;
    PenChangeXMax = 700.0f;
}

// ---- set-up ----

void UIPageEditorPhone::InitPage() {
    UIPage::InitPage();
    engine::GameObject* self = GetGameObject();
    // Gives null for a missing child or a child without an image; the code that uses these members
    // tests them.
    const auto image = [self](const char* name) {
        engine::GameObject* child = self->FindChild(name);
        return child ? child->GetComponent<engine::Image>() : nullptr;
    };
    imageDragBG = image("ImageBG");
    // The image may sit on the palette object or below it. Its object is the one the
    // ButtonOpenEditor row looks at to tell whether the palette is open.
    if (engine::GameObject* palette = self->FindChild("ImageItemBG"))
        imageItemBG = palette->GetComponentInChildren<engine::Image>(true);
    imagePen = image("ImagePen");

    if (imagePen) {
        engine::GameObject* pen = imagePen->GetGameObject();
        if (auto* drag = pen->GetComponent<MyDragButton>()) {
            // False marks a move by the finger; OnCameraPosChange calls the same method with true.
            drag->m_OnClick.AddListener([this] { OnDragPenMove(false); });
            drag->m_Realse.AddListener([this] { OnDragPenMoveEnd(); });
            drag->m_TouchDown.AddListener([this] { OnTouchDownPenMove(); });
        }
        engine::GameObject* draw = pen->FindChild("ButtonDraw");
        buttonDraw = draw ? draw->GetComponent<MyDragButton>() : nullptr;
        if (MyDragButton* drag = buttonDraw.Get()) {
            drag->m_OnClick.AddListener([this] { OnDragDraw(); });
            drag->m_Realse.AddListener([this] { OnDragDrawEnd(); });
            drag->m_TouchDown.AddListener([this] { OnTouchDownDraw(); });
        }
    }
    // imageSelectAttribute is not looked up here, so it must be set before this point, or the move
    // button stays unwired.
    if (imageSelectAttribute)
        buttonSelectMove =
            imageSelectAttribute->GetGameObject()->GetComponentInChildren<MyDragButton>(true);
    if (MyDragButton* drag = buttonSelectMove.Get()) {
        drag->m_Realse.AddListener([this] { OnSelectRealseMove(); });
        drag->m_OnClick.AddListener([this] { OnSelectMove(); });
        drag->m_TouchDown.AddListener([this] { OnTouchDownSelectMove(); });
    }
    // Done before the early return below, so the palette is closed outside the editor too.
    HideItem();

    // Outside the editor the page stays closed and touches nothing: a level's camera stays where
    // the level put it.
    if (!GameSetting::IS_OPEN_EDITOR) {
        Close();
        return;
    }
    const bool isPhoneEditor = GameSetting::IS_USE_FOR_PHONE_EDITOR;
    // Without the phone editor the page closes but does not return: the panels, slider, camera and
    // item bar below are still set up.
    if (isPhoneEditor) {
        ShowTemplate();
        ShowGird();
        ShowPen(true);
    } else {
        Close();
    }

    HideMenu();
    HideSaveMap();
    SetShown(gameObjectReadMap, false);
    HideStopPlayButton();
    HideAttribute();
    HideAllImageID();
    SetShown(gameObjectReadTopic, false);
    HidePenTutorial();

    if (engine::Slider* slider = sliderCameraView.Get()) {
        slider->SetDirection(engine::Slider::Direction::LeftToRight);
        slider->OnValueChanged().AddListener(
            [this](float value) { OnSliderCameraViewValueChange(value); });
    }
    InitMapPos();

    AtlasHelper* atlas = AtlasHelper::GetInstance();
    for (const char* name : SEED_SCENE_SPRITES) {
        SpritePtr sprite = atlas->GetSprite(AtlasTpye::SCENE, name);
        // A sprite the atlas lacks is replaced by a placeholder made from its name, so the bar
        // gets an entry for it all the same.
        RefreshDownItem(sprite ? sprite : engine::SpriteAtlas::MakePlaceholder(name));
    }
    RefreshDownItem(GetPhoneSprite(SEED_PHONE_SPRITE));
    ClearDownItemButton();

    // A map handed over before the page opened is shown once. The reset comes after the call,
    // which is given the map held by initMapInfo, and clearing the flag keeps the next InitPage
    // from opening it again.
    if (IsInitMap) {
        if (initMapInfo) ShowUnUpLoadMap(*initMapInfo);
        IsInitMap = false;
        initMapInfo.reset();
    }
    // The first visit's name help and pen tutorial wait for the phone editor itself.
    if (isPhoneEditor && !GameData::haveEnteredUGCEditor) {
        ShowNameHelp();
        ShowPenTutorial();
        // Saved at once rather than when the tutorial is closed, so leaving halfway through does
        // not bring it back on the next visit.
        GameData::haveEnteredUGCEditor = true;
        GameData::Save();
    }
}

// ---- button dispatch ----

void UIPageEditorPhone::OnClick(engine::Button* button) {
    if (!button) return;
    // A press that lands while a draw or move gesture is held belongs to no button.
    if (!isRealseDrawMove || !isRealseSelectMove) return;
    const std::string& name = button->GetGameObject()->GetName();
    if (name.find("ButtonPenTutorialClose") != std::string::npos) {
        HidePenTutorial();
        return;
    }
    if (IsShowingPenTutorial()) return;

    if (name.find("ButtonItemBg") != std::string::npos) {
        // Slots count from 1, so "ButtonItemBg3" is slot 3 if the bar has that many. Just the last
        // character is read, which limits the numbering to 9.
        const int slot = ParseTrailingNumber(name, 1, static_cast<int>(imageItemDown.size()));
        // An empty slot selects nothing.
        if (slot != 0) ChangeSelectItem(GetDownItemSelectSprite(slot));
        return;
    }
    if (name.find("ButtonPackage") != std::string::npos) {
        const int package = ParseTrailingNumber(name, 1, static_cast<int>(itemPackages.size()));
        if (package == 0) return;
        // Names count from 1 and the index from 0: "ButtonPackage1" opens package 0.
        curItemPackageIndex = package - 1;
        RefreshItemPackage();
        return;
    }
    if (name == "ButtonAddItem") {
        HideItem();
        // These buttons share one name, so the item comes from the component on the button
        // pressed.
        const auto* add = button->GetGameObject()->GetComponent<AddItemButton>();
        if (add) ChangeSelectItem(GetAddItemSprite(add->indexOfItemsSprite));
        return;
    }
    if (name.find("ButtonReadTopic") != std::string::npos) {
        constexpr int TOPIC_COUNT = 10;
        // Two digits, so that the tenth topic can be named: "ButtonReadTopic10" becomes
        // ChangeTopic(9).
        const int topic = ParseTrailingNumber(name, 2, TOPIC_COUNT);
        if (topic != 0) ChangeTopic(topic - 1);
        return;
    }
    const auto& table = NameRows::Table();
    const auto row = table.find(name);
    if (row != table.end()) row->second(*this);
}

// ---- panels ----

void UIPageEditorPhone::ShowMenu() {
    SetShown(gameObjectMenu, true);
}
void UIPageEditorPhone::HideMenu() {
    SetShown(gameObjectMenu, false);
}

void UIPageEditorPhone::ShowNameHelp() {
    for (const auto& label : nameHelps)
        SetShown(label, true);
    // ButtonOpenNameHelp toggles by this flag and not by the labels, so the two must change
    // together.
    isShowNameHelps = true;
}
void UIPageEditorPhone::HideNameHelp() {
    for (const auto& label : nameHelps)
        SetShown(label, false);
    isShowNameHelps = false;
}

void UIPageEditorPhone::ShowPenTutorial() {
    SetShown(goImagePenTutorial, true);
}
void UIPageEditorPhone::HidePenTutorial() {
    SetShown(goImagePenTutorial, false);
}
bool UIPageEditorPhone::IsShowingPenTutorial() const {
    return IsShown(goImagePenTutorial.Get());
}

// ---- grid ----

void UIPageEditorPhone::ShowGird() {
    if (!imageGirds) {
        LevelView* view = LevelView::Current();
        engine::Transform* container = view ? view->GetParentTransform(GIRD_LAYER) : nullptr;
        if (container) {
            const float ratio = MathUtil::GetScreenRatio();
            // Only the horizontal side follows the screen ratio. At a ratio of 1.2 the left edge
            // moves from -960 to -1152 and the grid's width is stretched from 6000 to 7200, while
            // the bottom stays at -540.
            const Vector2 corner{GIRD_LEFT * ratio, GIRD_BOTTOM};
            const auto place = [&](engine::GameObject* object) {
                engine::RectTransform* rect = object->GetRectTransform();
                // Anchors at the parent's middle and the pivot at the lower left make the anchored
                // position the place of the rectangle's bottom-left corner, measured from that
                // middle.
                rect->SetAnchorMin({0.5f, 0.5f});
                rect->SetAnchorMax({0.5f, 0.5f});
                rect->SetPivot({0.0f, 0.0f});
                rect->SetSizeDelta(GIRD_SIZE);
                rect->SetAnchoredPosition(corner);
            };
            engine::GameObject* gird =
                engine::GameObject::CreateUI("ImageGirds", container->GetGameObject());
            auto* image = gird->AddComponent<engine::Image>();
            UIPagePauseGame::SetPhoneSprite(image, "editor_newgird");
            image->SetType(engine::Image::Type::Tiled);
            // The grid must not catch touches, which are meant for the drag background and the
            // objects.
            image->SetRaycastTarget(false);
            // The grid takes place 0 and the background place 1 below, which keeps the background
            // right above it.
            gird->SetAsFirstSibling();
            place(gird);
            gird->GetRectTransform()->SetLocalScale({ratio, 1.0f, 1.0f});
            imageGirds = image;
            // A drag on an empty cell pans the view: the drag background lies under the level's
            // objects, over the grid.
            if (engine::Image* dragBG = imageDragBG.Get()) {
                engine::GameObject* bg = dragBG->GetGameObject();
                // The new parent must be set before the sibling index, which counts among that
                // parent's children. From here on the background no longer hangs under the page,
                // so ShowDragBG has to switch it separately.
                bg->SetParent(container->GetGameObject(), false);
                bg->SetSiblingIndex(1);
                place(bg);
            }
        }
    }
    if (imageGirds) imageGirds->GetGameObject()->SetActive(true);
    SetButtonSprite("ButtonSelect", "grid_btn");
}

// The button's sprite names run against the grid's state: "grid_btn_on" goes with a hidden grid
// and "grid_btn" with a visible one.
void UIPageEditorPhone::HideGird() {
    if (imageGirds) imageGirds->GetGameObject()->SetActive(false);
    SetButtonSprite("ButtonSelect", "grid_btn_on");
}

// ---- pen ----

void UIPageEditorPhone::ShowPen(bool isPen) {
    if (engine::Image* pen = imagePen.Get()) {
        engine::GameObject* object = pen->GetGameObject();
        object->SetActive(true);
        engine::GameObject* parent = object->GetParent();
        // The pen may sit in a holder that HidePen switched off, and it would stay invisible
        // without this. The page itself is left out, since HidePen must not switch off the whole
        // page.
        if (parent && parent != GetGameObject()) parent->SetActive(true);
    }
    HideCurGird(false);
    SetImagePenAlpha(false);
    SetButtonSprite("ButtonPen", isPen ? "draw_on" : "draw_off");
    SetButtonSprite("ButtonRemove", isPen ? "clean_off" : "clean_on");
    for (const PenLook& look : PEN_LOOKS) {
        if (look.isTowardDown != isPenTowardDown || look.isTowardLeft != isPenTowardLeft) continue;
        UIPagePauseGame::SetPhoneSprite(imagePen.Get(), isPen ? look.penSprite : look.eraserSprite);
        if (MyDragButton* draw = buttonDraw.Get())
            draw->GetGameObject()->GetRectTransform()->SetAnchoredPosition(look.drawPosition);
    }
    // Set before ShowCurGird, so that what it shows can follow the new tool.
    isSelectRemove = !isPen;
    ShowCurGird();
}

// Leaves isSelectRemove as it was, so that flag means something only while the pen image is shown.
void UIPageEditorPhone::HidePen() {
    if (engine::Image* pen = imagePen.Get()) {
        engine::GameObject* object = pen->GetGameObject();
        object->SetActive(false);
        engine::GameObject* parent = object->GetParent();
        if (parent && parent != GetGameObject()) parent->SetActive(false);
    }
    HideCurGird(true);
    SetButtonSprite("ButtonPen", "draw_off");
    SetButtonSprite("ButtonRemove", "clean_off");
}

// ---- id badges ----

void UIPageEditorPhone::ShowAllImageID() {
    // Called before the list is walked, here and when hiding.
    EnsureImageID();
    // Badges exist only once an id was ever given.
    if (!isEverUsedImageID) return;
    for (const auto& badge : listImageIDs)
        if (badge) badge->GetGameObject()->SetActive(true);
}

void UIPageEditorPhone::HideAllImageID() {
    EnsureImageID();
    for (const auto& badge : listImageIDs)
        if (badge) badge->GetGameObject()->SetActive(false);
}

// ---- tools around a test play ----

void UIPageEditorPhone::HideAllEditorThings() {
    SetShown(gameObjectDownTool, false);
    SetShown(gameObjectLeftTool, false);
    SetButtonSprite("ButtonOpenEditor", "box_on");
    HidePen();
    HideGird();
    ShowDragBG(false);
    HideItem();
    HideAttribute();
    HideAllImageID();
}

void UIPageEditorPhone::ShowAllEditorThings() {
    SetShown(gameObjectDownTool, true);
    SetShown(gameObjectLeftTool, true);
    SetButtonSprite("ButtonOpenEditor", "box_off");
    ShowPen(true);
    ShowGird();
    ShowDragBG(true);
}

void UIPageEditorPhone::ShowStopPlayButton() {
    if (engine::Button* stop = GetButton("ButtonStopPlay")) stop->GetGameObject()->SetActive(true);
}
void UIPageEditorPhone::HideStopPlayButton() {
    if (engine::Button* stop = GetButton("ButtonStopPlay")) stop->GetGameObject()->SetActive(false);
}

void UIPageEditorPhone::ShowDragBG(bool isShow) {
    if (imageDragBG) imageDragBG->GetGameObject()->SetActive(isShow);
}

// ---- view ----

void UIPageEditorPhone::InitMapPos() {
    // Far beyond every limit: the camera clamps it to the corner the editor opens at.
    if (CameraConreoller* camera = Camera()) camera->SetPosition(10000.0f, 20000.0f, false);
}

void UIPageEditorPhone::OnSliderCameraViewValueChange(float value) {
    CameraConreoller* camera = Camera();
    // A slider value that is not finite must stop here, because turning NaN into an int is
    // undefined.
    if (!camera || !std::isfinite(value)) return;
    // More steps than the zoom range has could change nothing.
    const float span = static_cast<float>(camera->GetGirdMax());
    // The fraction is cut off: from a count of 5, a value of 7.6 gives 2 steps and 5.9 gives none.
    // A value of 1000 with a maximum of 20 gives 20 steps, not 995.
    const int steps = static_cast<int>(std::min(std::fabs(value - camera->GetCurGird()), span));
    for (int i = 0; i < steps; ++i)
        camera->SetScale(camera->GetCurGird() < value);
}

// When the view moves under a still pen, the pen covers another part of the level, so its move
// handling runs without a finger drag.
void UIPageEditorPhone::OnCameraPosChange() {
    OnDragPenMove(true);
}

// ---- memory points ----

void UIPageEditorPhone::SetMemoryCount(int32_t count) {
    TextHelper::SetText(textMemoryCount.Get(), std::to_string(count));
    memoryCount = count;
    RunMode::editorMemoryCount = count;
}

int32_t UIPageEditorPhone::GetMemoryCount() const {
    // A scene without the editor's tree has no count shown: its mirror stands in.
    const engine::Text* text = textMemoryCount.Get();
    if (!text) return memoryCount;
    // Text that is no whole number counts as 0, so the next press of ButtonSoulAdd shows 1.
    return ParseInt(text->GetText()).value_or(0);
}

void UIPageEditorPhone::OnMemoryPointUsed() {
    // The count shown is what the level allows and is saved with it; only its mirror counts down.
    --memoryCount;
    if (memoryCount >= 1) return;
    engine::Log::Info("memoryCount" + std::to_string(memoryCount));
    EventHub::Raise(HudButtonDimmed{ButtonType::Button_PutMemory, true});
}

// ---- scene ----

void UIPageEditorPhone::OnRead() {
    ClearAll();
}

void UIPageEditorPhone::ClearAll() {
    // Without a scene model there are no objects to clear, but the selected sprite's name is still
    // forgotten.
    if (UIPageEditor* model = GetSceneModel()) model->OnClickClearEditor();
    imageSelectSpriteName.clear();
}

// Snaps the actor to the cell it stands in: x goes to the cell's centre, and y to a fixed height
// above the cell's lower edge. With a cell of 108 px that is centre.y - 54 + 28.
void UIPageEditorPhone::FixedEaglePos(Actor* actor) {
    engine::RectTransform* rect = actor ? actor->GetRectTransform() : nullptr;
    if (!rect) return;
    const engine::Vector3 cell = MathUtil::GetGirdByUIPos(rect->GetAnchoredPosition());
    const engine::Vector3 centre = MathUtil::GetScreenPosByGirdPos(
        engine::Mathf::TruncToInt(cell.x), engine::Mathf::TruncToInt(cell.y));
    rect->SetAnchoredPosition({centre.x, centre.y -
                                             0.5f * static_cast<float>(MathUtil::GIRD_LENGTH) +
                                             EAGLE_RISE_OVER_CELL_BOTTOM});
}

// ---- leaving ----

bool UIPageEditorPhone::HasOwnObjects() const {
    const UIPageEditor* model = GetSceneModel();
    const std::vector<engine::Ref<engine::Image>>* images = model ? model->GetImages() : nullptr;
    if (!images) return false;
    for (const engine::Ref<engine::Image>& entry : *images) {
        const engine::Image* image = entry.Get();
        if (!image) continue;
        const bool inTemplate =
            listTemplate &&
            std::any_of(listTemplate->begin(), listTemplate->end(),
                        [image](const engine::Ref<engine::Image>& t) { return t.Get() == image; });
        const Actor* actor = image->GetGameObject()->GetComponent<Actor>();
        if (!inTemplate && !(actor && actor->GetIsInTemplate())) return true;
    }
    return false;
}

void UIPageEditorPhone::AskQuit() {
    // Nothing is saved on the way out: only work the player would lose is worth a question.
    if (!HasOwnObjects()) {
        QuitEditor();
        return;
    }
    // The dialog is created on first need and shared with ShowPartNotInBuild; each showing passes
    // its own text and action.
    if (!chooseTips) chooseTips = ChooseTips::CreatPanel(GetGameObject());
    chooseTips->ShowChooseTip(GameString::GetString(TEXT_QUIT_QUESTION), true,
                              [this] { QuitEditor(); });
}

void UIPageEditorPhone::QuitEditor() {
    // The dialog exists only if it was needed, as AskQuit can come here directly.
    if (chooseTips) chooseTips->HideChooseTip();
    // Both flags are cleared before the scene loads, because InitPage reads them to decide whether
    // the editor opens.
    GameSetting::IS_OPEN_EDITOR = false;
    GameSetting::IS_USE_FOR_PHONE_EDITOR = false;
    // The community page reopens on the player's own levels.
    UIPageUGC::isExistFromEditor = true;
    SceneHelper::LoadScene(SceneHelper::SCENE_START);
}

// ---- helpers ----

UIPageEditor* UIPageEditorPhone::GetSceneModel() {
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetUIPageEditor() : nullptr;
}

engine::Image* UIPageEditorPhone::GetButtonImage(std::string_view buttonName) const {
    engine::Button* button = GetButton(buttonName);
    return button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

void UIPageEditorPhone::SetButtonSprite(std::string_view buttonName,
                                        std::string_view spriteName) const {
    // A button that is not found arrives here as a null image, so SetPhoneSprite has to accept
    // null.
    UIPagePauseGame::SetPhoneSprite(GetButtonImage(buttonName), spriteName);
}

// ---- later parts of the editor ----

void UIPageEditorPhone::ShowPartNotInBuild() {
    if (!chooseTips) chooseTips = ChooseTips::CreatPanel(GetGameObject());
    // The action keeps a reference to the dialog instead of the page and tests it when it runs,
    // since the dialog may be gone by then.
    engine::Ref<ChooseTips> tips(chooseTips.Get());
    chooseTips->ShowChooseTip(GameString::GetString(TEXT_PART_NOT_IN_BUILD), false, [tips] {
        if (tips) tips->HideChooseTip();
    });
}

}  // namespace twofold
