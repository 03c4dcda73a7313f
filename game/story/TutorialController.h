#pragma once

#include "engine/core/Object.h"
#include "game/content/MapDataUtils.h"
#include "game/content/TutorialState.h"
#include "game/content/TutorialType.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace twofold {

// The tutorial controller: a component that registers itself when created and survives scene
// loads (a later duplicate destroys itself). For now it knows the current step of the home
// chain, the ability tutorials' step index, the first-home flag, the put-memory ban and how to
// return to the state of no tutorial. TODO(wire): the steps' bans, dialogs, tips and hands arrive
// with the story subsystem.
class TutorialController : public BaseBehaviour {
  public:
    TutorialController() = default;
    TutorialController(const TutorialController& other) = default;
    ~TutorialController() override;
    ENGINE_CLONEABLE(TutorialController)

    void OnCreate() override;
    void OnDestroyed() override;

    // The registered controller, or null; never creates one.
    static TutorialController* GetInstance() { return instance.Get(); }

    // No tutorial current, first-home tutorial not finished, no ban.
    void ResetCurTutorialType();
    void SetIsFinishedFirstHomeTutorial(bool isFinished) {
        isFinishedFirstHomeTutorial = isFinished;
    }
    bool GetIsFinishedFirstHomeTutorial() const { return isFinishedFirstHomeTutorial; }

    TutorialType GetCurTutorialType() const { return state.curTutorialType; }
    // False while the build hides all tutorials.
    bool IsInTutorialType(TutorialType type) const;
    // IsInTutorialType of the scene's controller; false without one.
    static bool IsInTutorialNow(TutorialType type) { return TutorialState::IsInTutorialNow(type); }
    // Unless a tutorial is replayed: nothing in an editor test play, with tutorials hidden or
    // all finished, or when the type is current; otherwise the type becomes current, and a
    // story type (Stroy_1..Stroy_7) starts its story scene through the level flow at once.
    void TryTutorial(TutorialType type);
    // Level start: on the home map Stroy_3 follows Stroy_2 and Home_Move follows no tutorial;
    // the step index goes back to 0 everywhere.
    void OnGameStateEnterStart();
    // Playing begins: Home_SecondJump leads to Stroy_1 and Home_Eagle_2 to Stroy_4; then at most
    // one ability tutorial of each group starts (boom, TV, bubble, damageable inside; then
    // damageable outside, no gravity), the rewind's detail page showing a second later between
    // the two groups where that tutorial may run.
    void OnGameStateEnterPlaying();

    // Step index of the running ability tutorial; 0 = not started.
    int GetIndexOfTutorial() const { return state.indexOfTutorial; }
    void SetIndexOfTutorial(int index) { state.indexOfTutorial = index; }
    // Run the current step of one ability tutorial. TODO(wire): for now they change nothing.
    void TryBoomTutorial() {}
    void TryTVTutorial() {}
    void TryBubbleTutorial() {}
    void TryDamageableInsideTutorial() {}
    void TryDamageableOutsideTutorial() {}
    void TryNogravityTutorial() {}

    // One of the ability tutorials (bubble, damageable rock outside or inside, no-gravity, bomb,
    // TV) applies to this map.
    static bool IsInAblilityTutorial() { return TutorialState::IsInAblilityTutorial(); }
    // An ability tutorial (bubble, damageable rock outside or inside, no-gravity, bomb, TV) runs
    // on this map and has not reached its memory-point step yet.
    bool IsInAblilityTutorialBeforeMemory() const {
        return state.IsInAblilityTutorialBeforeMemory();
    }

    // ---- the tutorial's saved scene ----
    // Puts back the boxes, memory points and player the tutorial saved, with full health. For
    // now nothing is saved, so only the calls are counted. TODO(wire): saving arrives with the
    // tutorials.
    void ResetTutorial() { ++resetTutorialCount; }
    int GetResetTutorialCount() const { return resetTutorialCount; }

    // ---- guidance of the level page ----
    // Once-only guidance tied to the dialog text, given every frame the dialog is up.
    // TODO(wire): ShowDoorArrow on line 19 (an arrow over the first portal, the key page,
    // "Tutorial15"), ShowClcikMemoryHand on line 35 (the hand on the Memory button).
    void ShowDoorArrow(engine::Text* text) { (void)text; }
    void ShowClcikMemoryHand(engine::Text* text) { (void)text; }
    // The home chain wakes up; called by name ("AfterAwake") 2 s after its first tips close,
    // and acts once. TODO(wire): the surprise bubble over the sleep picture and
    // "AfterJumpFromBed" 1.5 s later.
    void AfterAwake() { isInvokedAfterAwake = true; }
    bool GetIsInvokedAfterAwake() const { return isInvokedAfterAwake; }

    // The door hint of Stroy_1 was given in this run.
    bool GetIsShowedPressLOpenDoor() const { return state.isShowedPressLOpenDoor; }
    void SetIsShowedPressLOpenDoor(bool value) { state.isShowedPressLOpenDoor = value; }

    // The running tutorial forbids putting down memory points.
    bool IsForbidPutMemory() const { return state.isForbidPutMomory; }
    void SetIsForbidPutMemory(bool isForbid) { state.isForbidPutMomory = isForbid; }
    // The running tutorial forbids pushing boxes.
    bool IsForbidPush() const { return state.isForbidPush; }
    // A box gave way during the home chain's first push; only marked. TODO(wire): the dialog that
    // follows it, with the story subsystem.
    void AfterPushingBox() { isAfterPushingBox = true; }
    bool GetIsAfterPushingBox() const { return isAfterPushingBox; }

    // The dialog shown when the player first enters the home eagle during Home_SecondJump.
    bool GetIsShowDialogAfterEnterEalge() const { return state.isShowDialogAfterEnterEalge; }
    void SetIsShowDialogAfterEnterEalge(bool value) { state.isShowDialogAfterEnterEalge = value; }

  private:
    static engine::Ref<TutorialController> instance;
    bool isFinishedFirstHomeTutorial = false;
    bool isInvokedAfterAwake = false;
    // The current type, step index and marks; published through TutorialState::Current()
    // while this is the registered controller.
    TutorialState state;
    int resetTutorialCount = 0;
    bool isAfterPushingBox = false;
};

}  // namespace twofold
