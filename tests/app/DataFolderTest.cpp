// The data folder as a start of the game finds it: what is damaged or left over there is never
// rewritten by merely starting and quitting.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/frontend/GameScenes.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::Files;

using twofold::GameString;

// A start reads the saved values and the texts anew; afterwards both are forgotten again.
void ForgetLoadedData() {
    twofold::GameData::isLoaded = false;
    GameString::isLoaded = false;
    for (auto* table : {&GameString::GameStrings_English, &GameString::GameStrings_Chinese,
                        &GameString::GameStrings_French, &GameString::GameStrings_German,
                        &GameString::GameStrings_Japanese, &GameString::GameStrings_Portuguese,
                        &GameString::GameStrings_Russian, &GameString::GameStrings_Spanish})
        table->reset();
}

class DataFolderStart : public ::testing::Test {
  protected:
    void SetUp() override { ForgetLoadedData(); }
    void TearDown() override { ForgetLoadedData(); }
};

TEST_F(DataFolderStart, StartAndQuitLeaveADamagedSettingsFileAsItIs) {
    twofold::test::TestEngine t(1.0 / 60.0);
    std::vector<std::string> warnings;
    engine::Log::Subscribe([&warnings](engine::LogKind kind, const std::string& text) {
        if (kind == engine::LogKind::Warning) warnings.push_back(text);
    });
    // Cut short by 10 bytes, still holding the account; the store reads it on first use.
    const std::string whole = R"({"accountID": "ada@example.org", "joyStickMode": 1})";
    const std::string cut = whole.substr(0, whole.size() - 10);
    const fs::path settings = t.DataFolder() / "settings.json";
    ASSERT_TRUE(Files::WriteText(settings, cut));

    // What the app does without flags, then its quit.
    twofold::RegisterGameScenes(t.Get());
    t.Get().Scenes().LoadScene(0);
    t.RunFrames(30);
    t.Get().Shutdown();

    int named = 0;
    for (const std::string& w : warnings)
        named += w.find(settings.string()) != std::string::npos ? 1 : 0;
    EXPECT_EQ(named, 1) << "the start read the file and said it is damaged";
    EXPECT_EQ(Files::ReadText(settings), cut);
    EXPECT_FALSE(Files::Exists(Files::DamagedCopyPath(settings)));
}

TEST(DataFolder, TempFilesOfKilledSavesGoAtStartAndTheFilesStay) {
    const fs::path folder =
        fs::temp_directory_path() / ("twofold-data-folder-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const std::vector<std::string> names = {"saveData.txt", "settings.json", "credentials.json"};
    for (const std::string& name : names) {
        ASSERT_TRUE(Files::WriteText(folder / name, "{}"));
        ASSERT_TRUE(Files::WriteText(Files::AtomicTempPath(folder / name), "{\"half"));
    }
    {
        engine::EngineConfig config;
        config.clock = std::make_unique<engine::ManualClock>();
        config.dataFolder = folder;
        config.credentialsInMemory = false;
        engine::Engine started(std::move(config));
        for (const std::string& name : names) {
            EXPECT_FALSE(Files::Exists(Files::AtomicTempPath(folder / name))) << name;
            EXPECT_EQ(Files::ReadText(folder / name), "{}") << name;
        }
    }
    fs::remove_all(folder);
}

}  // namespace
