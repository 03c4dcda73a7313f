#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/routines/Routine.h"

namespace twofold {

// Loads the sensitive-word list into the word filter when it begins. The filter is what the
// level editor checks a level name with; comments and nicknames go to the server unfiltered.
class BadWords : public engine::Component {
  public:
    BadWords() = default;
    BadWords(const BadWords& other) = default;
    ENGINE_CLONEABLE(BadWords)

    // The text resource of the list: one word a line.
    static constexpr const char* RESOURCE_PATH = "Config\\sensitive_words";

    void OnBegin() override { InitBW(); }
    // Loads the list from the packaged text resource (missing: the filter stays empty).
    static void InitBW();
    // Loads the list from an address instead (a bare path is a file), one word a line (CR LF);
    // an empty address does nothing, a failed read or fetch leaves the filter as it was.
    engine::Routine LoadBadWordsTxt(std::string url);
    // A longer list is refused: it is a list of words, not a download.
    static constexpr size_t MAX_LIST_BYTES = size_t{1} << 20;

    // ---- the filter ----
    // Replaces the words (blank lines and surrounding blanks are dropped).
    static void InitFilter(const std::vector<std::string>& words);
    // `text` holds one of the words (as bytes; ASCII letters in any case).
    static bool IsContainBadWords(std::string_view text);
    static size_t WordCount();

  private:
    static void ResetToDefaults() { words.clear(); }
    TWOFOLD_REGISTER_RESET(BadWords, Statics, &BadWords::ResetToDefaults);
    static inline std::vector<std::string> words;
};

}  // namespace twofold
