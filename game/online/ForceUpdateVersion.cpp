#include "game/online/ForceUpdateVersion.h"

#include <algorithm>

namespace twofold {

std::optional<std::vector<std::string>> ForceUpdateVersion::Numbers(std::string_view text) {
    if (!text.starts_with(PREFIX)) return std::nullopt;
    text.remove_prefix(PREFIX.size());
    std::vector<std::string> numbers;
    while (true) {
        const size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        if (part.empty() ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        // Kept as digits: a number of any length compares without overflow.
        const size_t first = std::min(part.find_first_not_of('0'), part.size() - 1);
        numbers.emplace_back(part.substr(first));
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return numbers;
}

std::optional<bool> ForceUpdateVersion::IsNewer(std::string_view required, std::string_view local) {
    const auto a = Numbers(required);
    const auto b = Numbers(local);
    if (!a || !b) return std::nullopt;
    const size_t count = std::max(a->size(), b->size());
    for (size_t i = 0; i < count; ++i) {
        const std::string x = i < a->size() ? (*a)[i] : "0";
        const std::string y = i < b->size() ? (*b)[i] : "0";
        if (x.size() != y.size()) return x.size() > y.size();
        if (x != y) return x > y;
    }
    return false;
}

}  // namespace twofold
