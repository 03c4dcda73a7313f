#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EncipheredLines;

// Standard alphabet (A-Z a-z 0-9 + /) with '=' padding.
class Base64 {
  public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view bytes);

    // ASCII white space is skipped anywhere. Padding is optional, but when present it must be
    // exact and last. nullopt for any other character, a length that cannot be Base64 (one
    // data character left over) or data after padding. Unused low bits of the last character
    // are ignored.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
    static std::optional<std::string> DecodeToString(std::string_view text);
    // Room that decoding a text of `textSize` characters may need.
    static std::size_t MaxDecodedSize(std::size_t textSize);
    // Decode into `out`, which needs MaxDecodedSize(text.size()) bytes, the decoded length into
    // `size`; false where Decode gives nullopt (or `out` is too small). Bytes past the result
    // are left unspecified.
    static bool DecodeTo(std::string_view text, std::span<uint8_t> out, std::size_t& size);

  private:
    // For EncipheredLines, which decodes each line over the text it reads.
    friend class EncipheredLines;

    // Decode where `out` may be `text` itself or lie before it in the same buffer: a byte is
    // written only once the characters it comes from are read. The decoded length into `size`;
    // false where Decode gives nullopt, the bytes from `out` on then unspecified.
    static bool DecodeInPlace(const char* text, std::size_t textSize, uint8_t* out,
                              std::size_t& size);
    // What DecodeLeadInPlace took: `taken` characters (a multiple of 4) gave `size` bytes.
    struct Lead {
        std::size_t taken = 0;
        std::size_t size = 0;
        // The last quantum taken was padded ("xx==", "xxx="): only white space may follow.
        bool isPadded = false;
    };
    // The longest run of whole quanta of data characters at the start of the text, and a padded
    // quantum right after it, decoded in place as DecodeInPlace does. One byte past the result
    // may be written too, but only over text already read (or, for a separate `out`, within
    // MaxDecodedSize). Unless padded, the rest decoded on by DecodeInPlace gives what decoding
    // the whole text would.
    static Lead DecodeLeadInPlace(const char* text, std::size_t textSize, uint8_t* out);
    // The 24 characters at `text` when they are 22 data characters and "==" (16 bytes, as one
    // cipher block is stored): their bytes into `out`, which may be `text` or lie before it.
    // False, with nothing written, for any other 24 characters.
    static bool DecodeSixteen(const char* text, uint8_t* out);

    // DecodeSixteen without SSSE3, through a buffer: nothing is written on failure.
    static bool DecodeSixteenScalar(const char* text, uint8_t* out);
};

}  // namespace engine
