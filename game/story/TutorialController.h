#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/content/MapDataUtils.h"
#include "game/content/TutorialState.h"
#include "game/content/TutorialType.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace twofold {

class UIPageScene;

// The tutorial controller: a component that registers itself when created and survives scene
// loads (a later duplicate destroys itself). It holds the five input bans, the current step of
// the first-home chain and the step index of the ability tutorials, drives the chain's entries,
// its timed wake-up and its per-frame watch, and keeps the tutorial's saved scene that a restart
// puts back. Its bans, type and marks live in a TutorialState that it publishes, so that the
// lower folders read them without reaching this class.
class TutorialController : public BaseBehaviour {
  public:
    // A guidance step's three arrow slots: shown, canvas position and facing of each.
    struct Arrows {
        std::vector<bool> isShowArrow;
        std::vector<engine::Vector2> arrowPos;
        std::vector<engine::Vector2> arrowTowardDir;
    };

    TutorialController();
    TutorialController(const TutorialController& other) = default;
    ~TutorialController() override;
    ENGINE_CLONEABLE(TutorialController)

    void OnCreate() override;
    void OnDestroyed() override;
    // The per-frame watch (TutorialControllerTick.cpp).
    void Tick() override;

    // The registered controller, or null; never creates one.
    static TutorialController* GetInstance() { return instance.Get(); }

    TutorialType GetCurTutorialType() const { return state.curTutorialType; }
    // False while the build hides all tutorials.
    bool IsInTutorialType(TutorialType type) const;
    // IsInTutorialType of the scene's controller; false without one.
    static bool IsInTutorialNow(TutorialType type) { return TutorialState::IsInTutorialNow(type); }
    // Unless a tutorial is replayed: nothing in an editor test play, with tutorials hidden or
    // all finished, or when the type is current. Otherwise the type becomes current and its
    // step is entered: bans, dialog, tips, hand and buttons of a guidance step (the home steps
    // only on the home map), the story scene of a story step.
    void TryTutorial(TutorialType type);
    // Level start: pending sub-steps are dropped; on the home map Stroy_3 follows Stroy_2 and
    // Home_Move follows no tutorial; the step index goes back to 0 everywhere.
    void OnGameStateEnterStart();
    // Playing begins: a step asked for on the command line is entered first, once; then
    // Home_SecondJump leads to Stroy_1 and Home_Eagle_2 to Stroy_4; then the ability tutorial of
    // the map starts at its first step.
    void OnGameStateEnterPlaying();

    // A guidance step: the five bans, the dialog (shown, or let slide away), the tips (shown one
    // after the other, or the panel closed at once) and the arrows. A null arrow array hides
    // every arrow.
    void DoTutorial(bool isForbidJump, bool isForbidSecondJump, bool isForbidMove,
                    bool isForbidPutMomory, bool isShowDialog, const std::string& textDialog,
                    bool isShowTip, const std::string& textTip, const Arrows* arrows,
                    bool isForbidPush);
    void DoTutorial(bool isForbidJump, bool isForbidSecondJump, bool isForbidMove,
                    bool isForbidPutMomory, bool isShowDialog, const std::string& textDialog,
                    bool isShowTip, const std::vector<std::string>& textTip, const Arrows* arrows,
                    bool isForbidPush);
    // An ability step's dialog (shown, or hidden at once) and arrows; bans and tips stay.
    void DoTutorial(bool isShowDialog, const std::string& textDialog,
                    const std::vector<bool>& isShowArrow,
                    const std::vector<engine::Vector2>& arrowPos,
                    const std::vector<engine::Vector2>& arrowTowardDir);

    // ---- bans ----
    bool IsForbidJump() const { return state.isForbidJump; }
    bool IsForbidSecondJump() const { return state.isForbidSecondJump; }
    bool IsForbidMove() const { return state.isForbidMove; }
    bool IsForbidPutMemory() const { return state.isForbidPutMomory; }
    void SetIsForbidPutMemory(bool isForbid) { state.isForbidPutMomory = isForbid; }
    bool IsForbidPush() const { return state.isForbidPush; }

    // On the home map before the home part of the chain is over, tutorials shown and unfinished.
    bool IsInFirstHomeTutorial() const;
    void SetIsFinishedFirstHomeTutorial(bool isFinished) {
        isFinishedFirstHomeTutorial = isFinished;
    }
    bool GetIsFinishedFirstHomeTutorial() const { return isFinishedFirstHomeTutorial; }

    // ---- once-only marks ----
    bool GetIsHideDialogAfterSecondJump() const { return state.isHideDialogAfterSecondJump; }
    void SetIsHideDialogAfterSecondJump(bool value) { state.isHideDialogAfterSecondJump = value; }
    bool GetIsShowDialogAfterEnterEalge() const { return state.isShowDialogAfterEnterEalge; }
    void SetIsShowDialogAfterEnterEalge(bool value) { state.isShowDialogAfterEnterEalge = value; }
    bool GetIsShowedPressLOpenDoor() const { return state.isShowedPressLOpenDoor; }
    void SetIsShowedPressLOpenDoor(bool value) { state.isShowedPressLOpenDoor = value; }
    bool GetIsAfterPushingBox() const { return isAfterPushingBox; }
    bool GetIsShowedDoorArrow() const { return isShowedDoorArrow; }
    bool GetIsShowedClickMemoryHand() const { return isShowedClickMemoryHand; }
    bool GetIsInvokedAfterAwake() const { return isInvokedAfterAwake; }
    // The sleeping picture of Home_Move while it exists.
    engine::Image* GetImageSleep() const { return imageSleep.Get(); }

    // Back to no tutorial: type Null, every ban and mark cleared, the saved scene emptied, the
    // sleep picture forgotten, pending sub-steps dropped; the step index stays.
    void ResetCurTutorialType();

    // ---- Home_Move's timed sub-steps (TutorialControllerHome.cpp), each acting only while
    // Home_Move is current ----
    // 2 s into Home_Move: the sleep bubble goes, the picture breathes, tips 0 and 1.
    void AfterSleep();
    // 2 s after those tips close, once: the surprise bubble, and the jump out of bed 1.5 s later.
    void AfterAwake();
    // The picture goes and the player jumps out of bed facing right; moving is allowed.
    void AfterJumpFromBed();
    // 3 s after the town's key is picked up (Stroy_1): the door's voice, tips 16 to 18, line 19.
    void AfterDoorVoice();

    // ---- guidance tied to the dialog's text, given every frame the dialog is up ----
    // Line 19, once: an arrow down over the first portal and the key page.
    void ShowDoorArrow(engine::Text* text);
    // Line 35, once: the hand on the Memory button, which shows and works.
    void ShowClcikMemoryHand(engine::Text* text);
    // The first push that moves a box in EnterTheDoor, once: line 31.
    void AfterPushingBox();

    // ---- the tutorial's saved scene ----
    void ClearSavePos();
    void AddSavePos(float x, float y);
    // Appends the positions of the boxes, then the memory points, then the player.
    void SaveScene();
    // Puts back what was saved (entries past the saved ones stay where they are), with full
    // health; in GetPiece every lock goes.
    void ReadScene();
    void ResetTutorial();
    int GetResetTutorialCount() const { return resetTutorialCount; }
    const std::optional<std::vector<engine::Vector2>>& GetSavePos() const { return posSave; }

    // ---- ability tutorials (TutorialControllerAbility.cpp) ----
    // Step index of the running ability tutorial; 0 = not started.
    int GetIndexOfTutorial() const { return state.indexOfTutorial; }
    void SetIndexOfTutorial(int index) { state.indexOfTutorial = index; }
    // Apply the step the index names: dialog, arrows, lock release, new locks, extras.
    void TryBubbleTutorial();
    void TryBoomTutorial();
    void TryDamageableOutsideTutorial();
    void TryDamageableInsideTutorial();
    void TryNogravityTutorial();
    void TryTVTutorial();
    // One of the ability tutorials applies to this map.
    static bool IsInAblilityTutorial() { return TutorialState::IsInAblilityTutorial(); }
    // An ability tutorial runs on this map and has not reached its memory-point step yet.
    bool IsInAblilityTutorialBeforeMemory() const {
        return state.IsInAblilityTutorialBeforeMemory();
    }

    // ---- development entry ----
    // The step the first entry into the playing state enters before its own hooks (Null: none).
    static void SetStartTutorial(TutorialType type) { startTutorial = type; }
    static TutorialType GetStartTutorial() { return startTutorial; }

  private:
    // The watch's no-gravity hooks (TutorialControllerAbility.cpp).
    void TickAbilityTutorials();
    // The home steps' sleep set-up (TutorialControllerHome.cpp).
    void SetUpSleep(UIPageScene& page);
    // The pointing hand by the level page's button of that name; false while the page lacks it.
    static bool ShowHandOnButton(UIPageScene& page, std::string_view buttonName);

    static engine::Ref<TutorialController> instance;
    static inline TutorialType startTutorial = TutorialType::Null;
    TWOFOLD_REGISTER_RESET(TutorialController, Statics, [] { startTutorial = TutorialType::Null; });

    // The bans, current type, step index and the marks lower folders read; published through
    // TutorialState::Current() while this is the registered controller.
    TutorialState state;
    std::optional<std::vector<engine::Vector2>> posSave;
    // How many boxes the first SaveScene since the list was last cleared wrote: where the
    // memory points' entries begin. None for a list made by AddSavePos alone.
    std::optional<int> savedBoxCount;
    bool isAfterPushingBox = false;
    bool isShowedDoorArrow = false;
    bool isShowedClickMemoryHand = false;
    engine::Ref<engine::Image> imageSleep;
    bool isInvokedAfterAwake = false;
    bool isFinishedFirstHomeTutorial = false;
    int resetTutorialCount = 0;
};

}  // namespace twofold
