#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/ui/PageLayout.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

using engine::Vector2;

// The result board: a panel over a mask, the player on its left, the level on its right, the
// times in the middle, the actions in a row along its foot and the close button at its corner.
constexpr Vector2 BOARD_SIZE{1300.0f, 820.0f};
constexpr Vector2 HEAD_FRAME_SIZE{220.0f, 220.0f};
constexpr Vector2 HEAD_FRAME_AT{-400.0f, 150.0f};
constexpr Vector2 HEAD_SIZE{180.0f, 180.0f};
constexpr Vector2 COVER_SIZE{416.0f, 320.0f};
constexpr Vector2 COVER_AT{300.0f, 170.0f};
constexpr Vector2 LINE_SIZE{560.0f, 60.0f};
constexpr float LEFT_X = -400.0f;
constexpr float RIGHT_X = 300.0f;
constexpr Vector2 ACTION_SIZE{140.0f, 140.0f};
constexpr float ACTION_Y = -300.0f;
constexpr float ACTION_STEP = 220.0f;
constexpr Vector2 CLOSE_SIZE{110.0f, 110.0f};
constexpr Vector2 CLOSE_AT{590.0f, 350.0f};
constexpr Vector2 EFFECT_SIZE{120.0f, 120.0f};
constexpr float EFFECT_X = 0.0f;
constexpr int NAME_FONT_SIZE = 40;
constexpr int TIME_FONT_SIZE = 72;
constexpr int RECORD_FONT_SIZE = 40;

// The message dialog.
constexpr Vector2 DIALOG_SIZE{1000.0f, 420.0f};
constexpr Vector2 DIALOG_TEXT_SIZE{900.0f, 220.0f};
constexpr Vector2 DIALOG_TEXT_AT{0.0f, 60.0f};
constexpr Vector2 OK_SIZE{280.0f, 90.0f};
constexpr Vector2 OK_AT{0.0f, -130.0f};
constexpr Vector2 SURE_AT{170.0f, -130.0f};
constexpr Vector2 CANCEL_AT{-170.0f, -130.0f};
constexpr int DIALOG_FONT_SIZE = 40;

// Names come from the server and are shown as they stand, without markup.
engine::Text* Line(const char* name, engine::GameObject* parent, Vector2 size, Vector2 at,
                   int fontSize) {
    engine::Text* text = UIUtils::CreateLabel(name, parent, size, at, fontSize);
    text->SetRichText(false);
    return text;
}

void BuildBoard(UIPageUGCInGame& page, engine::GameObject* object) {
    engine::Image* mask =
        UIUtils::CreateTouchPanel("ImageSuccess", object, page_layout::MASK_COLOR);
    page.imageSuccess = mask;
    engine::GameObject* board =
        UIUtils::CreatePhonePicture("ImageSuccessBG", mask->GetGameObject(), BOARD_SIZE, {},
                                    page_layout::CENTRE, "panel_board")
            ->GetGameObject();

    // The player.
    engine::Image* frame = UIUtils::CreatePhonePicture(
        "ImageHeadBG", board, HEAD_FRAME_SIZE, HEAD_FRAME_AT, page_layout::CENTRE, "head_bg");
    page.imageHead = UIUtils::CreatePhonePicture("ImageHead", frame->GetGameObject(), HEAD_SIZE, {},
                                                 page_layout::CENTRE, "head_1");
    page.textName = Line("TextName", board, LINE_SIZE, {LEFT_X, -10.0f}, NAME_FONT_SIZE);

    // The level: its cover (filled when the level starts), id, name and author.
    page.imageTopic = UIUtils::CreatePhonePicture("ImageTopic", board, COVER_SIZE, COVER_AT);
    page.textMapID = Line("TextMapID", board, LINE_SIZE, {RIGHT_X, -40.0f}, NAME_FONT_SIZE);
    page.textMapName = Line("TextMapName", board, LINE_SIZE, {RIGHT_X, -100.0f}, NAME_FONT_SIZE);
    page.textAuthorName =
        Line("TextAuthorName", board, LINE_SIZE, {RIGHT_X, -160.0f}, NAME_FONT_SIZE);

    // The run's time and the best time under the player.
    page.textTime = Line("TextTime", board, LINE_SIZE, {LEFT_X, -90.0f}, TIME_FONT_SIZE);
    page.textRecord = Line("TextRecord", board, LINE_SIZE, {LEFT_X, -170.0f}, RECORD_FONT_SIZE);

    // The actions.
    constexpr const char* ACTIONS[][2] = {{"ButtonCollection", "collect"},
                                          {"ButtonSupport", "like1"},
                                          {"ButtonShare", "share_btn"},
                                          {"ButtonSendGift", "gift_btn_off1"}};
    for (int i = 0; i < 4; ++i) {
        const float x = ACTION_STEP * (static_cast<float>(i) - 1.5f);
        UIUtils::CreatePhoneButton(ACTIONS[i][0], board, ACTION_SIZE, {x, ACTION_Y}, ACTIONS[i][1]);
    }
    UIUtils::CreatePhoneButton("ButtonCloseSuccess", board, CLOSE_SIZE, CLOSE_AT, "btn_back");

    // Over the like button, where it rises from.
    page.imageSupportEffect = UIUtils::CreatePhonePicture(
        "ImageSupportEffect", board, EFFECT_SIZE, {EFFECT_X, UIPageUGCInGame::EFFECT_FROM_Y},
        page_layout::CENTRE, "support_effect");
}

void BuildDialog(UIPageUGCInGame& page, engine::GameObject* object) {
    // The mask takes the touches meant for the pages below while the message shows.
    engine::Image* mask = UIUtils::CreateTouchPanel("ImageDialog", object, page_layout::MASK_COLOR);
    engine::Image* panel =
        UIUtils::CreatePhonePicture("ImageDialogBG", mask->GetGameObject(), DIALOG_SIZE, {},
                                    page_layout::CENTRE, "choose_tips_bg");
    panel->SetRaycastTarget(true);
    engine::GameObject* box = panel->GetGameObject();
    engine::Text* text =
        UIUtils::CreateLabel("TextDialog", box, DIALOG_TEXT_SIZE, DIALOG_TEXT_AT, DIALOG_FONT_SIZE);
    page.imageDialog = mask;
    page.textDialog = text;
    page.objDialogButtonOK =
        UIUtils::CreatePhoneButton("ButtonDialogOK", box, OK_SIZE, OK_AT, "btn_ok")
            ->GetGameObject();
    page.objDialogButtonSure =
        UIUtils::CreatePhoneButton("ButtonDialogSure", box, OK_SIZE, SURE_AT, "btn_ok")
            ->GetGameObject();
    page.objDialogButtonCancel =
        UIUtils::CreatePhoneButton("ButtonDialogCancel", box, OK_SIZE, CANCEL_AT, "btn_cancel")
            ->GetGameObject();
}

}  // namespace

UIPageUGCInGame* UIPageUGCInGame::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageUGCInGame", parent);
    object->AddComponent<engine::Canvas>();
    auto* page = object->AddComponent<UIPageUGCInGame>();
    // Built shown, so that the page wires every button; InitPage hides the parts.
    BuildBoard(*page, object);
    BuildDialog(*page, object);
    return page;
}

}  // namespace twofold
