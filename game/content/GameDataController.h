#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/ProcessReset.h"
#include "game/content/LazySingleton.h"
#include "game/content/SceneSnapshotStack.h"

namespace twofold {

// The state of the level run in progress: next map, inside flag, memory points put down and when,
// collectibles, story index and wait, played movie, shown mechanic pages, the rewind and its
// scene snapshots. A plain singleton of the game scene, made by the first GetInstance and
// forgotten by OnDestroyed, so it lasts one visit of the game scene. Times are real seconds since
// start-up. Main thread only.
class GameDataController;

// What taking and reading a snapshot does to the level's scene, whose actors and page live above
// this folder. The game's wiring sets the one the level uses (GameDataController::
// SetSceneSnapshotter); without one the snapshot calls keep only the records.
class SceneSnapshotter {
  public:
    virtual ~SceneSnapshotter() = default;
    // Pushes one entry of every list: the scene as it stands, `spriteName` the rewind's icon.
    virtual void SaveScene(GameDataController& data, const std::string& spriteName) = 0;
    // The level page's part of IsCanReadScene, once the run's own rules did not settle it.
    virtual bool IsCanReadScene(const GameDataController& data) const = 0;
    // The accepted rewind's start: counts the click, kills the player, times the black page.
    virtual void ReadScene(GameDataController& data, bool clickBtn) = 0;
    // The snapshots were cleared back to the level start: the page shows no rewind icon.
    virtual void OnSaveSceneCleared() = 0;
    virtual void ReadAllAtBlackScreen(GameDataController& data, bool isToInit) = 0;
    virtual void RefreshMapInEditorWithoutLoadedMap(GameDataController& data) = 0;
};

class GameDataController : public LazySingleton<GameDataController> {
  public:
    // Level start: memory and collect counts 0, fresh shown-detail flags, snapshots cleared.
    void OnGameStateEnterStart();
    // Level restart: as the start but the shown-detail flags stay; the rewind cooldown counts
    // as elapsed.
    void OnGameStateEnterRestart();

    // Real seconds after a memory point before the next may be put (MathUtil::CD_MEMORYPOINT).
    static constexpr float CD_MEMORYPOINT = 1.0f;
    // Real seconds the rewind waits after a restart (MathUtil::CD_READSCENE).
    static constexpr float CD_READSCENE = 4.0f;

    // Each refreshes the level page's data panel; the time of the last point stays.
    void ClearMemoryPointCount();
    void AddMemoryPointCount();
    int GetMemoryPointCount() const { return countMemoryPoint; }
    void SetTimePutMemory(double time) { timePutMemory = time; }
    double GetPreTimePutMemory() const { return timePutMemory; }
    // Not while the tutorial forbids it, the map's allowance is used up or the inside world is
    // shown; then only CD_MEMORYPOINT after the last point.
    bool IsCanPutMemoryPoint() const;

    // Each refreshes the level page's data panel.
    void SetCollectCount(int count);
    void AddColletCount() { SetCollectCount(colletCount + 1); }
    void ClearCollectCount() { SetCollectCount(0); }
    int GetCollectCount() const { return colletCount; }

    // Written only by the level flow's world switch.
    bool GetIsInside() const { return isInside; }
    void SetIsInside(bool value) { isInside = value; }
    bool GetIsReadScene() const { return isReadScene; }
    void SetIsReadScene(bool value) { isReadScene = value; }
    // Number of DetailType values, the one-time mechanic pages.
    static constexpr int DETAIL_TYPE_COUNT = 16;
    // detailType 0..DETAIL_TYPE_COUNT-1; others are ignored (and read as not shown).
    void SetShowedDetail(int detailType);
    bool GetIsShowedDetail(int detailType) const;
    // Detail pages are queued and the coming pause must show them instead of the pause page
    // (the level's detail page sets it; UIPageDetail::IsWillShowDetail is this flag).
    bool GetIsWillShowDetail() const { return isWillShowDetail; }
    void SetIsWillShowDetail(bool isShow) { isWillShowDetail = isShow; }
    // The detail page shown last, a DetailType value, -1 for none; it outlives the game scene
    // (UIPageDetail::curDetailType is this value).
    static inline int curDetailType = -1;
    // The current level has been completed; cleared by the level start (SuccessPoint::isSuccessed
    // is this flag).
    static inline bool isSuccessed = false;
    // The level's end has been recorded in the story's progress; cleared by the level start
    // (SuccessPoint::isWorldShown is this flag). A success point added after the start, as the
    // eagle's is, must not find the last level's record.
    static inline bool isLevelEndRecorded = false;
    void SetNextMapID(int id) { nextMapID = id; }
    int GetNextMapID() const { return nextMapID; }
    void SetStroyIndex(int index) { stroyIndex = index; }
    int GetStroyIndex() const { return stroyIndex; }
    // Stores the frames still to wait before the story scene starts.
    void SetIsEtneredStroy(int frames) { enterStroyFrameWait = frames; }
    int GetEnterStroyFrameWait() const { return enterStroyFrameWait; }
    void SetIsPlayedMovie(bool value) { isPlayedMovie = value; }
    bool GetIsPlayedMovie() const { return isPlayedMovie; }
    // The CG state has sent the success points to the world map; its entry clears it, so one
    // visit acts once however long the touch is held.
    void SetIsCGShowWorldDone(bool value) { isCGShowWorldDone = value; }
    bool GetIsCGShowWorldDone() const { return isCGShowWorldDone; }
    // The level page's map id; 1 without a level page.
    int GetCurMapID() const;

    // ---- scene snapshots ----
    // Pushes one snapshot of the scene when the gate allows it: all tutorials finished, editor
    // test play, tutorial replay, community play or a chapter-pack map. spriteName is shown as
    // the read-scene item (the level-start entry of a community level shows none).
    void SaveScene(const std::string& spriteName);
    // A snapshot exists that a rewind may restore; in editor test play and community play the
    // level-start entry 0 does not count.
    bool IsExisSaveScene() const;
    // The rewind button may start a rewind now: never during one or at home; no cooldown in
    // test play, tutorial replay and community play; the level page's cooldown elsewhere.
    bool IsCanReadScene() const;
    // Starts a rewind when IsCanReadScene, or always when isDead: input is ignored and the
    // player loses its health point; the level flow restores the snapshot behind the black
    // page. clickBtn counts a recall.
    void ReadScene(bool isDead, bool clickBtn);
    // Level start and restart: every list keeps only entry 0 in editor test play and on map id
    // 0, else is emptied; the read-scene item is hidden.
    void ClearSaveScene();
    // Restores the newest snapshot taken outside a no-gravity cell and drops it with every newer
    // one; isToInit restores entry 0 and drops all (community play keeps entry 0). Nothing
    // without snapshots.
    void ReadAllAtBlackScreen(bool isToInit);
    // Puts an editor test play or community level back to its entry 0 (taken from the scene
    // first when there is none) and drops every later entry.
    void RefreshMapInEditorWithoutLoadedMap();
    // Null until the first accepted SaveScene.
    const SceneSnapshotStack* GetSceneSnapshotStack() const {
        return sceneSnapshotStack ? &*sceneSnapshotStack : nullptr;
    }
    // Snapshots held; 0 while the lists are absent.
    int GetSaveSceneDepth() const { return sceneSnapshotStack ? sceneSnapshotStack->Depth() : 0; }

    // The next snapshot is the level-start entry of a community level.
    bool isNetMapFirstSaveScene = false;

    // The scene side of the snapshots (not owned; null: records only).
    static void SetSceneSnapshotter(SceneSnapshotter* snapshotter) {
        sceneSnapshotter = snapshotter;
    }

  private:
    friend class LazySingleton<GameDataController>;
    // The level's snapshot worker reads and trims the records and the counts they keep.
    friend class LevelSnapshots;
    GameDataController() = default;
    static void RefreshData();
    // Editor test play and community play, whose entry 0 is the level start.
    static bool IsFirstEntryLevelStart();
    // The kinds of run that keep snapshots.
    bool IsSaveSceneOpen() const;

    int nextMapID = 0;
    bool isInside = false;
    int countMemoryPoint = 0;
    // Lowest float: the first point of a visit is never held back. Kept in double so a point
    // exactly CD_MEMORYPOINT later is not refused by float rounding of the clock.
    double timePutMemory = std::numeric_limits<float>::lowest();
    int colletCount = 0;
    int stroyIndex = 0;
    bool isPlayedMovie = false;
    bool isCGShowWorldDone = false;
    std::array<bool, DETAIL_TYPE_COUNT> isShowedDetail{};
    bool isWillShowDetail = false;
    int enterStroyFrameWait = 0;
    bool isReadScene = false;
    std::optional<SceneSnapshotStack> sceneSnapshotStack;
    static inline SceneSnapshotter* sceneSnapshotter = nullptr;
    // The wiring sets the snapshotter again after every reset.
    TWOFOLD_REGISTER_RESET(GameDataController, Statics, [] {
        curDetailType = -1;
        isSuccessed = false;
        isLevelEndRecorded = false;
        sceneSnapshotter = nullptr;
    });
};

}  // namespace twofold
