#include "engine/crypto/Base64.h"

#include <array>

namespace engine {

namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int8_t INVALID = -1;
constexpr int8_t SPACE = -2;
constexpr int8_t PAD = -3;

constexpr std::array<int8_t, 256> MakeTable() {
    std::array<int8_t, 256> table{};
    for (auto& entry : table)
        entry = INVALID;
    for (std::size_t i = 0; i < ALPHABET.size(); ++i) {
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int8_t>(i);
    }
    for (const char c : {' ', '\t', '\n', '\v', '\f', '\r'}) {
        table[static_cast<unsigned char>(c)] = SPACE;
    }
    table['='] = PAD;
    return table;
}

constexpr std::array<int8_t, 256> TABLE = MakeTable();

// Decodes `text` to `out`, which has room for text.size() / 4 * 3 + 3 bytes; the end of what
// was written, or null when `text` is not Base64.
template <typename Value>
Value* DecodeRaw(std::string_view text, Value* out) {
    Value* next = out;
    uint32_t bits = 0;
    int sextets = 0;  // data characters in the current quantum
    std::size_t dataCount = 0;
    std::size_t padCount = 0;
    // Whole quanta of data characters first; the general walk below takes over from the first
    // quantum holding anything else.
    std::size_t at = 0;
    for (; at + 4 <= text.size(); at += 4) {
        const int8_t v0 = TABLE[static_cast<unsigned char>(text[at])];
        const int8_t v1 = TABLE[static_cast<unsigned char>(text[at + 1])];
        const int8_t v2 = TABLE[static_cast<unsigned char>(text[at + 2])];
        const int8_t v3 = TABLE[static_cast<unsigned char>(text[at + 3])];
        if ((v0 | v1 | v2 | v3) < 0) break;
        const uint32_t quantum = (static_cast<uint32_t>(v0) << 18) |
                                 (static_cast<uint32_t>(v1) << 12) |
                                 (static_cast<uint32_t>(v2) << 6) | static_cast<uint32_t>(v3);
        next[0] = static_cast<Value>((quantum >> 16) & 0xFF);
        next[1] = static_cast<Value>((quantum >> 8) & 0xFF);
        next[2] = static_cast<Value>(quantum & 0xFF);
        next += 3;
    }
    // A last quantum ending in padding ("xx==", "xxx="), as every enciphered line has.
    if (at + 4 == text.size()) {
        const int8_t v0 = TABLE[static_cast<unsigned char>(text[at])];
        const int8_t v1 = TABLE[static_cast<unsigned char>(text[at + 1])];
        const int8_t v2 = TABLE[static_cast<unsigned char>(text[at + 2])];
        const int8_t v3 = TABLE[static_cast<unsigned char>(text[at + 3])];
        if ((v0 | v1) >= 0 && v3 == PAD && (v2 == PAD || v2 >= 0)) {
            const uint32_t head =
                (static_cast<uint32_t>(v0) << 18) | (static_cast<uint32_t>(v1) << 12);
            *next++ = static_cast<Value>((head >> 16) & 0xFF);
            if (v2 >= 0)
                *next++ =
                    static_cast<Value>(((head | (static_cast<uint32_t>(v2) << 6)) >> 8) & 0xFF);
            return next;
        }
    }
    dataCount = at;
    for (const char c : text.substr(at)) {
        const int8_t v = TABLE[static_cast<unsigned char>(c)];
        if (v >= 0) {
            if (padCount > 0) return nullptr;  // data after padding
            ++dataCount;
            bits = (bits << 6) | static_cast<uint32_t>(v);
            if (++sextets == 4) {
                next[0] = static_cast<Value>((bits >> 16) & 0xFF);
                next[1] = static_cast<Value>((bits >> 8) & 0xFF);
                next[2] = static_cast<Value>(bits & 0xFF);
                next += 3;
                bits = 0;
                sextets = 0;
            }
            continue;
        }
        if (v == SPACE) continue;
        if (v == INVALID) return nullptr;
        ++padCount;
    }
    if (sextets == 1) return nullptr;
    // Padding, when present, must complete the last quantum exactly.
    if (padCount > 0 && (sextets == 0 || padCount > 2 || (dataCount + padCount) % 4 != 0)) {
        return nullptr;
    }
    if (sextets == 2) {
        *next++ = static_cast<Value>((bits >> 4) & 0xFF);
    } else if (sextets == 3) {
        *next++ = static_cast<Value>((bits >> 10) & 0xFF);
        *next++ = static_cast<Value>((bits >> 2) & 0xFF);
    }
    return next;
}

template <typename Out>
std::optional<Out> DecodeInto(std::string_view text) {
    using Value = typename Out::value_type;
    // Written through a pointer into a buffer of the largest size, then cut to what was written.
    Out out(Base64::MaxDecodedSize(text.size()), Value{});
    Value* next = DecodeRaw(text, out.data());
    if (!next) return std::nullopt;
    out.resize(static_cast<std::size_t>(next - out.data()));
    return out;
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t n =
            (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += ALPHABET[(n >> 18) & 63];
        out += ALPHABET[(n >> 12) & 63];
        out += ALPHABET[(n >> 6) & 63];
        out += ALPHABET[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        const uint32_t n = uint32_t{bytes[i]} << 16;
        out += ALPHABET[(n >> 18) & 63];
        out += ALPHABET[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
        out += ALPHABET[(n >> 18) & 63];
        out += ALPHABET[(n >> 12) & 63];
        out += ALPHABET[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    return DecodeInto<std::vector<uint8_t>>(text);
}

std::optional<std::string> Base64::DecodeToString(std::string_view text) {
    return DecodeInto<std::string>(text);
}

std::size_t Base64::MaxDecodedSize(std::size_t textSize) {
    return textSize / 4 * 3 + 3;
}

bool Base64::DecodeTo(std::string_view text, std::span<uint8_t> out, std::size_t& size) {
    if (out.size() < MaxDecodedSize(text.size())) return false;
    const uint8_t* end = DecodeRaw(text, out.data());
    if (!end) return false;
    size = static_cast<std::size_t>(end - out.data());
    return true;
}

bool Base64::DecodeInPlace(const char* text, std::size_t textSize, uint8_t* out,
                           std::size_t& size) {
    const uint8_t* end = DecodeRaw(std::string_view(text, textSize), out);
    if (!end) return false;
    size = static_cast<std::size_t>(end - out);
    return true;
}

}  // namespace engine
