#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color32;
using engine::Image;
using engine::Material;
using engine::MaterialLibrary;
using engine::Texture;
using namespace twofold::test;

TEST(MaterialLibrary, MaterialsBySharedPathAndShadersByName) {
    RenderFixture f;
    auto& library = MaterialLibrary::Current();
    for (const char* name :
         {"Grey", "ReversalColor", "LightBlend", "Main", "Overlay", "PixelCorner"}) {
        SCOPED_TRACE(name);
        const auto m = library.Load(std::string("Materials\\") + name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(library.Load(std::string("Materials\\") + name), m);  // identity
        EXPECT_NE(m->GetShader(), nullptr);
    }
    const auto friction = library.Load("Materials\\Friction");
    ASSERT_NE(friction, nullptr);
    EXPECT_EQ(friction->GetShader(), nullptr);
    EXPECT_TRUE(friction->HasFloat("friction"));
    EXPECT_TRUE(friction->HasFloat("bounciness"));

    f.warnings.clear();
    EXPECT_EQ(library.Load("Materials\\Nope"), nullptr);
    EXPECT_EQ(library.Load("Materials\\Nope"), nullptr);
    EXPECT_EQ(library.Load("Elsewhere\\Grey"), nullptr);
    EXPECT_EQ(f.warnings.size(), 2u);  // once per path

    EXPECT_TRUE(MaterialLibrary::SupportsImageEffects());
    for (const char* shader : {"Shader/MosaicVF", "Shader/Snow",
                               "Shader/BrightnessSaturationContrast", "Shader/PixelCorner"}) {
        EXPECT_TRUE(MaterialLibrary::IsShaderSupported(shader)) << shader;
    }
    EXPECT_FALSE(MaterialLibrary::IsShaderSupported("Shader/Missing"));
}

TEST(MaterialLibrary, FrameShadersThroughBlit) {
    Texture src(4, 2);
    for (int x = 0; x < 4; ++x) {
        src.SetPixel(x, 0, {static_cast<uint8_t>(x * 60), 0, 0, 255});
        src.SetPixel(x, 1, {0, 200, 0, 255});
    }
    Texture dst(1, 1);
    MaterialLibrary::Blit(src, dst, nullptr);  // plain copy, resized
    ASSERT_EQ(dst.Width(), 4);
    EXPECT_EQ(dst.GetPixel(3, 0), src.GetPixel(3, 0));

    Material mosaic("Mosaic", MaterialLibrary::FindShader("Shader/MosaicVF"));
    MaterialLibrary::Blit(src, dst, &mosaic);  // size 0: unchanged
    EXPECT_EQ(dst.GetPixel(1, 0), src.GetPixel(1, 0));
    mosaic.SetInt("_MosaicSize", 2);
    MaterialLibrary::Blit(src, dst, &mosaic);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(dst.GetPixel(0, y), src.GetPixel(1, 1));  // each 2 x 2 block: its centre
        EXPECT_EQ(dst.GetPixel(3, y), src.GetPixel(3, 1));
    }

    Material bsc("Effect", MaterialLibrary::FindShader("Shader/BrightnessSaturationContrast"));
    MaterialLibrary::Blit(src, dst, &bsc);  // all 1: unchanged
    EXPECT_EQ(dst.GetPixel(2, 0), src.GetPixel(2, 0));
    bsc.SetFloat("_Saturation", 0.0f);
    bsc.SetFloat("_Contrast", 0.0f);
    MaterialLibrary::Blit(src, dst, &bsc);  // no contrast: mid grey
    EXPECT_EQ(dst.GetPixel(2, 1), (Color32{128, 128, 128, 255}));

    Material grey("Grey");  // no shader: found by name
    MaterialLibrary::Blit(src, dst, &grey);
    EXPECT_EQ(dst.GetPixel(0, 1), (Color32{117, 117, 117, 255}));
}

TEST(MaterialLibrary, PixelCornerCutsTheCorners) {
    RenderFixture f;
    Image* image =
        RenderFixture::MakeImage(f.MakeCanvas(), {0, 0}, {400, 200}, engine::Color(1, 0, 0));
    auto m =
        std::make_shared<Material>("Corner", MaterialLibrary::FindShader("Shader/PixelCorner"));
    m->SetFloat("_Width", 40);
    m->SetFloat("_Height", 20);
    m->SetInt("_Scale", 5);  // cells of 5 of the 40 x 20 pixels: 50 canvas px here
    image->SetMaterial(m);
    f.Draw();
    EXPECT_EQ(f.AtCanvas(-195, 95), BLACK);  // corner cell
    EXPECT_EQ(f.AtCanvas(-145, 95), BLACK);  // next along the edge
    EXPECT_EQ(f.AtCanvas(-95, 95), RED);
    EXPECT_EQ(f.AtCanvas(-145, 45), RED);  // diagonal neighbour stays
    EXPECT_EQ(f.AtCanvas(195, -95), BLACK);
    EXPECT_EQ(f.AtCanvas(0, 0), RED);
}
