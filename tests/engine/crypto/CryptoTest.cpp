/*
 * Checks AES-256 in ECB mode with its padding, and Base64 with the inputs it tolerates and
 * refuses. Data is encoded and read back or compared with published values, and a refused input
 * shows as std::nullopt. FromHex and BytesOf make the byte vectors, and the padding test builds
 * its cipher texts from the first block that Encrypt returns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/Aes256Ecb.h"
#include "engine/crypto/Base64.h"

namespace {

using engine::Aes256Ecb;
using engine::Base64;
using Bytes = std::vector<uint8_t>;

Bytes FromHex(std::string_view hex) {
    Bytes out;
    // Takes two digits at a time, "60" giving 0x60 = 96; a lone last digit is dropped by the i + 1
    // test.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

const Bytes KEY = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");

// ---- AES-256-ECB ----

TEST(Aes256Ecb, MatchesPublishedVector) {
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const auto cipher = Aes256Ecb::Encrypt(KEY, plain);
    ASSERT_TRUE(cipher.has_value());
    ASSERT_EQ(cipher->size(), 32u);  // a full block of padding follows
    // The expected value covers one block, so the padding block behind it stays out of the
    // comparison.
    EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 16),
              FromHex("f3eed1bdb5d2a03c064b5a7e3db181f8"));
    EXPECT_EQ(Aes256Ecb::Decrypt(KEY, *cipher), plain);
}

TEST(Aes256Ecb, RoundTripsAroundTheBlockSize) {
    for (const std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
        Bytes plain(length);
        for (std::size_t i = 0; i < length; ++i)
            plain[i] = static_cast<uint8_t>(i * 37 + 1);
        const auto cipher = Aes256Ecb::Encrypt(KEY, plain);
        ASSERT_TRUE(cipher.has_value()) << length;
        // Padding adds 1 to 16 bytes and is never left out: 15 bytes become 16, while 16 become
        // (16 / 16 + 1) * 16 = 32.
        EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(Aes256Ecb::Decrypt(KEY, *cipher), plain) << length;
    }
    const std::string b64 = Aes256Ecb::EncryptToBase64(KEY, "guest-token: ✓");
    EXPECT_EQ(Aes256Ecb::DecryptFromBase64(KEY, b64), "guest-token: ✓");
}

TEST(Aes256Ecb, RejectsWrongKeyLength) {
    const Bytes plain = BytesOf("hello");
    // 31 and 33 sit on either side of the 32 bytes needed; 16 is a key length of AES-128 and is
    // refused as well.
    for (const std::size_t length : {0u, 16u, 31u, 33u}) {
        const Bytes key(length, 7);
        EXPECT_EQ(Aes256Ecb::Encrypt(key, plain), std::nullopt) << length;
        EXPECT_EQ(Aes256Ecb::Decrypt(key, Bytes(16, 0)), std::nullopt) << length;
        EXPECT_EQ(Aes256Ecb::EncryptToBase64(key, "hello"), "") << length;
    }
}

TEST(Aes256Ecb, RejectsBadLengthAndBadPadding) {
    EXPECT_EQ(Aes256Ecb::Decrypt(KEY, Bytes{}), std::nullopt);
    const auto cipher = Aes256Ecb::Encrypt(KEY, BytesOf("0123456789abcdef"));
    ASSERT_TRUE(cipher.has_value());
    // Leaves 31 of the 32 bytes, which is not a multiple of the block size.
    EXPECT_EQ(Aes256Ecb::Decrypt(KEY, Bytes(cipher->begin(), cipher->end() - 1)), std::nullopt);

    // With ECB the first cipher block alone decrypts to the first plain block, so choosing
    // that block's last bytes gives a cipher text with exactly the padding wanted.
    const auto firstBlockOf = [](Bytes block) {
        const auto c = Aes256Ecb::Encrypt(KEY, block);
        return Bytes(c->begin(), c->begin() + 16);
    };
    // The last plain byte gives the padding length, 1 to 16: 0 is too small, and 0x11 = 17 is more
    // than a block.
    Bytes zeroPad(16, 'A');
    zeroPad[15] = 0x00;
    Bytes tooLong(16, 'A');
    tooLong[15] = 0x11;
    Bytes mismatched(16, 'A');
    mismatched[15] = 0x03;  // claims three bytes of 0x03, but the others are 'A'
    for (const Bytes& block : {zeroPad, tooLong, mismatched}) {
        EXPECT_EQ(Aes256Ecb::Decrypt(KEY, firstBlockOf(block)), std::nullopt);
    }
    Bytes valid(16, 'A');
    // A correct one-byte padding built the same way is accepted, which shows that the refusals
    // above come from the padding values.
    valid[15] = 0x01;
    EXPECT_EQ(Aes256Ecb::Decrypt(KEY, firstBlockOf(valid)), Bytes(15, 'A'));

    EXPECT_EQ(Aes256Ecb::DecryptFromBase64(KEY, "not base64!"), std::nullopt);
}

// ---- Base64 ----

TEST(Base64, Rfc4648Vectors) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::DecodeToString(encoded), plain) << encoded;
    }
}

TEST(Base64, AllByteValuesRoundTrip) {
    Bytes all(256);
    // An int counter, since a uint8_t wraps from 255 to 0 and would never reach 256.
    for (int i = 0; i < 256; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
    const std::string text = Base64::Encode(all);
    EXPECT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64, DecodeSkipsWhiteSpaceAndTakesMissingPadding) {
    // Without "=", "Zm9vYg" ends in two characters, whose 12 bits hold one byte; "Zm8" has three,
    // 18 bits for two bytes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Zm9v\r\nYmFy", "foobar"},
        {" Zm9v\tYmE= \n", "fooba"},
        {"Z m 9 v Y g = =", "foob"},
        {"\v\fZg==\n\n", "f"},
        {"Zm9vYg", "foob"},
        {"Zm8", "fo"},
        {"  \n", ""},
    };
    for (const auto& [encoded, plain] : cases) {
        EXPECT_EQ(Base64::DecodeToString(encoded), plain) << encoded;
    }
}

TEST(Base64, DecodeRejectsMalformedInput) {
    // Refused are characters outside the standard alphabet, the URL-safe - and _ included; a
    // single left-over character, whose 6 bits cannot fill a byte; a wrong number of "="; and data
    // after padding. The NUL case passes its length, because the literal alone would end at the
    // NUL.
    std::vector<std::string> bad = {
        "Zm9v!", "Zm9-",  "Zm9_",     "Z",
        "Zm9vY", "Zg=",   "Zg===",    "Zm9vY===",
        "=",     "====",  "Zg==Zg==", "Zm9=v",
        "Zm8==", "Zm9v=", "\xC3\xA9", std::string("Zg\0==", 5),
    };
    // Whole quanta before the fault.
    const std::vector<std::string> badLate = {"Zm9vZg==Zm9v", "Zm9vYmFy!Zm9v", "Zm9vYmFyZ"};
    bad.insert(bad.end(), badLate.begin(), badLate.end());
    for (const std::string& text : bad) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

}  // namespace
