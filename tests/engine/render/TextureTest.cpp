/*
 * These tests check Texture's pixel access, cropping and PNG encoding, and compare Texture::Decode
 * with ImageCodec::Decode on a range of files. The helpers build PNG files byte by byte, so row
 * filters, colour types and extra chunks can be chosen freely instead of being left to an encoder.
 * PutChunk frames each piece, StoredZlib wraps the rows, and FilteredPng joins them into a file.
 * The noise comes from fixed seeds, so each run sees the same bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color32;
using engine::Texture;
using namespace twofold::test;

TEST(Texture, PngRoundTripKeepsEveryPixelAndRowOrder) {
    auto t = Texture::Create(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Each channel stays within a byte: the last pixel, x 4 and y 2, is 200, 200, 6, 15.
            // Alpha varies too, so colour lost under low alpha would be noticed.
            t->SetPixel(x, y,
                        {static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100),
                         static_cast<uint8_t>(x + y), static_cast<uint8_t>(255 - x * 60)});
        }
    }
    const auto png = t->EncodePng();
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ((*png)[1], 'P');
    const auto back = Texture::Decode(*png);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Width(), 5);
    ASSERT_EQ(back->Height(), 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(back->GetPixel(x, y), t->GetPixel(x, y)) << x << "," << y;
    }
}

TEST(Texture, BadInputAndEdgesAreSafe) {
    // Starts with the first four bytes of the PNG signature, then departs from it.
    const uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_EQ(Texture::Decode(junk), nullptr);
    EXPECT_EQ(Texture::Decode({}), nullptr);
    EXPECT_FALSE(Texture(0, 0).EncodePng().has_value());

    Texture t(4, 4);
    t.Fill(RED);
    t.SetPixel(-1, 0, GREEN);  // outside: ignored
    // Column 4 is one past the last, and reading there gives a default colour.
    EXPECT_EQ(t.GetPixel(4, 0), (Color32{}));
    t.SetPixel(3, 3, GREEN);
    // Only 2 x 2 pixels remain from (2, 2), so the crop's (1, 1) is the source's (3, 3).
    const auto crop = t.Crop(2, 2, 10, 10);  // clipped to the texture
    ASSERT_EQ(crop->Width(), 2);
    EXPECT_EQ(crop->GetPixel(1, 1), GREEN);
    // A crop that starts wholly outside gives an empty texture, not null.
    EXPECT_EQ(t.Crop(9, 9, 2, 2)->Width(), 0);
    // Channels are clamped to 0..1 and then rounded: 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(Color32::From({1.5f, 0.5f, -1.0f, 1.0f}), (Color32{255, 128, 0, 255}));
}

namespace {

using Bytes = std::vector<uint8_t>;

// Highest byte first, as PNG and zlib checksums need: 0x01020304 is written as 1, 2, 3, 4.
void PutBe32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

// The CRC-32 that PNG uses, one bit at a time. 0 - (crc & 1) is all ones when the low bit is set
// and zero otherwise, so the polynomial is mixed in only for a set bit.
uint32_t Crc32(const uint8_t* p, size_t n) {
    uint32_t crc = 0xffffffffU;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

void PutChunk(Bytes& png, const char* type, const Bytes& data) {
    PutBe32(png, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because the checksum covers the type and data but not the
    // length.
    const size_t from = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    PutBe32(png, Crc32(png.data() + from, png.size() - from));
}

// A zlib stream of stored blocks: any decoder reads it, whatever its own compressor does.
Bytes StoredZlib(const Bytes& raw) {
    // The zlib header; read as one big-endian number it must be a multiple of 31, and 0x7801 = 31
    // * 991.
    Bytes z{0x78, 0x01};
    size_t at = 0;
    // The body runs at least once, so empty input still gets its final block.
    do {
        // A stored block holds its length in 16 bits, so longer input is split.
        const size_t n = std::min<size_t>(raw.size() - at, 65535);
        // Bit 0 marks the last block; the zero bits above it mean stored.
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        // The length is repeated with its bits inverted, low byte first: 5 gives 05 00 FA FF.
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(at),
                 raw.begin() + static_cast<long>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes, which ends the stream.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    PutBe32(z, b << 16 | a);
    return z;
}

// A PNG file of `w` x `h` pixels whose rows carry the filters 0 to `filters` - 1 in turn over
// noise, with the chunks `extra` before its image data.
Bytes FilteredPng(uint32_t w, uint32_t h, uint8_t depth, uint8_t colour, int channels,
                  const std::vector<std::pair<const char*, Bytes>>& extra = {}, int filters = 5) {
    Bytes png{137, 80, 78, 71, 13, 10, 26, 10};
    Bytes header;
    PutBe32(header, w);
    PutBe32(header, h);
    // The three zeros are the compression method, filter method and no interlacing.
    header.insert(header.end(), {depth, colour, 0, 0, 0});
    PutChunk(png, "IHDR", header);
    for (const auto& [type, data] : extra)
        PutChunk(png, type, data);
    Bytes raw;
    uint32_t noise = 12345;
    // Depth is in bits per channel: 9 pixels of 16-bit RGBA take 9 * 4 * 16 / 8 = 72 bytes.
    const size_t rowBytes = static_cast<size_t>(w) * channels * depth / 8;
    for (uint32_t y = 0; y < h; ++y) {
        // Each row starts with its filter number. With `filters` at 6, row 5 carries filter 5,
        // which PNG does not define, so the picture needs at least six rows to reach it.
        raw.push_back(static_cast<uint8_t>(y % static_cast<uint32_t>(filters)));
        for (size_t i = 0; i < rowBytes; ++i) {
            // Unsigned arithmetic wraps by definition. Higher bits are taken because the low bits
            // of such a generator repeat quickly.
            noise = noise * 1103515245U + 12345U;
            raw.push_back(static_cast<uint8_t>(noise >> 16));
        }
    }
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});
    return png;
}

std::shared_ptr<Texture> Noise(int w, int h) {
    auto t = Texture::Create(w, h);
    uint32_t noise = 99;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            noise = noise * 1103515245U + 12345U;
            // Flat runs, gradients and noise, so the encoder picks every filter somewhere.
            const uint8_t grain = static_cast<uint8_t>(x % 40 < 20 ? noise >> 24 : 0);
            // The casts wrap at 256, so wide pictures repeat their gradients.
            t->SetPixel(x, y,
                        {static_cast<uint8_t>(x + grain), static_cast<uint8_t>(y * 3),
                         static_cast<uint8_t>((x * y) >> 4), static_cast<uint8_t>(255 - grain)});
        }
    }
    return t;
}

}  // namespace

// Whatever a file holds, Decode gives what the codec gives: the same pixels, or nothing.
TEST(Texture, DecodeReadsEveryPictureAsTheCodecDoes) {
    std::vector<std::pair<std::string, Bytes>> files;
    for (const auto& [w, h] : {std::pair{1, 1}, {7, 5}, {30, 30}, {103, 79}, {412, 316}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        files.emplace_back("written RGBA " + size, *Noise(w, h)->EncodePng());
        files.emplace_back("written RGB " + size,
                           *engine::ImageCodec::EncodePng(*Noise(w, h), false));
    }
    // Colour type 6 is RGBA, 2 is RGB and 0 is grey; the last argument must match that channel
    // count.
    files.emplace_back("every filter, RGBA", FilteredPng(33, 21, 8, 6, 4));
    files.emplace_back("every filter, RGB", FilteredPng(33, 21, 8, 2, 3));
    // No pixel here has a left neighbour, so filters that look left must take zero.
    files.emplace_back("every filter, one pixel wide", FilteredPng(1, 12, 8, 6, 4));
    files.emplace_back("grey", FilteredPng(9, 9, 8, 0, 1));
    files.emplace_back("16-bit RGBA", FilteredPng(9, 9, 16, 6, 4));
    // Three 16-bit samples, making the colour 7, 9, 11 the transparent one.
    files.emplace_back("RGB with a transparent colour",
                       FilteredPng(9, 9, 8, 2, 3, {{"tRNS", {0, 7, 0, 9, 0, 11}}}));
    files.emplace_back("a text chunk", FilteredPng(9, 9, 8, 6, 4, {{"tEXt", {'a', 0, 'b'}}}));
    files.emplace_back("an unknown filter", FilteredPng(4, 7, 8, 6, 4, {}, 6));
    files.emplace_back("trailing bytes", FilteredPng(4, 2, 8, 6, 4));
    files.back().second.push_back(0);
    Bytes badCrc = FilteredPng(4, 4, 8, 6, 4);
    // 8 signature bytes, 4 of length, 4 of type and 13 of header data come first, so index 29 is
    // the checksum's first byte.
    badCrc[29] ^= 1;  // the header's checksum
    files.emplace_back("a bad checksum", badCrc);
    Bytes cut = FilteredPng(6, 6, 8, 6, 4);
    // Removes the 12-byte IEND chunk, the 4-byte IDAT checksum and the 4-byte Adler-32, leaving
    // the row data whole.
    cut.erase(cut.end() - 20, cut.end());
    files.emplace_back("cut short", cut);
    for (const auto& [what, png] : files) {
        SCOPED_TRACE(what);
        const auto mine = Texture::Decode(png);
        const auto codec = engine::ImageCodec::Decode(png);
        // Neither outcome is demanded of a file, only that both decoders agree; past the next line
        // both pictures exist.
        ASSERT_EQ(mine == nullptr, codec == nullptr);
        if (!mine) continue;
        ASSERT_EQ(mine->Width(), codec->Width());
        ASSERT_EQ(mine->Height(), codec->Height());
        // Four bytes per pixel are compared, so alpha counts, as does the colour under transparent
        // pixels.
        EXPECT_EQ(std::memcmp(mine->Pixels(), codec->Pixels(),
                              static_cast<size_t>(mine->Width()) * mine->Height() * 4),
                  0);
        EXPECT_EQ(mine->filter, codec->filter);
    }
}
