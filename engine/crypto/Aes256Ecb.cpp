/*
 * Enciphers and deciphers AES-256-ECB through OpenSSL, adding and stripping PKCS#7 padding itself.
 * The public calls check key and data lengths first, then have Prepare ready this thread's cached
 * context, then push whole blocks through RunBlocks. That order matters, because Prepare and
 * RunBlocks do not check lengths themselves. A failing cipher call drops the cached context, so
 * the next call starts with a new one.
 */
#include "engine/crypto/Aes256Ecb.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>

#include "engine/crypto/Base64.h"

namespace engine {

namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Level files decipher thousands of short lines: keep one context per thread with its key
// schedule and the fetched cipher. ECB chains nothing and padding is done here, so the context
// holds no state between calls and is initialised only when the key or direction changes.
struct CachedContext {
    Context ctx;
    std::array<uint8_t, Aes256Ecb::KEY_SIZE> key{};
    // Matches neither 0 (decipher) nor 1 (encipher), so Prepare cannot take the zeroed `key` for a
    // loaded one.
    int direction = -1;
};

const EVP_CIPHER* Cipher() {
    struct Fetched {
        EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
        ~Fetched() { EVP_CIPHER_free(cipher); }
    };
    // Fetched once and shared by all threads; the built-in cipher stands in when the fetch gives
    // null.
    static const Fetched fetched;
    return fetched.cipher ? fetched.cipher : EVP_aes_256_ecb();
}

thread_local CachedContext cached;

// The key must already be KEY_SIZE bytes: the comparison and the copy below run over its whole
// length into a fixed array.
EVP_CIPHER_CTX* Prepare(bool encrypt, std::span<const uint8_t> key) {
    const int direction = encrypt ? 1 : 0;
    if (cached.ctx && cached.direction == direction &&
        std::equal(key.begin(), key.end(), cached.key.begin())) {
        return cached.ctx.get();
    }
    // Cleared before the context is touched, so a failure below cannot leave the old key and
    // direction looking current.
    cached.direction = -1;
    if (!cached.ctx) cached.ctx.reset(EVP_CIPHER_CTX_new());
    if (!cached.ctx) return nullptr;
    if (EVP_CipherInit_ex(cached.ctx.get(), Cipher(), nullptr, key.data(), nullptr, direction) !=
            1 ||
        EVP_CIPHER_CTX_set_padding(cached.ctx.get(), 0) != 1) {
        cached.ctx.reset();
        return nullptr;
    }
    std::copy(key.begin(), key.end(), cached.key.begin());
    cached.direction = direction;
    return cached.ctx.get();
}

// Whole blocks through the cached context; false (and the context forgotten) on failure.
bool RunBlocks(EVP_CIPHER_CTX* ctx, const uint8_t* in, std::size_t size, uint8_t* out) {
    int written = 0;
    // `in` and `out` may be the same buffer. With padding off, whole blocks come out in full at
    // once, so a different count is a failure and no final call is needed.
    if (EVP_CipherUpdate(ctx, out, &written, in, static_cast<int>(size)) != 1 ||
        static_cast<std::size_t>(written) != size) {
        cached.ctx.reset();
        cached.direction = -1;
        return false;
    }
    return true;
}

bool AcceptedLength(bool encrypt, std::span<const uint8_t> key, std::size_t size) {
    if (key.size() != Aes256Ecb::KEY_SIZE) return false;
    // Leaves room for up to one block of padding, so the padded size still fits the int that
    // RunBlocks casts to.
    if (size > static_cast<std::size_t>(INT_MAX) - Aes256Ecb::BLOCK_SIZE) return false;
    return encrypt || (size != 0 && size % Aes256Ecb::BLOCK_SIZE == 0);
}

}  // namespace

std::optional<std::vector<uint8_t>> Aes256Ecb::Encrypt(std::span<const uint8_t> key,
                                                       std::span<const uint8_t> plain) {
    if (!AcceptedLength(true, key, plain.size())) return std::nullopt;
    EVP_CIPHER_CTX* ctx = Prepare(true, key);
    if (!ctx) return std::nullopt;
    // From 1 to 16, never 0: 20 bytes get 12 more, while 16 bytes get a whole extra block, so the
    // last byte always tells the padding's length.
    const std::size_t pad = BLOCK_SIZE - plain.size() % BLOCK_SIZE;
    std::vector<uint8_t> out(plain.begin(), plain.end());
    out.insert(out.end(), pad, static_cast<uint8_t>(pad));
    if (!RunBlocks(ctx, out.data(), out.size(), out.data())) return std::nullopt;
    return out;
}

std::optional<std::vector<uint8_t>> Aes256Ecb::Decrypt(std::span<const uint8_t> key,
                                                       std::span<const uint8_t> cipher) {
    if (!AcceptedLength(false, key, cipher.size())) return std::nullopt;
    EVP_CIPHER_CTX* ctx = Prepare(false, key);
    if (!ctx) return std::nullopt;
    std::vector<uint8_t> out(cipher.size());
    if (!RunBlocks(ctx, cipher.data(), cipher.size(), out.data())) return std::nullopt;
    std::size_t size = 0;
    if (!UnpaddedSize(out, size)) return std::nullopt;
    // Only ever shortened: erasing says so where resizing would leave a growing branch behind.
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(size), out.end());
    return out;
}

bool Aes256Ecb::DecryptBlocks(std::span<const uint8_t> key, std::span<uint8_t> blocks) {
    if (key.size() != KEY_SIZE || blocks.size() % BLOCK_SIZE != 0) return false;
    // No blocks is a success, though Decrypt refuses empty input.
    if (blocks.empty()) return true;
    EVP_CIPHER_CTX* ctx = Prepare(false, key);
    if (!ctx) return false;
    // One call takes at most INT_MAX bytes.
    constexpr std::size_t MAX_RUN = static_cast<std::size_t>(INT_MAX) / BLOCK_SIZE * BLOCK_SIZE;
    // Blocks do not depend on each other, so the cut between runs changes nothing. If a later run
    // fails, the earlier ones are already deciphered in `blocks`.
    for (std::size_t at = 0; at < blocks.size(); at += MAX_RUN) {
        const std::size_t n = std::min(MAX_RUN, blocks.size() - at);
        if (!RunBlocks(ctx, blocks.data() + at, n, blocks.data() + at)) return false;
    }
    return true;
}

// UnpaddedSize has already checked that the last byte is between 1 and both 16 and n; without
// that, `n - pad` could wrap. For n = 16 and a last byte of 4, bytes 12 to 15 must all be 4, and
// the size is 12.
bool Aes256Ecb::UnpaddedSizeByteWise(std::span<const uint8_t> deciphered, std::size_t& size) {
    const std::size_t n = deciphered.size();
    const uint8_t pad = deciphered[n - 1];
    for (std::size_t i = n - pad; i < n; ++i) {
        if (deciphered[i] != pad) return false;
    }
    size = n - pad;
    return true;
}

std::string Aes256Ecb::EncryptToBase64(std::span<const uint8_t> key, std::string_view plain) {
    const auto bytes =
        Encrypt(key, std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()));
    // Any failure of Encrypt ends here, a cipher error as well as a wrong key length.
    if (!bytes) return {};
    return Base64::Encode(*bytes);
}

std::optional<std::string> Aes256Ecb::DecryptFromBase64(std::span<const uint8_t> key,
                                                        std::string_view base64) {
    auto cipher = Base64::Decode(base64);
    // The length rule applies to the decoded bytes, not to the Base64 text.
    if (!cipher || !AcceptedLength(false, key, cipher->size())) return std::nullopt;
    EVP_CIPHER_CTX* ctx = Prepare(false, key);
    if (!ctx) return std::nullopt;
    // In place: the plain text is only copied out once, into the result.
    if (!RunBlocks(ctx, cipher->data(), cipher->size(), cipher->data())) return std::nullopt;
    std::size_t size = 0;
    if (!UnpaddedSize(*cipher, size)) return std::nullopt;
    return std::string(cipher->begin(), cipher->begin() + static_cast<std::ptrdiff_t>(size));
}

}  // namespace engine
