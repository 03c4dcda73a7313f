#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// What a picture file's header says of it, read without decoding a pixel.
class PictureHeader {
  public:
    PictureHeader() = delete;

    struct Size {
        int width = 0;
        int height = 0;
    };
    // The size a PNG (its IHDR chunk) or a JPEG (its first frame header) gives; nothing for
    // other bytes, or a header cut short or without a size.
    static std::optional<Size> ReadSize(std::span<const uint8_t> bytes);
};

}  // namespace engine
