#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/content/LazySingleton.h"

namespace engine {
class Image;
}

namespace twofold {

class Player;
class UIPageScene;

// The seven scripted story scenes of the first-home tutorial chain, made on first GetInstance
// and kept for the whole run (scene changes never clear it). The level flow's Story state starts
// scene k + 1 once and steps it every frame; a scene's end hands play back to the level flow
// (scene 2 loads the home instead) and enters the next tutorial step. The pictures it makes
// live in the game scene: a handle to one destroyed with its scene reads null, and the scene
// that needs it makes it again. Main thread only.
//
// Scenes 4 and 7, the clock and the common parts are in StroyController.cpp; scenes 1 and 2 (the
// town) in StroyControllerTown.cpp; scene 3 (waking at home) in StroyControllerHome.cpp; scenes
// 5 and 6 (the flying god and the memory star) in StroyControllerLevel.cpp.
class StroyController : public LazySingleton<StroyController> {
  public:
    // ---- starts, frames and ends of the scenes ----
    void OnEnterStroy1();
    void OnEnterStroy2();
    void OnEnterStroy3();
    void OnEnterStroy4();
    void OnEnterStroy5();
    void OnEnterStroy6();
    void OnEnterStroy7();
    void OnUpdateStroy1();
    void OnUpdateStroy2();
    void OnUpdateStroy3();
    void OnUpdateStroy4();
    void OnUpdateStroy5();
    void OnUpdateStroy6();
    void OnUpdateStroy7();
    void OnStroy1End();
    void OnStroy2End();
    void OnStroy3End();
    void OnStroy4End();
    // Called by the level page when the last tip closes while Stroy_5 is current.
    void OnStroy5End();
    void OnStroy6End();
    void OnStroy7End();

    // ---- scene 2's pictures ----
    // One sparkle at (x, y) in the star's parent, from the pool (grown when none is free).
    void CreatLittleShine(float x, float y);
    // The white flash over the player, under the player's parent.
    void CreatWhitePlayer();
    // Stops and deactivates every active sparkle.
    void HideAllShine();

    // ---- the scene clock ----
    void ResetTimeInStroy() { timeInStroy = 0.0f; }
    void UpdateTimeInStroy();
    float GetTimeInStroy() const { return timeInStroy; }

    // Names of the latest scene calls run (OnEnterStroyN, OnUpdateStroyN, OnStroyNEnd), oldest
    // first; at most RECENT_CALL_COUNT.
    std::vector<std::string> GetRecentCalls() const;
    static constexpr std::size_t RECENT_CALL_COUNT = 16;

    // ---- state, in declaration order ----
    float timeInStroy = 0.0f;        // s, the scene clock
    float timeStroyTextShow = 2.2f;  // s each story text of scene 1 stays
    bool isShowFirstText = false;
    bool isShowSecondText = false;
    bool isShowThirdText = false;
    bool isChangeWorld = false;
    bool isHideWorld = false;
    float timeStamp = 0.0f;  // clock value at which the current phase began
    bool isPlayAwake = false;
    engine::Ref<engine::Image> imageBall;
    bool isCreatHitEffect = false;
    bool isBroken = false;
    std::string nameSpriteBall = "shine_01";
    bool isCanMoveBall = false;
    float passedTime = 0.0f;
    // The sparkle pool; none until first used.
    std::optional<std::vector<engine::Ref<engine::Image>>> imageShines;
    engine::Ref<engine::Image> imageWhitePlayer;
    engine::Ref<engine::Image> imageConfuse;
    bool isCanAutoMove = false;
    bool isShowedQuestion = false;
    // Scene 3: the player reached the find-yourself spot (set by HomeFindYourSelf).
    bool isEnterFindYourSelf = false;
    bool isShowedTip = false;
    bool isShowEventBG = false;
    bool isScanedMap = false;
    engine::Ref<engine::Image> imageMemory;
    engine::Ref<engine::Image> imageMemoryStar;
    bool isSecondJump = false;
    bool isBackToIdle = false;
    bool isShowEagle = false;

  private:
    friend class LazySingleton<StroyController>;
    StroyController() = default;

    void Record(const char* name);

    // ---- parts the scenes share (StroyController.cpp) ----
    static Player* ThePlayer();
    static UIPageScene* Page();
    // The question / surprise bubble under the player's rectangle at (0, 35).
    static void ShowQuestionOverPlayer();
    static void ShowSurpriseOverPlayer();
    // The level flow back to playing (leaves the Story state).
    static void TryPlaying();
    // The action button shown and set disabled, the direction pad shown.
    static void ShowActionAndPad();
    // The scaled time of this frame (0 while paused).
    static float DeltaTime();

    std::deque<std::string> recentCalls;

    // ---- scene 3 (waking at home) ----
    // The jump out of bed had not landed at the wake-up: the controls come back on the first
    // frame the player stands in the house.
    bool isGiveInputBackOnLanding = false;
};

}  // namespace twofold
