/*
 * Registers the game scene's root and hands out its pages. Three pages are looked up at creation;
 * the pause, detail and game-over pages are searched for on first request and then cached. The
 * show methods go through these getters, so a page that cannot be found turns the call into a
 * no-op.
 */
#include "game/core/UIRoot.h"

#include "game/content/MapData.h"

#include "game/core/ComponentHelper.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageGameOver.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"

namespace twofold {

engine::Ref<UIRoot> UIRoot::instance;

void UIRoot::OnCreate() {
    BaseBehaviour::OnCreate();
    // The pages are looked up before the root registers, so whoever reaches it through GetInstance
    // finds the lookups done.
    InitInternelData();
    instance = this;
}

void UIRoot::InitInternelData() {
    uiPageEditorPhone = ComponentHelper::FastGetComponentInChildren<UIPageEditorPhone>(this);
    uiPageScene = ComponentHelper::FastGetComponentInChildren<UIPageScene>(this);
    uiPagePhonePart = ComponentHelper::FastGetComponentInChildren<UIPagePhonePart>(this);
}

void UIRoot::OnDestroyed() {
    // Only our own registration: a root that registered after us stays reachable.
    if (instance.Get() == this) instance = nullptr;
}

// Unlike GetUiPagePhonePart this does not search again: a page missing at creation stays null.
UIPageScene* UIRoot::GetUIPageScene() const {
    return uiPageScene.Get();
}

UIPageEditorPhone* UIRoot::GetUiPageEditorPhone() const {
    return uiPageEditorPhone.Get();
}

UIPagePhonePart* UIRoot::GetUiPagePhonePart() {
    if (!uiPagePhonePart)
        uiPagePhonePart = ComponentHelper::FastGetComponentInChildren<UIPagePhonePart>(this);
    return uiPagePhonePart.Get();
}

UIPagePauseGame* UIRoot::GetUIPagePauseGame() {
    // The true argument takes in inactive objects, so a page that starts closed is still found. A
    // search that finds nothing is not remembered and runs again on the next request.
    if (!uiPagePauseGame)
        uiPagePauseGame = GetGameObject()->GetComponentInChildren<UIPagePauseGame>(true);
    return uiPagePauseGame.Get();
}

UIPageGameOver* UIRoot::GetUIPageGameOver() {
    if (!uiPageGameOver)
        uiPageGameOver = GetGameObject()->GetComponentInChildren<UIPageGameOver>(true);
    return uiPageGameOver.Get();
}

void UIRoot::ShowGameOver(int mapIDForDLC) {
    if (UIPage* home = GetUIHome()) home->Close();
    if (UIPageGameOver* page = GetUIPageGameOver()) page->Show(mapIDForDLC);
}

UIPageDetail* UIRoot::GetUIPageDetail() {
    if (!uiPageDetail) uiPageDetail = GetGameObject()->GetComponentInChildren<UIPageDetail>(true);
    return uiPageDetail.Get();
}

void UIRoot::ShowUIPagePause() {
    if (UIPagePauseGame* page = GetUIPagePauseGame()) page->Show();
}

void UIRoot::ShowUIPageDetail() {
    if (UIPageDetail* page = GetUIPageDetail()) page->Show();
}

void UIRoot::ShowUIPageScene(const MapData& mapData) {
    UIPageScene* page = GetUIPageScene();
    if (!page) return;
    page->Show();
    page->ShowMap(mapData);
}

}  // namespace twofold
