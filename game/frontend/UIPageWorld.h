#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/content/WorldLevel.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class Camera;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace twofold {

class CommonLoading;
class Level;
class MyButton;

// The world scene's page: the story's 32 levels as stage pads on the map and as rows of a level
// list. It pans the map to the current level and, while the story is unfinished, enters that
// level by itself; once the story is finished the player chooses with the list, its rows or the
// keys. A choice sends the eagle off, fades the mask in and loads the level. Main thread only.
class UIPageWorld : public UIPage {
  public:
    UIPageWorld() = default;
    UIPageWorld(const UIPageWorld& other) = default;
    ENGINE_CLONEABLE(UIPageWorld)

    // Seconds before the automatic entry.
    static constexpr int AutoEnterLevelTime = 2;
    // First repeat interval of a held key, and how much sooner each repeat comes (s).
    static constexpr float MaxChangeIntervel = 0.12f;
    static constexpr float DecayIntervel = 0.003f;

    // The story level index shown (0..31), kept in WorldLevel so that lower pages read it too.
    static int GetWorldCurLevel() { return WorldLevel::GetWorldCurLevel(); }
    // -1 makes the next read take the level from the saved progress again.
    static void SetWorldCurLevel(int level) { WorldLevel::SetWorldCurLevel(level); }

    // Builds the list and places the map.
    void InitPage() override;
    // The page's start (which runs InitPage), then the music.
    void OnBegin() override;
    // Unbinds the pause and resume.
    void OnDestroyed() override;
    // The automatic entry, the keys, and the mask once a level is chosen.
    void Tick() override;
    // The rows of the list.
    void OnClick(engine::Button* button) override;
    // The back button.
    void OnClickMyButton(MyButton* myButton) override;
    // The list's scroll event.
    void OnScrollValueChange();
    // Refreshes the pads and pans the map.
    void PlayMovePartAnimation();
    // The scene's pause and resume.
    void OnPause();
    void OnResume();
    bool IsIgnoreInput() const { return isSelectedLevel; }

    // Choose the current level / a level index.
    void Select();
    void SelectLevel(int level);

    void RefreshAllLevels();
    void FocusOnCurLevel();
    void ChangeImageLevelBGs();
    void ChangeSelectBGPosX();
    void HideAllLevels();
    void HideAllLevelBGs();
    void ShowImageScene(int index);
    void ShowMask();
    void PlayFlyAnimation();
    void PlayFlySound();
    void OnFlyAnimationEnd();
    void CheckAutoEnterLevel();
    void CheckInput();

    // ---- scene wiring (set by the world scene's builder) ----
    // The stage pads, one per level index.
    std::vector<engine::Ref<Level>> levels;
    // The list's rows ImageLevelBG1..32, with their children ImageLevel1, ImageLevel2 and
    // TextCollectCount.
    std::vector<engine::Ref<engine::Image>> imageLevelBGs;
    // The map container, panned to the current pad.
    engine::Ref<engine::RectTransform> transMovePart;
    // The map backdrops, one per backdrop index.
    std::vector<engine::Ref<engine::Image>> imageScene;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Image> imageEagle;
    // Full-screen mask faded in before the level loads.
    engine::Ref<engine::Image> imageMask;
    // The list's content and its scroll view.
    engine::Ref<engine::RectTransform> rectScroll;
    engine::Ref<engine::ScrollRect> scrollrect;
    // The message panel for a level this build lacks; without one the page only logs.
    engine::Ref<CommonLoading> commonLoading;
    // Per row, filled by InitPage.
    std::vector<engine::Ref<engine::Image>> imageLevel1;
    std::vector<engine::Ref<engine::Image>> imageLevel2;
    std::vector<engine::Ref<engine::Text>> textCollectCounts;

    // ---- state ----
    // Seconds counted toward the automatic entry.
    float passedTime = 0.0f;
    // A level was chosen; input is ignored from then on.
    bool isSelectedLevel = false;
    // The eagle's two flight legs (s).
    float flyVerticalTime = 0.5f;
    float flyHorziontalTime = 0.5f;
    // Seconds since the choice (drives the mask).
    float timePassed = 0.0f;
    // The rows' rest x.
    float imageLevelBGOriginX = 0.0f;
    // Real time of the last key step, and the current repeat interval.
    float timeStamp = 0.0f;
    float changeIntervel = MaxChangeIntervel;

  private:
    // The frame in which the list's own tween ended; the scroll view's report of that move in
    // it or the next frame is not the player's.
    int64_t listSettledFrame = -2;
    // A listener id that a copy does not share: each page binds and unbinds its own.
    struct Binding {
        int id = 0;
        Binding() = default;
        Binding(const Binding&) {}
        Binding& operator=(const Binding&) { return *this; }
    };

    // The current index as pads, rows and backdrops take it (0..31).
    int CurIndex() const;
    // Moves the current level by d: pads, map, list, sound.
    void Step(int d);
    void SetButtonBackShown(bool isShown);

    Binding pauseListener;
};

}  // namespace twofold
