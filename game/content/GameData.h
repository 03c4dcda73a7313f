#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/ProcessReset.h"
#include "game/content/BindType.h"

namespace twofold {

// The player's saved state as static values, never instantiated. Progress lives in the engine's
// saved-progress store, login, cache and daily values in its settings store, the account id and
// password, the outside accounts' ids and the guest token only in its credential store (never
// logged, never in the save file or its upload). Load reads
// everything once per process; callers change the values in place and call Save when a change
// must survive. Main thread only.
class GameData {
  public:
    GameData() = delete;

    static constexpr int STORY_LEVEL_COUNT = 32;
    static constexpr int MAX_CUR_LEVEL = 31;
    static constexpr int MAX_DETAIL_COUNT = 15;
    static constexpr int ACHIEVEMENT_COUNT = 28;
    static constexpr int DLC_COUNT = 9;
    static constexpr int DLC_LEVEL_COUNT = 10;
    static constexpr int VIDEO_TIP_COUNT = 300;
    // Video tips 0..ALWAYS_UNLOCKED_VIDEO_TIPS-1 are open from the start.
    static constexpr int ALWAYS_UNLOCKED_VIDEO_TIPS = 9;
    static constexpr int RATE_PROMPT_COUNT = 3;
    // The server's answer when it holds no copy of the progress.
    static constexpr const char* NO_NET_SAVE_DATA = "unknown";

    using DLCTimeRecord = std::array<float, DLC_LEVEL_COUNT>;

    // Story progress: the highest story level reached, 0..31.
    static inline int curLevel = 0;
    // Progress inside each chapter pack (10 = all levels); not stored, Load sets 10.
    static inline int curLevelDLC1 = 0;
    static inline int curLevelDLC2 = 0;
    static inline int curLevelDLC3 = 0;
    static inline int curLevelDLC4 = 0;
    static inline int curLevelDLC5 = 0;
    static inline int curLevelDLC6 = 0;
    static inline int curLevelDLC7 = 0;
    static inline int curLevelDLC8 = 0;
    static inline int curLevelDLC9 = 0;
    // The trial skin the pack-3 hub's egg gives.
    static constexpr int SKIN_OF_EGG = 2;
    // Skin worn now; the chosen skin while a temporary one is worn.
    static inline int indexOfPlayer = 0;
    static inline int indexOfRealPlayer = 0;
    static inline bool isTempPlayer = false;
    // Best collectible count per story map, indexed by map id.
    static inline std::array<int, STORY_LEVEL_COUNT> collectCount{};
    // Volumes 0..100.
    static inline int musicVol = 0;
    static inline int soundVol = 0;
    // Screen-notch offset choice of the settings page.
    static inline int liuhaiOffsetValue = 0;
    // Current Language value.
    static inline int languageIndex = 0;
    // The story picture of map index+1 was shown; index 31 is false after Load.
    static inline std::array<bool, STORY_LEVEL_COUNT> isShowedCG{};
    static inline bool isFinishAllTutorial = false;
    static inline bool isFinishBubbleTuorial = false;
    static inline bool isFinishDamageableOutsideTuorial = false;
    static inline bool isFinishDamageableInsideTuorial = false;
    static inline bool isFinishNongravityTuorial = false;
    static inline bool isFinishBoomTuorial = false;
    static inline bool isFinishReadSceneTuorial = false;
    static inline bool isFinishTVTuorial = false;
    static inline bool isFinishAllLevel = false;
    static inline bool isUsedPKey = false;
    // The world map no longer enters the next level by itself.
    static inline bool isForbidAutoEnterLevel = false;
    static inline bool isGetFakeEnding = false;
    static inline bool isGetTrueEnding = false;
    // Mechanic-detail pages unlocked, 0..15.
    static inline int detailCount = 0;
    // Dates of the first play days.
    static inline std::string loginDay1;
    static inline std::string loginDay2;
    static inline std::string loginDay3;
    static inline bool isFacebooked = false;
    static inline bool isThreeDayed = false;
    static inline std::array<bool, ACHIEVEMENT_COUNT> isAchievemented{};
    // Best time in seconds per chapter-pack level; negative means no time yet.
    static inline DLCTimeRecord DLC1TimeRecord{};
    static inline DLCTimeRecord DLC2TimeRecord{};
    static inline DLCTimeRecord DLC3TimeRecord{};
    static inline DLCTimeRecord DLC4TimeRecord{};
    static inline DLCTimeRecord DLC5TimeRecord{};
    static inline DLCTimeRecord DLC6TimeRecord{};
    static inline DLCTimeRecord DLC7TimeRecord{};
    static inline DLCTimeRecord DLC8TimeRecord{};
    static inline DLCTimeRecord DLC9TimeRecord{};
    static inline std::array<bool, VIDEO_TIP_COUNT> isUnlockVideoTip{};
    // Rate prompt shown: [0] after map 7, [1] after map 20, [2] at the end of the story.
    static inline std::array<bool, RATE_PROMPT_COUNT> isShowedRate{};
    // Account ids of the channel editions; empty means none is bound. Credential store only.
    static inline std::string unionIDRivpodWX;
    static inline std::string unionIDRivpodQQ;
    static inline std::string unionIDKorst;
    static inline bool isBindWX = false;
    static inline bool isBindQQ = false;
    static inline bool isBindKorstChannel = false;
    static inline bool isShowedBind = false;
    static inline bool haveEnteredUGCEditor = false;
    static inline bool haveRegisterUGC = false;
    static inline std::string antiAddictionID;

    // Login values (settings store; the token, the account id and its password in the
    // credential store).
    static inline BindType bindType = BindType::NULL_;
    static inline std::string guestToken;
    static inline std::string getTokenTime;
    // -1 when there is no guest account on this device.
    static inline int guestUID = -1;
    static inline bool isEverLogin = false;
    static inline std::string accountID;
    static inline std::string accountPassword;
    // A user level and its cover (Base64) waiting to be uploaded.
    static inline std::string cacheMapCoverBase64;
    static inline std::string cacheMapData;

    // Process-only values.
    static inline bool isShowedPushNotice = false;
    // The server's copy arrived at login; from then on every Save uploads.
    static inline bool isNetSaveDataLoaded = false;
    // The progress in memory came from a bound account's copy; a new login clears it.
    static inline bool isSyncFromAcount = false;
    static inline bool isPlayFromTutorial = false;
    static inline int indexOfPlayFromTutorial = 0;
    static inline bool isShowedNoticeAndLogin = false;

    // Touch controls: 0 arrows, 1 joystick, 2 invisible controls.
    static inline int joyStickMode = 0;
    // Date of the current play day, as TimeHelper writes it; only compared for equality.
    static inline std::string todayDate;
    // The two skins the pause page suggests today.
    static inline int todaySkin_PagePause_1 = 0;
    static inline int todaySkin_PagePause_2 = 0;
    // The suggested skin was already tried on today.
    static inline bool todayTryOnTempSkin1 = false;
    static inline bool todayTryOnTempSkin2 = false;
    // Skin chosen for a try-on, waiting for the ad reward.
    static inline int todayTryOnTempSkinID = 0;
    static inline bool localRegisterAddiction = false;

    // Desktop keys (engine key codes; letters equal their lower-case character codes).
    static inline int KeyCode_Left = 97;
    static inline int KeyCode_Right = 100;
    static inline int KeyCode_Jump = 106;
    static inline int KeyCode_PutMemory = 107;
    static inline int KeyCode_Action = 108;

    static inline bool isLoaded = false;

    // Every value above back to its initial value, as the process starts; isLoaded too, so the
    // next Load reads again. Touches no store. One line per value, in their order: a value added
    // above gets its line here.
    static void ResetToDefaults() {
        curLevel = 0;
        curLevelDLC1 = 0;
        curLevelDLC2 = 0;
        curLevelDLC3 = 0;
        curLevelDLC4 = 0;
        curLevelDLC5 = 0;
        curLevelDLC6 = 0;
        curLevelDLC7 = 0;
        curLevelDLC8 = 0;
        curLevelDLC9 = 0;
        indexOfPlayer = 0;
        indexOfRealPlayer = 0;
        isTempPlayer = false;
        collectCount = {};
        musicVol = 0;
        soundVol = 0;
        liuhaiOffsetValue = 0;
        languageIndex = 0;
        isShowedCG = {};
        isFinishAllTutorial = false;
        isFinishBubbleTuorial = false;
        isFinishDamageableOutsideTuorial = false;
        isFinishDamageableInsideTuorial = false;
        isFinishNongravityTuorial = false;
        isFinishBoomTuorial = false;
        isFinishReadSceneTuorial = false;
        isFinishTVTuorial = false;
        isFinishAllLevel = false;
        isUsedPKey = false;
        isForbidAutoEnterLevel = false;
        isGetFakeEnding = false;
        isGetTrueEnding = false;
        detailCount = 0;
        loginDay1.clear();
        loginDay2.clear();
        loginDay3.clear();
        isFacebooked = false;
        isThreeDayed = false;
        isAchievemented = {};
        DLC1TimeRecord = {};
        DLC2TimeRecord = {};
        DLC3TimeRecord = {};
        DLC4TimeRecord = {};
        DLC5TimeRecord = {};
        DLC6TimeRecord = {};
        DLC7TimeRecord = {};
        DLC8TimeRecord = {};
        DLC9TimeRecord = {};
        isUnlockVideoTip = {};
        isShowedRate = {};
        unionIDRivpodWX.clear();
        unionIDRivpodQQ.clear();
        unionIDKorst.clear();
        isBindWX = false;
        isBindQQ = false;
        isBindKorstChannel = false;
        isShowedBind = false;
        haveEnteredUGCEditor = false;
        haveRegisterUGC = false;
        antiAddictionID.clear();
        bindType = BindType::NULL_;
        guestToken.clear();
        getTokenTime.clear();
        guestUID = -1;
        isEverLogin = false;
        accountID.clear();
        accountPassword.clear();
        cacheMapCoverBase64.clear();
        cacheMapData.clear();
        isShowedPushNotice = false;
        isNetSaveDataLoaded = false;
        isSyncFromAcount = false;
        isPlayFromTutorial = false;
        indexOfPlayFromTutorial = 0;
        isShowedNoticeAndLogin = false;
        joyStickMode = 0;
        todayDate.clear();
        todaySkin_PagePause_1 = 0;
        todaySkin_PagePause_2 = 0;
        todayTryOnTempSkin1 = false;
        todayTryOnTempSkin2 = false;
        todayTryOnTempSkinID = 0;
        localRegisterAddiction = false;
        KeyCode_Left = 97;
        KeyCode_Right = 100;
        KeyCode_Jump = 106;
        KeyCode_PutMemory = 107;
        KeyCode_Action = 108;
        isLoaded = false;
    }

    // Reads every stored value; only the first call of a process (or the first after isLoaded
    // was cleared) reads.
    static void Load();
    // Writes every stored value, rewrites the progress file once, uploads the progress when
    // online and the server copy has arrived, and raises the all-levels-passed push flag. False
    // when the progress file or the settings file could not be written (the store logs which);
    // memory keeps every value either way.
    static bool Save();
    // Puts on a skin; a temporary one keeps the chosen skin for Save. Saves nothing.
    static void ChangeSkin(int targetSkin, bool isTempSkin);

    // Channel account values into the progress store (by edition), local values into the
    // settings store and the two secrets into the credential store. Called by Save. False when
    // the settings file could not be written.
    static bool SaveLocalData();
    // Progress reset of the settings page: story, tutorial, ending and rate values; then Save.
    static void DeleteData();
    // Resets the login, cache and daily values and empties the settings store and the stored
    // guest token, account id and password; the in-memory local values are written back by the next
    // SaveLocalData.
    static void DeleteAllLocalData();
    static bool IsExistData() { return false; }

    // A login reply's copy of the progress (ProgressStoreJson, or "unknown" for none): the copy
    // replaces the progress store and is reloaded, keeping the further of it and the local
    // progress and always the device's own account ids; then uploads are enabled and a pending user
    // level is uploaded again.
    static void LoadNetSaveData(const std::string& progress);
    // A saved progress in the store's JSON form (ProgressStore::ExportJson) replaces the progress
    // (account ids in it are dropped) and is read and saved at once; false, nothing changed, when
    // it is not a JSON object.
    static bool ImportProgress(std::string_view progressJson);
    // The stored progress flags a server copy can only set: the merge at login keeps each one
    // set on either side.
    static const std::array<bool*, 17> FURTHEST_FLAGS;

    // The best-time list of chapter pack 1..9; null for another number.
    static DLCTimeRecord* GetDLCTimeRecord(int pack);

    // One pair per stored value or array (used by Load, Save and SaveLocalData).
    static void LoadCurLevel();
    static void SaveCurLevel();
    static void LoadCurLevelDLC1();
    static void LoadCurLevelDLC2();
    static void LoadCurLevelDLC3();
    static void LoadCurLevelDLC4();
    static void LoadCurLevelDLC5();
    static void LoadCurLevelDLC6();
    static void LoadCurLevelDLC7();
    static void LoadCurLevelDLC8();
    static void LoadCurLevelDLC9();
    // Pack progress is never stored: these write nothing.
    static void SaveCurLevelDLC1() {}
    static void SaveCurLevelDLC2() {}
    static void SaveCurLevelDLC3() {}
    static void SaveCurLevelDLC4() {}
    static void SaveCurLevelDLC5() {}
    static void SaveCurLevelDLC6() {}
    static void SaveCurLevelDLC7() {}
    static void SaveCurLevelDLC8() {}
    static void SaveCurLevelDLC9() {}
    static void LoadIndexOfPlayer();
    static void SaveIndexOfPlayer();
    static void LoadLanguageIndex();
    static void SaveLanguageIndex();
    static void LoadCollectCount();
    static void SaveCollectCount();
    static void LoadIsShowedCG();
    static void SaveIsShowedCG();
    static void LoadIsFinishAllTutorial();
    static void SaveIsFinishAllTutorial();
    static void LoadIsFinishAllLevel();
    static void SaveIsFinishAllLevel();
    static void LoadIsUsedPKey();
    static void SaveIsUsedPKey();
    static void LoadIsForbidAutoEnterLevel();
    static void SaveIsForbidAutoEnterLevel();
    static void LoadIsGetFakeEnding();
    static void SaveIsGetFakeEnding();
    static void LoadIsGetTrueEnding();
    static void SaveIsGetTrueEnding();
    static void LoadIsFinishTVTutorial();
    static void SaveIsFinishTVTutorial();
    static void LoadIsFinishReadSceneTuorial();
    static void SaveIsFinishReadSceneTuorial();
    static void LoadIsFinishBoomTutorial();
    static void SaveIsFinishBoomTutorial();
    static void LoadIsFinishBubbleTutorial();
    static void SaveIsFinishBubbleTutorial();
    static void LoadIsFinishNongravityTutorial();
    static void SaveIsFinishNongravityTutorial();
    static void LoadIsFinishDamageableInsideTutorial();
    static void SaveIsFinishDamageableInsideTutorial();
    static void LoadIsFinishDamageableOutsideTutorial();
    static void SaveIsFinishDamageableOutsideTutorial();
    static void LoadmusicVol();
    static void SavemusicVol();
    static void LoadsoundVol();
    static void SavesoundVol();
    static void LoadliuhaiOffsetValue();
    static void SaveliuhaiOffsetValue();
    static void LoadDetailCount();
    static void SaveDetailCount();
    static void LoadloginDay1();
    static void SaveloginDay1();
    static void LoadloginDay2();
    static void SaveloginDay2();
    static void LoadloginDay3();
    static void SaveloginDay3();
    static void LoadIsFacebooked();
    static void SaveIsFacebooked();
    static void LoadIsAchievemented();
    static void SaveIsAchievemented();
    static void LoadisShowedRate();
    static void SaveisShowedRate();
    static void LoadunionIDRivpodWX();
    static void SaveunionIDRivpodWX();
    static void LoadunionIDRivpodQQ();
    static void SaveunionIDRivpodQQ();
    static void LoadunionIDKorst();
    static void SaveunionIDKorst();
    static void LoadDLC1Record();
    static void SaveDLC1Record();
    static void LoadDLC2Record();
    static void SaveDLC2Record();
    static void LoadDLC3Record();
    static void SaveDLC3Record();
    static void LoadDLC4Record();
    static void SaveDLC4Record();
    static void LoadDLC5Record();
    static void SaveDLC5Record();
    static void LoadDLC6Record();
    static void SaveDLC6Record();
    static void LoadDLC7Record();
    static void SaveDLC7Record();
    static void LoadDLC8Record();
    static void SaveDLC8Record();
    static void LoadDLC9Record();
    static void SaveDLC9Record();
    static void LoadisBindWX();
    static void SaveisBindWX();
    static void LoadisBindQQ();
    static void SaveisBindQQ();
    static void LoadisBindKorstChannel();
    static void SaveisBindKorstChannel();
    static void LoadisShowedBind();
    static void SaveisShowedBind();
    static void LoadhaveEnteredUGCEditor();
    static void SavehaveEnteredUGCEditor();
    static void LoadhaveRegisterUGC();
    static void SavehaveRegisterUGC();
    static void LoadantiAddictionID();
    static void SaveantiAddictionID();
    static void LoadisUnlockVideoTip();
    static void SaveisUnlockVideoTip();

    // Settings-store pairs; guestToken covers the token and its time.
    static void LoadguestToken();
    static void SaveguestToken();
    static void LoadbindType();
    static void SavebindType();
    static void LoadguestUID();
    static void SaveguestUID();
    static void LoadisEverLogin();
    static void SaveisEverLogin();
    static void LoadaccountID();
    static void SaveaccountID();
    static void LoadaccountPassword();
    static void SaveaccountPassword();
    static void LoadcacheMapCoverBase64();
    static void SavecacheMapCoverBase64();
    static void LoadcacheMapData();
    static void SavecacheMapData();
    static void LoadjoyStickMode();
    static void SavejoyStickMode();
    static void LoadtodayDate();
    static void SavetodayDate();
    static void LoadtodaySkin_PagePause_1();
    static void SavetodaySkin_PagePause_1();
    static void LoadtodaySkin_PagePause_2();
    static void SavetodaySkin_PagePause_2();
    static void LoadtodayTryOnTempSkin1();
    static void SavetodayTryOnTempSkin1();
    static void LoadtodayTryOnTempSkin2();
    static void SavetodayTryOnTempSkin2();
    static void LoadLocalRegisterAddiction();
    static void SaveLocalRegisterAddiction();

  private:
    // The progress rows of Save, in its order, without flushing.
    static void SaveProgressRows();
    TWOFOLD_REGISTER_RESET(GameData, SavedData, &GameData::ResetToDefaults);
};

}  // namespace twofold
