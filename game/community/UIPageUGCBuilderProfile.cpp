// The community page's profile dialogs: the own profile with its head, gender and country panels,
// and another player's profile with its strip of levels.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/MapCoverBG.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"
#include "game/community/UserHead.h"
#include "game/content/MapCover.h"
#include "game/ui/MyText.h"
#include "game/ui/UIUtils.h"

namespace twofold::ugc_builder {

namespace {

using engine::Vector2;

constexpr engine::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color SLOT_COLOUR{0.2f, 0.24f, 0.35f, 1.0f};
constexpr engine::Color BADGE_EMPTY{0.3f, 0.32f, 0.4f, 1.0f};
constexpr engine::Color CHOICE{1.0f, 0.85f, 0.2f, 0.45f};
constexpr int TEXT_SIZE = 34;
constexpr Vector2 CLOSE{100.0f, 100.0f};
constexpr Vector2 EDIT{160.0f, 70.0f};
constexpr Vector2 SURE{240.0f, 90.0f};

// Built-in heads 1 to 16 (0 is the stand-in of a missing head, never shown), then the
// account-picture slot: six to a row, the slot on a row of its own.
constexpr int HEAD_COUNT = 16;
// Sixteen heads at six to a row fill rows 0 and 1 and four places of row 2. Row 3 is left for the
// account-picture slot, which BuildHeadPanel places with a literal 3 steps, so a change here or in
// HEAD_COUNT means checking that literal too.
constexpr int HEADS_PER_ROW = 6;
constexpr Vector2 HEAD_SIZE{140.0f, 140.0f};
// Six columns span 5 * 175 + 140 = 1015 px, which fits the 1100 px wide HEAD_VIEW.
constexpr float HEAD_STEP_X = 175.0f;
constexpr float HEAD_STEP_Y = 160.0f;
// Positions count from a button's middle. With buttons 140 px high, -80 leaves 10 px above the
// first row, and the slot's middle at -80 - 3 * 160 = -560 puts its lower edge at -630.
constexpr float HEAD_FIRST_Y = -80.0f;  // px below the grid's top
constexpr Vector2 HEAD_VIEW{1100.0f, 640.0f};
constexpr Vector2 HEAD_VIEW_AT{0.0f, 40.0f};

// Own profile: badges two rows of fourteen.
constexpr int BADGES_PER_ROW = 14;
constexpr Vector2 BADGE_SIZE{76.0f, 76.0f};
constexpr float BADGE_STEP = 85.0f;

// The country list: four columns of five.
constexpr int COUNTRIES_PER_ROW = 4;
constexpr Vector2 COUNTRY_SIZE{200.0f, 90.0f};
constexpr float COUNTRY_STEP_X = 210.0f;
// Five rows span 4 * 110 + 90 = 530 px and four columns 3 * 210 + 200 = 830 px, both inside the
// 900 by 580 list that BuildCountryPanel makes.
constexpr float COUNTRY_STEP_Y = 110.0f;

// Another player's levels.
constexpr Vector2 STRIP_VIEW{1500.0f, 500.0f};
constexpr Vector2 STRIP_AT{0.0f, -190.0f};
constexpr Vector2 STRIP_SLOT{440.0f, 480.0f};
// Captions: "OK", "Published", and the profile's own lines.
constexpr int TEXT_OK = 68;
constexpr int TEXT_PUBLISHED = 862;
constexpr int TEXT_EDIT = 867;
constexpr int TEXT_FANS = 868;
constexpr int TEXT_FOLLOWING = 869;
constexpr int TEXT_PLAYED = 870;
constexpr int TEXT_CHOOSE = 871;

engine::Text* Label(const char* name, engine::GameObject* parent, Vector2 size, Vector2 at) {
    engine::Text* text = UIUtils::CreateLabel(name, parent, size, at, TEXT_SIZE);
    // Names come from players, so markup in them has to appear as typed instead of being applied.
    text->SetRichText(false);
    return text;
}

// The text shows line `textId` in the player's language.
engine::Text* Caption(engine::Text* text, int textId) {
    auto* line = text->GetGameObject()->AddComponent<MyText>();
    line->IndexOfGameString = textId;
    // The index has to be in place before this call, which is made by hand so that the line
    // appears at once and not first at the next change of language.
    line->OnChangeLanguage();
    return text;
}

engine::Button* ButtonAt(const char* name, engine::GameObject* parent, Vector2 size, Vector2 at,
                         const char* sprite = "board_nav_1_normal") {
    // No click handler is attached here. The page's detail dialog sorts its clicks by object name,
    // so treat the names passed in as identifiers, not as free labels.
    return UIUtils::CreatePhoneButton(name, parent, size, at, sprite);
}

// A button with its caption on it.
engine::Button* CaptionedButton(const char* name, engine::GameObject* parent, Vector2 size,
                                Vector2 at, int textId) {
    engine::Button* button = ButtonAt(name, parent, size, at);
    // The label is a child of the button with the button's own size and no offset, so the caption
    // stays centred on it and moves with it.
    Caption(Label("Text", button->GetGameObject(), size, {}), textId);
    return button;
}

// The caption under count `i` of the own profile (fans, followed, played, published).
void CountCaption(engine::GameObject* board, int i, int textId) {
    // The x steps match the four count texts in BuildMyInfo: i = 0 gives -480, 1 gives -160, 2
    // gives 160 and 3 gives 480. The y of -75 lies 55 px under the counts' -20. Moving one row
    // means moving the other.
    Caption(Label("TextMyInfoCountCaption", board, {300.0f, 50.0f},
                  {-480.0f + 320.0f * static_cast<float>(i), -75.0f}),
            textId);
}

// An edit button of the own profile.
engine::Button* EditButton(const char* name, engine::GameObject* parent, Vector2 at) {
    return CaptionedButton(name, parent, EDIT, at, TEXT_EDIT);
}

engine::GameObject* Board(const char* name, engine::GameObject* parent, Vector2 size) {
    return UIUtils::CreatePhonePicture(name, parent, size, {}, {0.5f, 0.5f}, "panel_board")
        ->GetGameObject();
}

// A choice frame laid over the chosen button; it takes no touches.
engine::Image* ChoiceFrame(const char* name, engine::GameObject* parent, Vector2 size) {
    // The translucent CHOICE colour lets the button underneath show through. The frame starts
    // without an offset in its parent; the builders don't lay it over a current choice.
    engine::Image* frame = UIUtils::CreatePhonePicture(name, parent, size, {});
    frame->SetColor(CHOICE);
    return frame;
}

// The head panel: the grid of head buttons in its scroll view and the confirm button.
void BuildHeadPanel(UIPageUGC& page, engine::GameObject* dialog) {
    // The dimmed touch panel is the parent of the board, so showing or hiding this one object
    // covers the whole head dialog.
    page.imageEditHead = UIUtils::CreateTouchPanel("ImageEditHead", dialog, DIM)->GetGameObject();
    engine::GameObject* board = Board("ImageEditHeadBoard", page.imageEditHead.Get(), {1200, 960});
    page.contentMyInfoHead = VerticalScroll("ScrollViewMyInfoHead", board, HEAD_VIEW, HEAD_VIEW_AT,
                                            UIPageUGC::HEAD_GRID_HEIGHT);
    engine::GameObject* grid = page.contentMyInfoHead->GetGameObject();
    // Half the width between the outer columns: -175 * 5 / 2 = -437.5, so the column middles run
    // from -437.5 to 437.5 around the grid's middle.
    const float firstX = -HEAD_STEP_X * (HEADS_PER_ROW - 1) / 2.0f;
    // The loop runs from 0 to 17, so a button's index in buttonMyInfoHeads is its head number, and
    // index 17 is the account-picture slot.
    for (int n = 0; n <= HEAD_COUNT + 1; ++n) {
        const std::string name = "ImageHead" + std::to_string(n);
        const bool isSlot = n == HEAD_COUNT + 1;
        // Head 1 takes place 0, so the number is shifted by one. Head 0 shares that place, which
        // doesn't show because it is switched off below.
        const int place = n == 0 ? 0 : n - 1;
        // Head 16 has place 15, column 3 and row 2: x = -437.5 + 525 = 87.5 and y = -80 - 320 =
        // -400. The slot ignores the columns and sits in the middle of the fourth row.
        const Vector2 at =
            isSlot
                ? Vector2{0.0f, HEAD_FIRST_Y - HEAD_STEP_Y * 3.0f}
                : Vector2{firstX + HEAD_STEP_X * static_cast<float>(place % HEADS_PER_ROW),
                          HEAD_FIRST_Y - HEAD_STEP_Y * static_cast<float>(place / HEADS_PER_ROW)};
        // Head 0 borrows the picture of head 1, while the slot has no numbered picture and starts
        // with a plain background.
        const std::string sprite =
            isSlot ? "imgLoadingBG" : "head_" + std::to_string(n == 0 ? 1 : n);
        // The anchor is the grid's top middle, which is why the rows have negative y values.
        engine::Button* head =
            UIUtils::CreatePhoneButton(name.c_str(), grid, HEAD_SIZE, at, sprite, {0.5f, 1.0f});
        if (n == 0) head->GetGameObject()->SetActive(false);
        // The hidden head 0 is stored as well. Leaving it out would shift each later index by one
        // against the head numbers.
        page.buttonMyInfoHeads.emplace_back(head);
    }
    // Made after the buttons so that it lies over them, and inside the grid so that it scrolls
    // with them. At 160 px it stands out 10 px on each side of a 140 px head.
    page.imageChooseHead = ChoiceFrame("ImageChooseHead", grid, {160.0f, 160.0f});
    // The confirm button belongs to the board, not to the grid, so it stays put while the heads
    // scroll. Its top edge at -335 is below the view's lower edge at 40 - 320 = -280.
    CaptionedButton("ButtonEditHeadSure", board, SURE, {0.0f, -380.0f}, TEXT_OK);
}

void BuildGenderPanel(UIPageUGC& page, engine::GameObject* dialog) {
    page.imageEditGender =
        UIUtils::CreateTouchPanel("ImageEditGender", dialog, DIM)->GetGameObject();
    engine::GameObject* board =
        Board("ImageEditGenderBoard", page.imageEditGender.Get(), {800, 500});
    engine::Button* male = ButtonAt("ButtonMale", board, {240.0f, 120.0f}, {-180.0f, 50.0f});
    Caption(Label("Text", male->GetGameObject(), {240.0f, 120.0f}, {}), UIPageUGC::TEXT_MALE);
    engine::Button* female = ButtonAt("ButtonFemale", board, {240.0f, 120.0f}, {180.0f, 50.0f});
    Caption(Label("Text", female->GetGameObject(), {240.0f, 120.0f}, {}), UIPageUGC::TEXT_FEMALE);
    // 20 px larger than the 240 by 120 buttons in both directions, which leaves a rim of 10 px
    // around the chosen one.
    page.imageChooseGender = ChoiceFrame("ImageChooseGender", board, {260.0f, 140.0f});
    CaptionedButton("ButtonEditGenderSure", board, SURE, {0.0f, -160.0f}, TEXT_OK);
}

void BuildCountryPanel(UIPageUGC& page, engine::GameObject* dialog) {
    page.imageEditCountry =
        UIUtils::CreateTouchPanel("ImageEditCountry", dialog, DIM)->GetGameObject();
    engine::GameObject* board =
        Board("ImageEditCountryBoard", page.imageEditCountry.Get(), {1000, 900});
    // This line's lower edge is at 340 - 40 = 300, just above the list's upper edge at 290, so the
    // current country stays readable while the list is up.
    page.textCurCountry = Label("TextCurCountry", board, {500.0f, 80.0f}, {-80.0f, 340.0f});
    CaptionedButton("ButtonEditShowCountry", board, EDIT, {300.0f, 340.0f}, TEXT_CHOOSE);
    // The list lies over the middle of the board, clear of the confirm button.
    engine::GameObject* list =
        UIUtils::CreatePlaced("ObjCountryList", board, {900.0f, 580.0f}, {0.0f, 0.0f});
    list->AddComponent<engine::Image>()->SetColor(SLOT_COLOUR);
    // Kept on the page apart from the panel, so the list can be shown and hidden while the panel
    // stays open.
    page.objCountryList = list;
    const float firstX = -COUNTRY_STEP_X * (COUNTRIES_PER_ROW - 1) / 2.0f;
    // The number n is in the object's name and also picks the caption, so the country lines must
    // follow each other in the string table, starting at TEXT_FIRST_COUNTRY.
    for (int n = 0; n < UIPageUGC::COUNTRY_COUNT; ++n) {
        const std::string name = "TextCountry" + std::to_string(n);
        // Entry 7 is in column 3 and row 1: x = -315 + 630 = 315 and y = 220 - 110 = 110. The row
        // divides by a literal 4, which has to stay equal to COUNTRIES_PER_ROW.
        const Vector2 at{firstX + COUNTRY_STEP_X * static_cast<float>(n % COUNTRIES_PER_ROW),
                         2.0f * COUNTRY_STEP_Y - COUNTRY_STEP_Y * static_cast<float>(n / 4)};
        engine::Button* entry = ButtonAt(name.c_str(), list, COUNTRY_SIZE, at);
        Caption(Label("Text", entry->GetGameObject(), COUNTRY_SIZE, {}),
                UIPageUGC::TEXT_FIRST_COUNTRY + n);
    }
    CaptionedButton("ButtonEditCountrySure", board, SURE, {0.0f, -380.0f}, TEXT_OK);
}

// Needs page.imageMyInfo, which BuildProfile checks. The board comes first and the three edit
// panels last, as later children of the dialog lie over earlier ones.
void BuildMyInfo(UIPageUGC& page) {
    engine::GameObject* dialog = page.imageMyInfo.Get();
    engine::GameObject* board = Board("ImageMyInfoBoard", dialog, {1440, 960});
    ButtonAt("ButtonCloseMyInfo", board, CLOSE, {640.0f, 400.0f}, "btn_back");
    page.imageMyInfoHead = UIUtils::CreatePhonePicture("ImageMyInfoHead", board, {200.0f, 200.0f},
                                                       {-500.0f, 260.0f}, {0.5f, 0.5f}, "head_1");
    EditButton("ButtonMyInfoEditHead", board, {-500.0f, 110.0f});
    // While the player renames, CheckKeyboard writes the typed text straight into this label and
    // puts the old name back on cancel.
    page.textMyInfoName = Label("TextMyInfoName", board, {560.0f, 70.0f}, {-60.0f, 330.0f});
    EditButton("ButtonMyInfoEditName", board, {340.0f, 330.0f});
    page.textMyInfoID = Label("TextMyInfoID", board, {560.0f, 60.0f}, {-60.0f, 250.0f});
    page.textMyInfoGender = Label("TextMyInfoGender", board, {560.0f, 60.0f}, {-60.0f, 170.0f});
    EditButton("ButtonMyInfoEditGender", board, {340.0f, 170.0f});
    page.textMyInfoPlace = Label("TextMyInfoPlace", board, {560.0f, 60.0f}, {-60.0f, 90.0f});
    EditButton("ButtonMyInfoEditCountry", board, {340.0f, 90.0f});
    // Fans, followed, played and published, side by side.
    page.textMyInfoFansCount = Label("TextMyInfoFansCount", board, {300.0f, 60.0f}, {-480, -20});
    page.textMyInfoFollowedCount =
        Label("TextMyInfoFollowedCount", board, {300.0f, 60.0f}, {-160.0f, -20.0f});
    page.textMyInfoPlayed = Label("TextMyInfoPlayed", board, {300.0f, 60.0f}, {160.0f, -20.0f});
    page.textMyInfoPublished =
        Label("TextMyInfoPublished", board, {300.0f, 60.0f}, {480.0f, -20.0f});
    // Their captions below them.
    CountCaption(board, 0, TEXT_FANS);
    CountCaption(board, 1, TEXT_FOLLOWING);
    CountCaption(board, 2, TEXT_PLAYED);
    CountCaption(board, 3, TEXT_PUBLISHED);
    const float firstX = -BADGE_STEP * (BADGES_PER_ROW - 1) / 2.0f;
    // Badge 13 ends the first row at x = 552.5 and y = -170; badge 14 starts the second at x =
    // -552.5 and y = -270. The list index is the badge number.
    for (int i = 0; i < 2 * BADGES_PER_ROW; ++i) {
        const std::string name = "ImageAchievement" + std::to_string(i);
        engine::Image* badge = UIUtils::CreatePhonePicture(
            name.c_str(), board, BADGE_SIZE,
            {firstX + BADGE_STEP * static_cast<float>(i % BADGES_PER_ROW),
             -170.0f - 100.0f * static_cast<float>(i / BADGES_PER_ROW)});
        // Badges start out in the empty colour; nothing in the builder reads what the player has
        // achieved.
        badge->SetColor(BADGE_EMPTY);
        page.imageAchievement.emplace_back(badge);
    }
    // The panels lie over the board, each catching the touches meant for it.
    BuildHeadPanel(page, dialog);
    BuildGenderPanel(page, dialog);
    BuildCountryPanel(page, dialog);
}

// A cover of the strip: the level picture with its name and counts.
MapCoverBG* StripSlot(engine::GameObject* content) {
    // Anchored to the left middle of the content, with its centre half a step in, so the cover
    // sits in the middle of the first step of the strip.
    engine::GameObject* object =
        UIUtils::CreatePlaced("MapCoverBGOtherUserInfo", content, STRIP_SLOT,
                              {UIPageUGC::OTHER_COVER_STEP / 2.0f, 0.0f}, {0.0f, 0.5f});
    object->AddComponent<engine::Image>()->SetColor(SLOT_COLOUR);
    // The face is 20 px smaller than the slot each way, so the slot colour shows as a 10 px border
    // around the picture.
    engine::GameObject* face =
        CoverFace("MapCover", object, {STRIP_SLOT.x - 20.0f, STRIP_SLOT.y - 20.0f}, {}, false);
    UIUtils::CreatePhonePicture("ImageComplete", face, {90.0f, 90.0f}, {155.0f, 175.0f})
        ->GetGameObject()
        ->SetActive(false);
    // Added once the face and its completion mark exist, so the component joins a finished object.
    face->AddComponent<MapCover>();
    engine::Image* check =
        UIUtils::CreatePhonePicture("ImageCheck", object, {120.0f, 50.0f}, {0.0f, 0.0f});
    // Hidden at the start like the completion mark above; the slot component gets the reference
    // below and can switch it on.
    check->GetGameObject()->SetActive(false);
    auto* slot = object->AddComponent<MapCoverBG>();
    slot->imageCheck = check;
    return slot;
}

void BuildOtherUserInfo(UIPageUGC& page) {
    engine::GameObject* board =
        Board("ImageOtherUserInfoBoard", page.imageOtherUserInfo.Get(), {1640, 960});
    ButtonAt("ButtonCloseOtherUserInfo", board, CLOSE, {740.0f, 400.0f}, "btn_back");
    page.imageOtherInfoHead = UIUtils::CreatePhonePicture(
        "ImageOtherInfoHead", board, {200.0f, 200.0f}, {-620.0f, 250.0f}, {0.5f, 0.5f}, "head_1");
    page.textOtherUserInfoName =
        Label("TextOtherUserInfoName", board, {560.0f, 70.0f}, {-200.0f, 360.0f});
    page.textOtherUserInfoID =
        Label("TextOtherUserInfoID", board, {560.0f, 60.0f}, {-200.0f, 290.0f});
    page.textOtherUserInfoGender =
        Label("TextOtherUserInfoGender", board, {560.0f, 60.0f}, {-200.0f, 220.0f});
    page.textOtherUserInfoPlace =
        Label("TextOtherUserInfoPlace", board, {560.0f, 60.0f}, {-200.0f, 150.0f});
    page.textOtherUserInfoFansCount =
        Label("TextOtherUserInfoFansCount", board, {240.0f, 60.0f}, {250.0f, 290.0f});
    Caption(Label("TextOtherUserInfoFansCaption", board, {240.0f, 50.0f}, {250.0f, 345.0f}),
            TEXT_FANS);
    page.buttonFollowOtherUser =
        ButtonAt("ButtonFollowOtherUser", board, {240.0f, 80.0f}, {520.0f, 290.0f}, "btn_add");
    // The last argument is the content's length along the scroll, as HEAD_GRID_HEIGHT is for the
    // heads. It is zero because no levels are known when the page is built.
    page.contentOtherUserInfo =
        HorizontalScroll("ScrollViewOtherUserInfo", board, STRIP_VIEW, STRIP_AT, 0.0f);
    // One cover is built, whatever number of levels a player has.
    page.mapCoverBGOtherUserInfo = StripSlot(page.contentOtherUserInfo->GetGameObject());
}

}  // namespace

// The dialog objects must already be on the page: a missing one skips its part and leaves the
// others alone. The second parameter is unnamed and not read.
void BuildProfile(UIPageUGC& page, engine::GameObject*) {
    // The page's own head opens the own profile.
    if (page.imageTopHead) {
        // The head has to catch touches itself, or the UserHead added next would get no taps.
        page.imageTopHead->SetRaycastTarget(true);
        page.imageTopHead->GetGameObject()->AddComponent<UserHead>()->isSelfHead = true;
    }
    if (page.imageMyInfo) BuildMyInfo(page);
    if (page.imageOtherUserInfo) BuildOtherUserInfo(page);
}

}  // namespace twofold::ugc_builder
