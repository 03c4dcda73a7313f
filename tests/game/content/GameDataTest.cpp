/*
 * Checks how the static game values travel between GameData and its stores: progress, which is
 * also uploaded, local settings, and credentials. Typically a test sets fields, calls Save and
 * looks at the stores, the captured log or the posts caught by the server double. To read back it
 * clears isLoaded and calls Load, which does nothing a second time otherwise. Some tests open
 * further engines on one folder to play another process; the static fields are shared by these
 * engines, so a test overwrites them by hand before trusting what Load brings.
 */
#include "game/content/GameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/ProgressStore.h"
#include "engine/store/SettingsStore.h"
#include "game/content/GameSetting.h"
#include "game/frontend/UIPageWorld.h"
#include "game/online/NetworkController.h"
#include "game/online/PushHelper.h"
#include "game/story/TutorialController.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::Files;
using engine::Log;
using engine::LogKind;
using twofold::BindType;
using twofold::GameData;
using twofold::GameSetting;
using twofold::NetworkController;
using twofold::PushHelper;
using twofold::TutorialController;
using twofold::UIPageWorld;
using twofold::test::TestEngine;

// Both secrets are long and unusual, so a search that finds one in a file, an upload or a log line
// is no chance match.
constexpr const char* PASSWORD = "pw-Correct-Horse-42";
constexpr const char* TOKEN = "guest-token-9f3a";

// Every key GameData keeps in the settings store; none may ever reach the upload.
const std::vector<std::string> SETTINGS_KEYS = {
    "guestToken",
    "getTokenTime",
    "bindType",
    "guestUID",
    "isEverLogin",
    "accountID",
    "accountPassword",
    "cacheMapCoverBase64",
    "cacheMapData",
    "joyStickMode",
    "todayDate",
    "todaySkin_PagePause_1",
    "todaySkin_PagePause_2",
    "todayTryOnTempSkin1",
    "todayTryOnTempSkin2",
    "localRegisterAddiction",
};

// A second process on the same device: the stores read their files afresh, secrets included.
std::unique_ptr<Engine> OpenDevice(const fs::path& folder) {
    engine::EngineConfig config;
    config.clock = std::make_unique<engine::ManualClock>();
    config.dataFolder = folder;
    config.assetsFolder = folder / "assets";
    // With a codeword the progress file is not plain JSON. Tests here therefore look into the
    // progress through ExportJson and compare the file itself only as a whole.
    config.progressCodeword = "test-codeword";
    // Kept on disk, because a second engine on the same folder has to find what the first one
    // stored.
    config.credentialsInMemory = false;
    auto device = std::make_unique<Engine>(std::move(config));
    device->GetDevice().SetSystemLanguage("English");
    return device;
}

// Reads every value again, as a new process would.
void Reload() {
    GameData::isLoaded = false;
    GameData::Load();
}

std::set<std::string> KeysOf(const engine::Json& progress) {
    std::set<std::string> keys;
    // Throws when one of the four lists is missing, which fails the test, so the set never
    // silently covers only part of the progress.
    for (const char* list : {"StringData", "IntData", "FloatData", "BoolData"}) {
        for (const auto& entry : progress.at(list))
            keys.insert(entry.at("Key").get<std::string>());
    }
    return keys;
}

class GameDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t_.Get().GetDevice().SetSystemLanguage("English");
        Log::Subscribe([this](LogKind, const std::string& text) { log_.push_back(text); });
    }

    // Asks for the current engine each time rather than the fixture's, so it follows a device that
    // a test has opened.
    engine::ProgressStore& Store() { return Engine::Current().Progress(); }
    engine::SettingsStore& Local() { return Engine::Current().Settings(); }

    // The progress text of every upload so far.
    std::vector<std::string> Uploads() const {
        std::vector<std::string> uploads;
        for (const auto& r : server_.Posted()) {
            // The progress travels as a text inside the body, itself JSON, and callers have to
            // parse it again.
            if (r.reqType == "common_setUserProgress") uploads.push_back(r.body.at("progress"));
        }
        return uploads;
    }

    void GoOnline(const std::string& token = "login-token") {
        // The conditions for an upload, set together. This must run before the Save whose upload
        // is wanted.
        GameSetting::IS_UGC_VERSION = true;
        GameData::isNetSaveDataLoaded = true;
        NetworkController::GetInstance()->token = token;
    }

    bool Logged(const std::string& text) const {
        for (const std::string& line : log_) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    TestEngine t_;
    twofold::test::ServerDouble server_;
    std::vector<std::string> log_;
};

TEST_F(GameDataTest, FreshInstallGivesTheTableDefaults) {
    // Replaces the English of SetUp before Load runs, so index 3 shows that the default language
    // follows the device.
    t_.Get().GetDevice().SetSystemLanguage("German");
    GameData::Load();

    EXPECT_EQ(GameData::curLevel, 0);
    EXPECT_EQ(GameData::musicVol, 100);
    EXPECT_EQ(GameData::soundVol, 100);
    EXPECT_EQ(GameData::languageIndex, 3);
    EXPECT_EQ(GameData::detailCount, 0);
    for (int* pack : {&GameData::curLevelDLC1, &GameData::curLevelDLC5, &GameData::curLevelDLC9})
        EXPECT_EQ(*pack, 10);
    // Packs are numbered from 1, hence the inclusive bound. A time of -1 means no record, which
    // the merge with a server copy relies on.
    for (int pack = 1; pack <= GameData::DLC_COUNT; ++pack) {
        for (float time : *GameData::GetDLCTimeRecord(pack))
            EXPECT_EQ(time, -1.0f) << "pack " << pack;
    }
    // The first nine tips, indices 0 to 8, are open from the start.
    for (int i = 0; i < GameData::VIDEO_TIP_COUNT; ++i)
        EXPECT_EQ(GameData::isUnlockVideoTip[i], i < 9) << "video tip " << i;
    for (bool flag : {GameData::isFinishAllTutorial, GameData::isFinishAllLevel,
                      GameData::isForbidAutoEnterLevel, GameData::isGetTrueEnding,
                      GameData::isFinishTVTuorial, GameData::isBindWX, GameData::isEverLogin})
        EXPECT_FALSE(flag);
    // An empty initialiser gives an array of the same size filled with zero or false, so these
    // lines check each element without naming the size.
    EXPECT_EQ(GameData::collectCount, decltype(GameData::collectCount){});
    EXPECT_EQ(GameData::isShowedCG, decltype(GameData::isShowedCG){});
    EXPECT_EQ(GameData::isAchievemented, decltype(GameData::isAchievemented){});

    EXPECT_EQ(GameData::guestUID, -1);
    EXPECT_EQ(GameData::bindType, BindType::NULL_);
    EXPECT_EQ(GameData::todaySkin_PagePause_1, 3);
    EXPECT_EQ(GameData::todaySkin_PagePause_2, 4);
    EXPECT_EQ(GameData::joyStickMode, 0);
    for (const std::string* text :
         {&GameData::guestToken, &GameData::getTokenTime, &GameData::accountID,
          &GameData::accountPassword, &GameData::cacheMapData, &GameData::cacheMapCoverBase64,
          &GameData::todayDate, &GameData::loginDay1, &GameData::unionIDKorst,
          &GameData::antiAddictionID})
        EXPECT_TRUE(text->empty());
}

TEST_F(GameDataTest, EveryValueSurvivesTheFilesIntoANewProcess) {
    // The flags for bound accounts are written only on the edition they belong to, so it has to be
    // chosen before Save or they would be lost here.
    GameSetting::IS_ANDROID_GP_VERSION = false;
    GameSetting::IS_ANDROID_RIVPOD_VERSION = true;
    const fs::path folder = t_.DataFolder() / "device";

    struct Ints {
        int* field;
        int value;
    } ints[] = {
        {&GameData::curLevel, 17},
        {&GameData::indexOfPlayer, 5},
        {&GameData::musicVol, 35},
        {&GameData::soundVol, 60},
        {&GameData::liuhaiOffsetValue, 3},
        {&GameData::languageIndex, 6},
        {&GameData::detailCount, 11},
        {&GameData::guestUID, 4242},
        {&GameData::joyStickMode, 2},
        {&GameData::todaySkin_PagePause_1, 6},
        {&GameData::todaySkin_PagePause_2, 7},
    };
    // The progress table's flags, then the stored flags outside it.
    std::vector<bool*> flags(GameData::FURTHEST_FLAGS.begin(), GameData::FURTHEST_FLAGS.end());
    for (bool* flag : {&GameData::isBindWX, &GameData::isBindQQ, &GameData::isEverLogin,
                       &GameData::todayTryOnTempSkin1, &GameData::todayTryOnTempSkin2,
                       &GameData::localRegisterAddiction})
        flags.push_back(flag);
    struct Texts {
        std::string* field;
        const char* value;
    } texts[] = {
        {&GameData::loginDay1, "2024-03-01"},
        {&GameData::loginDay2, "2024-03-02"},
        {&GameData::loginDay3, "2024-03-04"},
        {&GameData::unionIDRivpodWX, "wx-union"},
        {&GameData::unionIDRivpodQQ, "qq-union"},
        {&GameData::antiAddictionID, "anti-77"},
        {&GameData::guestToken, TOKEN},
        {&GameData::getTokenTime, "2024-03-04 10:11:12"},
        {&GameData::accountID, "ada@example.org"},
        {&GameData::accountPassword, PASSWORD},
        {&GameData::cacheMapCoverBase64, "iVBORw0KGgo="},
        {&GameData::cacheMapData, R"({"mapID":0})"},
        {&GameData::todayDate, "2024-03-04"},
    };

    {
        auto first = OpenDevice(folder);
        GameData::Load();
        for (const auto& c : ints)
            *c.field = c.value;
        for (bool* flag : flags)
            *flag = true;
        for (const auto& c : texts)
            *c.field = c.value;
        GameData::bindType = BindType::IOS_OUT_FB;
        GameData::collectCount[0] = 4;
        // First and last elements are used here and below, because a wrong start number or loop
        // bound would lose one of them.
        GameData::collectCount[31] = 9;
        GameData::isShowedCG[0] = true;
        GameData::isShowedCG[30] = true;
        GameData::isAchievemented[27] = true;
        GameData::isShowedRate[2] = true;
        GameData::isUnlockVideoTip[299] = true;
        // This and 99.5 have exact binary forms, so the float comparisons after the round trip can
        // ask for equality.
        GameData::DLC1TimeRecord[0] = 12.25f;
        GameData::DLC9TimeRecord[9] = 99.5f;
        GameData::Save();

        // Read back by a new process while this one still runs: Save itself wrote the files.
        auto second = OpenDevice(folder);
        // Both engines share these statics. A value no row expects makes sure that a right answer
        // came from the files and not from the assignments above.
        for (const auto& c : ints)
            *c.field = -7;
        for (bool* flag : flags)
            *flag = false;
        for (const auto& c : texts)
            c.field->clear();
        Reload();
    }

    for (const auto& c : ints)
        EXPECT_EQ(*c.field, c.value);
    for (bool* flag : flags)
        EXPECT_TRUE(*flag);
    for (const auto& c : texts)
        EXPECT_EQ(*c.field, c.value);
    EXPECT_EQ(GameData::bindType, BindType::IOS_OUT_FB);
    EXPECT_EQ(GameData::collectCount[0], 4);
    EXPECT_EQ(GameData::collectCount[31], 9);
    EXPECT_TRUE(GameData::isShowedCG[0]);
    EXPECT_TRUE(GameData::isShowedCG[30]);
    // An element next to a set one must stay off, which catches a key that is read into the wrong
    // place.
    EXPECT_FALSE(GameData::isShowedCG[1]);
    EXPECT_TRUE(GameData::isAchievemented[27]);
    EXPECT_FALSE(GameData::isAchievemented[0]);
    EXPECT_TRUE(GameData::isShowedRate[2]);
    EXPECT_TRUE(GameData::isUnlockVideoTip[299]);
    EXPECT_FALSE(GameData::isUnlockVideoTip[298]);
    EXPECT_EQ(GameData::DLC1TimeRecord[0], 12.25f);
    // The neighbouring record was never set and keeps the -1 for none through writing and reading.
    EXPECT_EQ(GameData::DLC1TimeRecord[1], -1.0f);
    EXPECT_EQ(GameData::DLC9TimeRecord[9], 99.5f);
    // Every key Save writes is one Load reads: good files lose nothing.
    EXPECT_FALSE(Logged("dropped at load"));
}

// collectCount keys count from 0, the other arrays from 1: collectCount[0] is collectCount0, but
// isShowedCG[0] is isShowedCG1 and DLC9TimeRecord[9] is DLC9TimeRecord10. Renumbering would cut
// existing saves off from their values, since Load finds them by key.
TEST_F(GameDataTest, ArraysUseOneKeyPerElementNumberedAsTheTableSays) {
    GameData::Load();
    GameData::collectCount[0] = 3;
    GameData::isShowedCG[0] = true;
    GameData::isAchievemented[27] = true;
    GameData::isShowedRate[2] = true;
    GameData::DLC9TimeRecord[9] = 8.5f;
    GameData::isUnlockVideoTip[299] = true;
    GameData::Save();

    const auto progress = engine::ParseJson(Store().ExportJson());
    ASSERT_TRUE(progress);
    EXPECT_EQ(Store().GetInt("collectCount0"), 3);
    EXPECT_EQ(Store().GetInt("isShowedCG1"), 1);
    EXPECT_EQ(Store().GetInt("isAchievemented28"), 1);
    EXPECT_EQ(Store().GetInt("isShowedRate3"), 1);
    EXPECT_EQ(Store().GetFloat("DLC9TimeRecord10"), 8.5f);
    EXPECT_EQ(Store().GetInt("isUnlockVideoTip300"), 1);
    EXPECT_EQ(Store().GetInt("isUnlockVideoTip1"), 1);  // always-open tips are written too
    const std::set<std::string> keys = KeysOf(*progress);
    // These are the keys an off-by-one would create: one past the end for collectCount, number 0
    // for the arrays that count from 1.
    for (const char* absent : {"collectCount32", "isShowedCG0", "isAchievemented0", "isShowedRate0",
                               "DLC1TimeRecord0", "isUnlockVideoTip0"})
        EXPECT_EQ(keys.count(absent), 0u) << absent;
    // The Google Play edition writes no channel rows: 513 progress entries in all.
    EXPECT_EQ(progress->at("StringData").size(), 4u);
    EXPECT_EQ(progress->at("IntData").size(), 419u);
    EXPECT_EQ(progress->at("FloatData").size(), 90u);
    // Flags are stored as the integers 0 and 1, so this list exists in the format but stays empty.
    EXPECT_TRUE(progress->at("BoolData").empty());
    // The entries keep the order of the table, which starts with the level and reaches
    // collectCount0 at position 3.
    EXPECT_EQ(progress->at("IntData")[0].at("Key"), "curLevel");
    EXPECT_EQ(progress->at("IntData")[3].at("Key"), "collectCount0");
}

TEST_F(GameDataTest, StoredValuesAreLimitedOnlyWhereTheTableSays) {
    // curLevel and detailCount are capped from above only: 40 becomes 31 and 20 becomes 15, while
    // -3 stays. The volume has no limit. A flag is on only for exactly 1, so 2 and -1 read as off.
    // isShowedCG32 is ignored although the array has an element 31. The first nine video tips are
    // open even when stored as 0; the tenth follows its stored value.
    const struct {
        const char* key;
        int stored;
        // A function rather than a value, so the field is read after the reload and not while the
        // table is being built.
        int (*read)();
        int expected;
    } cases[] = {
        {"curLevel", 40, [] { return GameData::curLevel; }, 31},
        {"curLevel", 31, [] { return GameData::curLevel; }, 31},
        {"curLevel", -3, [] { return GameData::curLevel; }, -3},
        {"detailCount", 20, [] { return GameData::detailCount; }, 15},
        {"detailCount", 15, [] { return GameData::detailCount; }, 15},
        {"musicVol", 250, [] { return GameData::musicVol; }, 250},
        {"isGetTrueEnding", 2, [] { return int{GameData::isGetTrueEnding}; }, 0},
        {"isGetTrueEnding", -1, [] { return int{GameData::isGetTrueEnding}; }, 0},
        {"isGetTrueEnding", 1, [] { return int{GameData::isGetTrueEnding}; }, 1},
        {"isShowedCG32", 1, [] { return int{GameData::isShowedCG[31]}; }, 0},
        {"isShowedCG31", 1, [] { return int{GameData::isShowedCG[30]}; }, 1},
        {"isUnlockVideoTip1", 0, [] { return int{GameData::isUnlockVideoTip[0]}; }, 1},
        {"isUnlockVideoTip10", 1, [] { return int{GameData::isUnlockVideoTip[9]}; }, 1},
        {"isUnlockVideoTip10", 0, [] { return int{GameData::isUnlockVideoTip[9]}; }, 0},
    };
    for (const auto& c : cases) {
        // Leaves the case's own key as the only one stored, so no earlier case can influence the
        // result.
        Store().DeleteAll();
        Store().SetInt(c.key, c.stored);
        Reload();
        EXPECT_EQ(c.read(), c.expected) << c.key << " stored as " << c.stored;
    }

    Local().SetInt("bindType", 42);  // outside the list, kept as it is
    // The rule that only 1 means on holds for flags in the settings store too.
    Local().SetInt("todayTryOnTempSkin1", 3);
    Reload();
    EXPECT_EQ(static_cast<int>(GameData::bindType), 42);
    EXPECT_FALSE(GameData::todayTryOnTempSkin1);
}

TEST_F(GameDataTest, DevelopmentSwitchesForceTheirValuesWhateverIsStored) {
    Store().SetInt("curLevel", 3);
    Local().SetInt("guestUID", 55);
    Local().SetInt("isEverLogin", 1);
    // The switches take effect in Load, so they have to be set before the reload.
    GameSetting::IS_UNLOCK_ALL_LEVEL = true;
    GameSetting::IS_RELOGIN = true;
    Reload();
    EXPECT_EQ(GameData::curLevel, 31);
    EXPECT_TRUE(GameData::isFinishAllTutorial);
    EXPECT_TRUE(GameData::isFinishAllLevel);
    EXPECT_TRUE(GameData::isForbidAutoEnterLevel);
    EXPECT_EQ(GameData::guestUID, -1);
    EXPECT_FALSE(GameData::isEverLogin);

    // Nothing was saved in between, so the stores still hold 3 and 55, and the forced values
    // vanish with the switches.
    GameSetting::IS_UNLOCK_ALL_LEVEL = false;
    GameSetting::IS_RELOGIN = false;
    Reload();
    EXPECT_EQ(GameData::curLevel, 3);
    EXPECT_FALSE(GameData::isFinishAllTutorial);
    EXPECT_EQ(GameData::guestUID, 55);
    EXPECT_TRUE(GameData::isEverLogin);
}

TEST_F(GameDataTest, LoadReadsOncePerProcess) {
    GameData::Load();
    // Changed behind GameData's back: had the second Load read anything, the level would be 9 and
    // the stick mode 1.
    Store().SetInt("curLevel", 9);
    Local().SetInt("joyStickMode", 1);
    GameData::Load();
    EXPECT_EQ(GameData::curLevel, 0);
    EXPECT_EQ(GameData::joyStickMode, 0);
}

TEST_F(GameDataTest, TemporarySkinNeverReachesTheStore) {
    GameData::Load();
    GameData::indexOfPlayer = 2;
    // The first temporary skin puts the real one, 2, aside. A second one must leave that alone, or
    // 5, itself only borrowed, would be saved as the player's own.
    GameData::ChangeSkin(5, true);
    EXPECT_EQ(GameData::indexOfPlayer, 5);
    EXPECT_EQ(GameData::indexOfRealPlayer, 2);
    EXPECT_TRUE(GameData::isTempPlayer);
    GameData::ChangeSkin(7, true);
    EXPECT_EQ(GameData::indexOfRealPlayer, 2);
    GameData::Save();
    // While a temporary skin is worn, Save writes the real one under this key, so a borrowed skin
    // is gone after the next start.
    EXPECT_EQ(Store().GetInt("indexOfPlayer"), 2);

    // A permanent change ends the temporary state, and the value written is the worn skin again.
    GameData::ChangeSkin(3, false);
    EXPECT_EQ(GameData::indexOfPlayer, 3);
    EXPECT_FALSE(GameData::isTempPlayer);
    GameData::Save();
    EXPECT_EQ(Store().GetInt("indexOfPlayer"), 3);
}

TEST_F(GameDataTest, SecretsMoveFromThePlainSettingsFileToTheCredentialStore) {
    const fs::path folder = t_.DataFolder() / "device";
    {
        // An earlier version kept both secrets in the plain settings file.
        auto old = OpenDevice(folder);
        // Written through the store itself, because GameData::Save would put the secrets into the
        // credential store and leave nothing to move.
        old->Settings().SetString("accountPassword", PASSWORD);
        old->Settings().SetString("guestToken", TOKEN);
        old->Settings().SetString("accountID", "ada");
        ASSERT_TRUE(old->Settings().Save());
    }
    const fs::path settingsFile = folder / "settings.json";
    ASSERT_NE(Files::ReadText(settingsFile)->find(PASSWORD), std::string::npos);
    // From here on the log covers the move and the save, the steps that handle the secrets.
    log_.clear();
    {
        auto device = OpenDevice(folder);
        GameData::Load();
        EXPECT_EQ(GameData::accountPassword, PASSWORD);
        EXPECT_EQ(GameData::guestToken, TOKEN);
        EXPECT_EQ(GameData::accountID, "ada");
        EXPECT_EQ(device->Credentials().Get("accountPassword"), PASSWORD);
        EXPECT_EQ(device->Credentials().Get("guestToken"), TOKEN);
        // Gone from the plain file at once, not only at quit.
        const std::string plain = *Files::ReadText(settingsFile);
        EXPECT_EQ(plain.find(PASSWORD), std::string::npos);
        EXPECT_EQ(plain.find(TOKEN), std::string::npos);
        // The account id doubles as a password: it moves too.
        EXPECT_EQ(plain.find("\"ada\""), std::string::npos);
        EXPECT_EQ(device->Credentials().Get("accountID"), "ada");

        GameData::getTokenTime = "2024-03-04 10:11:12";
        GameData::Save();
        // Save does log when the token was obtained. That line is the likeliest place for the
        // token itself to slip in, which the log search below rules out.
        EXPECT_TRUE(Logged("save token Time: 2024-03-04 10:11:12"));
    }
    const std::string plain = *Files::ReadText(settingsFile);
    EXPECT_EQ(plain.find(PASSWORD), std::string::npos);
    EXPECT_EQ(plain.find(TOKEN), std::string::npos);
    for (const std::string& line : log_) {
        EXPECT_EQ(line.find(PASSWORD), std::string::npos) << line;
        EXPECT_EQ(line.find(TOKEN), std::string::npos) << line;
    }

    // A new process finds them in the credential store only.
    auto device = OpenDevice(folder);
    // Cleared first, as the statics still hold both secrets from the engine before.
    GameData::accountPassword.clear();
    GameData::guestToken.clear();
    Reload();
    EXPECT_EQ(GameData::accountPassword, PASSWORD);
    EXPECT_EQ(GameData::guestToken, TOKEN);
    EXPECT_FALSE(device->Settings().HasKey("accountPassword"));
}

TEST_F(GameDataTest, UploadOnlyOnlineAfterTheServerCopyArrivedAndWithAToken) {
    // Each of the first three rows lacks one condition only, so a dropped check would show up as
    // an upload in its own row.
    const struct {
        bool online;
        bool netSaveDataLoaded;
        const char* token;
        bool uploads;
    } cases[] = {
        {false, true, "tok", false},
        {true, false, "tok", false},
        {true, true, "", false},
        {true, true, "tok", true},
    };
    GameData::Load();
    for (const auto& c : cases) {
        const size_t before = Uploads().size();
        GameSetting::IS_UGC_VERSION = c.online;
        GameData::isNetSaveDataLoaded = c.netSaveDataLoaded;
        NetworkController::GetInstance()->token = c.token;
        // Gives Save something new to write in each round, so a clean store afterwards means the
        // file was written even where no upload followed.
        GameData::curLevel += 1;
        GameData::Save();
        EXPECT_FALSE(Store().IsDirty()) << "the file is written in every case";
        EXPECT_EQ(Uploads().size() - before, c.uploads ? 1u : 0u)
            << c.online << c.netSaveDataLoaded << c.token;
    }
    const auto upload = engine::ParseJson(Uploads().back());
    ASSERT_TRUE(upload);
    // Both sides are parsed and dumped again, so spacing does not matter, only the content.
    EXPECT_EQ(upload->dump(), engine::ParseJson(Store().ExportJson())->dump());
}

TEST_F(GameDataTest, UploadedProgressNeverCarriesASettingsKeyOrASecret) {
    GameSetting::IS_ANDROID_GP_VERSION = false;
    GameSetting::IS_ANDROID_RIVPOD_VERSION = true;
    GameData::Load();
    // The fields get real values, because an empty secret could not be found in the upload even if
    // its key were there.
    GameData::accountID = "ada";
    GameData::accountPassword = PASSWORD;
    GameData::guestToken = TOKEN;
    GameData::getTokenTime = "2024-03-04 10:11:12";
    GameData::cacheMapData = R"({"mapID":0})";
    GameData::todayDate = "2024-03-04";
    GameData::unionIDRivpodWX = "wx-union";
    GoOnline();
    GameData::Save();

    ASSERT_EQ(Uploads().size(), 1u);
    const std::string text = Uploads()[0];
    // Parsed with the order kept, since the order of the four members is checked below and a
    // sorted object would put BoolData first.
    const auto upload = engine::ParseOrderedJson(text);
    ASSERT_TRUE(upload);
    std::vector<std::string> members;
    for (const auto& item : upload->items())
        members.push_back(item.key());
    EXPECT_EQ(members,
              (std::vector<std::string>{"StringData", "IntData", "FloatData", "BoolData"}));
    const std::set<std::string> keys = KeysOf(engine::Json::parse(text));
    for (const std::string& key : SETTINGS_KEYS)
        EXPECT_EQ(keys.count(key), 0u) << key;
    EXPECT_EQ(text.find(PASSWORD), std::string::npos);
    EXPECT_EQ(text.find(TOKEN), std::string::npos);
    // The edition's bound flags travel with the progress, its account ids never.
    EXPECT_EQ(keys.count("unionIDRivpodWX"), 0u);
    EXPECT_EQ(text.find("wx-union"), std::string::npos);
    // The flag was never set and still has its entry: the edition decides whether a row is
    // written, not the value.
    EXPECT_EQ(keys.count("isBindQQ"), 1u);
    EXPECT_EQ(keys.count("unionIDKorst"), 0u);
}

TEST_F(GameDataTest, ChannelRowsAreWrittenOnlyOnTheirEditionButAlwaysRead) {
    Store().SetInt("isBindKorstChannel", 1);
    GameData::Load();  // Google Play edition
    // Reading does not depend on the edition, so a save made on one edition keeps its flags when
    // it is loaded on another.
    EXPECT_TRUE(GameData::isBindKorstChannel);

    // Empties the store so that a key found afterwards was written by Save. The flag loaded above
    // is still on in memory and yet must not appear.
    Store().DeleteAll();
    GameData::unionIDKorst = "korst-2";
    GameData::Save();
    for (const char* key : {"isBindWX", "isBindQQ", "isBindKorstChannel"})
        EXPECT_FALSE(Store().HasKey(key)) << key;

    GameSetting::IS_ANDROID_GP_VERSION = false;
    GameSetting::IS_ANDROID_VESSIMORA_VERSION = true;
    GameData::Save();
    EXPECT_TRUE(Store().HasKey("isBindKorstChannel"));
    // Each edition writes its own rows only: this one has the channel flag but not the WX flag.
    EXPECT_FALSE(Store().HasKey("isBindWX"));
}

TEST_F(GameDataTest, ServerCopyAtLoginKeepsTheFurtherProgressOfBothSides) {
    GameSetting::IS_UGC_VERSION = true;
    GameData::Load();
    // Progress made offline since the last upload.
    GameData::curLevel = 12;
    GameData::isFinishBoomTuorial = true;
    GameData::collectCount[3] = 5;
    GameData::DLC1TimeRecord[0] = 30.0f;
    GameData::musicVol = 80;
    GameData::guestUID = 77;  // a local value, not yet saved
    // Saved before the server's copy comes, so the device's side is in its store as well as in the
    // fields.
    GameData::Save();

    GameData::LoadNetSaveData(
        R"({"StringData":[{"Key":"loginDay1","Value":"2023-01-01"}],)"
        R"("IntData":[{"Key":"curLevel","Value":5},{"Key":"musicVol","Value":30},)"
        R"({"Key":"isGetTrueEnding","Value":1},{"Key":"collectCount3","Value":2},)"
        R"({"Key":"collectCount4","Value":6},{"Key":"isAchievemented2","Value":1}],)"
        R"("FloatData":[{"Key":"DLC1TimeRecord1","Value":40.0},)"
        R"({"Key":"DLC1TimeRecord2","Value":20.0}],"BoolData":[]})");

    // Levels and counts keep the larger side: 12 over 5, and for collectCount3 5 over 2. Flags
    // stay on if either side has them: the first one below is set only on the device, the next
    // only in the copy.
    EXPECT_EQ(GameData::curLevel, 12);
    EXPECT_TRUE(GameData::isFinishBoomTuorial);
    EXPECT_TRUE(GameData::isGetTrueEnding);
    EXPECT_TRUE(GameData::isAchievemented[1]);
    EXPECT_EQ(GameData::collectCount[3], 5);
    EXPECT_EQ(GameData::collectCount[4], 6);
    EXPECT_EQ(GameData::DLC1TimeRecord[0], 30.0f);
    EXPECT_EQ(GameData::DLC1TimeRecord[1], 20.0f);
    EXPECT_EQ(GameData::DLC1TimeRecord[2], -1.0f);
    // Settings come from the server copy; local values stay as they were.
    EXPECT_EQ(GameData::musicVol, 30);
    EXPECT_EQ(GameData::loginDay1, "2023-01-01");
    // Belongs to the settings store, which the server's copy does not carry.
    EXPECT_EQ(GameData::guestUID, 77);
    EXPECT_TRUE(GameData::isNetSaveDataLoaded);
    // The store holds the merged progress, so the next upload carries it.
    EXPECT_EQ(Store().GetInt("curLevel"), 12);
    EXPECT_EQ(Store().GetFloat("DLC1TimeRecord2"), 20.0f);

    // A server copy further than the device wins.
    GameData::LoadNetSaveData(R"({"IntData":[{"Key":"curLevel","Value":20}]})");
    EXPECT_EQ(GameData::curLevel, 20);
}

TEST_F(GameDataTest, LoginWithoutAServerCopyKeepsLocalProgressAndEnablesUploads) {
    GameData::Load();
    GameData::curLevel = 8;
    GameData::cacheMapData = R"({"mapID":0,"topic":2})";
    NetworkController::GetInstance()->token = "login-token";

    // The server's word for having no copy. It still counts as an answer, so uploads are enabled,
    // and the cached map is sent off.
    GameData::LoadNetSaveData("unknown");
    EXPECT_EQ(GameData::curLevel, 8);
    EXPECT_TRUE(GameData::isNetSaveDataLoaded);
    const auto& posted = server_.Posted();
    // Only the map has gone out; the progress stays here because the online switch is still off.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].reqType, "common_uploadTxt");
    EXPECT_EQ(posted[0].other, "-1");
    EXPECT_EQ(posted[0].body.at("txt_str"), GameData::cacheMapData);

    // A reply that is no JSON object leaves the device's progress alone.
    GameData::cacheMapData.clear();
    GameData::LoadNetSaveData("<html>gateway timeout</html>");
    EXPECT_EQ(GameData::curLevel, 8);
    EXPECT_EQ(posted.size(), 1u);

    // The last missing condition: the token was set above, and the answer without a copy already
    // enabled uploads.
    GameSetting::IS_UGC_VERSION = true;
    GameData::Save();
    EXPECT_EQ(Uploads().size(), 1u);
}

TEST_F(GameDataTest, DeleteDataResetsStoryProgressAndKeepsTheRest) {
    GameData::Load();
    // A live controller is needed, because DeleteData has to reset the flag that this object holds
    // as well as the stored values.
    auto* tutorialObject = engine::GameObject::Create("TutorialController");
    auto* tutorial = tutorialObject->AddComponent<TutorialController>();
    tutorial->SetIsFinishedFirstHomeTutorial(true);
    GameData::curLevel = 20;
    GameData::collectCount[5] = 3;
    GameData::isShowedCG[4] = true;
    GameData::isFinishAllTutorial = true;
    GameData::isFinishNongravityTuorial = true;
    GameData::isGetFakeEnding = true;
    GameData::isForbidAutoEnterLevel = true;
    GameData::detailCount = 9;
    GameData::isShowedRate = {true, true, true};
    GameData::haveEnteredUGCEditor = true;
    GameData::isAchievemented[3] = true;
    GameData::DLC2TimeRecord[1] = 14.0f;
    GameData::isUnlockVideoTip[40] = true;
    GameData::indexOfPlayer = 4;
    GameData::musicVol = 20;
    GameData::isUsedPKey = true;
    GameData::joyStickMode = 1;
    // The world page keeps a level of its own outside GameData, and it would still show 20 if
    // DeleteData forgot it.
    UIPageWorld::SetWorldCurLevel(20);

    GameData::DeleteData();

    EXPECT_EQ(GameData::curLevel, 0);
    EXPECT_EQ(GameData::collectCount[5], 0);
    EXPECT_FALSE(GameData::isShowedCG[4]);
    EXPECT_FALSE(GameData::isFinishAllTutorial);
    EXPECT_FALSE(GameData::isFinishNongravityTuorial);
    EXPECT_FALSE(GameData::isGetFakeEnding);
    EXPECT_FALSE(GameData::isForbidAutoEnterLevel);
    EXPECT_EQ(GameData::detailCount, 0);
    EXPECT_EQ(GameData::isShowedRate, (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(GameData::haveEnteredUGCEditor);
    EXPECT_FALSE(tutorial->GetIsFinishedFirstHomeTutorial());
    EXPECT_EQ(UIPageWorld::GetWorldCurLevel(), 0);

    // Things not tied to the story run stay: achievements, pack times, opened tips, the skin and
    // the settings.
    EXPECT_TRUE(GameData::isAchievemented[3]);
    EXPECT_EQ(GameData::DLC2TimeRecord[1], 14.0f);
    EXPECT_TRUE(GameData::isUnlockVideoTip[40]);
    EXPECT_EQ(GameData::indexOfPlayer, 4);
    EXPECT_EQ(GameData::musicVol, 20);
    EXPECT_TRUE(GameData::isUsedPKey);
    EXPECT_EQ(GameData::joyStickMode, 1);
    // Saved at once.
    EXPECT_EQ(Store().GetInt("curLevel", -1), 0);
    // The fallback is -1, so reading 0 proves the key was written; with a fallback of 0 a missing
    // key would look the same.
    EXPECT_EQ(Store().GetInt("isShowedRate1", -1), 0);
    EXPECT_FALSE(Store().IsDirty());
}

TEST_F(GameDataTest, DeleteAllLocalDataEmptiesTheSettingsAndSecrets) {
    GameData::Load();
    GameData::guestToken = TOKEN;
    GameData::accountPassword = PASSWORD;
    GameData::accountID = "ada";
    GameData::guestUID = 12;
    GameData::isEverLogin = true;
    GameData::bindType = BindType::GP_GP;
    GameData::cacheMapData = "{}";
    GameData::joyStickMode = 2;
    GameData::Save();
    // Makes sure there is a secret to delete, or its absence below would prove nothing.
    ASSERT_TRUE(Engine::Current().Credentials().Get("accountPassword"));

    GameData::DeleteAllLocalData();
    EXPECT_TRUE(GameData::guestToken.empty());
    EXPECT_TRUE(GameData::accountPassword.empty());
    EXPECT_TRUE(GameData::accountID.empty());
    EXPECT_TRUE(GameData::cacheMapData.empty());
    EXPECT_EQ(GameData::guestUID, -1);
    EXPECT_FALSE(GameData::isEverLogin);
    EXPECT_EQ(GameData::bindType, BindType::NULL_);
    // The keys leave the store as well as the fields, so the next start cannot bring the old
    // account back.
    EXPECT_FALSE(Local().HasKey("accountID"));
    EXPECT_FALSE(Local().HasKey("joyStickMode"));
    EXPECT_FALSE(Engine::Current().Credentials().Get("accountPassword"));
    EXPECT_FALSE(Engine::Current().Credentials().Get("guestToken"));
    EXPECT_EQ(GameData::joyStickMode, 2);  // written back by the next save
    EXPECT_FALSE(GameData::IsExistData());
}

TEST_F(GameDataTest, SaveRaisesThePushFlagOnceStoryAndFirstFourPacksArePassed) {
    // Both limits must be reached, 31 for the story and 10 for pack four; the first two rows miss
    // one of them by one. Packs one to three keep their starting value of 10, which already counts
    // as passed.
    const struct {
        int curLevel;
        int packFour;
        bool raised;
    } cases[] = {{30, 10, false}, {31, 9, false}, {31, 10, true}};
    GameData::Load();
    for (const auto& c : cases) {
        // Save only ever raises the flag, so it is lowered by hand before each case.
        PushHelper::isPassAllLevel = false;
        GameData::curLevel = c.curLevel;
        GameData::curLevelDLC4 = c.packFour;
        GameData::Save();
        EXPECT_EQ(PushHelper::isPassAllLevel, c.raised) << c.curLevel << " " << c.packFour;
    }
    GameData::curLevel = 0;
    GameData::Save();
    EXPECT_TRUE(PushHelper::isPassAllLevel) << "never cleared by Save";
}

// A wide sample of the values: every kind, those a fresh-install Load changes and those that
// start other than zero.
auto Sample() {
    // make_tuple copies the values. A tuple of references would follow the statics and always
    // equal itself.
    return std::make_tuple(
        GameData::curLevel, GameData::curLevelDLC5, GameData::indexOfPlayer,
        GameData::indexOfRealPlayer, GameData::isTempPlayer, GameData::musicVol, GameData::soundVol,
        GameData::languageIndex, GameData::detailCount, GameData::guestUID, GameData::joyStickMode,
        GameData::todaySkin_PagePause_1, GameData::todaySkin_PagePause_2, GameData::collectCount,
        GameData::isShowedCG, GameData::isUnlockVideoTip, GameData::isShowedRate,
        GameData::DLC1TimeRecord, GameData::DLC9TimeRecord, GameData::accountID,
        GameData::guestToken, GameData::todayDate, GameData::loginDay1,
        static_cast<int>(GameData::bindType), GameData::KeyCode_Left, GameData::KeyCode_Right,
        GameData::KeyCode_Jump, GameData::KeyCode_PutMemory, GameData::KeyCode_Action,
        GameData::isNetSaveDataLoaded, GameData::isLoaded);
}

// Pointers, so that one list serves both for reading the switches and for flipping them. A new
// switch has to be added here to be covered.
bool* const SWITCHES[] = {
    &GameSetting::IS_ANDROID_VESSIMORA_VERSION,
    &GameSetting::IS_IOS_IN_VERSION,
    &GameSetting::IS_IOS_OUT_VERSION,
    &GameSetting::IS_ANDROID_GP_VERSION,
    &GameSetting::IS_ANDROID_RIVPOD_VERSION,
    &GameSetting::IS_UGC_VERSION,
    &GameSetting::IS_OPEN_EDITOR,
    &GameSetting::IS_USE_FOR_PHONE_EDITOR,
    &GameSetting::IS_HIDE_ALL_TUTORIAL,
    &GameSetting::IS_UNLOCK_ALL_LEVEL,
    &GameSetting::IS_RELOGIN,
    &GameSetting::IS_UGC_UNLOCK,
    &GameSetting::IS_UGC_ALWAYS_CAN_PLAY,
    &GameSetting::IS_SKIP_AD,
    &GameSetting::IS_SAVE_SCREEN_SHOT,
};

std::vector<bool> Switches() {
    std::vector<bool> values;
    for (const bool* flag : SWITCHES)
        values.push_back(*flag);
    return values;
}

// Taken before any test runs: the values the process starts with.
const auto SAMPLE_AT_START = Sample();
const std::vector<bool> SWITCHES_AT_START = Switches();

TEST_F(GameDataTest, ResetToDefaultsPutsBackWhatTheProcessStartedWith) {
    GameData::Load();
    GameData::curLevel = 9;
    GameData::collectCount[3] = 2;
    GameData::isTempPlayer = true;
    GameData::accountID = "ada@example.org";
    GameData::bindType = BindType::IOS_OUT_FB;
    GameData::KeyCode_Jump = 32;
    // Flipped rather than set to true, so each one changes whatever it was before.
    for (bool* flag : SWITCHES)
        *flag = !*flag;
    // Shows that the changes took effect; if nothing had moved, the comparison after the reset
    // would pass by itself.
    ASSERT_NE(Sample(), SAMPLE_AT_START);

    // Values and switches live in two classes, each with its own reset, and both are needed to get
    // back to the start.
    GameData::ResetToDefaults();
    GameSetting::ResetToDefaults();

    EXPECT_EQ(Sample(), SAMPLE_AT_START);
    EXPECT_EQ(Switches(), SWITCHES_AT_START);
    // Passes only if the reset also cleared the loaded mark, as Load would otherwise return
    // without reading.
    GameData::Load();
    EXPECT_EQ(GameData::musicVol, 100) << "the next Load reads again";
}

// The damage found by hand: a key of the progress renamed by one changed character (the
// story was at 7) and a settings file missing its last 10 bytes.
TEST_F(GameDataTest, ARealSaveOverDamagedFilesKeepsThemAsideAndTheLostKeyIsNamed) {
    const fs::path folder = t_.DataFolder() / "device";
    const fs::path progressFile = folder / "saveData.txt";
    const fs::path settingsFile = folder / "settings.json";
    {
        auto first = OpenDevice(folder);
        GameData::Load();
        GameData::curLevel = 7;
        GameData::todayDate = "2024-03-04";
        GameData::Save();
        std::string renamed = Store().ExportJson();
        // Searched with the opening quote, so key + 1 is the c and key + 2 the u. Replacing the u
        // by e turns curLevel into cerLevel.
        const std::size_t key = renamed.find("\"curLevel\"");
        ASSERT_NE(key, std::string::npos);
        renamed[key + 2] = 'e';
        // Sent back through the store, so the file stays well formed and correctly scrambled; only
        // the one key is unknown to Load.
        ASSERT_TRUE(Store().ImportJson(renamed));
        ASSERT_TRUE(Store().Flush());
    }
    const std::string damagedProgress = *Files::ReadText(progressFile);
    const std::string settings = *Files::ReadText(settingsFile);
    // Cutting the end leaves the JSON unclosed, a different kind of damage from the renamed key:
    // this file cannot be parsed as a whole.
    const std::string cutSettings = settings.substr(0, settings.size() - 10);
    // The cut text must still hold a value worth keeping, or there would be little point in
    // setting it aside.
    ASSERT_NE(cutSettings.find("todayDate"), std::string::npos);
    ASSERT_TRUE(Files::WriteText(settingsFile, cutSettings));

    {
        auto second = OpenDevice(folder);
        log_.clear();
        Reload();
        // The renamed key is not recognised, so the level of 7 is lost and the default takes its
        // place.
        EXPECT_EQ(GameData::curLevel, 0);
        // Exactly once: the lost key is named so that the value can be recovered by hand, without
        // being repeated in the log.
        EXPECT_EQ(std::count_if(log_.begin(), log_.end(),
                                [](const std::string& line) {
                                    return line.find("'cerLevel'") != std::string::npos;
                                }),
                  1);
        // The log already names the place where each copy will go, although the copies appear only
        // with the first save.
        EXPECT_TRUE(Logged(Files::DamagedCopyPath(progressFile).string()));
        EXPECT_TRUE(Logged(Files::DamagedCopyPath(settingsFile).string()));
        // Reading kept both files as they were; the first real save sets them aside.
        EXPECT_EQ(Files::ReadText(progressFile), damagedProgress);
        EXPECT_EQ(Files::ReadText(settingsFile), cutSettings);
        GameData::curLevel = 1;
        GameData::Save();
        // The copies must match the damaged files byte for byte, even though Save has by then put
        // new content in the usual places.
        EXPECT_EQ(Files::ReadText(Files::DamagedCopyPath(progressFile)), damagedProgress);
        EXPECT_EQ(Files::ReadText(Files::DamagedCopyPath(settingsFile)), cutSettings);
    }

    // A third start reads the files just written: level 1 is there, and the copies set aside bring
    // no new messages.
    auto third = OpenDevice(folder);
    log_.clear();
    Reload();
    EXPECT_EQ(GameData::curLevel, 1);
    EXPECT_FALSE(Logged("damaged"));
    EXPECT_FALSE(Logged("dropped at load"));
}

}  // namespace
