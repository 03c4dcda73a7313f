// The community page's my-levels and level-search dialogs.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/community/MapCoverBG.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"
#include "game/content/MapCover.h"
#include "game/ui/MyText.h"
#include "game/ui/UIUtils.h"

namespace twofold::ugc_builder {

namespace {

// Fully transparent: for objects that must exist and work but not be seen, such as the search
// dialog's background button and the input field's own text.
constexpr engine::Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color SLOT_COLOUR{0.2f, 0.24f, 0.35f, 1.0f};
constexpr engine::Vector2 BOARD{1640.0f, 960.0f};
constexpr engine::Vector2 VIEW_SIZE{1500.0f, 700.0f};
// The view spans y -440 to 260, so its top meets the lower edge of the sort buttons (300 - 40 =
// 260). A taller view or lower sort buttons would overlap.
constexpr engine::Vector2 VIEW_AT{0.0f, -90.0f};
constexpr engine::Vector2 SLOT_SIZE{440.0f, 440.0f};
constexpr float TOP_Y = 400.0f;   // px: the tab and mode buttons
constexpr float SORT_Y = 300.0f;  // px: the sort buttons
constexpr int TEXT_SIZE = 30;

engine::Text* Label(const char* name, engine::GameObject* parent, engine::Vector2 size,
                    engine::Vector2 position, int fontSize = TEXT_SIZE) {
    return UIUtils::CreateLabel(name, parent, size, position, fontSize);
}

engine::Button* ButtonAt(const char* name, engine::GameObject* parent, engine::Vector2 size,
                         engine::Vector2 position, const char* sprite = "board_nav_1_normal") {
    return UIUtils::CreatePhoneButton(name, parent, size, position, sprite);
}

// The text shows line `textId` in the player's language.
void Caption(engine::Text* text, int textId) {
    auto* line = text->GetGameObject()->AddComponent<MyText>();
    line->IndexOfGameString = textId;
    line->OnChangeLanguage();
}

// A tab: a plain face with its caption under the highlight button, whose image and caption
// show only while the tab is current.
engine::Button* Tab(const char* name, engine::GameObject* parent, engine::Vector2 position,
                    int textId) {
    constexpr engine::Vector2 size{300.0f, 90.0f};
    // The face comes first so that the highlight button is drawn over it. Both carry the caption,
    // because hiding the highlight hides its child text as well and the face must still be
    // readable.
    engine::Image* face = UIUtils::CreatePhonePicture("ImageTabFace", parent, size, position,
                                                      {0.5f, 0.5f}, "board_nav_1_normal");
    Caption(Label("TextTabFace", face->GetGameObject(), size, {}), textId);
    engine::Button* button = ButtonAt(name, parent, size, position, "board_nav_1_selected");
    Caption(Label("Text", button->GetGameObject(), size, {}), textId);
    return button;
}

// A cover of an own level, with the delete button that delete mode shows; the component comes
// last so that it finds its children.
MapCover* OwnCover(engine::GameObject* parent, engine::Vector2 size) {
    engine::GameObject* object = CoverFace("MapCover", parent, size, {}, false);
    const float w = size.x;
    const float h = size.y;
    // Keeps the button in the cover's upper right corner at any cover size. For the 420 px cover
    // of OwnSlot the centre is at 420 / 2 - 50 = 160 and the button's edge at 205, 5 px inside the
    // cover's 210.
    ButtonAt("ButtonDelect", object, {90.0f, 90.0f}, {w / 2 - 50.0f, h / 2 - 50.0f},
             "cover_delete_btn");
    auto* cover = object->AddComponent<MapCover>();
    // Own levels: no finished mark, and the author is the player.
    cover->isAlwaysHideComplete = true;
    return cover;
}

// One grid cell, anchored to the middle of the content's top edge. The cover is 20 px smaller than
// the slot, which leaves a coloured border of 10 px on each side. The check picture is made after
// the cover so that it is drawn over it, and starts hidden.
MapCoverBG* OwnSlot(const char* name, engine::GameObject* parent) {
    engine::GameObject* object =
        UIUtils::CreatePlaced(name, parent, SLOT_SIZE, UIPageUGC::MY_MAP_FIRST, {0.5f, 1.0f});
    object->AddComponent<engine::Image>()->SetColor(SLOT_COLOUR);
    OwnCover(object, {SLOT_SIZE.x - 20.0f, SLOT_SIZE.y - 20.0f});
    engine::Image* check =
        UIUtils::CreatePhonePicture("ImageCheck", object, {120.0f, 50.0f}, {0.0f, 0.0f});
    auto* slot = object->AddComponent<MapCoverBG>();
    slot->imageCheck = check;
    check->GetGameObject()->SetActive(false);
    return slot;
}

// A grid's scroll view; its content hangs from the viewport's top.
engine::RectTransform* Scroll(const char* name, engine::GameObject* parent) {
    // The content starts one grid step tall; a list with more rows needs it made taller before
    // they can be scrolled to.
    return VerticalScroll(name, parent, VIEW_SIZE, VIEW_AT, UIPageUGC::MY_MAP_STEP);
}

}  // namespace

// Everything goes under page.imageMyMap and the object passed in is ignored, so the frame's root
// must be set before this call. Without it the function returns early and the my-levels references
// stay as they were.
void BuildMyMap(UIPageUGC& page, engine::GameObject*) {
    if (!page.imageMyMap) return;
    engine::GameObject* board =
        UIUtils::CreatePhonePicture("ImageMyMapBoard", page.imageMyMap.Get(), BOARD, {},
                                    {0.5f, 0.5f}, "panel_board")
            ->GetGameObject();
    Tab("ButtonMyUploadedMap", board, {-620.0f, TOP_Y}, UIPageUGC::TEXT_MY_MAP_PUBLISHED);
    Tab("ButtonMyUnuploadMap", board, {-300.0f, TOP_Y}, UIPageUGC::TEXT_MY_MAP_DRAFTS);
    ButtonAt("ButtonDeleteMymap", board, {200.0f, 90.0f}, {520.0f, TOP_Y}, "to_back_btn_off");
    ButtonAt("ButtonCloseMyMap", board, {100.0f, 100.0f}, {720.0f, TOP_Y}, "btn_back");
    static constexpr const char* SORTS[3] = {"ButtonMyMapNewest", "ButtonMyMapHotest",
                                             "ButtonMyMapLikest"};
    // Paired by index with SORTS, and the same index is stored in buttonMyMapRank: 0 newest, 1
    // hottest, 2 most liked.
    static constexpr const char* SORT_ICONS[3] = {"icon_order_newest", "icon_order_hottest",
                                                  "icon_order_likest"};
    for (int i = 0; i < 3; ++i) {
        // Centres at x -300, -40 and 220, with 20 px between the 240 px wide buttons.
        engine::Button* sort = ButtonAt(SORTS[i], board, {240.0f, 80.0f},
                                        {-300.0f + 260.0f * static_cast<float>(i), SORT_Y});
        UIUtils::CreatePhonePicture("ImageIcon", sort->GetGameObject(), {64.0f, 64.0f}, {},
                                    {0.5f, 0.5f}, SORT_ICONS[i]);
        page.buttonMyMapRank[static_cast<std::size_t>(i)] = sort;
    }
    // Both grids stretch over the same board and are left active, so only one of the two should be
    // shown at a time.
    page.gameObjectMyMapUploaded = UIUtils::CreateStretched("GameObjectMyMapUploaded", board);
    page.contentMyMapUploaded =
        Scroll("ScrollViewMyMapUploaded", page.gameObjectMyMapUploaded.Get());
    // Needs contentMyMapUploaded from the step before, as the slot becomes its child. The drafts
    // grid below depends on its own content in the same way.
    page.mapCoverBGMyMapUploaded =
        OwnSlot("MapCoverBGMyMapUploaded", page.contentMyMapUploaded->GetGameObject());
    page.gameObjectMyMapUnupload = UIUtils::CreateStretched("GameObjectMyMapUnupload", board);
    page.contentMyMapUnupload =
        Scroll("ScrollViewMyMapUnupload", page.gameObjectMyMapUnupload.Get());
    page.mapCoverBGMyMapUnupload =
        OwnSlot("MapCoverBGMyMapUnupload", page.contentMyMapUnupload->GetGameObject());
}

// Like BuildMyMap, works under a root already held by the page and does nothing without it. The
// typed number passes from the input field through CutSearchText to the visible text, and to
// SearchMap once typing is done.
void BuildSearch(UIPageUGC& page, engine::GameObject*) {
    if (!page.imageSearch) return;
    engine::GameObject* dialog = page.imageSearch.Get();
    // A tap beside the box starts the typing over.
    engine::Button* background = UIUtils::CreatePhoneButton(
        "ImageSearchBGBtn", dialog, {1920.0f, 1080.0f}, {}, "board_nav_1_normal");
    background->GetGameObject()->GetComponent<engine::Image>()->SetColor(CLEAR);
    engine::GameObject* board =
        UIUtils::CreatePhonePicture("ImageSearchBoard", dialog, {900.0f, 420.0f}, {}, {0.5f, 0.5f},
                                    "panel_board")
            ->GetGameObject();
    page.textSearch = Label("TextSearch", board, {760.0f, 100.0f}, {0.0f, 60.0f}, 40);
    // The player's typing is shown as it is, without being read as markup.
    page.textSearch->SetRichText(false);
    ButtonAt("ButtonCloseSearch", board, {100.0f, 100.0f}, {390.0f, 150.0f}, "btn_back");
    page.imageSearchFail = UIUtils::CreatePhonePicture(
        "ImageSearchFail", board, {120.0f, 120.0f}, {0.0f, -110.0f}, {0.5f, 0.5f}, "search_fail");
    // A child of the failure picture, so it appears and disappears with it.
    ButtonAt("TextSearchFail", page.imageSearchFail->GetGameObject(), {120.0f, 120.0f}, {},
             "search_fail");

    // The number pad: a line that takes digits only, drawn by the dialog's own text.
    engine::GameObject* pad =
        UIUtils::CreatePlaced("InputSearch", board, {760.0f, 100.0f}, {0.0f, 60.0f});
    auto* keyboard = pad->AddComponent<engine::InputField>();
    // The field needs a text of its own, but textSearch at the same place shows the number. This
    // one is therefore made as small as possible and transparent, or the digits would appear
    // twice.
    keyboard->SetTextComponent(Label("Text", pad, {760.0f, 100.0f}, {}, 1));
    keyboard->GetTextComponent()->SetColor(CLEAR);
    keyboard->SetContentType(engine::InputField::ContentType::IntegerNumber);
    page.inputFieldSearch = keyboard;
    // The listeners hold this reference and test it before use, since they can be called after the
    // page is gone.
    const engine::Ref<UIPageUGC> self(&page);
    keyboard->OnValueChanged().AddListener([self](const std::string& typed) {
        if (!self || !self->textSearch) return;
        // The same cut is applied here and before the search, so the level searched for is the one
        // the player sees. Any new typing also removes the failure picture of the previous search.
        self->textSearch->SetText(UIPageUGC::CutSearchText(typed));
        UIUtils::SetShown(self->imageSearchFail, false);
    });
    keyboard->OnEndEdit().AddListener(
        [self, keyboard = engine::Ref<engine::InputField>(keyboard)](const std::string& typed) {
            if (!self || !keyboard) return;
            // Typing can end in other ways than these two. Only Done starts a search and only
            // Canceled closes the dialog; for any other status the dialog stays open with the text
            // as it is.
            if (keyboard->GetStatus() == engine::InputField::Status::Done)
                self->SearchMap(UIPageUGC::CutSearchText(typed));
            else if (keyboard->GetStatus() == engine::InputField::Status::Canceled)
                self->HideDialog_Search();
        });
}

}  // namespace twofold::ugc_builder
