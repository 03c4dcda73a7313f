#include "game/ui/UIRoot.h"

#include <utility>

#include "game/community/UIPageUGCInGame.h"
#include "game/content/GameSetting.h"
#include "game/content/MapData.h"
#include "game/core/ComponentHelper.h"
#include "game/core/LevelView.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/frontend/UIPageCommonStartScene.h"
#include "game/frontend/UIPageDLCSuccess.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageQuickBuyProps.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/level_ui/UIPageAD.h"
#include "game/level_ui/UIPageAchievement.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageGameOver.h"
#include "game/level_ui/UIPageMovePart.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageRate.h"
#include "game/level_ui/UIPageScene.h"
#include "game/level_ui/UIPageShare.h"
#include "game/level_ui/UIPageUGCAD.h"
#include "game/level_ui/UIPageVideo.h"
#include "game/level_ui/UIPageVideoPad.h"
#include "game/story/UIPageHomeInside.h"

namespace twofold {

namespace {

template <class T>
void Show(const engine::Ref<T>& page) {
    if (page) page->Show();
}

template <class T>
void Close(const engine::Ref<T>& page) {
    if (page) page->Close();
}

}  // namespace

engine::Ref<UIRoot> UIRoot::instance;

void UIRoot::OnCreate() {
    BaseBehaviour::OnCreate();
    InitInternelData();
    instance = this;
}

void UIRoot::InitInternelData() {
    uiPageMain = ComponentHelper::FastGetComponent<UIPageMain>(this);
    uiPageEditor = ComponentHelper::FastGetComponentInChildren<UIPageEditor>(this);
    uiPageEditorPhone = ComponentHelper::FastGetComponentInChildren<UIPageEditorPhone>(this);
    uiPageScene = ComponentHelper::FastGetComponentInChildren<UIPageScene>(this);
    // Lower code finds the shown level through its view.
    UIPageScene* page = uiPageScene.Get();
    LevelView::SetCurrent(page ? &page->GetLevelView() : nullptr);
    uiPageMovePart = ComponentHelper::FastGetComponentInChildren<UIPageMovePart>(this);
    uiPageGameOver = ComponentHelper::FastGetComponentInChildren<UIPageGameOver>(this);
    uiPageHomeInside = ComponentHelper::FastGetComponentInChildren<UIPageHomeInside>(this);
    uiPagePauseGame = ComponentHelper::FastGetComponentInChildren<UIPagePauseGame>(this);
    uiPageDetail = ComponentHelper::FastGetComponentInChildren<UIPageDetail>(this);
    uiPageUGCInGame = ComponentHelper::FastGetComponentInChildren<UIPageUGCInGame>(this);
    uiPageDLCSuccess = ComponentHelper::FastGetComponentInChildren<UIPageDLCSuccess>(this);
    uiPageVideo = ComponentHelper::FastGetComponentInChildren<UIPageVideo>(this);
    uiPageAD = ComponentHelper::FastGetComponentInChildren<UIPageAD>(this);
    uiPageUGCAD = ComponentHelper::FastGetComponentInChildren<UIPageUGCAD>(this);
    uiPageAchievement = ComponentHelper::FastGetComponentInChildren<UIPageAchievement>(this);
    uiPageSendGiftAndShop =
        ComponentHelper::FastGetComponentInChildren<UIPageSendGiftAndShop>(this);
    uiPagePhonePart = ComponentHelper::FastGetComponentInChildren<UIPagePhonePart>(this);
    uiPageRate = ComponentHelper::FastGetComponentInChildren<UIPageRate>(this);
    uIPageCommonStartScene =
        ComponentHelper::FastGetComponentInChildren<UIPageCommonStartScene>(this);
    _uiPageQuickBuyProps = ComponentHelper::FastGetComponentInChildren<UIPageQuickBuyProps>(this);
    _uiPageVideoPad = ComponentHelper::FastGetComponentInChildren<UIPageVideoPad>(this);
    _uiPageShare = ComponentHelper::FastGetComponentInChildren<UIPageShare>(this);
}

void UIRoot::OnDestroyed() {
    // Only our own registration: a root that registered after us stays reachable.
    if (instance.Get() == this) instance = nullptr;
}

UIPageMain* UIRoot::GetUIPageMain() const {
    return uiPageMain.Get();
}

UIPageEditor* UIRoot::GetUIPageEditor() const {
    return uiPageEditor.Get();
}

UIPageEditorPhone* UIRoot::GetUiPageEditorPhone() const {
    return uiPageEditorPhone.Get();
}

UIPageScene* UIRoot::GetUIPageScene() const {
    return uiPageScene.Get();
}

UIPageMovePart* UIRoot::GetUIPageMovePart() const {
    return uiPageMovePart.Get();
}

UIPageGameOver* UIRoot::GetUIPageGameOver() const {
    return uiPageGameOver.Get();
}

UIPageHomeInside* UIRoot::GetUIHome() const {
    return uiPageHomeInside.Get();
}

UIPagePauseGame* UIRoot::GetUIPagePauseGame() const {
    return uiPagePauseGame.Get();
}

UIPageDetail* UIRoot::GetUIPageDetail() const {
    return uiPageDetail.Get();
}

UIPageUGCInGame* UIRoot::GetUIPageUGCInGame() const {
    return uiPageUGCInGame.Get();
}

UIPageDLCSuccess* UIRoot::GetUIPageDLCSuccess() const {
    return uiPageDLCSuccess.Get();
}

UIPageVideo* UIRoot::GetUIPageVideo() const {
    return uiPageVideo.Get();
}

UIPageAD* UIRoot::GetUIPageAd() const {
    return uiPageAD.Get();
}

UIPageUGCAD* UIRoot::GetUIPageUGCAd() const {
    return uiPageUGCAD.Get();
}

UIPageAchievement* UIRoot::GetUiPageAchievement() const {
    return uiPageAchievement.Get();
}

UIPageSendGiftAndShop* UIRoot::GetUiPageSendGiftAndShop() const {
    return uiPageSendGiftAndShop.Get();
}

UIPagePhonePart* UIRoot::GetUiPagePhonePart() {
    if (!uiPagePhonePart)
        uiPagePhonePart = ComponentHelper::FastGetComponentInChildren<UIPagePhonePart>(this);
    return uiPagePhonePart.Get();
}

UIPageRate* UIRoot::GetUIRate() const {
    return uiPageRate.Get();
}

UIPageCommonStartScene* UIRoot::GetUIPageCommonStartScene() const {
    return uIPageCommonStartScene.Get();
}

UIPageQuickBuyProps* UIRoot::GetUIPageQuickBuyProps() const {
    return _uiPageQuickBuyProps.Get();
}

UIPageVideoPad* UIRoot::GetUiPageVideoPad() const {
    return _uiPageVideoPad.Get();
}

UIPageShare* UIRoot::GetUiPageShare() const {
    return _uiPageShare.Get();
}

void UIRoot::ShowUIPageScene(const MapData& mapData) {
    ShowUIPageScene(MapData(mapData));
}

void UIRoot::ShowUIPageScene(MapData&& mapData) {
    if (UIPageScene* page = uiPageScene.Get()) {
        page->Show();
        page->GetLevelView().ShowMap(std::move(mapData));
    }
    Show(uiPageMovePart);
    if (uiPageEditor) uiPageEditor->CloseUIPageItem();
}

void UIRoot::ShowUIPageEditor() {
    if (GameSetting::IS_USE_FOR_PHONE_EDITOR) {
        Close(uiPageEditor);
        Show(uiPageEditorPhone);
    } else {
        Show(uiPageEditor);
        Close(uiPageEditorPhone);
    }
    Close(uiPageScene);
    Close(uiPageMovePart);
    Close(uiPageGameOver);
    Close(uiPageHomeInside);
}

void UIRoot::ShowGameOver(int mapIDForDLC) {
    if (uiPageGameOver) uiPageGameOver->Show(mapIDForDLC);
    Close(uiPageHomeInside);
}

void UIRoot::ShowUIPageHome() {
    if (uiPageEditor) uiPageEditor->CloseUIPageItem();
    Show(uiPageHomeInside);
}

void UIRoot::CloseUIPageHome() {
    Close(uiPageHomeInside);
}

void UIRoot::ShowUIPagePause() {
    Show(uiPagePauseGame);
}

void UIRoot::HideUIPagePause() {
    Close(uiPagePauseGame);
}

void UIRoot::ShowUIPageDetail() {
    Show(uiPageDetail);
}

void UIRoot::ShowUIRate() {
    Show(uiPageRate);
}

void UIRoot::ShowUIPageCommonStartScene() {
    Show(uIPageCommonStartScene);
}

void UIRoot::ShowUiPageVideoPad() {
    Show(_uiPageVideoPad);
}

}  // namespace twofold
