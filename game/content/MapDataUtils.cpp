/*
 * Holds the constant tables behind the map catalogue and the lookups that read them by map id,
 * world-map index or pack number. Map ids count from 1 while the tables count from 0, so lookups
 * by id subtract the first id they cover before indexing. The scene and world-map tables are
 * computed by constexpr functions, the others are written out by hand, and constinit makes them
 * ready before any dynamic initialization runs. Apart from these tables the answers depend on
 * shared state read at call time: the shown level, the run mode, the community level's memory
 * cells and the tutorial flags.
 */
#include "game/content/MapDataUtils.h"

#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/RunMode.h"
#include "game/content/ShownLevel.h"

namespace twofold {

namespace {

// Must be at least the highest id given a scene, now 409, and must equal the array size declared
// for MapSceneIndex in the header.
constexpr int SCENE_TABLE_LENGTH = 500;

// Backdrop scene by map id; ids not listed have scene 0.
constexpr std::array<int, SCENE_TABLE_LENGTH> MakeMapSceneIndex() {
    // Value initialization sets every entry to 0, which is what gives unlisted ids such as 2 or 29
    // scene 0.
    std::array<int, SCENE_TABLE_LENGTH> table{};
    // Both ends are inclusive and are map ids, not indexes: set(7, 12, 1) writes entries 6 to 11.
    // A later call overwrites an earlier one where ranges overlap. An id outside 1..500 would
    // index past the table, which stops the build because the table is evaluated at compile time.
    auto set = [&table](int firstMapID, int lastMapID, int scene) {
        for (int id = firstMapID; id <= lastMapID; ++id)
            table[id - 1] = scene;
    };
    set(1, 1, 1);
    set(7, 12, 1);
    set(13, 19, 2);
    set(20, 25, 3);
    set(26, 26, 1);
    set(27, 27, 2);
    set(28, 28, 3);
    set(30, 30, 3);
    set(31, 31, 2);
    set(32, 32, 3);
    set(34, 34, 1);
    set(41, 41, 1);
    set(43, 43, 1);
    // Chapter packs 1..9 and their hub maps 401..409.
    constexpr int packScenes[] = {5, 4, 7, 6, 2, 6, 8, 9, 5};
    for (int n = 1; n <= 9; ++n) {
        // Ten ids per pack: n = 3 gives first = 221, so 221..230 and hub 403 all take
        // packScenes[2], scene 7.
        const int first = 201 + 10 * (n - 1);
        set(first, first + 9, packScenes[n - 1]);
        set(400 + n, 400 + n, packScenes[n - 1]);
    }
    return table;
}

// The world map lists maps 1..34 in id order, so index i holds id i + 1. Both directions of the
// lookup read this table, so a changed order needs to be made only here.
constexpr std::array<int, 34> MakeMapIDFromLevelIndex() {
    std::array<int, 34> table{};
    for (int i = 0; i < 34; ++i)
        table[i] = i + 1;
    return table;
}

// Cells of a community level that brought none of its own.
constexpr std::array<engine::Vector2, 9> NET_MAP_DEFAULT_MEMORY_GIRD{
    {{14, 9}, {20, 9}, {}, {14, 9}, {20, 9}, {}, {14, 9}, {20, 9}, {}}};

}  // namespace

// Indexed by map id - 1. The row lengths 6, 6, 7, 6, 7 match the chapter sizes in
// GetBigLevelFromMapID, and each row uses every slot from 1 to its length once. A changed chapter
// boundary therefore needs new rows here too.
constinit const std::array<int, 32> MapDataUtils::CGInBGPos{
    1, 3, 4, 5, 6, 2,     // chapter 1
    1, 4, 5, 6, 3, 2,     // chapter 2
    1, 2, 5, 6, 7, 4, 3,  // chapter 3
    1, 4, 2, 6, 3, 5,     // chapter 4
    1, 5, 6, 7, 4, 2, 3,  // chapter 5
};

// Entry id - 1 belongs to map id, with home (33) as the last entry: map 3 has 7, map 32 has 5.
constinit const std::array<int, 33> MapDataUtils::CollectTotalCount{
    2, 4, 7, 5, 5, 7, 5, 4, 8, 6,  // maps 1-10
    5, 5, 7, 7, 5, 4, 6, 7, 5, 6,  // maps 11-20
    4, 6, 8, 5, 6, 5, 6, 6, 7, 7,  // maps 21-30
    8, 5, 0,                       // maps 31, 32 and home
};

constinit const std::array<int, 34> MapDataUtils::MapIDFromLevelIndex = MakeMapIDFromLevelIndex();

constinit const std::array<int, SCENE_TABLE_LENGTH> MapDataUtils::MapSceneIndex =
    MakeMapSceneIndex();

// Row id - 1 belongs to story map id. A level's own cells come first and {} fills the rest of the
// three, so a filler cannot be told from a real cell at (0, 0). Levels 17 and 32 use all three
// cells, so a row need not end in a filler.
constinit const std::array<MapDataUtils::MemoryRow, 32> MapDataUtils::MemoryGirdPos{{
    {{{15, 10}, {18, 6}, {}}},        // 1
    {{{16, 5}, {}, {}}},              // 2
    {{{17, 6}, {}, {}}},              // 3
    {{{21, 5}, {17, 5}, {}}},         // 4
    {{{18, 4}, {19, 5}, {}}},         // 5
    {{{22, 7}, {}, {}}},              // 6
    {{{21, 9}, {25, 8}, {}}},         // 7
    {{{19, 9}, {}, {}}},              // 8
    {{{21, 3}, {28, 4}, {}}},         // 9
    {{{16, 9}, {29, 7}, {}}},         // 10
    {{{23, 9}, {24, 3}, {}}},         // 11
    {{{15, 7}, {}, {}}},              // 12
    {{{25, 9}, {}, {}}},              // 13
    {{{18, 5}, {24, 5}, {}}},         // 14
    {{{19, 11}, {28, 3}, {}}},        // 15
    {{{19, 5}, {}, {}}},              // 16
    {{{15, 4}, {23, 8}, {27, 6}}},    // 17
    {{{24, 4}, {26, 9}, {}}},         // 18
    {{{14, 5}, {22, 7}, {}}},         // 19
    {{{20, 7}, {27, 7}, {}}},         // 20
    {{{20, 10}, {25, 7}, {}}},        // 21
    {{{24, 7}, {}, {}}},              // 22
    {{{25, 13}, {31, 7}, {}}},        // 23
    {{{23, 7}, {25, 6}, {}}},         // 24
    {{{30, 6}, {}, {}}},              // 25
    {{{25, 4}, {}, {}}},              // 26
    {{{19, 9}, {29, 3}, {}}},         // 27
    {{{24, 12}, {30, 4}, {}}},        // 28
    {{{22, 10}, {24, 11}, {}}},       // 29
    {{{18, 11}, {}, {}}},             // 30
    {{{23, 9}, {24, 9}, {}}},         // 31
    {{{23, 9}, {30, 10}, {32, 10}}},  // 32
}};
// In each pack table the row is the id's offset from the pack's first id, so rows must stay in id
// order and number exactly DLCLevelCount; a left-out row at the end would silently become three
// filler cells.
constinit const std::array<MapDataUtils::MemoryRow, MapDataUtils::DLCLevelCount>
    MapDataUtils::MemoryGirdPosDLC1{{
        {{{18, 9}, {}, {}}},   // 201
        {{{20, 8}, {}, {}}},   // 202
        {{{16, 8}, {}, {}}},   // 203
        {{{23, 9}, {}, {}}},   // 204
        {{{17, 8}, {}, {}}},   // 205
        {{{23, 6}, {}, {}}},   // 206
        {{{25, 6}, {}, {}}},   // 207
        {{{19, 11}, {}, {}}},  // 208
        {{{17, 9}, {}, {}}},   // 209
        {{{15, 10}, {}, {}}},  // 210
    }};
constinit const std::array<MapDataUtils::MemoryRow, MapDataUtils::DLCLevelCount>
    MapDataUtils::MemoryGirdPosDLC2{{
        {{{18, 5}, {}, {}}},         // 211
        {{{20, 7}, {}, {}}},         // 212
        {{{19, 10}, {}, {}}},        // 213
        {{{23, 8}, {}, {}}},         // 214
        {{{19, 8}, {}, {}}},         // 215
        {{{18, 8}, {}, {}}},         // 216
        {{{26, 12}, {29, 13}, {}}},  // 217
        {{{26, 11}, {29, 12}, {}}},  // 218
        {{{20, 11}, {}, {}}},        // 219
        {{{24, 6}, {27, 10}, {}}},   // 220
    }};
constinit const std::array<MapDataUtils::MemoryRow, MapDataUtils::DLCLevelCount>
    MapDataUtils::MemoryGirdPosDLC3{{
        {{{15, 7}, {}, {}}},       // 221
        {{{17, 11}, {}, {}}},      // 222
        {{{18, 11}, {}, {}}},      // 223
        {{{17, 10}, {}, {}}},      // 224
        {{{20, 4}, {}, {}}},       // 225
        {{{15, 5}, {}, {}}},       // 226
        {{{18, 7}, {}, {}}},       // 227
        {{{15, 7}, {16, 7}, {}}},  // 228
        {{{15, 5}, {20, 8}, {}}},  // 229
        {{{21, 7}, {}, {}}},       // 230
    }};
constinit const std::array<MapDataUtils::MemoryRow, MapDataUtils::DLCLevelCount>
    MapDataUtils::MemoryGirdPosDLC4{{
        {{{23, 9}, {}, {}}},   // 231
        {{{22, 10}, {}, {}}},  // 232
        {{{19, 8}, {}, {}}},   // 233
        {{{18, 6}, {}, {}}},   // 234
        {{{22, 10}, {}, {}}},  // 235
        {{{21, 9}, {}, {}}},   // 236
        {{{17, 12}, {}, {}}},  // 237
        {{{17, 8}, {}, {}}},   // 238
        {{{17, 5}, {}, {}}},   // 239
        {{{17, 11}, {}, {}}},  // 240
    }};
constinit const std::array<MapDataUtils::MemoryRow, MapDataUtils::DLCLevelCount>
    MapDataUtils::MemoryGirdPosDLC5{{
        {{{19, 9}, {19, 7}, {}}},  // 241
        {{{18, 7}, {}, {}}},       // 242
        {{{17, 10}, {}, {}}},      // 243
        {{{15, 4}, {}, {}}},       // 244
        {{{21, 5}, {}, {}}},       // 245
        {{{24, 7}, {}, {}}},       // 246
        {{{15, 6}, {}, {}}},       // 247
        {{{17, 9}, {}, {}}},       // 248
        {{{20, 10}, {}, {}}},      // 249
        {{{22, 7}, {}, {}}},       // 250
    }};
constinit const std::array<MapDataUtils::MemoryRow, MapDataUtils::DLCLevelCount>
    MapDataUtils::MemoryGirdPosDLC6{{
        {{{15, 6}, {}, {}}},   // 251
        {{{17, 12}, {}, {}}},  // 252
        {{{18, 11}, {}, {}}},  // 253
        {{{16, 6}, {}, {}}},   // 254
        {{{16, 8}, {}, {}}},   // 255
        {{{25, 7}, {}, {}}},   // 256
        {{{15, 10}, {}, {}}},  // 257
        {{{12, 8}, {}, {}}},   // 258
        {{{13, 6}, {}, {}}},   // 259
        {{{21, 13}, {}, {}}},  // 260
    }};
// Several rows of this pack, such as 262 and 263, have no filler, so a loop over the cells must
// stop at the row's size and not wait for a (0, 0).
constinit const std::array<MapDataUtils::MemoryRow, MapDataUtils::DLCLevelCount>
    MapDataUtils::MemoryGirdPosDLC7{{
        {{{14, 9}, {20, 9}, {}}},         // 261
        {{{22, 11}, {20, 11}, {22, 7}}},  // 262
        {{{15, 10}, {15, 11}, {16, 7}}},  // 263
        {{{15, 9}, {17, 9}, {18, 5}}},    // 264
        {{{20, 9}, {24, 7}, {}}},         // 265
        {{{23, 7}, {15, 7}, {20, 12}}},   // 266
        {{{23, 9}, {24, 11}, {16, 10}}},  // 267
        {{{24, 8}, {}, {}}},              // 268
        {{{24, 6}, {}, {}}},              // 269
        {{{23, 10}, {22, 9}, {26, 7}}},   // 270
    }};
constinit const std::array<MapDataUtils::MemoryRow, MapDataUtils::DLCLevelCount>
    MapDataUtils::MemoryGirdPosDLC8{{
        {{{19, 10}, {}, {}}},       // 271
        {{{15, 10}, {}, {}}},       // 272
        {{{27, 8}, {}, {}}},        // 273
        {{{21, 9}, {}, {}}},        // 274
        {{{20, 10}, {}, {}}},       // 275
        {{{19, 12}, {20, 6}, {}}},  // 276
        {{{23, 9}, {}, {}}},        // 277
        {{{21, 7}, {}, {}}},        // 278
        {{{20, 12}, {}, {}}},       // 279
        {{{19, 7}, {25, 10}, {}}},  // 280
    }};
constinit const std::array<MapDataUtils::MemoryRow, MapDataUtils::DLCLevelCount>
    MapDataUtils::MemoryGirdPosDLC9{{
        {{{11, 9}, {}, {}}},   // 281
        {{{16, 11}, {}, {}}},  // 282
        {{{17, 10}, {}, {}}},  // 283
        {{{10, 7}, {}, {}}},   // 284
        {{{9, 6}, {}, {}}},    // 285
        {{{12, 8}, {}, {}}},   // 286
        {{{21, 4}, {}, {}}},   // 287
        {{{19, 14}, {}, {}}},  // 288
        {{{18, 6}, {}, {}}},   // 289
        {{{11, 5}, {}, {}}},   // 290
    }};

// clang-format off
constinit const std::array<MapDataUtils::HubDoorRow, 9>
    MapDataUtils::HubDoorGirdPos{{
        {{{10, 5}, {14, 8}, {16, 14}, {20, 14}, {29, 13}, {32, 15}, {35, 13}, {29, 5}, {32, 5}, {35, 5}}},  // 401
        {{{13, 5}, {12, 10}, {11, 14}, {18, 7}, {21, 7}, {24, 7}, {31, 6}, {31, 11}, {31, 15}, {20, 17}}},  // 402
        {{{11, 6}, {15, 8}, {23, 15}, {27, 5}, {24, 5}, {21, 5}, {34, 14}, {34, 10}, {34, 6}, {40, 6}}},  // 403
        {{{9, 5}, {9, 9}, {14, 12}, {18, 8}, {24, 8}, {24, 12}, {31, 13}, {32, 9}, {31, 5}, {35, 5}}},  // 404
        {{{7, 5}, {11, 7}, {9, 11}, {17, 11}, {17, 5}, {20, 5}, {33, 14}, {28, 12}, {25, 12}, {23, 12}}},  // 405
        {{{14, 6}, {20, 8}, {20, 12}, {25, 6}, {28, 6}, {28, 10}, {25, 10}, {28, 16}, {25, 16}, {33, 12}}},  // 406
        {{{12, 6}, {17, 6}, {22, 6}, {27, 6}, {24, 10}, {15, 10}, {19, 12}, {23, 14}, {15, 14}, {19, 16}}},  // 407
        {{{10, 5}, {13, 9}, {16, 5}, {19, 5}, {22, 5}, {28, 5}, {31, 5}, {34, 5}, {39, 5}, {37, 9}}},  // 408
        {{{14, 8}, {19, 6}, {21, 10}, {28, 11}, {33, 13}, {28, 15}, {33, 17}, {38, 15}, {38, 11}, {33, 7}}},  // 409
    }};
// clang-format on

bool MapDataUtils::IsCurMap(int id) {
    // Without a level page the optional is empty and no id matches, not even 0, which is a real id
    // (a community level). The test before the dereference is needed because reading an empty
    // optional is undefined.
    const std::optional<int> curMapID = GetCurMapID();
    return curMapID && *curMapID == id;
}

// The tests run from low to high and each relies on the ones before it. Only the first has a lower
// bound, so ids below 1 fall through to the second.
int MapDataUtils::GetBigLevelFromMapID(int id) {
    if (id >= 1 && id <= 6) return 1;
    if (id < 13) return 2;
    if (id <= 19) return 3;
    if (id <= 25) return 4;
    return 5;
}

// Each branch subtracts the last id of the chapter before: map 13 gives 13 - 12 = 1, map 25 gives
// 25 - 19 = 6. The boundaries must move together with those in GetBigLevelFromMapID, or chapter
// and level stop matching.
int MapDataUtils::GetSmallLevelFromMapID(int id) {
    if (id < 7) return id;
    if (id <= 12) return id - 6;
    if (id <= 19) return id - 12;
    if (id <= 25) return id - 19;
    return id - 25;
}

// The zeros are fixed text, not padding. Within maps 1..32 the level number goes no higher than 7,
// so both numbers come out as two digits: map 22 is chapter 4, level 3, giving "Level0403" plus
// the suffix.
std::string MapDataUtils::GetLevelEventName(int id, std::string_view suffix) {
    return "Level0" + std::to_string(GetBigLevelFromMapID(id)) + "0" +
           std::to_string(GetSmallLevelFromMapID(id)) + std::string(suffix);
}

int MapDataUtils::GetBigLevelFromMapID_DLC(int id) {
    if (id <= dlcStartLevel) return -1;
    // Subtracting 191 instead of 201 makes packs count from 1, and integer division keeps a pack's
    // ten ids together: 201 gives 10 / 10 = 1, 210 gives 19 / 10 = 1, 211 gives 20 / 10 = 2.
    return (id - 191) / 10;
}

int MapDataUtils::GetSmallLevelFromMapID_DLC(int id) {
    if (id <= dlcStartLevel) return -1;
    const int small = id % 10;
    // A pack's tenth level has an id ending in 0, so 210 reads as level 10 of pack 1, not level 0
    // of pack 2.
    return small == 0 ? 10 : small;
}

std::string MapDataUtils::GetMainAndDLCStage(int id) {
    // Both stay 0 for an id in neither range, which yields "0-0".
    int big = 0;
    int small = 0;
    // Includes home: 33 is chapter 5, level 8 by the story rules, so it reads "5-8".
    if (id >= 1 && id <= 33) {
        big = GetBigLevelFromMapID(id);
        small = GetSmallLevelFromMapID(id);
    } else if (id >= 200 && id <= 599) {
        // For example 217 gives 26 / 10 = 2 and 217 % 10 = 7, so "2-7".
        big = GetBigLevelFromMapID_DLC(id);
        small = GetSmallLevelFromMapID_DLC(id);
    }
    return std::to_string(big) + "-" + std::to_string(small);
}

int MapDataUtils::GetCGInBGPos(int index) {
    // Slots count from 1, so 0 can only mean that the index has no slot. The size is cast to int
    // to keep the comparison signed.
    if (index < 0 || index >= static_cast<int>(CGInBGPos.size())) return 0;
    return CGInBGPos[index];
}

int MapDataUtils::GetMapIDFromLevelIndex(int index) {
    const int count = static_cast<int>(MapIDFromLevelIndex.size());
    int i = index % count;
    // The remainder of a negative number is zero or negative in C++, so it is lifted back into
    // range: index -1 gives -1 + 34 = 33, which is map 34, while index 34 gives 0, which is map 1.
    if (i < 0) i += count;
    return MapIDFromLevelIndex[i];
}

int MapDataUtils::GetLevelIndexFromMapID(int id) {
    for (size_t i = 0; i < MapIDFromLevelIndex.size(); ++i) {
        if (MapIDFromLevelIndex[i] == id) return static_cast<int>(i);
    }
    return -1;
}

int MapDataUtils::GetSceneIndex(int id) {
    // An id equal to the table size is still valid, because it reads entry id - 1: 500 reads entry
    // 499.
    if (id > static_cast<int>(MapSceneIndex.size()) || id < 0) return 0;
    // Handled apart because id - 1 would be -1 here.
    if (id == 0) return MapSceneIndex[0];
    return MapSceneIndex[id - 1];
}

// Picks the source in a fixed order: pack table, then story table, then the community level's
// cells. The span only refers to its source and copies nothing. Table rows last as long as the
// program, but a span over netMapMemoryGridPoss dangles once that vector reallocates.
std::span<const engine::Vector2> MapDataUtils::GetMemoryGirdByMapID(int id) {
    for (int n = 1; n <= DLCCount; ++n) {
        // Pack ids are settled before the run mode is looked at, so they get their own row even
        // while a community level is being played. For 217, n is 2 and the row is 217 - 211 = 6,
        // which holds (26, 12), (29, 13) and a filler.
        if (IsInPack(n, id)) return GetMemoryGirdPosDLC(n)[id - GetDLCFirstMapID(n)];
    }
    // Outside community play an id of 0 gives an empty span, even if netMapMemoryGridPoss still
    // holds cells. During community play the id no longer matters, so a story id gets the
    // community cells as well.
    if (!RunMode::isPlayNetworkMap) {
        if (id < 1 || id > static_cast<int>(MemoryGirdPos.size())) return {};
        return MemoryGirdPos[id - 1];
    }
    if (!netMapMemoryGridPoss.empty()) return netMapMemoryGridPoss;
    return NET_MAP_DEFAULT_MEMORY_GIRD;
}

// This and the six gates below differ only in what they hand to IsCanDoTutorial: the index that
// selects the tutorial in a menu replay, the story map where it first runs, and its finished flag.
// The first two are unrelated numbers, here equal by chance of position but 4 and 5 for the next
// gate.
bool MapDataUtils::IsCanDoReadSceneTutorial() {
    return IsCanDoTutorial(2, 2, GameData::isFinishReadSceneTuorial);
}

bool MapDataUtils::IsCanDoBubbleTutorial() {
    return IsCanDoTutorial(4, 5, GameData::isFinishBubbleTuorial);
}

bool MapDataUtils::IsCanDoBoomTutorial() {
    return IsCanDoTutorial(5, 6, GameData::isFinishBoomTuorial);
}

bool MapDataUtils::IsCanDoDamageableOutsideTutorial() {
    return IsCanDoTutorial(6, 11, GameData::isFinishDamageableOutsideTuorial);
}

bool MapDataUtils::IsCanDoDamageableInsideTutorial() {
    return IsCanDoTutorial(7, 16, GameData::isFinishDamageableInsideTuorial);
}

bool MapDataUtils::IsCanDoNogravityTutorial() {
    return IsCanDoTutorial(8, 22, GameData::isFinishNongravityTuorial);
}

bool MapDataUtils::IsCanDoTVTutorial() {
    return IsCanDoTutorial(9, 24, GameData::isFinishTVTuorial);
}

std::optional<int> MapDataUtils::GetCurMapID() {
    const ShownLevel* view = ShownLevel::Current();
    // An empty result, not 0, stands for no level page, since 0 is the id of a community level.
    if (!view) return std::nullopt;
    return view->GetCurMapID();
}

bool MapDataUtils::IsCanDoTutorial(int replayIndex, int storyMapID, bool isFinished) {
    // A menu replay decides alone: the finished flag, the hide setting and the current map are not
    // consulted, so a finished tutorial can be replayed on any map. With index 5 chosen only the
    // gate passing 5 opens, whichever story map it names.
    if (GameData::isPlayFromTutorial) return GameData::indexOfPlayFromTutorial == replayIndex;
    if (isFinished) return false;
    return !GameSetting::IS_HIDE_ALL_TUTORIAL && IsCurMap(storyMapID);
}

// Does not check n; GetMemoryGirdByMapID passes only pack numbers from 1 to DLCCount.
const std::array<MapDataUtils::MemoryRow, MapDataUtils::DLCLevelCount>&
MapDataUtils::GetMemoryGirdPosDLC(int n) {
    // Holds pointers, so the returned reference is to the constant table itself and stays valid.
    // The list must follow pack order. If DLCCount grows without a new entry here, the last
    // pointers are null and the dereference below fails.
    static const std::array<const std::array<MemoryRow, DLCLevelCount>*, DLCCount> tables{
        &MemoryGirdPosDLC1, &MemoryGirdPosDLC2, &MemoryGirdPosDLC3,
        &MemoryGirdPosDLC4, &MemoryGirdPosDLC5, &MemoryGirdPosDLC6,
        &MemoryGirdPosDLC7, &MemoryGirdPosDLC8, &MemoryGirdPosDLC9};
    return *tables[n - 1];
}

}  // namespace twofold
