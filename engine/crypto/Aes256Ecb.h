#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// AES-256 in ECB mode with PKCS#7 padding, for data formats that require it. ECB shows equal
// blocks as equal; do not pick it for new formats.
class Aes256Ecb {
  public:
    static constexpr std::size_t KEY_SIZE = 32;
    static constexpr std::size_t BLOCK_SIZE = 16;

    // nullopt when the key is not 32 bytes. Output is always a whole number of blocks, at
    // least one (empty input gives one block of padding).
    static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> key,
                                                       std::span<const uint8_t> plain);
    // nullopt for a wrong key length, a length that is not a positive multiple of 16, or bad
    // padding (which a wrong key usually gives too).
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> key,
                                                       std::span<const uint8_t> cipher);

    // Deciphers whole blocks in place, leaving any padding: many short texts enciphered one by
    // one can be deciphered in one call. False for a wrong key length or a length that is not
    // a multiple of 16.
    static bool DecryptBlocks(std::span<const uint8_t> key, std::span<uint8_t> blocks);
    // The plain length of one deciphered text that ends in PKCS#7 padding into `size`; false
    // when the padding is bad or the text is empty.
    static bool UnpaddedSize(std::span<const uint8_t> deciphered, std::size_t& size);

    // Empty string when the key is not 32 bytes (a real result is never empty).
    static std::string EncryptToBase64(std::span<const uint8_t> key, std::string_view plain);
    static std::optional<std::string> DecryptFromBase64(std::span<const uint8_t> key,
                                                        std::string_view base64);
};

}  // namespace engine
