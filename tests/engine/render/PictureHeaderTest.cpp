#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/PictureHeader.h"
#include "engine/render/Texture.h"

namespace {

using engine::PictureHeader;
using Bytes = std::vector<uint8_t>;

// The start of a JPEG: an APP0 segment, padding bytes, then `frame` (a frame header) and a
// scan.
Bytes Jpeg(uint8_t frame, int width, int height) {
    const auto high = [](int v) { return static_cast<uint8_t>(v >> 8); };
    const auto low = [](int v) { return static_cast<uint8_t>(v); };
    // One list: g++ 12 at -O3 misreads appending to a short vector as a copy out of bounds.
    // clang-format off
    return {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0,
            0xff, 0xff, frame, 0x00, 0x11, 0x08,
            high(height), low(height), high(width), low(width),
            0x03, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1, 0xff, 0xda};
    // clang-format on
}

TEST(PictureHeader, TheSizeComesFromTheHeaderAlone) {
    engine::Texture texture(300, 7);
    const std::optional<Bytes> png = texture.EncodePng();
    ASSERT_TRUE(png);
    Bytes bomb(png->begin(), png->begin() + 24);  // the header of a picture never decoded
    bomb[18] = 0x3e, bomb[19] = 0x80, bomb[22] = 0x3e, bomb[23] = 0x80;
    bomb[16] = bomb[17] = bomb[20] = bomb[21] = 0;
    const Bytes jpeg = Jpeg(0xc0, 640, 480);
    Bytes scanFirst = Jpeg(0xc0, 10, 10);
    scanFirst[22] = 0xda;  // the frame header's marker made a scan's
    const struct {
        const char* what;
        Bytes bytes;
        int width;  // 0: no size
        int height;
    } cases[] = {
        {"a PNG", *png, 300, 7},
        {"a PNG header of 16,000 x 16,000", bomb, 16000, 16000},
        {"a PNG cut inside its header", Bytes(png->begin(), png->begin() + 23), 0, 0},
        {"a baseline JPEG", jpeg, 640, 480},
        {"a progressive JPEG", Jpeg(0xc2, 1, 16000), 1, 16000},
        {"a JPEG cut inside its frame header", Bytes(jpeg.begin(), jpeg.begin() + 29), 0, 0},
        {"a JPEG whose scan comes first", scanFirst, 0, 0},
        {"a JPEG of no height", Jpeg(0xc0, 8, 0), 0, 0},
        {"other bytes", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, 0, 0},
        {"nothing", Bytes{}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PictureHeader::Size> size = PictureHeader::ReadSize(c.bytes);
        ASSERT_EQ(size.has_value(), c.width != 0);
        if (!size) continue;
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
    }
}

}  // namespace
