#include "game/ui/UIRoot.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/MapData.h"
#include "game/content/RunMode.h"
#include "game/core/ComponentHelper.h"
#include "game/core/LevelView.h"
#include "game/level_ui/UIPageScene.h"

namespace twofold {

engine::Ref<UIRoot> UIRoot::instance;

void UIRoot::OnCreate() {
    BaseBehaviour::OnCreate();
    InitInternelData();
    instance = this;
    RunMode::isGameRootUp = true;
}

void UIRoot::InitInternelData() {
    // One depth-first walk over the active objects, in the order a search for each class
    // would meet them.
    pages.Clear();
    ownPages.Clear();
    for (UIPage* page : ComponentHelper::FastGetComponentsInChildren<UIPage>(GetGameObject()))
        pages.Keep(page);
    for (UIPage* page : GetGameObject()->GetComponents<UIPage>())
        ownPages.Keep(page);
    // Lower code finds the shown level through its view.
    UIPageScene* scenePage = GetPage<UIPageScene>();
    LevelView::SetCurrent(scenePage ? &scenePage->GetLevelView() : nullptr);
}

UIPageScene* UIRoot::GetUIPageScene() const {
    return GetPage<UIPageScene>();
}

void UIRoot::OnDestroyed() {
    // Only our own registration: a root that registered after us stays reachable.
    if (instance.Get() == this) {
        instance = nullptr;
        RunMode::isGameRootUp = false;
    }
}

void UIRoot::ShowUIPageScene(const MapData& mapData) {
    ShowUIPageScene(MapData(mapData));
}

void UIRoot::ShowUIPageScene(MapData&& mapData) {
    EventHub::Raise(ShowLevelPageEvent{&mapData});
}

void UIRoot::ShowUIPageHome() {
    EventHub::Raise(ShowHomePageEvent{});
}

void UIRoot::CloseUIPageHome() {
    EventHub::Raise(CloseHomePageEvent{});
}

void UIRoot::ShowUIPageDetail() {
    EventHub::Raise(ShowDetailPageEvent{});
}

void UIRoot::ShowUIRate() {
    EventHub::Raise(ShowRatePageEvent{});
}

void UIRoot::ShowUiPageVideoPad() {
    EventHub::Raise(ShowVideoPadPageEvent{});
}

}  // namespace twofold
