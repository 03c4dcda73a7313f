/*
 * Decides which picture addresses are acceptable and turns picture bytes into textures ready to
 * draw. The address methods work on text alone; ReadFileUrl goes on to load the bytes of a local
 * file. Decode and DecodeOwnPng both run through DecodeWith, which checks the size in the header,
 * calls the decoder it was given and then sets the filter. The class keeps no state, so results
 * depend on the arguments, the platform and, for files, the disk.
 */
#include "game/online/RemotePicture.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/Texture.h"

namespace twofold {

namespace {

constexpr std::string_view HTTPS = "https://";
constexpr std::string_view FILE_SCHEME = "file://";

// Folds only `text`, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool IsHostChar(char c) {
    // The cast matters: the cctype functions are undefined for negative values, which a plain char
    // may hold for non-ASCII bytes.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

bool IsIPhone() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine && engine->GetDevice().Platform() == engine::Device::PlatformKind::IOS;
}

}  // namespace

bool RemotePicture::IsPixelArtSize(int width, int height) {
    return (width == 30 && height == 30) || (width == 103 && height == 79);
}

bool RemotePicture::IsHttpsUrl(std::string_view url) {
    return StartsWithNoCase(url, HTTPS);
}

bool RemotePicture::IsFileUrl(std::string_view url) {
    return url.starts_with(FILE_SCHEME);
}

std::string RemotePicture::HttpsHost(std::string_view url) {
    if (!IsHttpsUrl(url)) return std::string();
    // Scans the whole address, path and query included, before any part is cut out.
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f || c == '\\') return std::string();
    }
    const std::string_view rest = url.substr(HTTPS.size());
    // With no delimiter found, substr takes the rest of the address.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Credentials in an address would make the host whatever follows them.
    if (authority.find('@') != std::string_view::npos) return std::string();
    std::string_view host;
    std::string_view port;
    // An IPv6 host contains colons itself, so its end is the bracket, not the first colon.
    // "[::1]:443" gives "::1", without brackets.
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::string();
        host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::string();
            port = after.substr(1);
            if (!IsDigits(port)) return std::string();
        }
        const bool isV6 = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
        });
        if (!isV6) return std::string();
    } else {
        const size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos && !IsDigits(authority.substr(colon + 1)))
            return std::string();
        if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostChar))
            return std::string();
    }
    std::string lower(host);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string RemotePicture::WithFileScheme(std::string url) {
    const bool hasScheme = url.find("https:") != std::string::npos ||
                           url.find("file:") != std::string::npos ||
                           url.find("http:") != std::string::npos;
    return hasScheme ? std::move(url) : std::string(FILE_SCHEME) + url;
}

std::optional<std::vector<uint8_t>> RemotePicture::ReadFileUrl(std::string_view url,
                                                               std::string* error) {
    // WithFileScheme lets https: and http: addresses through, so its result can still be refused
    // here.
    if (!IsFileUrl(url)) {
        if (error) *error = std::string(url) + ": no file: address";
        return std::nullopt;
    }
    const std::string path(url.substr(FILE_SCHEME.size()));
    return engine::Files::ReadBytes(path, engine::HttpClient::MAX_REPLY_BYTES, error);
}

std::shared_ptr<engine::Texture> RemotePicture::Decode(std::span<const uint8_t> bytes,
                                                       std::string* why) {
    return DecodeWith(bytes, why, &engine::Texture::Decode, nullptr);
}

std::shared_ptr<engine::Texture> RemotePicture::DecodeOwnPng(std::span<const uint8_t> bytes,
                                                             std::string* why, bool* isLeft) {
    return DecodeWith(bytes, why, &engine::Texture::DecodeOwnPng, isLeft);
}

// With `isLeft` given, a failed decoder is not a final answer: the flag is set and `why` stays
// untouched. A refusal by the header leaves the flag false and is final, so another decoder need
// not try.
std::shared_ptr<engine::Texture> RemotePicture::DecodeWith(
    std::span<const uint8_t> bytes, std::string* why,
    std::shared_ptr<engine::Texture> (*decode)(std::span<const uint8_t>), bool* isLeft) {
    if (isLeft) *isLeft = false;
    const std::optional<engine::PictureHeader::Size> size = engine::PictureHeader::ReadSize(bytes);
    if (!size) {
        if (why) *why = "no PNG or JPEG picture";
        return nullptr;
    }
    // The limit is inclusive: 1024 x 1024 passes, 1025 x 10 does not.
    if (size->width > MAX_SIDE || size->height > MAX_SIDE) {
        if (why)
            *why = std::to_string(size->width) + " x " + std::to_string(size->height) +
                   " px, more than " + std::to_string(MAX_SIDE) + " either way";
        return nullptr;
    }
    std::shared_ptr<engine::Texture> texture = decode(bytes);
    if (!texture && isLeft) {
        *isLeft = true;
        return nullptr;
    }
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
        if (why) *why = "the picture does not decode";
        return nullptr;
    }
    // Measured on the decoded texture, not on the header's size.
    const bool isPixelArt = IsPixelArtSize(texture->Width(), texture->Height());
    if (isPixelArt && IsIPhone()) {
        // Just two sizes reach this point, so the width alone tells them apart.
        auto rgba = engine::Texture::Create(texture->Width() == 30 ? 30 : 103,
                                            texture->Width() == 30 ? 30 : 79);
        // Source and copy have equal dimensions, so one run of width * height elements covers the
        // picture: 900 or 8137.
        std::copy_n(texture->Pixels(), static_cast<size_t>(rgba->Width()) * rgba->Height(),
                    rgba->Pixels());
        texture = std::move(rgba);
    }
    // Set last, so that it also applies to the copy made above.
    texture->filter = isPixelArt ? engine::FilterMode::Point : engine::FilterMode::Bilinear;
    return texture;
}

}  // namespace twofold
