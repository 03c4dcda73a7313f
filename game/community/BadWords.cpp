#include "game/community/BadWords.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Log.h"
#include "game/look/ResourcesHelper.h"

namespace twofold {

namespace {

std::string Lower(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 ? static_cast<char>(std::tolower(byte)) : c;
    });
    return lowered;
}

std::string_view Trimmed(std::string_view line) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    return line;
}

}  // namespace

void BadWords::InitBW() {
    const std::optional<std::string> text = ResourcesHelper::Load<std::string>(RESOURCE_PATH);
    if (!text) {
        engine::Log::Warning("BadWords: no sensitive-word list");
        InitFilter({});
        return;
    }
    std::vector<std::string> lines;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        lines.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    InitFilter(lines);
}

void BadWords::InitFilter(const std::vector<std::string>& list) {
    words.clear();
    for (const std::string& line : list) {
        const std::string_view word = Trimmed(line);
        if (!word.empty()) words.push_back(Lower(word));
    }
}

bool BadWords::IsContainBadWords(std::string_view text) {
    const std::string lowered = Lower(text);
    return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
        return lowered.find(word) != std::string::npos;
    });
}

size_t BadWords::WordCount() {
    return words.size();
}

}  // namespace twofold
