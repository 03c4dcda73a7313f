#include "game/frontend/GameWiring.h"

#include <string>

#include "game/content/GameSetting.h"
#include "game/core/EventHub.h"
#include "game/core/GameEvents.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/frontend/UIPageDLCSuccess.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageWorld.h"
#include "game/online/ADHelper.h"
#include "game/online/AdjustHelper.h"
#include "game/online/AndroidHelper.h"
#include "game/online/FacebookHelper.h"
#include "game/online/GAHelper.h"
#include "game/story/TutorialController.h"
#include "game/story/UIPageHomeInside.h"
#include "game/story/VideoController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

// Every handler below acts on the scene's tutorial controller; without one nothing happens.
template <class Event>
void OnTutorial(void (*act)(TutorialController&, const Event&)) {
    EventHub::Subscribe<Event>([act](const Event& event) {
        if (TutorialController* tutorial = TutorialController::GetInstance()) act(*tutorial, event);
    });
}

void RunAbilityTutorial(TutorialController& tutorial, AbilityTutorial which) {
    switch (which) {
        case AbilityTutorial::Boom:
            tutorial.TryBoomTutorial();
            break;
        case AbilityTutorial::TV:
            tutorial.TryTVTutorial();
            break;
        case AbilityTutorial::Bubble:
            tutorial.TryBubbleTutorial();
            break;
        case AbilityTutorial::DamageableInside:
            tutorial.TryDamageableInsideTutorial();
            break;
        case AbilityTutorial::DamageableOutside:
            tutorial.TryDamageableOutsideTutorial();
            break;
        case AbilityTutorial::Nogravity:
            tutorial.TryNogravityTutorial();
            break;
    }
}

void WireTutorial() {
    OnTutorial<TutorialTried>([](TutorialController& tutorial, const TutorialTried& event) {
        tutorial.TryTutorial(event.type);
    });
    OnTutorial<AbilityTutorialStepped>(
        [](TutorialController& tutorial, const AbilityTutorialStepped& event) {
            tutorial.SetIndexOfTutorial(event.index);
            RunAbilityTutorial(tutorial, event.tutorial);
        });
    OnTutorial<TutorialHintShown>([](TutorialController& tutorial, const TutorialHintShown& event) {
        switch (event.hint) {
            case TutorialHint::DialogAfterEnterEagle:
                tutorial.SetIsShowDialogAfterEnterEalge(true);
                break;
            case TutorialHint::PressLOpenDoor:
                tutorial.SetIsShowedPressLOpenDoor(true);
                break;
        }
    });
    OnTutorial<TutorialBoxPushed>(
        [](TutorialController& tutorial, const TutorialBoxPushed&) { tutorial.AfterPushingBox(); });
    OnTutorial<TutorialsFinished>([](TutorialController& tutorial, const TutorialsFinished&) {
        tutorial.ResetCurTutorialType();
    });
    EventHub::Subscribe<GalleryBackPressed>([](const GalleryBackPressed&) {
        UIRoot* root = UIRoot::GetInstance();
        if (UIPageHomeInside* home = root ? root->GetUIHome() : nullptr) home->HideCG();
    });
    EventHub::Subscribe<VideoPlayEnded>(
        [](const VideoPlayEnded&) { VideoController::GetInstance()->OnVideoPlayEnd(); });
}

void WireOnline() {
    EventHub::Subscribe<AnalyticsEvent>(
        [](const AnalyticsEvent& event) { GAHelper::SendEvent(event.name); });
    EventHub::Subscribe<LevelFinished>([](const LevelFinished& event) {
        AndroidHelper* bridge = AndroidHelper::GetInstance();
        if (!bridge || !GameSetting::IS_ANDROID_VESSIMORA_VERSION) return;
        if (const std::string label = AndroidHelper::GetLevelLabel(event.mapID); !label.empty())
            bridge->AnalyticsFinishLevel(label);
    });
    EventHub::Subscribe<StoryLevelUnlocked>([](const StoryLevelUnlocked& event) {
        // Story index 2 is the third level.
        if (event.curLevel == 2) AdjustHelper::SendLevel3Event();
    });
    EventHub::Subscribe<GlueCreated>([](const GlueCreated&) {
        FacebookHelper::OnCreate();
        GAHelper::OnCreate();
    });
    EventHub::Subscribe<GlueBegun>([](const GlueBegun&) { ADHelper::OnBegin(); });
    EventHub::Subscribe<GlueTicked>([](const GlueTicked&) { ADHelper::Tick(); });
}

void WireFrontend() {
    EventHub::Subscribe<PackLevelFinished>(
        [](const PackLevelFinished& event) { UIPageDLCSuccess::ShowResult(event.portalMapID); });
    EventHub::Subscribe<WorldLevelChosen>(
        [](const WorldLevelChosen& event) { UIPageWorld::SetWorldCurLevel(event.level); });
    EventHub::Subscribe<MosaicTransition>([](const MosaicTransition& event) {
        UIRootMain* root = UIRootMain::GetInstance();
        UIPageMain* page = root ? root->GetuiUIPageMain() : nullptr;
        if (!page) return;
        if (event.isRunning)
            page->ShowimageAgainstTouch();
        else
            page->HideimageAgainstTouch();
    });
}

void WireEditor() {
    EventHub::Subscribe<EditorPlayFinished>(
        [](const EditorPlayFinished&) { UIPageEditorPhone::StopPlay(); });
    EventHub::Subscribe<EditorCameraMoved>([](const EditorCameraMoved&) {
        UIRoot* root = UIRoot::GetInstance();
        if (UIPageEditorPhone* editor = root ? root->GetUiPageEditorPhone() : nullptr)
            editor->OnCameraPosChange();
    });
}

}  // namespace

void WireGameEvents() {
    WireOnline();
    WireTutorial();
    WireFrontend();
    WireEditor();
}

}  // namespace twofold
