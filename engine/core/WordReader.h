#pragma once

#include <algorithm>
#include <string_view>

namespace engine {

// Reads a line of text word by word. Text and separators are viewed, not copied: both must
// outlive the reader.
class WordReader {
  public:
    // Words are the runs of characters between any of `separators`.
    WordReader(std::string_view text, std::string_view separators)
        : rest_(text), separators_(separators) {}

    // The next word, leading separators skipped; empty when no word is left.
    std::string_view NextWord() {
        const size_t start = rest_.find_first_not_of(separators_);
        if (start == std::string_view::npos) {
            rest_ = {};
            return {};
        }
        rest_.remove_prefix(start);
        const size_t end = std::min(rest_.find_first_of(separators_), rest_.size());
        const std::string_view word = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return word;
    }

    // What follows the last word read, starting with the separator after it.
    std::string_view Rest() const { return rest_; }

  private:
    std::string_view rest_;
    std::string_view separators_;
};

}  // namespace engine
