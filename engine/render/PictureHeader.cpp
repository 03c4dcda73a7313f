#include "engine/render/PictureHeader.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t Big32(std::span<const uint8_t> b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           uint32_t{b[at + 3]};
}

uint32_t Big16(std::span<const uint8_t> b, size_t at) {
    return (uint32_t{b[at]} << 8) | uint32_t{b[at + 1]};
}

std::optional<PictureHeader::Size> SizeOf(uint32_t width, uint32_t height) {
    constexpr auto MAX = static_cast<uint32_t>(std::numeric_limits<int>::max());
    if (width == 0 || height == 0 || width > MAX || height > MAX) return std::nullopt;
    return PictureHeader::Size{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureHeader::Size> PngSize(std::span<const uint8_t> b) {
    // Signature, then the IHDR chunk first: length, type, width, height.
    if (b.size() < 24 || !std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), b.begin()))
        return std::nullopt;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
    return SizeOf(Big32(b, 16), Big32(b, 20));
}

bool IsFrameHeader(uint8_t marker) {
    // SOF0..SOF15 but DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<PictureHeader::Size> JpegSize(std::span<const uint8_t> b) {
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return std::nullopt;
    size_t at = 2;
    while (at + 1 < b.size()) {
        if (b[at] != 0xff) return std::nullopt;
        const uint8_t marker = b[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        at += 2;
        // Markers that stand alone, without a length.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) continue;
        // The scan, or the end, before any frame header: no size to be had.
        if (marker == 0xda || marker == 0xd9 || at + 2 > b.size()) return std::nullopt;
        const uint32_t length = Big16(b, at);
        if (length < 2) return std::nullopt;
        if (IsFrameHeader(marker)) {
            // Length, precision, height, width.
            if (length < 7 || at + 7 > b.size()) return std::nullopt;
            return SizeOf(Big16(b, at + 5), Big16(b, at + 3));
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader::Size> PictureHeader::ReadSize(std::span<const uint8_t> bytes) {
    if (auto size = PngSize(bytes)) return size;
    return JpegSize(bytes);
}

}  // namespace engine
