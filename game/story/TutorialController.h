#pragma once

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

// The tutorial controller: a component that registers itself when created and survives scene
// loads (a later duplicate destroys itself). For now it only knows the first-home flag and how
// to return to the state of no tutorial; the tutorial chains arrive with the story subsystem.
class TutorialController : public BaseBehaviour {
  public:
    TutorialController() = default;
    TutorialController(const TutorialController& other) = default;
    ENGINE_CLONEABLE(TutorialController)

    void OnCreate() override;
    void OnDestroyed() override;

    // The registered controller, or null; never creates one.
    static TutorialController* GetInstance() { return instance.Get(); }

    // No tutorial current, first-home tutorial not finished.
    void ResetCurTutorialType();
    void SetIsFinishedFirstHomeTutorial(bool isFinished) {
        isFinishedFirstHomeTutorial = isFinished;
    }
    bool GetIsFinishedFirstHomeTutorial() const { return isFinishedFirstHomeTutorial; }

  private:
    static engine::Ref<TutorialController> instance;
    bool isFinishedFirstHomeTutorial = false;
};

}  // namespace twofold
