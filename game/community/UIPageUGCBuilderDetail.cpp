// The community page's level detail dialog: the cover, the three tabs, the givers list, the tags
// and the add-tag panel, with its buttons at fixed places of the 1920 x 1080 canvas.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"
#include "game/community/UserHead.h"
#include "game/content/MapCover.h"
#include "game/ui/PageLayout.h"
#include "game/ui/UIUtils.h"

namespace twofold::ugc_builder {

namespace {

using engine::Vector2;

// The dialog's pieces hang from a stretched parent and the board picture is centred in it, so
// their offsets count from the board's middle too. The close button at (840, 430) therefore spans
// x 790 to 890 and y 380 to 480, 10 px inside the board's half size of 900 by 490.
constexpr Vector2 DIALOG_SIZE{1800.0f, 980.0f};  // px
constexpr Vector2 CLOSE_SIZE{100.0f, 100.0f};    // px
constexpr Vector2 CLOSE_AT{840.0f, 430.0f};      // px

// Left half: the cover and the action buttons under it.
constexpr Vector2 COVER_SIZE{720.0f, 460.0f};        // px
constexpr Vector2 COVER_AT{-480.0f, 150.0f};         // px
constexpr Vector2 COVER_HEAD_SIZE{90.0f, 90.0f};     // px
constexpr Vector2 COVER_HEAD_AT{-300.0f, -290.0f};   // px, from the cover's centre
constexpr Vector2 COVER_NAME_SIZE{700.0f, 70.0f};    // px
constexpr Vector2 COVER_NAME_AT{0.0f, 270.0f};       // px
constexpr Vector2 COVER_AUTHOR_SIZE{500.0f, 60.0f};  // px
constexpr Vector2 COVER_AUTHOR_AT{-20.0f, -290.0f};  // px
constexpr Vector2 PLAY_SIZE{300.0f, 120.0f};         // px
// Same x as the cover, so the play button stands centred below it.
constexpr Vector2 PLAY_AT{-480.0f, -390.0f};         // px
constexpr Vector2 ACTION_SIZE{110.0f, 110.0f};       // px
constexpr float ACTION_ROW_Y = -220.0f;              // px
constexpr float ACTION_FIRST_X = -780.0f;            // px
// Six buttons of 110 px at a step of 120 leave gaps of 10 px and run from x -780 to -180. A
// seventh would be centred at -60, at the edge of the right half's panels, which start at x -20.
constexpr float ACTION_STEP_X = 120.0f;              // px

// Right half: the tab buttons above the three panels.
constexpr Vector2 TAB_SIZE{260.0f, 90.0f};           // px
constexpr float TAB_Y = 380.0f;                      // px
constexpr float TAB_FIRST_X = 110.0f;                // px
// Gives centres 110, 390 and 670, with 20 px between the 260 px wide tabs.
constexpr float TAB_STEP_X = 280.0f;                 // px
constexpr Vector2 PANEL_SIZE{840.0f, 760.0f};        // px
// The panel's top edge is at -60 + 380 = 320, which leaves 15 px below the tabs' lower edge at
// 335. Moving or enlarging one needs a check of the other.
constexpr Vector2 PANEL_AT{400.0f, -60.0f};          // px
constexpr Vector2 GIVERS_SIZE{800.0f, 460.0f};       // px, the givers' scroll view
constexpr Vector2 GIVERS_AT{0.0f, 130.0f};           // px, in the info panel
constexpr Vector2 GIVER_SIZE{200.0f, 200.0f};        // px
constexpr Vector2 GIVER_HEAD_SIZE{150.0f, 150.0f};   // px
constexpr Vector2 GIVER_HEAD_AT{0.0f, 20.0f};        // px
constexpr Vector2 GIVER_NAME_SIZE{220.0f, 50.0f};    // px
constexpr Vector2 GIVER_NAME_AT{0.0f, -80.0f};       // px
constexpr Vector2 TAG_SIZE{180.0f, 70.0f};           // px
constexpr float TAG_ROW_Y = -200.0f;                 // px, in the info panel
constexpr float TAG_FIRST_X = -320.0f;               // px
// The main tag takes the first place at -320 and the sub tags follow from -130 on, with gaps of 10
// px between the 180 px slots.
constexpr float TAG_STEP_X = 190.0f;                 // px
constexpr Vector2 ADD_TAG_OPEN_AT{0.0f, -300.0f};    // px, in the info panel
constexpr Vector2 ADD_TAG_OPEN_SIZE{260.0f, 80.0f};  // px

// The add-tag panel over the dialog.
constexpr Vector2 ADD_TAG_SIZE{1100.0f, 720.0f};       // px
constexpr Vector2 ADD_TAG_CLOSE_AT{500.0f, 310.0f};    // px
constexpr Vector2 ADD_TAG_BUTTON_SIZE{220.0f, 90.0f};  // px
constexpr float MAIN_TAG_Y = 170.0f;                   // px
constexpr float MAIN_TAG_FIRST_X = -260.0f;            // px
constexpr float MAIN_TAG_STEP_X = 260.0f;              // px
constexpr float SUB_TAG_FIRST_Y = 20.0f;               // px, first of two rows
// Negative because y grows upwards: the second row lies at 20 - 120 = -100.
constexpr float SUB_TAG_STEP_Y = -120.0f;              // px
constexpr float SUB_TAG_FIRST_X = -390.0f;             // px
constexpr float SUB_TAG_STEP_X = 260.0f;               // px
constexpr Vector2 MARK_SIZE{50.0f, 50.0f};             // px
// The button's half size is 110 by 45, so the mark's upper right corner at (115, 55) sticks out a
// little over the button's own corner.
constexpr Vector2 MARK_AT{90.0f, 30.0f};               // px, on its button
constexpr Vector2 ADD_TAG_OK_AT{0.0f, -290.0f};        // px

constexpr int FONT_SIZE = 36;  // px

// Paired by index with ACTION_SPRITES, so a new button needs an entry at the same place in both
// and a larger size in both. A list shorter than its declared size still compiles and leaves null
// pointers at the end. Some of these names are also compared in BuildButtons, where a renamed
// button would silently lose its page reference.
constexpr std::array<const char*, 6> ACTION_BUTTONS{
    "ButtonMapInfoCollection", "ButtonMapInfoSupport", "ButtonMapInfoWriteComment",
    "ButtonMapInfoShare",      "ButtonMapInfoReport",  "ButtonMapInfoGift"};
constexpr std::array<const char*, 6> ACTION_SPRITES{
    "collection_btn", "like_btn", "comment_btn", "share_btn", "report_btn", "gift_btn_off1"};
constexpr std::array<const char*, 3> TAB_BUTTONS{"ButtonMapInfoInfo", "ButtonMapInfoComment",
                                                 "ButtonMapInfoRecord"};
constexpr std::array<const char*, 3> TAB_LABELS{"Info", "Comments", "Best times"};
// The order must follow UIPageUGC::MAIN_TAG_KEYS, since BuildAddTagPanel uses one index for the
// button's name, its label and its mark in goMainTags. The same holds for the sub tags and
// SUB_TAG_KEYS.
constexpr std::array<const char*, UIPageUGC::MAIN_TAG_COUNT> MAIN_TAG_BUTTONS{
    "ButtonAddTagPuzzle", "ButtonAddTagAction", "ButtonAddTagBug"};
constexpr std::array<const char*, UIPageUGC::SUB_TAG_COUNT> SUB_TAG_BUTTONS{
    "ButtonAddTagJump", "ButtonAddTagLaser",    "ButtonAddTagSoul",  "ButtonAddTagEasy",
    "ButtonAddTagHard", "ButtonAddTagPatience", "ButtonAddTagSpeed", "ButtonAddTagBox"};

// A text of other players' words or the game's lines: markup is never read from it.
engine::Text* AddText(const char* name, engine::GameObject* parent, Vector2 size, Vector2 at,
                      const std::string& shown = {}) {
    auto* text = UIUtils::CreatePlaced(name, parent, size, at)->AddComponent<engine::Text>();
    text->SetFontSize(FONT_SIZE);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRichText(false);
    // These texts often lie on top of buttons and would otherwise catch the taps meant for them.
    text->SetRaycastTarget(false);
    if (!shown.empty()) text->SetText(shown);
    return text;
}

// The MapCover component is added before the head and the texts exist, so it is given each of them
// by assignment here. A further child that the component should use has to be assigned in the same
// way.
void BuildCover(UIPageUGC& page, engine::GameObject* dialog) {
    engine::Image* picture =
        UIUtils::CreatePhonePicture("MapCoverMapInfo", dialog, COVER_SIZE, COVER_AT);
    engine::GameObject* object = picture->GetGameObject();
    auto* cover = object->AddComponent<MapCover>();
    engine::Image* head = UIUtils::CreatePhonePicture("ImageHead", object, COVER_HEAD_SIZE,
                                                      COVER_HEAD_AT, page_layout::CENTRE);
    cover->imageHead = head;
    cover->textMapName = AddText("TextMapName", object, COVER_NAME_SIZE, COVER_NAME_AT);
    cover->textAuthorName = AddText("TextAuthorName", object, COVER_AUTHOR_SIZE, COVER_AUTHOR_AT);
    page.mapCoverMapInfo = cover;
}

// Close and play leave no reference in the page, so their object names are what tells them apart
// later. The action buttons store only what the page needs of them: the image for collection,
// support and gift, the whole object for report.
void BuildButtons(UIPageUGC& page, engine::GameObject* dialog) {
    UIUtils::CreatePhoneButton("ButtonCloseMapInfo", dialog, CLOSE_SIZE, CLOSE_AT, "btn_close");
    UIUtils::CreatePhoneButton("ButtonMapInfoPlay", dialog, PLAY_SIZE, PLAY_AT, "btn_play");
    for (size_t k = 0; k < ACTION_BUTTONS.size(); ++k) {
        const Vector2 at{ACTION_FIRST_X + ACTION_STEP_X * static_cast<float>(k), ACTION_ROW_Y};
        engine::Button* button = UIUtils::CreatePhoneButton(ACTION_BUTTONS[k], dialog, ACTION_SIZE,
                                                            at, ACTION_SPRITES[k]);
        auto* image = button->GetGameObject()->GetComponent<engine::Image>();
        // The std::string makes == compare characters; between two plain char pointers it would
        // compare addresses.
        const std::string name = ACTION_BUTTONS[k];
        if (name == "ButtonMapInfoCollection") page.imageMapInfoCollection = image;
        if (name == "ButtonMapInfoSupport") page.imageMapInfoSupport = image;
        if (name == "ButtonMapInfoGift") page.imageMapInfoGift = image;
        if (name == "ButtonMapInfoReport") page.buttonMapInfoReport = button->GetGameObject();
    }
    for (size_t k = 0; k < TAB_BUTTONS.size(); ++k) {
        const Vector2 at{TAB_FIRST_X + TAB_STEP_X * static_cast<float>(k), TAB_Y};
        engine::Button* button =
            UIUtils::CreatePhoneButton(TAB_BUTTONS[k], dialog, TAB_SIZE, at, "tab_btn");
        AddText("Text", button->GetGameObject(), TAB_SIZE, {}, TAB_LABELS[k]);
        // The index is the tab number: 0 info, 1 comments, 2 best times, the same order as the
        // panels made in BuildDetail.
        page.buttonsMapInfoRight[k] = button;
    }
}

// The info panel: the givers' scroll view (content two levels below it) and the tag slots.
void BuildInfoPanel(UIPageUGC& page, engine::GameObject* info) {
    engine::GameObject* scroll =
        UIUtils::CreatePlaced("ScrollMapInfoPaidHead", info, GIVERS_SIZE, GIVERS_AT);
    auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
    engine::GameObject* viewport = UIUtils::CreateStretched("Viewport", scroll);
    // The image covers the whole viewport, so a drag that starts in a gap between two heads is
    // also caught inside the scroll view.
    viewport->AddComponent<engine::Image>()->SetRaycastTarget(true);
    viewport->AddComponent<engine::Mask>();
    // Starts one row tall. The anchor is the middle of the viewport's top edge, and so is the
    // pivot set next, so a larger height extends the content downwards and the first row stays in
    // place.
    engine::GameObject* content =
        UIUtils::CreatePlaced("ContentMapInfoPaidHead", viewport,
                              {GIVERS_SIZE.x, UIPageUGC::PAID_ROW_HEIGHT}, {}, {0.5f, 1.0f});
    UIUtils::SetPivot(content->GetRectTransform(), {0.5f, 1.0f});
    // Set after the pivot, because the position says where the pivot lies relative to the anchor.
    // Zero now puts the content's top edge on the viewport's top; with a centred pivot half a row
    // would stick out above it.
    UIUtils::SetPosition(content->GetRectTransform(), 0.0f, 0.0f);
    scrollRect->SetViewport(viewport->GetRectTransform());
    scrollRect->SetContent(content->GetRectTransform());
    scrollRect->SetHorizontal(false);
    page.contentMapInfoPaidHead = content->GetRectTransform();

    // A single entry, complete with head and name, is built under the content, then hidden and
    // handed to the page, so an empty list shows no blank giver.
    engine::Image* item =
        UIUtils::CreatePhonePicture("ImageMapinfoPaidHeadBG", content, GIVER_SIZE,
                                    {0.0f, UIPageUGC::PAID_HEAD_FIRST_Y}, {0.5f, 1.0f}, "head_bg");
    UIUtils::CreatePhonePicture("ImageHead", item->GetGameObject(), GIVER_HEAD_SIZE, GIVER_HEAD_AT)
        ->GetGameObject()
        ->AddComponent<UserHead>();
    AddText("TextName", item->GetGameObject(), GIVER_NAME_SIZE, GIVER_NAME_AT);
    item->GetGameObject()->SetActive(false);
    page.imageMapinfoPaidHeadBG = item;

    // The page keeps the text, while the coloured slot around it is what gets hidden. To show a
    // tag, the text's parent must be switched on; activating the text alone shows nothing.
    engine::GameObject* mainSlot =
        UIUtils::CreatePlaced("MainTag", info, TAG_SIZE, {TAG_FIRST_X, TAG_ROW_Y});
    mainSlot->AddComponent<engine::Image>()->SetColor({0.9f, 0.6f, 0.2f, 1.0f});
    page.textMainTag = AddText("TextMainTag", mainSlot, TAG_SIZE, {});
    mainSlot->SetActive(false);
    for (int k = 0; k < UIPageUGC::SHOWN_SUB_TAG_COUNT; ++k) {
        // The + 1 skips the main tag's place: k = 0 gives x -130, k = 1 gives 60. The panel
        // reaches to x 420, so k = 2 at 250, with its right edge at 340, is the last slot that
        // fits inside.
        const Vector2 at{TAG_FIRST_X + TAG_STEP_X * static_cast<float>(k + 1), TAG_ROW_Y};
        const std::string name = "SubTag" + std::to_string(k);
        engine::GameObject* slot = UIUtils::CreatePlaced(name.c_str(), info, TAG_SIZE, at);
        slot->AddComponent<engine::Image>()->SetColor({0.3f, 0.6f, 0.9f, 1.0f});
        page.textSubTags[k] = AddText("TextSubTag", slot, TAG_SIZE, {});
        slot->SetActive(false);
    }
    UIUtils::CreatePhoneButton("ButtonOpenAddTagBG", info, ADD_TAG_OPEN_SIZE, ADD_TAG_OPEN_AT,
                               "add_tag_btn");
}

void BuildAddTagPanel(UIPageUGC& page, engine::GameObject* dialog) {
    engine::Image* panel = UIUtils::CreatePhonePicture("ImageAddTagBG", dialog, ADD_TAG_SIZE, {},
                                                       page_layout::CENTRE, "choose_tips_bg");
    // Touches between the panel's buttons stop here and do not reach the dialog's buttons
    // underneath.
    panel->SetRaycastTarget(true);
    engine::GameObject* object = panel->GetGameObject();
    UIUtils::CreatePhoneButton("ButtonCloseAddTag", object, CLOSE_SIZE, ADD_TAG_CLOSE_AT,
                               "btn_close");
    // Makes a tag button with its label and a hidden mark, and returns the mark, not the button.
    // So goMainTags and goSubTags hold the objects to switch on when a tag is chosen, and the
    // buttons themselves are known only by name.
    auto addTagButton = [&](const char* name, Vector2 at, const std::string& label) {
        engine::GameObject* button =
            UIUtils::CreatePhoneButton(name, object, ADD_TAG_BUTTON_SIZE, at, "tag_btn")
                ->GetGameObject();
        AddText("Text", button, ADD_TAG_BUTTON_SIZE, {}, label);
        engine::GameObject* mark =
            UIUtils::CreatePhonePicture("ImageMark", button, MARK_SIZE, MARK_AT,
                                        page_layout::CENTRE, "tag_mark")
                ->GetGameObject();
        mark->SetActive(false);
        return mark;
    };
    for (int k = 0; k < UIPageUGC::MAIN_TAG_COUNT; ++k) {
        const Vector2 at{MAIN_TAG_FIRST_X + MAIN_TAG_STEP_X * static_cast<float>(k), MAIN_TAG_Y};
        page.goMainTags[k] =
            addTagButton(MAIN_TAG_BUTTONS[k], at, std::string(UIPageUGC::MAIN_TAG_KEYS[k]));
    }
    for (int k = 0; k < UIPageUGC::SUB_TAG_COUNT; ++k) {
        // Four to a row: k = 5 is column 1 of row 1, at (-390 + 260, 20 - 120) = (-130, -100). The
        // eight names fill both rows. A ninth would open a row at y -220, whose lower edge at -265
        // is already below the top of the OK button at -245.
        const Vector2 at{SUB_TAG_FIRST_X + SUB_TAG_STEP_X * static_cast<float>(k % 4),
                         SUB_TAG_FIRST_Y + SUB_TAG_STEP_Y * static_cast<float>(k / 4)};
        page.goSubTags[k] =
            addTagButton(SUB_TAG_BUTTONS[k], at, std::string(UIPageUGC::SUB_TAG_KEYS[k]));
    }
    UIUtils::CreatePhoneButton("ButtonOKAddStageTag", object, ADD_TAG_BUTTON_SIZE, ADD_TAG_OK_AT,
                               "btn_ok");
    page.goImageAddTagBG = object;
}

}  // namespace

// Builds from back to front, as later siblings are drawn over earlier ones: mask, board, cover and
// buttons, the three panels, and the add-tag panel last so that it covers them all. Each helper
// stores its own references in the page. The board is a sibling of the other pieces and not their
// parent, so resizing it moves none of them.
void BuildDetail(UIPageUGC& page, engine::GameObject* object) {
    // A mask over the page takes the touches meant for the lists below.
    engine::GameObject* dialog = UIUtils::CreateStretched("ImageMapInfo", object);
    auto* mask = dialog->AddComponent<engine::Image>();
    mask->SetColor(page_layout::MASK_COLOR);
    mask->SetRaycastTarget(true);
    UIUtils::CreatePhonePicture("ImageMapInfoBG", dialog, DIALOG_SIZE, {}, page_layout::CENTRE,
                                "choose_tips_bg")
        ->SetRaycastTarget(true);
    BuildCover(page, dialog);
    BuildButtons(page, dialog);
    const std::array<const char*, 3> panels{"GameObjectMapInfoInfo", "GameObjectMapInfoComment",
                                            "GameObjectMapInfoRecord"};
    std::array<engine::GameObject*, 3> made{};
    // All three panels get the same place and stay active here, so they overlap until a tab is
    // picked.
    for (size_t k = 0; k < panels.size(); ++k)
        made[k] = UIUtils::CreatePlaced(panels[k], dialog, PANEL_SIZE, PANEL_AT);
    // The indices follow the order of the names in `panels`; reordering that list would hand the
    // wrong panel to the page and to the helpers below.
    page.gameObjectMapInfoInfo = made[0];
    page.gameObjectMapInfoComment = made[1];
    page.gameObjectMapInfoRecord = made[2];
    BuildInfoPanel(page, made[0]);
    BuildCommentTabs(page, made[1], made[2]);
    BuildAddTagPanel(page, dialog);
    // Left shown, like the page's other dialogs: the page wires the buttons it finds shown, then
    // hides the dialog (InitPage); each opening picks the tab and hides the add-tag panel.
    page.imageMapInfo = dialog;
}

}  // namespace twofold::ugc_builder
