#include "engine/crypto/Aes256Ecb.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

#include "engine/crypto/Base64.h"

namespace engine {

namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Level files decipher thousands of short lines: keep one context per thread with its key
// schedule and the fetched cipher, and only reset its state between calls.
struct CachedContext {
    Context ctx;
    std::array<uint8_t, Aes256Ecb::KEY_SIZE> key{};
    int direction = -1;
};

const EVP_CIPHER* Cipher() {
    struct Fetched {
        EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
        ~Fetched() { EVP_CIPHER_free(cipher); }
    };
    static const Fetched fetched;
    return fetched.cipher ? fetched.cipher : EVP_aes_256_ecb();
}

EVP_CIPHER_CTX* Prepare(bool encrypt, std::span<const uint8_t> key) {
    thread_local CachedContext cached;
    const int direction = encrypt ? 1 : 0;
    if (cached.ctx && cached.direction == direction &&
        std::equal(key.begin(), key.end(), cached.key.begin())) {
        if (EVP_CipherInit_ex(cached.ctx.get(), nullptr, nullptr, nullptr, nullptr, direction) ==
            1) {
            return cached.ctx.get();
        }
    }
    cached.direction = -1;
    if (!cached.ctx) cached.ctx.reset(EVP_CIPHER_CTX_new());
    if (!cached.ctx) return nullptr;
    if (EVP_CipherInit_ex(cached.ctx.get(), Cipher(), nullptr, key.data(), nullptr, direction) !=
        1) {
        cached.ctx.reset();
        return nullptr;
    }
    std::copy(key.begin(), key.end(), cached.key.begin());
    cached.direction = direction;
    return cached.ctx.get();
}

std::optional<std::vector<uint8_t>> Run(bool encrypt, std::span<const uint8_t> key,
                                        std::span<const uint8_t> input) {
    if (key.size() != Aes256Ecb::KEY_SIZE) return std::nullopt;
    if (input.size() > static_cast<std::size_t>(INT_MAX) - Aes256Ecb::BLOCK_SIZE) {
        return std::nullopt;
    }
    if (!encrypt && (input.empty() || input.size() % Aes256Ecb::BLOCK_SIZE != 0)) {
        return std::nullopt;
    }
    EVP_CIPHER_CTX* raw = Prepare(encrypt, key);
    if (!raw) return std::nullopt;
    // A failed call leaves the context mid-operation: forget it so the next call starts clean.
    struct Guard {
        EVP_CIPHER_CTX* ctx;
        bool ok = false;
        ~Guard() {
            if (!ok) EVP_CIPHER_CTX_reset(ctx);
        }
    } guard{raw};
    EVP_CIPHER_CTX_set_padding(raw, 1);
    std::vector<uint8_t> out(input.size() + Aes256Ecb::BLOCK_SIZE);
    int written = 0;
    if (EVP_CipherUpdate(raw, out.data(), &written, input.data(), static_cast<int>(input.size())) !=
        1) {
        return std::nullopt;
    }
    int finalWritten = 0;
    if (EVP_CipherFinal_ex(raw, out.data() + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    guard.ok = true;
    return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> Aes256Ecb::Encrypt(std::span<const uint8_t> key,
                                                       std::span<const uint8_t> plain) {
    return Run(true, key, plain);
}

std::optional<std::vector<uint8_t>> Aes256Ecb::Decrypt(std::span<const uint8_t> key,
                                                       std::span<const uint8_t> cipher) {
    return Run(false, key, cipher);
}

std::string Aes256Ecb::EncryptToBase64(std::span<const uint8_t> key, std::string_view plain) {
    const auto bytes =
        Encrypt(key, std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()));
    if (!bytes) return {};
    return Base64::Encode(*bytes);
}

std::optional<std::string> Aes256Ecb::DecryptFromBase64(std::span<const uint8_t> key,
                                                        std::string_view base64) {
    const auto cipher = Base64::Decode(base64);
    if (!cipher) return std::nullopt;
    const auto plain = Decrypt(key, *cipher);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

}  // namespace engine
