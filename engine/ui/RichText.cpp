/*
 * Turns marked-up text into styled runs in one pass from left to right. Parse finds the next '<',
 * hands the text before it to a RunBuilder as pending text, and then tests whether a usable tag
 * follows. The builder also holds the stacks of open colours and sizes, whose tops are the style
 * in force. Pending text has to be flushed before a stack changes, or it would take on the new
 * style.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>
#include <string>

namespace engine {

namespace {

constexpr int MAX_TAG_SIZE = 1000;

// Six digits leave alpha at 255. from_chars stops at the first character that is not a hex digit,
// so the check on `end` is what rejects a pair such as "1G".
std::optional<Color32> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t k = 0; k < hex.size(); k += 2) {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(hex.data() + k, hex.data() + k + 2, value, 16);
        if (ec != std::errc() || end != hex.data() + k + 2) return std::nullopt;
        channels[k / 2] = static_cast<uint8_t>(value);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

// The whole string has to be consumed, so "12px" fails while "0012" gives 12. A sign gets through
// the parse, but the range check then drops "-5".
std::optional<int> ParseSize(std::string_view digits) {
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (value < 1 || value > MAX_TAG_SIZE) return std::nullopt;
    return value;
}

class RunBuilder {
  public:
    explicit RunBuilder(Color32 base) : base_(base) {}

    void Append(std::string_view text) { pending_.append(text); }
    std::vector<Color32> colors;
    std::vector<int> sizes;

    // Closes the pending text under the style in force before a tag changes it.
    void Flush() {
        if (pending_.empty()) return;
        const Color32 color = colors.empty() ? base_ : colors.back();
        const int size = sizes.empty() ? 0 : sizes.back();
        // Tags that cancel out leave no seam: in "a<size=20></size>b" both letters have the same
        // style and end up in one run, "ab".
        if (!runs_.empty() && runs_.back().color == color && runs_.back().size == size) {
            runs_.back().text += pending_;
        } else {
            runs_.push_back({pending_, color, size});
        }
        pending_.clear();
    }

    std::vector<TextRun> Finish() {
        Flush();
        return std::move(runs_);
    }

  private:
    Color32 base_;
    std::string pending_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color32 baseColor) {
    RunBuilder out(baseColor);
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            out.Append(text.substr(i));
            break;
        }
        out.Append(text.substr(i, open - i));
        const size_t close = text.find('>', open + 1);
        // Without a '>' the tag stays empty and matches no branch below, so `close` is never used
        // as a position and the '<' becomes plain text.
        const std::string_view tag = close == std::string_view::npos
                                         ? std::string_view{}
                                         : text.substr(open + 1, close - open - 1);
        bool used = true;
        if (tag.starts_with("color=#")) {
            if (auto c = ParseHexColor(tag.substr(7))) {
                out.Flush();
                out.colors.push_back(*c);
            } else {
                used = false;
            }
        } else if (tag.starts_with("size=")) {
            if (auto s = ParseSize(tag.substr(5))) {
                out.Flush();
                out.sizes.push_back(*s);
            } else {
                used = false;
            }
        } else if (tag == "/color" && !out.colors.empty()) {
            out.Flush();
            out.colors.pop_back();
        } else if (tag == "/size" && !out.sizes.empty()) {
            out.Flush();
            out.sizes.pop_back();
        } else {
            used = false;
        }
        if (used) {
            i = close + 1;
        } else {
            // Only the '<' is taken as text, so a real tag right after it still counts.
            out.Append("<");
            i = open + 1;
        }
    }
    return out.Finish();
}

std::vector<TextRun> RichText::Plain(std::string_view text, Color32 baseColor) {
    // Empty text gives no runs, as in Parse.
    if (text.empty()) return {};
    return {TextRun{std::string(text), baseColor, 0}};
}

}  // namespace engine
