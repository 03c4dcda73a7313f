#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color32;
using engine::Texture;
using namespace twofold::test;

TEST(Texture, PngRoundTripKeepsEveryPixelAndRowOrder) {
    auto t = Texture::Create(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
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
    const uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_EQ(Texture::Decode(junk), nullptr);
    EXPECT_EQ(Texture::Decode({}), nullptr);
    EXPECT_FALSE(Texture(0, 0).EncodePng().has_value());

    Texture t(4, 4);
    t.Fill(RED);
    t.SetPixel(-1, 0, GREEN);  // outside: ignored
    EXPECT_EQ(t.GetPixel(4, 0), (Color32{}));
    t.SetPixel(3, 3, GREEN);
    const auto crop = t.Crop(2, 2, 10, 10);  // clipped to the texture
    ASSERT_EQ(crop->Width(), 2);
    EXPECT_EQ(crop->GetPixel(1, 1), GREEN);
    EXPECT_EQ(t.Crop(9, 9, 2, 2)->Width(), 0);
    EXPECT_EQ(Color32::From({1.5f, 0.5f, -1.0f, 1.0f}), (Color32{255, 128, 0, 255}));
}
