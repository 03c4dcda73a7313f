// The account ids (the registered account's and the outside accounts', which double as
// passwords) live only in the credential store: a plain copy an earlier install left is moved
// once, they never reach the save file, its upload or the log, and a progress copy from
// elsewhere never replaces them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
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
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/online/NetworkController.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::Files;
using twofold::GameData;
using twofold::GameSetting;
using twofold::NetworkController;

// Ties a store key to the static field that Load fills and Save reads, so one loop can cover the
// ids alike.
struct Id {
    const char* key;
    std::string* field;
    const char* value;
};
// The values are distinct and unusual, so finding one in a file, an upload or a log line cannot be
// chance.
const std::vector<Id> IDS = {
    {"accountID", &GameData::accountID, "GP_GP_4711"},
    {"unionIDRivpodWX", &GameData::unionIDRivpodWX, "WX_union-8812"},
    {"unionIDRivpodQQ", &GameData::unionIDRivpodQQ, "QQ_union-5521"},
    {"unionIDKorst", &GameData::unionIDKorst, "abc_channel-3390"},
};

// A process on the device in `folder`, its credential store a file like the settings.
std::unique_ptr<Engine> OpenDevice(const fs::path& folder) {
    engine::EngineConfig config;
    config.clock = std::make_unique<engine::ManualClock>();
    config.dataFolder = folder;
    config.assetsFolder = folder / "assets";
    config.progressCodeword = "";  // plain JSON, so the file's text can be searched
    // The credentials must outlive the engine object, because the tests close one engine and
    // expect the next one on the same folder to find them.
    config.credentialsInMemory = false;
    auto device = std::make_unique<Engine>(std::move(config));
    device->GetDevice().SetSystemLanguage("English");
    return device;
}

void Reload() {
    // Load does nothing while this flag is set. Once it is cleared, the values are read again from
    // the engine opened last.
    GameData::isLoaded = false;
    GameData::Load();
}

// A save in the progress store's JSON form holding these texts.
std::string SaveWithTexts(const std::vector<std::pair<std::string, std::string>>& texts,
                          int curLevel) {
    // Created as an array so that no texts give [] rather than null.
    engine::Json strings = engine::Json::array();
    for (const auto& [key, value] : texts)
        strings.push_back({{"Key", key}, {"Value", value}});
    // For one text and level 12 the result starts
    // {"StringData":[{"Key":"accountID","Value":"GP_GP_other"}]} with IntData holding curLevel 12
    // in the same form, the order of the members aside.
    return engine::Json{{"StringData", strings},
                        {"IntData", {{{"Key", "curLevel"}, {"Value", curLevel}}}},
                        {"FloatData", engine::Json::array()},
                        {"BoolData", engine::Json::array()}}
        .dump();
}

class GameDataCredentialsTest : public ::testing::Test {
  protected:
    GameDataCredentialsTest() {
        // The members exist by the time this body runs, so the callback can write to lines at
        // once.
        engine::Log::Subscribe(
            [this](engine::LogKind, const std::string& line) { lines.push_back(line); });
    }
    std::string Text(const fs::path& file) const {
        return Files::ReadText(file).value_or(std::string());
    }
    // A folder of its own, so that the files of the engines opened here do not mix with those of
    // the fixture's engine.
    fs::path Folder() const { return t.DataFolder() / "device"; }

    twofold::test::TestEngine t;
    twofold::test::ServerDouble server;
    std::vector<std::string> lines;
};

TEST_F(GameDataCredentialsTest, APlainIdMovesOnceFromEitherStoreAndAProtectedOneWins) {
    for (const bool inSaveFile : {false, true}) {
        for (const bool hasProtected : {false, true}) {
            for (const Id& id : IDS) {
                SCOPED_TRACE(std::string(id.key) +
                             (inSaveFile ? " in the save file" : " in settings") +
                             (hasProtected ? ", protected copy present" : ""));
                std::error_code ec;
                fs::remove_all(Folder(), ec);
                // Differs from the protected value, so the result shows which copy won: with both
                // present, GP_GP_4711 must beat GP_GP_4711-plain.
                const std::string plain = std::string(id.value) + "-plain";
                {
                    // An earlier install.
                    auto old = OpenDevice(Folder());
                    if (inSaveFile) {
                        old->Progress().SetString(id.key, plain);
                        // Written out before the engine closes, since the next one knows only what
                        // is in the file.
                        ASSERT_TRUE(old->Progress().Flush());
                    } else {
                        old->Settings().SetString(id.key, plain);
                        ASSERT_TRUE(old->Settings().Save());
                    }
                    if (hasProtected) old->Credentials().Set(id.key, id.value);
                }
                const fs::path file = Folder() / (inSaveFile ? "saveData.txt" : "settings.json");
                // Finding the text gone later means something only if it was there to begin with.
                ASSERT_NE(Text(file).find(plain), std::string::npos);
                {
                    auto device = OpenDevice(Folder());
                    // The field is a static and survives the change of engine; cleared, it can
                    // only get its value from Load.
                    id.field->clear();
                    Reload();
                    const std::string kept = hasProtected ? id.value : plain;
                    EXPECT_EQ(*id.field, kept);
                    // Checked before Save is called, so it is Load itself that moves the id.
                    EXPECT_EQ(device->Credentials().Get(id.key), kept);
                    // Gone from the plain file at once.
                    EXPECT_EQ(Text(file).find(plain), std::string::npos);
                    GameData::Save();
                    // Save must not write the id back. Where the protected value won, it is also
                    // the beginning of the plain one, so this search would find either.
                    EXPECT_EQ(Text(Folder() / "settings.json").find(kept), std::string::npos);
                    EXPECT_EQ(Text(Folder() / "saveData.txt").find(kept), std::string::npos);
                }
                // The next start finds it in the credential store alone.
                auto again = OpenDevice(Folder());
                // The engine opened above is not used by name, but it must stay alive while Load
                // reads from it.
                id.field->clear();
                Reload();
                EXPECT_EQ(*id.field, hasProtected ? id.value : plain);
            }
        }
    }
}

TEST_F(GameDataCredentialsTest, NoIdReachesThePlainFilesTheUploadOrTheLog) {
    for (const bool isStoreChannel : {false, true}) {
        SCOPED_TRACE(isStoreChannel ? "store channel" : "Google Play");
        GameSetting::IS_ANDROID_GP_VERSION = !isStoreChannel;
        GameSetting::IS_ANDROID_RIVPOD_VERSION = isStoreChannel;
        Engine& engine = Engine::Current();
        // Comes before the ids are set, as a first Load would overwrite them with what the stores
        // hold.
        GameData::Load();
        for (const Id& id : IDS)
            *id.field = id.value;
        // Set to the account id's value, so that the searches for that id cover this field as
        // well.
        GameData::accountPassword = IDS[0].value;
        GameData::isBindWX = true;
        // An upload needs this switch, the arrival of the server's copy and a token. With one
        // missing, Save would write the files but send nothing.
        GameSetting::IS_UGC_VERSION = true;
        GameData::isNetSaveDataLoaded = true;
        NetworkController::GetInstance()->token = "login-token-1";
        // Posts add up over both rounds, so the count marks where this round's begin.
        const size_t postsBefore = server.Posted().size();
        lines.clear();
        // The copy is answered, so that the next build's save goes out: one copy is on the road
        // at a time.
        server.Script("common_setUserProgress",
                      {twofold::test::ServerDouble::Reply(R"({"body":{}})")});
        GameData::Save();
        t.RunFrames(2);

        std::vector<std::string> uploads;
        for (size_t i = postsBefore; i < server.Posted().size(); ++i) {
            const auto& sent = server.Posted()[i];
            if (sent.reqType == "common_setUserProgress") uploads.push_back(sent.text);
        }
        // With no upload the loop over them would pass without looking at anything.
        ASSERT_FALSE(uploads.empty()) << "the save is uploaded";
        const std::string settings = Text(engine.Settings().File());
        // What the save file holds, before its scrambling.
        const std::string save = engine.Progress().ExportJson();
        for (const Id& id : IDS) {
            // The ids must have been kept somewhere; otherwise a Save that dropped them would pass
            // the searches that follow.
            EXPECT_EQ(engine.Credentials().Get(id.key), id.value);
            EXPECT_EQ(settings.find(id.value), std::string::npos) << id.key;
            EXPECT_EQ(save.find(id.value), std::string::npos) << id.key;
            for (const std::string& upload : uploads)
                EXPECT_EQ(upload.find(id.value), std::string::npos) << id.key;
            for (const std::string& line : lines)
                EXPECT_EQ(line.find(id.value), std::string::npos) << line;
        }
    }
}

TEST_F(GameDataCredentialsTest, AnImportedCopysIdsChangeNothing) {
    // The server's copy at login and a progress file given on the command line alike.
    for (const bool isServerCopy : {true, false}) {
        SCOPED_TRACE(isServerCopy ? "server copy" : "imported file");
        std::error_code ec;
        // The second round must not find the first round's files, whose level 12 would hide
        // whether its own copy was taken.
        fs::remove_all(Folder(), ec);
        auto device = OpenDevice(Folder());
        Reload();
        // Two ids are set and two are empty, because a foreign id must neither replace one of the
        // device's nor fill a gap.
        GameData::unionIDRivpodWX = "WX_device-1";
        GameData::accountID = "GP_GP_device";
        GameData::unionIDRivpodQQ.clear();
        GameData::unionIDKorst.clear();
        GameData::Save();

        const std::string copy = SaveWithTexts({{"unionIDRivpodWX", "WX_other-9"},
                                                {"unionIDRivpodQQ", "QQ_other-9"},
                                                {"unionIDKorst", "abc_other-9"},
                                                {"accountID", "GP_GP_other"},
                                                {"accountPassword", "GP_GP_other"},
                                                {"guestToken", "token-other-9"}},
                                               12);
        if (isServerCopy) {
            GameData::LoadNetSaveData(copy);
        } else {
            ASSERT_TRUE(GameData::ImportProgress(copy));
        }
        // The device stood at a fresh level, so 12 proves the copy was really read; a rejected
        // copy would leave the ids unchanged as well.
        EXPECT_EQ(GameData::curLevel, 12) << "the copy's progress is taken";
        EXPECT_EQ(GameData::unionIDRivpodWX, "WX_device-1");
        EXPECT_EQ(GameData::accountID, "GP_GP_device");
        EXPECT_EQ(GameData::unionIDRivpodQQ, "");
        EXPECT_EQ(GameData::unionIDKorst, "");
        EXPECT_EQ(GameData::accountPassword, "");
        EXPECT_EQ(GameData::guestToken, "");
        GameData::Save();
        // Load takes over an id it finds in the progress store, so a foreign one left there by the
        // import would show up only now, on the next read.
        Reload();
        EXPECT_EQ(GameData::unionIDRivpodWX, "WX_device-1");
        EXPECT_EQ(GameData::unionIDRivpodQQ, "");
        // Absent, not empty: a gap on the device stays a gap in the credential store.
        EXPECT_EQ(device->Credentials().Get("unionIDRivpodQQ"), std::nullopt);
        EXPECT_EQ(Text(Folder() / "saveData.txt").find("other-9"), std::string::npos);
    }
}

}  // namespace
