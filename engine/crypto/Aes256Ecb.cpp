#include "engine/crypto/Aes256Ecb.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/crypto/Base64.h"

namespace engine {

namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

std::optional<std::vector<uint8_t>> Run(bool encrypt, std::span<const uint8_t> key,
                                        std::span<const uint8_t> input) {
    if (key.size() != Aes256Ecb::KEY_SIZE) return std::nullopt;
    if (input.size() > static_cast<std::size_t>(INT_MAX) - Aes256Ecb::BLOCK_SIZE) {
        return std::nullopt;
    }
    if (!encrypt && (input.empty() || input.size() % Aes256Ecb::BLOCK_SIZE != 0)) {
        return std::nullopt;
    }
    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr,
                          encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    std::vector<uint8_t> out(input.size() + Aes256Ecb::BLOCK_SIZE);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int finalWritten = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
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
