#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ProcessReset.h"

namespace twofold {

// The languages of the text files, in file order; GameData::languageIndex holds one of them.
enum class Language : int32_t {
    English = 0,
    Chinese = 1,
    French = 2,
    German = 3,
    Japanese = 4,
    Portuguese = 5,
    Russian = 6,
    Spanish = 7,
};

// Localised texts by line number: line n of every language file means the same text. The eight
// files are read once per process and never change afterwards. Main thread only.
class GameString {
  public:
    GameString() = delete;

    static constexpr int LANGUAGE_COUNT = 8;
    // Resource path of each language's file, indexed by Language value.
    static const std::array<const char*, LANGUAGE_COUNT> LANGUAGE_RESOURCES;

    // Element n is line n of the file; empty until loaded.
    static std::optional<std::vector<std::string>> GameStrings_English;
    static std::optional<std::vector<std::string>> GameStrings_Chinese;
    static std::optional<std::vector<std::string>> GameStrings_French;
    static std::optional<std::vector<std::string>> GameStrings_German;
    static std::optional<std::vector<std::string>> GameStrings_Japanese;
    static std::optional<std::vector<std::string>> GameStrings_Portuguese;
    static std::optional<std::vector<std::string>> GameStrings_Russian;
    static std::optional<std::vector<std::string>> GameStrings_Spanish;

    // A line containing this anywhere is shown empty.
    static const std::string strNil;
    // Ideographic space (U+3000, UTF-8); two spaces in a Chinese line become one of these.
    static const std::string no_breaking_space1;
    static bool isLoaded;
    // Every file unloaded, so the next LoadLanguage reads them again, as the process starts.
    static void ResetToDefaults();

    // Loads GameData (for the current language) and then every language file not loaded yet;
    // does nothing after the first call. A missing file is logged once and reads as one empty
    // line (so a language being translated shows English throughout).
    static void LoadLanguage();
    // Line `index` (>= 0) in the current language.
    static std::string GetString(int index);
    // Line `index` (>= 0) in `language`, loading the files first; an index past the end gives
    // the last line, a language outside 0..7 the empty text. An empty line (untranslated, or
    // "nil") of French, German, Japanese, Portuguese, Russian or Spanish shows the English line.
    static std::string GetString(int index, int language);
    // The first line of the current language whose shown text (as GetString gives it) equals
    // `text`, or -1. Does not load the files.
    static int GetIndex(const std::string& text);
    // The Language value (0..7) of the device's system language; English for any other.
    static int GetDefaultLanguage();
    // First line of the per-level loading tips.
    static int GetLoadingTipStartIndex() { return LOADING_TIP_START_INDEX; }

  private:
    static constexpr int LOADING_TIP_START_INDEX = 342;

    // Null for a language outside 0..7.
    static std::optional<std::vector<std::string>>* Table(int language);
    // French to Spanish: languages still being translated, whose unwritten lines show English.
    static bool IsTranslating(int language);
    // What line `index` of `language` shows, from the tables as loaded so far.
    static const std::string& ShownLine(int index, int language);
    // Splits at every line feed only; a carriage return stays part of its line.
    static std::vector<std::string> SplitLines(const std::string& text);
    static void ApplyLineRules(std::vector<std::string>& lines, bool isChinese);
    TWOFOLD_REGISTER_RESET(GameString, Statics, &GameString::ResetToDefaults);
};

}  // namespace twofold
