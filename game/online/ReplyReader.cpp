/*
 * Checks a parsed reply against a table of keys and reads typed values from it. The walk follows
 * the table, not the payload, so members the table does not name are ignored. CheckObject goes
 * through the rows and CheckValue judges one value, each calling the other for nested objects, and
 * the first fault returns unchanged through every level. The getters test the kind again and give
 * their fallback on a mismatch, but they do not apply the length caps, so Accept has to come
 * first.
 */
#include "game/online/ReplyReader.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace twofold {

namespace {

using engine::Json;

size_t BytesOf(ReplyTextCap cap) {
    switch (cap) {
        case ReplyTextCap::Name:
            return ReplyReader::MAX_NAME_BYTES;
        case ReplyTextCap::Address:
            return ReplyReader::MAX_ADDRESS_BYTES;
        case ReplyTextCap::Text:
            break;
    }
    return ReplyReader::MAX_TEXT_BYTES;
}

// nlohmann counts null among the primitives, so it has to be ruled out separately.
bool IsScalar(const Json& value) {
    return value.is_primitive() && !value.is_null();
}

std::optional<ReplyReader::Fault> CheckObject(const Json& object, std::span<const ReplyKey> keys,
                                              const std::string& path);

// One value against what its key (or its array's elements) must hold.
std::optional<ReplyReader::Fault> CheckValue(const Json& value, ReplyKind kind, ReplyTextCap cap,
                                             const ReplyKey& key, const std::string& path) {
    const auto fault = [&path](const char* why) {
        return std::optional<ReplyReader::Fault>(ReplyReader::Fault{path, why});
    };
    switch (kind) {
        case ReplyKind::Integer:
            if (!engine::JsonInt32(value)) return fault("of another kind");
            return std::nullopt;
        // is_number_integer holds for signed and unsigned storage alike, so only the unsigned form
        // needs the upper bound: 9223372036854775807 passes and 9223372036854775808 is a fault. A
        // literal too big even for unsigned 64 bits is parsed as a float and fails the first test.
        case ReplyKind::Integer64:
            // An integer beyond the signed 64 bits would be read back as another number.
            if (!value.is_number_integer() ||
                (value.is_number_unsigned() &&
                 value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)))
                return fault("of another kind");
            return std::nullopt;
        case ReplyKind::Boolean:
            if (!value.is_boolean()) return fault("of another kind");
            return std::nullopt;
        case ReplyKind::String:
        case ReplyKind::Text:
            // The two kinds differ only here: the number 12 is a fault for String but passes for
            // Text.
            if (kind == ReplyKind::String ? !value.is_string() : !IsScalar(value))
                return fault("of another kind");
            // Measures the text form in bytes, not characters: a Name of 256 bytes passes, and one
            // of 257 is a fault.
            if (ReplyReader::TextOf(value).size() > BytesOf(cap)) return fault("over its cap");
            return std::nullopt;
        case ReplyKind::Object:
            if (!value.is_object()) return fault("of another kind");
            // The dot joins the path to the member name: "stages[3]" goes down as "stages[3]." and
            // comes back in a fault as "stages[3].sid".
            return CheckObject(value, key.keys, path + ".");
        case ReplyKind::Array:
            break;
    }
    if (!value.is_array()) return fault("of another kind");
    if (value.size() > ReplyReader::MAX_ARRAY_ELEMENTS) return fault("over its cap");
    for (size_t i = 0; i < value.size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "]";
        // Each element is checked with the array's own row, so key.keys serves as the table of
        // object elements and key.cap limits each string. For the same reason an elementKind of
        // Array would demand arrays at every depth, and cannot describe a list of number lists.
        if (std::optional<ReplyReader::Fault> f =
                CheckValue(value[i], key.elementKind, key.cap, key, at))
            return f;
    }
    return std::nullopt;
}

std::optional<ReplyReader::Fault> CheckObject(const Json& object, std::span<const ReplyKey> keys,
                                              const std::string& path) {
    for (const ReplyKey& key : keys) {
        const std::string at = path + std::string(key.name);
        const Json* value = ReplyReader::Find(object, key.name);
        // A member present as null is found, so it does not count as missing: an optional Text key
        // holding null is refused as "of another kind".
        if (!value) {
            if (key.isRequired) return ReplyReader::Fault{at, "missing"};
            continue;
        }
        if (std::optional<ReplyReader::Fault> f = CheckValue(*value, key.kind, key.cap, key, at))
            return f;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ReplyReader::Fault> ReplyReader::Check(const Json& payload,
                                                     std::span<const ReplyKey> keys) {
    // The key and reason are worded to read on as one phrase in Accept's warning: "the payload is
    // no object".
    if (!payload.is_object()) return Fault{"the payload", "is no object"};
    return CheckObject(payload, keys, "");
}

bool ReplyReader::Accept(std::string_view reqType, const Json& payload,
                         std::span<const ReplyKey> keys) {
    const std::optional<Fault> fault = Check(payload, keys);
    if (!fault) return true;
    engine::Log::Warning(std::string(reqType) + ": reply dropped: " + fault->key + " " +
                         fault->why);
    return false;
}

const Json* ReplyReader::Find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(std::string(key));
    // Points into `object`, so the result is valid only while that object lives and is not
    // changed.
    return it == object.end() ? nullptr : &*it;
}

int32_t ReplyReader::Int(const Json& object, std::string_view key, int32_t fallback) {
    const Json* value = Find(object, key);
    const std::optional<int32_t> n = value ? engine::JsonInt32(*value) : std::nullopt;
    return n.value_or(fallback);
}

int64_t ReplyReader::Int64(const Json& object, std::string_view key, int64_t fallback) {
    const Json* value = Find(object, key);
    // Tests the kind but not the range; the bound on unsigned values is held by Check's Integer64
    // case.
    return value && value->is_number_integer() ? value->get<int64_t>() : fallback;
}

bool ReplyReader::Bool(const Json& object, std::string_view key, bool fallback) {
    const Json* value = Find(object, key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

std::string ReplyReader::Text(const Json& object, std::string_view key, std::string_view fallback) {
    const Json* value = Find(object, key);
    return value && IsScalar(*value) ? TextOf(*value) : std::string(fallback);
}

std::string ReplyReader::TextOf(const Json& value) {
    // A string is taken raw, without the quotes and escapes of its JSON form.
    if (value.is_string()) return value.get<std::string>();
    if (IsScalar(value)) return engine::DumpJson(value);
    return std::string();
}

}  // namespace twofold
