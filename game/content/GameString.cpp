/*
 * Loads one text file per language into tables of lines and answers lookups by line number or by
 * shown text. LoadLanguage runs each file through SplitLines and ApplyLineRules into the slot
 * chosen by Table. GetString loads on demand and reads through ShownLine, which holds the fallback
 * to English. GetIndex compares through ShownLine too, but sees only what is already loaded.
 */
#include "game/content/GameString.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/device/Device.h"
#include "game/content/GameData.h"

namespace twofold {

// The order must follow the Language values, because LoadLanguage uses one number to pick both the
// path here and the slot in Table.
const std::array<const char*, GameString::LANGUAGE_COUNT> GameString::LANGUAGE_RESOURCES = {
    "Language\\Text_English", "Language\\Text_ChineseUGC", "Language\\Text_French",
    "Language\\Text_German",  "Language\\Text_Japanese",   "Language\\Text_Portuguese",
    "Language\\Text_Russian", "Language\\Text_Spanish",
};

std::optional<std::vector<std::string>> GameString::GameStrings_English;
std::optional<std::vector<std::string>> GameString::GameStrings_Chinese;
std::optional<std::vector<std::string>> GameString::GameStrings_French;
std::optional<std::vector<std::string>> GameString::GameStrings_German;
std::optional<std::vector<std::string>> GameString::GameStrings_Japanese;
std::optional<std::vector<std::string>> GameString::GameStrings_Portuguese;
std::optional<std::vector<std::string>> GameString::GameStrings_Russian;
std::optional<std::vector<std::string>> GameString::GameStrings_Spanish;

const std::string GameString::strNil = "nil";
const std::string GameString::no_breaking_space1 = "\xE3\x80\x80";
bool GameString::isLoaded = false;

// Tables and flag must be cleared together: LoadLanguage returns early while the flag is set and
// skips any table that still has a value.
void GameString::ResetToDefaults() {
    for (int language = 0; language < LANGUAGE_COUNT; ++language)
        Table(language)->reset();
    isLoaded = false;
}

bool GameString::IsTranslating(int language) {
    // The range test relies on French to Spanish being consecutive Language values.
    return language >= static_cast<int>(Language::French) &&
           language <= static_cast<int>(Language::Spanish);
}

std::optional<std::vector<std::string>>* GameString::Table(int language) {
    // Language has a fixed underlying type, so any int may be cast to it; a value without a case
    // reaches the null return.
    switch (static_cast<Language>(language)) {
        case Language::English:
            return &GameStrings_English;
        case Language::Chinese:
            return &GameStrings_Chinese;
        case Language::French:
            return &GameStrings_French;
        case Language::German:
            return &GameStrings_German;
        case Language::Japanese:
            return &GameStrings_Japanese;
        case Language::Portuguese:
            return &GameStrings_Portuguese;
        case Language::Russian:
            return &GameStrings_Russian;
        case Language::Spanish:
            return &GameStrings_Spanish;
    }
    return nullptr;
}

std::vector<std::string> GameString::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // What follows the last line feed is added even when empty, so "a\n" gives "a" and an empty
    // line, and an empty text gives one empty line. ShownLine depends on there being at least one.
    lines.push_back(text.substr(start));
    return lines;
}

void GameString::ApplyLineRules(std::vector<std::string>& lines, bool isChinese) {
    for (std::string& line : lines) {
        if (isChinese && line.find("  ") != std::string::npos) {
            std::string spaced;
            spaced.reserve(line.size() + 8);
            for (std::string::size_type i = 0; i < line.size(); ++i) {
                // Pairs are taken from the left: three spaces become one wide space and one plain
                // one, four become two wide ones.
                if (line[i] == ' ' && i + 1 < line.size() && line[i + 1] == ' ') {
                    spaced += no_breaking_space1;
                    ++i;
                } else {
                    spaced += line[i];
                }
            }
            line = std::move(spaced);
        }
        // The line is emptied but keeps its place, since removing it would shift the number of
        // every later text.
        if (line.find(strNil) != std::string::npos) line.clear();
    }
}

void GameString::LoadLanguage() {
    if (isLoaded) return;
    // GameData comes first because GetString(index) reads languageIndex right after this function
    // returns.
    GameData::Load();
    isLoaded = true;
    const engine::Resources& resources = engine::Engine::Current().GetResources();
    for (int language = 0; language < LANGUAGE_COUNT; ++language) {
        auto* table = Table(language);
        if (table->has_value()) continue;
        const std::optional<std::string> text = resources.LoadText(LANGUAGE_RESOURCES[language]);
        if (!text) {
            engine::Log::Error(
                std::string("language file '") + LANGUAGE_RESOURCES[language] + "' is missing; " +
                (IsTranslating(language) ? "its texts show in English" : "its texts are empty"));
        }
        // A missing file still fills its table, with one empty line, so ShownLine can go on to the
        // English fallback for the languages that have one.
        std::vector<std::string> lines = SplitLines(text.value_or(std::string()));
        ApplyLineRules(lines, language == static_cast<int>(Language::Chinese));
        *table = std::move(lines);
    }
}

std::string GameString::GetString(int index) {
    LoadLanguage();  // loads GameData too, so the language read next is the saved one
    return GetString(index, GameData::languageIndex);
}

std::string GameString::GetString(int index, int language) {
    assert(index >= 0 && "text line numbers are never negative");
    LoadLanguage();
    return ShownLine(index, language);
}

const std::string& GameString::ShownLine(int index, int language) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string empty;
    const auto* table = Table(language);
    if (!table || !table->has_value() || index < 0) return empty;
    const std::vector<std::string>& lines = **table;
    const auto last = lines.size() - 1;  // never empty: a split gives at least one line
    const std::string& line =
        lines[std::min(static_cast<std::vector<std::string>::size_type>(index), last)];
    if (line.empty() && IsTranslating(language))
        return ShownLine(index, static_cast<int>(Language::English));
    return line;
}

int GameString::GetDefaultLanguage() {
    const std::string language = engine::Engine::Current().GetDevice().SystemLanguage();
    if (language == "Chinese" || language == "ChineseSimplified" ||
        language == "ChineseTraditional") {
        return 1;
    }
    if (language == "French") return 2;
    if (language == "German") return 3;
    if (language == "Japanese") return 4;
    if (language == "Portuguese") return 5;
    if (language == "Russian") return 6;
    if (language == "Spanish") return 7;
    return 0;
}

// Since shown texts are compared, an English text is found at a line the current language leaves
// empty. The search covers only as many lines as the current language's own table has, and an
// empty `text` matches the first line shown empty.
int GameString::GetIndex(const std::string& text) {
    const int language = GameData::languageIndex;
    const auto* table = Table(language);
    if (!table || !table->has_value()) return -1;
    const auto count = static_cast<int>((*table)->size());
    for (int i = 0; i < count; ++i) {
        if (ShownLine(i, language) == text) return i;
    }
    return -1;
}

}  // namespace twofold
