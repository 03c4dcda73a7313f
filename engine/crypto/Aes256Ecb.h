#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EncipheredLines;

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

    // Empty string when the key is not 32 bytes (a real result is never empty).
    static std::string EncryptToBase64(std::span<const uint8_t> key, std::string_view plain);
    static std::optional<std::string> DecryptFromBase64(std::span<const uint8_t> key,
                                                        std::string_view base64);

  private:
    // For EncipheredLines, which deciphers a batch of lines in one call.
    friend class EncipheredLines;

    // Deciphers whole blocks in place, leaving any padding: many short texts enciphered one by
    // one can be deciphered in one call. False for a wrong key length or a length that is not
    // a multiple of 16.
    static bool DecryptBlocks(std::span<const uint8_t> key, std::span<uint8_t> blocks);
    // The plain length of one deciphered text that ends in PKCS#7 padding into `size`; false
    // when the padding is bad or the text is empty.
    static bool UnpaddedSize(std::span<const uint8_t> deciphered, std::size_t& size) {
        const std::size_t n = deciphered.size();
        if (n == 0) return false;
        const uint8_t pad = deciphered[n - 1];
        if (pad == 0 || pad > BLOCK_SIZE || pad > n) return false;
        if (n < BLOCK_SIZE || std::endian::native != std::endian::little)
            return UnpaddedSizeByteWise(deciphered, size);
        // The last block as two words, its bytes equal to `pad` made zero: the padding holds when
        // at least `pad` zero bytes end the block. No branch on the padding's length, which
        // varies line by line.
        uint64_t low = 0;
        uint64_t high = 0;
        std::memcpy(&low, deciphered.data() + (n - BLOCK_SIZE), sizeof low);
        std::memcpy(&high, deciphered.data() + (n - sizeof high), sizeof high);
        const uint64_t fill = uint64_t{0x0101010101010101} * pad;
        low ^= fill;
        high ^= fill;
        const unsigned zeroTail =
            static_cast<unsigned>(std::countl_zero(high) / 8) +
            (high == 0 ? static_cast<unsigned>(std::countl_zero(low) / 8) : 0);
        if (zeroTail < pad) return false;
        size = n - pad;
        return true;
    }

    // UnpaddedSize one byte at a time: a text shorter than a block, or a big-endian machine.
    static bool UnpaddedSizeByteWise(std::span<const uint8_t> deciphered, std::size_t& size);
};

}  // namespace engine
