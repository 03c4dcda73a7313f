#include "game/frontend/GameWiring.h"

#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/frontend/UIPageWorld.h"
#include "game/level_ui/LevelSnapshots.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/online/PushHelper.h"
#include "game/story/TutorialController.h"

namespace twofold {

void WireGameEvents() {
    GameDataController::SetSceneSnapshotter(&LevelSnapshots::Instance());

    EventHub::Subscribe<AnalyticsEvent>(
        [](const AnalyticsEvent& event) { GAHelper::SendEvent(event.name); });

    // Saved progress
    EventHub::Subscribe<ProgressSavedEvent>([](const ProgressSavedEvent& event) {
        NetworkController::GetInstance()->Common_UserProgress(event.progressJson);
    });
    EventHub::Subscribe<AllLevelsPassedEvent>(
        [](const AllLevelsPassedEvent&) { PushHelper::isPassAllLevel = true; });
    EventHub::Subscribe<ProgressResetEvent>([](const ProgressResetEvent&) {
        if (TutorialController* tutorial = TutorialController::GetInstance()) {
            tutorial->ResetCurTutorialType();
        }
        UIPageWorld::SetWorldCurLevel(-1);
    });
    EventHub::Subscribe<CachedLevelUploadEvent>([](const CachedLevelUploadEvent& event) {
        NetworkController::GetInstance()->Common_UploadTxt(event.levelText, nullptr, true);
    });
}

}  // namespace twofold
