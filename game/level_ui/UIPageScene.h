#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/content/MapData.h"
#include "game/content/RunMode.h"
#include "game/core/UIPage.h"
#include "game/level_ui/ButtonType.h"

namespace engine {
class BoxCollider2D;
class Text;
class Canvas;
class Image;
class Transform;
}  // namespace engine

namespace twofold {

class Actor;
class MyButton;
class UIPagePhonePart;
struct SpriteData;

// The level page: builds the shown map's actors on its three drawing bands, answers what the
// game asks about the shown map and decides which HUD buttons of the touch page show and which
// are dimmed. Its tips, dialogs, overlays, boards and data panel are stand-ins that keep only the
// values other code reads back. Main thread only.
class UIPageScene : public UIPage {
  public:
    UIPageScene() = default;
    // A copy is unbuilt (no map, no images) and finds its own bands when it begins.
    UIPageScene(const UIPageScene& other);
    ENGINE_CLONEABLE(UIPageScene)

    // The player is born at the eagle's arrival point when the game scene starts.
    inline static bool IsBornEaglePos = false;

    // Finds the drawing bands "LayerBackGround", "LayerEntity", "LayerPlayer" (sorting orders
    // -100, -60, -20), the border colliders "ColliderLeft" / "ColliderRight" and the dialog image
    // "UICommonPart/ImageDialog" among the page's children.
    void InitPage() override;
    // Shows the page and resets its overlays; UIRoot.ShowUIPageScene calls it before ShowMap.
    void Show() override;

    // ---- level view ----
    // Builds the whole level from the map record (destroys the previous build first). The page
    // keeps its own copy of the record, which the build changes (angles, layer overrides). A
    // page without band children (no "LayerBackGround" / "LayerEntity" / "LayerPlayer") still
    // builds every object, but leaves it a root of the scene at its anchored position.
    void ShowMap(const MapData& mapData);
    // Builds one placed object; offsetGirdTest shifts it by whole cells. May change the record
    // (angle, layer overrides), as stored maps expect. Never null.
    Actor* ShowImageBySpriteData(SpriteData& spriteData, int offsetGirdTest);
    // Destroys every object of the image list that still exists and empties the list.
    void ClearImages();
    // Ties a decoration to the ground pieces of the cell below it (editor builds only).
    void ConectRandomAndFatherGird(engine::Image* image);
    void SetImagesToEditor();
    // Puts a restarted level's objects back at their map positions: image i belongs to record
    // i; slots whose image was destroyed (refused duplicates) are skipped.
    void RefreshMap();
    void OnEditorClear() { mapData.reset(); }

    std::vector<engine::Ref<engine::Image>>& GetImagesList() { return allImages; }
    void AddImagesList(engine::Image* image);
    void RemoveImagesList(engine::Image* image);
    void ClearImagesList() { allImages.clear(); }

    // The canvas transform of the band of a drawing layer (background < -60 <= entity < -20 <=
    // player); null while the page has no such band (before InitPage or ShowMap found them).
    engine::Transform* GetParentTransform(int layer) const;
    // Inside the home: camera frozen at y 0, stones and row-6 ground pass-through. The interior
    // page itself arrives with the home hub.
    void ShowHome();
    void HideHome();
    // Pass-through (true) or solid for every stone tile and the ground tiles of row 6.
    void SetStoneTrigger(bool isTrigger);
    engine::BoxCollider2D* GetColliderRight() const;
    void SetSideColliderTirgger(bool isTrigger);
    // The backdrop of the shown map; drawn by the backdrop builder when it arrives.
    void ShowBackGround() {}

    const std::optional<MapData>& GetMapData() const { return mapData; }
    bool IsExistMapData() const { return mapData.has_value(); }
    // Map id of the shown map; 1 while none is shown.
    int GetCurMapID() const;
    bool IsCurMapIsHome() const;
    bool IsCurIsTownMap() const;
    // Backdrop scene index (0..9) of the shown map.
    int GetSceneIndex() const;
    // Memory points the shown map allows (the editor's count in an editor test play).
    int GetCurMapMemoryCount() const;
    bool IsInHomeInside() const;
    // Changes the shown map's memory-point allowance; nothing without a map.
    void SetCurMapMemoryCount(int count) {
        if (mapData) mapData->memoryCount = count;
    }

    // ---- HUD ----
    // Runs the ending checks, then (while the time scale is not 0) the per-frame level work;
    // nothing once a scene change was asked for.
    void Tick() override;
    // The page's own button of that name, else the touch page's (whose buttons are collected
    // first when it has not done so yet); null when neither has one.
    MyButton* GetMyButton(std::string_view buttonName) const override;
    bool GetIsLoadingScene() const { return isLoadingScene; }
    void SetIsLoadingScene(bool value) { isLoadingScene = value; }
    void OnClickLeft();
    void OnClickRight();

    // The button operations do nothing visible before the touch page's buttons exist (no
    // "ButtonMemory" found); the dimmed state asked for is still recorded for IsButtonDisabled.
    // Showing Action shows Jump too unless the first-home tutorial is not past Home_Eagle;
    // hiding Action hides Jump.
    void ShowButton(ButtonType type);
    void HideButton(ButtonType type);
    // Alpha 1; Action catches touches again; AD also lights its tip picture.
    void SetButtonEnable(ButtonType type);
    // Alpha 0.3; Action stops catching touches; AD is never dimmed.
    void SetButtonDisable(ButtonType type);
    // The last dimmed state asked for (AD: always false).
    bool IsButtonDisabled(ButtonType type) const { return buttonDisabled[static_cast<int>(type)]; }
    // All eight buttons in ButtonType order, then the direction pad.
    void ShowAllButton();
    void HideAllButton();
    void SetAllButtonEnable();
    // Pause, AD, ReadScene and Dead together.
    void ShowRightCornerButton();
    void HideRightCornerButton();
    void ShowMoveButton();
    void HideMoveButton();
    // Shows the touch page; a dimmed Action button stays deaf to touches.
    void ShowUIPhonePart();
    void HideUIPhonePart();
    // Lays the buttons out for the shown map (level start and restart).
    void InitButtonAtStart();

    // Level-state hooks of the level flow. A start zeroes the time and counts, a restart keeps
    // them.
    void OnGameStateEnterStart();
    void OnGameStateEnterRestart() { InitButtonAtStart(); }
    // The AD button's idle nudge: counts the frame time (s) down; below 0 it starts the nudge
    // once and sets idleTime to -1.
    void OnIdleTimeChange(float deltaTime);
    void OnPause();
    void OnResume();

    // The speech dialog's image and its "Text" child; null when the page has none.
    engine::Image* GetImageDialog() const;
    engine::Text* GetDialogChild() const;

    // ---- stand-ins of the page's other duties ----
    void ShowTextTip(int posIndex) { textTipIndex = posIndex; }
    void HideTextTip(int) { textTipIndex = -1; }
    // The text tip showing over the player, or -1.
    int GetTextTipIndex() const { return textTipIndex; }
    void OnPlayingTimeChange(float dt) { playingTime += dt; }
    float GetPlayingTime() const { return playingTime; }
    int GetDeathCount() const { return deathCount; }
    int GetRecallCount() const { return recallCount; }
    // For now the rewind cooldown is over once 4 s passed; the rewind button arrives with the
    // stage data panel.
    bool IsCanReadScene() const { return timePassedReadScene >= 4.0f; }
    // The memory hint of a chapter-pack level; for now only counted.
    void ShowADTip() { ++adTipShows; }
    int GetADTipShows() const { return adTipShows; }
    void RefreshData() {}
    void HideDataBG() {}
    void SetTimePassedReadScene(float seconds) { timePassedReadScene = seconds; }
    float GetTimePassedReadScene() const { return timePassedReadScene; }
    void HideEventBG() {}
    void HideTip(bool) {}
    void HideTutorialArrow() { tutorialArrows.clear(); }
    // Hides the markers; the boxes and switches they locked stay locked.
    void HideTutorialLock() { tutorialLocks.clear(); }
    void HideMovieStyle(bool) {}
    void HideStroyText() {}
    void HideMask() {}
    void HideAllMemoryNull() {}
    void ShowMovieStyle() {}
    // The end-picture board of the current map.
    void ShowCG(bool isShowFindYourSelf) {
        (void)isShowFindYourSelf;
        isShowingCG = true;
    }
    bool IsShowingCG() const { return isShowingCG; }
    // Starts the masked text of lines start .. start + length - 1 unless that one already runs.
    void ShowMaskText(int start, int length) {
        if (maskTextStart == start && maskTextLength == length) return;
        maskTextStart = start;
        maskTextLength = length;
        ++maskTextStarts;
    }
    int GetMaskTextStarts() const { return maskTextStarts; }
    // The dialog box shows `text`; ignored during an editor test play.
    void ShowDialog(const std::string& text);
    void HideDialog(bool isFade) {
        (void)isFade;
        isShowDialogText = false;
    }
    bool GetIsShowDialogText() const { return isShowDialogText; }
    const std::string& GetDialogText() const { return dialogText; }

    // ---- tutorial arrows and locks (stand-ins keeping the last request) ----
    // Arrow i shows at canvas position pos[i] facing towardDir[i] where isShowArrow[i] holds;
    // the others hide. Ignored during an editor test play.
    void ShowTutorialArrow(const std::vector<bool>& isShowArrow,
                           const std::vector<engine::Vector2>& pos,
                           const std::vector<engine::Vector2>& towardDir) {
        if (RunMode::isPlayingFromEditor) return;
        tutorialArrows.clear();
        for (size_t i = 0; i < isShowArrow.size() && i < pos.size() && i < towardDir.size(); ++i) {
            if (isShowArrow[i]) tutorialArrows.push_back({pos[i], towardDir[i]});
        }
    }
    // Lock marker i on grid cell pos[i] (column, row) where isShowArrow[i] holds; earlier markers
    // hide. Ignored during an editor test play.
    void ShowTutorialLock(const std::vector<bool>& isShowArrow,
                          const std::vector<engine::Vector2>& pos) {
        if (RunMode::isPlayingFromEditor) return;
        tutorialLocks.clear();
        for (size_t i = 0; i < isShowArrow.size() && i < pos.size(); ++i) {
            if (isShowArrow[i]) tutorialLocks.push_back(pos[i]);
        }
    }
    // Every lock marker hidden and every box and switch free again.
    void ShowTutorialUnLockAll() {
        tutorialLocks.clear();
        ++unLockAllCount;
    }
    struct TutorialArrow {
        engine::Vector2 pos;
        engine::Vector2 towardDir;
    };
    const std::vector<TutorialArrow>& GetTutorialArrows() const { return tutorialArrows; }
    // Grid cells of the shown lock markers.
    const std::vector<engine::Vector2>& GetTutorialLocks() const { return tutorialLocks; }
    int GetUnLockAllCount() const { return unLockAllCount; }

    // Idle countdown of the AD button's nudge in seconds; -1 once the nudge runs.
    float idleTime = 90.0f;
    bool isShowDialogText = false;
    bool isCheckAlpha = false;
    bool isShowMask = false;
    // Scene wiring (set by the scene builder): the touch page, its direction pad (hidden and
    // shown as a whole) and the community timer panel.
    engine::Ref<UIPagePhonePart> uiPagePhonePart;
    engine::Ref<engine::Image> imageDirButtonBG;
    engine::Ref<engine::Image> imageTimerMaster;

  private:
    // Finds the bands, border colliders and dialog image among the page's children.
    void FindParts();
    // The duplicate rule of a map build: true when the actor was refused (its object destroyed).
    // Needs the cells indexed by IndexTakenCells for this build.
    bool RefuseDuplicate(Actor* actor);
    // Indexes the cells that live registered actors of the unique-per-cell types already hold.
    void IndexTakenCells();
    // Brings listedImages in line with allImages after a change made through GetImagesList.
    void SyncListedImages();
    void SetPauseButtonSprite(const char* spriteName);

    std::vector<engine::Ref<engine::Image>> allImages;
    // Handles of the live listed images, so that listing an image needs no scan; in line with
    // allImages while listedImagesCount equals its size.
    std::unordered_set<const engine::ObjectHandle*> listedImages;
    size_t listedImagesCount = 0;
    // During ShowMap: per unique-per-cell type, the cells (packed truncated coordinates) that
    // an accepted actor holds.
    static constexpr size_t UNIQUE_TYPE_COUNT = 6;
    std::array<std::unordered_set<uint64_t>, UNIQUE_TYPE_COUNT> takenCells;
    engine::Ref<engine::Canvas> canvasLayerBackGround;
    engine::Ref<engine::Canvas> canvasLayerEntity;
    engine::Ref<engine::Canvas> canvasPlayer;
    std::optional<MapData> mapData;
    engine::Ref<engine::BoxCollider2D> colliderLeft;
    engine::Ref<engine::BoxCollider2D> collideRight;
    engine::Ref<engine::Image> imageDialog;
    std::vector<engine::Ref<engine::Image>> imageBackGrounds;
    // Ground actors and their cells, filled during editor builds only.
    std::vector<std::pair<engine::Ref<Actor>, engine::Vector2>> groundGrids;

    // Emote bubble, dialog, tip, arrows, locks, letterbox, story text and mask hidden.
    void ResetOverlays();
    UIPagePhonePart* PhonePart() const;
    // The registered button of a type; null before the touch page's buttons exist.
    MyButton* GetButtonOf(ButtonType type) const;
    bool IsButtonsReady() const { return GetMyButton("ButtonMemory") != nullptr; }
    // Stand-ins of the ending, tip, board and data-panel checks of the tick.
    void CheckGameEnd() {}
    void CheckEndingTalk2() {}
    void CheckTip() {}
    void CheckCGAlpha() {}
    void CheckReadSceneCD() {}
    void CheckMemory() {}
    void CheckIsMoveCGBG() {}
    // Rewind possible: a saved step and the cooldown over.
    bool IsCanReadSceneNow() const;

    bool isLoadingScene = false;
    int adTipShows = 0;
    float playingTime = 0.0f;
    int deathCount = 0;
    int recallCount = 0;
    float timePassedReadScene = 4.0f;
    int textTipIndex = -1;
    bool isShowingCG = false;
    int maskTextStart = -1;
    int maskTextLength = -1;
    int maskTextStarts = 0;
    std::string dialogText;
    bool buttonDisabled[8] = {};
    std::vector<TutorialArrow> tutorialArrows;
    std::vector<engine::Vector2> tutorialLocks;
    int unLockAllCount = 0;
};

}  // namespace twofold
