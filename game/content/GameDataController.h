#pragma once

#include <array>
#include <limits>
#include <string>

#include "game/core/LazySingleton.h"

namespace twofold {

// The state of the level run in progress: next map, inside flag, memory points put down and when,
// collectibles, story index and wait, played movie, shown mechanic pages, rewind flag. A plain
// singleton of the game scene, made by the first GetInstance and forgotten by OnDestroyed, so it
// lasts one visit of the game scene. Times are real seconds since start-up. Main thread only.
class GameDataController : public LazySingleton<GameDataController> {
  public:
    // Level start: memory and collect counts 0, fresh shown-detail flags, snapshots cleared.
    void OnGameStateEnterStart();
    // Level restart: as the start but the shown-detail flags stay; the rewind cooldown counts
    // as elapsed.
    void OnGameStateEnterRestart();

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

    // Scene snapshots. For now the stack keeps nothing: SaveScene records nothing, there is
    // never a snapshot to restore; saving and restoring arrive with the scene snapshots.
    void ClearSaveScene() {}
    void SaveScene(const std::string&) {}
    bool IsExisSaveScene() const { return false; }
    void ReadAllAtBlackScreen(bool) {}
    // Puts an editor or community level back to its level-start snapshot; nothing yet.
    void RefreshMapInEditorWithoutLoadedMap() {}

    // The next snapshot is the level-start entry of a community level.
    bool isNetMapFirstSaveScene = false;

  private:
    friend class LazySingleton<GameDataController>;
    GameDataController() = default;
    static void RefreshData();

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
    int enterStroyFrameWait = 0;
    bool isReadScene = false;
};

}  // namespace twofold
