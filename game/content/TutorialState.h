#pragma once

#include "engine/core/ProcessReset.h"
#include "game/content/TutorialType.h"

namespace twofold {

// What the running tutorial is at: its type, the ability tutorials' step index and the few
// once-only marks the level's objects ask about. The tutorial controller keeps one as its
// storage and publishes it while it is the registered controller, so that any layer can ask
// without reaching the controller itself. Main thread only.
struct TutorialState {
    TutorialType curTutorialType = TutorialType::Null;
    // Step index of the running ability tutorial; 0 = not started.
    int indexOfTutorial = 0;
    // The five input bans of the running tutorial: jump (and so the second jump too), second
    // jump, move input, putting down memory points, pushing boxes.
    bool isForbidJump = false;
    bool isForbidSecondJump = false;
    bool isForbidMove = false;
    bool isForbidPutMomory = false;
    bool isForbidPush = false;
    // The high landing's dialog of Home_SecondJump has been shown.
    bool isHideDialogAfterSecondJump = false;
    // The dialog shown when the player first enters the home eagle during Home_SecondJump.
    bool isShowDialogAfterEnterEalge = false;
    // The door hint of Stroy_1 was given in this run.
    bool isShowedPressLOpenDoor = false;

    // An ability tutorial (bubble, damageable rock outside or inside, no-gravity, bomb, TV) runs
    // on this map and has not reached its memory-point step yet (by this state's step index).
    bool IsInAblilityTutorialBeforeMemory() const;

    // The registered controller's state, or null while there is none.
    static const TutorialState* Current() { return current; }
    // Called by the controller as it registers (`state`) and goes (null, when it was current).
    static void SetCurrent(const TutorialState* state) { current = state; }
    // The type is current in the registered controller; false without one or while the build
    // hides all tutorials.
    static bool IsInTutorialNow(TutorialType type);
    // The registered controller's type; Null without one.
    static TutorialType CurTutorialType() {
        return current ? current->curTutorialType : TutorialType::Null;
    }
    // The registered controller's step index; 0 without one.
    static int CurIndexOfTutorial() { return current ? current->indexOfTutorial : 0; }
    // One of the ability tutorials (bubble, damageable rock outside or inside, no-gravity, bomb,
    // TV) applies to this map.
    static bool IsInAblilityTutorial();

  private:
    static inline const TutorialState* current = nullptr;
    TWOFOLD_REGISTER_RESET(TutorialState, Statics, [] { current = nullptr; });
};

}  // namespace twofold
