#include "engine/crypto/Base64.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TWOFOLD_BASE64_SSSE3 1
#else
#define TWOFOLD_BASE64_SSSE3 0
#endif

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

// Bit 24 marks a character that is not data in all four tables.
constexpr uint32_t NOT_DATA = uint32_t{1} << 24;

// The sextet of each character already shifted to its place in a quantum (position 0 highest),
// so a quantum is four loads and three ORs.
constexpr std::array<std::array<uint32_t, 256>, 4> MakePlacedTables() {
    std::array<std::array<uint32_t, 256>, 4> tables{};
    for (std::size_t c = 0; c < 256; ++c) {
        const int8_t v = TABLE[c];
        for (std::size_t position = 0; position < 4; ++position) {
            tables[position][c] =
                v < 0 ? NOT_DATA : static_cast<uint32_t>(v) << (6 * (3 - position));
        }
    }
    return tables;
}

constexpr std::array<std::array<uint32_t, 256>, 4> PLACED = MakePlacedTables();

// The 24 bits of a quantum from its four characters; NOT_DATA set when one is not data.
inline uint32_t Quantum(const unsigned char* in) {
    return PLACED[0][in[0]] | PLACED[1][in[1]] | PLACED[2][in[2]] | PLACED[3][in[3]];
}

#if TWOFOLD_BASE64_SSSE3
const bool HAS_SSSE3 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
}();

// Masks the look-up indices below: a byte shuffle reads bits 0-3 and 7 only, so '/' (0x2F) keeps
// the nibble, and it is a constant the decoders hold anyway.
__attribute__((target("ssse3"))) inline __m128i NibbleMask() {
    return _mm_set1_epi8(0x2F);
}

// Each character's high nibble: what the class and sextet look-ups below are indexed by.
__attribute__((target("ssse3"))) inline __m128i HighNibbles(__m128i text) {
    return _mm_and_si128(_mm_srli_epi32(text, 4), NibbleMask());
}

// Nonzero lanes where a character is not data. Classes of the low and high nibble of each
// character: a character is data exactly when its two classes share no bit.
__attribute__((target("ssse3"))) inline __m128i NotDataSsse3(__m128i text, __m128i high) {
    const __m128i lowClasses = _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                             0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m128i highClasses = _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10,
                                              0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    const __m128i low = _mm_and_si128(text, NibbleMask());
    return _mm_and_si128(_mm_shuffle_epi8(lowClasses, low), _mm_shuffle_epi8(highClasses, high));
}

// Whether any lane of `classes` (from NotDataSsse3) marks a character that is not data.
__attribute__((target("ssse3"))) inline bool AnyNotData(__m128i classes) {
    return _mm_movemask_epi8(_mm_cmpgt_epi8(classes, _mm_setzero_si128())) != 0;
}

// The four 24-bit quanta of sixteen data characters, one to each 32-bit lane.
__attribute__((target("ssse3"))) inline __m128i QuantaSsse3(__m128i text, __m128i high) {
    // What to add to a data character for its sextet, by high nibble ('/' apart).
    const __m128i shifts = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i isSlash = _mm_cmpeq_epi8(text, _mm_set1_epi8('/'));
    const __m128i sextets =
        _mm_add_epi8(text, _mm_shuffle_epi8(shifts, _mm_add_epi8(isSlash, high)));
    // Pairs of sextets to 12 bits, pairs of those to 24.
    const __m128i pairs = _mm_maddubs_epi16(sextets, _mm_set1_epi32(0x01400140));
    return _mm_madd_epi16(pairs, _mm_set1_epi32(0x00011000));
}

// Blocks of sixteen data characters from the start of `in`, twelve bytes each to `out` (which
// may be `in` or lie before it: a block is written after it is read, nothing past its bytes);
// the characters taken. A block holding anything but data is left to the scalar walk.
__attribute__((target("ssse3"))) std::size_t DecodeBlocksSsse3(const unsigned char* in,
                                                               std::size_t size, uint8_t* out) {
    const __m128i packed = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    std::size_t at = 0;
    for (; at + 16 <= size; at += 16) {
        const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
        const __m128i high = HighNibbles(text);
        if (AnyNotData(NotDataSsse3(text, high))) break;
        // The three bytes of each quantum.
        const __m128i bytes = _mm_shuffle_epi8(QuantaSsse3(text, high), packed);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
        const uint32_t last = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(bytes, 8)));
        std::memcpy(out + 8, &last, sizeof last);
        out += 12;
    }
    return at;
}

// DecodeSixteen with SSSE3: chars 0..15 and 8..23 (its "==" read as "AA") as two vectors, every
// character checked before the one store.
__attribute__((target("ssse3"))) bool DecodeSixteenSsse3(const unsigned char* in, uint8_t* out) {
    const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i rawTail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8));
    const __m128i pads = _mm_cmpeq_epi8(rawTail, _mm_set1_epi8('='));
    if (_mm_movemask_epi8(pads) != 0xC000) return false;
    const __m128i tail = _mm_add_epi8(rawTail, _mm_and_si128(pads, _mm_set1_epi8('A' - '=')));
    const __m128i headHigh = HighNibbles(head);
    const __m128i tailHigh = HighNibbles(tail);
    if (AnyNotData(_mm_or_si128(NotDataSsse3(head, headHigh), NotDataSsse3(tail, tailHigh))))
        return false;
    // Bytes 0..11 from the head; bytes 12..15 are the tail's 6..9.
    const __m128i headBytes =
        _mm_shuffle_epi8(QuantaSsse3(head, headHigh),
                         _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
    const __m128i tailBytes = _mm_shuffle_epi8(
        QuantaSsse3(tail, tailHigh),
        _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 10, 9, 8, 14));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(headBytes, tailBytes));
    return true;
}
#endif

// Whole quanta of data characters from the start of `text`, three bytes each to `out`; the
// characters taken. A quantum is written only after it is read, with one spare byte past its
// three that a later write replaces: `out` may be `text` or lie before it, and `out` has room for
// textSize / 4 * 3 + 1 bytes.
template <typename Value>
std::size_t DecodeQuanta(const char* text, std::size_t textSize, Value* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(text);
    std::size_t at = 0;
#if TWOFOLD_BASE64_SSSE3
    if (HAS_SSSE3) {
        at = DecodeBlocksSsse3(in, textSize, reinterpret_cast<uint8_t*>(out));
        out += at / 4 * 3;
    }
#endif
    for (; at + 4 <= textSize; at += 4) {
        const uint32_t quantum = Quantum(in + at);
        if (quantum & NOT_DATA) break;
        const uint32_t bytes = __builtin_bswap32(quantum << 8);
        std::memcpy(out, &bytes, sizeof bytes);
        out += 3;
    }
    return at;
}

// Decodes `text` to `out`, which has room for text.size() / 4 * 3 + 3 bytes; the end of what
// was written, or null when `text` is not Base64.
template <typename Value>
Value* DecodeRaw(std::string_view text, Value* out) {
    uint32_t bits = 0;
    int sextets = 0;  // data characters in the current quantum
    std::size_t dataCount = 0;
    std::size_t padCount = 0;
    // Whole quanta of data characters first; the general walk below takes over from the first
    // quantum holding anything else.
    const std::size_t at = DecodeQuanta(text.data(), text.size(), out);
    Value* next = out + at / 4 * 3;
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

Base64::Lead Base64::DecodeLeadInPlace(const char* text, std::size_t textSize, uint8_t* out) {
    Lead lead;
    lead.taken = DecodeQuanta(text, textSize, out);
    lead.size = lead.taken / 4 * 3;
    if (lead.taken + 4 > textSize) return lead;
    const auto* in = reinterpret_cast<const unsigned char*>(text + lead.taken);
    // The padded quantum is written byte by byte: nothing past its bytes.
    const uint32_t head = PLACED[0][in[0]] | PLACED[1][in[1]];
    if ((head & NOT_DATA) || in[3] != '=') return lead;
    uint8_t* next = out + lead.size;
    if (in[2] == '=') {
        next[0] = static_cast<uint8_t>(head >> 16);
        lead.size += 1;
    } else {
        const uint32_t third = PLACED[2][in[2]];
        if (third & NOT_DATA) return lead;
        next[0] = static_cast<uint8_t>(head >> 16);
        next[1] = static_cast<uint8_t>((head | third) >> 8);
        lead.size += 2;
    }
    lead.taken += 4;
    lead.isPadded = true;
    return lead;
}

[[gnu::noinline]] bool Base64::DecodeSixteenScalar(const char* text, uint8_t* out) {
    std::array<uint8_t, 21> bytes{};  // MaxDecodedSize(24)
    const Lead lead = DecodeLeadInPlace(text, 24, bytes.data());
    if (lead.taken != 24 || lead.size != 16) return false;
    std::memcpy(out, bytes.data(), 16);
    return true;
}

bool Base64::DecodeSixteen(const char* text, uint8_t* out) {
#if TWOFOLD_BASE64_SSSE3
    if (HAS_SSSE3) return DecodeSixteenSsse3(reinterpret_cast<const unsigned char*>(text), out);
#endif
    return DecodeSixteenScalar(text, out);
}

bool Base64::DecodeInPlace(const char* text, std::size_t textSize, uint8_t* out,
                           std::size_t& size) {
    const uint8_t* end = DecodeRaw(std::string_view(text, textSize), out);
    if (!end) return false;
    size = static_cast<std::size_t>(end - out);
    return true;
}

}  // namespace engine
