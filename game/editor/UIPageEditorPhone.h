#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Slider.h"
#include "game/content/GameSetting.h"
#include "game/content/MapData.h"
#include "game/content/MapInfo.h"
#include "game/content/RunMode.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
class Texture;
class Transform;
struct Sprite;
}  // namespace engine

namespace twofold {

class Actor;
class ChooseTips;
class GameController;
class MyAttribute;
class UIPageEditor;
class MyDragButton;

// The phone level editor: one page of the game scene beside the level page. With both editor
// switches set (GameSetting::IS_OPEN_EDITOR, IS_USE_FOR_PHONE_EDITOR) the level flow stays idle
// and this page builds the editing surface: the theme's template under a grid, the pen that
// points at one cell, the palette and the bar of recent items, the zoom and memory-count
// controls. Outside the editor it closes itself at set-up. The scene model it edits is
// UIPageEditor's. Positions are canvas px (108 per cell) unless told otherwise; input positions
// are screen px from the bottom-left corner. Main thread only.
class UIPageEditorPhone : public UIPage {
  public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    // ---- statics shared with other folders ----
    // A draft to open at set-up (set by the community page before it loads the game scene).
    static inline bool IsInitMap = false;
    static inline std::optional<MapInfo> initMapInfo;
    // An editor test play of the edited level is running; lives in RunMode.
    inline static bool& IsPlayingFromEditor = RunMode::isPlayingFromEditor;
    // Pen positions (canvas px) past which the pen turns its tip toward that edge.
    static inline float PenChangeYMin = -245.0f;
    static inline float PenChangeYMax = 380.0f;
    static inline float PenChangeXMin = -500.0f;
    static inline float PenChangeXMax = 700.0f;
    static void ResetToDefaults();
    TWOFOLD_REGISTER_RESET(UIPageEditorPhone, Statics, &UIPageEditorPhone::ResetToDefaults);

    // Slots of the recent-items bar; palette items per package page.
    static constexpr int BAR_SLOT_COUNT = 7;
    static constexpr int ITEMS_PER_PACKAGE = 10;
    // The delayed pen-colour reset, s.
    static constexpr float PEN_COLOR_RESET_DELAY = 0.1f;
    // The page's own lines of the language files: the name-help labels (palette, pen, eraser,
    // grid, play, menu, undo, world switch, zoom, memory points), the pen tutorial, the quit
    // question, and the menu rows (themes, save, my levels, quit, close).
    static constexpr int TEXT_NAME_HELP_FIRST = 917;
    static constexpr int NAME_HELP_COUNT = 10;
    static constexpr int TEXT_PEN_TUTORIAL = 927;
    static constexpr int TEXT_QUIT_QUESTION = 928;
    static constexpr int TEXT_PART_NOT_IN_BUILD = 916;
    static constexpr int TEXT_MENU_FIRST = 929;
    static constexpr int MENU_ROW_COUNT = 5;
    // The save panel's own lines: its publish and cover buttons, the captions of its fields.
    static constexpr int TEXT_SAVE_SAVE = 930;  // the menu's save row says it too
    static constexpr int TEXT_SAVE_PUBLISH = 935;
    static constexpr int TEXT_SAVE_COVER = 936;
    static constexpr int TEXT_SAVE_NAME = 937;
    static constexpr int TEXT_SAVE_NOTE = 938;
    // Test play: the question before a publish test play, the missing-objects tip and its parts
    // (eagle, portal, key, picture piece).
    static constexpr int TEXT_PUBLISH_PLAY_QUESTION = 250;
    static constexpr int TEXT_PLAY_MISSING = 601;
    static constexpr int TEXT_PLAY_NO_EAGLE = 603;
    static constexpr int TEXT_PLAY_NO_PORTAL = 604;
    static constexpr int TEXT_PLAY_NO_KEY = 605;
    static constexpr int TEXT_PLAY_NO_PIECE = 606;
    // An undo step that cannot put an object's old shape back here.
    static constexpr int TEXT_UNDO_REFUSED = 939;
    // Where the pen starts (canvas px).
    static constexpr engine::Vector2 PEN_START{-300.0f, 0.0f};

    UIPageEditorPhone() = default;
    UIPageEditorPhone(const UIPageEditorPhone& other) = default;
    ENGINE_CLONEABLE(UIPageEditorPhone)

    // Makes the page under `parent` (the game scene's UI root) with its whole object tree: the
    // drag background, pen and draw handle, tool bars, palette, menu, save, read and theme
    // panels, attribute panel, pen tutorial and name-help labels. Its fields are set by
    // InitPage from that tree, as far as the page asset would not set them.
    static UIPageEditorPhone* CreatPage(engine::GameObject* parent);

    // ---- shell ----
    // Set-up, once: finds the parts, wires the pen and handle gestures, builds the surface in the
    // phone editor (template, grid, pen), hides the panels, seeds the bar, opens a draft given in
    // IsInitMap and, on the very first visit, shows the name help and the pen tutorial.
    void InitPage() override;
    // Dispatch of every page button by its object name; unknown names do nothing.
    void OnClick(engine::Button* button) override;
    void ShowMenu();
    void HideMenu();
    void ShowNameHelp();
    void HideNameHelp();
    void ShowPenTutorial();
    void HidePenTutorial();
    bool IsShowingPenTutorial() const;
    void ShowGird();
    void HideGird();
    // Shows the handle as pen (true) or eraser (false).
    void ShowPen(bool isPen);
    void HidePen();
    void ShowAllImageID();
    void HideAllImageID();
    // Hide and restore the editing tools around a test play.
    void HideAllEditorThings();
    void ShowAllEditorThings();
    void ShowStopPlayButton();
    void HideStopPlayButton();
    void ShowDragBG(bool isShow);
    // Moves the level view to its editor start corner (the camera clamps it).
    void InitMapPos();
    // The memory-point count shown (and saved with the level); 0 for a text that is no number.
    void SetMemoryCount(int32_t count);
    int32_t GetMemoryCount() const;
    // The put-memory state's count-down during a test play: lowers memoryCount only.
    void OnMemoryPointUsed();
    // The zoom slider; the level camera writes its cell count into it.
    engine::Slider* GetCameraViewSlider() const { return sliderCameraView.Get(); }
    // The zoom slider's listener: trunc |value - count| zoom steps toward value.
    void OnSliderCameraViewValueChange(float value);
    // The level camera moved: the pen drag repeats at the new view position.
    void OnCameraPosChange();
    // A built-in level is about to be read into the editor: the scene is cleared first.
    void OnRead();
    void ClearAll();
    // Snaps an eagle to 26 px below the centre of its cell.
    void FixedEaglePos(Actor* actor);
    // The quit question's OK: leaves the editor for the start scene, saving nothing.
    void QuitEditor();

    // ---- palette and recent-items bar ----
    void ShowItem();
    void HideItem();
    void RefreshItemPackage();
    void ClearDownItemButton();
    // Puts a sprite into the bar (null: empties the bar) and highlights its slot.
    void RefreshDownItem(SpritePtr sprite);
    // Makes a sprite the one to draw (null: nothing).
    void ChangeSelectItem(SpritePtr sprite);
    // Rebuilds the current theme's template (twice, 35 cells apart) in the scene.
    void ShowTemplate();
    // Sprite lookups of the palette and bar. A phone-UI (scene) sprite by name, or a placeholder
    // of that name when the atlas lacks it, so that states can be told apart by name.
    static SpritePtr GetPhoneSprite(std::string_view spriteName);
    static SpritePtr GetSceneSprite(std::string_view spriteName);
    // What a palette button selects: the phone-UI sprite of that ItemsOnPhone entry; null for an
    // index outside the catalogue.
    static SpritePtr GetAddItemSprite(int32_t indexOfItemsSprite);
    // What bar slot `slot` (1-based) selects: the scene sprite its icon stands for ("item_lifts":
    // "lifts_platform", ...) or its own sprite; null for an empty or unknown slot.
    SpritePtr GetDownItemSelectSprite(int32_t slot) const;
    void SetTopicIndex(int32_t topic) { topicIndex = topic; }
    int32_t GetTopicIndex() const { return topicIndex; }
    // The theme panel and theme change. A theme neither default nor owned is refused (logged).
    void ShowReadTopic();
    void HideReadTopic();
    void RefreshCurTopicImage();
    void ChangeTopic(int32_t indexOfTopic);

    // ---- scene model (the objects themselves are UIPageEditor's list) ----
    // Deletes one level object: off the registry, destroyed, out of the model; its ground
    // neighbours re-tile. Backgrounds are never deleted.
    void DeleteImage(engine::Image* image);
    // Ties decorations without a parent to the stone, else the ground tile below them.
    void ResetRandomThingParent();

    // ---- pen, grid cursor and editor camera ----
    engine::Vector2 GetInputPosToUIPos() const;
    engine::Vector2 GetUIPosToInputPos() const;
    engine::Vector2 GetPenOffset() const;
    // The real-valued cell the pen tip marks.
    engine::Vector2 GetCurGirdPos() const;
    void OnTouchDownPenMove();
    void OnDragPenMove(bool ignoreInputPos);
    void OnDragPenMoveEnd();
    void CheckIsChangePenDir();
    void SetImagePenAlpha(bool isDrag);
    void ResetPenColor();
    void ShowCurGird();
    void HideCurGird(bool isHide);
    bool IsSelectRemove() const { return isSelectRemove; }
    void SetIsSelectRemove(bool isRemove) { isSelectRemove = isRemove; }
    void AutoChangeCamera(float preChangePos_x, float preChangePos_y, bool isPen);

    // ---- placement rules, drawing and erasing ----
    // What a drawn or moved object covers beyond its own cell.
    enum class UnnomalType { None = 0, TV = 1, DOOR = 2, CONVERYOR = 3, LIFT = 4, EAGLE = 5 };
    // The kind of a moved object with its middle-piece count and belt direction.
    struct MoveKind {
        UnnomalType type = UnnomalType::None;
        int32_t middleCount = 0;
        bool isLeft = false;
    };
    // The kind of the palette sprite being drawn.
    static UnnomalType GetDrawUnnomalType(std::string_view spriteName);
    // The kind of an existing object when it is moved (None for null).
    static MoveKind GetMoveUnnomalType(Actor* actor);
    // Which object covers cell (x, y) (truncated), for a footprint of that kind; beMoveActor and
    // the parts it built are ignored. Null when the cells are free.
    engine::Image* GetRemoveUnnormalGird(float targetGirdPos_x, float targetGirdPos_y,
                                         UnnomalType unnomalType, Actor* beMoveActor) const;
    // Whether drawing at the pen cell (isMove false) or leaving the selected object where it is
    // (isMove true) is refused.
    bool IsCurGirdExistImage(bool isMove) const;
    // The bounds of a kind; isDraw tests the real-valued pen cell in place of the given cell,
    // isRelise is the left-facing belt flag and appendCont the middle count.
    bool IsActorOutRangeOnDrawOrMove(float girdPos_x, float girdPos_y, UnnomalType drawUnnomal,
                                     bool isDraw, bool isRelise, int32_t appendCont) const;
    bool IsDown4Gird(UnnomalType drawUnnomal) const;
    // The eraser's boxes around eagles and portals at the pen cell.
    engine::Image* GetRemoveEagleGird() const;
    engine::Image* GetRemoveDoorGird() const;
    // The draw handle's stroke: press, each drag step (and once more on release), release.
    void OnTouchDownDraw();
    void OnDragDraw();
    void OnDragDrawEnd();
    // One drawing or erasing step at the pen cell.
    void Draw();
    void Remove();
    // The stroke's records.
    void AddListDrawActor(Actor* actor);
    std::vector<engine::Ref<Actor>>& GetListDrawActors() { return listDrawActors; }
    void CleaListDrawActor() { listDrawActors.clear(); }
    void AddListRemoveActor(Actor* actor);
    std::vector<SpriteData>& GetListRemoveActors() { return listActionRemoveActorsSpriteData; }
    void CleaListRemovector() { listActionRemoveActorsSpriteData.clear(); }

    // ---- selection and attribute panel ----
    // Shows the panel on `actor` with the controls asked for (the delete button only in the
    // five-argument form).
    void ShowAttribute(Actor* actor, bool isShowAdd, bool isShowRotate, bool isShowID);
    void ShowAttribute(Actor* actor, bool isShowAdd, bool isShowRotate, bool isShowID,
                       bool isShowDelete);
    void HideAttribute();
    bool IsShowingAttribute() const;
    engine::Image* GetAttribute() const;
    // The actor the panel hangs under (also once hidden); null while it hangs under the page.
    Actor* GetCurSelectActor() const;
    // Brings the panel back under the page before the object under it may be destroyed.
    void ResetAttributeParent();
    void AddSeclectAttribute(MyAttribute* attribute);
    void ClearAllSelectAttribute();
    void DeleteAllSelect();

    // ---- moving, expanding and rotating a selection ----
    void OnTouchDownSelectMove();
    void OnSelectMove();
    void OnSelectRealseMove();
    // The selection move has been let go; lives in RunMode, where pushable blocks read it.
    static bool IsRealseSelectMove() { return RunMode::isRealseSelectMove; }
    bool IsBatchMove() const { return !listSelectAttributes.empty(); }
    std::vector<engine::Ref<Actor>>& GetListMoveActors() { return listMoveActors; }
    void CleaListMoveActor() { listMoveActors.clear(); }
    void AddListMoveActor(Actor* actor);
    void Expand(Actor* actor, bool isExpand, bool isUndo);
    void Rotate(Actor* actor, bool isUndo);

    // ---- undo history ----
    enum class UndoAction { Draw = 0, Move = 1, ChangeAttribute = 2, Remove = 3 };
    // Appends one record for these actors.
    void SaveEditorScene(const std::vector<engine::Ref<Actor>>& actors, UndoAction action);
    // Drops the newest record without undoing it.
    void RemoveEditorScene(UndoAction action);
    // Switch and trigger ids. Puts an id badge on a switch, trigger or plate base (it keeps
    // the one it has).
    void ShowSwitchTriggerID(Actor* actor);
    // A free badge from the pool (a hidden one no object wears), or a new one.
    engine::Image* GetAvailableImageID();
    // Makes the badge pool on first use and forgets destroyed badges.
    void EnsureImageID();
    // Steps the selected object's id; trigger ids stay unique and never reach 0.
    void ChangeNumOfTrigger(int32_t changeValue);
    // Writes an id into an object (its config) and re-wires the editor view around it.
    void RefreshActorIDText(Actor* actor, const std::string& value);
    void OnSwitchTriggerIDChanged(const std::string& value);
    // Takes back the newest record.
    void Undo();
    void ClearUndo();
    // Saving and publishing.
    void ShowSaveMap();
    void HideSaveMap();
    // The save panel's "save": the name and level checks, then SaveMap(false).
    void OnClickSaveMap();
    // "ButtonSaveUpload": the name is checked, then publishing needs a publish test play that
    // reached the exit; without one the dialog offers it.
    void OnClickPublishMap();
    // Builds the level record and starts CutTextureAndUpload with it.
    void SaveMap(bool isPublish);
    // One frame later: the cover taken, record and cover cached on the device, the level
    // page's UpLoadMap panel shown and the record's upload started; the save panel closes.
    engine::Routine CutTextureAndUpload(MapData record, std::string recordText);
    // Writes the cover as "mapCover.png" in the data folder, grabbed as a save grabs it.
    engine::Routine CutTextureAndUpload_ForTest();
    // The screen rectangle (px, origin bottom-left) of the cover frame without its 2 px border,
    // on a screen of that size.
    static engine::Rect GetCoverGrabRect(int screenWidth, int screenHeight);
    // The cover as it is uploaded: the visible part of the frame when the cover is larger than
    // it, else the cover's own picture.
    std::shared_ptr<engine::Texture> TakeCover();
    // Writes record and cover (Base64 PNG) to the device cache; on failure the earlier cache
    // stays and the message says so.
    bool CacheSaveMap(const std::string& recordText, const std::string& cover);
    // The steps of the save road, as the server answers.
    void OnSaveMapUploadDataSuccess(const std::string& url);
    void OnSaveMapUploadCoverSuccess(const std::string& url);
    void OnSaveMapUpload(int32_t sid, bool isNewMap);
    // The level record of the scene as it stands.
    MapData BuildSaveMapData() const;
    // Reading own levels and the cover picture (UIPageEditorPhoneRead.cpp).
    // Opens the read panel on the drafts tab and asks for the player's levels.
    void ShowReadMap();
    void HideReadMap();
    // The player's levels arrived: both tabs' copies replaced, the drafts shown.
    void OnResponeMyStageList(const std::vector<MapInfo>& mapInfosUploaded,
                              const std::vector<MapInfo>& mapInfosUnupload);
    // A tab of the read panel: its copy at once, or the list asked for first.
    void OnClickReadMapTab(bool isUploaded);
    // One button per level, three to a row.
    void ShowMyMap(const std::vector<MapInfo>& mapInfos, bool isUploaded);
    // A level of the list is read into the scene (outside world first). Its name, note and id
    // are taken over once it is built: a published level saves as a new draft, a draft over
    // itself; a download that fails leaves them as they were.
    void OpenReadMap(const MapInfo& mapInfo, bool isUploaded);
    // The draft the community page chose is read at set-up.
    void ShowUnUpLoadMap(const MapInfo& mapInfo);
    // The album (tag 2) on phones; the desktop builds read the picture at
    // DESKTOP_COVER_PICTURE_PATH.
    void ShowChoosePicture();
    // Reads a picture from a file: or https: address (a bare path is a file), then hands it to
    // `callBack`; nothing on an error or without a picture.
    engine::Routine GetTex2DFromUrl_IEnumerator(
        std::string url, std::function<void(std::shared_ptr<engine::Texture>)> callBack);
    // The save panel's cover picture shrinks (in) or grows (out) by 40 px times (aspect, 1),
    // never below saveMapCoverMinSize nor above saveMapCoverOriginSize.
    void On_PinchInMapCover();
    void On_PinchOutMapCover();
    // A picked picture becomes the cover at its native size, which becomes the largest size, and
    // is centred; a missing one is ignored.
    void OnMapCoverLoaded(std::shared_ptr<engine::Texture> texture);
    // The picture desktop builds take as the cover; set by the desktop front end.
    static inline std::string DESKTOP_COVER_PICTURE_PATH = "cover.png";
    // The read panel's buttons: three to a row, 132 px apart from x 66, rows 96 px apart from
    // y -50; the list grows 96 px a row and 10 px more.
    static constexpr float READ_MAP_STEP_X = 132.0f;
    static constexpr float READ_MAP_STEP_Y = 96.0f;
    static constexpr float READ_MAP_FIRST_X = 66.0f;
    static constexpr float READ_MAP_FIRST_Y = -50.0f;
    static constexpr float COVER_PINCH_STEP = 40.0f;
    static constexpr int TEXT_LOADING_OWN_LEVEL = 522;
    static constexpr int TEXT_LOADING_MY_LEVELS = 600;
    const std::shared_ptr<engine::Texture>& GetMapCoverTexture() const { return mapCoverTexture; }
    // Test play: the scene as it stands starts as a running level with the tools hidden, or the
    // level page's wait tip says which required objects are missing. Nothing while a stroke or
    // a move is held.
    void Play();
    // Ends the test play (stop button, the level's exit, Escape's restart aside): the publish
    // flag cleared, the save panel opened after a successful publish test play, the level
    // restored to the snapshot taken at the start, the player gone and the tools back.
    static void StopPlay();
    // Line 601 followed by the missing required objects' lines, joined by ","; isMissing tells
    // whether any is missing.
    static std::string GetMissingObjectsTip(bool& isMissing);
    // The level page's wait tip with its close button.
    static void ShowLevelWaitTip(const std::string& text);

    // ---- fields, in the page's order (editor-set ones are set from the tree by InitPage) ----
    std::vector<engine::Ref<engine::Image>> imageItemDown;
    engine::Ref<engine::GameObject> gameObjectMenu;
    engine::Ref<engine::GameObject> gameObjectSaveMap;
    engine::Ref<engine::GameObject> gameObjectReadMap;
    engine::Ref<engine::GameObject> gameObjectReadTopic;
    engine::Ref<engine::GameObject> goImagePenTutorial;
    engine::Ref<engine::Slider> sliderCameraView;
    engine::Ref<engine::Button> buttonReadMap;
    engine::Ref<engine::RectTransform> rectTransfromReadMapContent;
    engine::Ref<engine::Text> textMemoryCount;
    int32_t memoryCount = 0;
    engine::Ref<engine::InputField> textMapName;
    engine::Ref<engine::InputField> textMapNote;
    engine::Ref<engine::GameObject> gameObjectLeftTool;
    engine::Ref<engine::GameObject> gameObjectDownTool;
    std::vector<engine::Ref<engine::GameObject>> itemPackages;
    engine::Ref<engine::Image> imageSelectAttribute;
    engine::Ref<Actor> selcetActorInScene;
    engine::Ref<engine::Text> textIdForSet;
    engine::Ref<engine::Text> textIntroduceID;
    engine::Ref<engine::Image> imageID;
    engine::Ref<engine::Image> imageItemGround;
    engine::Ref<engine::Image> imageItemStone;
    engine::Ref<engine::Image> imageCurTopicTag;
    engine::Ref<engine::Image> imageSaveMapCover;
    engine::Ref<engine::RectTransform> contentSaveMapCover;
    std::vector<engine::Ref<engine::Image>> imageThemeCover;
    std::vector<SpritePtr> spriteTheme;
    // The built-in heads, 0 to HEAD_COUNT (0: head 1's picture, for a missing head).
    static constexpr int HEAD_COUNT = 16;
    std::vector<SpritePtr> spriteHead;
    std::vector<engine::Ref<engine::GameObject>> nameHelps;
    bool isShowNameHelps = false;
    engine::Ref<engine::Image> imageDragBG;
    engine::Ref<engine::Image> imageItemBG;
    std::string imageSelectSpriteName;
    engine::Ref<engine::Image> imagePen;
    engine::Ref<MyDragButton> buttonDraw;
    engine::Ref<engine::Image> imageCurGird;
    engine::Ref<engine::Image> imageGirds;
    std::vector<engine::Ref<engine::Button>> listButtonReadMaps;
    engine::Vector2 offsetInput;
    bool isPenTowardDown = true;
    bool isPenTowardLeft = true;
    int32_t curItemPackageIndex = 0;
    std::vector<engine::Ref<engine::Image>> listImageIDs;
    engine::Ref<MyDragButton> buttonSelectMove;
    engine::Vector2 posTouchDown;
    engine::Vector2 posSelectImage;
    int32_t topicIndex = 0;
    engine::Ref<engine::Image> imageIDCache;
    bool isSelectRemove = false;
    engine::Vector2 preDrawGird;
    std::vector<engine::Ref<MyAttribute>> listSelectAttributes;
    // Null until the first template is shown.
    std::optional<std::vector<engine::Ref<engine::Image>>> listTemplate;
    // Undo records and the actors of the gesture in progress.
    std::vector<std::vector<engine::Ref<Actor>>> listActionActors;
    std::vector<std::vector<SpriteData>> listActionActorsSpriteData;
    std::vector<UndoAction> listAction;
    std::vector<engine::Ref<Actor>> listDrawActors;
    std::vector<engine::Ref<Actor>> listMoveActors;
    std::vector<std::vector<engine::Vector2>> listActionActorsPos;
    std::vector<SpriteData> listActionRemoveActorsSpriteData;
    std::vector<float> listActionActorsAngle;
    std::vector<std::string> listActionActorsConfig;
    std::vector<std::vector<engine::Vector2>> preListActionActorsIJ;
    std::optional<MapData> saveMapData;
    std::string saveMapCoverUrl;
    std::string saveMapDataUrl;
    int32_t saveMapSid = 0;
    int32_t saveMapTimeCost = 0;
    bool isSaveMapPublish = false;
    int32_t saveMapSidFromReadMap = -1;
    // None until the first list reply.
    std::optional<std::vector<MapInfo>> mapinfos_uploaded;
    std::optional<std::vector<MapInfo>> mapinfos_unupload;
    engine::Ref<Actor> selectActorToAttribute;
    // Lives in RunMode, where pushable blocks read it.
    inline static bool& isRealseSelectMove = RunMode::isRealseSelectMove;
    bool isRealseDrawMove = true;
    engine::Vector2 saveMapCoverOriginSize{416.0f, 320.0f};
    engine::Vector2 saveMapCoverMinSize{416.0f, 320.0f};
    engine::Ref<engine::Transform> randomThingParent;
    bool isEverUsedImageID = false;

  private:
    struct NameRows;
    // The game scene's scene-model page; null without one.
    static UIPageEditor* GetSceneModel();
    // Whether the scene holds an object the player placed (anything but the template's).
    bool HasOwnObjects() const;
    // Leaves at once with only the template in the scene, otherwise asks first.
    void AskQuit();
    // The message for a part of the editor this build does not bring yet; OK closes it.
    void ShowPartNotInBuild();
    // The image of the button of that name, or null.
    engine::Image* GetButtonImage(std::string_view buttonName) const;
    // The phone-UI sprite of that name on the button's image (placeholder when the atlas lacks
    // it, so that the page can still tell states apart by the sprite's name).
    void SetButtonSprite(std::string_view buttonName, std::string_view spriteName) const;
    // StopPlay's steps that need the page: the flow idle, the tools, camera and badges back,
    // the scene restored to the test's first snapshot.
    void StopPlayOnPage(GameController& controller);

    std::shared_ptr<engine::Texture> mapCoverTexture;
    // The quit question, made under the page when first asked.
    engine::Ref<ChooseTips> chooseTips;
};

}  // namespace twofold
