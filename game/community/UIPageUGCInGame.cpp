/*
 * Drives the result board and the message dialog of one page, and passes their button presses on
 * by object name. The played level's record is held by NetworkController: the board reads it when
 * it opens, a collect or like press only sends a request, and the answer writes the changed record
 * back before the pictures are refreshed. The board freezes the game through the time scale, so
 * whatever moves over it has to run on unscaled time. Board and dialog share the page, so closing
 * the dialog closes the page only when no board stands behind it.
 */
#include "game/community/UIPageUGCInGame.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameString.h"
#include "game/content/UserInfo.h"
#include "game/core/TimeHelper.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/CommonLoadType.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasTpye.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// A time in ms as seconds with two decimals ("#0.00").
std::string Seconds(float milliseconds) {
    // The value is divided as a double to add no float rounding: 65432 ms gives "65.43". snprintf
    // bounds the write, so an extreme value is cut short instead of overrunning the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(milliseconds) / 1000.0);
    return text;
}

// The waiting panel of an action asked from the board: the start scene's when its root exists,
// else the level page's.
CommonLoading* WaitingPanel() {
    // Null when the page or its panel does not exist; the caller then goes on without a panel.
    if (UIRootMain* main = UIRootMain::GetInstance()) {
        UIPageMain* page = main->GetPage<UIPageMain>();
        return page ? page->commonLoading.Get() : nullptr;
    }
    UIRoot* root = UIRoot::GetInstance();
    UIPageScene* scene = root ? root->GetPage<UIPageScene>() : nullptr;
    return scene ? scene->commonLoading.Get() : nullptr;
}

// The picture of built-in head `index`: the editor page's heads; an index none of them has
// shows head 1.
std::shared_ptr<const engine::Sprite> BuiltInHead(int32_t index) {
    UIRoot* root = UIRoot::GetInstance();
    const UIPageEditorPhone* editor = root ? root->GetPage<UIPageEditorPhone>() : nullptr;
    if (editor) {
        const auto& heads = editor->spriteHead;
        const int32_t count = static_cast<int32_t>(heads.size());
        // With 5 heads, index 7 or -1 becomes 1. The replacement is itself checked against the
        // count below, since a list of one head has no place 1; that case and an empty place end
        // at the atlas picture.
        const int32_t at = index >= 0 && index < count ? index : 1;
        if (at < count && heads[static_cast<std::size_t>(at)])
            return heads[static_cast<std::size_t>(at)];
    }
    return UIUtils::GetAtlasSprite(AtlasTpye::UIPHONE, "head_1");
}

}  // namespace

void UIPageUGCInGame::InitPage() {
    // The base goes first, while the parts are still shown, because CreatPage builds them shown
    // for the buttons to be wired; hiding them comes after.
    UIPage::InitPage();
    UIUtils::SetShown(imageSuccess, false);
    UIUtils::SetShown(imageDialog, false);
    HideSupportEffect();
    Close();
}

void UIPageUGCInGame::OnClick(engine::Button* button) {
    UIPage::OnClick(button);
    if (!button) return;
    using Action = void (UIPageUGCInGame::*)();
    // Built once, on the first click. The keys must match the object names CreatPage gives the
    // buttons, so renaming one there without changing it here leaves that button without an
    // action.
    static const std::unordered_map<std::string_view, Action> ACTIONS = {
        {"ButtonCloseSuccess", &UIPageUGCInGame::OnClickCloseSuccess},
        {"ButtonShare", &UIPageUGCInGame::OnClickShare},
        {"ButtonCollection", &UIPageUGCInGame::OnClickCollection},
        {"ButtonSupport", &UIPageUGCInGame::OnClickSupport},
        {"ButtonSendGift", &UIPageUGCInGame::OnClickSendGift},
        {"ButtonDialogSure", &UIPageUGCInGame::OnClickDialogSure},
        {"ButtonDialogCancel", &UIPageUGCInGame::OnClickDialogCancel},
        {"ButtonDialogOK", &UIPageUGCInGame::OnClickDialogOK},
    };
    const auto found = ACTIONS.find(button->GetGameObject()->GetName());
    if (found != ACTIONS.end()) (this->*found->second)();
}

// ActiveSelf gives just the board's own flag, which can stay set while the page is closed, so the
// page is asked too.
bool UIPageUGCInGame::IsShowingSuccess() const {
    return IsShowing() && imageSuccess && imageSuccess->GetGameObject()->ActiveSelf();
}

void UIPageUGCInGame::ShowDialogSuccess(float time) {
    Show();
    UIUtils::SetShown(imageDialog, false);
    UIUtils::SetShown(imageSuccess, true);
    const MapInfo& info = NetworkController::GetInstance()->GetCurMapInfo();
    const std::string shown = Seconds(time);
    if (textTime) textTime->SetText(shown);
    SetHead(UserInfo::head);
    if (textName) textName->SetText(UserInfo::nickname);
    if (textMapID)
        textMapID->SetText(GameString::GetString(TEXT_MAP_ID) + std::to_string(info.sid));
    if (textMapName) textMapName->SetText(info.name);
    if (textAuthorName)
        textAuthorName->SetText(GameString::GetString(TEXT_AUTHOR) + info.author_name);
    // The smaller of this run and the best the level's detail knew.
    if (textRecord) {
        // A time_cost of 0 means no best time is known, and the line stays empty even though this
        // run has a time. Otherwise a run of 12340 ms against a best of 15000 shows "12.34", and
        // so does a run of 15000 against a best of 12340.
        if (info.time_cost == 0.0f)
            textRecord->SetText("");
        else
            textRecord->SetText(time < info.time_cost ? shown : Seconds(info.time_cost));
    }
    EnsureButtonState();
    HideSupportEffect();
    UIRoot* root = UIRoot::GetInstance();
    if (UIPageScene* scene = root ? root->GetPage<UIPageScene>() : nullptr) {
        scene->HideDataBG();
        scene->HideAllButton();
    }
    // The level stands still behind the board.
    TimeHelper::SetTimeScale(0.0f);
    if (imageSuccess)
        UIUtils::PlayShowAnimation_FromDown(imageSuccess->GetGameObject()->GetRectTransform());
}

void UIPageUGCInGame::SetHead(const std::string& head) {
    if (!imageHead) return;
    int32_t n = 0;
    const char* first = head.data();
    const char* last = first + head.size();
    // The whole text must be a number to count as a built-in head: "7" is head 7, while "7a" stops
    // before the end and is taken as an address. A number too large for int32_t reports an error
    // and also goes that way.
    const auto [end, error] = std::from_chars(first, last, n);
    if (head.empty() || head == "unknow") {
        imageHead->SetSprite(BuiltInHead(1));
    } else if (error == std::errc() && end == last) {
        imageHead->SetSprite(BuiltInHead(n));
    } else {
        NetworkController::GetInstance()->SetImageFromUrl(imageHead.Get(), head, 0);
    }
}

// Reads the record afresh on each call, so a changed flag must be stored with SetCurMapInfo before
// this runs.
void UIPageUGCInGame::EnsureButtonState() {
    const MapInfo& info = NetworkController::GetInstance()->GetCurMapInfo();
    const auto picture = [this](const char* name) -> engine::Image* {
        engine::Button* button = GetButton(name);
        return button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    };
    UIUtils::SetPhoneSprite(picture("ButtonCollection"), info.is_collect ? "collected" : "collect");
    UIUtils::SetPhoneSprite(picture("ButtonSupport"), info.is_support ? "liked" : "like1");
}

void UIPageUGCInGame::OnClickCloseSuccess() {
    NetworkController::GetInstance()->SetIsPlayNetworkMap(false);
    SceneHelper::LoadScene(SceneHelper::SCENE_START);
}

// The current flag picks the request and is not flipped here; it changes in
// OnResponseCollectChange, once the answer has come.
void UIPageUGCInGame::OnClickCollection() {
    if (CommonLoading* panel = WaitingPanel())
        panel->Show(CommonLoadType::CollectInGame, 1, GameString::GetString(TEXT_COLLECTING), 1.0f);
    NetworkController* network = NetworkController::GetInstance();
    const MapInfo& info = network->GetCurMapInfo();
    if (info.is_collect)
        network->Stage_Uncollect(info.sid, info.author_id);
    else
        network->Stage_Collect(info.sid, info.author_id);
}

// Works like the collect button but puts up no waiting panel; the sign of success is the effect
// OnResponseSupportChange plays.
void UIPageUGCInGame::OnClickSupport() {
    NetworkController* network = NetworkController::GetInstance();
    const MapInfo& info = network->GetCurMapInfo();
    if (info.is_support)
        network->Stage_Unsupport(info.sid, info.author_id);
    else
        network->Stage_Support(info.sid, info.author_id);
}

void UIPageUGCInGame::OnClickSendGift() {
    UIRoot* root = UIRoot::GetInstance();
    if (UIPageSendGiftAndShop* gifts = root ? root->GetPage<UIPageSendGiftAndShop>() : nullptr)
        gifts->ShowDialog_SendGift();
}

void UIPageUGCInGame::OnResponseCollectChange(int isCollect) {
    NetworkController* network = NetworkController::GetInstance();
    // A copy is changed and stored back whole, so the record's other fields keep their values. Any
    // answer but 1 counts as not collected.
    MapInfo info = network->GetCurMapInfo();
    info.is_collect = isCollect == 1;
    network->SetCurMapInfo(info);
    EnsureButtonState();
}

void UIPageUGCInGame::OnResponseSupportChange(int isSupport) {
    NetworkController* network = NetworkController::GetInstance();
    MapInfo info = network->GetCurMapInfo();
    info.is_support = isSupport == 1;
    network->SetCurMapInfo(info);
    EnsureButtonState();
    // Taking a like back changes the picture alone, without the effect.
    if (isSupport == 1) PlaySupportEffect();
}

void UIPageUGCInGame::PlaySupportEffect() {
    if (!imageSupportEffect) return;
    engine::Image* effect = imageSupportEffect.Get();
    engine::RectTransform* rect = effect->GetGameObject()->GetRectTransform();
    // The rise runs on the rect and the fade on the image, so each target is cleared by itself.
    // Without this, a second like within the half second would have old and new tweens pulling at
    // the same values.
    engine::Tweens::Kill(rect);
    engine::Tweens::Kill(effect);
    effect->GetGameObject()->SetActive(true);
    // The last fade left the alpha at 0, so it has to be restored or the effect would rise unseen.
    UIUtils::SetAlpha(effect, 1.0f);
    rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, EFFECT_FROM_Y});
    // Unscaled: the game stands still behind the board.
    engine::Tweens::AnchorPosY(rect, EFFECT_TO_Y, EFFECT_SECONDS).SetUpdate(true);
    engine::Tweens::Fade(effect, 0.0f, EFFECT_SECONDS).SetUpdate(true);
}

// Also called each time the board opens, which puts away an effect left active at alpha 0 by the
// last showing.
void UIPageUGCInGame::HideSupportEffect() {
    UIUtils::SetShown(imageSupportEffect, false);
}

void UIPageUGCInGame::ShowDialog(const std::string& text, bool isSingleButton, bool isHideSuccess) {
    Show();
    if (!imageDialog) return;
    engine::GameObject* dialog = imageDialog->GetGameObject();
    dialog->SetActive(true);
    // The last sibling is drawn on top, which keeps the message above a board left standing by
    // isHideSuccess false. OnClickDialogOK then removes the message and leaves that board up.
    dialog->SetAsLastSibling();
    if (isHideSuccess) UIUtils::SetShown(imageSuccess, false);
    if (objDialogButtonOK) objDialogButtonOK->SetActive(isSingleButton);
    if (objDialogButtonSure) objDialogButtonSure->SetActive(!isSingleButton);
    if (objDialogButtonCancel) objDialogButtonCancel->SetActive(!isSingleButton);
    if (textDialog) textDialog->SetText(text);
}

// ---- the publish test play: the editor's question (text 250), its Sure and Cancel ----

void UIPageUGCInGame::OnClickDialogSure() {
    UIUtils::SetShown(imageDialog, false);
    Close();
    // Both flags are set before Play starts, so the test play runs as a publish play from its
    // beginning and a success left from an earlier one does not count.
    SetIsPublishPlay(true);
    SetIsPublishPlaySuccess(false);
    UIRoot* root = UIRoot::GetInstance();
    if (UIPageEditorPhone* editor = root ? root->GetPage<UIPageEditorPhone>() : nullptr) {
        editor->HideSaveMap();
        editor->Play();
    }
}

void UIPageUGCInGame::OnClickDialogCancel() {
    UIUtils::SetShown(imageDialog, false);
    Close();
}

// ---- end of the publish test play ----

void UIPageUGCInGame::OnClickDialogOK() {
    // Over the result board (the gift's message) only the message goes.
    if (IsShowingSuccess()) {
        UIUtils::SetShown(imageDialog, false);
        return;
    }
    // No board is up, so the message was what the page was open for and the page closes with it.
    UIUtils::SetShown(imageDialog, false);
    Close();
}

}  // namespace twofold
