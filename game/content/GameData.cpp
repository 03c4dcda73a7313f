/*
 * Moves the game's static progress and settings fields between memory and three engine stores: the
 * progress store for what an exported save carries, the settings store for values of this device,
 * and the credential store for account ids and tokens. Load fills the fields once; Save writes
 * them back, flushes and raises events for code that reacts to a save. A copy of the progress from
 * elsewhere is imported into the progress store and then read through the same Load, so the limits
 * and overrides of the single loaders apply to it too. Many load and save pairs are generated by
 * macros keyed by the field's name.
 */
#include "game/content/GameData.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/ProgressStore.h"
#include "engine/store/SettingsStore.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"

namespace twofold {

namespace {

// PACK_PROGRESS_LOAD gives each pack this level, and Save compares the first four packs with it
// before raising AllLevelsPassedEvent.
constexpr int DLC_COMPLETE = 10;
// Any negative time means "no record"; KeepFurther tests for below zero, so a real time of 0 or
// more wins over it.
constexpr float NO_TIME_RECORD = -1.0f;

engine::ProgressStore& Store() {
    return engine::Engine::Current().Progress();
}
engine::SettingsStore& Local() {
    return engine::Engine::Current().Settings();
}
engine::CredentialStore& Secrets() {
    return engine::Engine::Current().Credentials();
}

// Flags are stored as 1 or 0; anything but exactly 1 reads as false.
bool ReadFlag(const std::string& key) {
    return Store().GetInt(key, 0) == 1;
}
void WriteFlag(const std::string& key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}
bool ReadLocalFlag(const std::string& key) {
    return Local().GetInt(key, 0) == 1;
}
void WriteLocalFlag(const std::string& key, bool value) {
    Local().SetInt(key, value ? 1 : 0);
}

// Arrays are one key per element: the prefix and the element's index plus keyBase.
template <std::size_t N>
void ReadFlags(std::array<bool, N>& values, const char* prefix, int keyBase) {
    // With keyBase 1, element 0 of isShowedCG is read from "isShowedCG1". Reading and writing must
    // use the same base, or the flags shift by one place.
    for (int i = 0; i < static_cast<int>(N); ++i)
        values[i] = ReadFlag(prefix + std::to_string(i + keyBase));
}
template <std::size_t N>
void WriteFlags(const std::array<bool, N>& values, const char* prefix, int keyBase) {
    for (int i = 0; i < static_cast<int>(N); ++i)
        WriteFlag(prefix + std::to_string(i + keyBase), values[i]);
}

void ReadTimes(GameData::DLCTimeRecord& times, const char* prefix) {
    // Levels count from 1 in the keys and from 0 in the array: the first time of pack 1 is kept
    // under "DLC1TimeRecord1". A missing key reads as NO_TIME_RECORD.
    for (int i = 0; i < GameData::DLC_LEVEL_COUNT; ++i)
        times[i] = Store().GetFloat(prefix + std::to_string(i + 1), NO_TIME_RECORD);
}
void WriteTimes(const GameData::DLCTimeRecord& times, const char* prefix) {
    for (int i = 0; i < GameData::DLC_LEVEL_COUNT; ++i)
        Store().SetFloat(prefix + std::to_string(i + 1), times[i]);
}

// The account id, its password, the guest token and the outside accounts' ids (which double as
// passwords) live only in the credential store. A copy left in the plain settings store or the
// save file by an earlier version is taken over and removed from the plain file at once.
const std::array<const char*, 6> SECRET_KEYS = {"unionIDRivpodWX", "unionIDRivpodQQ",
                                                "unionIDKorst",    "accountID",
                                                "accountPassword", "guestToken"};

std::string ReadSecret(const std::string& key) {
    std::optional<std::string> value = Secrets().Get(key);
    // The plain copy is taken only while no protected one exists; either way it goes, unless
    // the protected store cannot keep it (then it would be gone next time).
    const auto takeOver = [&](const std::string& plain) {
        engine::Log::AddSecret(plain);
        // The order of the tests matters: Set runs only when there is no protected value and the
        // plain one is not empty. If Set fails, the result is false and the caller leaves the
        // plain key where it is, but the value is still taken below, so the current run can use
        // it.
        const bool kept = value.has_value() || plain.empty() || Secrets().Set(key, plain);
        if (!value && !plain.empty()) value = plain;
        return kept;
    };
    engine::SettingsStore& local = Local();
    if (local.HasKey(key) && takeOver(local.GetString(key, ""))) {
        local.DeleteKey(key);
        local.Save();
    }
    engine::ProgressStore& store = Store();
    // The settings store was looked at first, so when both plain stores hold a non-empty value,
    // the settings one wins. By now `value` is set, and the progress store's copy is just deleted.
    if (store.HasKey(key) && takeOver(store.GetString(key, ""))) {
        store.DeleteKey(key);
        store.Flush();
    }
    return value.value_or(std::string());
}
// A progress copy from elsewhere (the server's, an imported file) never brings account ids or
// other secrets: the device keeps its own.
void DropImportedSecrets() {
    // Has to run between ImportJson and the Load that follows: ReadSecret would otherwise adopt an
    // imported id on a device whose credential store has none under that key.
    engine::ProgressStore& store = Store();
    for (const char* key : SECRET_KEYS) {
        if (store.HasKey(key)) {
            engine::Log::AddSecret(store.GetString(key, ""));
            store.DeleteKey(key);
        }
    }
}
void WriteSecret(const std::string& key, const std::string& value) {
    // Reading the stored value first means an unchanged secret causes no write, although every
    // save comes through here. An empty value removes the entry instead of storing an empty text.
    const std::optional<std::string> stored = Secrets().Get(key);
    if (value.empty()) {
        if (stored) Secrets().Remove(key);
    } else if (stored != value) {
        Secrets().Set(key, value);
    }
}

template <std::size_t N>
void KeepSet(std::array<bool, N>& merged, const std::array<bool, N>& other) {
    for (std::size_t i = 0; i < N; ++i)
        merged[i] = merged[i] || other[i];
}

// The progress as it stood on the device, so that a server copy older than it loses nothing.
struct DeviceProgress {
    int curLevel = 0;
    int detailCount = 0;
    std::array<int, GameData::STORY_LEVEL_COUNT> collectCount{};
    std::array<bool, GameData::STORY_LEVEL_COUNT> isShowedCG{};
    std::array<bool, GameData::ACHIEVEMENT_COUNT> isAchievemented{};
    std::array<bool, GameData::VIDEO_TIP_COUNT> isUnlockVideoTip{};
    std::array<bool, GameData::RATE_PROMPT_COUNT> isShowedRate{};
    std::array<GameData::DLCTimeRecord, GameData::DLC_COUNT> times{};
    // Holds the values behind GameData::FURTHEST_FLAGS in the same order; KeepFurther matches the
    // two by index.
    std::vector<bool> flags;

    // Copies by value, because the reload after an import overwrites these same static fields. The
    // caller must have loaded them already, or it captures bare defaults.
    static DeviceProgress Capture() {
        DeviceProgress p;
        p.curLevel = GameData::curLevel;
        p.detailCount = GameData::detailCount;
        p.collectCount = GameData::collectCount;
        p.isShowedCG = GameData::isShowedCG;
        p.isAchievemented = GameData::isAchievemented;
        p.isUnlockVideoTip = GameData::isUnlockVideoTip;
        p.isShowedRate = GameData::isShowedRate;
        // Packs count from 1 and the array from 0. DLC_COUNT must not exceed the packs
        // GetDLCTimeRecord knows, since its result is dereferenced here.
        for (int pack = 1; pack <= GameData::DLC_COUNT; ++pack)
            p.times[pack - 1] = *GameData::GetDLCTimeRecord(pack);
        for (bool* flag : GameData::FURTHEST_FLAGS)
            p.flags.push_back(*flag);
        return p;
    }

    // Highest level and counts, every flag set on either side, the better of two best times.
    void KeepFurther() const {
        GameData::curLevel = std::max(GameData::curLevel, curLevel);
        GameData::detailCount = std::max(GameData::detailCount, detailCount);
        for (int i = 0; i < GameData::STORY_LEVEL_COUNT; ++i)
            GameData::collectCount[i] = std::max(GameData::collectCount[i], collectCount[i]);
        KeepSet(GameData::isShowedCG, isShowedCG);
        KeepSet(GameData::isAchievemented, isAchievemented);
        KeepSet(GameData::isUnlockVideoTip, isUnlockVideoTip);
        KeepSet(GameData::isShowedRate, isShowedRate);
        for (int pack = 1; pack <= GameData::DLC_COUNT; ++pack) {
            GameData::DLCTimeRecord& merged = *GameData::GetDLCTimeRecord(pack);
            for (int i = 0; i < GameData::DLC_LEVEL_COUNT; ++i) {
                // A shorter time is better, but a negative one is no time at all, hence both sign
                // tests. Device 42.5 against imported 50 gives 42.5; device 42.5 against -1 gives
                // 42.5; device -1 leaves the imported time alone. A bare minimum would let -1 beat
                // every real record.
                const float device = times[pack - 1][i];
                if (device >= 0.0f && (merged[i] < 0.0f || device < merged[i])) merged[i] = device;
            }
        }
        for (std::size_t i = 0; i < flags.size(); ++i)
            *GameData::FURTHEST_FLAGS[i] = *GameData::FURTHEST_FLAGS[i] || flags[i];
    }
};

}  // namespace

// Flags that stay set if either side of a merge has them set. Capture and KeepFurther both loop
// over this table, so a new one-way flag needs just an entry here and a larger array size; a plain
// flag left out takes the imported copy's value in LoadNetSaveData.
const std::array<bool*, 17> GameData::FURTHEST_FLAGS = {
    &GameData::isFinishAllTutorial,
    &GameData::isFinishBubbleTuorial,
    &GameData::isFinishDamageableOutsideTuorial,
    &GameData::isFinishDamageableInsideTuorial,
    &GameData::isFinishNongravityTuorial,
    &GameData::isFinishBoomTuorial,
    &GameData::isFinishReadSceneTuorial,
    &GameData::isFinishTVTuorial,
    &GameData::isFinishAllLevel,
    &GameData::isUsedPKey,
    &GameData::isForbidAutoEnterLevel,
    &GameData::isGetFakeEnding,
    &GameData::isGetTrueEnding,
    &GameData::isFacebooked,
    &GameData::isShowedBind,
    &GameData::haveEnteredUGCEditor,
    &GameData::haveRegisterUGC,
};

// Packs count from 1, and any number without a case gives null. The pointer leads to the live
// static record, so writing through it, as KeepFurther does, changes what the next save stores.
GameData::DLCTimeRecord* GameData::GetDLCTimeRecord(int pack) {
    switch (pack) {
        case 1:
            return &DLC1TimeRecord;
        case 2:
            return &DLC2TimeRecord;
        case 3:
            return &DLC3TimeRecord;
        case 4:
            return &DLC4TimeRecord;
        case 5:
            return &DLC5TimeRecord;
        case 6:
            return &DLC6TimeRecord;
        case 7:
            return &DLC7TimeRecord;
        case 8:
            return &DLC8TimeRecord;
        case 9:
            return &DLC9TimeRecord;
        default:
            return nullptr;
    }
}

// A value added to the progress store needs its loader called here, ahead of the DropUnusedEntries
// at the end, because keys not read by then count as leftovers.
void GameData::Load() {
    // A second call must not read the stores again, as that would replace unsaved changes in the
    // fields with older stored values. ImportProgress and LoadNetSaveData clear the flag on
    // purpose to force a reload.
    if (isLoaded) return;
    isLoaded = true;
    LoadCurLevel();
    LoadCurLevelDLC1();
    LoadCurLevelDLC2();
    LoadCurLevelDLC3();
    LoadCurLevelDLC4();
    LoadCurLevelDLC5();
    LoadCurLevelDLC6();
    LoadCurLevelDLC7();
    LoadCurLevelDLC8();
    LoadCurLevelDLC9();
    LoadIndexOfPlayer();
    LoadLanguageIndex();
    LoadCollectCount();
    LoadIsShowedCG();
    LoadIsFinishAllTutorial();
    LoadIsFinishAllLevel();
    LoadIsUsedPKey();
    LoadIsForbidAutoEnterLevel();
    LoadIsGetFakeEnding();
    LoadIsGetTrueEnding();
    LoadIsFinishTVTutorial();
    LoadIsFinishReadSceneTuorial();
    LoadIsFinishBoomTutorial();
    LoadIsFinishBubbleTutorial();
    LoadIsFinishNongravityTutorial();
    LoadIsFinishDamageableInsideTutorial();
    LoadIsFinishDamageableOutsideTutorial();
    LoadmusicVol();
    LoadsoundVol();
    LoadliuhaiOffsetValue();
    LoadDetailCount();
    LoadloginDay1();
    LoadloginDay2();
    LoadloginDay3();
    LoadIsFacebooked();
    LoadIsAchievemented();
    LoadisShowedRate();
    LoadunionIDRivpodWX();
    LoadunionIDRivpodQQ();
    LoadunionIDKorst();
    LoadDLC1Record();
    LoadDLC2Record();
    LoadDLC3Record();
    LoadDLC4Record();
    LoadDLC5Record();
    LoadDLC6Record();
    LoadDLC7Record();
    LoadDLC8Record();
    LoadDLC9Record();
    LoadisBindWX();
    LoadisBindQQ();
    LoadisBindKorstChannel();
    LoadisShowedBind();
    LoadhaveEnteredUGCEditor();
    LoadhaveRegisterUGC();
    LoadantiAddictionID();
    LoadisUnlockVideoTip();

    LoadguestToken();
    LoadbindType();
    LoadguestUID();
    LoadisEverLogin();
    LoadaccountID();
    LoadaccountPassword();
    LoadcacheMapCoverBase64();
    LoadcacheMapData();
    LoadjoyStickMode();
    LoadtodayDate();
    LoadtodaySkin_PagePause_1();
    LoadtodaySkin_PagePause_2();
    LoadtodayTryOnTempSkin1();
    LoadtodayTryOnTempSkin2();
    LoadLocalRegisterAddiction();
    // Every key the game keeps was read above; what is left in the file is damage.
    Store().DropUnusedEntries();
}

// Puts the rows into the progress store without flushing it; Save does that afterwards. The pack
// levels have no row because their loaders set a constant, and the isBind flags are written by
// SaveLocalData, for the matching edition only.
void GameData::SaveProgressRows() {
    SaveCurLevel();
    SaveIndexOfPlayer();
    SaveLanguageIndex();
    SaveCollectCount();
    SaveIsShowedCG();
    SaveIsFinishAllTutorial();
    SaveIsFinishAllLevel();
    SaveIsUsedPKey();
    SaveIsForbidAutoEnterLevel();
    SaveIsGetFakeEnding();
    SaveIsGetTrueEnding();
    SaveIsFinishTVTutorial();
    SaveIsFinishReadSceneTuorial();
    SaveIsFinishBoomTutorial();
    SaveIsFinishBubbleTutorial();
    SaveIsFinishNongravityTutorial();
    SaveIsFinishDamageableInsideTutorial();
    SaveIsFinishDamageableOutsideTutorial();
    SaveDetailCount();
    SavemusicVol();
    SavesoundVol();
    SaveliuhaiOffsetValue();
    SaveloginDay1();
    SaveloginDay2();
    SaveloginDay3();
    SaveIsAchievemented();
    SaveisShowedRate();
    SaveIsFacebooked();
    SaveDLC1Record();
    SaveDLC2Record();
    SaveDLC3Record();
    SaveDLC4Record();
    SaveDLC5Record();
    SaveDLC6Record();
    SaveDLC7Record();
    SaveDLC8Record();
    SaveDLC9Record();
    SaveisShowedBind();
    SavehaveEnteredUGCEditor();
    SavehaveRegisterUGC();
    SaveantiAddictionID();
    SaveisUnlockVideoTip();
}

bool GameData::Save() {
    SaveProgressRows();
    // Both results are taken before they are combined, so a failed settings write does not keep
    // the progress from being flushed.
    const bool isLocalSaved = SaveLocalData();
    engine::ProgressStore& store = Store();
    const bool isFlushed = store.Flush();
    // The export is raised only once LoadNetSaveData has run; an earlier one would lack whatever
    // the server's copy still had to add. It comes after the rows were set, so it holds the
    // current values.
    if (GameSetting::IS_UGC_VERSION && isNetSaveDataLoaded) {
        EventHub::Raise(ProgressSavedEvent{store.ExportJson()});
    }
    // Load sets the pack levels to DLC_COMPLETE, so curLevel alone decides unless something lowers
    // them later. Nothing remembers an earlier raise: each save in this state raises the event
    // again, and its handlers must cope with repeats.
    if (curLevel >= MAX_CUR_LEVEL && curLevelDLC1 >= DLC_COMPLETE && curLevelDLC2 >= DLC_COMPLETE &&
        curLevelDLC3 >= DLC_COMPLETE && curLevelDLC4 >= DLC_COMPLETE) {
        EventHub::Raise(AllLevelsPassedEvent{});
    }
    return isLocalSaved && isFlushed;
}

void GameData::ChangeSkin(int targetSkin, bool isTempSkin) {
    // The real skin is noted only on the step from real to temporary. With real skin 2, trying 5
    // and then 7 keeps indexOfRealPlayer at 2; without the isTempPlayer test it would become 5,
    // and SaveIndexOfPlayer would store a skin that was merely tried on.
    if (isTempSkin && !isTempPlayer) indexOfRealPlayer = indexOfPlayer;
    indexOfPlayer = targetSkin;
    isTempPlayer = isTempSkin;
}

bool GameData::SaveLocalData() {
    // The ids go to the credential store on every edition: one that is not this edition's is
    // empty, and an empty one is removed.
    SaveunionIDRivpodWX();
    SaveunionIDRivpodQQ();
    SaveunionIDKorst();
    // These bind flags belong to the progress store although they are saved here, so they depend
    // on that store's Flush, which this method does not call.
    if (GameSetting::IS_ANDROID_RIVPOD_VERSION) {
        SaveisBindWX();
        SaveisBindQQ();
    } else if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) {
        SaveisBindKorstChannel();
    }
    SaveguestToken();
    SaveguestUID();
    SaveisEverLogin();
    SavebindType();
    SaveaccountID();
    SaveaccountPassword();
    SavecacheMapCoverBase64();
    SavecacheMapData();
    SavejoyStickMode();
    SavetodayDate();
    SavetodaySkin_PagePause_1();
    SavetodaySkin_PagePause_2();
    SavetodayTryOnTempSkin1();
    SavetodayTryOnTempSkin2();
    SaveLocalRegisterAddiction();
    // The engine writes the settings file only at quit; a killed process would lose the login.
    engine::SettingsStore& local = Local();
    // Settings without changes count as saved and skip the file write; otherwise the result is
    // that of the write.
    return !local.IsDirty() || local.Save();
}

// Resets the story side only: pack times, achievements, the skin, volumes and account fields keep
// their values.
void GameData::DeleteData() {
    collectCount = {};
    curLevel = 0;
    isFinishAllTutorial = false;
    isShowedCG = {};
    isFinishTVTuorial = false;
    isFinishBoomTuorial = false;
    isFinishReadSceneTuorial = false;
    isFinishDamageableOutsideTuorial = false;
    isFinishDamageableInsideTuorial = false;
    isFinishBubbleTuorial = false;
    isFinishNongravityTuorial = false;
    isFinishAllLevel = false;
    isGetFakeEnding = false;
    isGetTrueEnding = false;
    isForbidAutoEnterLevel = false;
    detailCount = 0;
    isShowedRate = {};
    haveEnteredUGCEditor = false;
    // Raised before Save, so that whatever the handlers change in the saved fields is written
    // along with the reset.
    EventHub::Raise(ProgressResetEvent{});
    Save();
}

void GameData::DeleteAllLocalData() {
    // The fields are emptied together with the stores, because the next SaveLocalData writes what
    // is in memory and would bring a leftover token or password back.
    guestToken.clear();
    getTokenTime.clear();
    accountID.clear();
    accountPassword.clear();
    cacheMapCoverBase64.clear();
    cacheMapData.clear();
    todayDate.clear();
    bindType = BindType::NULL_;
    // The same value LoadguestUID gives when no id is stored.
    guestUID = -1;
    isEverLogin = false;
    engine::SettingsStore& local = Local();
    local.DeleteAll();
    local.Save();
    // These three live in the credential store, so they are removed there by key. The outside
    // accounts' ids are not touched.
    Secrets().Remove("guestToken");
    Secrets().Remove("accountID");
    Secrets().Remove("accountPassword");
}

bool GameData::ImportProgress(std::string_view progressJson) {
    engine::ProgressStore& store = Store();
    // A refused text returns before isLoaded is cleared, so the fields keep their values. An
    // accepted one is not merged with the device's progress as in LoadNetSaveData: the fields take
    // what the reload reads.
    if (!store.ImportJson(progressJson)) return false;
    DropImportedSecrets();
    isLoaded = false;
    Load();
    return store.Flush();
}

void GameData::LoadNetSaveData(const std::string& progress) {
    if (progress != NO_NET_SAVE_DATA) {
        // What is on the device is the truth to keep: read it first and put the unsaved local
        // values where the reload below reads them.
        Load();
        SaveLocalData();
        // The order is fixed: capture before the import, drop secrets before the reload, merge
        // after it, then write the merged rows back. With level 5 on the device and 3 in the
        // server's copy, Load sets curLevel to 3, KeepFurther raises it to 5, and SaveProgressRows
        // stores 5. Values outside DeviceProgress, such as skin, language and volumes, are left as
        // the reload read them.
        const DeviceProgress device = DeviceProgress::Capture();
        engine::ProgressStore& store = Store();
        if (store.ImportJson(progress)) {
            DropImportedSecrets();
            isLoaded = false;
            Load();
            device.KeepFurther();
            SaveProgressRows();
        } else {
            engine::Log::Warning(
                "login: the server's copy of the progress is not a JSON object; "
                "the progress on this device is kept");
        }
    }
    // Set even when there was no copy or it could not be read; from here on Save may raise its
    // export.
    isNetSaveDataLoaded = true;
    // A level text still cached is offered for upload after the merge. The cache is not emptied
    // here, so each later call offers it again until other code clears it.
    if (!cacheMapData.empty()) {
        EventHub::Raise(CachedLevelUploadEvent{cacheMapData});
    }
}

// One load and save pair per row; every key is the name of its value.
#define INT_PAIR(Pair, field, def)           \
    void GameData::Load##Pair() {            \
        field = Store().GetInt(#field, def); \
    }                                        \
    void GameData::Save##Pair() {            \
        Store().SetInt(#field, field);       \
    }
#define TEXT_PAIR(Pair, field)                 \
    void GameData::Load##Pair() {              \
        field = Store().GetString(#field, ""); \
    }                                          \
    void GameData::Save##Pair() {              \
        Store().SetString(#field, field);      \
    }
// The key comes from the field, not from the method: LoadIsFinishTVTutorial reads
// "isFinishTVTuorial". Respelling a field would rename its key, and flags in existing saves would
// read as false.
#define FLAG_PAIR(Pair, field)    \
    void GameData::Load##Pair() { \
        field = ReadFlag(#field); \
    }                             \
    void GameData::Save##Pair() { \
        WriteFlag(#field, field); \
    }
#define TIMES_PAIR(Pair, field)    \
    void GameData::Load##Pair() {  \
        ReadTimes(field, #field);  \
    }                              \
    void GameData::Save##Pair() {  \
        WriteTimes(field, #field); \
    }
// The LOCAL_ forms use the settings store, so their values are not among the rows of the exported
// progress.
#define LOCAL_INT_PAIR(Pair, field, def)     \
    void GameData::Load##Pair() {            \
        field = Local().GetInt(#field, def); \
    }                                        \
    void GameData::Save##Pair() {            \
        Local().SetInt(#field, field);       \
    }
#define LOCAL_TEXT_PAIR(Pair, field)           \
    void GameData::Load##Pair() {              \
        field = Local().GetString(#field, ""); \
    }                                          \
    void GameData::Save##Pair() {              \
        Local().SetString(#field, field);      \
    }
#define LOCAL_FLAG_PAIR(Pair, field)   \
    void GameData::Load##Pair() {      \
        field = ReadLocalFlag(#field); \
    }                                  \
    void GameData::Save##Pair() {      \
        WriteLocalFlag(#field, field); \
    }
// Loading may write as well, since ReadSecret moves a plain copy over. Saving an empty field
// deletes the stored secret, so these fields must be loaded before the first save.
#define SECRET_PAIR(Pair, field)    \
    void GameData::Load##Pair() {   \
        field = ReadSecret(#field); \
    }                               \
    void GameData::Save##Pair() {   \
        WriteSecret(#field, field); \
    }
// Does not consult the store: after loading, the pack counts as finished. No save method is
// generated to match.
#define PACK_PROGRESS_LOAD(n)             \
    void GameData::LoadCurLevelDLC##n() { \
        curLevelDLC##n = DLC_COMPLETE;    \
    }

// Progress-store pairs, in the order of Load.

void GameData::LoadCurLevel() {
    curLevel = Store().GetInt("curLevel", 0);
    // The switch changes the field itself, so the next SaveCurLevel stores the top level and it
    // remains after the switch is turned off.
    if (GameSetting::IS_UNLOCK_ALL_LEVEL) curLevel = MAX_CUR_LEVEL;
    if (curLevel > MAX_CUR_LEVEL) curLevel = MAX_CUR_LEVEL;
}
void GameData::SaveCurLevel() {
    Store().SetInt("curLevel", curLevel);
}
PACK_PROGRESS_LOAD(1)
PACK_PROGRESS_LOAD(2)
PACK_PROGRESS_LOAD(3)
PACK_PROGRESS_LOAD(4)
PACK_PROGRESS_LOAD(5)
PACK_PROGRESS_LOAD(6)
PACK_PROGRESS_LOAD(7)
PACK_PROGRESS_LOAD(8)
PACK_PROGRESS_LOAD(9)
void GameData::LoadIndexOfPlayer() {
    indexOfPlayer = Store().GetInt("indexOfPlayer", 0);
}
void GameData::SaveIndexOfPlayer() {
    // A temporary skin never reaches the store.
    Store().SetInt("indexOfPlayer", isTempPlayer ? indexOfRealPlayer : indexOfPlayer);
}
void GameData::LoadLanguageIndex() {
    languageIndex = Store().GetInt("languageIndex", GameString::GetDefaultLanguage());
}
void GameData::SaveLanguageIndex() {
    Store().SetInt("languageIndex", languageIndex);
}
void GameData::LoadCollectCount() {
    // These keys count from 0, unlike those of the flag arrays, which start at 1.
    for (int i = 0; i < STORY_LEVEL_COUNT; ++i)
        collectCount[i] = Store().GetInt("collectCount" + std::to_string(i), 0);
}
void GameData::SaveCollectCount() {
    for (int i = 0; i < STORY_LEVEL_COUNT; ++i)
        Store().SetInt("collectCount" + std::to_string(i), collectCount[i]);
}
void GameData::LoadIsShowedCG() {
    ReadFlags(isShowedCG, "isShowedCG", 1);
    // The last story level's flag is saved like the others but dropped on load, so after a restart
    // its CG counts as not yet shown.
    isShowedCG[STORY_LEVEL_COUNT - 1] = false;
}
void GameData::SaveIsShowedCG() {
    WriteFlags(isShowedCG, "isShowedCG", 1);
}
void GameData::LoadIsFinishAllTutorial() {
    // With the switch on, the field itself becomes true, and a save then stores the flag as
    // finished.
    isFinishAllTutorial = ReadFlag("isFinishAllTutorial") || GameSetting::IS_UNLOCK_ALL_LEVEL;
}
void GameData::SaveIsFinishAllTutorial() {
    WriteFlag("isFinishAllTutorial", isFinishAllTutorial);
}
void GameData::LoadIsFinishAllLevel() {
    isFinishAllLevel = ReadFlag("isFinishAllLevel") || GameSetting::IS_UNLOCK_ALL_LEVEL;
}
void GameData::SaveIsFinishAllLevel() {
    WriteFlag("isFinishAllLevel", isFinishAllLevel);
}
FLAG_PAIR(IsUsedPKey, isUsedPKey)
void GameData::LoadIsForbidAutoEnterLevel() {
    isForbidAutoEnterLevel = ReadFlag("isForbidAutoEnterLevel") || GameSetting::IS_UNLOCK_ALL_LEVEL;
}
void GameData::SaveIsForbidAutoEnterLevel() {
    WriteFlag("isForbidAutoEnterLevel", isForbidAutoEnterLevel);
}
FLAG_PAIR(IsGetFakeEnding, isGetFakeEnding)
FLAG_PAIR(IsGetTrueEnding, isGetTrueEnding)
FLAG_PAIR(IsFinishTVTutorial, isFinishTVTuorial)
FLAG_PAIR(IsFinishReadSceneTuorial, isFinishReadSceneTuorial)
FLAG_PAIR(IsFinishBoomTutorial, isFinishBoomTuorial)
FLAG_PAIR(IsFinishBubbleTutorial, isFinishBubbleTuorial)
FLAG_PAIR(IsFinishNongravityTutorial, isFinishNongravityTuorial)
FLAG_PAIR(IsFinishDamageableInsideTutorial, isFinishDamageableInsideTuorial)
FLAG_PAIR(IsFinishDamageableOutsideTutorial, isFinishDamageableOutsideTuorial)
INT_PAIR(musicVol, musicVol, 100)
INT_PAIR(soundVol, soundVol, 100)
INT_PAIR(liuhaiOffsetValue, liuhaiOffsetValue, 0)
void GameData::LoadDetailCount() {
    // The cap applies on loading only; SaveDetailCount writes the field as it stands, so code
    // raising the count must mind MAX_DETAIL_COUNT itself.
    detailCount = std::min(Store().GetInt("detailCount", 0), MAX_DETAIL_COUNT);
}
void GameData::SaveDetailCount() {
    Store().SetInt("detailCount", detailCount);
}
TEXT_PAIR(loginDay1, loginDay1)
TEXT_PAIR(loginDay2, loginDay2)
TEXT_PAIR(loginDay3, loginDay3)
FLAG_PAIR(IsFacebooked, isFacebooked)
void GameData::LoadIsAchievemented() {
    ReadFlags(isAchievemented, "isAchievemented", 1);
}
void GameData::SaveIsAchievemented() {
    WriteFlags(isAchievemented, "isAchievemented", 1);
}
void GameData::LoadisShowedRate() {
    ReadFlags(isShowedRate, "isShowedRate", 1);
}
void GameData::SaveisShowedRate() {
    WriteFlags(isShowedRate, "isShowedRate", 1);
}
// These three go to the credential store and are written by SaveLocalData, not by
// SaveProgressRows.
SECRET_PAIR(unionIDRivpodWX, unionIDRivpodWX)
SECRET_PAIR(unionIDRivpodQQ, unionIDRivpodQQ)
SECRET_PAIR(unionIDKorst, unionIDKorst)
TIMES_PAIR(DLC1Record, DLC1TimeRecord)
TIMES_PAIR(DLC2Record, DLC2TimeRecord)
TIMES_PAIR(DLC3Record, DLC3TimeRecord)
TIMES_PAIR(DLC4Record, DLC4TimeRecord)
TIMES_PAIR(DLC5Record, DLC5TimeRecord)
TIMES_PAIR(DLC6Record, DLC6TimeRecord)
TIMES_PAIR(DLC7Record, DLC7TimeRecord)
TIMES_PAIR(DLC8Record, DLC8TimeRecord)
TIMES_PAIR(DLC9Record, DLC9TimeRecord)
FLAG_PAIR(isBindWX, isBindWX)
FLAG_PAIR(isBindQQ, isBindQQ)
FLAG_PAIR(isBindKorstChannel, isBindKorstChannel)
FLAG_PAIR(isShowedBind, isShowedBind)
FLAG_PAIR(haveEnteredUGCEditor, haveEnteredUGCEditor)
FLAG_PAIR(haveRegisterUGC, haveRegisterUGC)
TEXT_PAIR(antiAddictionID, antiAddictionID)
void GameData::LoadisUnlockVideoTip() {
    // The first tips are read too, as Save writes them, but stay open whatever they say.
    ReadFlags(isUnlockVideoTip, "isUnlockVideoTip", 1);
    // Must follow ReadFlags, which assigns every element: on a first start the keys are missing,
    // and these tips would end up closed.
    for (int i = 0; i < ALWAYS_UNLOCKED_VIDEO_TIPS; ++i)
        isUnlockVideoTip[i] = true;
}
void GameData::SaveisUnlockVideoTip() {
    WriteFlags(isUnlockVideoTip, "isUnlockVideoTip", 1);
}

// Settings-store pairs, in the order of Load.

void GameData::LoadguestToken() {
    // The token and its time are kept in different stores but are loaded and saved as a pair.
    guestToken = ReadSecret("guestToken");
    getTokenTime = Local().GetString("getTokenTime", "");
    engine::Log::Warning("load getTokenTime: " + getTokenTime);
}
void GameData::SaveguestToken() {
    WriteSecret("guestToken", guestToken);
    Local().SetString("getTokenTime", getTokenTime);
    engine::Log::Warning("save token Time: " + getTokenTime);
}
void GameData::LoadbindType() {
    // The enumerator's number is what is stored, so BindType's existing values must not be
    // renumbered.
    bindType = static_cast<BindType>(Local().GetInt("bindType", 0));
}
void GameData::SavebindType() {
    Local().SetInt("bindType", static_cast<int>(bindType));
}
void GameData::LoadguestUID() {
    // Under IS_RELOGIN the stored id is passed over, and the next SaveguestUID overwrites it with
    // whatever the field then holds. LoadisEverLogin likewise starts from false.
    guestUID = GameSetting::IS_RELOGIN ? -1 : Local().GetInt("guestUID", -1);
}
void GameData::SaveguestUID() {
    Local().SetInt("guestUID", guestUID);
}
void GameData::LoadisEverLogin() {
    isEverLogin = !GameSetting::IS_RELOGIN && ReadLocalFlag("isEverLogin");
}
void GameData::SaveisEverLogin() {
    WriteLocalFlag("isEverLogin", isEverLogin);
}
SECRET_PAIR(accountID, accountID)
SECRET_PAIR(accountPassword, accountPassword)
LOCAL_TEXT_PAIR(cacheMapCoverBase64, cacheMapCoverBase64)
LOCAL_TEXT_PAIR(cacheMapData, cacheMapData)
LOCAL_INT_PAIR(joyStickMode, joyStickMode, 0)
LOCAL_TEXT_PAIR(todayDate, todayDate)
LOCAL_INT_PAIR(todaySkin_PagePause_1, todaySkin_PagePause_1, 3)
LOCAL_INT_PAIR(todaySkin_PagePause_2, todaySkin_PagePause_2, 4)
LOCAL_FLAG_PAIR(todayTryOnTempSkin1, todayTryOnTempSkin1)
LOCAL_FLAG_PAIR(todayTryOnTempSkin2, todayTryOnTempSkin2)
LOCAL_FLAG_PAIR(LocalRegisterAddiction, localRegisterAddiction)

#undef INT_PAIR
#undef TEXT_PAIR
#undef FLAG_PAIR
#undef TIMES_PAIR
#undef LOCAL_INT_PAIR
#undef LOCAL_TEXT_PAIR
#undef LOCAL_FLAG_PAIR
#undef SECRET_PAIR
#undef PACK_PROGRESS_LOAD

}  // namespace twofold
