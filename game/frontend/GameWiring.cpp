#include "game/frontend/GameWiring.h"

#include "engine/core/GameObject.h"
#include "game/core/ActorManager.h"
#include "game/core/EventHub.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelView.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/GAHelper.h"
#include "game/ui/UIRoot.h"

namespace twofold {

namespace {

UIPageEditorPhone* EditorPhone() {
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetUiPageEditorPhone() : nullptr;
}

// The level page whose view this is; null for a view of another owner.
UIPageScene* PageOf(LevelView* view) {
    engine::GameObject* owner = view ? view->GetOwner() : nullptr;
    UIPageScene* page = owner ? owner->GetComponent<UIPageScene>() : nullptr;
    return page && &page->GetLevelView() == view ? page : nullptr;
}

void WireLevelPage() {
    EventHub::Subscribe<LevelShown>([](const LevelShown& event) {
        if (UIPageScene* page = PageOf(event.view)) page->OnLevelShown();
    });
    EventHub::Subscribe<LevelViewClearing>([](const LevelViewClearing&) {
        UIPageEditorPhone* editor = EditorPhone();
        if (!editor || !editor->IsActiveAndEnabled()) return;
        editor->ResetAttributeParent();
        editor->HideAttribute();
        ActorManager::GetInstance()->ClearActors();
    });
    EventHub::Subscribe<SwitchTriggerPlaced>([](const SwitchTriggerPlaced& event) {
        if (UIPageEditorPhone* editor = EditorPhone()) editor->ShowSwitchTriggerID(event.actor);
    });
    // What lower code tells the game's level page, while there is one.
    const auto onPage = []<class Event>(void (*act)(UIPageScene&, const Event&)) {
        EventHub::Subscribe<Event>([act](const Event& event) {
            if (UIPageScene* page = GameController::GetUIPageScene()) act(*page, event);
        });
    };
    onPage(+[](UIPageScene& page, const LevelDialogShown& e) { page.ShowDialog(e.text); });
    onPage(+[](UIPageScene& page, const LevelDialogHidden& e) { page.HideDialog(e.isFade); });
    onPage(+[](UIPageScene& page, const HudButtonDimmed& e) {
        if (e.isDimmed)
            page.SetButtonDisable(e.type);
        else
            page.SetButtonEnable(e.type);
    });
    onPage(+[](UIPageScene& page, const MemoryHintCellUsed& e) { page.HideADTip(e.cell); });
    onPage(+[](UIPageScene& page, const LevelDataChanged&) { page.RefreshData(); });
    onPage(+[](UIPageScene& page, const ReadSceneCooldownSet& e) {
        page.SetTimePassedReadScene(e.seconds);
    });
    onPage(+[](UIPageScene& page, const PlayerActed&) { page.RestartIdleCountdown(); });
    onPage(+[](UIPageScene& page, const DeathCounted&) { page.OnDeathCountAdd(); });
    onPage(+[](UIPageScene& page, const TutorialArrowsHidden&) { page.HideTutorialArrow(); });
    onPage(+[](UIPageScene& page, const EventBubbleHidden&) { page.HideEventBG(); });
    onPage(+[](UIPageScene& page, const TipHelpPadShown& e) {
        page.ShowTipHelpPad(e.tipTrigger, e.helpTextIndex, e.isInside);
    });
    onPage(+[](UIPageScene& page, const TipHelpPadHidden&) { page.HideTipHelpPad(); });
    onPage(+[](UIPageScene& page, const SideBordersPassable& e) {
        page.SetSideColliderTirgger(e.isTrigger);
    });
}

}  // namespace

void WireGameEvents() {
    EventHub::Subscribe<AnalyticsEvent>(
        [](const AnalyticsEvent& event) { GAHelper::SendEvent(event.name); });
    WireLevelPage();
}

}  // namespace twofold
