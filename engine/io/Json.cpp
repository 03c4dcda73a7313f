/*
 * Wraps the JSON library so that parse and dump failures come back as values instead of
 * exceptions. Two templates do the work for both the plain and the ordered type.
 */
#include "engine/io/Json.h"

#include <exception>

namespace engine {

namespace {

// The text "null" gives a filled optional holding a null value, which differs from nullopt for bad
// input.
template <typename J>
std::optional<J> Parse(std::string_view text, std::string* error) {
    try {
        return J::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error != nullptr) *error = e.what();
    }
    return std::nullopt;
}

template <typename J>
std::string Dump(const J& value, int indent) {
    try {
        return value.dump(indent, ' ', false, J::error_handler_t::replace);
    } catch (const std::exception&) {
        // Only allocation can fail here.
        return {};
    }
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    return Parse<Json>(text, error);
}

std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error) {
    return Parse<OrderedJson>(text, error);
}

std::string DumpJson(const Json& value, int indent) {
    return Dump(value, indent);
}

std::string DumpOrderedJson(const OrderedJson& value, int indent) {
    return Dump(value, indent);
}

std::optional<int32_t> JsonInt32(const Json& value) {
    // Tested first because is_number_integer is true for unsigned values too: 18446744073709551615
    // read as int64_t would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto v = value.get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}

}  // namespace engine
