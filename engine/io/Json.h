#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Never throw. On failure `error`, when given, receives the parser's message (with position).
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error = nullptr);

// Never throw: invalid UTF-8 inside strings becomes U+FFFD instead of an exception. indent < 0
// gives the compact form.
std::string DumpJson(const Json& value, int indent = -1);
std::string DumpOrderedJson(const OrderedJson& value, int indent = -1);

// An integer (signed or unsigned) that fits 32 bits; none for any other value.
std::optional<int32_t> JsonInt32(const Json& value);

}  // namespace engine
