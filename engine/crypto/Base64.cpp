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

template <typename Out>
std::optional<Out> DecodeInto(std::string_view text) {
    using Value = typename Out::value_type;
    // Written through a pointer into a buffer of the largest size, then cut to what was written.
    Out out(text.size() / 4 * 3 + 3, Value{});
    Value* next = out.data();
    uint32_t bits = 0;
    int sextets = 0;  // data characters in the current quantum
    std::size_t dataCount = 0;
    std::size_t padCount = 0;
    for (const char c : text) {
        const int8_t v = TABLE[static_cast<unsigned char>(c)];
        if (v >= 0) {
            if (padCount > 0) return std::nullopt;  // data after padding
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
        if (v == INVALID) return std::nullopt;
        ++padCount;
    }
    if (sextets == 1) return std::nullopt;
    // Padding, when present, must complete the last quantum exactly.
    if (padCount > 0 && (sextets == 0 || padCount > 2 || (dataCount + padCount) % 4 != 0)) {
        return std::nullopt;
    }
    if (sextets == 2) {
        *next++ = static_cast<Value>((bits >> 4) & 0xFF);
    } else if (sextets == 3) {
        *next++ = static_cast<Value>((bits >> 10) & 0xFF);
        *next++ = static_cast<Value>((bits >> 2) & 0xFF);
    }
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

}  // namespace engine
