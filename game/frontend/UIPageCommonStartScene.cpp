/*
 * Builds and runs a notice panel that opens with a given text and closes by its button. CreatPage
 * makes the tree and leaves the panel hidden, OnBegin connects the close button, and showing or
 * hiding then toggles the panel alone, not the page. The flag GameData::isShowedPushNotice is
 * shared by all instances, so a notice shown by one page blocks later ones on the others too.
 */
#include "game/frontend/UIPageCommonStartScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/online/BuildConfig.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr engine::Vector2 PANEL_SIZE{1000.0f, 600.0f};  // px
constexpr engine::Vector2 TEXT_SIZE{900.0f, 440.0f};
constexpr engine::Vector2 TEXT_POSITION{0.0f, -20.0f};
constexpr engine::Vector2 CLOSE_SIZE{90.0f, 90.0f};
constexpr engine::Vector2 CLOSE_POSITION{470.0f, 270.0f};
constexpr int FONT_SIZE = 36;

}  // namespace

UIPageCommonStartScene* UIPageCommonStartScene::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageCommonStartScene", parent);
    object->AddComponent<engine::Canvas>();
    auto* page = object->AddComponent<UIPageCommonStartScene>();
    engine::Image* panel = UIUtils::CreatePhonePicture(
        "ImagePushNoticeByVision", object, PANEL_SIZE, {}, {0.5f, 0.5f}, "notice_board");
    // The panel takes the pointer itself, so taps on it don't reach what lies behind.
    panel->SetRaycastTarget(true);
    engine::GameObject* panelObject = panel->GetGameObject();
    page->textPushNoticeByVision = UIUtils::CreateLabel("TextPushNoticeByVision", panelObject,
                                                        TEXT_SIZE, TEXT_POSITION, FONT_SIZE);
    page->closePushNoticeByVision = UIUtils::CreatePhoneButton(
        "ClosePushNoticeByVision", panelObject, CLOSE_SIZE, CLOSE_POSITION, "btn_close");
    page->imagePushNoticeByVision = panel;
    panelObject->SetActive(false);
    return page;
}

void UIPageCommonStartScene::OnBegin() {
    UIPage::OnBegin();
    // A closeListener of 0 means not yet connected; the test keeps a second OnBegin from adding
    // another listener.
    if (engine::Button* close = closePushNoticeByVision.Get(); close && closeListener == 0)
        closeListener = close->OnClick().AddListener([this] { HidePushNoticeByVision(); });
}

void UIPageCommonStartScene::ShowPushNoticeByVision(const std::string& content) {
    if (GameData::isShowedPushNotice) return;
    if (engine::Text* text = textPushNoticeByVision.Get()) {
        // Markup is turned off first, so that tags within the text appear as plain characters.
        text->SetRichText(false);
        text->SetText(content);
    }
    UIUtils::SetShown(imagePushNoticeByVision, true);
    GameData::isShowedPushNotice = true;
}

void UIPageCommonStartScene::HidePushNoticeByVision() {
    UIUtils::SetShown(imagePushNoticeByVision, false);
}

// An empty notice, a missing root or a missing page each ends this quietly, without using up the
// one showing.
void UIPageCommonStartScene::ShowVersionNoticeOfBuild() {
    const std::string& notice = BuildConfig::GetInstance()->versionNotice;
    if (notice.empty()) return;
    UIRootMain* root = UIRootMain::GetInstance();
    if (UIPageCommonStartScene* page = root ? root->GetUIPageCommonStartScene() : nullptr)
        page->ShowPushNoticeByVision(notice);
}

// Reads the panel's own active flag, so it can be true while a parent is inactive.
bool UIPageCommonStartScene::IsPushNoticeShown() const {
    return imagePushNoticeByVision && imagePushNoticeByVision->GetGameObject()->ActiveSelf();
}

}  // namespace twofold
