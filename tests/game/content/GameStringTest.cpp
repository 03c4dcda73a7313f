#include "game/content/GameString.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/store/ProgressStore.h"
#include "game/content/GameData.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using twofold::GameData;
using twofold::GameString;
using twofold::Language;
using twofold::test::TestEngine;

constexpr const char* IDEOGRAPHIC_SPACE = "\xE3\x80\x80";

const char* const FILE_NAMES[GameString::LANGUAGE_COUNT] = {
    "Text_English.txt",  "Text_ChineseUGC.txt", "Text_French.txt",  "Text_German.txt",
    "Text_Japanese.txt", "Text_Portuguese.txt", "Text_Russian.txt", "Text_Spanish.txt",
};

class GameStringTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameData::isLoaded = true;  // the language is set by each test
        for (int language = 0; language < GameString::LANGUAGE_COUNT; ++language)
            WriteLanguage(language, "first\nsecond\n");
    }
    void WriteLanguage(int language, const std::string& text) {
        t_.WriteAsset(fs::path("Language") / FILE_NAMES[language], text);
    }

    TestEngine t_;
};

TEST_F(GameStringTest, LinesFollowTheSplitSpaceAndNilRules) {
    WriteLanguage(0, "A\nnil\nB\nvanilla sky\nNile\nplain text\ntwo  spaces\ncr\r\n");
    WriteLanguage(1, "a    b\na   b\nx  nil\nsingle space\n");
    WriteLanguage(2, "un\ndeux");
    const struct {
        Language language;
        int index;
        std::string text;
    } cases[] = {
        {Language::English, 0, "A"},
        {Language::English, 1, ""},  // exactly the marker
        {Language::English, 2, "B"},
        {Language::English, 3, ""},  // the marker inside a longer word
        {Language::English, 4, "Nile"},
        {Language::English, 5, "plain text"},
        {Language::English, 6, "two  spaces"},  // the space rule is Chinese only
        {Language::English, 7, "cr\r"},         // only a line feed ends a line
        {Language::English, 8, ""},             // the empty line after the last line feed
        {Language::English, 9, ""},             // past the end: the last line
        {Language::Chinese, 0, std::string("a") + IDEOGRAPHIC_SPACE + IDEOGRAPHIC_SPACE + "b"},
        {Language::Chinese, 1, std::string("a") + IDEOGRAPHIC_SPACE + " b"},
        {Language::Chinese, 2, ""},  // spaces first, then the marker rule
        {Language::Chinese, 3, "single space"},
        {Language::French, 1, "deux"},
        {Language::French, 50, "deux"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameString::GetString(c.index, static_cast<int>(c.language)), c.text)
            << "language " << static_cast<int>(c.language) << " line " << c.index;
    }
    EXPECT_EQ(GameString::GameStrings_English->size(), 9u);
}

TEST_F(GameStringTest, UntranslatedLinesShowTheEnglishText) {
    WriteLanguage(0, "one\ntwo\nthree\nnil\nfive\nsix\n");
    WriteLanguage(1, "yi\nnil\n\nsi\n");
    for (int language = 2; language < GameString::LANGUAGE_COUNT; ++language)
        WriteLanguage(language, "un\nnil\n\nquatre\nvanilla\n");
    const struct {
        Language language;
        int index;
        std::string text;
    } cases[] = {
        {Language::French, 0, "un"},                                     // translated
        {Language::French, 1, "two"},                                    // nil
        {Language::French, 2, "three"},                                  // blank
        {Language::French, 3, "quatre"}, {Language::French, 4, "five"},  // the marker inside a word
        {Language::French, 5, "six"},  // the file's last, empty line
        {Language::French, 50, ""},    // past the end: the last line, empty in both
        {Language::Spanish, 1, "two"},   {Language::Japanese, 2, "three"},
        {Language::Chinese, 1, ""},  // Chinese and English have no fallback
        {Language::Chinese, 2, ""},      {Language::English, 3, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameString::GetString(c.index, static_cast<int>(c.language)), c.text)
            << "language " << static_cast<int>(c.language) << " line " << c.index;
    }
    GameData::languageIndex = static_cast<int>(Language::German);
    EXPECT_EQ(GameString::GetString(1), "two");
    EXPECT_EQ(GameString::GetIndex("two"), 1);  // the line as shown
    EXPECT_EQ(GameString::GetIndex("quatre"), 3);
}

TEST_F(GameStringTest, CurrentLanguageAndOutOfRangeLanguages) {
    WriteLanguage(6, "odin\ndva\n");
    GameData::languageIndex = static_cast<int>(Language::Russian);
    EXPECT_EQ(GameString::GetString(1), "dva");
    for (int language : {8, -1, 100})
        EXPECT_EQ(GameString::GetString(1, language), "") << language;
    GameData::languageIndex = 8;
    EXPECT_EQ(GameString::GetString(0), "");
    EXPECT_EQ(GameString::GetIndex("first"), -1);
}

TEST_F(GameStringTest, GetIndexFindsTheFirstEqualLineWithoutLoading) {
    WriteLanguage(0, "alpha\nbeta\nalpha\n");
    EXPECT_EQ(GameString::GetIndex("alpha"), -1);  // nothing loaded yet
    GameString::LoadLanguage();
    EXPECT_EQ(GameString::GetIndex("alpha"), 0);
    EXPECT_EQ(GameString::GetIndex("beta"), 1);
    EXPECT_EQ(GameString::GetIndex("Beta"), -1);
    EXPECT_EQ(GameString::GetIndex("bet"), -1);
}

TEST_F(GameStringTest, TextsAreLoadedOncePerProcess) {
    GameString::LoadLanguage();
    EXPECT_EQ(GameString::GetString(0), "first");
    WriteLanguage(0, "changed\n");
    GameData::languageIndex = static_cast<int>(Language::German);
    GameString::LoadLanguage();
    EXPECT_EQ(GameString::GetString(0, 0), "first");
    EXPECT_EQ(GameString::GetString(1), "second");
}

TEST_F(GameStringTest, LoadingReadsTheSavedLanguageFirst) {
    GameData::isLoaded = false;
    t_.Get().Progress().SetInt("languageIndex", static_cast<int>(Language::Japanese));
    WriteLanguage(4, "konnichiwa\n");
    EXPECT_EQ(GameString::GetString(0), "konnichiwa");
    EXPECT_EQ(GameData::languageIndex, static_cast<int>(Language::Japanese));
}

TEST_F(GameStringTest, MissingFileIsReportedAndShowsEmptyOrEnglish) {
    fs::remove(t_.AssetsFolder() / "Language" / FILE_NAMES[1]);
    fs::remove(t_.AssetsFolder() / "Language" / FILE_NAMES[7]);
    std::vector<std::string> errors;
    engine::Log::Subscribe([&errors](engine::LogKind kind, const std::string& text) {
        if (kind == engine::LogKind::Error) errors.push_back(text);
    });
    EXPECT_EQ(GameString::GetString(0, 1), "");
    EXPECT_EQ(GameString::GetString(0, 7), "first");  // a language being translated
    EXPECT_EQ(GameString::GetString(0, 0), "first");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Text_ChineseUGC"), std::string::npos);
    EXPECT_NE(errors[1].find("Text_Spanish"), std::string::npos);
}

// The shipped files: the same numbering in every language, and the lines the game shows so far
// are present, and not emptied by the "nil" rule, in English and Chinese.
TEST(ShippedLanguageFilesTest, EveryLanguageHasTheNumberedLinesTheGameUses) {
    const fs::path assets = fs::path(TWOFOLD_SOURCE_DIR) / "assets";
    engine::EngineConfig config;
    config.clock = std::make_unique<engine::ManualClock>();
    config.assetsFolder = assets;
    config.dataFolder = fs::temp_directory_path() / ("twofold-texts-" + std::to_string(::getpid()));
    config.credentialsInMemory = true;
    {
        engine::Engine device(std::move(config));
        GameData::isLoaded = true;
        std::vector<int> used = {30, 40, 41, 42, 46, 50, 51, 52, 53, 54, 55, 85, 110, 128, 252};
        for (int line = 342; line <= 373; ++line)
            used.push_back(line);  // one loading tip per story level
        for (int line = 409; line <= 446; ++line)
            used.push_back(line);  // help pads
        used.push_back(911);       // the offline notice board
        used.push_back(912);       // a level the build lacks
        used.push_back(913);       // a level file that cannot be read
        used.push_back(914);       // the rating page's question
        used.push_back(915);       // the notice board's own text
        used.push_back(916);       // a part of the game the build lacks
        for (int line = 917; line <= 933; ++line)
            used.push_back(line);  // the phone editor: labels, pen tutorial, quit question, menu
        for (int line : {251, 653, 654, 934, 935, 936, 937, 938})
            used.push_back(line);  // the editor's save and selection: messages, captions, buttons
        for (int line : {231, 522, 600, 658, 659, 860, 861, 862, 863})
            used.push_back(line);  // own levels and the level search
        for (int language : {0, 1}) {
            for (int line : used) {
                EXPECT_FALSE(GameString::GetString(line, language).empty())
                    << "language " << language << " line " << line;
            }
        }
        for (const auto* table :
             {&GameString::GameStrings_English, &GameString::GameStrings_Chinese,
              &GameString::GameStrings_French, &GameString::GameStrings_German,
              &GameString::GameStrings_Japanese, &GameString::GameStrings_Portuguese,
              &GameString::GameStrings_Russian, &GameString::GameStrings_Spanish}) {
            ASSERT_TRUE(table->has_value());
            // Lines 0..938, each ended by a line feed, without carriage returns.
            EXPECT_EQ((*table)->size(), 941u);
            for (const std::string& line : **table)
                EXPECT_EQ(line.find('\r'), std::string::npos);
        }
    }
    std::filesystem::remove_all(fs::temp_directory_path() /
                                ("twofold-texts-" + std::to_string(::getpid())));
}

}  // namespace
