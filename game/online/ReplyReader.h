#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace twofold {

// What a key of a server reply must hold.
enum class ReplyKind : uint8_t {
    Integer,    // a JSON integer that fits 32 bits
    Integer64,  // a JSON integer that fits 64 bits, signed
    String,     // a JSON string
    Text,       // any scalar but null, taken as its text form
    Boolean,    // true or false
    Array,      // a JSON array whose elements are of elementKind (objects: of `keys`)
    Object,     // a JSON object with `keys`
};

// How long a String or Text key may be, in bytes.
enum class ReplyTextCap : uint8_t {
    Name,     // a level's, a player's or a tag's name
    Address,  // a picture or data address, or a head (a head number or a picture address)
    Text,     // a note, a message, anything longer
};

// One key of a reply's table: its name, what it holds, and whether the reply is refused without
// it (an optional key takes its default when missing, but must be of its kind when present).
struct ReplyKey {
    std::string_view name;
    ReplyKind kind = ReplyKind::Text;
    bool isRequired = true;
    ReplyTextCap cap = ReplyTextCap::Text;
    // Arrays: the kind of each element, and for objects (as arrays of objects) their keys.
    ReplyKind elementKind = ReplyKind::Object;
    std::span<const ReplyKey> keys = {};
};

// The one reader of the game server's replies. Each reply has a table of its keys; Accept
// checks the whole payload against it before anything is taken from it, so a reply is either
// taken whole or dropped whole, with one warning naming the first key at fault. The getters then
// read what the table checked, defaults for the optional keys that are missing.
class ReplyReader {
  public:
    ReplyReader() = delete;

    static constexpr size_t MAX_NAME_BYTES = 256;
    static constexpr size_t MAX_ADDRESS_BYTES = 2 * 1024;
    static constexpr size_t MAX_TEXT_BYTES = 4 * 1024;
    static constexpr size_t MAX_ARRAY_ELEMENTS = 1000;

    // Table rows.
    static constexpr ReplyKey Required(std::string_view name, ReplyKind kind,
                                       ReplyTextCap cap = ReplyTextCap::Text) {
        return {name, kind, true, cap, ReplyKind::Object, {}};
    }
    static constexpr ReplyKey Optional(std::string_view name, ReplyKind kind,
                                       ReplyTextCap cap = ReplyTextCap::Text) {
        return {name, kind, false, cap, ReplyKind::Object, {}};
    }
    // An array of objects with `keys`, or of scalars of elementKind (capped as `cap`).
    static constexpr ReplyKey ArrayOf(std::string_view name, std::span<const ReplyKey> keys,
                                      bool isRequired = true) {
        return {name, ReplyKind::Array, isRequired, ReplyTextCap::Text, ReplyKind::Object, keys};
    }
    static constexpr ReplyKey ArrayOf(std::string_view name, ReplyKind elementKind,
                                      bool isRequired = true,
                                      ReplyTextCap cap = ReplyTextCap::Text) {
        return {name, ReplyKind::Array, isRequired, cap, elementKind, {}};
    }
    static constexpr ReplyKey ObjectOf(std::string_view name, std::span<const ReplyKey> keys,
                                       bool isRequired = true) {
        return {name, ReplyKind::Object, isRequired, ReplyTextCap::Text, ReplyKind::Object, keys};
    }

    // The first fault of `payload` against `keys`: the key's path ("stages[3].sid") and why
    // ("missing", "of another kind", "over its cap"); none when the payload keeps to its table.
    struct Fault {
        std::string key;
        std::string why;
    };
    static std::optional<Fault> Check(const engine::Json& payload, std::span<const ReplyKey> keys);
    // Check, and for a fault the one warning "REQTYPE: reply dropped: KEY WHY". True when the
    // reply may be read.
    static bool Accept(std::string_view reqType, const engine::Json& payload,
                       std::span<const ReplyKey> keys);

    // Readers of a checked object; a missing key gives `fallback`.
    static int32_t Int(const engine::Json& object, std::string_view key, int32_t fallback = 0);
    static int64_t Int64(const engine::Json& object, std::string_view key, int64_t fallback = 0);
    static bool Bool(const engine::Json& object, std::string_view key, bool fallback = false);
    // A String or Text key's text.
    static std::string Text(const engine::Json& object, std::string_view key,
                            std::string_view fallback = {});
    // A scalar as its text form (a string as it stands); "" for anything else.
    static std::string TextOf(const engine::Json& value);
    // The member `key`; null when missing.
    static const engine::Json* Find(const engine::Json& object, std::string_view key);
};

}  // namespace twofold
