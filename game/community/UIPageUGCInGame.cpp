#include "game/community/UIPageUGCInGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/online/NetworkController.h"
#include "game/ui/PageLayout.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {
constexpr engine::Vector2 DIALOG_SIZE{1000.0f, 420.0f};      // px
constexpr engine::Vector2 DIALOG_TEXT_SIZE{900.0f, 220.0f};  // px
constexpr engine::Vector2 DIALOG_TEXT_AT{0.0f, 60.0f};       // px
constexpr engine::Vector2 OK_SIZE{280.0f, 90.0f};            // px
constexpr engine::Vector2 OK_AT{0.0f, -130.0f};              // px
constexpr engine::Vector2 SURE_AT{170.0f, -130.0f};          // px
constexpr engine::Vector2 CANCEL_AT{-170.0f, -130.0f};       // px
constexpr int DIALOG_FONT_SIZE = 40;                         // px
}  // namespace

void UIPageUGCInGame::EnsureDialog() {
    if (imageDialog) return;
    // The mask takes the touches meant for the pages below while the message shows.
    engine::GameObject* dialog = UIUtils::CreateStretched("ImageDialog", GetGameObject());
    auto* mask = dialog->AddComponent<engine::Image>();
    mask->SetColor(page_layout::MASK_COLOR);
    mask->SetRaycastTarget(true);
    engine::Image* panel = UIUtils::CreatePhonePicture("ImageDialogBG", dialog, DIALOG_SIZE, {},
                                                       page_layout::CENTRE, "choose_tips_bg");
    panel->SetRaycastTarget(true);
    engine::GameObject* textObject = UIUtils::CreatePlaced("TextDialog", panel->GetGameObject(),
                                                           DIALOG_TEXT_SIZE, DIALOG_TEXT_AT);
    auto* text = textObject->AddComponent<engine::Text>();
    text->SetFontSize(DIALOG_FONT_SIZE);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    engine::Button* ok = UIUtils::CreatePhoneButton("ButtonDialogOK", panel->GetGameObject(),
                                                    OK_SIZE, OK_AT, "btn_ok");
    engine::Button* sure = UIUtils::CreatePhoneButton("ButtonDialogSure", panel->GetGameObject(),
                                                      OK_SIZE, SURE_AT, "btn_ok");
    engine::Button* cancel = UIUtils::CreatePhoneButton(
        "ButtonDialogCancel", panel->GetGameObject(), OK_SIZE, CANCEL_AT, "btn_cancel");
    // Made after the page wired its buttons: they are wired here, once.
    ok->OnClick().AddListener([this] { OnClickDialogOK(); });
    sure->OnClick().AddListener([this] { OnClickDialogSure(); });
    cancel->OnClick().AddListener([this] { OnClickDialogCancel(); });
    imageDialog = mask;
    textDialog = text;
    objDialogButtonOK = ok->GetGameObject();
    objDialogButtonSure = sure->GetGameObject();
    objDialogButtonCancel = cancel->GetGameObject();
}

void UIPageUGCInGame::ShowDialog(const std::string& text, bool isSingleButton) {
    EnsureDialog();
    Show();
    engine::GameObject* dialog = imageDialog->GetGameObject();
    dialog->SetActive(true);
    dialog->SetAsLastSibling();
    objDialogButtonOK->SetActive(isSingleButton);
    objDialogButtonSure->SetActive(!isSingleButton);
    objDialogButtonCancel->SetActive(!isSingleButton);
    textDialog->SetText(text);
}

void UIPageUGCInGame::OnClickDialogSure() {
    if (imageDialog) imageDialog->GetGameObject()->SetActive(false);
    Close();
    SetIsPublishPlay(true);
    SetIsPublishPlaySuccess(false);
    UIRoot* root = UIRoot::GetInstance();
    if (UIPageEditorPhone* editor = root ? root->GetPage<UIPageEditorPhone>() : nullptr) {
        editor->HideSaveMap();
        editor->Play();
    }
}

void UIPageUGCInGame::OnClickDialogCancel() {
    if (imageDialog) imageDialog->GetGameObject()->SetActive(false);
    Close();
}

void UIPageUGCInGame::OnClickDialogOK() {
    // TODO(wire): with the result board shown, OK hides only the dialog and keeps the board.
    if (imageDialog) imageDialog->GetGameObject()->SetActive(false);
    Close();
}

void UIPageUGCInGame::OnResponseCollectChange(int isCollect) {
    NetworkController* network = NetworkController::GetInstance();
    MapInfo info = network->GetCurMapInfo();
    info.is_collect = isCollect == 1;
    network->SetCurMapInfo(info);
}

void UIPageUGCInGame::OnResponseSupportChange(int isSupport) {
    NetworkController* network = NetworkController::GetInstance();
    MapInfo info = network->GetCurMapInfo();
    info.is_support = isSupport == 1;
    network->SetCurMapInfo(info);
}

}  // namespace twofold
