#include "game/story/TutorialController.h"

namespace twofold {

// TODO(wire): the home chain's sub-steps and the saved scene.
void TutorialController::SetUpSleep(UIPageScene&) {}
void TutorialController::AfterSleep() {}
void TutorialController::AfterAwake() {
    isInvokedAfterAwake = true;
}
void TutorialController::AfterJumpFromBed() {}
void TutorialController::AfterDoorVoice() {}
void TutorialController::ShowDoorArrow(engine::Text*) {}
void TutorialController::ShowClcikMemoryHand(engine::Text*) {}
void TutorialController::AfterPushingBox() {
    isAfterPushingBox = true;
}
void TutorialController::ClearSavePos() {
    if (posSave) posSave->clear();
}
void TutorialController::AddSavePos(float x, float y) {
    if (!posSave) posSave.emplace();
    posSave->push_back({x, y});
}
void TutorialController::SaveScene() {}
void TutorialController::ReadScene() {}
void TutorialController::ResetTutorial() {
    ++resetTutorialCount;
    ReadScene();
}
void TutorialController::Tick() {
    TickAbilityTutorials();
}

}  // namespace twofold
