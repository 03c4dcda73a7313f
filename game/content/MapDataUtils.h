#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ProcessReset.h"

namespace twofold {

// The map catalogue: what kind of level a map id is, its chapter and level numbers, backdrop
// scene, collectible count, birth position and memory-point cells. Map ids: 0 community level
// (or a level under test in the editor), 1..32 story, 33 home, 34 town, 41..43 menu tutorials,
// 91 + t editor template of theme t, 201..290 chapter packs 1..9 (ten ids each), 401..409 the
// packs' hub maps. "The current map" is the map id shown by the level page of the game scene.
// Static only; the tables are constant. Main thread only.
class MapDataUtils {
  public:
    MapDataUtils() = delete;

    // Grid cells of one level's memory points: (column, row), whole numbers.
    using MemoryRow = std::array<engine::Vector2, 3>;

    static constexpr int MapIDForTopic0 = 91;
    static constexpr int MapIDForDLC1 = 201;
    static constexpr int MapIDForDLC2 = 211;
    static constexpr int MapIDForDLC3 = 221;
    static constexpr int MapIDForDLC4 = 231;
    static constexpr int MapIDForDLC5 = 241;
    static constexpr int MapIDForDLC6 = 251;
    static constexpr int MapIDForDLC7 = 261;
    static constexpr int MapIDForDLC8 = 271;
    static constexpr int MapIDForDLC9 = 281;
    // Hub map of pack 1; the hub of pack n is MapIDForDLC1Portal + n - 1.
    static constexpr int MapIDForDLC1Portal = 401;

    // Memory-point cells of the community level being shown, set by the level page; empty when
    // that level has none (or none was shown).
    static inline std::vector<engine::Vector2> netMapMemoryGridPoss;
    // Anchored canvas position (px) of the player at the last use of a shown hub door, and the
    // hub it was kept on; PORTAL_PLAYER_POS_NONE when none is kept. Only that hub's next birth
    // uses it (Portal::PlayerPos and Portal::PlayerPosMapID are these).
    static constexpr engine::Vector2 PORTAL_PLAYER_POS_NONE{-1000.0f, -1000.0f};
    static inline engine::Vector2 portalPlayerPos = PORTAL_PLAYER_POS_NONE;
    static inline int portalPlayerPosMapID = 0;
    static void ResetPortalPlayerPos() {
        portalPlayerPos = PORTAL_PLAYER_POS_NONE;
        portalPlayerPosMapID = 0;
    }
    TWOFOLD_REGISTER_RESET(MapDataUtils, Statics, [] {
        netMapMemoryGridPoss.clear();
        ResetPortalPlayerPos();
    });

    // Kinds of map id.
    // Any id of the list above.
    static constexpr bool IsKnownMapID(int id) {
        return id == 0 || IsShippedMapID(id) ||
               (id >= MapIDForTopic0 && id < MapIDForTopic0 + TopicCount);
    }
    // A level that ships with the game and is loaded by its own id: story, home, town, menu
    // tutorials, pack levels and hubs. Community levels and editor templates are not.
    static constexpr bool IsShippedMapID(int id) {
        return (id >= 1 && id <= TownMapID) ||
               (id >= FirstTutorialMapID && id <= LastTutorialMapID) ||
               (id >= MapIDForDLC1 && id < GetDLCFirstMapID(DLCCount + 1)) || IsToDLCMap(id);
    }
    static constexpr bool IsNetworkMap(int id) { return id == 0; }
    static constexpr bool IsMainLevel(int id) { return id >= 1 && id <= 32; }
    static constexpr bool IsLastLevel(int id) { return id == 32; }
    // The last level of a chapter, followed by its chapter video.
    static constexpr bool IsVideoMap(int id) {
        return id == 6 || id == 12 || id == 19 || id == 25 || id == 32;
    }
    // Every pack level, and also 291..400, which no pack holds.
    static constexpr bool IsDLC(int id) { return id > dlcStartLevel && id <= dlcEndLevel; }
    static constexpr bool IsDLC1(int id) { return IsInPack(1, id); }
    static constexpr bool IsDLC2(int id) { return IsInPack(2, id); }
    static constexpr bool IsDLC3(int id) { return IsInPack(3, id); }
    static constexpr bool IsDLC4(int id) { return IsInPack(4, id); }
    static constexpr bool IsDLC5(int id) { return IsInPack(5, id); }
    static constexpr bool IsDLC6(int id) { return IsInPack(6, id); }
    static constexpr bool IsDLC7(int id) { return IsInPack(7, id); }
    static constexpr bool IsDLC8(int id) { return IsInPack(8, id); }
    static constexpr bool IsDLC9(int id) { return IsInPack(9, id); }
    // A pack's hub map (401..409).
    static constexpr bool IsToDLCMap(int id) {
        return id >= MapIDForDLC1Portal && id < MapIDForDLC1Portal + DLCCount;
    }
    static constexpr bool IsToDLCMap1(int id) { return id == MapIDForDLC1Portal; }
    static constexpr bool IsToDLCMap2(int id) { return id == MapIDForDLC1Portal + 1; }
    static constexpr bool IsToDLCMap3(int id) { return id == MapIDForDLC1Portal + 2; }
    static constexpr bool IsToDLCMap4(int id) { return id == MapIDForDLC1Portal + 3; }
    static constexpr bool IsToDLCMap5(int id) { return id == MapIDForDLC1Portal + 4; }
    static constexpr bool IsToDLCMap6(int id) { return id == MapIDForDLC1Portal + 5; }
    static constexpr bool IsToDLCMap7(int id) { return id == MapIDForDLC1Portal + 6; }
    static constexpr bool IsToDLCMap8(int id) { return id == MapIDForDLC1Portal + 7; }
    static constexpr bool IsToDLCMap9(int id) { return id == MapIDForDLC1Portal + 8; }
    static constexpr bool IsShowEagle(int id) { return id != HomeMapID; }
    // False while no level page is up.
    static bool IsCurMap(int id);
    // The map's backdrop is scene 3, the last story world.
    static bool IsLastMapScene(int id) { return GetSceneIndex(id) == 3; }

    // Story numbering: chapter 1 for 1..6, 2 for every other id below 13 (0 and negatives
    // included), 3 for 13..19, 4 for 20..25, 5 from 26 on.
    static int GetBigLevelFromMapID(int id);
    // The level within GetBigLevelFromMapID's chapter; the id itself below 7.
    static int GetSmallLevelFromMapID(int id);
    // "Level0" + chapter + "0" + level in chapter + suffix, for the level's design events.
    static std::string GetLevelEventName(int id, std::string_view suffix);
    // Pack numbering: (id - 191) / 10 and id mod 10 (0 read as 10); -1 up to 200.
    static int GetBigLevelFromMapID_DLC(int id);
    static int GetSmallLevelFromMapID_DLC(int id);
    // "chapter-level": story numbering for 1..33, pack numbering for 200..599, else "0-0".
    static std::string GetMainAndDLCStage(int id);

    static constexpr int GetHomeMapID() { return HomeMapID; }
    static constexpr int GetTownMapID() { return TownMapID; }
    // Canvas px.
    static constexpr engine::Vector2 GetEaglePos() { return eaglePos; }
    // Slot (from 1) of story level `index` (map id - 1, 0..31) in its chapter's gallery picture;
    // 0 outside that range.
    static int GetCGInBGPos(int index);
    // Map id of world-map level index (0..33 give maps 1..34); the index wraps every 34.
    static int GetMapIDFromLevelIndex(int index);
    // The first world-map index of map `id`, else -1.
    static int GetLevelIndexFromMapID(int id);
    // Collectibles of a map: the table up to 33 (home 0), 1 above it; below 1 the live actors
    // now carrying COLLECT (0 while no registry exists).
    static int GetCollectTotalCount(int id);
    // Backdrop scene 0..9; id 0 takes map 1's, ids above 500 and below 0 take 0.
    static int GetSceneIndex(int id);
    // Canvas px. Reading a hub map's remembered portal position uses it up (portalPlayerPos
    // goes back to PORTAL_PLAYER_POS_NONE).
    static engine::Vector2 GetBornPos(int id);
    // Memory-point cells of a map: the pack or story table's row (three cells, (0, 0) after the
    // level's own), on a community level netMapMemoryGridPoss or nine fixed cells when that is
    // empty; empty for ids no table covers. Valid until netMapMemoryGridPoss next changes.
    static std::span<const engine::Vector2> GetMemoryGirdByMapID(int id);

    // Whether an ability tutorial may run now: during a menu replay exactly when its replay
    // index is chosen; otherwise when it is unfinished, tutorials are not hidden and the current
    // map is its story map.
    static bool IsCanDoReadSceneTutorial();
    static bool IsCanDoBubbleTutorial();
    static bool IsCanDoBoomTutorial();
    static bool IsCanDoDamageableOutsideTutorial();
    static bool IsCanDoDamageableInsideTutorial();
    static bool IsCanDoNogravityTutorial();
    static bool IsCanDoTVTutorial();

    // Door cells (column, row) of the pack hubs, hub n's at index n - 1: the door read at index
    // i leads to the pack's level i. A door's centre lies on the lower left corner of its cell.
    using HubDoorRow = std::array<engine::Vector2, 10>;
    static const std::array<HubDoorRow, 9> HubDoorGirdPos;

  private:
    static constexpr int HomeMapID = 33;
    static constexpr int TownMapID = 34;
    static constexpr int DLCCount = 9;
    static constexpr int TopicCount = 10;
    static constexpr int FirstTutorialMapID = 41;
    static constexpr int LastTutorialMapID = 43;
    static constexpr engine::Vector2 eaglePos{-474.0f, -108.0f};
    static constexpr engine::Vector2 bornEaglePos{1032.0f, 380.0f};
    static constexpr int dlcStartLevel = 200;
    static constexpr int dlcEndLevel = 400;
    static constexpr int DLCLevelCount = 10;

    // First id of pack n (1..DLCCount).
    static constexpr int GetDLCFirstMapID(int n) { return MapIDForDLC1 + DLCLevelCount * (n - 1); }
    static constexpr bool IsInPack(int n, int id) {
        return id >= GetDLCFirstMapID(n) && id <= GetDLCFirstMapID(n) + DLCLevelCount - 1;
    }
    // The level page's map id; nullopt outside the game scene.
    static std::optional<int> GetCurMapID();
    // One ability-tutorial gate.
    static bool IsCanDoTutorial(int replayIndex, int storyMapID, bool isFinished);
    // Table of pack n (1..DLCCount).
    static const std::array<MemoryRow, DLCLevelCount>& GetMemoryGirdPosDLC(int n);

    static const std::array<int, 32> CGInBGPos;
    static const std::array<int, 33> CollectTotalCount;
    static const std::array<int, 34> MapIDFromLevelIndex;
    static const std::array<int, 500> MapSceneIndex;
    static const std::array<MemoryRow, 32> MemoryGirdPos;
    static const std::array<MemoryRow, DLCLevelCount> MemoryGirdPosDLC1;
    static const std::array<MemoryRow, DLCLevelCount> MemoryGirdPosDLC2;
    static const std::array<MemoryRow, DLCLevelCount> MemoryGirdPosDLC3;
    static const std::array<MemoryRow, DLCLevelCount> MemoryGirdPosDLC4;
    static const std::array<MemoryRow, DLCLevelCount> MemoryGirdPosDLC5;
    static const std::array<MemoryRow, DLCLevelCount> MemoryGirdPosDLC6;
    static const std::array<MemoryRow, DLCLevelCount> MemoryGirdPosDLC7;
    static const std::array<MemoryRow, DLCLevelCount> MemoryGirdPosDLC8;
    static const std::array<MemoryRow, DLCLevelCount> MemoryGirdPosDLC9;
};

}  // namespace twofold
