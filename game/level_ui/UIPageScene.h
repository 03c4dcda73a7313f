#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Tween.h"
#include "game/content/ButtonType.h"
#include "game/content/Item.h"
#include "game/content/MapData.h"
#include "game/content/RunMode.h"
#include "game/core/LevelView.h"
#include "game/ui/UIPage.h"

namespace engine {
class BoxCollider2D;
class Button;
class Text;
class Canvas;
class Image;
class RectTransform;
class Transform;
struct Sprite;
}  // namespace engine

namespace twofold {

class Actor;
class ChooseTips;
class CommonLoading;
class MyButton;
class UIPagePhonePart;
class UIPageUGCAD;
struct SpriteData;
class WaitTips;

// The level page: shows the level its level view builds on the page's three drawing bands,
// dresses it when a build is over (backdrop, overlays, home), decides which HUD buttons of the
// touch page show and which are dimmed, and carries the tip panel, the speech dialog, the text tip,
// the help pad and the stage data panel, the tutorial overlays, the story letterbox and caption,
// the chapter boards and the mask-text engine of the story and the ending. Main thread only.
class UIPageScene : public UIPage {
  public:
    UIPageScene() = default;
    // A copy is unbuilt (no map, no images) and finds its own bands when it begins.
    UIPageScene(const UIPageScene& other);
    ENGINE_CLONEABLE(UIPageScene)

    // The player is born at the eagle's arrival point when the game scene starts.
    inline static bool& IsBornEaglePos = RunMode::isBornEaglePos;

    // The level view stops being the current one.
    void OnDestroyed() override;

    // Finds the drawing bands "LayerBackGround", "LayerEntity", "LayerPlayer" (sorting orders
    // -100, -60, -20) and the border colliders "ColliderLeft" / "ColliderRight" among the page's
    // children, moves the bands (local positions kept) into the move part's "MovePart", finds the
    // overlays, panels and prop-button parts under "UICommonPart", wires the memory-tip and prop
    // buttons and hides every overlay, both data panels, the prop buttons, the HUD buttons and
    // the timer panel.
    void InitPage() override;
    // Shows the page and hides its overlays and the CG board; UIRoot.ShowUIPageScene calls it
    // before ShowMap.
    void Show() override;

    // ---- level view ----
    // The builder of the shown level; its bands are the page's.
    LevelView& GetLevelView() {
        if (!levelView.GetOwner()) levelView.SetOwner(GetGameObject());
        return levelView;
    }
    const LevelView& GetLevelView() const { return levelView; }
    // After the level view built a map: the backdrop, the editor's scene model, the overlays
    // hidden, the home entered or left, the data panel and the pause button's picture.
    void OnLevelShown();
    void SetImagesToEditor();
    // What other code asks the page about the shown level; the level view answers.
    void RefreshMap() { levelView.RefreshMap(); }
    void OnEditorClear() { levelView.OnEditorClear(); }
    std::vector<engine::Ref<engine::Image>>& GetImagesList() { return levelView.GetImagesList(); }
    void AddImagesList(engine::Image* image) { levelView.AddImagesList(image); }
    engine::Transform* GetParentTransform(int layer) const {
        return levelView.GetParentTransform(layer);
    }
    // Inside the home: camera frozen at y 0, stones and row-6 ground pass-through.
    // TODO(wire): the interior page itself arrives with the home hub.
    void ShowHome();
    void HideHome();
    // Pass-through (true) or solid for every stone tile and the ground tiles of row 6.
    void SetStoneTrigger(bool isTrigger);
    engine::BoxCollider2D* GetColliderRight() const;
    void SetSideColliderTirgger(bool isTrigger);

    // ---- backdrop ----
    // Debris images per row at most: a community level's far-right object must not make
    // millions of them (the editor allows 50 columns).
    static constexpr int32_t BROKEN_THING_MAX_PER_ROW = 64;
    // Builds the backdrop of the shown map, after removing the current one: the layers of its
    // world (a community level: of its theme), the star layer and the debris rows.
    void ShowBackGround();
    // The same for a theme (0..9; another value reads as 0), then tells the phone editor.
    void ShowBackGroundForTopic(int32_t topic);
    // Destroys (at the end of the frame) every backdrop image that still exists.
    void RemoveBackGround();
    // One image per row in its layer's container, bottom-left corner at the row's position,
    // with the row's ability; deaf to touches. On a map of the last story world a non-star
    // backdrop shows its first row and one of rows 1 and 2 at random (the last row on map 32);
    // a row past the end of `items` or `itemsPos` is skipped.
    void AddBackGround(const std::vector<Item>& items, const std::vector<engine::Vector2>& itemsPos,
                       bool isStar);
    // Eight rows of BROKENTHING images at layer -95, (rightmost actor's x) / 350 per row (twice
    // that on the town map, at most BROKEN_THING_MAX_PER_ROW), randomly jittered.
    void AddBrokenThing(int32_t indexOfScene);
    // Layers, then the star layer, then the debris, in creation order.
    const std::vector<engine::Ref<engine::Image>>& GetImageBackGrounds() const {
        return imageBackGrounds;
    }
    // Start or stop one flicker of the story-text effect on the main camera's object.
    void ShowStroyTextFlash();
    void StopStroyTextFlash();

    const std::optional<MapData>& GetMapData() const { return levelView.GetMapData(); }
    bool IsExistMapData() const { return levelView.IsExistMapData(); }
    int GetCurMapID() const { return levelView.GetCurMapID(); }
    bool IsCurMapIsHome() const { return levelView.IsCurMapIsHome(); }
    bool IsCurIsTownMap() const { return levelView.IsCurIsTownMap(); }
    int GetSceneIndex() const { return levelView.GetSceneIndex(); }
    int GetCurMapMemoryCount() const { return levelView.GetCurMapMemoryCount(); }
    bool IsInHomeInside() const;
    void SetCurMapMemoryCount(int count) { levelView.SetCurMapMemoryCount(count); }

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

    // ---- page set-up, the community skin trial, the level's counts ----
    // HUD button object names by ButtonType.
    static constexpr const std::array<std::string_view, 8>& buttonString = HUD_BUTTON_NAMES;
    // Opens the community skin-trial page: the touch page hides and the time scale goes to 0.
    void ShowUIPageUGCAD();
    // The touch page shows again, the time scale goes back to 1 and the trial page closes.
    void HideUIPageUGCAD();
    // Handlers of the memory-tip and prop buttons, wired by InitPage.
    void ShowimageMemoryTip();
    void HideimageMemoryTip();
    void OnClickBtnCheckPointSave();
    void OnClickBtnSoulTip();
    // Hides the CG board.
    void HideCG();

    // Deaths and rewinds on this level: a level start zeroes them, a restart keeps them.
    int curStageDeathCount = 0;
    int curStageRecallCount = 0;
    // Scene wiring (set by the scene builder): the community skin-trial page, the memory-tip
    // picture with its open and close buttons, and the two prop buttons.
    engine::Ref<UIPageUGCAD> uiPageUGCAD;
    engine::Ref<engine::Image> imageMemoryTip;
    engine::Ref<engine::Button> buttonMemoryTip;
    engine::Ref<engine::Button> buttonCloseMemoryTip;
    engine::Ref<engine::Button> buttonCheckPointSave;
    engine::Ref<engine::Button> buttonSoulTip;
    // The memory hint's stars, made by the first ShowADTip.
    std::vector<engine::Ref<engine::Image>> imageMemoryStar;
    bool isMemoryStarMade = false;
    // Found by InitPage under "UICommonPart" (overlays, boards and the two data panels) and
    // under the prop buttons (counts and their "ImageAdd" badges).
    engine::Ref<engine::Image> imageEventBG;
    engine::Ref<engine::Image> imageTip;
    engine::Ref<engine::Text> textDialog;
    engine::Ref<engine::Text> textTip;
    engine::Ref<engine::Text> textTipTip;
    engine::Ref<engine::Image> imageDataBG;
    engine::Ref<engine::Image> imageDataBG_Head;
    engine::Ref<engine::Image> imageDataBG_Memory1;
    engine::Ref<engine::Image> imageDataBG_Memory2;
    engine::Ref<engine::Image> imageDataBG_Memory3;
    engine::Ref<engine::Image> imageDataBG_MemoryNull1;
    engine::Ref<engine::Image> imageDataBG_MemoryNull2;
    engine::Ref<engine::Image> imageDataBG_MemoryNull3;
    engine::Ref<engine::Image> imageDataBG_Mask;
    engine::Ref<engine::Image> imageDataBG_R;
    engine::Ref<engine::Image> imageDataBG_Key;
    engine::Ref<engine::Image> imageDataBG_ReadSceneItem;
    engine::Ref<engine::Image> imageLevel1;
    engine::Ref<engine::Image> imageLevel2;
    engine::Ref<engine::Image> imageLevel3;
    engine::Ref<engine::Image> imageLevel4;
    engine::Ref<engine::Text> textCollectCount;
    engine::Ref<engine::Image> imageDataBGUGC;
    engine::Ref<engine::Image> imageDataBGUGC_Head;
    engine::Ref<engine::Image> imageDataBGUGC_Mask;
    engine::Ref<engine::Image> imageDataBGUGC_R;
    engine::Ref<engine::Image> imageDataBGUGC_Key;
    engine::Ref<engine::Image> imageDataBGUGC_ReadSceneItem;
    engine::Ref<engine::Text> textCollectCountUGC;
    engine::Ref<engine::Text> textMemoryCountUGC;
    std::array<engine::Ref<engine::Image>, 5> imageTutorialArrow;
    std::array<engine::Ref<engine::Image>, 5> imageTutorialLock;
    engine::Ref<engine::Image> imageMovieUpLine;
    engine::Ref<engine::Image> imageMovieDownLine;
    engine::Ref<engine::Image> imageStroyTextBG;
    engine::Ref<engine::Text> textStroy;
    engine::Ref<engine::Image> imageMask;
    engine::Ref<engine::Text> textMask;
    engine::Ref<engine::Text> textEndingTip;
    engine::Ref<engine::Text> textEndingTalk1;
    engine::Ref<engine::Text> textEndingTalk2;
    engine::Ref<engine::Text> textEndingTalk3;
    engine::Ref<engine::Image> imageCGBG;
    std::array<engine::Ref<engine::Image>, 13> imageCGs;
    // Black covers; the rewind detail page shows the first two.
    engine::Ref<engine::Image> imageBlack1;
    engine::Ref<engine::Image> imageBlack2;
    engine::Ref<engine::Image> imageBlack3;
    engine::Ref<engine::Text> textCheckPointCount;
    engine::Ref<engine::Image> imageAddCheckPointCount;
    engine::Ref<engine::Text> textSoulTipCount;
    engine::Ref<engine::Image> imageAddSoulTipCount;

    // ---- tip panel (UIPageSceneTip.cpp) ----
    // Every ShowTip form does nothing during an editor test play or for no text. The panel's
    // parent slides from (0, 880) down to y 380 in 0.5 s while all input is ignored, then the
    // text is revealed letter by letter; a new touch or Return answers it once it is revealed.
    // Queues the texts and shows the first.
    void ShowTip(std::initializer_list<std::string> textTips);
    // Shows entry 0 of textTips, which becomes the queue.
    void ShowTip(const std::vector<std::string>& textTips);
    // One text; the queue is emptied.
    void ShowTip(const std::string& tip);
    // At once (true), or sliding 500 px up out of the screen (false, only while all input is
    // ignored); either way input is let through again and a data panel hidden for the tip
    // comes back.
    void HideTip(bool isSetActive);
    // The panel is shown and has slid in (its parent below y 385).
    bool IsTipShowOver() const;
    // The queued texts, the one showing first.
    const std::vector<std::string>& GetListTips() const { return listTips; }

    // ---- speech dialog (UIPageSceneTip.cpp) ----
    // Shows `text` at the bottom of the screen, sized to it; ignored during an editor test
    // play. Line 110 shows for 1.5 s of game time, then the text before it (or one asked for
    // meanwhile) comes back; a dialog that showed nothing before it slides away.
    void ShowDialog(const std::string& text);
    // The dialog should go: at once (false) or sliding down (true).
    void HideDialog(bool isFade);
    void SetIsShowDialogText(bool isShow) { isShowDialogText = isShow; }
    bool GetIsShowDialogText() const { return isShowDialogText; }
    // The text the dialog shows (line 110 included while it shows).
    const std::string& GetDialogText() const { return dialogText; }
    // Line 97 in the dialog and one quick restart allowed; nothing while line 97 shows.
    void ShowRestartDialog();
    // The end of line 110: the text it replaced shows again.
    void ResumeDialogText();

    // ---- text tip over the player on the first level (UIPageSceneTip.cpp) ----
    // Follows the player 1.3 units above it; posIndex 1..4 shows line 403 + posIndex 0.2 s
    // after it changes, -1 shows the last one again. The same index twice changes nothing.
    void ShowTextTip(int posIndex);
    // Hidden; with hidefoever it never shows again on this page.
    void HideTextTip(bool hidefoever);
    // The text tip's text at alpha 1 (delayed call target).
    void TextTipAlphaSet1();
    // The position index of the text tip showing, or -1 when it is hidden.
    int GetTextTipIndex() const;

    // ---- help pad over a tip trigger (UIPageSceneTip.cpp) ----
    // "help_text_b" (inside) or "help_text_a"; then the text of help text helpTextIndex (from 1;
    // 0 is the first) of the shown map's HelpTipText row, sized for the language, under the
    // trigger and drawn last. A map without a row, or an index or language the row lacks,
    // shows the pad with its previous text and place.
    void ShowTipHelpPad(Actor* tipTrigger, int helpTextIndex, bool isInside);
    void HideTipHelpPad();

    // ---- stage data panel, timers and counts (UIPageSceneData.cpp) ----
    // Recomputes the panel: memory slots to fill, the PutMemory button, the stage digits, the
    // collect text and the key mark; shown unless on home, town, a pack hub, at time scale 0 or
    // in the editor build.
    void RefreshData();
    // The story panel, or on community levels the community panel (the timer-only panel in
    // joystick mode 2), with the head animation after 1 s and every 4 s.
    void ShowDataBG();
    // Both panels and the prop buttons; nothing in the editor build.
    void HideDataBG();
    // The panel of this kind of level is shown (the timer-only panel does not count).
    bool IsDataBGShowing() const;
    void SetIsWillShowDataBG(bool isWill) { isWillShowDataBG = isWill; }
    bool GetIsWillShowDataBG() const { return isWillShowDataBG; }
    // The three empty-slot markers hidden.
    void HideAllMemoryNull();
    // "soul_" frames in a loop on a memory slot.
    void PlayMemoryLoopAnimation(engine::Image* image);
    void StopMemoryLoopAnimation(engine::Image* image);
    // The head picture plays its "head_" frames once.
    void PlayHeadAnimation();
    // The rewind mark shows: a snapshot exists and MathUtil::CD_READSCENE has passed since the
    // last rewind, as counted by the page's tick.
    bool IsCanReadScene() const { return isShowingReadSceneMark; }
    // 0 when a rewind starts (the cooldown begins), 4 at a restart (no cooldown), in s.
    void SetTimePassedReadScene(float seconds) { timePassedReadScene = seconds; }
    float GetTimePassedReadScene() const { return timePassedReadScene; }
    // The data panel's read-scene item: hidden (also for an empty name), or shown with that
    // Scene-atlas sprite.
    void SetReadSceneImage(const std::string& spriteName, bool isHide);
    bool IsShowingReadSceneImage() const { return isShowingReadSceneImage; }
    // The sprite last shown as the item; empty while none was.
    const std::string& GetReadSceneImageName() const { return readSceneImageName; }
    // Adds dt (s) to the playing time and shows it as "hh:mm:ss" on both timers.
    void OnPlayingTimeChange(float dt);
    float GetPlayingTime() const { return playingTime; }
    void OnDeathCountAdd() { ++curStageDeathCount; }
    int GetDeathCount() const { return curStageDeathCount; }
    // One rewind started from the button.
    void AddRecallCount() { ++curStageRecallCount; }
    int GetRecallCount() const { return curStageRecallCount; }
    // Playing time, deaths and rewinds back to 0 (level start and quick restart).
    void InitPlayingData();
    // The memory hint: a shining star on each memory cell of the map (at most its memory
    // count), made on the first call; later calls show every star again. Nothing without a map.
    void ShowADTip();
    // How many times the hint was given on this page.
    int GetADTipShows() const { return adTipShows; }
    // Hides the first shown star on that grid cell (a memory point was put there).
    void HideADTip(engine::Vector2 girdPos);
    // The prop buttons: shown with their stock on community levels (the soul tip only where the
    // map allows a memory point), the add badge at a stock of 0 or less; else hidden.
    void ShowBtnCheckPointSave();
    void ShowBtnSoulTip();
    // The stars made so far, shown or not.
    const std::vector<engine::Ref<engine::Image>>& GetMemoryStars() const {
        return imageMemoryStar;
    }

    // ---- tutorial overlays (UIPageSceneOverlay.cpp) ----
    // Arrows and lock markers: at most five, drawn first in the entity band's layer-0 container;
    // each call uses the shortest of its arrays, at most five entries. Nothing during an editor
    // test play or while the page lacks their images. Positions are canvas px; lock cells grid
    // cells (truncated).
    void HideTutorialArrow();
    // Every arrow hidden, then arrow i shown at pos[i] facing towardDir[i]: right, up, left and
    // down turn it to 0, -90, -180 and -270 degrees, any other direction keeps its angle.
    void ShowTutorialArrow(const std::vector<bool>& isShowArrow,
                           const std::vector<engine::Vector2>& pos,
                           const std::vector<engine::Vector2>& towardDir);
    // Markers hidden; the boxes and switches they locked stay locked.
    void HideTutorialLock();
    // Every marker hidden, then marker i on cell pos[i], locking the boxes, then the switches,
    // standing there.
    void ShowTutorialLock(const std::vector<bool>& isShowArrow,
                          const std::vector<engine::Vector2>& pos);
    // Hides the markers named (indices outside 0..4 are skipped) and unlocks what stands in
    // their cells.
    void ShowTutorialUnLock(const std::vector<int>& index);
    // Every marker hidden, then every box and switch of the level unlocked.
    void ShowTutorialUnLockAll();
    // One entry per arrow or marker of the last show call: shown (active and enabled); for a
    // shown one its image's canvas position, direction from the angle (within 1 degree of 0,
    // -90, -180, -270; else zero; a zero direction given stays zero) and cell, for a hidden one
    // what the call gave. A single false / (0, 0) before any call or without images.
    std::vector<bool> GetIsShowingArrow() const;
    std::vector<engine::Vector2> GetArrowPos() const;
    std::vector<engine::Vector2> GetArrowTowardDir() const;
    std::vector<bool> GetIsShowingLock() const;
    std::vector<engine::Vector2> GetLockPos() const;
    // The direction an arrow at `angle` (clockwise degrees, as UIUtils::GetAngle reads it)
    // points to; zero off the four.
    static engine::Vector2 GetArrowTowardDir(float angle);

    // Emote bubble: shown under `parent` at `pos` (px) with the still `spriteName`, scale 1, its
    // animation stopped, unturned. Nothing while the page lacks the bubble image.
    void ShowEventBG(engine::RectTransform* parent, engine::Vector2 pos,
                     const std::string& spriteName);
    // The bubble's pad, then its frames: "warning_" once at speed 3 with event_suprise,
    // "wenhao_" once at speed 1.8 with event_question, "yun_" and "sleep_" looping (not restarted
    // while animating), "talk_" looping over the player with door_inside_call_name while the
    // tutorials are not all finished.
    void ShowEventBG_Surprise(engine::RectTransform* parent, engine::Vector2 pos);
    void ShowEventBG_Qusetion(engine::RectTransform* parent, engine::Vector2 pos);
    void ShowEventBG_Confuse(engine::RectTransform* parent, engine::Vector2 pos);
    void ShowEventBG_Sleep(engine::RectTransform* parent, engine::Vector2 pos);
    void ShowEventBG_Dot(engine::RectTransform* parent, engine::Vector2 pos);
    void HideEventBG();
    engine::Image* GetEventBG() const;
    // The still the bubble was last shown with; empty while hidden.
    const std::string& GetEventBGSprite() const { return eventBGSprite; }
    // The looping hand at (pos.x + 70 x real screen ratio, pos.y - 50) on the touch page, pos in
    // that page's coordinates; made on first use.
    void ShowHandClick(engine::Vector2 pos);
    // The direction pad shows: the pad is the move hint.
    void ShowHandMove();
    void HideHand();
    // Where the hand was last asked for; none while hidden.
    std::optional<engine::Vector2> GetHandClickPos() const { return handClickPos; }
    engine::Image* GetHand() const;

    // ---- story, chapter and ending boards (UIPageSceneBoards.cpp) ----
    // The letterbox bars slide in from 200 px beyond MathUtil::MOVIE_LINE_POS_Y in 1 s; the data
    // panel and the tutorial arrows hide.
    void ShowMovieStyle();
    // Bars off at once (true), or each sliding 200 px further out in 1 s and left active
    // (false); then the data panel is refreshed.
    void HideMovieStyle(bool isSetActive);
    // Caption 0, 1 or 2 (lines 10, 11, 12; 1 and 2 flash the story-text effect every 0.9 s and
    // 0.6 s after a first 0.2 s); another index keeps the text. The caption fades in each time.
    void ShowStroyText(int index);
    // Caption and its flashing off; ignored during Home_SecondJump.
    void HideStroyText();
    // The black mask at min(alpha, 1).
    void ShowMask(float alpha);
    void HideMask();
    // The mask fades in, 0.05 a frame.
    void SetShowMask() { isShowMask = true; }
    // The chapter board with the pieces of the shown map's chapter, the newest landing last
    // (false), or the find-yourself board that rises and drops back after 3 s (true). Input is
    // ignored from here on.
    void ShowCG(bool isShowFindYourSelf);
    bool IsShowingCG() const { return isShowingCG; }
    // The pieces fade in, 0.1 a frame.
    void SetCheckAlpha() { isCheckAlpha = true; }
    void SetIsMoveCGBG(bool isMove) { isMoveCGBG = isMove; }
    bool GetIsMoveCGBG() const { return isMoveCGBG; }
    void PlayCGOnBGSound();
    // Reveals `length` (1..6) lines from language line indexofStart letter by letter on the
    // mask, one after another; asking for the run last asked for again does nothing, even after
    // it ended. Lines 179..181 are the ending's talk, laid out as a dialogue.
    void ShowMaskText(int indexofStart, int length);
    // Line n of the run starts.
    void ShowMaskTextAnimation1() { ShowMaskTextLine(1); }
    void ShowMaskTextAnimation2() { ShowMaskTextLine(2); }
    void ShowMaskTextAnimation3() { ShowMaskTextLine(3); }
    void ShowMaskTextAnimation4() { ShowMaskTextLine(4); }
    void ShowMaskTextAnimation5() { ShowMaskTextLine(5); }
    void ShowMaskTextAnimation6() { ShowMaskTextLine(6); }
    // The run is over: the success points leave the level, or on map 32 the ending goes on by
    // the video played last (VideoController::GetPreVideoIndex).
    void ShowWorldAfterMaskText();
    void ShowSecondTalk() { ShowMaskText(LINE_TALK_2, 1); }
    void ShowThirdTalk() { ShowMaskText(LINE_TALK_3, 1); }
    // The ending waits for any key or touch; the rating page opens the first time ever.
    void SetAnyKeyDownBackToMain();
    bool GetIsAnyKeyDownBackToMain() const { return isAnyKeyDownBackToMain; }
    // A story map kept fewer collectibles than it holds, or this run of map 32 took fewer.
    bool IsFakeEnding() const;
    // Line of the mask-text run showing (1..6); its first line's language line number.
    int GetCurMaskTextIndex() const { return curMaskTextIndex; }
    int GetIndexOfMaskText() const { return indexOfMaskText; }
    // A mask-text run (or the tip panel's reveal) is active.
    bool IsMaskTextRunning() const { return alphaMaskText.has_value(); }
    // The text the current or last run reveals into.
    engine::Text* GetTextMaskShowing() const;
    // Cleared when the ending returns to the start scene.
    bool isShowedLastLevleRateUI = false;
    static constexpr int LINE_TALK_1 = 179;
    static constexpr int LINE_TALK_2 = 180;
    static constexpr int LINE_TALK_3 = 181;

    // Idle countdown of the AD button's nudge in seconds; -1 once the nudge runs.
    static constexpr float IDLE_COUNTDOWN = 90.0f;
    float idleTime = IDLE_COUNTDOWN;
    // The player did something: the countdown starts again, unless the nudge already ran.
    void RestartIdleCountdown() {
        if (idleTime != -1.0f) idleTime = IDLE_COUNTDOWN;
    }
    bool isShowDialogText = false;
    bool isCheckAlpha = false;
    bool isShowMask = false;
    // Scene wiring (set by the scene builder): the touch page, its direction pad (hidden and
    // shown as a whole) and the community timer panel.
    engine::Ref<UIPagePhonePart> uiPagePhonePart;
    engine::Ref<engine::Image> imageDirButtonBG;
    engine::Ref<engine::Image> imageTimerMaster;
    // The timers of the community panel and of the timer-only panel, the timer-only panel's
    // memory and key counts, and the cooldown cover of the touch page's ReadScene button.
    engine::Ref<engine::Text> textTimer;
    engine::Ref<engine::Text> textTimerMaster;
    engine::Ref<engine::Text> textSoulCount;
    engine::Ref<engine::Text> textGetKeyCount;
    engine::Ref<engine::Image> imageButtonReadScene_Mask;
    // The text tip over the player, the help pad and the container the pad moves into.
    engine::Ref<engine::Image> imageTipForLevel1;
    engine::Ref<engine::Text> textTipForLevel1;
    engine::Ref<engine::Image> imageTipHelpPad;
    engine::Ref<engine::Text> textTiphelp;
    engine::Ref<engine::Transform> uICommonPart;
    // The level page's waiting panel, small wait tip and question box (under "UICommonPart").
    engine::Ref<CommonLoading> commonLoading;
    engine::Ref<WaitTips> waitTips;
    engine::Ref<ChooseTips> chooseTips;

  private:
    // The hand picture under the touch page, once.
    void CreatHand();
    // The bubble's pad under `parent` at `pos`, then `frames` from the UICommon atlas.
    void PlayEventBG(engine::RectTransform* parent, engine::Vector2 pos, const char* frames,
                     bool isLoop, float speed);
    bool IsEventBGAnimating() const;
    // Finds the bands (among the page's children or, once moved, the move part's), the border
    // colliders and the dialog image.
    void FindParts();
    // InitPage's steps: the bands into the move part, the found parts, the button wiring.
    void MoveBandsToMovePart();
    void FindCommonParts();
    void WireButtons();
    void SetPauseButtonSprite(const char* spriteName);
    // The page's level builder, made the current one while the page belongs to the game's UI.
    LevelView levelView;
    engine::Ref<engine::BoxCollider2D> colliderLeft;
    engine::Ref<engine::BoxCollider2D> collideRight;
    engine::Ref<engine::Image> imageDialog;
    std::vector<engine::Ref<engine::Image>> imageBackGrounds;

    // Emote bubble, dialog, tip, arrows, locks, letterbox, story text and mask hidden.
    void ResetOverlays();
    UIPagePhonePart* PhonePart() const;
    // The registered button of a type; null before the touch page's buttons exist.
    MyButton* GetButtonOf(ButtonType type) const;
    bool IsButtonsReady() const { return GetMyButton("ButtonMemory") != nullptr; }
    // ---- boards (UIPageSceneBoards.cpp), per frame ----
    // After the ending: a key or touch (the rating page closed) stores the ending reached and
    // loads the start scene.
    void CheckGameEnd();
    // Talk 2's animation over: talk 3 follows 0.5 s later.
    void CheckEndingTalk2();
    // Pieces and mask fade in while asked to.
    void CheckCGAlpha();
    // The board rises 36 px a frame up to y 0.
    void CheckIsMoveCGBG();
    void ShowMaskTextLine(int n);
    // The pieces of map m's chapter on the board; returns the current level's slot, or null.
    engine::Image* ShowChapterPieces(int mapID);
    // The finished line of a run: it fades unless held, then the run moves on.
    void FinishMaskLine(engine::Text* text);

    // ---- tip panel and dialog (UIPageSceneTip.cpp) ----
    // The tip's answer and follow-ups, then the dialog's slide.
    void CheckTip();
    // What the running tutorial does once the last tip closed; false when the check ends here
    // (the world map is loading).
    bool RunTipFollowUps();
    // The dialog parks below the screen, slides down or slides up, 80 px a frame.
    void MoveDialog();
    // Starts the reveal of the tip's text.
    void ShowTipSlow();
    // Line n (1..6) of a mask-text run: `line` as one-character strings, none shown yet.
    void ShowMaskTextAnimation(const std::string& line, int n);
    // One frame of the letter-by-letter reveal into `text`; nothing without a run or a text.
    void CheckMaskText(engine::Text* text);
    // The text tip's picture follows the player.
    void PlaceTextTip();

    // ---- data panel (UIPageSceneData.cpp) ----
    // The memory slots fill or empty 0.02 a frame towards their targets.
    void CheckMemory();
    // The rewind cooldown: while a snapshot exists (and no CG board shows) the timer grows by the
    // frame time up to CD_READSCENE, the cover sweeping off the mark; then the mark shows.
    void CheckReadSceneCD();
    void HideReadSceneMark(engine::Image* mark);
    // The run state allows a rewind now (GameDataController::IsCanReadScene).
    bool IsCanReadSceneNow() const;
    // The stage digits and the collect text of a pack level, of another level.
    void RefreshPackDigits(int mapID);
    void RefreshStoryDigits(int mapID);
    // The part of the panel of this kind of level (the community panel's on community levels).
    engine::Image* PanelHead() const;
    engine::Image* PanelMask() const;
    engine::Image* PanelReadSceneMark() const;
    engine::Image* PanelReadSceneItem() const;

    bool isLoadingScene = false;
    std::string eventBGSprite;
    std::optional<engine::Vector2> handClickPos;
    int adTipShows = 0;
    float playingTime = 0.0f;
    float timePassedReadScene = 4.0f;
    bool isShowingCG = false;
    bool buttonDisabled[8] = {};
    bool isShowingReadSceneMark = false;
    bool isShowingReadSceneImage = false;
    std::string readSceneImageName;

    // Tip panel: the queued texts and the data panel hidden for a tip.
    std::vector<std::string> listTips;
    bool isWillShowDataBG = false;
    // The mask-text reveal the tip panel shares with the story boards.
    engine::Ref<engine::Text> textMaskShowing;
    int indexOfMaskText = -1;
    int maskTextLength = -1;
    bool isMaskShowingTip = false;
    // Reveal level (0..255) of each character of the line; none while no run is active.
    std::optional<std::vector<int>> alphaMaskText;
    std::vector<std::string> alphaMaskStrings;
    float timeStopAtMaskTextThis = 0.0f;  // s
    int curMaskTextIndex = 0;
    bool isMoveCGBG = false;
    bool isAnyKeyDownBackToMain = false;
    bool isCheckTextTalk2Animation = false;
    engine::TweenHandle talk2Animation;
    std::string stringBuilder;
    // Dialog: the text shown and the one line 110 gives back.
    std::string dialogText;
    std::string temDialogStr;
    // Text tip: position index shown (0 none yet, -1 hidden for good).
    int curPosIndex = 0;
    bool isTextHided = false;
    bool isTextTipShown = false;
    // Data panel.
    std::array<float, 3> targetFillAmountMemoryImage{};
    bool isShowedMemoryTip = false;
    // The usable entries of the last arrow and lock calls (lock cells truncated); the images
    // hold what is shown.
    std::vector<engine::Vector2> arrowPoss;
    std::vector<engine::Vector2> arrowDirs;
    std::vector<engine::Vector2> lockPoss;
    engine::Ref<engine::Image> imageHand;
    // Fades the memory tip out, once per frame, until its alpha reaches 0.
    engine::Routine FadeMemoryTip();
    uint64_t fadeMemoryTipRoutine = 0;
};

}  // namespace twofold
