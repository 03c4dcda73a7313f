#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

namespace twofold {

// Address rules and decoding shared by the remote-picture downloads and the bridge's album
// fetch. Main thread only.
class RemotePicture {
  public:
    RemotePicture() = delete;

    // The largest cover or head the pages draw, either way; a larger picture is refused before
    // it is decoded.
    static constexpr int MAX_SIDE = 1024;
    // The largest download of a picture: a MAX_SIDE x MAX_SIDE PNG of few repeats.
    static constexpr size_t MAX_BYTES = size_t{4} << 20;

    // Exactly 30 x 30 or 103 x 79 px: pixel art, shown with point filtering.
    static bool IsPixelArtSize(int width, int height);

    // "https://" in any case.
    static bool IsHttpsUrl(std::string_view url);
    // "file://".
    static bool IsFileUrl(std::string_view url);
    // The lower-case host of a plain https: address: a host name, IPv4 or bracketed IPv6
    // address with an optional port, then nothing or a path, query or fragment. Empty for
    // anything else: other schemes, credentials ("user@"), white space, control characters or
    // backslashes anywhere.
    static std::string HttpsHost(std::string_view url);

    // A local path from the native side: "file://" + url when it contains none of "https:",
    // "file:" and "http:"; url itself otherwise.
    static std::string WithFileScheme(std::string url);
    // The bytes of the file a file: address names (at most the HTTPS reply cap); nullopt with
    // the reason in `error`.
    static std::optional<std::vector<uint8_t>> ReadFileUrl(std::string_view url,
                                                           std::string* error);

    // A picture (PNG or JPEG) as shown in a remote image: null, with the reason in `why`, when
    // the bytes are no picture, it has no pixels or its header gives a side above MAX_SIDE
    // (then nothing is decoded). Pixel-art sizes sample with point filtering, every other size
    // bilinear; on iPhone a pixel-art picture is copied into a fresh RGBA texture of its size.
    static std::shared_ptr<engine::Texture> Decode(std::span<const uint8_t> bytes,
                                                   std::string* why = nullptr);
    // The same off the main thread, for the PNG pictures the engine writes alone: null with
    // `isLeft` set for any other bytes, which Decode reads on the main thread.
    static std::shared_ptr<engine::Texture> DecodeOwnPng(std::span<const uint8_t> bytes,
                                                         std::string* why, bool* isLeft);

  private:
    static std::shared_ptr<engine::Texture> DecodeWith(
        std::span<const uint8_t> bytes, std::string* why,
        std::shared_ptr<engine::Texture> (*decode)(std::span<const uint8_t>), bool* isLeft);
};

}  // namespace twofold
