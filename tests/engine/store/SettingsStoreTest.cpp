/*
 * Checks a settings store that holds one value per key as int, float or string in a JSON object,
 * and writes it to disk at Save. The kind has to survive the trip through JSON, and entries of
 * kinds the store doesn't offer are carried along from load to Save. A file that can't be read
 * gives defaults and one warning, stays as it is while values change in memory, and is kept as a
 * copy when Save replaces it.
 */
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::Log;
using engine::LogKind;
using engine::SettingsStore;

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::ResetForTests();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("twofold-settings-" + std::string(info->name()) +
                                               "-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / "settings.json";
        // Warnings alone are collected, so an empty list means that nothing was reported as wrong,
        // not that nothing was logged.
        Log::Subscribe([this](LogKind kind, const std::string& text) {
            if (kind == LogKind::Warning) warnings_.push_back(text);
        });
    }
    // The subscriber refers to this fixture and has to go before it does.
    void TearDown() override {
        Log::ResetForTests();
        fs::remove_all(folder_);
    }

    fs::path folder_;
    fs::path file_;
    std::vector<std::string> warnings_;
};

TEST_F(SettingsStoreTest, ValuesSurviveSaveAndReopenWithTheirKinds) {
    {
        SettingsStore store(file_);
        store.SetInt("volume", 7);
        // The smallest int, written as a subtraction because 2147483648 doesn't fit an int, so a
        // plain literal with a minus sign would have a wider type.
        store.SetInt("negative", -2147483647 - 1);
        store.SetFloat("gamma", 1.0f);
        store.SetFloat("scale", 0.1f);
        // Quotes and bytes beyond ASCII have to come back unchanged from the JSON text.
        store.SetString("name", "Ada \xE2\x9C\x93 \"quoted\"");
        store.SetString("empty", "");
        EXPECT_TRUE(store.IsDirty());
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.IsDirty());
    }
    SettingsStore reopened(file_);
    EXPECT_EQ(reopened.GetInt("volume"), 7);
    EXPECT_EQ(reopened.GetInt("negative"), -2147483647 - 1);
    // Had 1.0 been saved as a bare 1, it would load as an int, and both this check and the next
    // would fail.
    EXPECT_EQ(reopened.GetFloat("gamma", -1.0f), 1.0f);
    EXPECT_EQ(reopened.GetInt("gamma", -1), -1);  // a whole float stays a float
    EXPECT_EQ(reopened.GetFloat("scale"), 0.1f);
    EXPECT_EQ(reopened.GetString("name"), "Ada \xE2\x9C\x93 \"quoted\"");
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_EQ(reopened.GetString("empty", "def"), "");
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsStoreTest, EachKeyHoldsOneKind) {
    SettingsStore store(file_);
    store.SetInt("k", 1);
    // No conversion between kinds: reading an int as a float gives the default, not 1.0.
    EXPECT_EQ(store.GetFloat("k", 5.0f), 5.0f);
    EXPECT_EQ(store.GetString("k", "d"), "d");
    // A key has one value whatever its kind, so this takes the int's place. The progress store
    // differs here and keeps one entry per kind.
    store.SetString("k", "text");  // replaces the int
    EXPECT_EQ(store.GetInt("k", 9), 9);
    EXPECT_EQ(store.GetString("k"), "text");
    store.SetFloat("k", 2.5f);
    EXPECT_EQ(store.GetString("k", "d"), "d");
    EXPECT_EQ(store.GetFloat("k"), 2.5f);

    store.SetInt("other", 3);
    store.DeleteKey("k");
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_TRUE(store.HasKey("other"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("other"));
    ASSERT_TRUE(store.Save());
    // A new store reads the file, which shows that Save wrote the deletions too.
    EXPECT_FALSE(SettingsStore(file_).HasKey("other"));
}

TEST_F(SettingsStoreTest, MissingFileIsQuietAndReadingCreatesNothing) {
    SettingsStore store(file_);
    EXPECT_EQ(store.GetInt("volume", 5), 5);
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_FALSE(Files::Exists(file_));
    // A first run without a file is a normal case; a warning is for a file that is there but can't
    // be used.
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsStoreTest, DamagedFileGivesDefaultsOneWarningAndStaysUntilSave) {
    // Being valid JSON is not enough: a list or null at the top is treated as damage too, since
    // the settings must be an object.
    const std::vector<std::string> damaged = {"{\"volume\": 3", "[1, 2]", "", "\xFF\xFE{}", "null"};
    for (const std::string& content : damaged) {
        warnings_.clear();
        ASSERT_TRUE(Files::WriteText(file_, content));
        SettingsStore store(file_);
        EXPECT_EQ(store.GetInt("volume", 11), 11) << content;
        EXPECT_FALSE(store.HasKey("volume"));
        store.SetInt("volume", 4);  // changes stay in memory until Save
        EXPECT_EQ(store.GetInt("volume"), 4);
        ASSERT_EQ(warnings_.size(), 1u) << content;
        EXPECT_NE(warnings_[0].find(file_.string()), std::string::npos) << warnings_[0];
        // The Set above changed memory only, so the damaged text is still there for Save to copy.
        EXPECT_EQ(Files::ReadText(file_), content);

        ASSERT_TRUE(store.Save());
        EXPECT_EQ(Files::ReadText(Files::DamagedCopyPath(file_)), content);
        EXPECT_EQ(SettingsStore(file_).GetInt("volume"), 4);
        // Neither saving nor opening the new file adds a second warning.
        EXPECT_EQ(warnings_.size(), 1u);
    }
}

TEST_F(SettingsStoreTest, UnknownEntryKindsAreSkipped) {
    ASSERT_TRUE(Files::WriteText(
        file_,
        R"({"a": 1, "b": true, "c": [1], "d": null, "e": 99999999999, "f": 0.5, "g": "s"})"));
    SettingsStore store(file_);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_FALSE(store.HasKey("d"));
    EXPECT_FALSE(store.HasKey("e"));  // outside int range
    EXPECT_EQ(store.GetFloat("f"), 0.5f);
    EXPECT_EQ(store.GetString("g"), "s");
    // Skipped entries cause no warning, as nothing is lost: Save writes them back.
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsStoreTest, UnknownEntryKindsAreWrittenBackUnchanged) {
    // Each value as this store writes it back (pretty-printed, two spaces per level).
    const std::vector<std::pair<std::string, std::string>> unknown = {
        {"bool", "true"},
        {"null", "null"},
        {"int64", "-9223372036854775808"},
        {"uint64", "18446744073709551615"},
        {"big", "99999999999"},
        {"double", "1e+300"},
        {"list", "[\n    1,\n    \"two\",\n    [],\n    {}\n  ]"},
        {"object", "{\n    \"z\": false,\n    \"a\": {\n      \"n\": 0.1\n    }\n  }"},
    };
    // Written in the layout the store itself uses, so that the saved text can be searched for the
    // same strings.
    std::string file = "{\n";
    for (const auto& [key, value] : unknown)
        file += "  \"" + key + "\": " + value + ",\n";
    file += "  \"volume\": 3\n}\n";
    ASSERT_TRUE(Files::WriteText(file_, file));
    {
        SettingsStore store(file_);
        store.SetInt("volume", 4);
        store.SetString("name", "Ada");
        ASSERT_TRUE(store.Save());
    }
    const std::string saved = Files::ReadText(file_).value_or("");
    for (const auto& [key, value] : unknown)
        EXPECT_NE(saved.find("\"" + key + "\": " + value + ",\n"), std::string::npos)
            << key << " in\n"
            << saved;
    SettingsStore reopened(file_);
    EXPECT_EQ(reopened.GetInt("volume"), 4);
    EXPECT_EQ(reopened.GetString("name"), "Ada");

    // A Set of another kind, a deletion and DeleteAll do reach them.
    reopened.SetInt("bool", 1);
    reopened.DeleteKey("list");
    ASSERT_TRUE(reopened.Save());
    const std::string changed = Files::ReadText(file_).value_or("");
    EXPECT_NE(changed.find("\"bool\": 1,"), std::string::npos) << changed;
    EXPECT_EQ(changed.find("\"list\""), std::string::npos) << changed;
    EXPECT_NE(changed.find("\"object\""), std::string::npos) << changed;
    reopened.DeleteAll();
    ASSERT_TRUE(reopened.Save());
    // DeleteAll reaches the carried entries too, and Save then leaves an empty object in the file;
    // it does not delete the file.
    EXPECT_EQ(Files::ReadText(file_), "{}\n");
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsStoreTest, AFileOverTheCapIsKeptAsideByTheNextSave) {
    // One byte over the cap.
    const std::string huge(SettingsStore::MAX_FILE_BYTES + 1, ' ');
    ASSERT_TRUE(Files::WriteText(file_, huge));
    SettingsStore store(file_);
    EXPECT_FALSE(store.HasKey("volume"));
    ASSERT_EQ(warnings_.size(), 1u);
    // The warning at load already names the path of the copy that the next Save will make.
    EXPECT_NE(warnings_[0].find(Files::DamagedCopyPath(file_).string()), std::string::npos)
        << warnings_[0];
    store.SetInt("volume", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Files::ReadText(Files::DamagedCopyPath(file_), huge.size()), huge);
    EXPECT_EQ(SettingsStore(file_).GetInt("volume"), 2);
}

TEST_F(SettingsStoreTest, InterruptedWriteKeepsLastGoodContent) {
    {
        SettingsStore store(file_);
        store.SetInt("volume", 8);
        ASSERT_TRUE(store.Save());
    }
    // What a crash between writing the temp file and renaming it leaves behind.
    ASSERT_TRUE(Files::WriteText(Files::AtomicTempPath(file_), "{\"volume\": 1"));
    SettingsStore store(file_);
    EXPECT_EQ(store.GetInt("volume"), 8);
    EXPECT_TRUE(warnings_.empty());
    store.SetInt("volume", 9);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(file_).GetInt("volume"), 9);
    // The Save wrote over the stale temporary file and renamed it, so nothing of the interrupted
    // write is left.
    EXPECT_FALSE(Files::Exists(Files::AtomicTempPath(file_)));
}

TEST_F(SettingsStoreTest, FailedSaveWarnsOnceAndKeepsMemory) {
    fs::create_directories(file_);  // a folder where the file should go
    SettingsStore store(file_);
    store.SetInt("volume", 2);
    warnings_.clear();  // the folder also reads as an unreadable file
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(file_.string()), std::string::npos);
    EXPECT_EQ(store.GetInt("volume"), 2);
    // The store stays dirty after the failure, so the unsaved change is still marked as waiting
    // for a Save.
    EXPECT_TRUE(store.IsDirty());
}

}  // namespace
