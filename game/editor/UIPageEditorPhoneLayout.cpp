/*
 * Builds the phone level editor's widget tree in code. CreatPage makes the page object, then the
 * Build functions hang groups of controls under it and keep pointers to chosen widgets in the
 * page's fields. They all go through a few small helpers that fix the argument order and the
 * shared look. Order counts: siblings made later lie over earlier ones, and lists such as
 * nameHelps and itemPackages are indexed by the order in which they are filled. With the editor
 * switched off, only the page and its head pictures are made, so none of the widget fields are
 * filled here.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/ItemsData.h"
#include "game/core/MathUtil.h"
#include "game/editor/AddItemButton.h"
#include "game/editor/MyDragBG.h"
#include "game/editor/MyDragButton.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/ui/PageLayout.h"
#include "game/ui/TextHelper.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

using engine::Vector2;
using namespace page_layout;

constexpr engine::Color LABEL_BG_COLOR{0.0f, 0.0f, 0.0f, 0.6f};

constexpr Vector2 TOOL_BUTTON_SIZE{120.0f, 120.0f};  // px
constexpr Vector2 SLOT_SIZE{120.0f, 120.0f};         // px
constexpr Vector2 ITEM_SIZE{108.0f, 108.0f};         // px, one cell
constexpr Vector2 PEN_SIZE{240.0f, 240.0f};          // px
constexpr Vector2 DRAW_HANDLE_SIZE{110.0f, 110.0f};  // px
constexpr Vector2 DRAW_HANDLE_START{170.0f, 130.0f};
constexpr Vector2 PALETTE_SIZE{1400.0f, 700.0f};
constexpr Vector2 MENU_SIZE{600.0f, 760.0f};
constexpr Vector2 MENU_ROW_SIZE{440.0f, 110.0f};
constexpr Vector2 NAME_HELP_SIZE{220.0f, 50.0f};
constexpr Vector2 SLIDER_SIZE{300.0f, 36.0f};
constexpr Vector2 HANDLE_SIZE{36.0f, 64.0f};
// Slots are 120 px wide, so a pitch of 130 leaves a 10 px gap. The tool buttons on the right of
// the bar use the same pitch.
constexpr float SLOT_PITCH = 130.0f;  // px between two bar slots
constexpr float ITEM_PITCH = 200.0f;  // px between two palette items
constexpr int ITEMS_PER_ROW = 5;
constexpr int THEME_COUNT = 10;
constexpr int THEME_COVER_COUNT = THEME_COUNT - 2;  // themes 1 and 2 are owned by everyone
constexpr int TEXT_SIZE = 36;
// The attribute panel's cell (a placed object's local units) and its text sizes there.
constexpr float ATTRIBUTE_CELL = static_cast<float>(MathUtil::GIRD_LENGTH) / MathUtil::IMAGE_SCALE;
constexpr int ATTRIBUTE_TEXT_SIZE = 10;
constexpr int ATTRIBUTE_CAPTION_SIZE = 6;
// The id on a badge, in the local units of the object wearing it (one cell is 27).
constexpr int BADGE_TEXT_SIZE = 14;
// The camera's zoom range, cells.
constexpr float ZOOM_MIN = 10.0f;
constexpr float ZOOM_MAX = 15.0f;

// Takes anchor, position, size, while CreatePlaced takes size, position, anchor. All three are
// Vector2, so a swapped pair still compiles and only shows up as a misplaced widget.
engine::GameObject* Element(const std::string& name, engine::GameObject* parent, Vector2 anchor,
                            Vector2 position, Vector2 size) {
    return UIUtils::CreatePlaced(name.c_str(), parent, size, position, anchor);
}

// The sprite name may be left out; a null pointer is replaced by an empty string, so the helper
// below is never handed null. Touch handling is left to the caller: pictures that must catch
// touches call SetRaycastTarget(true) themselves.
engine::Image* Picture(const std::string& name, engine::GameObject* parent, Vector2 anchor,
                       Vector2 position, Vector2 size, const char* spriteName = nullptr) {
    return UIUtils::CreatePhonePicture(name.c_str(), parent, size, position, anchor,
                                       spriteName ? spriteName : "");
}

engine::Image* Panel(const std::string& name, engine::GameObject* parent, Vector2 size) {
    engine::Image* panel = Picture(name, parent, CENTRE, {}, size);
    panel->SetColor(PANEL_COLOR);
    panel->SetRaycastTarget(true);  // catches the touches meant for the level below
    return panel;
}

// A line of 0 or more is looked up as a text line; callers pass -1 when the text is set later or
// typed by the player. Raycasts are off so that a caption lying on a button or an input box does
// not take the touch meant for it.
engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2 anchor,
                    Vector2 position, Vector2 size, int line) {
    auto* label = Element(name, parent, anchor, position, size)->AddComponent<engine::Text>();
    label->SetFontSize(TEXT_SIZE);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    if (line >= 0) TextHelper::SetText(label, line);
    return label;
}

engine::Button* Button(const std::string& name, engine::GameObject* parent, Vector2 anchor,
                       Vector2 position, Vector2 size, const char* spriteName) {
    return UIUtils::CreatePhoneButton(name.c_str(), parent, size, position, spriteName, anchor);
}

// A menu row: a button with its caption.
void MenuRow(const char* name, engine::GameObject* parent, float y, int line) {
    // The caption is a child of the row and has its full size, so it stays centred on the button
    // and moves with it.
    engine::Button* row = Button(name, parent, CENTRE, {0.0f, y}, MENU_ROW_SIZE, "menu_row");
    Label("Text", row->GetGameObject(), CENTRE, {}, MENU_ROW_SIZE, line);
}

// The name-help label beside a tool button; hidden until the name help is shown.
void NameHelp(UIPageEditorPhone* page, engine::GameObject* parent, Vector2 anchor, Vector2 position,
              int index) {
    // The index is zero-based but the object name counts from 1: index 0 makes "NameHelp1" and
    // shows the line TEXT_NAME_HELP_FIRST.
    engine::Image* bg =
        Picture("NameHelp" + std::to_string(index + 1), parent, anchor, position, NAME_HELP_SIZE);
    bg->SetColor(LABEL_BG_COLOR);
    Label("Text", bg->GetGameObject(), CENTRE, {}, NAME_HELP_SIZE,
          UIPageEditorPhone::TEXT_NAME_HELP_FIRST + index);
    bg->GetGameObject()->SetActive(false);
    // Entry i of nameHelps is the label with index i only because the builders run in order: the
    // bottom bar adds 0 to 4, the left bar 5 to 7 and the view tools 8 and 9. Reordering those
    // calls in CreatPage changes which label sits at which place in the list.
    page->nameHelps.emplace_back(bg->GetGameObject());
}

// The bottom bar: the palette toggle, the recent-items slots, pen, eraser, grid and play.
void BuildDownTool(UIPageEditorPhone* page, engine::GameObject* bar) {
    Button("ButtonOpenEditor", bar, CENTRE, {-860.0f, 0.0f}, TOOL_BUTTON_SIZE, "box_off");
    NameHelp(page, bar, CENTRE, {-860.0f, 95.0f}, 0);
    for (int k = 1; k <= UIPageEditorPhone::BAR_SLOT_COUNT; ++k) {
        // Slot 1 stands at -680, slot 2 at -550, and so on to the right. Object names count from 1
        // while imageItemDown counts from 0, so slot k is entry k - 1.
        const float x = -680.0f + SLOT_PITCH * static_cast<float>(k - 1);
        engine::Button* slot = Button("ButtonItemBg" + std::to_string(k), bar, CENTRE, {x, 0.0f},
                                      SLOT_SIZE, "item_pad_null");
        engine::Image* item = Picture("ImageItem", slot->GetGameObject(), CENTRE, {}, ITEM_SIZE);
        page->imageItemDown.emplace_back(item);
        // The chosen marker is made after the item picture so that it lies over it, and it starts
        // hidden, so no slot looks chosen at first.
        Picture("ImageChoosedTip", slot->GetGameObject(), CENTRE, {}, SLOT_SIZE, "item_choosed_tip")
            ->GetGameObject()
            ->SetActive(false);
    }
    const char* const tools[][2] = {{"ButtonPen", "draw_on"},
                                    {"ButtonRemove", "clean_off"},
                                    {"ButtonSelect", "grid_btn"},
                                    {"ButtonPlay", "play_btn"}};
    for (int i = 0; i < 4; ++i) {
        // Pen, eraser and grid stand at 320, 450 and 580. Play gets 160 px more, 320 + 390 + 160 =
        // 870, which sets it apart from the tools; its right edge at 930 still fits the bar's half
        // width of 960.
        const float x = 320.0f + SLOT_PITCH * static_cast<float>(i) + (i == 3 ? 160.0f : 0.0f);
        Button(tools[i][0], bar, CENTRE, {x, 0.0f}, TOOL_BUTTON_SIZE, tools[i][1]);
        NameHelp(page, bar, CENTRE, {x, 95.0f}, 1 + i);
    }
}

// The left bar: menu, undo and the world switch.
void BuildLeftTool(UIPageEditorPhone* page, engine::GameObject* bar) {
    const char* const tools[][2] = {{"ButtonMenu", "menu_btn"},
                                    {"ButtonUndo", "undo_btn"},
                                    {"ButtonChangeWorld", "world_change_btn"}};
    for (int i = 0; i < 3; ++i) {
        // Gives 300, 130 and -40. The name-help button below continues the same step of 170 at
        // -210, so a fourth tool in this table would land on it.
        const float y = 300.0f - 170.0f * static_cast<float>(i);
        Button(tools[i][0], bar, CENTRE, {0.0f, y}, TOOL_BUTTON_SIZE, tools[i][1]);
        // The label is 220 px wide and centred at 180, so it begins at 70, just right of the
        // button's edge at 60.
        NameHelp(page, bar, CENTRE, {180.0f, y}, 5 + i);
    }
    Button("ButtonOpenNameHelp", bar, CENTRE, {0.0f, -210.0f}, TOOL_BUTTON_SIZE, "name_help_btn");
}

// Top right: zoom buttons and slider, the memory-point count.
void BuildViewTools(UIPageEditorPhone* page, engine::GameObject* object) {
    // Offsets here are measured from the top right corner, so a more negative x lies further left
    // and a more negative y further down.
    Button("ButtonSmaller", object, TOP_RIGHT, {-620.0f, -80.0f}, TOOL_BUTTON_SIZE, "zoom_out_btn");
    engine::GameObject* sliderObject =
        Element("SliderCameraView", object, TOP_RIGHT, {-420.0f, -80.0f}, SLIDER_SIZE);
    auto* track = sliderObject->AddComponent<engine::Image>();
    track->SetColor(TRACK_COLOR);
    engine::Image* handle =
        Picture("Handle", sliderObject, CENTRE, {}, HANDLE_SIZE, "slider_handle");
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    slider->SetTargetGraphic(track);
    // The range is set before the value, so the starting value of 10 already lies inside 10 to 15.
    slider->SetMinValue(ZOOM_MIN);
    slider->SetMaxValue(ZOOM_MAX);
    slider->SetHandleRect(handle->GetGameObject()->GetRectTransform());
    slider->SetValueWithoutNotify(ZOOM_MIN);
    page->sliderCameraView = slider;
    Button("ButtonBigger", object, TOP_RIGHT, {-220.0f, -80.0f}, TOOL_BUTTON_SIZE, "zoom_in_btn");
    NameHelp(page, object, TOP_RIGHT, {-420.0f, -170.0f}, 8);

    Picture("ImageMemory", object, TOP_RIGHT, {-620.0f, -230.0f}, {90.0f, 90.0f}, "soul_icon");
    Button("ButtonSoulReduce", object, TOP_RIGHT, {-500.0f, -230.0f}, {90.0f, 90.0f},
           "soul_reduce");
    page->textMemoryCount =
        Label("TextMemoryCount", object, TOP_RIGHT, {-390.0f, -230.0f}, {110.0f, 90.0f}, -1);
    // Label got -1 and so set no text; the count is a plain string and not a numbered text line.
    TextHelper::SetText(page->textMemoryCount.Get(), std::string("0"));
    Button("ButtonSoulAdd", object, TOP_RIGHT, {-280.0f, -230.0f}, {90.0f, 90.0f}, "soul_add");
    NameHelp(page, object, TOP_RIGHT, {-390.0f, -320.0f}, 9);

    Button("ButtonStopPlay", object, TOP_RIGHT, {-90.0f, -80.0f}, TOOL_BUTTON_SIZE,
           "stop_play_btn");
}

// The palette: one page of items per package, the package tabs and the close button.
void BuildPalette(UIPageEditorPhone* page, engine::GameObject* object) {
    engine::Image* panel = Panel("ImageItemBG", object, PALETTE_SIZE);
    engine::GameObject* bg = panel->GetGameObject();
    Button("ButtonCloseItem", bg, TOP_RIGHT, {-60.0f, -60.0f}, {100.0f, 100.0f}, "btn_back");
    const auto& items = ItemsData::ItemsOnPhone();
    const int count = static_cast<int>(items.size());
    // Rounds up, so that a last, partly filled package still gets a page and a tab. If a package
    // held 10 items, 23 items would give (23 + 9) / 10 = 3 pages; an empty list gives 0 and the
    // loop does not run.
    const int packages =
        (count + UIPageEditorPhone::ITEMS_PER_PACKAGE - 1) / UIPageEditorPhone::ITEMS_PER_PACKAGE;
    for (int k = 1; k <= packages; ++k) {
        const std::string number = std::to_string(k);
        const std::string off = "package_" + number + "_off";
        Button("ButtonPackage" + number, bg, TOP_LEFT,
               {140.0f + 220.0f * static_cast<float>(k - 1), -60.0f}, {200.0f, 90.0f}, off.c_str());
        // The pages all lie on the same spot, one over another, and none is hidden here. They are
        // stored in package order, so package 1 is entry 0 of itemPackages.
        engine::GameObject* itemPage =
            Element("ItemPackage" + number, bg, CENTRE, {0.0f, -40.0f}, {1300.0f, 560.0f});
        page->itemPackages.emplace_back(itemPage);
        for (int j = 0; j < UIPageEditorPhone::ITEMS_PER_PACKAGE; ++j) {
            const int index = (k - 1) * UIPageEditorPhone::ITEMS_PER_PACKAGE + j;
            // Only the last page can run out of items before it is full; its remaining places stay
            // empty.
            if (index >= count) break;
            // The column is worked out in whole numbers around the middle one: j = 0 gives (0 - 2)
            // * 200 = -400, and j = 7 gives (2 - 2) * 200 = 0. The second row takes each j from 5
            // up, so the layout holds two rows, ten items, per page.
            const float x = ITEM_PITCH * static_cast<float>(j % ITEMS_PER_ROW - ITEMS_PER_ROW / 2);
            const float y = j < ITEMS_PER_ROW ? 120.0f : -120.0f;
            engine::Button* item =
                Button("ButtonAddItem", itemPage, CENTRE, {x, y}, {160.0f, 160.0f}, "item_pad_off");
            // The add buttons share one name, so this index is what tells them apart. It counts
            // through the whole item list and not within the page, and it must match the order of
            // ItemsOnPhone.
            item->GetGameObject()->AddComponent<AddItemButton>()->indexOfItemsSprite = index;
            engine::Image* icon = Picture("ImageIcon", item->GetGameObject(), CENTRE, {}, ITEM_SIZE,
                                          items[index].name.c_str());
            // These two icons are found by item name, wherever they stand in the list. If a name
            // is not in the list, its field is not set here.
            if (items[index].name == "cube_a_1") page->imageItemGround = icon;
            if (items[index].name == "cube_b_1") page->imageItemStone = icon;
        }
    }
}

void BuildMenu(UIPageEditorPhone* page, engine::GameObject* object) {
    engine::Image* panel = Panel("GameObjectMenu", object, MENU_SIZE);
    const char* const rows[] = {"ButtonMenuTopic", "ButtonMenuSave", "ButtonMenuRead",
                                "ButtonMenuQuit", "ButtonMenuClose"};
    // The same i picks the object name and the caption, so the order of rows must match the text
    // lines from TEXT_MENU_FIRST on, and MENU_ROW_COUNT must not exceed the five names above. The
    // rows run from 260 down in steps of 130.
    for (int i = 0; i < UIPageEditorPhone::MENU_ROW_COUNT; ++i)
        MenuRow(rows[i], panel->GetGameObject(), 260.0f - 130.0f * static_cast<float>(i),
                UIPageEditorPhone::TEXT_MENU_FIRST + i);
    page->gameObjectMenu = panel->GetGameObject();
}

// The save panel: name, note, cover and its buttons (filled by saving).
void BuildSaveMap(UIPageEditorPhone* page, engine::GameObject* object) {
    engine::GameObject* panel =
        Panel("GameObjectSaveMap", object, {1300.0f, 800.0f})->GetGameObject();
    // Makes one input box. The box takes the touch and carries the InputField, while its child
    // label, which ignores touches, only displays the typed text.
    const auto field = [&](const char* name, float y) {
        engine::Image* box = Picture(name, panel, CENTRE, {300.0f, y}, {560.0f, 90.0f});
        box->SetColor(TRACK_COLOR);
        box->SetRaycastTarget(true);
        auto* input = box->GetGameObject()->AddComponent<engine::InputField>();
        input->SetTextComponent(
            Label("Text", box->GetGameObject(), CENTRE, {}, {540.0f, 80.0f}, -1));
        return input;
    };
    page->textMapName = field("InputMapName", 200.0f);
    page->textMapNote = field("InputMapNote", 60.0f);
    // The captions fit the gaps around the boxes. The name box covers 155 to 245 and the note box
    // 15 to 105, so the note caption, 40 px high at 125, fills 105 to 145 between them.
    Label("TextMapNameCaption", panel, CENTRE, {300.0f, 280.0f}, {560.0f, 60.0f},
          UIPageEditorPhone::TEXT_SAVE_NAME);
    Label("TextMapNoteCaption", panel, CENTRE, {300.0f, 125.0f}, {560.0f, 40.0f},
          UIPageEditorPhone::TEXT_SAVE_NOTE);
    // The frame and the cover picture inside it start with the same size, saveMapCoverOriginSize,
    // and the page keeps both, so each can be changed on its own.
    engine::GameObject* content = Element("ContentSaveMapCover", panel, CENTRE, {-358.0f, -56.0f},
                                          page->saveMapCoverOriginSize);
    page->contentSaveMapCover = content->GetRectTransform();
    page->imageSaveMapCover = Picture("ImageSaveMapCover", content, CENTRE, {},
                                      page->saveMapCoverOriginSize, "theme_cover_1");
    // Despite its name this makes only the button; it returns the object so that the caller can
    // hang a label of the same size under it.
    const auto labelled = [panel](const char* name, Vector2 position, Vector2 size) {
        engine::Button* button = Button(name, panel, CENTRE, position, size, "menu_row");
        return button->GetGameObject();
    };
    Label("Text", labelled("ButtonSaveUploadImage", {-358.0f, -290.0f}, {300.0f, 90.0f}), CENTRE,
          {}, {300.0f, 90.0f}, UIPageEditorPhone::TEXT_SAVE_COVER);
    Label("Text", labelled("ButtonSaveSave", {160.0f, -280.0f}, {260.0f, 100.0f}), CENTRE, {},
          {260.0f, 100.0f}, UIPageEditorPhone::TEXT_SAVE_SAVE);
    Label("Text", labelled("ButtonSaveUpload", {450.0f, -280.0f}, {260.0f, 100.0f}), CENTRE, {},
          {260.0f, 100.0f}, UIPageEditorPhone::TEXT_SAVE_PUBLISH);
    Button("ButtonSaveClose", panel, TOP_RIGHT, {-60.0f, -60.0f}, {100.0f, 100.0f}, "btn_back");
    page->gameObjectSaveMap = panel;
}

// The read-level panel: two tabs and a list (filled by reading levels).
void BuildReadMap(UIPageEditorPhone* page, engine::GameObject* object) {
    engine::GameObject* panel =
        Panel("GameObjectReadMap", object, {1500.0f, 860.0f})->GetGameObject();
    Button("ButtonUnupload", panel, TOP_LEFT, {200.0f, -70.0f}, {300.0f, 100.0f}, "menu_row");
    Button("ButtonUploaded", panel, TOP_LEFT, {520.0f, -70.0f}, {300.0f, 100.0f}, "menu_row");
    Button("ButtonReadClose", panel, TOP_RIGHT, {-60.0f, -60.0f}, {100.0f, 100.0f}, "btn_back");
    engine::GameObject* content =
        Element("Content", panel, CENTRE, {0.0f, -60.0f}, {1400.0f, 640.0f});
    page->rectTransfromReadMapContent = content->GetRectTransform();
    // This one card is switched off below and kept as the model for the list. It sits inside the
    // list's own container, so code that walks or clears the children of Content meets it too.
    engine::Button* model =
        Button("ButtonReadMap", content, CENTRE, {}, {416.0f, 320.0f}, "theme_cover_1");
    Picture("ImageNameBG", model->GetGameObject(), BOTTOM, {0.0f, 30.0f}, {416.0f, 60.0f})
        ->SetColor(LABEL_BG_COLOR);
    model->GetGameObject()->SetActive(false);
    page->buttonReadMap = model;
    page->gameObjectReadMap = panel;
}

// The theme panel: ten theme buttons, covers over the themes not owned, the current marker;
// each theme's default level cover.
void BuildReadTopic(UIPageEditorPhone* page, engine::GameObject* object) {
    engine::GameObject* panel =
        Panel("GameObjectReadTopic", object, {1500.0f, 760.0f})->GetGameObject();
    Button("ButtonTopicClose", panel, TOP_RIGHT, {-60.0f, -60.0f}, {100.0f, 100.0f}, "btn_back");
    for (int t = 0; t < THEME_COUNT; ++t) {
        // Button names pad the number to two digits, "ButtonReadTopic01" to "ButtonReadTopic10",
        // but the sprite names do not: theme 1 uses "theme_cover_1".
        const std::string number = (t + 1 < 10 ? "0" : "") + std::to_string(t + 1);
        const float x = 270.0f * static_cast<float>(t % 5 - 2);
        const float y = t < 5 ? 150.0f : -190.0f;
        const std::string cover = "theme_cover_" + std::to_string(t + 1);
        engine::Button* button = Button("ButtonReadTopic" + number, panel, CENTRE, {x, y},
                                        {240.0f, 240.0f}, cover.c_str());
        // Here t counts from 0, so t = 2 is theme 3. Themes 3 to 10 get a lock picture, and entry
        // 0 of imageThemeCover belongs to theme 3, whereas spriteTheme starts at theme 1.
        if (t >= 2 && t - 2 < THEME_COVER_COUNT)
            page->imageThemeCover.emplace_back(Picture("ImageThemeCover", button->GetGameObject(),
                                                       CENTRE, {}, {240.0f, 240.0f}, "theme_lock"));
        // The cover a saved level of this theme shows until the player picks a picture.
        page->spriteTheme.push_back(UIPageEditorPhone::GetPhoneSprite(cover));
    }
    // There is one marker for all themes. It hangs on the panel and not on a button, and is made
    // after the buttons so that it lies over them.
    page->imageCurTopicTag =
        Picture("ImageCurTopicTag", panel, CENTRE, {}, {80.0f, 80.0f}, "theme_tag");
    page->gameObjectReadTopic = panel;
}

// The attribute panel shown on a selected object: its move handle, grow, shrink, turn, delete
// and the id buttons.
void BuildAttribute(UIPageEditorPhone* page, engine::GameObject* object) {
    // The panel is shown under the selected object, so its parts are laid out in that object's
    // local units: one cell is ATTRIBUTE_CELL of them. Each selection sizes and places the panel,
    // the move handle and the id group again by the object's kind.
    constexpr float C = ATTRIBUTE_CELL;
    engine::Image* panel =
        Picture("ImageSelectAttribute", object, CENTRE, {}, {C, C}, "select_frame");
    engine::GameObject* bg = panel->GetGameObject();
    // The move handle beside the object.
    engine::Image* move =
        Picture("ButtonSelectMove", bg, CENTRE, {C, 0.0f}, {0.8f * C, 0.8f * C}, "select_move");
    move->SetRaycastTarget(true);
    // The handle is a picture with a drag component and not a button, because moving has a press,
    // a drag and a release step. During the gesture the page takes the handle out of this panel,
    // hangs the object under it, and puts it back on release.
    move->GetGameObject()->AddComponent<MyDragButton>();
    const char* const buttons[][2] = {{"ButtonSelectAdd", "select_add"},
                                      {"ButtonSelectReduce", "select_reduce"},
                                      {"ButtonSelectRotate", "select_rotate"},
                                      {"ButtonSelectDelete", "select_delete"}};
    // The centres fall at -1.2, -0.4, 0.4 and 1.2 cells. With buttons 0.7 cells wide this leaves
    // 0.1 cell between neighbours.
    for (int i = 0; i < 4; ++i)
        Button(buttons[i][0], bg, CENTRE, {(-1.5f + static_cast<float>(i)) * 0.8f * C, -0.95f * C},
               {0.7f * C, 0.7f * C}, buttons[i][1]);
    // The id group: the id with its two steps and the caption above them.
    engine::GameObject* idGroup =
        Element("GameObjectID", bg, CENTRE, {0.0f, 1.5f * C}, {3.0f * C, C});
    Button("ButtonIDDown", idGroup, CENTRE, {-0.8f * C, 0.0f}, {0.6f * C, 0.6f * C}, "soul_reduce");
    page->textIdForSet = Label("TextIdForSet", idGroup, CENTRE, {}, {C, 0.6f * C}, -1);
    // Label sets size 36, which is more than a whole cell of 27 in these local units, so both
    // texts of this group are made smaller.
    page->textIdForSet->SetFontSize(ATTRIBUTE_TEXT_SIZE);
    Button("ButtonIDUp", idGroup, CENTRE, {0.8f * C, 0.0f}, {0.6f * C, 0.6f * C}, "soul_add");
    page->textIntroduceID =
        Label("TextIntroduceID", idGroup, CENTRE, {0.0f, 0.55f * C}, {4.0f * C, 0.4f * C}, -1);
    page->textIntroduceID->SetFontSize(ATTRIBUTE_CAPTION_SIZE);
    page->imageSelectAttribute = panel;

    // The id badge model: "ImageIDBG" > "ImageIDBGtrue" > the text "TextID".
    engine::Image* badge = Picture("ImageIDBG", object, CENTRE, {}, {60.0f, 60.0f}, "id_badge");
    engine::GameObject* badgeFace =
        UIUtils::CreateStretched("ImageIDBGtrue", badge->GetGameObject());
    auto* badgeText = UIUtils::CreateStretched("TextID", badgeFace)->AddComponent<engine::Text>();
    badgeText->SetFontSize(BADGE_TEXT_SIZE);
    badgeText->SetAlignment(engine::TextAnchor::MiddleCenter);
    badgeText->SetRaycastTarget(false);
    badge->GetGameObject()->SetActive(false);
    // Rotate looks for a child named "ImageIDBG" on the turned object and sets its angle back to
    // 0. With another name here, a badge would turn along with its object.
    page->imageID = badge;
}

// The pen with its draw handle; the handle rides on the pen.
void BuildPen(engine::GameObject* object) {
    engine::Image* pen =
        Picture("ImagePen", object, CENTRE, UIPageEditorPhone::PEN_START, PEN_SIZE, "draw_a");
    pen->SetRaycastTarget(true);
    pen->GetGameObject()->AddComponent<MyDragButton>();
    // The pen reaches 120 px from its centre, so a handle centred at (170, 130) lies almost wholly
    // outside its picture, at the upper right. It therefore needs its own raycast target and drag
    // component.
    engine::Image* handle = Picture("ButtonDraw", pen->GetGameObject(), CENTRE, DRAW_HANDLE_START,
                                    DRAW_HANDLE_SIZE, "draw_handle");
    handle->SetRaycastTarget(true);
    handle->GetGameObject()->AddComponent<MyDragButton>();
}

void BuildPenTutorial(UIPageEditorPhone* page, engine::GameObject* object) {
    // Stretched over the page and built last of the parts, so the mask covers the tools and panels
    // made before it.
    engine::GameObject* overlay = UIUtils::CreateStretched("ImagePenTutorial", object);
    auto* mask = overlay->AddComponent<engine::Image>();
    mask->SetColor(MASK_COLOR);
    Picture("ImagePicture", overlay, CENTRE, {0.0f, 120.0f}, {480.0f, 360.0f}, "pen_tutorial");
    Label("Text", overlay, CENTRE, {0.0f, -160.0f}, {1400.0f, 160.0f},
          UIPageEditorPhone::TEXT_PEN_TUTORIAL);
    Button("ButtonPenTutorialClose", overlay, CENTRE, {0.0f, -340.0f}, {140.0f, 140.0f}, "btn_ok");
    page->goImagePenTutorial = overlay;
}

}  // namespace

// Returns the new page, which hangs under the parent. The head pictures are loaded before the
// editor check because builds without the editor use them too; the rest is built only when
// IS_OPEN_EDITOR is set, so callers must not count on editor widgets otherwise.
UIPageEditorPhone* UIPageEditorPhone::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageEditorPhone", parent);
    object->AddComponent<engine::Canvas>();
    auto* page = object->AddComponent<UIPageEditorPhone>();
    // The built-in heads by their number, for the community result board in every build; head 0
    // stands in for a missing head with head 1's picture.
    for (int n = 0; n <= HEAD_COUNT; ++n)
        page->spriteHead.push_back(GetPhoneSprite("head_" + std::to_string(n == 0 ? 1 : n)));
    // Outside the editor the page only closes itself: the level scenes build no editor parts.
    if (!GameSetting::IS_OPEN_EDITOR) return page;

    // The drag background first, so that it lies under everything: a drag on an empty part of
    // the screen pans the view. The grid later moves it into the level.
    engine::Image* dragBG = Picture("ImageBG", object, CENTRE, {}, {1920.0f, 1080.0f});
    // Alpha 0 makes the picture invisible, while the raycast target set next still lets it catch
    // touches.
    dragBG->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    dragBG->SetRaycastTarget(true);
    dragBG->GetGameObject()->AddComponent<MyDragBG>();

    BuildAttribute(page, object);
    BuildPen(object);
    // The bar is 160 px high and centred 80 px above the bottom, so its lower edge meets the
    // screen's.
    engine::GameObject* down =
        Element("GameObjectDownTool", object, BOTTOM, {0.0f, 80.0f}, {1920.0f, 160.0f});
    BuildDownTool(page, down);
    page->gameObjectDownTool = down;
    engine::GameObject* left =
        Element("GameObjectLeftTool", object, MIDDLE_LEFT, {90.0f, 60.0f}, {160.0f, 800.0f});
    BuildLeftTool(page, left);
    page->gameObjectLeftTool = left;
    BuildViewTools(page, object);
    BuildPalette(page, object);
    BuildMenu(page, object);
    BuildSaveMap(page, object);
    BuildReadMap(page, object);
    BuildReadTopic(page, object);
    BuildPenTutorial(page, object);
    // Of the parts built above, only the name-help labels, the slot markers, the card model and
    // the id badge have been switched off; the panels are still active at this point.
    return page;
}

}  // namespace twofold
